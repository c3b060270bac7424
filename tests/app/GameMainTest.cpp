// The top controller: the start-up chain, saving, pause and resume, restart by code, exit and the
// client-log throttle, over the real connection to a scripted server and a fake battle screen.
#include <algorithm>

#include "AppFixture.h"
#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "app/QJShellBattleLink.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJTutorialManager.h"
#include "app/QJUI_MessageBox.h"
#include "app/QJUI_Nickname.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "gamedata/QJGameDataHooks.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJMenuGameDataHooks.h"

namespace {

using Mode = eGameMode;

// Fixture for the controller tests. m_net holds what the scripted server read and how it answers,
// and m_battle.calls lists what the controller asked of the battle screen. Both keep growing
// through a test, so a test calls Forget() or clears the list right before the step whose effects
// it counts.
class GameMain : public AppTest {
protected:
    // Signs in and creates the controller from its prefab, then steps one second so the start-up
    // chain can run to its end or to the window that stops it. The common UI is loaded only when
    // absent, because looping tests call Start again after destroying a controller while that UI
    // still stands.
    void Start() {
        if (!QJCommonUI::Instance) LoadCommonUI();
        SignInAsGuest();
        ASSERT_NE(D().Instantiate("prefab/app/GameMain"), nullptr);
        D().StepSeconds(1.0f);
    }
    // Valid only while a controller exists. Tests that destroy it must check QJGameMain::Instance
    // and call Start before using this again.
    QJGameMain& Main() { return *QJGameMain::Instance; }
    QJUI_MessageBox& Net() { return *QJCommonUI::Instance->m_MessageBoxUI_Network; }
    static QJNetwork& Connection() { return QJNetwork::Instance(); }
    static uint64_t ServerSaveCount() { return QJNetwork_GameData::Instance->GetServerSaveCount(); }
    // The save field of the last save the server read ("forcesave", ...).
    std::string LastSave(const char* field) const {
        const AppServer::Dict* r = m_net.Last("savegame");
        return r ? r->value(field, "") : std::string("<none>");
    }
};

TEST_F(GameMain, TheFirstStartRunsTheWholeChainIntoTheMainScreen) {
    Start();
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
    // The whole list is compared, so an additional, missing or reordered request fails the test. A
    // deliberate change to the start-up chain has to be made here too.
    const std::vector<std::string> expected = {
        "login",       "getgamedata",       "getpointdata", "getparalleldata", "getequipdata2",
        "getraiddata", "getraidrewardlist", "pet_getlist",  "loadgame",        "req_popupnotice"};
    EXPECT_EQ(m_net.Commands(), expected);
    // The fallback -1 differs from the expected 0, so a request without the field cannot pass as
    // one that sends 0.
    EXPECT_EQ(m_net.Last("loadgame")->value("lastsaveid", -1), 0);
    EXPECT_EQ(m_battle.Count("prepare"), 1);
    EXPECT_EQ(m_battle.Count("start"), 1);
    EXPECT_EQ(m_battle.Count("loadfromserver"), 1);
}

TEST_F(GameMain, RaidRewardsOnHandAreNotAskedForAgain) {
    // Both the rewards and the damages are put in place before Start, since the chain decides
    // during start-up whether to request the list. Compare the test above, where getraidrewardlist
    // is part of the chain.
    const AppServer::Dict rewards = {
        {{"id", 1}, {"rankreward", {{{"rank", 1}, {"reward", AppServer::Dict::array()}}}}}};
    const AppServer::Dict damages = {100};
    QJNetwork_GameData::Instance->SetRaidRewardData(&rewards);
    QJNetwork_GameData::Instance->SetRaidDollDamageData(&damages);
    Start();
    EXPECT_EQ(m_net.Count("getraidrewardlist"), 0);
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
}

TEST_F(GameMain, ALoadAskingForTheLocalCopyUploadsItOnceThenLoadsAgain) {
    m_battle.loadSaveCount = 41;
    // The replies are used in order. Result 1 answers the first load and brings on the upload; the
    // empty object answers the second load and lets the start go on to the main screen.
    m_net.loadReplies = {{{"result", 1}}, AppServer::Dict::object()};
    Start();
    const std::vector<std::string> all = m_net.Commands();
    const auto load = std::find(all.begin(), all.end(), "loadgame");
    ASSERT_NE(load, all.end());
    // Cutting the list at the first loadgame leaves out the requests before it. What remains shows
    // exactly one upload between exactly two loads, so the second reply does not start another
    // round.
    EXPECT_EQ(std::vector<std::string>(load, all.end()),
              (std::vector<std::string>{"loadgame", "savegame", "loadgame", "req_popupnotice"}));
    // The first load names the local copy's save count; the one after the upload asks afresh.
    EXPECT_EQ(m_net.First("loadgame")->value("lastsaveid", -1), 41);
    EXPECT_EQ(m_net.Last("loadgame")->value("lastsaveid", -1), 0);
    EXPECT_EQ(m_battle.Count("loadfromserver"), 1);
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
}

TEST_F(GameMain, APlayerWithoutNicknameIsAskedForOne) {
    m_net.haveNickname = false;
    Start();
    // The chain stops at the nickname window, so no mode has been entered yet.
    EXPECT_EQ(Main().GameMode(), Mode::None);
    QJUI_Nickname* window = Main().m_UI_Nickname.Get();
    ASSERT_TRUE(window && window->IsShowing());
    window->m_InputField->SetText("ぶた");
    // The name takes two presses: Button_Ok in the window, then Button_ConfirmOk in its
    // confirmation. The handler is called directly with each button's object, so no pointer
    // position or covering image matters here.
    window->OnButtonClick(window->GetObject()->Find("Panel/Button_Ok"));
    window->OnButtonClick(window->GetObject()->Find("Confirm/Panel/Button_ConfirmOk"));
    D().StepSeconds(0.5f);
    EXPECT_EQ(m_net.Count("makenewpointdata"), 1);
    EXPECT_EQ(m_net.Last("makenewpointdata")->value("nickname", ""), "ぶた");
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
}

TEST_F(GameMain, PauseAndResumeAcrossFourAndSixMinutes) {
    struct Case {
        double awaySeconds;
        bool restarts;
    };
    // 299 and 300 seconds sit on either side of the limit: 299 away still resumes, 300 already
    // restarts. The 240 and 360 second cases lie well clear of it on each side.
    for (Case c : {Case{240.0, false}, Case{299.0, false}, Case{300.0, true}, Case{360.0, true}}) {
        SCOPED_TRACE(c.awaySeconds);
        // The controller survives each round, including those that restart, so Start runs for the
        // first case only. The later cases therefore also check that a pause works after earlier
        // resumes and restarts.
        if (!QJGameMain::Instance) Start();
        ASSERT_EQ(Main().GameMode(), Mode::Battle);
        m_net.Forget();
        m_battle.calls.clear();
        // This advance comes before the pause, so it does not count as time away: the 299 second
        // case stays at 299, not 319.
        D().GetClock().AdvanceSeconds(20.0);  // past the 10-second rule
        D().GetWorld().SetApplicationPaused(true);
        EXPECT_EQ(m_net.Count("savegame"), 1);
        AppServer::Drain(D());
        D().GetClock().AdvanceSeconds(c.awaySeconds);
        // A request queued while away: a restart holds it back over the new login.
        Connection().AddSendPacket_getpointdata(nullptr);
        D().GetWorld().SetApplicationPaused(false);
        // A short absence hands the elapsed time to the battle screen. A restart does not, and
        // moves the waiting request into the backup instead, where it stays until the new login
        // chain is through.
        EXPECT_EQ(m_battle.Count("timespan"), c.restarts ? 0 : 1);
        EXPECT_EQ(Connection().BackupLength(), c.restarts ? 1u : 0u);
        if (c.restarts) {
            EXPECT_EQ(m_battle.Count("reset1:reload"), 1);
            D().StepSeconds(1.0f);
            EXPECT_EQ(Main().GameMode(), Mode::Battle);
            EXPECT_EQ(m_battle.Count("reset2"), 1);
            EXPECT_EQ(m_battle.Count("prepare"), 0);  // only at the first start
            EXPECT_EQ(Connection().BackupLength(), 0u);
            AppServer::Drain(D());
            // Logged in again, then the held request goes out after the chain.
            const std::vector<std::string> all = m_net.Commands();
            // The pause's savegame is entry 0, so the new login must be entry 1. The first start's
            // chain ends with req_popupnotice, so a getpointdata in last place is the held request
            // and not the chain's own.
            ASSERT_GE(all.size(), 3u);
            EXPECT_EQ(all[1], "login");
            EXPECT_EQ(all.back(), "getpointdata");
        } else {
            AppServer::Drain(D());
            EXPECT_EQ(m_net.Commands(), (std::vector<std::string>{"savegame", "getpointdata"}));
        }
    }
}

TEST_F(GameMain, APauseSoonAfterAnUploadOnlyWritesTheFileAndAHoldSavesNothing) {
    Start();
    // This upload starts the 10-second rule. The pause 5 seconds later falls inside it and so
    // writes the local file without sending a savegame.
    Main().SaveData(false, false, false, false, nullptr);
    AppServer::Drain(D());
    m_net.Forget();
    m_battle.calls.clear();
    D().GetClock().AdvanceSeconds(5.0);
    D().GetWorld().SetApplicationPaused(true);
    EXPECT_EQ(m_battle.Count("savefile"), 1);
    EXPECT_EQ(m_net.Count("savegame"), 0);
    D().GetWorld().SetApplicationPaused(false);
    EXPECT_EQ(m_battle.Count("timespan"), 1);  // measured from this pause

    m_battle.calls.clear();
    // With saves on hold, a pause is ignored altogether: 600 seconds away is twice the restart
    // limit, yet it brings no file, no time span and no new login.
    Main().WaitSavePacket();
    D().GetWorld().SetApplicationPaused(true);
    D().GetClock().AdvanceSeconds(600.0);
    D().GetWorld().SetApplicationPaused(false);
    EXPECT_EQ(m_battle.Count("savefile"), 0);
    EXPECT_EQ(m_battle.Count("timespan"), 0);
    // A login would only show up at the server after some frames, so a few are stepped before its
    // absence is checked.
    D().Step(5);
    EXPECT_EQ(m_net.Count("login"), 0);
}

TEST_F(GameMain, AHeldSaveNeverUploadsThePreSlipState) {
    Start();
    m_net.Forget();
    Main().WaitSavePacket();
    // Starts as true so that only a callback reporting failure can turn it false. A callback that
    // was never run would leave it true and fail the check below.
    bool answered = true;
    Main().SaveData(false, false, true, false, [&](bool ok) { answered = ok; });
    // Quitting is a second way to trigger a save, and the hold has to stop that one as well as the
    // direct call.
    D().GetWorld().BroadcastQuit();
    D().Step(5);
    EXPECT_EQ(m_net.Count("savegame"), 0);
    EXPECT_FALSE(answered);
    Main().FinishWaitSavePacket();
    Main().SaveData(false, false, false, false, nullptr);
    EXPECT_EQ(m_net.Count("savegame"), 1);
}

TEST_F(GameMain, AutoSavesEveryFiveMinutesAndRetriesAFailureAfterTenSeconds) {
    Start();
    m_net.Forget();
    const uint64_t before = ServerSaveCount();
    // 299 seconds stay just short of the five minutes, and the 1.1 added below cross them. The
    // failing reply is set up in between, so it meets the first automatic save.
    D().StepSeconds(299.0f);
    EXPECT_EQ(m_net.Count("savegame"), 0) << Main().NextAutoSaveTime();
    m_net.saveSucceeds = false;
    D().StepSeconds(1.1f);
    EXPECT_EQ(m_net.Count("savegame"), 1);
    m_net.saveSucceeds = true;
    // Passes the ten-second retry delay by a tenth. Without the retry, the next save would be
    // about five minutes off and the count would stay at 1.
    D().StepSeconds(10.1f);
    EXPECT_EQ(m_net.Count("savegame"), 2);
    // Two uploads were sent but the count rises by one, because the failed one does not advance
    // it.
    EXPECT_EQ(ServerSaveCount(), before + 1);
}

TEST_F(GameMain, TwoUploadsBackToBackShareOneCompletionSlot) {
    Start();
    m_net.holdSaves = true;
    int first = 0, second = 0;
    Main().SaveData(false, false, false, false, [&](bool) { ++first; });
    Main().SaveData(false, false, false, false, [&](bool) { ++second; });
    // The first is in flight, the second waits behind it.
    ASSERT_EQ(m_net.HeldSaves(), 1u);
    // The queue still counts the request in flight, so one held save and one waiting behind it
    // make 2.
    EXPECT_EQ(Connection().QueueLength(), 2u);
    // Only the first upload is answered, since holdSaves stays on. Its answer runs the second
    // callback, because the second SaveData call replaced the first one in the single slot; the
    // first callback is never run.
    m_net.ReleaseSave(true);
    D().Step(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(GameMain, ARestartEndsWhereItsCodeSays) {
    struct Case {
        int code;
        const char* outcome;  // "login", "box-login", "version", "box-quit"
    };
    // Code 0 logs in again without asking. Codes 5 and 1000 show a two-button box whose Ok logs
    // in, 10 shows the version box, and 7 shows a one-button box whose Ok quits. The two that end
    // for good come last, as each needs a new controller after it.
    for (Case c : {Case{0, "login"}, Case{5, "box-login"}, Case{1000, "box-login"}, Case{10, "version"},
                   Case{7, "box-quit"}}) {
        SCOPED_TRACE(c.code);
        if (!QJGameMain::Instance) Start();
        ASSERT_EQ(Main().GameMode(), Mode::Battle);
        m_net.Forget();
        m_battle.calls.clear();
        Main().RestartGame(c.code);
        D().Step(3);
        EXPECT_EQ(Main().GameMode(), Mode::Restart);
        const std::string outcome = c.outcome;
        if (outcome == "login") {
            EXPECT_EQ(m_net.Count("login"), 1);
            // Code 0 resets with a reload, while the codes that open a box reset with a save.
            EXPECT_EQ(m_battle.Count("reset1:reload"), 1);
        } else if (outcome == "version") {
            // The client-version box: "Go" and "Quit".
            ASSERT_TRUE(Net().IsShowing());
            EXPECT_TRUE(Net().IsTwoButton());
            EXPECT_EQ(m_net.Count("login"), 0);
            EXPECT_EQ(m_battle.Count("reset1:save"), 1);
        } else {
            ASSERT_TRUE(Net().IsShowing());
            EXPECT_EQ(Net().IsTwoButton(), outcome == "box-login");
            EXPECT_EQ(m_battle.Count("reset1:save"), 1);
            // Each box layout has its own Button_Ok, so the path must follow the number of buttons
            // shown.
            D().Click("CommonUI/MessageBox_Network/Panel/" +
                      std::string(outcome == "box-login" ? "TwoButton" : "OneButton") + "/Button_Ok");
            D().Step(3);
            if (outcome == "box-login") {
                EXPECT_EQ(m_net.Count("login"), 1);
            } else {
                EXPECT_TRUE(D().GetWorld().QuitRequested());
            }
        }
        D().StepSeconds(1.0f);
        if (outcome == "login" || outcome == "box-login") {
            EXPECT_EQ(Main().GameMode(), Mode::Battle);
        }
        if (outcome == "version" || outcome == "box-quit") {
            // Those never log in again; the next case starts a fresh controller.
            if (Net().IsShowing()) Net().GetObject()->SetActive(false);
            // The loop calls Start only while Instance is null, so the old controller has to be
            // gone before the next round begins.
            D().GetWorld().Destroy(Main().GetObject());
            D().Step();
        }
    }
}

TEST_F(GameMain, ARestartBeforeTheMainScreenFirstStartedGoesBackToTheTitle) {
    LoadCommonUI();
    SignInAsGuest();
    // The chain stops at the nickname window, before the main screen started.
    m_net.haveNickname = false;
    ASSERT_NE(D().Instantiate("prefab/app/GameMain"), nullptr);
    D().StepSeconds(1.0f);
    ASSERT_FALSE(Main().HasStartedBattleOnce());
    // The same code brings a login and the main screen back in the test above. Here the battle has
    // never started, so Ok leads to the title scene and the second reset is not made.
    Main().RestartGame(1000);
    D().Click("CommonUI/MessageBox_Network/Panel/TwoButton/Button_Ok");
    D().Step(2);
    EXPECT_TRUE(D().GetWorld().IsSceneLoaded("Scene_00_Title"));
    EXPECT_EQ(m_battle.Count("reset2"), 0);
}

TEST_F(GameMain, TheEpisodeMoveStartGoesOnWithoutLoginAndRetriesAFailedSave) {
    Start();
    int started = 0;
    m_net.Forget();
    Connection().SetLoginStatus(QJNetwork::eLoginStatus::none);
    Main().SaveData_EpisodeMoveStart([&] { ++started; });
    // Checked before any frame is stepped: without a login the callback runs inside the call
    // itself, and neither an upload nor a quit follows.
    EXPECT_EQ(started, 1);
    D().Step(3);
    EXPECT_EQ(m_net.Count("savegame"), 0);
    EXPECT_FALSE(D().GetWorld().QuitRequested());

    Connection().SetLoginStatus(QJNetwork::eLoginStatus::LoggedIn);
    m_net.saveSucceeds = false;
    Main().SaveData_EpisodeMoveStart([&] { ++started; });
    D().StepSeconds(0.5f);
    // The failed save holds the callback back behind the retry box, so the count stays at 1. It
    // reaches 2 only after the retry succeeds, and the two savegame requests are the failure and
    // the retry.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(LastSave("forcesave"), "1");
    ASSERT_TRUE(Net().IsShowing());
    EXPECT_FALSE(D().GetWorld().QuitRequested());
    m_net.saveSucceeds = true;
    D().Click("CommonUI/MessageBox_Network/Panel/TwoButton/Button_Ok");  // Retry
    D().StepSeconds(0.5f);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(m_net.Count("savegame"), 2);
}

TEST_F(GameMain, AnExitWhileNotLoggedInQuitsRightAfterTheLocalSave) {
    Start();
    Connection().SetLoginStatus(QJNetwork::eLoginStatus::none);
    m_net.Forget();
    Main().ExitGameByUser();
    D().StepSeconds(0.6f);
    EXPECT_EQ(m_battle.Count("savefile"), 1);
    EXPECT_EQ(m_net.Count("savegame"), 0);
    EXPECT_TRUE(D().GetWorld().QuitRequested());
}

TEST_F(GameMain, ClosingTheWindowWaitsForTheQuitTimeUploadWithoutARetryBox) {
    Start();
    m_net.holdSaves = true;
    m_net.Forget();
    // A true result means the game has taken over the closing: the mode turns to Exit at once,
    // while the quit itself waits for the upload.
    EXPECT_TRUE(D().GetWorld().OfferClose());
    EXPECT_EQ(Main().GameMode(), Mode::Exit);
    D().StepSeconds(0.6f);
    EXPECT_EQ(m_battle.Count("savefile"), 1);
    ASSERT_EQ(m_net.HeldSaves(), 1u);
    EXPECT_TRUE(D().GetWorld().OfferClose());  // closing again changes nothing
    D().StepSeconds(2.0f);
    EXPECT_FALSE(D().GetWorld().QuitRequested());
    // The upload is lost: after the silent resends no retry box asks anyone, and the game quits.
    m_net.holdSaves = false;
    m_net.m_server->ReleaseHeld({.kind = FakeServer::eKind::Drop});
    // The held save is dropped, and these two entries drop both resends, which makes the three
    // savegame requests counted at the end. holdSaves has to be off first so that the resends meet
    // these replies instead of being held.
    m_net.scripted["savegame"] = {{.kind = FakeServer::eKind::Drop}, {.kind = FakeServer::eKind::Drop}};
    D().StepSeconds(0.5f);
    EXPECT_FALSE(Net().IsShowing());
    EXPECT_TRUE(D().GetWorld().QuitRequested());
    EXPECT_EQ(m_net.Count("savegame"), 3);
}

TEST_F(GameMain, ClosingTheWindowBeforeTheMainScreenQuitsAtOnce) {
    // Any upload would now stay unanswered, so a quit within the same call shows that none is
    // waited for. No frame is stepped after the prefab is made, so the start-up chain has not
    // reached the main screen.
    m_net.holdSaves = true;
    if (!QJCommonUI::Instance) LoadCommonUI();
    ASSERT_NE(D().Instantiate("prefab/app/GameMain"), nullptr);
    EXPECT_TRUE(D().GetWorld().OfferClose());
    EXPECT_TRUE(D().GetWorld().QuitRequested());
}

TEST_F(GameMain, SideModesGoThroughTheirSeamAndAreRefusedWhileAbsent) {
    struct SideModes : QJMenuShellMenuHooks {
        std::vector<std::string> calls;
        bool HaveSideModes() override { return true; }
        void InitializeManager() override { calls.push_back("init"); }
        void StartParallelVuzezuzoMode() override { calls.push_back("start"); }
        void EndParallelVuzezuzoMode() override { calls.push_back("end"); }
        void OnDollEquipChanged() override { calls.push_back("dolls"); }
    } sides;
    Start();
    Main().StartParallelVuzezuzo();
    D().StepSeconds(1.0f);
    EXPECT_EQ(Main().GameMode(), Mode::Battle);  // none installed: nothing to switch to

    QJShellMenuHooks::Install(&sides);
    Main().StartParallelVuzezuzo();
    D().StepSeconds(1.0f);
    EXPECT_EQ(Main().GameMode(), Mode::ParallelVuzezuzo);
    Main().OnDollEquipChanged();
    Main().EndParallelVuzezuzo();
    D().StepSeconds(3.0f);
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
    // The hooks are installed by pointer and sides is a local, so the fixture's own hooks must go
    // back before the test returns.
    QJShellMenuHooks::Install(&m_menuSlots->shellMenus);
    // The exact list also shows that the refused first request never reached the side modes and
    // that InitializeManager was not called on this path.
    EXPECT_EQ(sides.calls, (std::vector<std::string>{"start", "dolls", "end"}));
}

namespace {
// Reports the side modes as present and records only their start and end, so a test can compare
// the list exactly without other hook calls in it.
struct RecordingSideModes : QJMenuShellMenuHooks {
    std::vector<std::string> calls;
    bool HaveSideModes() override { return true; }
    void StartParallelVuzezuzoMode() override { calls.push_back("start"); }
    void EndParallelVuzezuzoMode() override { calls.push_back("end"); }
};
// The shell's calls up with the side modes there and no menus: what the menus are asked.
struct RecordingMenus : QJShellMenuHooks {
    std::vector<std::string> calls;
    bool HaveSideModes() override { return true; }
    void SetActiveGacha(bool on) override { calls.push_back(on ? "gacha-on" : "gacha-off"); }
    void ChangeNotifyPosition() override { calls.push_back("notify"); }
    void RefreshCastleCrystal() override { calls.push_back("crystal"); }
    void EndAllParallelUI() override { calls.push_back("endall"); }
};
}  // namespace

TEST_F(GameMain, TheSideModesAreEnteredAndLeftWithAClearedPoolAndTheMainScreenRestored) {
    RecordingMenus menus;
    Start();
    QJShellMenuHooks::Install(&menus);
    m_battle.calls.clear();
    Main().StartParallelVuzezuzo();
    D().StepSeconds(1.0f);
    ASSERT_EQ(Main().GameMode(), Mode::ParallelVuzezuzo);
    // Order matters on the way in: the local file is written while the battle still runs, then the
    // battle is stopped and paused, and the pool is cleared last.
    EXPECT_EQ(m_battle.calls, (std::vector<std::string>{"savefile", "stop", "pause", "clearpool"}));
    m_battle.calls.clear();
    Main().EndParallelVuzezuzo();
    D().StepSeconds(3.0f);
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
    // On the way out the pool is cleared before the battle resumes, and the time span is handed
    // over after that.
    EXPECT_EQ(m_battle.calls, (std::vector<std::string>{"clearpool", "resumegame", "resume", "timespan"}));
    // This list is not cleared between entering and leaving, so it covers both directions in one
    // sequence.
    EXPECT_EQ(menus.calls,
              (std::vector<std::string>{"gacha-off", "gacha-on", "notify", "crystal", "endall"}));
    QJShellMenuHooks::Install(nullptr);
}

TEST_F(GameMain, ARestartInsideTheSideModesEndsThemFirstAndComesBackToTheMainScreen) {
    RecordingSideModes sides;
    Start();
    QJShellMenuHooks::Install(&sides);
    Main().StartParallelVuzezuzo();
    D().StepSeconds(1.0f);
    ASSERT_EQ(Main().GameMode(), Mode::ParallelVuzezuzo);
    m_battle.calls.clear();
    m_net.Forget();
    Main().RestartGame(1000);  // a server error inside a side mode
    // Checked before any frame is stepped: RestartGame ends the side mode within its own call, and
    // the clearpool checked below comes ahead of the reset.
    EXPECT_EQ(sides.calls, (std::vector<std::string>{"start", "end"}));
    ASSERT_GE(m_battle.calls.size(), 2u);
    EXPECT_EQ(m_battle.calls[0], "clearpool");
    // Not the main mode: the reset does not save first.
    EXPECT_EQ(m_battle.Count("reset1:save"), 0);
    EXPECT_EQ(m_battle.Count("reset1"), 1);
    D().Click("CommonUI/MessageBox_Network/Panel/TwoButton/Button_Ok");
    D().Step(3);
    EXPECT_EQ(m_net.Count("login"), 1);
    D().StepSeconds(1.0f);
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
    // Back on the main screen: a further end of the side modes is refused.
    Main().EndParallelVuzezuzo();
    D().StepSeconds(2.0f);
    // Still one start and one end. Had the restart left the side mode marked as running, the call
    // above would have added a second end.
    EXPECT_EQ(sides.calls, (std::vector<std::string>{"start", "end"}));
    QJShellMenuHooks::Install(&m_menuSlots->shellMenus);
}

TEST_F(GameMain, ALogTextIsReportedTenTimesThenEveryHundredth) {
    Start();
    AppServer::Drain(D());
    m_net.Forget();
    // Of 300 equal texts, 13 are sent: numbers 1 to 10, then 100, 200 and 300.
    for (int i = 0; i < 300; ++i)
        engine::Log::Error("boom");
    engine::Log::Warning("not reported");
    AppServer::Drain(D());
    std::vector<std::string> sent;
    const std::vector<std::string> all = m_net.Commands();
    for (const auto& c : all) {
        // The prefix "clientlog:" is 10 characters long and the running number ends at the first
        // comma. For "clientlog:100, ..." the comma is at 13, so three characters are taken,
        // giving "100".
        if (c.rfind("clientlog:", 0) == 0) sent.push_back(c.substr(10, c.find(',') - 10));
    }
    const std::vector<std::string> expected = {"1", "2", "3",  "4",   "5",   "6",  "7",
                                               "8", "9", "10", "100", "200", "300"};
    EXPECT_EQ(sent, expected);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), std::string("clientlog:1, ") + engine::Log::TypeName(engine::LogType::Error) +
                               " : boom, stackTrace : ");

    // Logged out, nothing is sent.
    m_net.Forget();
    Connection().SetLoginStatus(QJNetwork::eLoginStatus::none);
    engine::Log::Error("unsent");
    AppServer::Drain(D());
    EXPECT_TRUE(m_net.Commands().empty());
}

TEST_F(GameMain, ARequestDroppedByARestartDoesNotQuit) {
    // A server error code on one start-up request: the connection restarts the game and drops it.
    m_net.scripted["getequipdata2"] = {{.code = 1000}};
    // getequipdata2 is the fifth request of the chain, so the error arrives with the start-up half
    // done. The dropped request must not be taken for a failure that quits the game; the restart
    // box stays up instead.
    Start();
    EXPECT_FALSE(D().GetWorld().QuitRequested());
    ASSERT_TRUE(Net().IsShowing());
    EXPECT_EQ(Main().GameMode(), Mode::Restart);
}

// The player state's one upward slot reaches the shell's save directly, as the root wires it.
TEST_F(GameMain, ThePlayerStatesSlotHoldsReleasesAndUploadsTheShellsSave) {
    Start();
    QJGameDataHooks& hooks = QJGameDataHooks::Get();
    hooks.GameMain_WaitSavePacket();
    EXPECT_TRUE(Main().IsWaitSavePacket());
    hooks.GameMain_FinishWaitSavePacket();
    EXPECT_FALSE(Main().IsWaitSavePacket());
    AppServer::Drain(D());
    m_net.Forget();
    // Unlike the controller's own SaveData, this slot takes no completion callback. The upload
    // must be counted at once, without stepping a frame.
    hooks.GameMain_SaveData(false, false, true, false);
    EXPECT_EQ(m_net.Count("savegame"), 1);
}

TEST(GameMainMd5, IsLowerCaseHex) {
    EXPECT_EQ(QJGameMain::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(GameMain, TheShippedFirstTutorialPlaysItsCutsceneUpToTheFirstWait) {
    Start();
    QJTutorialManager* t = QJTutorialManager::Instance;
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->m_Event_Tutorial_1 && t->m_Event_Tutorial_2);
    // From step 0, OnDungeonStartFirst returns false even though the tutorial begins: it is
    // playing and the black image is up before a single frame has passed.
    t->SetTutorialStep(0);
    EXPECT_FALSE(t->OnDungeonStartFirst());
    EXPECT_TRUE(t->IsTutotialPlaying());
    EXPECT_TRUE(t->m_Image_Black->GetObject()->ActiveSelf());
    D().StepSeconds(10.0f);
    // Without a player state the gold never comes: the cutscene holds at its first wait.
    EXPECT_EQ(t->TutoEventFlag(), 3);
    EXPECT_TRUE(t->DoesHWLEventNeedToWait());
    EXPECT_TRUE(t->m_RT_Turotial_1_RootCharacter->ActiveInHierarchy());
    // Reaching the wait is not enough: the cutscene must also get there without logging anything
    // that names it.
    EXPECT_FALSE(D().Log().Contains("Tutorial cutscene"));
}

}  // namespace
