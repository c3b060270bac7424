/*
 * Drives the game from start-up to battle and switches between battle, side modes, standalone
 * events and offline calculation. Start-up is a chain of network requests in which each answer
 * sends the next: login, game data, points, nickname if needed, further player data, saved game
 * and notices, ending in startBattleMain. A mode switch usually fades to black, does its work in a
 * step2 method and fades in again, with m_GameMode deciding which calls are accepted. Battle is
 * the mode the others return to, and the one in which Update counts down to the next autosave.
 */
#include "app/QJGameMain.h"

#include "app/HWLCanvasScaler.h"
#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "app/QJGameConfig.h"
#include "app/QJGameService.h"
#include "app/QJShellBattle.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJSoundManager.h"
#include "app/QJTutorialManager.h"
#include "app/QJUI_MessageBox.h"
#include "app/QJUI_Nickname.h"
#include "app/QJUI_PopupNotice.h"
#include "app/QJUI_WaitServer.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "framework/QJStandaloneEventManager.h"
#include "framework/ZBUpwardSlot.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"

QJGameMain* QJGameMain::Instance = nullptr;

namespace {
// Kept outside the object so that it can be set before a QJGameMain exists. startMain reads it
// when it runs, so a later change waits for the next startMain.
bool s_bPlayOffline = false;
}  // namespace

void QJGameMain::SetPlayOffline(bool bOffline) { s_bPlayOffline = bOffline; }
bool QJGameMain::PlaysOffline() { return s_bPlayOffline; }

namespace {
const engine::Color kBlack(0, 0, 0, 1);

// May be null, so callers test the result before using it.
QJCommonUI* ui() { return QJCommonUI::Instance; }

// Runs done at once when there is no common UI, so the mode switches that continue in the callback
// still complete, only without a fade.
void fadeOut(float seconds, std::function<void()> done) {
    if (QJCommonUI* c = ui()) {
        c->FadeOut_All(kBlack, seconds, std::move(done));
    } else if (done) {
        done();
    }
}

void fadeIn(float seconds, std::function<void()> done = nullptr) {
    if (QJCommonUI* c = ui()) {
        c->FadeIn_All(kBlack, seconds, std::move(done));
    } else if (done) {
        done();
    }
}
}  // namespace

void QJGameMain::Bind(engine::Binder<QJGameMain>& b) {
    b.Field("m_BattleMain", &QJGameMain::m_BattleMain);
    b.Field("m_ParallelVuzezuzoManager", &QJGameMain::m_ParallelVuzezuzoManager);
    b.Field("m_StandaloneEventManager", &QJGameMain::m_StandaloneEventManager);
    b.Field("m_UI_Nickname", &QJGameMain::m_UI_Nickname);
    // These names must match the strings passed to Invoke, such as "startMain" and
    // "startBattleMain"; renaming one side alone breaks the delayed call.
    b.Method("startMain", &QJGameMain::startMainInvoke);
    b.Method("startBattleMain", &QJGameMain::startBattleMainInvoke);
    b.Method("endParallelVuzezuzo_step3", &QJGameMain::endParallelVuzezuzo_step3);
}

void QJGameMain::Awake() {
    // Only errors, assertions and exceptions reach the server's client log.
    m_nLogHook =
        engine::Log::AddHook([this](const std::string& msg, const std::string& stack, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception)
                qjHandleLog(msg, stack, type);
        });
    // The log hook is already installed here, even for a duplicate. That is why OnDestroy removes
    // the hook before it checks whether this object is the Instance.
    if (Instance) {
        GetWorld()->Destroy(GetObject());
        return;
    }
    // Has to precede the settings below: TargetFrameRate answers 30 for energy saving only once
    // Instance is set.
    Instance = this;
    // Every upward call is wired by the game's composition root before the game starts; a slot
    // still empty here is an error.
    ZBUpwardSlots::ReportEmpty();
    GetWorld()->SetCloseHandler([this] { return OnWindowClose(); });
    m_GameMode = eGameMode::None;
    engine::Screen::SetNeverSleep(true);
    engine::Input::SetMultiTouch(false);
    // Settings that were loaded before this object existed asked for 60 whatever the energy option
    // said, so the rate is set again. Otherwise GetOrCreate loads them and sets the rate itself.
    if (QJGameConfig::Instance) {
        QJGameConfig::Instance->SetTargetFrameRate();
    } else {
        QJGameConfig::GetOrCreate();
    }
    QJDataTableManager::LoadDataTableScene();
}

