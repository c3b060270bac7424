// The top controller: the start-up chain, saving, pause and resume, restart by code, exit and the
// client-log throttle, in the game scene over the real battle screen and a fake server connection.
#include <algorithm>

#include "AppFixture.h"
#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJTutorialManager.h"
#include "app/QJUI_MessageBox.h"
#include "app/QJUI_Nickname.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJBattleMain.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiComponents.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "network/QJNetwork_Crypto.h"
#include "ui/menu/QJMenuGameDataHooks.h"

namespace {

using Mode = eGameMode;

class GameMain : public AppTest {
protected:
    void SetUp() override {
        if (!HaveGameScene()) GTEST_SKIP() << "the game scene is not in this tree";
        // The local file's key, which the server hands over at login.
        QJNetwork_Crypto::GetOrCreate().SetSecretKey("AAECAwQFBgcICQoLDA0ODw==");
    }
    // The game scene (the shell, the battle screen, the menus) up to the main screen.
    void Start() { StartGameScene(0.5f); }
    QJGameMain& Main() { return *QJGameMain::Instance; }
    static QJGameData* State() { return QJGameData::Instance; }
    // The battle screen shows (not paused) and its strips fight (started, not stopped).
    static bool ScreenShows() { return QJBattleMain::Instance->GetObject()->ActiveSelf(); }
    static bool StripsFight() {
        return QJBattleDungeon::Instance->DungeonFightState() == QJBattleDungeon::eDungeonFightState::Fight;
    }
    // What the player state did since the last Forget: wrote its local file, reloaded it, credited
    // time away.
    bool WroteFile() { return D().GetWorld().GetPersistentData().Exists(QJGameData::kSaveFileName); }
    int Logged(const std::string& prefix) const {
        int n = 0;
        const auto& entries = m_driver->Log().Entries();
        for (size_t i = m_nLogMark; i < entries.size(); ++i)
            n += entries[i].message.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    int Reloads() const { return Logged("Load save data : "); }
    int TimeSpans() const { return Logged("CheckTimeSpan : "); }
    void Forget() {
        D().GetWorld().GetPersistentData().Delete(QJGameData::kSaveFileName);
        m_nLogMark = m_driver->Log().Entries().size();
    }
    // A local file left by an earlier session.
    void WriteLocalSave(const QJGameData::SaveDict& dict) {
        auto body = QJNetwork_Crypto::GetOrCreate().EncodeSaveString(dict.dump());
        ASSERT_TRUE(body.has_value());
        const std::vector<uint8_t> header = QJGameData::getSaveHeader();
        std::string bytes(header.begin(), header.end());
        bytes.append(body->begin(), body->end());
        ASSERT_TRUE(D().GetWorld().GetPersistentData().WriteAtomic(QJGameData::kSaveFileName, bytes));
    }
    size_t m_nLogMark = 0;
    QJUI_MessageBox& Net() { return *QJCommonUI::Instance->m_MessageBoxUI_Network; }
    std::vector<std::string> NetCallsFrom(size_t i) {
        return std::vector<std::string>(m_net.calls.begin() + static_cast<long>(i), m_net.calls.end());
    }
};

TEST_F(GameMain, TheFirstStartRunsTheWholeChainIntoTheMainScreen) {
    Start();
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
    const std::vector<std::string> expected = {
        "init",           "login",       "getgamedata",       "getpointdata", "getparalleldata",
        "getequipdata",   "getraiddata", "getraidrewardlist", "pet_getlist",  "loadgame:0",
        "req_popupnotice"};
    EXPECT_EQ(m_net.calls, expected);
    // The player state made at the load, holding the server's copy; the screen started.
    ASSERT_NE(State(), nullptr);
    ASSERT_NE(State()->DictCurrentLoadData(), nullptr);
    EXPECT_EQ(*State()->DictCurrentLoadData(), m_net.loadReply);
    EXPECT_TRUE(ScreenShows());
    EXPECT_TRUE(StripsFight());
}

TEST_F(GameMain, RaidRewardsOnHandAreNotAskedForAgain) {
    m_net.haveRaidRewards = true;
    Start();
    EXPECT_EQ(m_net.Count("getraidrewardlist"), 0);
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
}

TEST_F(GameMain, ALoadAskingForTheLocalCopyUploadsItOnceThenLoadsAgain) {
    WriteLocalSave({{"sc", 41}});
    m_net.loadReplies = {{{"result", 1}}, {{"sc", 42}}};
    Start();
    EXPECT_EQ(m_net.Count("loadgame:41"), 1);
    EXPECT_EQ(m_net.Count("savegame_start"), 1);
    EXPECT_EQ(m_net.Count("loadgame:0"), 1);
    // The second answer is the one loaded.
    ASSERT_TRUE(State() && State()->DictCurrentLoadData());
    EXPECT_EQ(State()->GetLoadDataSaveCount(), 42u);
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
}

TEST_F(GameMain, APlayerWithoutNicknameIsAskedForOne) {
    m_net.haveNickname = false;
    Start();
    EXPECT_EQ(Main().GameMode(), Mode::None);
    QJUI_Nickname* window = Main().m_UI_Nickname.Get();
    ASSERT_TRUE(window && window->IsShowing());
    window->m_InputField->SetText("ぶた");
    window->OnButtonClick(window->GetObject()->Find("Panel/Button_Ok"));
    window->OnButtonClick(window->GetObject()->Find("Confirm/Panel/Button_ConfirmOk"));
    D().StepSeconds(0.5f);
    EXPECT_EQ(m_net.Count("makenewpointdata:ぶた"), 1);
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
}

TEST_F(GameMain, PauseAndResumeAcrossFourAndSixMinutes) {
    struct Case {
        double awaySeconds;
        bool restarts;
    };
    for (Case c : {Case{240.0, false}, Case{299.0, false}, Case{300.0, true}, Case{360.0, true}}) {
        SCOPED_TRACE(c.awaySeconds);
        if (!QJGameMain::Instance) Start();
        ASSERT_EQ(Main().GameMode(), Mode::Battle);
        m_net.calls.clear();
        Forget();
        QJGameData* state = State();
        D().GetClock().AdvanceSeconds(20.0);  // past the 10-second rule
        D().GetWorld().SetApplicationPaused(true);
        EXPECT_EQ(m_net.Count("savegame"), 1);
        EXPECT_TRUE(WroteFile());
        D().GetClock().AdvanceSeconds(c.awaySeconds);
        D().GetWorld().SetApplicationPaused(false);
        EXPECT_EQ(TimeSpans(), c.restarts ? 0 : 1);
        EXPECT_EQ(m_net.Count("login"), c.restarts ? 1 : 0);
        if (c.restarts) {
            EXPECT_EQ(m_net.Count("backup"), 1);
            // The strips stopped and the local file reloaded, not saved over.
            EXPECT_EQ(Reloads(), 1);
            EXPECT_FALSE(StripsFight());
            D().StepSeconds(0.5f);
            EXPECT_EQ(Main().GameMode(), Mode::Battle);
            EXPECT_TRUE(StripsFight());
            EXPECT_TRUE(ScreenShows());
            EXPECT_EQ(State(), state);  // made only at the first start
            EXPECT_EQ(m_net.Count("restore"), 1);
        }
    }
}

TEST_F(GameMain, APauseSoonAfterAnUploadOnlyWritesTheFileAndAHoldSavesNothing) {
    Start();
    Main().SaveData(false, false, false, false, nullptr);
    m_net.calls.clear();
    Forget();
    D().GetClock().AdvanceSeconds(5.0);
    D().GetWorld().SetApplicationPaused(true);
    EXPECT_TRUE(WroteFile());
    EXPECT_EQ(m_net.Count("savegame"), 0);
    D().GetWorld().SetApplicationPaused(false);
    EXPECT_EQ(TimeSpans(), 1);  // measured from this pause

    Forget();
    Main().WaitSavePacket();
    D().GetWorld().SetApplicationPaused(true);
    D().GetClock().AdvanceSeconds(600.0);
    D().GetWorld().SetApplicationPaused(false);
    EXPECT_FALSE(WroteFile());
    EXPECT_EQ(TimeSpans(), 0);
    EXPECT_EQ(m_net.Count("login"), 0);
}

TEST_F(GameMain, AHeldSaveNeverUploadsThePreSlipState) {
    Start();
    m_net.calls.clear();
    Main().WaitSavePacket();
    bool answered = true;
    Main().SaveData(false, false, true, false, [&](bool ok) { answered = ok; });
    D().GetWorld().BroadcastQuit();
    EXPECT_EQ(m_net.Count("savegame"), 0);
    EXPECT_FALSE(answered);
    Main().FinishWaitSavePacket();
    Main().SaveData(false, false, false, false, nullptr);
    EXPECT_EQ(m_net.Count("savegame"), 1);
}

TEST_F(GameMain, AutoSavesEveryFiveMinutesAndRetriesAFailureAfterTenSeconds) {
    Start();
    m_net.calls.clear();
    D().StepSeconds(299.0f);
    EXPECT_EQ(m_net.Count("savegame"), 0) << Main().NextAutoSaveTime();
    m_net.saveSucceeds = false;
    D().StepSeconds(1.1f);
    EXPECT_EQ(m_net.Count("savegame"), 1);
    m_net.saveSucceeds = true;
    D().StepSeconds(10.1f);
    EXPECT_EQ(m_net.Count("savegame"), 2);
    EXPECT_EQ(m_net.saveCount, 1u);
}

TEST_F(GameMain, TwoUploadsBackToBackShareOneCompletionSlot) {
    Start();
    m_net.answerSaves = false;
    int first = 0, second = 0;
    Main().SaveData(false, false, false, false, [&](bool) { ++first; });
    Main().SaveData(false, false, false, false, [&](bool) { ++second; });
    ASSERT_EQ(m_net.pendingSaves.size(), 2u);
    m_net.pendingSaves[0](true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(GameMain, ARestartEndsWhereItsCodeSays) {
    struct Case {
        int code;
        const char* outcome;  // "login", "box-login", "version", "box-quit"
    };
    for (Case c : {Case{0, "login"}, Case{5, "box-login"}, Case{1000, "box-login"}, Case{10, "version"},
                   Case{7, "box-quit"}}) {
        SCOPED_TRACE(c.code);
        if (!QJGameMain::Instance) Start();
        ASSERT_EQ(Main().GameMode(), Mode::Battle);
        m_net.calls.clear();
        m_net.quits = 0;
        const std::string outcome = c.outcome;
        Forget();
        if (outcome == "login") Main().SaveData_onlyfile();  // a local file to reload
        Main().RestartGame(c.code);
        EXPECT_EQ(Main().GameMode(), Mode::Restart);
        EXPECT_FALSE(StripsFight());
        if (outcome == "login") {
            EXPECT_EQ(m_net.Count("login"), 1);
            EXPECT_EQ(Reloads(), 1);
        } else if (outcome == "version") {
            EXPECT_EQ(m_net.Count("versionbox"), 1);
            EXPECT_EQ(m_net.Count("login"), 0);
            EXPECT_TRUE(WroteFile());  // saved first, then kept
            EXPECT_EQ(Reloads(), 0);
        } else {
            ASSERT_TRUE(Net().IsShowing());
            EXPECT_EQ(Net().IsTwoButton(), outcome == "box-login");
            EXPECT_TRUE(WroteFile());
            EXPECT_EQ(Reloads(), 0);
            D().Click("CommonUI/MessageBox_Network/Panel/" +
                      std::string(outcome == "box-login" ? "TwoButton" : "OneButton") + "/Button_Ok");
            if (outcome == "box-login") {
                EXPECT_EQ(m_net.Count("login"), 1);
            } else {
                EXPECT_TRUE(D().GetWorld().QuitRequested());
            }
        }
        D().StepSeconds(0.5f);
        if (outcome == "login" || outcome == "box-login") {
            EXPECT_EQ(Main().GameMode(), Mode::Battle);
        }
        if (outcome == "version" || outcome == "box-quit") {
            // Those never log in again; the next case starts a fresh controller.
            D().GetWorld().Destroy(Main().GetObject());
            D().Step();
        }
    }
}

TEST_F(GameMain, ARestartBeforeTheMainScreenFirstStartedGoesBackToTheTitle) {
    m_net.requestsSucceed = true;
    // The chain stops at the nickname window, before the main screen started.
    m_net.haveNickname = false;
    Start();
    ASSERT_FALSE(Main().HasStartedBattleOnce());
    EXPECT_EQ(State(), nullptr);  // made only at the load: nothing to reset
    Main().RestartGame(1000);
    D().Click("CommonUI/MessageBox_Network/Panel/TwoButton/Button_Ok");
    D().Step(2);
    EXPECT_TRUE(D().GetWorld().IsSceneLoaded("Scene_00_Title"));
}

TEST_F(GameMain, TheEpisodeMoveStartGoesOnWithoutLoginAndRetriesAFailedSave) {
    Start();
    int started = 0;
    m_net.loggedIn = false;
    Main().SaveData_EpisodeMoveStart([&] { ++started; });
    EXPECT_EQ(started, 1);
    EXPECT_EQ(m_net.quits, 0);

    m_net.loggedIn = true;
    m_net.saveSucceeds = false;
    Main().SaveData_EpisodeMoveStart([&] { ++started; });
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(Net().IsShowing());
    EXPECT_FALSE(D().GetWorld().QuitRequested());
    m_net.saveSucceeds = true;
    D().Click("CommonUI/MessageBox_Network/Panel/TwoButton/Button_Ok");  // Retry
    EXPECT_EQ(started, 2);
}

TEST_F(GameMain, AnExitWhileNotLoggedInQuitsRightAfterTheLocalSave) {
    Start();
    m_net.loggedIn = false;
    m_net.calls.clear();
    Forget();
    Main().ExitGameByUser();
    D().StepSeconds(0.6f);
    EXPECT_TRUE(WroteFile());
    EXPECT_EQ(m_net.Count("savegame_wait"), 0);
    EXPECT_TRUE(D().GetWorld().QuitRequested());
}

TEST_F(GameMain, ClosingTheWindowWaitsForTheQuitTimeUploadWithoutARetryBox) {
    Start();
    m_net.loggedIn = true;
    m_net.answerSaves = false;
    m_net.calls.clear();
    Forget();
    EXPECT_TRUE(D().GetWorld().OfferClose());
    EXPECT_EQ(Main().GameMode(), Mode::Exit);
    D().StepSeconds(0.6f);
    EXPECT_TRUE(WroteFile());
    ASSERT_EQ(m_net.pendingSaves.size(), 1u);
    EXPECT_FALSE(m_net.lastSaveRetryBox);
    EXPECT_TRUE(D().GetWorld().OfferClose());  // closing again changes nothing
    D().StepSeconds(2.0f);
    EXPECT_FALSE(D().GetWorld().QuitRequested());
    m_net.pendingSaves.front()(true);
    EXPECT_TRUE(D().GetWorld().QuitRequested());
    EXPECT_EQ(m_net.Count("savegame_wait"), 1);
}

TEST_F(GameMain, ClosingTheWindowBeforeTheMainScreenQuitsAtOnce) {
    m_net.answerSaves = false;
    engine::RegisterUiComponents();
    LoadTables();
    ASSERT_TRUE(D().LoadScene("Scene_01_Castle"));
    ASSERT_NE(QJGameMain::Instance, nullptr);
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
    QJShellMenuHooks::Install(&m_menuSlots->shellMenus);
    EXPECT_EQ(sides.calls, (std::vector<std::string>{"start", "dolls", "end"}));
}

namespace {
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
    Forget();
    Main().StartParallelVuzezuzo();
    D().StepSeconds(1.0f);
    ASSERT_EQ(Main().GameMode(), Mode::ParallelVuzezuzo);
    // Saved to the file, the strips stopped and the screen paused.
    EXPECT_TRUE(WroteFile());
    EXPECT_FALSE(StripsFight());
    EXPECT_FALSE(ScreenShows());
    EXPECT_EQ(TimeSpans(), 0);
    Forget();
    Main().EndParallelVuzezuzo();
    D().StepSeconds(3.0f);
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
    // The strips fight and show again, and the time away is credited.
    EXPECT_TRUE(StripsFight());
    EXPECT_TRUE(ScreenShows());
    EXPECT_EQ(TimeSpans(), 1);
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
    m_net.calls.clear();
    Forget();
    Main().RestartGame(1000);  // a server error inside a side mode
    EXPECT_EQ(sides.calls, (std::vector<std::string>{"start", "end"}));
    // Not the main mode: the reset does not save first, it reloads the file.
    EXPECT_TRUE(State()->IsResetData());
    EXPECT_FALSE(WroteFile());
    D().Click("CommonUI/MessageBox_Network/Panel/TwoButton/Button_Ok");
    EXPECT_EQ(m_net.Count("login"), 1);
    D().StepSeconds(0.5f);
    EXPECT_EQ(Main().GameMode(), Mode::Battle);
    // Back on the main screen: a further end of the side modes is refused.
    Main().EndParallelVuzezuzo();
    D().StepSeconds(2.0f);
    EXPECT_EQ(sides.calls, (std::vector<std::string>{"start", "end"}));
    QJShellMenuHooks::Install(&m_menuSlots->shellMenus);
}

TEST_F(GameMain, ALogTextIsReportedTenTimesThenEveryHundredth) {
    Start();
    m_net.calls.clear();
    for (int i = 0; i < 300; ++i)
        engine::Log::Error("boom");
    engine::Log::Warning("not reported");
    std::vector<std::string> sent;
    for (const auto& c : m_net.calls) {
        if (c.rfind("clientlog:", 0) == 0) sent.push_back(c.substr(10, c.find(',') - 10));
    }
    const std::vector<std::string> expected = {"1", "2", "3",  "4",   "5",   "6",  "7",
                                               "8", "9", "10", "100", "200", "300"};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(m_net.calls.front(), std::string("clientlog:1, ") +
                                       engine::Log::TypeName(engine::LogType::Error) +
                                       " : boom, stackTrace : ");
}

struct RestartingNetwork : FakeNetwork {
    bool restarted = false;
    void AddSendPacket_getequipdata(CompleteDelegate cb) override {
        calls.push_back("getequipdata");
        if (restarted) return cb(true);
        // A server error code: the request layer restarts first, then drops the request.
        restarted = true;
        QJGameMain::Instance->RestartGame(1000);
        cb(false);
    }
};

TEST_F(GameMain, ARequestDroppedByARestartDoesNotQuit) {
    RestartingNetwork net;
    QJShellNetwork::Install(&net);
    Start();
    EXPECT_FALSE(D().GetWorld().QuitRequested());
    ASSERT_TRUE(Net().IsShowing());
    QJShellNetwork::Install(&m_net);
}

// The player state's one upward slot reaches the shell's save directly, as the root wires it.
TEST_F(GameMain, ThePlayerStatesSlotHoldsReleasesAndUploadsTheShellsSave) {
    Start();
    QJGameDataHooks& hooks = QJGameDataHooks::Get();
    hooks.GameMain_WaitSavePacket();
    EXPECT_TRUE(Main().IsWaitSavePacket());
    hooks.GameMain_FinishWaitSavePacket();
    EXPECT_FALSE(Main().IsWaitSavePacket());
    m_net.calls.clear();
    hooks.GameMain_SaveData(false, false, true, false);
    EXPECT_EQ(m_net.Count("savegame"), 1);
}

TEST(GameMainMd5, IsLowerCaseHex) {
    EXPECT_EQ(QJGameMain::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(GameMain, TheShippedFirstTutorialPlaysItsCutsceneUpToTheFirstWait) {
    // The director in the shell's own template, without the battle screen.
    LoadCommonUI();
    ASSERT_NE(D().Instantiate("prefab/app/GameMain"), nullptr);
    D().StepSeconds(0.5f);
    QJTutorialManager* t = QJTutorialManager::Instance;
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->m_Event_Tutorial_1 && t->m_Event_Tutorial_2);
    t->SetTutorialStep(0);
    EXPECT_FALSE(t->OnDungeonStartFirst());
    EXPECT_TRUE(t->IsTutotialPlaying());
    EXPECT_TRUE(t->m_Image_Black->GetObject()->ActiveSelf());
    D().StepSeconds(10.0f);
    // Without a player state the gold never comes: the cutscene holds at its first wait.
    EXPECT_EQ(t->TutoEventFlag(), 3);
    EXPECT_TRUE(t->DoesHWLEventNeedToWait());
    EXPECT_TRUE(t->m_RT_Turotial_1_RootCharacter->ActiveInHierarchy());
    EXPECT_FALSE(D().Log().Contains("Tutorial cutscene"));
}

}  // namespace
