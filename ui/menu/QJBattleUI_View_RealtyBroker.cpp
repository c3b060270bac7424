/*
 * Swaps the buildings view for a monster figure and back. Start and end mirror each other, hiding
 * and showing the owner around the figure.
 */
#include "ui/menu/QJBattleUI_View_RealtyBroker.h"

#include "battle/QJCharacterView.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "ui/menu/QJBattleUI_View_Realty.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_View_RealtyBroker);

void QJBattleUI_View_RealtyBroker::Bind(engine::Binder<QJBattleUI_View_RealtyBroker>& b) {
    using C = QJBattleUI_View_RealtyBroker;
    b.template Base<QJBattleUI_View>();
    b.Field("m_CharacterView", &C::m_CharacterView);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_View_RealtyBroker::StartUI_Broker() {
    if (m_Owner != nullptr) m_Owner->GetObject()->SetActive(false);
    if (QJCharacterView* view = m_CharacterView.Get()) view->SetCharacterImage(kBrokerModel, 0);
    StartUI();
}

void QJBattleUI_View_RealtyBroker::EndUI_Broker() {
    if (QJCharacterView* view = m_CharacterView.Get()) view->ClearCharacterImage();
    EndUI();
    if (m_Owner != nullptr) m_Owner->GetObject()->SetActive(true);
}

void QJBattleUI_View_RealtyBroker::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || sender->Name() != "Button_Close") return;
    EndUI_Broker();
    // The refill comes after EndUI_Broker, when the owner's object is active again. An owner of
    // another type is shown again but not refilled.
    if (auto* realty = dynamic_cast<QJBattleUI_View_Realty*>(m_Owner)) realty->SetContent_Stage();
}
