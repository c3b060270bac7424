// The side modes' round trips as a player makes them against the local game server in strict
// validation: from the title to the main screen, into the lobby by the castle's crystal counter or
// the museum's playground button, and out by the back key, 30 s without a touch, the server's day
// change, or a restart after a server error. Each ends on the main screen as it was, checked
// against the server's database.
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "app/QJBackButtonManager.h"
#include "app/QJGameMain.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJTutorialManager.h"
#include "battle/QJBattleMain.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData.h"
#include "modes/QJModesSeams.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_www.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"

#ifdef ZB_HAVE_GAME_SERVER
#include "ClientAtServer.h"
#include "ServerProcess.h"

namespace {

const std::string kLobby = "ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/";
const std::string kPlayground = "Canvas_Menu/UI_Menu/Panels/View_Museum/Header/Button_Playground";

// Seconds to add to the clock so that the server's time of day (UTC) is the given one.
int64_t offsetTo(int nHour, int nMinute, int nSecond) {
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    const int64_t want = nHour * 3600 + nMinute * 60 + nSecond;
    return ((want - now % 86400) % 86400 + 86400) % 86400;
}

class SideModesAtServer : public AppTest {
protected:
    void TearDown() override {
        m_client.Restore();
        QJShellMenuHooks::Install(nullptr);
    }

    // A new guest played from the title to the main screen, then given the second land that
    // opens the side modes (as the server's land purchase would) and a fresh game data.
    void Begin(const std::vector<std::string>& extra = {}) {
        if (!std::filesystem::exists(engine::TestDriver::DefaultDataDir() +
                                     "/scenes/Scene_01_Castle.scene.json"))
            GTEST_SKIP() << "the game scene is not in this tree";
        std::vector<std::string> args = {"--validate", "strict"};
        args.insert(args.end(), extra.begin(), extra.end());
        ASSERT_TRUE(m_server.Start(args));
        ASSERT_TRUE(m_client.Point(m_server));
        m_net.Detach();
        QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());  // as the game's start-up does
        m_onoff.Values().m_bParallelVuzezUzo = true;  // before the castle starts, which shows its counter
        ASSERT_TRUE(PlayToMainScreen("first-start.txt"));
        m_account = Query("SELECT MAX(id) FROM accounts");
        ASSERT_GT(m_account, 0);
        ASSERT_TRUE(Exec("UPDATE accounts SET piglandcount = 2 WHERE id = " + std::to_string(m_account)));
        ASSERT_TRUE(Refresh());
        ASSERT_EQ(Mirror().piglandcount(), 2u);
        m_before = Snap();
    }

