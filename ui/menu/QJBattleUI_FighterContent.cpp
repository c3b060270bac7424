/*
 * Draws one fighter's row and carries out its hire or level-up purchase. InitContent ties the row
 * to its tab and record, SetContent redraws it and stores the price of the next level, and
 * CheckGold compares that stored price with the current gold. A click buys through QJLevelUp and
 * then has the owner redraw the tab, because the gold spent also decides what the other rows can
 * afford.
 */
#include "ui/menu/QJBattleUI_FighterContent.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_View_FighterDesc.h"
#include "ui/menu/QJBattleUI_View_Fighters.h"
#include "ui/menu/QJMenuText.h"

// Only the two tab-specific types are registered; the shared base reaches the engine through their
// Bind.
ENGINE_REGISTER_COMPONENT(QJBattleUI_DefenderContent);
ENGINE_REGISTER_COMPONENT(QJBattleUI_RaiderContent);

void QJBattleUI_FighterContent::Bind(engine::Binder<QJBattleUI_FighterContent>& b) {
    b.Field("m_Image_Profile", &QJBattleUI_FighterContent::m_Image_Profile);
    b.Field("m_Text_Name", &QJBattleUI_FighterContent::m_Text_Name);
    b.Field("m_Text_Level", &QJBattleUI_FighterContent::m_Text_Level);
    b.Field("m_Text_GradeDesc", &QJBattleUI_FighterContent::m_Text_GradeDesc);
    b.Field("m_Text_DPS", &QJBattleUI_FighterContent::m_Text_DPS);
    b.Field("m_Image_Level0", &QJBattleUI_FighterContent::m_Image_Level0);
    b.Field("m_Text_LevelUp_AddDPS", &QJBattleUI_FighterContent::m_Text_LevelUp_AddDPS);
    b.Field("m_Text_LevelUp_Gold", &QJBattleUI_FighterContent::m_Text_LevelUp_Gold);
    b.Field("m_Button_LevelUpButton", &QJBattleUI_FighterContent::m_Button_LevelUpButton);
    b.Field("m_GO_LevelMax", &QJBattleUI_FighterContent::m_GO_LevelMax);
    b.Field("m_Image_LvUpGlow", &QJBattleUI_FighterContent::m_Image_LvUpGlow);
    b.Field("m_Image_LvUp", &QJBattleUI_FighterContent::m_Image_LvUp);
    b.Method("OnButtonClick", &QJBattleUI_FighterContent::OnButtonClick);
}

void QJBattleUI_FighterContent::InitContent(QJBattleUI_View_Fighters* owner, QJGameData_Character* gameData) {
    m_Owner = owner;
    m_gameData = gameData;
    setPortrait();
    // A reused row may still show the state of a fighter at the top level, so both parts are reset
    // before SetContent decides again.
    if (ZBButton* b = m_Button_LevelUpButton.Get()) b->GetObject()->SetActive(true);
    if (engine::Object* o = m_GO_LevelMax.Get()) o->SetActive(false);
    m_glow.Create(GetObject(), m_Image_LvUpGlow.Get(), m_Image_LvUp.Get());
    SetContent();
}

void QJBattleUI_FighterContent::setPortrait() {
    engine::Image* img = m_Image_Profile.Get();
    const QJBattleMenuUI* menu = QJBattleMenuUI::Instance;
    if (img == nullptr || menu == nullptr || m_gameData == nullptr) return;
    // The sprite depends on the costume slot as well as the face, which is why SetContent repeats
    // this on each redraw.
    img->SetSprite(menu->FindFaceSprite(m_gameData->GetFaceID(), m_gameData->GetCurrentCostumeSlotID()));
}

