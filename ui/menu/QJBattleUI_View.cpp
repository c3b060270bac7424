/*
 * Gives tab views one open and close sequence. StartUI and EndUI switch the object, the shown flag
 * and the close button's back-key entry together, calling the show and hide hooks on the way, and
 * Update passes ticks on while the flag is set. Static helpers serve the info balloon and the
 * automatic level-up switch.
 */
#include "ui/menu/QJBattleUI_View.h"

#include "app/QJBackButtonManager.h"
#include "engine/Object.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuText.h"

void QJBattleUI_View::Bind(engine::Binder<QJBattleUI_View>& b) {
    b.Field("m_Button_Close", &QJBattleUI_View::m_Button_Close);
}

// The sender must not be null, as its name is read straight away.
bool QJBattleUI_View::handleInfoBalloonClick(const engine::Object* sender, engine::Object* balloon,
                                             ZBButton* close) {
    if (sender->Name() == "Button_Info") {
        if (balloon != nullptr) balloon->SetActive(true);
        if (close != nullptr) QJBackButtonManager::Instance().AddBackButton(close);
        return true;
    }
    if (close != nullptr && sender == close->GetObject()) {
        if (balloon != nullptr) balloon->SetActive(false);
        QJBackButtonManager::Remove(close);
        return true;
    }
    return false;
}

void QJBattleUI_View::InitializeUI(QJBattleUIBase* owner) {
    GetObject()->SetActive(false);
    m_Owner = owner;
    initializeUI_View();
}

void QJBattleUI_View::StartUI() {
    // Without this, a second StartUI would register the close button again and repeat the show
    // hook.
    if (m_bShow) return;
    GetObject()->SetActive(true);
    m_bShow = true;
    show_View();
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

void QJBattleUI_View::EndUI() {
    // Runs even for a view that isn't shown, so overrides must cope with a hide that had no show.
    hide_View();
    GetObject()->SetActive(false);
    if (m_bShow) {
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    }
    m_bShow = false;
}

void QJBattleUI_View::Update(float dt) {
    if (m_bShow) onTick_View(dt);
}

void QJBattleUI_View::showAutoLevelupToggle(ZBButton* toggle, engine::Text* label, bool bOn) {
    if (toggle == nullptr) return;
    if (!QJGameOnOff::Instance().BlessOfPig()) {
        toggle->GetObject()->SetActive(false);
        return;
    }
    toggle->GetObject()->SetActive(true);
    toggle->SetButtonNormalOn(!bOn);
    if (label != nullptr) {
        label->SetText(QJMenuText::Get(bOn ? "AutoLevelup_On" : "AutoLevelup_Off"));
        label->SetFontSize(13);
    }
}

void QJBattleUI_View::closeOwnerTab() {
    // With an owner of another class the cast gives null and nothing closes.
    if (auto* menu = dynamic_cast<QJBattleMenuUI*>(m_Owner)) menu->ChangeMenuTab(-1);
}