    bool PlayToMainScreen(const std::string& replay) {
        engine::InputScript script;
        std::string error;
        if (!script.LoadFile(engine::TestDriver::DefaultDataDir() + "/replays/" + replay, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        if (!D().LoadScene("Scene_00_Title")) return false;
        for (long long frame = 0; frame < 12000; ++frame) {
            script.Apply(D().GetWorld(), frame);
            Step();
            if (QJGameMain::Instance && QJGameMain::Instance->GameMode() == eGameMode::Battle) return true;
        }
        return false;
    }
    // One frame with a little real time beside it, for the server's answers to arrive.
    void Step() {
        D().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i)
            Step();
        return done();
    }
    bool Refresh() {
        bool answered = false;
        QJNetwork::Instance().AddSendPacket_getgamedata([&](bool) { answered = true; });
        return StepUntil([&] { return answered; });
    }

    int64_t Query(const std::string& sql) {
        sqlite3* db = nullptr;
        int64_t n = -1;
        if (sqlite3_open(m_server.Database().c_str(), &db) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 2000);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                n = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return n;
    }
    bool Exec(const std::string& sql) {
        sqlite3* db = nullptr;
        bool ok = sqlite3_open(m_server.Database().c_str(), &db) == SQLITE_OK;
        if (ok) {
            sqlite3_busy_timeout(db, 2000);
            ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        sqlite3_close(db);
        return ok;
    }
    int64_t Column(const std::string& column) {
        return Query("SELECT " + column + " FROM accounts WHERE id = " + std::to_string(m_account));
    }

    // What a round trip that plays nothing must leave as it was.
    struct MainState {
        uint32_t stage = 0;
        ZBBigDouble gold;
        int64_t crystalFull = 0, lastClear = 0, invaderLevel = 0, gem = 0;
        uint64_t crystals = 0;
    };
    MainState Snap() {
        MainState s;
        s.stage = QJGameData::Instance->DungeonStage();
        s.gold = QJGameData::Instance->ZBNGold();
        s.crystalFull = Column("crystal_full");
        s.lastClear = Column("lastclear_stage");
        s.invaderLevel = Column("invader_level");
        s.gem = Column("gem");
        s.crystals = Mirror().crystal();
        return s;
    }
    void ExpectMainScreenAsBefore() {
        ASSERT_EQ(Mode(), eGameMode::Battle);
        EXPECT_FALSE(D().Find(kLobby)->ActiveInHierarchy());
        // The strips run again.
        ASSERT_NE(QJBattleMain::Instance, nullptr);
        EXPECT_TRUE(QJBattleMain::Instance->GetObject()->ActiveInHierarchy());
        EXPECT_TRUE(D().Find("Canvas_Battle")->ActiveInHierarchy());
        EXPECT_TRUE(D().Find("Camera_Castle")->ActiveInHierarchy());
        const MainState now = Snap();
        EXPECT_EQ(now.stage, m_before.stage);
        EXPECT_FALSE(now.gold < m_before.gold);  // idle income only adds
        EXPECT_EQ(now.crystalFull, m_before.crystalFull);
        EXPECT_EQ(now.lastClear, m_before.lastClear);
        EXPECT_EQ(now.invaderLevel, m_before.invaderLevel);
        EXPECT_EQ(now.gem, m_before.gem);
        EXPECT_EQ(now.crystals, m_before.crystals);
    }

    eGameMode Mode() const { return QJGameMain::Instance->GameMode(); }
    const QJNetwork_GameData& Mirror() const { return *QJNetwork_GameData::Instance; }
    bool InLobby() { return Mode() == eGameMode::ParallelVuzezuzo && D().Find(kLobby)->ActiveInHierarchy(); }
    void EnterByTheCrystal() {
        ASSERT_TRUE(D().Click("Canvas_Battle/Overlay_Castle/UI_Crystal"));
        ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 600));
        D().StepSeconds(0.6f);  // the lobby's fade-in
    }
    void EnterByThePlayground() {
        ASSERT_NE(QJBattleMenuUI::Instance, nullptr);
        QJBattleMenuUI::Instance->ChangeMenuTab(4);  // as the tab button (off in the new player's tutorial)
        D().Step();
        ASSERT_TRUE(D().Click(kPlayground));
        ASSERT_TRUE(StepUntil([&] { return InLobby(); }, 600));
        D().StepSeconds(0.6f);
    }
    // The back key presses the top of the back-key stack, the lobby's back button (the new
    // player's tutorial of this scene keeps the key itself from pressing buttons).
    void PressBack() {
        ZBButton* back = QJBackButtonManager::Instance().TopBackButton();
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->GetObject(), D().Find(kLobby + "Top/Button_Back"));
        ASSERT_TRUE(D().Click(kLobby + "Top/Button_Back"));
    }
    // What is drawn last at a screen point, and what a tap there reaches, as laid out now.
    const engine::Object* DrawnAt(engine::Vec2 at) {
        engine::UiSystem::Layout(D().GetWorld());
        const engine::Object* top = nullptr;
        for (const engine::UiSystem::Node& n : engine::UiSystem::Nodes())
            if (n.screen.Contains(at) && (!n.clipped || n.clip.Contains(at))) top = n.object;
        return top;
    }
    engine::Vec2 CentreOf(const std::string& path) {
        engine::UiSystem::Layout(D().GetWorld());
        return engine::UiSystem::ScreenRectOf(D().Find(path)).Center();
    }
    testing::AssertionResult Under(const engine::Object* o, const std::string& path, const char* what) {
        const engine::Object* holder = D().Find(path);
        if (o != nullptr && holder != nullptr && (o == holder || o->IsChildOf(holder)))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << (o != nullptr ? o->Path() : std::string("nothing")) << " is "
                                           << what << " where " << path << " is";
    }
    testing::AssertionResult DrawnOnTop(const std::string& path) {
        return Under(DrawnAt(CentreOf(path)), path, "drawn");
    }
    testing::AssertionResult TakesTaps(const std::string& path) {
        const engine::UiSystem::Node* hit = engine::UiSystem::Raycast(CentreOf(path));
        return Under(hit != nullptr ? hit->object : nullptr, path, "tapped");
    }
    // Real time for the server's answers, until its wait overlay is gone.
    bool Answered() {
        return StepUntil([&] { return !D().Find("CommonUI/WaitServer")->ActiveInHierarchy(); });
    }
    // Commands of the replays' language played until done, one frame each, as a player's fingers.
    bool Play(const std::string& lines) {
        engine::InputScript script;
        std::string error;
        if (!script.Parse(lines, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        for (long long frame = 0; frame < 6000 && !script.Done() && !script.Failed(); ++frame) {
            script.Apply(D().GetWorld(), frame);
            Step();
        }
        if (script.Done() && !script.Failed()) return true;
        for (const engine::LogCapture::Entry& e : D().Log().Entries())
            if (e.message.find("input script") != std::string::npos) ADD_FAILURE() << e.message;
        return false;
    }
    bool BackOnTheMainScreen() {
        return StepUntil(
            [&] { return Mode() == eGameMode::Battle && !D().Find(kLobby)->ActiveInHierarchy(); }, 1500);
    }

    ServerProcess m_server;
    ClientAtServer m_client;
    QJGameOnOff::cTestScope m_onoff;
    int64_t m_account = -1;
    MainState m_before;
};

TEST_F(SideModesAtServer, TheCrystalEntersAndTheBackKeyLeavesTwiceOverWithTheMainScreenAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(EnterByTheCrystal());
        // The strips are paused under the lobby; its counters are the server's.
        EXPECT_FALSE(QJBattleMain::Instance->GetObject()->ActiveInHierarchy());
        EXPECT_EQ(Mirror().crystal(), Mirror().crystalMax());
        ASSERT_NO_FATAL_FAILURE(PressBack());
        ASSERT_TRUE(BackOnTheMainScreen());
        ExpectMainScreenAsBefore();
    }
}

