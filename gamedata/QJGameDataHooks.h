#pragma once
// The gamedata library's one upward interface: the calls the player state and its records make
// into the battle screen, the shell, the menus, the platform services and the side modes, which all
// sit above it (server-held values come from QJNetwork_GameData itself). The game's composition
// root installs the one production answer (modes' extension of ui/menu/QJMenuGameDataHooks, which
// extends battle/QJBattleGameDataHooks); each entry's neutral answer below is what runs while the
// slot is empty (an error line) or in tests that leave it so.

#include <cstdint>
#include <string>

#include "framework/ZBBigDouble.h"
#include "gamedata/QJTutorialStep.h"
#include "network/QJGameMode.h"

class QJGameData_CharacterDefender;
class QJGameData_CharacterRaider;
class QJGameData_Realty_Stage;

class QJGameDataHooks {
public:
    // Kinds of the top notice (QJBattleNotifyUI::ShowNotify).
    enum class eNotifyKind : int32_t { Achievement = 1, AchievementDaily = 2, SealBook = 3, StoryBook = 4 };

    virtual ~QJGameDataHooks() = default;

    // Top controller (QJGameMain); without one the game mode is None.
    virtual eGameMode GameMode() { return eGameMode::None; }
    virtual void GameMain_SaveData(bool bCheckInterval, bool bShowWait, bool bShowRetry, bool bForce) {
        (void)bCheckInterval, (void)bShowWait, (void)bShowRetry, (void)bForce;
    }
    virtual void GameMain_WaitSavePacket() {}
    virtual void GameMain_FinishWaitSavePacket() {}
    virtual void GameMain_StartOfflineCalcMode() {}
    virtual void GameMain_EndOfflineCalcMode() {}

    // Tutorial director; without one the step handed over is kept here.
    virtual void Tutorial_SetTutorialStep(int32_t nStep) { m_nTutorialStep = nStep > 3 ? 3 : nStep; }
    virtual eTutorialStep Tutorial_GetTutorialStep() { return static_cast<eTutorialStep>(m_nTutorialStep); }

    // Common overlay (QJCommonUI), game service.
    virtual void CommonUI_ShowMessageBox_NotifyAuto(const std::string& strTitle, const std::string& strMsg,
                                                    float fSeconds) {
        (void)strTitle, (void)strMsg, (void)fSeconds;
    }
    virtual void CommonUI_FadeIn_All(float fSeconds) { (void)fSeconds; }
    virtual bool GameService_IsAchievementRequestFinished() { return false; }

    // Battle driver (QJBattleMain) and its trophy window.
    virtual bool HaveBattleMain() { return false; }
    virtual void BattleMain_OnGoldChanged() {}
    virtual void BattleMain_OnPigTailChanged() {}
    virtual void BattleMain_OnMonsterOrbChanged() {}
    virtual void BattleMain_EndAllUI() {}
    virtual void BattleMain_CameraMode_Default() {}
    virtual bool Trophy_IsShowing() { return false; }
    virtual void Trophy_RefreshContents() {}

    // Castle (QJBattleCastle).
    virtual bool HaveCastle() { return false; }
    virtual void Castle_HireDefender(QJGameData_CharacterDefender* gd) { (void)gd; }
    virtual void Castle_OnPigShowIntervalChanged() {}
    virtual void Castle_ResetNPC() {}
    virtual void Castle_SaveMonsterGD() {}
    virtual void Castle_EndBattle() {}
    virtual void Castle_StartBattle() {}
    // Credits and returns the orbs of one simulated step.
    virtual ZBBigDouble Castle_DoOfflineCalc_sec(float fSeconds) {
        (void)fSeconds;
        return ZBBigDouble::Zero;
    }

    // Dungeon (QJBattleDungeon) and its overlay.
    virtual bool HaveDungeon() { return false; }
    virtual void Dungeon_HireRaider(QJGameData_CharacterRaider* gd) { (void)gd; }
    // One simulated step: credits and returns the gold and pig tails.
    virtual void Dungeon_DoOfflineCalc_sec(float fSeconds, ZBBigDouble& bdGold, ZBBigDouble& bdPigTail) {
        (void)fSeconds;
        bdGold = ZBBigDouble::Zero;
        bdPigTail = ZBBigDouble::Zero;
    }
    virtual void Dungeon_EndBattle() {}
    virtual void Dungeon_StartBattle() {}
    virtual void Dungeon_CheckBuffIcon() {}
    virtual void Dungeon_ShowStoryPiece() {}
    virtual void Dungeon_HideStoryPiece() {}

