#pragma once
// What the battles ask of the application shell (top controller, tutorial, settings, common
// overlay, sound, adverts, the server requests the strips send). The shell installs its own when
// it comes; until then the neutral answers run the main screen on its own: Battle mode, tutorial
// finished, no screen saver, balloons on, no advert available, saves and requests dropped.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/AssetRef.h"
#include "gamedata/QJGameDataHooks.h"

class QJBattleShellSeam {
public:
    using DoneDelegate = std::function<void()>;
    using AdsDelegate = std::function<void(bool bSuccess, int32_t nAdsType)>;
    // The "view_ads3" reply: success and the reply's "addedGemBonus" and "totalGem" (-1 when absent).
    struct cViewAdsReply {
        bool bSuccessKey = false;
        bool bSuccess = false;
        int64_t nAddedGemBonus = 0;
        int64_t nTotalGem = -1;
    };
    using ViewAdsDelegate = std::function<void(bool bSuccess, const cViewAdsReply& reply)>;

    virtual ~QJBattleShellSeam() = default;

    // A shell is installed (its start-up chain starts the battle screen).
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

    // Requests the strips send (QJNetwork entry points and the server-state mirror).
    virtual void AddSendPacket_view_ads3(ViewAdsDelegate done, bool bViewSuccess, int32_t nAdsType) {
        (void)done, (void)bViewSuccess, (void)nAdsType;
    }
    virtual void AddSendPacket_earnpoint(const std::string& strKind) { (void)strKind; }
    virtual void SetTotalGem(int64_t nTotal) { (void)nTotal; }

    int32_t SaveCount() const { return m_nSaveCount; }

    // The slot (framework/ZBUpwardSlot.h), installed by the game's composition root.
    static QJBattleShellSeam& Get();
    static void Install(QJBattleShellSeam* pSeam);
    static bool IsInstalled();

private:
    eGameMode m_gameMode = eGameMode::Battle;
    int32_t m_nTutorialStep = 3;
    int32_t m_nBGM = -1;
    int32_t m_nSaveCount = 0;
};