TEST_F(SideModesAtServer, ThePlaygroundEntersAndThirtySecondsWithoutATouchLeave) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(EnterByThePlayground());
    D().StepSeconds(25.0f);
    EXPECT_TRUE(InLobby());
    D().StepSeconds(6.0f);
    ASSERT_TRUE(BackOnTheMainScreen());
    ExpectMainScreenAsBefore();
}

// Nothing of the paused main screen (its strips, their overlays and top bar, the bottom menu) is
// drawn or takes a tap while the side modes own the screen: in the lobby and in a stage battle.
TEST_F(SideModesAtServer, NothingOfTheMainScreenIsDrawnOrTappedInTheLobbyOrAStageBattle) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    engine::Object* battleCanvas = D().Find("Canvas_Battle");
    engine::Object* menu = D().Find("Canvas_Menu/UI_Menu");
    ASSERT_TRUE(battleCanvas != nullptr && menu != nullptr);
    const auto isMainScreen = [&](const engine::Object* o) {
        return o != nullptr && (o->IsChildOf(battleCanvas) || o->IsChildOf(menu));
    };
    const auto expectNoneOfTheMainScreen = [&] {
        for (const char* camera : {"Camera_Castle", "Camera_Dungeon", "Camera_Realty"})
            EXPECT_FALSE(D().Find(camera)->ActiveInHierarchy()) << camera;
        engine::UiSystem::Layout(D().GetWorld());  // the headless step draws nothing
        for (const engine::UiSystem::Node& n : engine::UiSystem::Nodes())
            EXPECT_FALSE(isMainScreen(n.object)) << n.object->Path() << " is drawn";
        const float w = static_cast<float>(engine::Screen::Width());
        const float h = static_cast<float>(engine::Screen::Height());
        for (float y = 8; y < h; y += 32)
            for (float x = 8; x < w; x += 32) {
                const engine::UiSystem::Node* hit = engine::UiSystem::Raycast({x, y});
                if (hit != nullptr) {
                    EXPECT_FALSE(isMainScreen(hit->object)) << hit->object->Path() << " takes a tap";
                }
            }
    };
    ASSERT_NO_FATAL_FAILURE(EnterByTheCrystal());
    {
        SCOPED_TRACE("lobby");
        expectNoneOfTheMainScreen();
    }
    ASSERT_TRUE(D().Click(kLobby + "Panes/Pane_StageList/Scroll_List/Content/Row_00/Button_UseCrystal"));
    const std::string hud = "ParallelVuzezuzo/Game_ParallelVuzezuzo/Canvas_Stage/HUD";
    ASSERT_TRUE(StepUntil([&] { return D().Find(hud) && D().Find(hud)->ActiveInHierarchy(); }, 1200));
    D().StepSeconds(1.0f);  // past the lobby's fade-in, into the fight
    {
        SCOPED_TRACE("stage battle");
        expectNoneOfTheMainScreen();
    }
    // Its title names the map by the table's own text.
    const engine::Text* title = D().Find(hud + "/Top/Text_MapName")->GetComponent<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "ステージ1 パラレル1");
}