    // Building strip (QJRealty) and its plot widgets.
    virtual bool HaveRealty() { return false; }
    virtual void Realty_EndRealty() {}
    virtual void Realty_StartRealty() {}
    virtual int32_t Realty_GetCurrentSeason() { return 0; }
    // Hands collected gold to the plot's widget; false when that season has no widget page (the
    // player state then credits the gold itself).
    virtual bool Realty_ShowGetGold(uint32_t uiSeason, uint32_t uiStage, const ZBBigDouble& bdGold) {
        (void)uiSeason, (void)uiStage, (void)bdGold;
        return false;
    }
    virtual void Realty_PlayCollectCoins() {}
    virtual void Realty_SetRealtyImage(uint32_t uiSeason, uint32_t uiStage) { (void)uiSeason, (void)uiStage; }
    virtual void Realty_PlayAnimation_BuildNew(uint32_t uiSeason, uint32_t uiStage) {
        (void)uiSeason, (void)uiStage;
    }
    virtual void Realty_PlayAnimation_LevelUp(uint32_t uiSeason, uint32_t uiStage) {
        (void)uiSeason, (void)uiStage;
    }
    virtual void Realty_MakeSmoke(uint32_t uiSeason, uint32_t uiStage) { (void)uiSeason, (void)uiStage; }

    // Battle HUD (QJBattleCommonUI). AddOrb answers false when no HUD exists (the player state
    // then credits the orbs itself).
    virtual bool HaveBattleCommonUI() { return false; }
    virtual void CommonHUD_StartUI() {}
    virtual void CommonHUD_EndUI() {}
    virtual bool CommonHUD_AddOrb(const ZBBigDouble& bdOrb) {
        (void)bdOrb;
        return false;
    }
    virtual void CommonHUD_ClearAbsorbItems() {}
    virtual void CommonHUD_SetTextRecord() {}
    virtual void Lines_ResetLines() {}

    // Bottom menu (QJBattleMenuUI) and the currency counters.
    virtual void Menu_StartUI() {}
    virtual void Menu_EndUI() {}
    virtual void Menu_ChangeMenuTab(int32_t nTab) { (void)nTab; }
    virtual void Menu_SetAutoLevelUpOnOff() {}
    virtual void Menu_OnAutoLevelup_defender() {}
    virtual void Menu_OnAutoLevelup_raider() {}
    virtual void Menu_OnAutoLevelup_realty() {}
    virtual void Menu_OnAutoLevelup_ShowEffect_defender(QJGameData_CharacterDefender* gd) { (void)gd; }
    virtual void Menu_OnAutoLevelup_ShowEffect_raider(QJGameData_CharacterRaider* gd) { (void)gd; }
    virtual void Menu_OnAutoLevelup_ShowEffect_realty(QJGameData_Realty_Stage* gd) { (void)gd; }
    virtual void Counter_SetTextGold() {}
    virtual void Counter_SetTextOrbs() {}
    virtual void Counter_SetTextPigtail() {}
    // A server total the mirror holds changed: every counter of its kind (and the open tab).
    virtual void Counter_OnGemChanged() {}
    virtual void Counter_OnPignoseChanged() {}
    virtual void Counter_SetTextPigcoin() {}
    virtual void Counter_SetTextRaidtoken() {}

    // The records' calls. Bottom menu (QJBattleMenuUI): the records refresh it only while it exists.
    virtual bool HaveBattleMenu() { return false; }
    virtual void Menu_OnSkillStatChanged() {}
    virtual void Menu_SetTextAP() {}
    virtual void Menu_CheckChallgengeMenuNew() {}

    // QJBattleNotifyUI::ShowNotify.
    virtual void ShowNotify(const std::string& strTitle, const std::string& strText, eNotifyKind kind) {
        (void)strTitle, (void)strText, (void)kind;
    }

    // Museum views, redrawn when shown.
    virtual void StoryBookView_SetContents() {}
    virtual void SealBookView_SetContents() {}

    // Platform game service leaderboards (QJGameService) and attribution (QJAdjust). Platform
    // achievements report through their table row.
    virtual void GameService_ReportHighStage(uint32_t uiStage) { (void)uiStage; }
    virtual void GameService_ReportTotalStage(uint64_t ulTotal) { (void)ulTotal; }
    virtual void Adjust_TrackEvent(const std::string& strEvent) { (void)strEvent; }

    // Side modes: the manager, the stage battle and its screen.
    virtual void Parallel_CalcAllCharactersSkillAttackDamages() {}
    // Clears the scratch record and folds in every party member's running skill for uiPlayerID.
    virtual void Parallel_CalcSkillAttackStats(uint32_t uiPlayerID) { (void)uiPlayerID; }
    virtual void Parallel_OnHeal(float fPercent) { (void)fPercent; }
    virtual void Parallel_OnStatChanged() {}
    // Every monster of the stage battle drops its attack target.
    virtual void Parallel_ClearMonsterAttackTargets() {}

    // The slot (framework/ZBUpwardSlot.h), installed by the game's composition root.
    static QJGameDataHooks& Get();
    static void Install(QJGameDataHooks* pHooks);
    static bool IsInstalled();

private:
    int32_t m_nTutorialStep = 3;
};
