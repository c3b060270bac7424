#pragma once
// The player state's calls into the screens above it, answered by the battle screen: the strips,
// the top display and the balloons here; the game mode, tutorial and boxes passed on through the
// battles' own shell seam. The saves and the offline run's mode are the shell's, answered by the
// menus' class that extends this one (ui/menu/QJMenuGameDataHooks.h), which the root installs.

#include "gamedata/QJGameDataHooks.h"

class QJBattleGameDataHooks : public QJGameDataHooks {
public:
    eGameMode GameMode() override;
    void Tutorial_SetTutorialStep(int32_t nStep) override;
    eTutorialStep Tutorial_GetTutorialStep() override;
    void CommonUI_ShowMessageBox_NotifyAuto(const std::string& strTitle, const std::string& strMsg,
                                            float fSeconds) override;
    void CommonUI_FadeIn_All(float fSeconds) override;

    bool HaveBattleMain() override;
    void BattleMain_EndAllUI() override;
    void BattleMain_OnGoldChanged() override;
    void BattleMain_OnPigTailChanged() override;
    void BattleMain_OnMonsterOrbChanged() override;
    void BattleMain_CameraMode_Default() override;

    bool HaveCastle() override;
    void Castle_HireDefender(QJGameData_CharacterDefender* gd) override;
    void Castle_OnPigShowIntervalChanged() override;
    void Castle_ResetNPC() override;
    void Castle_SaveMonsterGD() override;
    void Castle_EndBattle() override;
    void Castle_StartBattle() override;
    ZBBigDouble Castle_DoOfflineCalc_sec(float fSeconds) override;

    bool HaveDungeon() override;
    void Dungeon_HireRaider(QJGameData_CharacterRaider* gd) override;
    void Dungeon_DoOfflineCalc_sec(float fSeconds, ZBBigDouble& bdGold, ZBBigDouble& bdPigTail) override;
    void Dungeon_EndBattle() override;
    void Dungeon_StartBattle() override;
    void Dungeon_CheckBuffIcon() override;
    void Dungeon_ShowStoryPiece() override;
    void Dungeon_HideStoryPiece() override;

    bool HaveRealty() override;
    void Realty_EndRealty() override;
    void Realty_StartRealty() override;
    bool Realty_ShowGetGold(uint32_t uiSeason, uint32_t uiStage, const ZBBigDouble& bdGold) override;

    bool HaveBattleCommonUI() override;
    void CommonHUD_StartUI() override;
    void CommonHUD_EndUI() override;
    bool CommonHUD_AddOrb(const ZBBigDouble& bdOrb) override;
    void CommonHUD_ClearAbsorbItems() override;
    void CommonHUD_SetTextRecord() override;
    void Lines_ResetLines() override;
};