// The shared travel-point panel stays usable over the lobby, in the band under its top bar: clear
// of the tabs and every list, and back at its place over the main screen afterwards.
TEST_F(SideModesAtServer, TheTravelPointPanelStandsClearOfTheLobbysTabsAndLists) {
    m_onoff.Values().m_bRaid = true;
    ASSERT_NO_FATAL_FAILURE(Begin());
    const std::string panel = "Canvas_Menu/UI_ParallelCommon/UI_TravelPoint/Panel";
    ASSERT_NE(D().Find(panel), nullptr);
    engine::UiSystem::Layout(D().GetWorld());
    const engine::Rect mainPlace = engine::UiSystem::ScreenRectOf(D().Find(panel));
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    ASSERT_NO_FATAL_FAILURE(EnterByTheCrystal());
    for (const char* tab : {"Button_PDD", "Button_RaidBig", "Button_RaidSmall"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(D().Click(kLobby + "Tabs/" + tab));
        D().StepSeconds(1.0f);
        engine::UiSystem::Layout(D().GetWorld());
        ASSERT_TRUE(D().Find(panel)->ActiveInHierarchy());
        const engine::Rect place = engine::UiSystem::ScreenRectOf(D().Find(panel));
        EXPECT_FALSE(overlap(place, engine::UiSystem::ScreenRectOf(D().Find(kLobby + "Tabs"))));
        EXPECT_FALSE(overlap(place, engine::UiSystem::ScreenRectOf(D().Find(kLobby + "Panes"))));
        EXPECT_FALSE(overlap(place, engine::UiSystem::ScreenRectOf(D().Find(kLobby + "Top/Button_Menu"))));
    }
    ASSERT_NO_FATAL_FAILURE(PressBack());
    ASSERT_TRUE(BackOnTheMainScreen());
    D().Step();
    engine::UiSystem::Layout(D().GetWorld());
    EXPECT_EQ(engine::UiSystem::ScreenRectOf(D().Find(panel)), mainPlace);
}

// The server comes back with its clock just before midnight: the client learns that time, and the
// lobby goes when the day turns.
TEST_F(SideModesAtServer, TheServersDayChangeLeavesTheLobby) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(EnterByTheCrystal());
    ASSERT_TRUE(m_server.Stop());
    ASSERT_TRUE(
        m_server.Start({"--validate", "strict", "--clock-offset", std::to_string(offsetTo(23, 59, 56))}));
    ASSERT_TRUE(m_client.Point(m_server));
    ASSERT_NE(QJNetwork_www::Instance, nullptr);
    QJNetwork_www::Instance->SetGameServerAdress();
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(InLobby());
    // Real seconds: the client's clock runs on the machine's time plus the server's offset.
    ASSERT_TRUE(StepUntil([&] { return Mode() == eGameMode::Battle; }, 4000));
    ASSERT_TRUE(BackOnTheMainScreen());
    ExpectMainScreenAsBefore();
}

