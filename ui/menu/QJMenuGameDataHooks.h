#pragma once
// The menus' side of the player state's (and its records') and the battles' calls upward: currency
// counters, the bottom menu's hooks, automatic level-up marks and toasts. The player state's hooks
// extend the battle screen's (strips, top display), so installing them keeps the battles' answers.

#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleGameDataHooks.h"
#include "battle/QJBattleHooks.h"

class QJMenuGameDataHooks : public QJBattleGameDataHooks {
public:
    // The saves the player state asks for, the time slip's auto-save hold and the offline run's
    // mode go straight to the shell (QJGameMain); without it they are dropped.
    void GameMain_SaveData(bool bCheckInterval, bool bShowWait, bool bShowRetry, bool bForce) override;
    void GameMain_WaitSavePacket() override;
    void GameMain_FinishWaitSavePacket() override;
    void GameMain_StartOfflineCalcMode() override;
    void GameMain_EndOfflineCalcMode() override;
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
    void Counter_OnGemChanged() override;
    void Counter_OnPignoseChanged() override;
    void Counter_SetTextPigcoin() override;
    void Counter_SetTextRaidtoken() override;
    // The trophy window redraws its rows when a record changes while it is shown.
    bool Trophy_IsShowing() override;
    void Trophy_RefreshContents() override;
    // A defender hired while the castle runs gets its skill button at once, as a raider does.
    void Castle_HireDefender(QJGameData_CharacterDefender* gd) override;
    // The building strip's plots (QJMenuBattleHooks_Overlays.cpp).
    int32_t Realty_GetCurrentSeason() override;
    bool Realty_ShowGetGold(uint32_t uiSeason, uint32_t uiStage, const ZBBigDouble& bdGold) override;
    void Realty_PlayCollectCoins() override;
    void Realty_SetRealtyImage(uint32_t uiSeason, uint32_t uiStage) override;
    void Realty_PlayAnimation_BuildNew(uint32_t uiSeason, uint32_t uiStage) override;
    void Realty_PlayAnimation_LevelUp(uint32_t uiSeason, uint32_t uiStage) override;
    void Realty_MakeSmoke(uint32_t uiSeason, uint32_t uiStage) override;

    // The records' calls: the bottom menu, the top notice, the museum's lists (when shown), the
    // platform leaderboard (once its sign-in has loaded) and the attribution events.
    bool HaveBattleMenu() override;
    void Menu_OnSkillStatChanged() override;
    void Menu_SetTextAP() override;
    void Menu_CheckChallgengeMenuNew() override;
    void ShowNotify(const std::string& strTitle, const std::string& strText, eNotifyKind kind) override;
    void StoryBookView_SetContents() override;
    void SealBookView_SetContents() override;
    void GameService_ReportHighStage(uint32_t uiStage) override;
    void Adjust_TrackEvent(const std::string& strEvent) override;
};

// The menus' answers to the battle screen's calls up (battle/QJBattleHooks.h): the menu's and the
// strip overlays' own answers here (an overlay missing from the scene passes its calls on to next,
// a test's recorder, else to the neutral answers); the calls into the shell get the neutral
// answers. The production answer lays the shell's over these (app/QJShellBattleHooks.h).
class QJMenuBattleHooks : public QJBattleHooks {
public:
    void SetNext(QJBattleHooks* pNext) { m_pNext = pNext; }

    void Menu_OnStageDistChanged() override;
    void Menu_SetTextAP() override;
    void Menu_OnSkillStatChanged() override;
    const engine::PictureAsset& FindFaceSprite(uint32_t uiFaceID, uint32_t uiCostumeSlot) override;
    void Menu_StartUI() override;
    void Menu_ChangeMenuTab(int nTab) override;
    void Menu_OnGoldChanged() override;
    void Menu_OnPigTailChanged() override;
    void Menu_OnGemChanged() override;
    void Menu_OnPignoseChanged() override;
    void Menu_OnMonsterOrbChanged() override;
    void Counters_Refresh() override;
    void Counters_SetTextGem() override;
    void Counters_SetTextPignose() override;
    void Panels_EndUI() override;
    void SharedPanels_EndAllUI() override;
    void Settings_StartUI() override;
    // The strip overlays (QJMenuBattleHooks_Overlays.cpp): the overlay's own answer once it is
    // in the scene, the seam before it otherwise.
    void Castle_StartUI() override;
    void Castle_EndUI() override;
    void Dungeon_StartUI() override;
    void Dungeon_EndUI() override;