void QJGameMain::Start() {
    // A duplicate that Awake has marked for destruction must not start a second login chain.
    if (Instance != this) return;
    HWLCanvasScaler::ChangeCanvasScalers();
    QJShellBattle::Get().CameraMode_Init();
    if (QJTutorialManager* t = QJTutorialManager::Instance) t->InitializeTutorial();
    QJBackButtonManager::Instance();
    m_lastSavePacketSendTime = ZBDateTime::UtcNow().AddSeconds(-60.0);
    // The chain starts from a short timer instead of inside Start.
    Invoke("startMain", 0.01f);
}

void QJGameMain::OnDestroy() {
    // The hook captures this, so it must be gone before the object is.
    if (m_nLogHook >= 0) engine::Log::RemoveHook(m_nLogHook);
    m_nLogHook = -1;
    // A duplicate stops here; clearing Instance or the close handler would cut off the real game
    // main.
    if (Instance != this) return;
    Instance = nullptr;
    if (engine::World* w = GetWorld()) w->SetCloseHandler(nullptr);
    QJShellMenuHooks::Get().ClearCounters();
}

void QJGameMain::ForceQuit() {
    // Toggled options are only marked as changed, so this is their last chance to reach the disk
    // before quitting.
    if (QJGameConfig::Instance) QJGameConfig::Instance->SaveConfig();
    engine::Log::Info("QJGameMain.ForceQuit");
    if (engine::World* w = GetWorld()) w->RequestQuit();
}

// --- start-up chain -------------------------------------------------------------------------

void QJGameMain::failStep() {
    // A request of an older chain that fails once a restart has begun (a dropped one never
    // answers) leaves the restart to carry on: nothing quits.
    if (m_GameMode == eGameMode::Restart && m_nRestartGeneration != m_nChainGeneration) return;
    // The two counts are equal while the current chain runs, so its failures quit the game. With a
    // chain count of 0 and a restart count of 1 during a restart, the failure is ignored until
    // startMain makes them equal.
    ForceQuit();
}

namespace {
QJNetwork_GameData* mirror() { return QJNetwork_GameData::Instance; }
bool haveNickname() { return mirror() && mirror()->HaveNickname(); }
// Both tables must hold something; if either is empty, the reward list is requested again.
bool haveRaidRewards() {
    return mirror() && !mirror()->DictRaidRewards().empty() && !mirror()->RaidDollDamages().empty();
}
}  // namespace

bool QJGameMain::IsLoggedIn() {
    QJNetwork* n = QJNetwork::Find();
    return n && n->IsLoggedIn();
}

uint64_t QJGameMain::ServerSaveCount() { return mirror() ? mirror()->GetServerSaveCount() : 0; }

void QJGameMain::startMain() {
    // From here on the chain belongs to the current restart, so failStep treats a failure as real
    // again.
    m_nChainGeneration = m_nRestartGeneration;
    if (s_bPlayOffline) {
        // No account: the local save, if any, is the player; the strips start as after a load.
        engine::Log::Info("QJGameMain: playing offline: no login, no tutorials, nothing saved");
        QJShellBattle& battle = QJShellBattle::Get();
        // Only a first start prepares the battle; a restart has mode Restart and reuses what is
        // there.
        if (m_GameMode == eGameMode::None) battle.PrepareBattleMain();
        battle.LoadGameDataFromServer(Dict::object());
        Invoke("startBattleMain", 0.1f);
        return;
    }
    QJNetwork& net = QJNetwork::Instance();
    net.InitializeNetwork();
    // Restart is kept because sendPacket_loadgame and startBattleMain tell a restart from a first
    // start by it.
    if (m_GameMode != eGameMode::Restart) m_GameMode = eGameMode::None;
    // A session that is still logged in skips the login packet and joins the chain at the same
    // point.
    if (IsLoggedIn()) {
        onLoginComplete(0);
    } else {
        net.AddSendPacket_login([this](int e) { onLoginComplete(e); });
    }
}