// The lobby asks for the big raids' attack count as it opens; the server answers with an error that
// asks for a restart (not a resend). The restart ends the side modes first, the restart box logs in
// again, and the main screen runs with nothing spent.
TEST_F(SideModesAtServer, AServerErrorInsideTheSideModesRestartsIntoTheMainScreen) {
    m_onoff.Values().m_bRaid = true;
    ASSERT_NO_FATAL_FAILURE(Begin({"--faults", "raidbig_getlist:1=code1000"}));
    ASSERT_TRUE(D().Click("Canvas_Battle/Overlay_Castle/UI_Crystal"));
    bool bWasInSideModes = false;
    ASSERT_TRUE(StepUntil([&] {
        bWasInSideModes = bWasInSideModes || Mode() == eGameMode::ParallelVuzezuzo;
        return Mode() == eGameMode::Restart;
    }));
    EXPECT_TRUE(bWasInSideModes);
    EXPECT_FALSE(D().Find(kLobby)->ActiveInHierarchy());
    const std::string ok = "CommonUI/MessageBox_Network/Panel/TwoButton/Button_Ok";
    ASSERT_TRUE(StepUntil([&] { return D().Find(ok) && D().Find(ok)->ActiveInHierarchy(); }, 600));
    ASSERT_TRUE(D().Click(ok));
    ASSERT_TRUE(BackOnTheMainScreen());
    D().StepSeconds(0.5f);
    ExpectMainScreenAsBefore();
    // The side modes open again after the restart, and the list's second asking is answered.
    ASSERT_NO_FATAL_FAILURE(EnterByTheCrystal());
    D().StepSeconds(1.0f);
    EXPECT_TRUE(InLobby());
    ASSERT_NO_FATAL_FAILURE(PressBack());
    ASSERT_TRUE(BackOnTheMainScreen());
    ExpectMainScreenAsBefore();
}

// This new player is still in a tutorial: it waits on the main screen, its veil neither drawn
// over the lobby nor taking its taps, and comes back with the main screen.
TEST_F(SideModesAtServer, ARunningTutorialWaitsOnTheMainScreenWhileTheSideModesAreOpen) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    const std::string tutorial = "GameMain/Canvas_Tutorial";
    ASSERT_NE(QJTutorialManager::Instance, nullptr);
    ASSERT_TRUE(QJTutorialManager::Instance->IsTutotialPlaying());
    ASSERT_TRUE(D().Find(tutorial)->ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(EnterByTheCrystal());
    EXPECT_FALSE(D().Find(tutorial)->ActiveInHierarchy());
    EXPECT_TRUE(TakesTaps(kLobby + "Panes/Pane_StageList/Scroll_List/Content/Row_00/Button_UseCrystal"));
    ASSERT_NO_FATAL_FAILURE(PressBack());
    ASSERT_TRUE(BackOnTheMainScreen());
    EXPECT_TRUE(QJTutorialManager::Instance->IsTutotialPlaying());
    EXPECT_TRUE(D().Find(tutorial)->ActiveInHierarchy());
}

