#include "ui/menu/QJMenuGameDataHooks.h"

#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleNotifyUI.h"
#include "ui/menu/QJBattleSettingsUI.h"
#include "ui/menu/QJBattleUI_Counters.h"

namespace {
QJBattleMenuUI* menu() { return QJBattleMenuUI::Instance; }
QJMenuGameDataHooks g_gameDataHooks;
QJMenuRecordHooks g_recordHooks;
QJMenuBattleMenuSeam g_battleMenuSeam;
}  // namespace

bool QJMenuGameDataHooks::HaveBattleMain() {
    return QJBattleGameDataHooks::HaveBattleMain() || menu() != nullptr;
}
void QJMenuGameDataHooks::BattleMain_OnGoldChanged() {
    if (menu()) menu()->OnGoldChanged();
}
void QJMenuGameDataHooks::BattleMain_OnPigTailChanged() {
    if (menu()) menu()->OnPigTailChanged();
}
void QJMenuGameDataHooks::BattleMain_OnMonsterOrbChanged() {
    if (menu()) menu()->OnMonsterOrbChanged();
}
void QJMenuGameDataHooks::Menu_StartUI() {
    if (menu()) menu()->StartUI();
}
void QJMenuGameDataHooks::Menu_EndUI() {
    if (menu()) menu()->EndUI();
}
void QJMenuGameDataHooks::Menu_ChangeMenuTab(int32_t nTab) {
    if (menu()) menu()->ChangeMenuTab(nTab);
}
void QJMenuGameDataHooks::Menu_SetAutoLevelUpOnOff() {
    if (menu()) menu()->SetAutoLevelUpOnOff();
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_defender() {
    if (menu()) menu()->OnAutoLevelup_defender();
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_raider() {
    if (menu()) menu()->OnAutoLevelup_raider();
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_realty() {
    if (menu()) menu()->OnAutoLevelup_realty();
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_ShowEffect_defender(QJGameData_CharacterDefender* gd) {
    if (menu()) menu()->OnAutoLevelup_ShowEffect_defender(gd);
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_ShowEffect_raider(QJGameData_CharacterRaider* gd) {
    if (menu()) menu()->OnAutoLevelup_ShowEffect_raider(gd);
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_ShowEffect_realty(QJGameData_Realty_Stage* gd) {
    if (menu()) menu()->OnAutoLevelup_ShowEffect_realty(gd);
}
void QJMenuGameDataHooks::Counter_SetTextGold() { QJBattleUI_Component_Gold::SetTextGold(); }
void QJMenuGameDataHooks::Counter_SetTextOrbs() { QJBattleUI_Component_OrbCount::SetTextOrbs(); }
void QJMenuGameDataHooks::Counter_SetTextPigtail() { QJBattleUI_Component_Pigtail::SetTextPigtail(); }

bool QJMenuRecordHooks::HaveBattleMenu() { return menu() != nullptr; }
void QJMenuRecordHooks::Menu_OnSkillStatChanged() {
    if (menu()) menu()->OnSkillStatChanged();
}
void QJMenuRecordHooks::Menu_SetTextAP() {
    if (menu()) menu()->SetTextAP();
}
void QJMenuRecordHooks::Menu_CheckChallgengeMenuNew() {
    if (menu()) menu()->CheckChallgengeMenuNew();
}
void QJMenuRecordHooks::ShowNotify(const std::string& strTitle, const std::string& strText,
                                   eNotifyKind kind) {
    if (QJBattleNotifyUI* notify = QJBattleNotifyUI::Instance)
        notify->ShowNotify(strTitle, strText, static_cast<QJBattleNotifyUI_Content::eNotifyType>(kind), 0.0f);
}

void QJMenuBattleMenuSeam::Menu_OnStageDistChanged() {
    if (menu()) menu()->OnStageDistChanged();
}
void QJMenuBattleMenuSeam::Menu_SetTextAP() {
    if (menu()) menu()->SetTextAP();
}
void QJMenuBattleMenuSeam::Menu_OnSkillStatChanged() {
    if (menu()) menu()->OnSkillStatChanged();
}
engine::PictureAsset QJMenuBattleMenuSeam::FindFaceSprite(uint32_t uiFaceID, uint32_t uiCostumeSlot) {
    return menu() ? menu()->FindFaceSprite(uiFaceID, uiCostumeSlot) : engine::PictureAsset{};
}
void QJMenuBattleMenuSeam::Counters_Refresh() {
    QJBattleUI_Component_Gold::SetTextGold();
    QJBattleUI_Component_OrbCount::SetTextOrbs();
    QJBattleUI_Component_Pigtail::SetTextPigtail();
    QJBattleUI_Component_Gem::SetTextGem();
    QJBattleUI_Component_Pignose::SetTextPignose();
    QJBattleUI_Component_Pigcoin::SetTextPigcoin();
    QJBattleUI_Component_Raidtoken::SetTextRaidtoken();
}

void QJMenuBattleMenuSeam::Settings_StartUI() {
    if (QJBattleSettingsUI* settings = QJBattleSettingsUI::Instance) settings->StartUI();
}

void QJMenuHooks::Install() {
    QJGameDataHooks::Install(&g_gameDataHooks);
    QJRecordHooks::Install(&g_recordHooks);
    QJBattleMenuSeam& before = QJBattleMenuSeam::Get();
    if (&before != &g_battleMenuSeam) g_battleMenuSeam.SetNext(&before);
    QJBattleMenuSeam::Install(&g_battleMenuSeam);
}

void QJMenuHooks::Uninstall() {
    if (&QJGameDataHooks::Get() == &g_gameDataHooks) QJGameDataHooks::Install(nullptr);
    if (&QJRecordHooks::Get() == &g_recordHooks) QJRecordHooks::Install(nullptr);
    if (&QJBattleMenuSeam::Get() == &g_battleMenuSeam) QJBattleMenuSeam::Install(nullptr);
    g_battleMenuSeam.SetNext(nullptr);
}