// The error code is ignored; whether the network now counts as logged in decides.
void QJGameMain::onLoginComplete(int) {
    if (IsLoggedIn()) {
        QJNetwork::Instance().AddSendPacket_getgamedata([this](bool ok) { onGetGameDataComplete(ok); });
        return;
    }
    // Read before ChangeLoginType below resets it to None, so the message box is given the type
    // that failed.
    const int loginType = QJGameConfig::Instance ? static_cast<int>(QJGameConfig::Instance->LoginType()) : 0;
    if (QJCommonUI* c = ui()) c->ShowMessageBox_Network_LoginFail_Ok(loginType, [this] { GoBackToTitle(); });
    if (QJGameService::Instance) QJGameService::Instance->Logout();
    // Saved at once, so the next start does not retry the account type that just failed.
    if (QJGameConfig::Instance) QJGameConfig::Instance->ChangeLoginType(eLoginType::None);
}

void QJGameMain::onGetGameDataComplete(bool ok) {
    if (!ok) return failStep();
    QJNetwork::Instance().AddSendPacket_getpointdata([this](bool ok2) { onGetGamePointComplete(ok2); });
}

void QJGameMain::onGetGamePointComplete(bool ok) {
    if (!ok) return failStep();
    if (haveNickname()) {
        sendPacket_getparalleldata();
    } else {
        makeNickname();
    }
}

// Shown when the account has no nickname, and again when the chosen one is taken. Cancelling
// quits, as the chain cannot go on without a name.
void QJGameMain::makeNickname() {
    QJUI_Nickname* window = m_UI_Nickname.Get();
    if (!window) {
        engine::Log::Error("QJGameMain : the nickname window is missing");
        return ForceQuit();
    }
    std::string def;
    // Only a game-centre login has a service user name to suggest; the other types start with an
    // empty field.
    if (QJGameConfig::Instance && QJGameConfig::Instance->IsLoginTypeGameCenter() && QJGameService::Instance)
        def = QJGameService::Instance->GetUserName();
    window->StartNicknameUI(
        def, [this] { ForceQuit(); },
        [this](const std::string& nick) {
            QJNetwork::Instance().AddSendPacket_makenewpointdata(
                [this](bool ok, const Dict* d) { onMakeNewPointDataComplete(ok, d); }, nick);
        });
}

void QJGameMain::onMakeNewPointDataComplete(bool ok, const Dict* dict) {
    // Success needs both the ok answer and a nickname in the local mirror, since the later steps
    // rely on the stored data.
    if (ok && haveNickname()) return sendPacket_getparalleldata();
    QJCommonUI* c = ui();
    QJDataTableManager* t = QJDataTableManager::Instance();
    // Falls back to the key itself, so the box still has a text when the tables are not loaded.
    auto text = [t](const char* key) { return t ? t->GetText(key) : std::string(key); };
    // The type is checked before the value is read, so a missing, non-object or non-integer errno
    // counts as an ordinary failure. Only 2105 offers another try; other errors quit after the
    // box.
    const bool taken = dict && dict->is_object() && dict->contains("errno") &&
                       (*dict)["errno"].is_number_integer() && (*dict)["errno"].get<int64_t>() == 2105;
    // Without a box the player could neither retry nor confirm, so the game quits.
    if (!c || !c->m_MessageBoxUI_Network) return ForceQuit();
    if (taken) {
        c->m_MessageBoxUI_Network->ShowMessageBox_OneButton(
            text("NicknameFailed"), text("NicknameDuplicated"), text("Ok"), [this] { makeNickname(); });
    } else {
        c->ShowMessageBox_Network_Error(text("NicknameFailed"), [this] { ForceQuit(); });
    }
}

// The requests are nested, not sent together: equipment data is asked for after parallel data has
// arrived, and raid data after that. The first failure ends the chain.
void QJGameMain::sendPacket_getparalleldata() {
    QJNetwork::Instance().AddSendPacket_getparalleldata([this](bool ok) {
        if (!ok) return failStep();
        QJNetwork::Instance().AddSendPacket_getequipdata([this](bool ok2) {
            if (!ok2) return failStep();
            QJNetwork::Instance().AddSendPacket_getraiddata([this](bool ok3) {
                if (!ok3) return failStep();
                sendPacket_getraidrewardlist();
            });
        });
    });
}