// At the reference shape and at 3:4 every raid row scrolls into view clear of the party panel
// and its handle, its buttons take taps, and the rank window is drawn over the panel.
TEST_F(SideModesAtServer, TheRaidRowsAndTheRankWindowStandClearOfThePartyPanelAtBothShapes) {
    m_onoff.Values().m_bRaid = true;
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(EnterByTheCrystal());
    // Each row is scrolled into view by its rank button, as a player's finger would.
    const std::string big = kLobby + "Panes/Pane_RaidBig/Scroll_List/Content/Row_01/";
    const std::string small = kLobby + "Panes/Pane_RaidSmall/Scroll_List/Content/Row_01/";
    const std::string rank = kLobby + "RaidRank_Big/Window";
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        ASSERT_TRUE(Play("+0 tap " + kLobby + "Tabs/Button_RaidBig\n+0 within 1200 scrollto " + big +
                         "Button_Rank\n+10 tap " + big + "Button_Rank\n+0 expect " + rank + "\n"));
        ASSERT_TRUE(Answered());
        EXPECT_TRUE(DrawnOnTop(rank + "/Page_Reward/Text_Reward"));
        engine::UiSystem::Layout(D().GetWorld());
        const engine::Rect window = engine::UiSystem::ScreenRectOf(D().Find(rank));
        // Its foot, where the party panel and its handle lie.
        EXPECT_TRUE(Under(DrawnAt({window.Center().x, window.y + window.h - 30.0f}), rank, "drawn"));
        EXPECT_TRUE(TakesTaps(rank + "/Button_Close"));
        ASSERT_TRUE(Play("+0 tap " + rank + "/Button_Close\n+0 gone " + rank + "\n"));
        for (const char* button : {"Button_StartRaidBig", "Button_Rank"})
            EXPECT_TRUE(TakesTaps(big + button));

        ASSERT_TRUE(Play("+0 tap " + kLobby + "Tabs/Button_RaidSmall\n+0 within 1200 scrollto " + small +
                         "Button_Rank\n+10 expect " + small + "Button_UseToken\n"));
        ASSERT_TRUE(Answered());
        for (const char* button : {"Button_UseToken", "Button_Rank"})
            EXPECT_TRUE(TakesTaps(small + button));
    }
    // The token attack the tour makes at 3:4 plays its show.
    ASSERT_TRUE(Play("+0 tap " + small +
                     "Button_UseToken\n+0 within 1200 expect ParallelVuzezuzo/Canvas_WorldRaid/HUD\n"));
    engine::Screen::SetSize(720, 1280);
}

// Each tab's help balloon holds its text clear of the close button in its corner at both shapes,
// so no line runs under it, and is drawn over the whole lobby, the party panel's handle too.
TEST_F(SideModesAtServer, TheHelpBalloonsTextsStandClearOfTheirCloseButtonsAtBothShapes) {
    m_onoff.Values().m_bRaid = true;
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(EnterByTheCrystal());
    const struct {
        const char* tab;
        const char* pane;
        const char* balloon;
    } panes[] = {{"Button_PDD", "Pane_StageList", "../../Balloon_StageList/Window"},
                 {"Button_RaidBig", "Pane_RaidBig", "Balloon"},
                 {"Button_RaidSmall", "Pane_RaidSmall", "Balloon"}};
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}}) {
        engine::Screen::SetSize(w, h);
        for (const auto& p : panes) {
            SCOPED_TRACE(std::string(p.pane) + " at " + std::to_string(w));
            const std::string pane = kLobby + "Panes/" + p.pane + "/";
            // The stage tab's balloon stands on the lobby, after the party panel.
            const std::string balloon = std::string(p.balloon).starts_with("../../")
                                            ? kLobby + std::string(p.balloon).substr(6)
                                            : pane + p.balloon;
            ASSERT_TRUE(Play("+0 tap " + kLobby + "Tabs/" + p.tab + "\n+10 tap " + pane +
                             "Button_Help\n+0 expect " + balloon + "\n"));
            engine::UiSystem::Layout(D().GetWorld());
            const engine::Rect box = engine::UiSystem::ScreenRectOf(D().Find(balloon));
            const engine::Rect text = engine::UiSystem::ScreenRectOf(D().Find(balloon + "/Text_BalloonInfo"));
            const engine::Rect close =
                engine::UiSystem::ScreenRectOf(D().Find(balloon + "/Button_BalloonClose"));
            EXPECT_GT(text.w, box.w * 0.75f);
            EXPECT_LE(text.xMax(), close.x);
            // Nothing of the lobby, the party panel's handle included, covers its foot.
            // Nothing of the lobby, the party panel included, covers it (the shared toasts may).
            for (float fx : {0.1f, 0.5f, 0.9f})
                for (float fy : {0.1f, 0.5f, 0.9f}) {
                    const engine::Object* top = DrawnAt({box.x + box.w * fx, box.y + box.h * fy});
                    if (top != nullptr && top->Path().starts_with("Canvas_Menu/UI_ParallelCommon/UI_Notify"))
                        continue;
                    EXPECT_TRUE(Under(top, balloon, "drawn")) << fx << "," << fy;
                }
            ASSERT_TRUE(Play("+0 tap " + balloon + "/Button_BalloonClose\n+0 gone " + balloon + "\n"));
        }
    }
    engine::Screen::SetSize(720, 1280);
}

