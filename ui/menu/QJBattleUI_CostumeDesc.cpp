/*
 * Fills and opens the costume pop-up for whichever row asks through Instance. InitializeUI must
 * run first, as it publishes that pointer and localizes the fixed labels. ShowCostumeDesc then
 * writes the fighter's and costume's data and ends in StartUI, while a click leads to EndUI.
 */
#include "ui/menu/QJBattleUI_CostumeDesc.h"

#include "app/QJBackButtonManager.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "gamedata/QJGameData_Character.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_CostumeDesc);

QJBattleUI_CostumeDesc* QJBattleUI_CostumeDesc::Instance = nullptr;

void QJBattleUI_CostumeDesc::Bind(engine::Binder<QJBattleUI_CostumeDesc>& b) {
    using C = QJBattleUI_CostumeDesc;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Text_Title", &C::m_Text_Title);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Desc1", &C::m_Text_Desc1);
    b.Field("m_Text_Desc2", &C::m_Text_Desc2);
    b.Field("m_Image_Model", &C::m_Image_Model);
    b.Field("m_GO_StatsCategory", &C::m_GO_StatsCategory);
    b.Field("m_Text_Category", &C::m_Text_Category);
    b.Field("m_Text_Ok", &C::m_Text_Ok);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

QJBattleUI_CostumeDesc::~QJBattleUI_CostumeDesc() {
    // Clears the pointer only if it still refers to this object, so destroying an older pop-up
    // does not drop a newer one that has replaced it.
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_CostumeDesc::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    QJMenuText::LocalizeLabel(m_Text_Ok.Get());
    QJMenuText::LocalizeLabel(m_Text_Category.Get());
    if (engine::Object* o = m_GO_StatsCategory.Get())
        o->SetActive(QJGameOnOff::Instance().ParallelVuzezUzo());
}

void QJBattleUI_CostumeDesc::ShowCostumeDesc(const QJGameData_Character* gd,
                                             const QJDataTable_Costume::QJCostumeTableData* costume) {
    // A missing fighter or costume leaves the pop-up as it is, neither refilled nor opened.
    if (gd == nullptr || costume == nullptr) return;
    if (engine::Image* img = m_Image_Model.Get())
        if (const QJBattleMenuUI* menu = QJBattleMenuUI::Instance)
            img->SetSprite(menu->FindFaceSprite(gd->GetFaceID(), costume->m_COSTUME_SLOT_ID));
    if (engine::Text* t = m_Text_Title.Get()) t->SetText(gd->GetCharacterName());
    if (engine::Text* t = m_Text_Name.Get()) {
        t->SetText(costume->m_TEXT_NAME);
        t->SetLineSpacing(0.8f);
    }
    if (engine::Text* t = m_Text_Desc1.Get()) t->SetText(costume->m_TEXT_DESC);
    const std::string stats = costume->GetStatDescString();
    if (engine::Text* t = m_Text_Desc2.Get()) {
        t->SetText(stats);
        t->SetLineSpacing(0.8f);
    }
    // The stats' heading goes with them: a costume without stats (the default one) shows no empty
    // section.
    if (engine::Object* o = m_GO_StatsCategory.Get())
        o->SetActive(QJGameOnOff::Instance().ParallelVuzezUzo() && !stats.empty());
    // Opening comes after the texts and picture are set, so the pop-up does not appear with the
    // previous costume's data.
    StartUI();
}

void QJBattleUI_CostumeDesc::StartUI() {
    GetObject()->SetActive(true);
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

// The close button is taken off the back-button manager only while the pop-up is active, so a
// repeated EndUI removes nothing. The test has to precede SetActive(false), which would make it
// fail every time.
void QJBattleUI_CostumeDesc::EndUI() {
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
}

// The sender is ignored, so whatever is wired to this handler closes the pop-up.
void QJBattleUI_CostumeDesc::OnButtonClick(engine::Object*) { EndUI(); }
