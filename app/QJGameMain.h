#pragma once
// The top controller of the game scene: holds the game mode that tells every other part what may
// run, drives the chain of start-up requests that brings in the server-held state and the save,
// switches between the main screen, the side modes, cutscenes and the offline catch-up behind
// fades, and decides when the game is saved, restarted after a server error or a long absence,
// and left.

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "framework/ZBDateTime.h"
#include "network/QJGameMode.h"

class QJStandaloneEventManager;
class QJUI_Nickname;

class QJGameMain : public engine::Component {
public:
    using CompleteDelegate = std::function<void(bool bSuccess)>;
    using BasicDelegate = std::function<void()>;
    using Dict = nlohmann::ordered_json;

    static constexpr float AUTOSAVE_INTERVAL = 300.0f;
    static constexpr float AUTOSAVE_INTERVAL_failed = 10.0f;
    static constexpr const char* kTitleScene = "Scene_00_Title";
    static constexpr const char* kGameScene = "Scene_01_Castle";

    // A run started at the game scene (no title before it) plays offline: a fresh, taught player
    // with no login, no upload and no save file (the save's key comes with a login). Set before
    // the scene starts.
    static void SetPlayOffline(bool bOffline);
    static bool PlaysOffline();

    static QJGameMain* Instance;

    engine::Handle<engine::Object> m_BattleMain;
    engine::Handle<engine::Object> m_ParallelVuzezuzoManager;
    engine::Handle<QJStandaloneEventManager> m_StandaloneEventManager;
    engine::Handle<QJUI_Nickname> m_UI_Nickname;

    eGameMode GameMode() const { return m_GameMode; }

    void StartParallelVuzezuzo();
    void EndParallelVuzezuzo();
    void StartStandaloneEvent(uint32_t uiId);
    void StartStandaloneEventWithDelegate(uint32_t uiId, BasicDelegate finished);
    void EndStandaloneEvent();
    void StartOfflineCalcMode();
    void EndOfflineCalcMode();
    void OnDollEquipChanged();
    void EndMinigame() {}
    void ForceQuit();

    // Saving and leaving.
    void SaveData(bool bCheckSavePacketInterval, bool bShowWaitServer, bool bShowRetryMessage,
                  bool bForceSave, CompleteDelegate delegateOnComplete);
    void SaveData_onlyfile();
    // The first start in the second episode saves before the strips start: start runs once the
    // save is through, at once when nothing can be uploaded, and a failed save offers a retry.
    void SaveData_EpisodeMoveStart(BasicDelegate start);
    void ResetAutoSaveTime() { m_fNextAutSaveTime = AUTOSAVE_INTERVAL; }
    void WaitSavePacket();
    void FinishWaitSavePacket();
    bool IsWaitSavePacket() const { return m_bWaitSavePacket; }
    void RestartGame(int nError);
    void GoBackToTitle();
    void ShowExitGameMessageBox();
    void ExitGameByUser();
    void qjHandleLog(const std::string& strMsg, const std::string& strStackTrace, engine::LogType logType);
    static std::string Md5Sum(const std::string& strToEncrypt);

    float NextAutoSaveTime() const { return m_fNextAutSaveTime; }
    int RestartError() const { return m_nRestartError; }
    bool HasStartedBattleOnce() const { return m_bBattleStartedOnce; }
    // Test seam: the chain's steps by name.
    void startMain();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // The window was closed: the exit prompt's quit, uploading without the retry box; true when
    // the quit is taken here (the run ends once the upload has finished).
    bool OnWindowClose();

    static void Bind(engine::Binder<QJGameMain>& b);

private:
    // The connection and its mirror, where they exist.
    static bool IsLoggedIn();
    static uint64_t ServerSaveCount();

    // Start-up chain.
    void onLoginComplete(int nError);
    void onGetGameDataComplete(bool bSuccess);
    void onGetGamePointComplete(bool bSuccess);
    void makeNickname();
    void onMakeNewPointDataComplete(bool bSuccess, const Dict* dict);
    void sendPacket_getparalleldata();
    void sendPacket_getraidrewardlist();
    void sendPacket_petlist();
    void sendPacket_loadgame();
    void onLoadGameComplete(bool bSuccess, const Dict* dict);
    void onSaveGameFirstComplete(bool bSuccess);
    void startNotices();
    void onReqPopupnoticeComplete(bool bSuccess, const Dict* dict);
    void startBattleMain();

    void startParallelVuzezuzo_step2();
    void endParallelVuzezuzo_step2();
    void endParallelVuzezuzo_step3();
    void startStandaloneEvent_step2();
    void endStandaloneEvent_step2();

    void onSaveCompleted(bool bSuccess);
    void onRestartFadeOutComplete();
    void onRestartMsgComplete();
    void onExitFadeOutComplete();
    void exitGameSendSavePacket();
    bool m_bExitWithoutRetryBox = false;
    void onSaveExitGameCompleted(bool bSuccess);
    void startMainInvoke() { startMain(); }
    void failStep();
    void startBattleMainInvoke() { startBattleMain(); }

    eGameMode m_GameMode = eGameMode::None;
    ZBDateTime m_lastSaveTime;
    bool m_bCheckSaveTime = false;
    ZBDateTime m_lastSavePacketSendTime;
    float m_fNextAutSaveTime = AUTOSAVE_INTERVAL;
    uint32_t m_uiCurrentStandaloneEventId = 0;
    BasicDelegate m_onCompleteStandaloneEvent;
    int m_nRestartError = 0;
    bool m_bWasBattleModeBeforeRestart = true;
    bool m_bWaitSavePacket = false;
    CompleteDelegate m_delegateOnSaveComplete;
    std::map<std::string, int> m_dictHandeLog;
    int m_nLogHook = -1;
    // The main screen has been started once in this scene: a restart before that goes to the
    // title, because the restart branch needs a started screen and a player state.
    bool m_bBattleStartedOnce = false;
    // Restarts begun, and the one the running start-up chain belongs to.
    int m_nRestartGeneration = 0;
    int m_nChainGeneration = 0;
};