    engine::PictureAsset FindToySpriteByName(const std::string& s) override {
        return m_pNext ? m_pNext->FindToySpriteByName(s) : QJBattleHooks::FindToySpriteByName(s);
    }
    void Dungeon_SetMyPos(float f) override;
    void Dungeon_SetMapName() override;
    void Dungeon_ShowMapStart() override;
    void Dungeon_ShowBoss() override;
    void Dungeon_HideShowBoss() override;
    void Dungeon_ShowBossTime() override;
    void Dungeon_HideBossTime() override;
    void Dungeon_SetBossTime_Clear() override;
    void Dungeon_SetBossTime_TimeOver() override;
    void Dungeon_ShowOnePunchMode() override;
    void Dungeon_CheckBuffIcon() override;
    void Dungeon_OnRaidersHired(uint32_t ui) override;
    void Dungeon_OnHPChanged(float f) override;
    void Dungeon_ShowSkillUI(bool b) override;
    engine::Object* Dungeon_GetSkillButton1() override;
    bool Dungeon_StartShowAdsBroker() override;
    void Realty_InitializeUI() override;
    void Realty_StartUI() override;
    void Realty_EndUI() override;
    void Realty_SetMapPos(float f) override;
    void Realty_OnCurrentStageChanged() override;
    void Strip_FadeOut(eStrip strip, float fAlpha, float fSeconds) override;
    void Strip_FadeIn(eStrip strip, float fAlpha, float fSeconds) override;
    void Strip_SetScreenHide(eStrip strip, float fAlpha) override;
    void Strip_SetScreenShow(eStrip strip) override;
    bool Strip_IsCovered(eStrip strip) override;
    void Castle_InitializeCrystal() override;
    void Castle_CheckCurrentIsInEvent() override;
    // The shared panels' travel-point panel once in the scene, the seam before it otherwise.
    void TravelPoint_SetEnable(bool b) override;
    void TravelPoint_AddPoint(uint64_t ul) override;
    // The trophy window once installed, the seam before it otherwise.
    void Trophy_StartUI() override;
    // The shared panels pause with the battle screen (the boss advert).
    void SharedPanels_Pause(bool b) override;

private:
    // Without a seam before it, the base's neutral answers.
    QJBattleHooks* m_pNext = nullptr;
};

// The shell's calls into the menus: the notice ticker of its start-up chain, closing the panels,
// the counters' lists at the scene's end, and the tutorial's handles on the bottom menu.
class QJMenuShellMenuHooks : public QJShellMenuHooks {
public:
    bool HaveParallelCommonUI() override;
    void StartNotice(std::function<void()> done) override;
    void ResetNotice() override;
    void EndAllParallelUI() override;
    void InitializeParallelCommonUI() override;
    // The travel-point panel of the shared panels, when there is one.
    void RefreshTravelPoint() override;
    void SetActiveGacha(bool on) override;
    void PauseParallelCommonUI() override;
    void ResumeParallelCommonUI() override;
    void ClearCounters() override;
    void ChangeNotifyPosition() override;
    void RefreshCastleCrystal() override;
    void StartSettingsUI() override;
    engine::Object* Tutorial_GetControl(eTutorialControl control) override;
    void Tutorial_SetMenuEnable(int nTab, bool bEnable) override;
    void Tutorial_SetUI(int nStep) override;
    void Tutorial_GiveDefenderGold() override;
};
