#pragma once
// What the battle screen asks of the game above it: the shell (game mode, saves, tutorial,
// settings, boxes, sound, adverts) and the menus over the strips (the bottom menu, the dungeon and
// building-strip overlays and their covers, the castle crystal counter, the shared panels, the face
// pictures). One production answer, the shell's answers over the menus' (app/QJShellBattleHooks.h
// over ui/menu/QJMenuGameDataHooks.h), is installed by the composition root (game/QJGameRoot.cpp).
// The neutral answers run the main screen on its own: Battle mode, tutorial finished, no screen
// saver, balloons on, no advert, saves dropped, every overlay call a no-op with the overlays' state
// that tests read back kept here. The strips send their requests themselves (QJNetwork).

#include <cstdint>
#include <functional>
#include <string>

#include "engine/AssetRef.h"
#include "network/QJGameMode.h"

namespace engine {
class Object;
}

class QJBattleHooks {
public:
    using DoneDelegate = std::function<void()>;
    using AdsDelegate = std::function<void(bool bSuccess, int32_t nAdsType)>;

    virtual ~QJBattleHooks() = default;

    // ---- The shell ------------------------------------------------------------------------------

    // A shell is there (its start-up chain starts the battle screen).
    virtual bool HaveShell() { return false; }

    // Top controller (QJGameMain).
    virtual eGameMode GameMode() { return m_gameMode; }
    virtual void SetGameMode(eGameMode mode) { m_gameMode = mode; }
    virtual void SaveData(bool bCheckInterval, bool bShowWait, bool bShowRetry, bool bForce) {
        (void)bCheckInterval, (void)bShowWait, (void)bShowRetry, (void)bForce;
        ++m_nSaveCount;
    }
    virtual bool IsWaitSavePacket() { return false; }
    // Plays a stage event; done runs once it has finished (at once without a shell).
    virtual void StartStandaloneEventWithDelegate(uint32_t uiEventID, DoneDelegate done) {
        (void)uiEventID;
        if (done) done();
    }
    // The save before the first start after an episode move; done(false) when it failed. Without
    // a shell nothing is uploaded and done(true) runs at once.
    virtual void SaveData_EpisodeMove(std::function<void(bool bSuccess)> done) {
        ++m_nSaveCount;
        if (done) done(true);
    }
    virtual void ForceQuit() {}

    // Tutorial director (QJTutorialManager). Without one no tutorial runs: the step stays finished,
    // whatever step the player state hands over.
    virtual int32_t GetTutorialStep() { return m_nTutorialStep; }
    virtual void SetTutorialStep(int32_t nStep) {
        if (HaveTutorialDirector()) m_nTutorialStep = nStep;
    }
    virtual bool HaveTutorialDirector() { return false; }
    virtual bool OnDungeonStartFirst() { return true; }
    virtual bool OnDungeonNext() { return true; }
    virtual bool IsTutorialPlaying() { return false; }
    // A tutorial step that wants hits to change no HP.
    virtual bool Tutorial_IsNoDamage() { return false; }

    // Settings (QJGameConfig) and the common overlay (QJCommonUI).
    virtual bool IsInScreenSaveMode() { return false; }
    // Rich effects (damage texts, smoke puffs).
    virtual bool IsEffectHigh() { return true; }
    virtual bool IsEnergySave() { return false; }
    virtual bool IsOnShowLines() { return true; }
    virtual void ShowMessageBox_Notify(const std::string& strTitle, const std::string& strMsg) {
        (void)strTitle, (void)strMsg;
    }
    virtual void FadeIn_All(float fSeconds) { (void)fSeconds; }
    // A one-button box on the common overlay's network message box; without a shell none is shown
    // and ok runs at once.
    virtual void ShowMessageBox_Network_OneButton(const std::string& strTitle, const std::string& strMsg,
                                                  const std::string& strLabel, DoneDelegate ok) {
        (void)strTitle, (void)strMsg, (void)strLabel;
        if (ok) ok();
    }

    // Sound (QJSoundManager).
    virtual void PlayBGM(int32_t nIndex) { m_nBGM = nIndex; }
    virtual void StopBGM() { m_nBGM = -1; }
    virtual void PlayFX(const engine::SoundAsset& clip) { (void)clip; }
    virtual void PlayBattleSound(const engine::SoundAsset& clip, float fVolume) { (void)clip, (void)fVolume; }
    int32_t CurrentBGM() const { return m_nBGM; }

    // Adverts (QJAds): the advert type that can play for a placement, or below 0 when none can.
    virtual int32_t CanPlayAds(const std::string& strPlacement) {
        (void)strPlacement;
        return -1;
    }
    virtual void PlayAdsAuto(int32_t nAdsType, AdsDelegate done) {
        (void)nAdsType;
        if (done) done(false, nAdsType);
    }

    int32_t SaveCount() const { return m_nSaveCount; }

    // ---- The menus over the strips --------------------------------------------------------------

    // Bottom menu (QJBattleMenuUI).
    virtual void Menu_OnStageDistChanged() {}
    virtual void Menu_SetTextAP() {}
    virtual void Menu_OnSkillStatChanged() {}
    // Starts the bottom menu once the loaded state is applied (its tab buttons follow the
    // tutorial step); nothing while the menus are not set up yet (they start themselves then).
    virtual void Menu_StartUI() {}
    // Opens a tab, or closes the open one with -1 (the layout follows the tab).
    virtual void Menu_ChangeMenuTab(int nTab) { (void)nTab; }
    // Counter changes, handed to the open tab's view.
    virtual void Menu_OnGoldChanged() {}
    virtual void Menu_OnPigTailChanged() {}
    virtual void Menu_OnGemChanged() {}
    virtual void Menu_OnPignoseChanged() {}
    virtual void Menu_OnMonsterOrbChanged() {}
    // By reference: a balloon asks on every line change, and a copy of the paths would allocate.
    virtual const engine::PictureAsset& FindFaceSprite(uint32_t uiFaceID, uint32_t uiCostumeSlot) {
        (void)uiFaceID, (void)uiCostumeSlot;
        static const engine::PictureAsset none;
        return none;
    }

