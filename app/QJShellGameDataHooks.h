#pragma once
// The shell's part of what the player state asks above it: the game mode, the saves and their
// hold, the offline catch-up, the tutorial step, the common overlay and the game service. These
// answer while no battle screen exists; the battle screen installs its own hooks, which pass the
// same calls to the shell through its seam and add the strips and the menus.

#include "gamedata/QJGameDataHooks.h"

class QJShellGameDataHooks : public QJGameDataHooks {
public:
    eGameMode GameMode() override;
    void GameMain_SaveData(bool bCheckInterval, bool bShowWait, bool bShowRetry, bool bForce) override;
    void GameMain_WaitSavePacket() override;
    void GameMain_FinishWaitSavePacket() override;
    void GameMain_StartOfflineCalcMode() override;
    void GameMain_EndOfflineCalcMode() override;
    void Tutorial_SetTutorialStep(int32_t nStep) override;
    eTutorialStep Tutorial_GetTutorialStep() override;
    void CommonUI_ShowMessageBox_NotifyAuto(const std::string& strTitle, const std::string& strMsg,
                                            float fSeconds) override;
    void CommonUI_FadeIn_All(float fSeconds) override;
    bool GameService_IsAchievementRequestFinished() override;
};
