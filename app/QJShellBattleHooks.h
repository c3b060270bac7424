/*
 * Answers the battle's upward calls by forwarding each to the shell object that owns the matter:
 * game main, tutorial manager, common overlay, settings, sound or adverts. Several of these
 * objects may be absent, so their calls test the instance first and otherwise fall back to Base, a
 * fixed answer or nothing. Calls that carry a completion callback still run it when the object
 * behind them is missing, so the battle's flow goes on.
 */
#pragma once
// The shell's answers to the battle screen's calls up (battle/QJBattleHooks.h): game mode, saves,
// tutorial, settings, the common overlay's boxes, sound and adverts, answered by the shell's own
// objects. Laid over the menus' answers (ui/menu/QJMenuGameDataHooks.h) it is the
// one production answer the composition root installs; over QJBattleHooks' neutral menus, the
// shell's alone for tests without menus.

#include <functional>
#include <string>
#include <utility>

#include "app/QJAds.h"
#include "app/QJCommonUI.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "app/QJSoundManager.h"
#include "app/QJTutorialManager.h"
#include "app/QJUI_MessageBox.h"
#include "battle/QJBattleHooks.h"

// Calls not overridden here keep Base's answer, which is how the menus' answers show through. Base
// needs the virtual functions of QJBattleHooks, or the overrides below do not compile.
template <class Base = QJBattleHooks>
class QJShellBattleHooks : public Base {
public:
    bool HaveShell() override { return M() != nullptr; }
    // The cast carries only the number across, so both game mode enums must keep the same values.
    // Naming Base in the call bypasses virtual dispatch, which would lead straight back into this
    // function.
    eGameMode GameMode() override { return M() ? static_cast<eGameMode>(M()->GameMode()) : Base::GameMode(); }
    void SaveData(bool bCheckInterval, bool bShowWait, bool bShowRetry, bool bForce) override {
        if (M()) M()->SaveData(bCheckInterval, bShowWait, bShowRetry, bForce, nullptr);
    }
    bool IsWaitSavePacket() override { return M() && M()->IsWaitSavePacket(); }
    void StartStandaloneEventWithDelegate(uint32_t uiEventID, QJBattleHooks::DoneDelegate done) override {
        // The callback is handed over here, so the direct call below is reached only without a
        // game main and done is not run twice.
        if (M()) return M()->StartStandaloneEventWithDelegate(uiEventID, std::move(done));
        if (done) done();
    }
    void SaveData_EpisodeMove(std::function<void(bool)> done) override {
        if (!M()) {
            if (done) done(true);
            return;
        }
        // The game main's callback brings no result, so the wrapper supplies true, the same answer
        // given at once when there is no game main. The wrapper holds its own copy of done, as the
        // move may finish after this function has returned.
        M()->SaveData_EpisodeMoveStart([done] {
            if (done) done(true);
        });
    }
    void ForceQuit() override {
        if (M()) M()->ForceQuit();
    }
    int32_t GetTutorialStep() override {
        return T() ? static_cast<int32_t>(T()->GetTutorialStep()) : Base::GetTutorialStep();
    }
    void SetTutorialStep(int32_t nStep) override {
        if (T()) T()->SetTutorialStep(nStep);
    }
    bool HaveTutorialDirector() override { return T() != nullptr; }
    // Without a tutorial manager this and OnDungeonNext answer true, while the two queries after
    // them answer false.
    bool OnDungeonStartFirst() override { return T() ? T()->OnDungeonStartFirst() : true; }
    bool OnDungeonNext() override { return T() ? T()->OnDungeonNext() : true; }
    bool IsTutorialPlaying() override { return T() && T()->IsTutotialPlaying(); }
    bool Tutorial_IsNoDamage() override { return T() && T()->IsNoDamage(); }
    bool IsInScreenSaveMode() override {
        return QJCommonUI::Instance && QJCommonUI::Instance->IsInScreenSaveMode();
    }
    // Missing settings count as high effects, no energy saving and lines shown; that is why this
    // test and IsOnShowLines use "absent or on" but IsEnergySave uses "present and on".
    bool IsEffectHigh() override { return !QJGameConfig::Instance || QJGameConfig::Instance->IsEffectHigh(); }
    bool IsEnergySave() override { return QJGameConfig::Instance && QJGameConfig::Instance->IsEnergySave(); }
    bool IsOnShowLines() override {
        return !QJGameConfig::Instance || QJGameConfig::Instance->IsOnShowLines();
    }
    void ShowMessageBox_Notify(const std::string& strTitle, const std::string& strMsg) override {
        if (QJCommonUI::Instance) QJCommonUI::Instance->ShowMessageBox_Notify(strTitle, strMsg);
    }
    void ShowMessageBox_Network_OneButton(const std::string& strTitle, const std::string& strMsg,
                                          const std::string& strLabel,
                                          QJBattleHooks::DoneDelegate ok) override {
        QJUI_MessageBox* box =
            QJCommonUI::Instance ? QJCommonUI::Instance->m_MessageBoxUI_Network.Get() : nullptr;
        // With no box there is no button to press, so ok runs at once; a caller that continues
        // from ok would otherwise stay stuck.
        if (box == nullptr) {
            if (ok) ok();
            return;
        }
        box->ShowMessageBox_OneButton(strTitle, strMsg, strLabel, std::move(ok));
    }
    void FadeIn_All(float fSeconds) override {
        if (QJCommonUI::Instance)
            QJCommonUI::Instance->FadeIn_All(engine::Color(0, 0, 0, 1), fSeconds, nullptr);
    }
    void PlayBGM(int32_t nIndex) override { QJSoundManager::Instance().PlayBGM(nIndex); }
    void StopBGM() override { QJSoundManager::Instance().StopBGM(); }
    void PlayFX(const engine::SoundAsset& clip) override { QJSoundManager::Instance().PlayFX(clip); }
    void PlayBattleSound(const engine::SoundAsset& clip, float fVolume) override {
        QJSoundManager::Instance().PlayBattleSound(clip, fVolume);
    }
    int32_t CanPlayAds(const std::string& strPlacement) override {
        return QJAds::GetOrCreate().CanPlayAds(strPlacement);
    }
    void PlayAdsAuto(int32_t nAdsType, QJBattleHooks::AdsDelegate done) override {
        // The placement is fixed to "boss" for adverts started from here; only the type comes from
        // the caller.
        QJAds::GetOrCreate().PlayAdsAuto("boss", nAdsType, std::move(done));
    }

private:
    // Read anew on each use and possibly null, so callers test the result before following it.
    static QJGameMain* M() { return QJGameMain::Instance; }
    static QJTutorialManager* T() { return QJTutorialManager::Instance; }
};