void QJGameMain::sendPacket_getraidrewardlist() {
    if (haveRaidRewards()) return sendPacket_petlist();
    QJNetwork::Instance().AddSendPacket_getraidrewardlist([this](bool ok) {
        if (!ok) return failStep();
        sendPacket_petlist();
    });
}

void QJGameMain::sendPacket_petlist() {
    QJNetwork::Instance().AddSendPacket_pet_getlist([this](bool ok) {
        if (!ok) return failStep();
        sendPacket_loadgame();
    });
}

void QJGameMain::sendPacket_loadgame() {
    QJShellBattle& battle = QJShellBattle::Get();
    if (m_GameMode == eGameMode::None) battle.PrepareBattleMain();
    // Tells the server which local save exists; 0 stands for none.
    const uint64_t sc = battle.HaveGameData() ? battle.GetLoadDataSaveCount() : 0;
    QJNetwork::Instance().AddSendPacket_loadgame(
        [this](bool ok, const Dict* d) { onLoadGameComplete(ok, d); }, sc);
}

void QJGameMain::onLoadGameComplete(bool ok, const Dict* dict) {
    if (!ok || !dict) return failStep();
    QJShellBattle& battle = QJShellBattle::Get();
    battle.SetIsResetData(false);
    // An answer carrying "result" holds no saved game. The local copy is uploaded and the load
    // asked again through onSaveGameFirstComplete, which comes back to this method.
    if (dict->is_object() && dict->contains("result")) {
        // The server wants the local copy first, then answers the load again.
        QJNetwork::Instance().AddSendPacket_savegame_StartSave(
            [this](bool ok2) { onSaveGameFirstComplete(ok2); });
        return;
    }
    battle.LoadGameDataFromServer(*dict);
    startNotices();
}

void QJGameMain::onSaveGameFirstComplete(bool ok) {
    if (!ok) return failStep();
    // Sends 0 as the save count, the same value as when there is no local save.
    QJNetwork::Instance().AddSendPacket_loadgame(
        [this](bool ok2, const Dict* d) { onLoadGameComplete(ok2, d); }, 0);
}

void QJGameMain::startNotices() {
    // The continuation is the same either way; with the parallel UI present it is handed to
    // StartNotice, otherwise it runs directly.
    auto next = [this] {
        QJNetwork::Instance().AddSendPacket_req_popupnotice(
            [this](bool ok, const Dict* d) { onReqPopupnoticeComplete(ok, d); });
    };
    if (QJShellMenuHooks::Get().HaveParallelCommonUI()) {
        QJShellMenuHooks::Get().StartNotice(next);
    } else {
        next();
    }
}

void QJGameMain::onReqPopupnoticeComplete(bool ok, const Dict* dict) {
    if (!ok) return failStep();
    // The data is only stored here; startBattleMain shows the popup once the battle is up.
    if (QJCommonUI* c = ui(); c && c->m_PopupNotice) c->m_PopupNotice->SetPopupData(dict);
    Invoke("startBattleMain", 0.1f);
}

void QJGameMain::startBattleMain() {
    m_fNextAutSaveTime = AUTOSAVE_INTERVAL;
    // Remembered before the mode is overwritten, because the choice below depends on where the
    // start came from.
    const eGameMode previous = m_GameMode;
    m_GameMode = eGameMode::Battle;
    QJShellBattle& battle = QJShellBattle::Get();
    QJShellMenuHooks& menus = QJShellMenuHooks::Get();
    // A restart that came before any battle had started still needs the full set-up, hence the
    // second condition.
    if (previous == eGameMode::Restart && m_bBattleStartedOnce) {
        battle.DoResetGame_step2();
        // Packets set aside for the restart return to the queue only after the game state has been
        // reset.
        QJNetwork::Instance().RestoreBackupPacketQueue();
        battle.SetBattleMainActive(true);
        if (menus.HaveParallelCommonUI()) menus.RefreshTravelPoint();
    } else {
        battle.StartBattleMain();
        QJShellMenuHooks::Get().InitializeManager();
        if (m_StandaloneEventManager) m_StandaloneEventManager->InitializeManager();
        if (menus.HaveParallelCommonUI()) menus.InitializeParallelCommonUI();
        m_bBattleStartedOnce = true;
        // The first start fades in from the black the scene began with.
        if (!battle.HaveBattleMain()) fadeIn(1.0f);
    }
    battle.CheckAchievements();
    if (QJCommonUI* c = ui(); c && c->m_PopupNotice) c->m_PopupNotice->ShowPopup();
}