void QJBattleUI_FighterContent::SetContent() {
    if (m_gameData == nullptr) return;
    setPortrait();
    // Has to run before setTextLevelUp, which prints that figure.
    m_gameData->CalcNeedGold_ToNextLevel();  // the DPS the next level adds
    if (const QJGameData* gd = QJGameData::Instance) m_levelUp = QJLevelUp::QueryNext(*gd, m_gameData);
    if (engine::Image* i = m_Image_Level0.Get()) i->GetObject()->SetActive(m_gameData->GetLevel() == 0);
    if (engine::Text* t = m_Text_Name.Get()) t->SetText(m_gameData->GetCharacterName());
    if (engine::Text* t = m_Text_Level.Get()) t->SetText("Lv." + std::to_string(m_gameData->GetLevel()));
    if (engine::Text* t = m_Text_GradeDesc.Get()) t->GetObject()->SetActive(false);
    if (engine::Text* t = m_Text_DPS.Get()) t->SetText(ZBMath::ToAlphabetNumber(m_gameData->GetDPS()));
    setTextLevelUp();
    CheckGold();
}

// Uses m_gameData unchecked; SetContent, its caller, has already ruled out null.
void QJBattleUI_FighterContent::setTextLevelUp() {
    ZBButton* button = m_Button_LevelUpButton.Get();
    engine::Object* max = m_GO_LevelMax.Get();
    if (m_gameData->IsMaxLevel()) {
        if (button) button->GetObject()->SetActive(false);
        if (max) max->SetActive(true);
        // The price and DPS texts are left as they were, since the button is now hidden.
        return;
    }
    if (button) button->GetObject()->SetActive(true);
    if (max) max->SetActive(false);
    if (engine::Text* t = m_Text_LevelUp_AddDPS.Get()) {
        // Level 0 means not hired yet, so the button offers "hire" and no DPS gain. From level 1
        // on, a gain of zero or more gets a yellow plus; a negative one gets just a space.
        if (m_gameData->GetLevel() >= 1) {
            const ZBBigDouble& inc = m_gameData->GetIncDPS_ToNextLevel();
            t->SetText(QJMenuText::Get("dps") +
                       (inc >= ZBBigDouble::Zero ? " <color=#FFED00FF>+</color>" : " ") +
                       ZBMath::ToAlphabetNumber(inc));
        } else {
            t->SetText(QJMenuText::Get("hire"));
        }
    }
    if (engine::Text* t = m_Text_LevelUp_Gold.Get()) t->SetText(ZBMath::ToAlphabetNumber(m_levelUp.bdGold));
}

// Uses the price stored by SetContent and asks for no new one, so it is cheap enough to repeat
// whenever the gold changes. Gold equal to the price is enough.
void QJBattleUI_FighterContent::CheckGold() {
    const QJGameData* gd = QJGameData::Instance;
    ZBButton* button = m_Button_LevelUpButton.Get();
    if (gd == nullptr || button == nullptr || m_gameData == nullptr) return;
    button->SetButtonEnableDisable(gd->ZBNGold() >= m_levelUp.bdGold);
}

void QJBattleUI_FighterContent::ShowLvUpEffect(const QJGameData_Character* gd) {
    // Matches by ID, so a different record object for the same fighter also sets off the glow.
    if (gd != nullptr && m_gameData != nullptr && gd->GetID() == m_gameData->GetID()) m_glow.Play();
}

void QJBattleUI_FighterContent::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || m_gameData == nullptr || m_Owner == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Profile") {
        m_Owner->OnProfileButtonClick(this);
        return;
    }
    if (name != "Button_LevelUp") return;
    QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    // Read before the purchase, which raises the level and would make a hire look like a level-up.
    const bool bHire = m_gameData->GetLevel() == 0;
    // The price is queried afresh at the click instead of taken from m_levelUp, which may date
    // from an earlier draw. If the purchase is refused, nothing is redrawn.
    if (!QJLevelUp::ExecuteNext(*gd, m_gameData, QJLevelUp::QueryNext(*gd, m_gameData))) return;
    if (!bHire) m_glow.Play();
    m_Owner->SetContent();
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetTextAP();
    QJBattleUI_View_FighterDesc* desc = m_Owner->DescView();
    // An open profile still shows the old stats, so it is filled again through the same call a
    // profile click makes.
    if (desc != nullptr && desc->IsShowing()) m_Owner->OnProfileButtonClick(this);
}

void QJBattleUI_FighterContent::Update(float) { m_glow.Tick(); }