    // The doll projectile's picture (QJBattleMenuUI::FindToySpriteByName).
    virtual engine::PictureAsset FindToySpriteByName(const std::string& strName) {
        (void)strName;
        return {};
    }

    // Strip overlays of the castle and the dungeon: set up at the first start, started at every
    // start, ended with the battle.
    virtual void Castle_StartUI() {}
    virtual void Castle_EndUI() {}
    virtual void Dungeon_StartUI() {}
    virtual void Dungeon_EndUI() {}

    // Dungeon overlay (QJBattleUI_Battle_Dungeon).
    virtual void Dungeon_SetMyPos(float fRatio) { m_fDungeonPos = fRatio; }
    virtual void Dungeon_SetMapName() {}
    virtual void Dungeon_ShowMapStart() {}
    virtual void Dungeon_ShowBoss() { m_bBossBanner = true; }
    virtual void Dungeon_HideShowBoss() { m_bBossBanner = false; }
    virtual void Dungeon_ShowBossTime() { m_bBossTime = true; }
    virtual void Dungeon_HideBossTime() { m_bBossTime = false; }
    virtual void Dungeon_SetBossTime_Clear() {}
    virtual void Dungeon_SetBossTime_TimeOver() {}
    virtual void Dungeon_ShowOnePunchMode() {}
    virtual void Dungeon_CheckBuffIcon() {}
    virtual void Dungeon_OnRaidersHired(uint32_t uiID) { (void)uiID; }
    virtual void Dungeon_OnHPChanged(float fFill) { m_fBossHP = fFill; }
    virtual void Dungeon_ShowSkillUI(bool bShow) { (void)bShow; }
    // The first skill button's picture (the tutorial points at it); null without the skill bar.
    virtual engine::Object* Dungeon_GetSkillButton1() { return nullptr; }
    // Opens the advert offer; the panel calls QJBattleDungeon::OkAskAds or CancelAskAds. False
    // when there is no panel to show it (the offer is then declined at once).
    virtual bool Dungeon_StartShowAdsBroker() {
        ++m_nAdsOffers;
        return false;
    }

    // Building strip overlay (QJBattleUI_Battle_Realty).
    virtual void Realty_InitializeUI() {}
    virtual void Realty_StartUI() {}
    virtual void Realty_EndUI() {}
    virtual void Realty_SetMapPos(float fRatio) { (void)fRatio; }
    virtual void Realty_OnCurrentStageChanged() {}

    // The strips' covers (the overlays' wipe): black at the given alpha. The floor change wipes the
    // dungeon to black and back; the tutorial keeps the castle and building strips covered.
    enum class eStrip { Castle = 0, Dungeon = 1, Realty = 2 };
    virtual void Strip_FadeOut(eStrip strip, float fAlpha, float fSeconds) {
        (void)strip, (void)fAlpha, (void)fSeconds;
    }
    virtual void Strip_FadeIn(eStrip strip, float fAlpha, float fSeconds) {
        (void)strip, (void)fAlpha, (void)fSeconds;
    }
    virtual void Strip_SetScreenHide(eStrip strip, float fAlpha) { (void)strip, (void)fAlpha; }
    virtual void Strip_SetScreenShow(eStrip strip) { (void)strip; }
    // True while the strip's cover shows (a wipe running, or one that has finished covering).
    virtual bool Strip_IsCovered(eStrip strip) {
        (void)strip;
        return false;
    }

    // Castle crystal counter and the shared panels.
    virtual void Castle_InitializeCrystal() {}
    virtual void Castle_CheckCurrentIsInEvent() {}
    virtual void TravelPoint_SetEnable(bool bEnable) { (void)bEnable; }
    virtual void TravelPoint_AddPoint(uint64_t ulPoints) { (void)ulPoints; }
    virtual void Settings_StartUI() {}
    virtual void Trophy_StartUI() {}
    virtual void Counters_Refresh() {}
    virtual void Counters_SetTextGem() {}
    virtual void Counters_SetTextPignose() {}
    // The battle screen's description panels and windows all close (each one's EndUI).
    virtual void Panels_EndUI() {}
    // The shared panels close their point, doll, pig-shop and settings windows.
    virtual void SharedPanels_EndAllUI() {}
    virtual void SharedPanels_Pause(bool bPause) { (void)bPause; }

    float DungeonPos() const { return m_fDungeonPos; }
    bool BossBanner() const { return m_bBossBanner; }
    bool BossTime() const { return m_bBossTime; }
    float BossHP() const { return m_fBossHP; }
    int32_t AdsOffers() const { return m_nAdsOffers; }

    // The slot (framework/ZBUpwardSlot.h), installed by the game's composition root.
    static QJBattleHooks& Get();
    static void Install(QJBattleHooks* pHooks);
    static bool IsInstalled();

private:
    eGameMode m_gameMode = eGameMode::Battle;
    int32_t m_nTutorialStep = 3;
    int32_t m_nBGM = -1;
    int32_t m_nSaveCount = 0;
    float m_fDungeonPos = 0.0f;
    bool m_bBossBanner = false;
    bool m_bBossTime = false;
    float m_fBossHP = 1.0f;
    int32_t m_nAdsOffers = 0;
};