// --- mode switches --------------------------------------------------------------------------

void QJGameMain::StartParallelVuzezuzo() {
    // The mode stays Battle until the fade is done and step2 changes it.
    if (m_GameMode != eGameMode::Battle) return;
    if (!QJShellMenuHooks::Get().HaveSideModes()) {
        // Switching into side modes that are not there would leave a black, empty screen.
        engine::Log::Info("StartParallelVuzezuzo: no side modes in this build");
        return;
    }
    fadeOut(0.5f, [this] { startParallelVuzezuzo_step2(); });
}

void QJGameMain::startParallelVuzezuzo_step2() {
    m_bCheckSaveTime = true;
    // Saves while the battle is still running, before it is stopped, paused and its object pool
    // cleared.
    SaveData(true, false, true, false, nullptr);
    QJShellBattle::Get().DoStopGame();
    QJShellBattle::Get().PauseBattle();
    QJShellBattle::Get().ClearObjectPool();
    // Leaving Battle also halts the autosave countdown in Update.
    m_GameMode = eGameMode::ParallelVuzezuzo;
    // A running tutorial waits on the main screen: its veil would lie over the side modes.
    if (QJTutorialManager* t = QJTutorialManager::Instance) t->PauseTutorial();
    QJShellMenuHooks::Get().SetActiveGacha(false);
    QJShellMenuHooks::Get().StartParallelVuzezuzoMode();
    fadeIn(0.5f);
}

void QJGameMain::EndParallelVuzezuzo() {
    if (m_GameMode != eGameMode::ParallelVuzezuzo) return;
    // Open boxes belong to the mode being left, so they are cancelled before the screen goes dark.
    if (QJCommonUI* c = ui()) c->CancelAllMessageBox();
    fadeOut(0.5f, [this] { endParallelVuzezuzo_step2(); });
}

void QJGameMain::endParallelVuzezuzo_step2() {
    QJShellMenuHooks::Get().EndParallelVuzezuzoMode();
    // Writes options toggled during the side mode; without a change this does nothing.
    if (QJGameConfig::Instance) QJGameConfig::Instance->SaveConfig();
    QJShellBattle::Get().ClearObjectPool();
    m_GameMode = eGameMode::Battle;
    // Undoes DoStopGame and PauseBattle from the start of the mode, in the same order.
    QJShellBattle::Get().DoResumeGame();
    QJShellBattle::Get().ResumeBattle();
    if (QJTutorialManager* t = QJTutorialManager::Instance) t->ResumeTutorial();
    QJShellMenuHooks& menus = QJShellMenuHooks::Get();
    menus.SetActiveGacha(true);
    menus.ChangeNotifyPosition();
    menus.RefreshCastleCrystal();
    menus.EndAllParallelUI();
    m_bCheckSaveTime = false;
    QJShellBattle::Get().CheckTimeSpan(m_lastSaveTime.Ticks());
    // The mode is tested again after CheckTimeSpan. If it is no longer Battle, as after
    // StartOfflineCalcMode, the screen stays black and EndOfflineCalcMode does the fade-in.
    if (m_GameMode == eGameMode::Battle) Invoke("endParallelVuzezuzo_step3", 0.5f);
}

void QJGameMain::endParallelVuzezuzo_step3() { fadeIn(1.0f); }

void QJGameMain::StartStandaloneEvent(uint32_t uiId) {
    m_uiCurrentStandaloneEventId = uiId;
    // Drops a callback left from an earlier event, so that it cannot fire at the end of this one.
    m_onCompleteStandaloneEvent = nullptr;
    if (m_GameMode != eGameMode::Battle) return;
    fadeOut(0.5f, [this] { startStandaloneEvent_step2(); });
}

