#pragma once
// The menus' side of the player state's, the records' and the battles' calls upward: currency
// counters, the bottom menu's hooks, automatic level-up marks and toasts. The player state's hooks
// extend the battle screen's (strips, top display), so installing them keeps the battles' answers.

#include "battle/QJBattleGameDataHooks.h"
#include "battle/QJBattleMenuSeam.h"
#include "gamedata/QJRecordHooks.h"

class QJMenuGameDataHooks : public QJBattleGameDataHooks {
public:
    // The battle screen passes currency changes on to the menu; while the menu stands alone it
    // takes them itself.
    bool HaveBattleMain() override;
    void BattleMain_OnGoldChanged() override;
    void BattleMain_OnPigTailChanged() override;
    void BattleMain_OnMonsterOrbChanged() override;
    void Menu_StartUI() override;
    void Menu_EndUI() override;
    void Menu_ChangeMenuTab(int32_t nTab) override;
    void Menu_SetAutoLevelUpOnOff() override;
    void Menu_OnAutoLevelup_defender() override;
    void Menu_OnAutoLevelup_raider() override;
    void Menu_OnAutoLevelup_realty() override;
    void Menu_OnAutoLevelup_ShowEffect_defender(QJGameData_CharacterDefender* gd) override;
    void Menu_OnAutoLevelup_ShowEffect_raider(QJGameData_CharacterRaider* gd) override;
    void Menu_OnAutoLevelup_ShowEffect_realty(QJGameData_Realty_Stage* gd) override;
    void Counter_SetTextGold() override;
    void Counter_SetTextOrbs() override;
    void Counter_SetTextPigtail() override;
};

class QJMenuRecordHooks : public QJRecordHooks {
public:
    bool HaveBattleMenu() override;
    void Menu_OnSkillStatChanged() override;
    void Menu_SetTextAP() override;
    void Menu_CheckChallgengeMenuNew() override;
    void ShowNotify(const std::string& strTitle, const std::string& strText, eNotifyKind kind) override;
};

class QJMenuBattleMenuSeam : public QJBattleMenuSeam {
public:
    void Menu_OnStageDistChanged() override;
    void Menu_SetTextAP() override;
    void Menu_OnSkillStatChanged() override;
    engine::PictureAsset FindFaceSprite(uint32_t uiFaceID, uint32_t uiCostumeSlot) override;
    void Counters_Refresh() override;
};

class QJMenuHooks {
public:
    // Installs the menus' hooks for the player state, the records and the battles (one each).
    static void Install();
    static void Uninstall();
};
