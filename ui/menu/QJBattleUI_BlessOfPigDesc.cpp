/*
 * Runs a single pop-up that callers reach through Instance, which is null until InitializeUI has
 * run. ShowItemDesc writes the fields and opens it; a click closes it through EndUI. Whether the
 * object is active also records whether its close button is on the back-button stack, so StartUI
 * and EndUI test that before they touch the stack.
 */
#include "ui/menu/QJBattleUI_BlessOfPigDesc.h"

#include "app/QJBackButtonManager.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_BlessOfPigDesc);

QJBattleUI_BlessOfPigDesc* QJBattleUI_BlessOfPigDesc::Instance = nullptr;

void QJBattleUI_BlessOfPigDesc::Bind(engine::Binder<QJBattleUI_BlessOfPigDesc>& b) {
    using C = QJBattleUI_BlessOfPigDesc;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Image_Icon", &C::m_Image_Icon);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Desc1", &C::m_Text_Desc1);
    b.Field("m_Text_Desc2", &C::m_Text_Desc2);
    b.Field("m_Text_Ok", &C::m_Text_Ok);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

QJBattleUI_BlessOfPigDesc::~QJBattleUI_BlessOfPigDesc() {
    // Cleared only if it still points here, so destroying an old pop-up does not unregister a
    // newer one.
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_BlessOfPigDesc::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    QJMenuText::LocalizeLabel(m_Text_Ok.Get());
}

void QJBattleUI_BlessOfPigDesc::ShowItemDesc(const engine::PictureAsset& spr, const std::string& strName,
                                             const std::string& strStat, const std::string& strDetail) {
    if (engine::Image* i = m_Image_Icon.Get()) i->SetSprite(spr);
    if (engine::Text* t = m_Text_Name.Get()) t->SetText(strName);
    if (engine::Text* t = m_Text_Desc1.Get()) t->SetText(strStat);
    if (engine::Text* t = m_Text_Desc2.Get()) t->SetText(strDetail);
    // Comes after the fields are written: if the pop-up is already open, StartUI returns at once
    // and the new content simply replaces the old.
    StartUI();
}

void QJBattleUI_BlessOfPigDesc::StartUI() {
    // Opened again over itself (another row's profile), its close button stays on the stack once.
    if (GetObject()->ActiveSelf()) return;
    GetObject()->SetActive(true);
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

void QJBattleUI_BlessOfPigDesc::EndUI() {
    // Must be tested before SetActive(false), or the close button would stay on the stack.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
}

void QJBattleUI_BlessOfPigDesc::OnButtonClick(engine::Object*) { EndUI(); }