void QJGameMain::StartStandaloneEventWithDelegate(uint32_t uiId, BasicDelegate finished) {
    StartStandaloneEvent(uiId);
    // Must follow the call above, which clears the stored callback.
    m_onCompleteStandaloneEvent = std::move(finished);
}

void QJGameMain::startStandaloneEvent_step2() {
    m_bCheckSaveTime = true;
    SaveData(true, false, true, false, nullptr);
    // Lighter than the side-mode switch: the battle is paused but not stopped, and its object pool
    // is kept.
    QJShellBattle::Get().PauseBattle();
    m_GameMode = eGameMode::StandaloneEvent;
    if (m_StandaloneEventManager)
        m_StandaloneEventManager->StartStandaloneEventMode(m_uiCurrentStandaloneEventId);
    fadeIn(0.5f);
}

void QJGameMain::EndStandaloneEvent() {
    if (m_GameMode != eGameMode::StandaloneEvent) return;
    fadeOut(0.5f, [this] { endStandaloneEvent_step2(); });
}

void QJGameMain::endStandaloneEvent_step2() {
    if (m_StandaloneEventManager) m_StandaloneEventManager->EndStandaloneEventMode();
    m_GameMode = eGameMode::Battle;
    QJShellBattle::Get().ResumeBattle();
    m_bCheckSaveTime = false;
    QJShellBattle::Get().CheckTimeSpan(m_lastSaveTime.Ticks());
    // Same rule as after a side mode: no fade-in if CheckTimeSpan has led to another mode.
    if (m_GameMode == eGameMode::Battle) fadeIn(0.5f);
    // Moved out and cleared before the call, so a callback that starts another event with its own
    // delegate does not have that delegate wiped afterwards.
    BasicDelegate cb = std::move(m_onCompleteStandaloneEvent);
    m_onCompleteStandaloneEvent = nullptr;
    if (cb) cb();
}

void QJGameMain::StartOfflineCalcMode() {
    QJShellBattle& battle = QJShellBattle::Get();
    battle.DoStopGame();
    battle.OnStartOfflineCalc();
    battle.ReadyOfflineCalcMode();
    battle.PauseBattle();
    QJShellMenuHooks::Get().PauseParallelCommonUI();
    m_GameMode = eGameMode::OfflineCalcMode;
    if (QJCommonUI* c = ui()) {
        // Goes black at once instead of fading, as the battle has already been stopped; the
        // waiting display then covers the calculation that Update advances each frame.
        c->FadeOut_All_now(kBlack);
        if (c->m_WaitServerUI) c->m_WaitServerUI->ShoawWaitServer_Offline();
    }
}

void QJGameMain::EndOfflineCalcMode() {
    if (QJCommonUI* c = ui(); c && c->m_WaitServerUI) c->m_WaitServerUI->HideWaitServer();
    // Set before the battle resumes, so Update stops advancing the calculation and takes up the
    // autosave countdown again.
    m_GameMode = eGameMode::Battle;
    QJShellBattle& battle = QJShellBattle::Get();
    battle.EndOfflineCalcMode();
    battle.DoResumeGame();
    battle.ResumeBattle();
    QJShellMenuHooks::Get().ResumeParallelCommonUI();
    fadeIn(0.5f);
}

void QJGameMain::OnDollEquipChanged() {
    // Outside the side modes the change is not passed on.
    if (m_GameMode == eGameMode::ParallelVuzezuzo) QJShellMenuHooks::Get().OnDollEquipChanged();
}

void QJGameMain::Update(float dt) {
    if (Instance != this) return;
    if (m_GameMode == eGameMode::OfflineCalcMode) QJShellBattle::Get().DoProcessOfflineCalc();
    // While a save packet is awaited the countdown stands still, so no second autosave is started
    // on top of it.
    if (m_GameMode != eGameMode::Battle || m_bWaitSavePacket) return;
    m_fNextAutSaveTime -= dt;
    if (m_fNextAutSaveTime <= 0.0f) SaveData(false, false, false, false, nullptr);
    // Caps the countdown, so a value set higher elsewhere cannot delay the next autosave beyond
    // one interval.
    if (m_fNextAutSaveTime > AUTOSAVE_INTERVAL) m_fNextAutSaveTime = AUTOSAVE_INTERVAL;
}