// At 3:4, a stage battle and a raid show are drawn over the lobby, whose bar stays over them (its
// back button gives the stage up) while its idle tabs are covered; their result panels dim the
// whole screen, the lobby's bar too, and take the taps there.
TEST_F(SideModesAtServer, TheBattlesAreDrawnOverTheLobbyAndTheirResultsOverItsBar) {
    m_onoff.Values().m_bRaid = true;
    engine::Screen::SetSize(960, 1280);
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_NO_FATAL_FAILURE(EnterByTheCrystal());
    const std::string row = kLobby + "Panes/Pane_StageList/Scroll_List/Content/Row_00/";
    const std::string stage = "ParallelVuzezuzo/Game_ParallelVuzezuzo/Canvas_Stage/HUD/";
    ASSERT_TRUE(Play("+0 scrollto " + row + "Text_Stage\n+10 tap " + row +
                     "Button_UseCrystal\n+0 within 1200 expect " + stage.substr(0, stage.size() - 1) + "\n"));
    D().StepSeconds(1.0f);  // past the lobby's fade-in
    EXPECT_TRUE(DrawnOnTop(stage + "Top/Text_MapName"));
    EXPECT_TRUE(DrawnOnTop(stage + "Top/Text_Time"));
    EXPECT_TRUE(DrawnOnTop(kLobby + "Top/Text_Title"));
    EXPECT_TRUE(TakesTaps(kLobby + "Top/Button_Back"));
    ASSERT_TRUE(Play("+0 tap " + kLobby +
                     "Top/Button_Back\n+10 tap CommonUI/MessageBox/Panel/TwoButton/Button_Ok\n"
                     "+0 within 1200 expect " +
                     stage + "Result/Window\n"));
    ASSERT_TRUE(Answered());
    EXPECT_TRUE(DrawnOnTop(stage + "Result/Window/Text_ResultTitle"));
    EXPECT_TRUE(Under(DrawnAt(CentreOf(kLobby + "Top/Button_Back")), stage + "Result", "drawn"));
    EXPECT_TRUE(Under(engine::UiSystem::Raycast(CentreOf(kLobby + "Top/Button_Back"))->object,
                      stage + "Result", "tapped"));
    ASSERT_TRUE(
        Play("+0 tap " + stage + "Result\n+0 within 600 expect " + kLobby + "Panes/Pane_StageList\n"));

    const std::string big = kLobby + "Panes/Pane_RaidBig/Scroll_List/Content/Row_01/";
    const std::string show = "ParallelVuzezuzo/Canvas_WorldRaid/HUD/";
    D().StepSeconds(1.0f);
    ASSERT_TRUE(Play("+0 tap " + kLobby + "Tabs/Button_RaidBig\n+0 within 1200 scrollto " + big +
                     "Button_Rank\n+10 tap " + big + "Button_StartRaidBig\n+0 within 1200 expect " + show +
                     "Top\n"));
    D().StepSeconds(1.0f);
    EXPECT_TRUE(DrawnOnTop(show + "Top/Text_MonsterName"));
    EXPECT_TRUE(DrawnOnTop(show + "Top/Text_HP_Current"));
    ASSERT_TRUE(Play("+0 within 3000 expect " + show + "Result\n"));
    D().StepSeconds(0.5f);
    EXPECT_TRUE(DrawnOnTop(show + "Result/Panel/Text_Tap"));
    EXPECT_TRUE(Under(DrawnAt(CentreOf(kLobby + "Top/Text_Title")), show + "Result", "drawn"));
    // The dim keeps its colour under the button that takes the tap (a tint would whiten it).
    const engine::Color dim = D().Find(show + "Result")->GetComponent<engine::Image>()->GetColor();
    EXPECT_LT(dim.r + dim.g + dim.b, 0.3f);
    EXPECT_GT(dim.a, 0.5f);
    ASSERT_TRUE(
        Play("+0 tap " + show + "Result\n+0 within 600 expect " + big.substr(0, big.size() - 1) + "\n"));
    engine::Screen::SetSize(720, 1280);
}

}  // namespace
#endif
