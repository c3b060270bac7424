// The side modes as the running game scene carries them: entered from the castle's crystal
// counter behind the fades, the lobby's tabs, and left by the back key or by 30 s without a touch.
#include <filesystem>
#include <memory>

#include "AppFixture.h"
#include "app/QJBackButtonManager.h"
#include "app/QJGameMain.h"
#include "app/QJShellBattleLink.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJShellMirrorHooks.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "framework/ZBButton.h"
#include "modes/QJModesSeams.h"
#include "modes/raids/QJWorldRaidUI_Util.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJBattleUI_Battle_Castle_Crystal.h"
#include "ui/windows/QJBattleUI_View_Museum.h"

namespace {

using PddMode = QJParallelVuzezuzoUI_Common::ePDD_Mode;
const std::string kLobby = "ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/";

class SideModesInTheGameScene : public AppTest {
protected:
    void SetUp() override {
        if (!HaveGameScene()) GTEST_SKIP() << "the game scene is not in this tree";
        QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());  // as the game's start-up does
        StartGameScene(1.0f);
        ASSERT_NE(QJGameMain::Instance, nullptr);
        ASSERT_EQ(QJGameMain::Instance->GameMode(), eGameMode::Battle);
        // Far enough for the side modes, now and in what the server says after a restart.
        ASSERT_NE(QJNetwork_GameData::Instance, nullptr);
        QJNetwork_GameData::Instance->Set_piglandcount(2);
        m_net.gamedata["piglandcount"] = 2;
        // The counter shows once the server's side-mode data has come.
        ASSERT_NE(QJBattleUI_Battle_Castle_Crystal::Instance, nullptr);
        QJBattleUI_Battle_Castle_Crystal::Instance->InitializeUI();
        // The raid tabs' lists are other tests' business: their requests are held unanswered here.
        QJWorldRaidUI_Util::cRequests& r = QJWorldRaidUI_Util::Requests();
        r.raidbig_getlist = [](auto) {};
        r.raidsmall_getlist = [](auto, double) {};
    }
    void TearDown() override {
        QJWorldRaidUI_Util::ResetRequests();
        QJShellMenuHooks::Install(nullptr);
    }
    eGameMode Mode() const { return QJGameMain::Instance->GameMode(); }
    QJParallelVuzezuzoUI_Common& Lobby() {
        return *D().Find(kLobby)->GetComponent<QJParallelVuzezuzoUI_Common>();
    }
    bool Shown(const std::string& path) { return D().Find(kLobby + path)->ActiveInHierarchy(); }
    bool TabOn(const std::string& tab) { return D().Find(kLobby + "Tabs/" + tab + "/On")->ActiveSelf(); }
    std::string Label(const std::string& path) {
        return D().Find(kLobby + path)->GetComponent<engine::Text>()->GetText();
    }
    std::string Text(const char* key) { return QJDataTableManager::Instance()->GetText(key); }
    // The object a tap on the centre of path's object reaches, as drawn now.
    engine::Object* TopAt(const std::string& path) {
        engine::UiSystem::Layout(D().GetWorld());
        const engine::Rect r = engine::UiSystem::ScreenRectOf(D().Find(path));
        const engine::UiSystem::Node* hit = engine::UiSystem::Raycast({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        return hit != nullptr ? hit->object : nullptr;
    }
    testing::AssertionResult TakesTaps(const std::string& path) {
        const engine::Object* target = D().Find(path);
        std::string top;
        for (const engine::Object* o = TopAt(path); o != nullptr; o = o->Parent()) {
            if (o == target) return testing::AssertionSuccess();
            top = o->Name() + "/" + top;
        }
        return testing::AssertionFailure() << path << " is under " << top;
    }
    void EnterByTheCrystal() {
        ASSERT_TRUE(D().Click("Canvas_Battle/Overlay_Castle/UI_Crystal"));
        D().StepSeconds(1.5f);
    }
};

TEST_F(SideModesInTheGameScene, TheCrystalOpensTheLobbyOnTheStageTabAndTheBackKeyLeavesIt) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    EnterByTheCrystal();
    ASSERT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    EXPECT_TRUE(D().Find(kLobby)->ActiveInHierarchy());
    EXPECT_EQ(Lobby().GetCurrentPddMode(), PddMode::PDD);
    EXPECT_TRUE(Shown("Panes/Pane_StageList"));
    EXPECT_FALSE(Shown("Panes/Pane_RaidBig") || Shown("Panes/Pane_RaidSmall"));
    EXPECT_TRUE(TabOn("Button_PDD"));
    // Without the raid switch only the stage tab's button is there.
    EXPECT_FALSE(Shown("Tabs/Button_RaidBig") || Shown("Tabs/Button_RaidSmall"));
    // The counters from the server-state mirror; the menu caption's key replaced once.
    const QJNetwork_GameData& net = *QJNetwork_GameData::Instance;
    EXPECT_EQ(Label("Top/Text_Crystal"), "x" + std::to_string(net.crystal()));
    EXPECT_FALSE(Label("Top/Text_RemainTime").empty());
    EXPECT_NE(Label("Top/Text_Record").find(std::to_string(net.ParallelDD_LastClearStageID())),
              std::string::npos);
    EXPECT_EQ(Label("Top/Button_Menu/Text"), Text("PDD_MENU"));
    EXPECT_FALSE(D().Find("ParallelVuzezuzo/Canvas_ParallelVuzezuzoFade/Image_Fade")->ActiveInHierarchy());

    // The back key presses the top of the back-key stack, which is the lobby's back button (the
    // new player's tutorial of this scene keeps the key itself from pressing buttons).
    QJBackButtonManager& keys = QJBackButtonManager::Instance();
    ZBButton* back = keys.TopBackButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetObject(), D().Find(kLobby + "Top/Button_Back"));
    const size_t stacked = keys.CountBackButtons();
    ASSERT_TRUE(D().Click(kLobby + "Top/Button_Back"));
    D().StepSeconds(3.0f);
    EXPECT_EQ(Mode(), eGameMode::Battle);
    EXPECT_FALSE(D().Find(kLobby)->ActiveInHierarchy());
    EXPECT_EQ(keys.CountBackButtons(), stacked - 1);
    EXPECT_NE(keys.TopBackButton(), back);
}

// Each stage row shows its map's side-mode stage icon (not the main screen's map pictures), and so
// does each stage button of the doll collection; maps from 100 up share the "xx" icon; only a map
// below 100 without a drawn icon is an error.
TEST_F(SideModesInTheGameScene, TheStageRowsShowTheirOwnIconsAndFarMapsTheSharedOne) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    int errors = 0;
    // The picture lookups' error lines (the scene's own saves log theirs here, with no secret key).
    struct ErrorCount {
        int& n;
        int id = engine::Log::AddHook([this](const std::string& m, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error && m.find("Sprite") != std::string::npos) ++n;
        });
        ~ErrorCount() { engine::Log::RemoveHook(id); }
    } counting{errors};
    QJNetwork_GameData::Instance->SetParallelDD_LastClearStageID(12);
    EnterByTheCrystal();
    ASSERT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    const auto nameOf = [](const engine::PictureAsset& p) {
        return p.path.substr(p.path.find_last_of('/') + 1);
    };
    int shown = 0;
    for (const auto* row : Lobby().m_StageList->Rows()) {
        if (!row->GetObject()->ActiveSelf()) continue;
        ++shown;
        char want[32];
        std::snprintf(want, sizeof want, "icon_parallel%02u", row->TableRow()->m_MAP_ID);
        EXPECT_EQ(nameOf(row->m_Image_ProfileIcon->Sprite()), want) << row->GetStageID();
    }
    EXPECT_EQ(shown, 13);
    // The doll collection's stage buttons show the same icons, its last one the shared one.
    const std::string collection = "Canvas_Menu/UI_ToyView/Window/CollectionMenu/ToyCollection/";
    for (int i = 0; i <= 10; ++i) {
        const engine::Object* icon =
            D().Find(collection + "Button_Dungeon_" + std::to_string(i) + "/Image_Icon");
        ASSERT_NE(icon, nullptr) << i;
        char want[32];
        std::snprintf(want, sizeof want, i == 10 ? "icon_parallelxx" : "icon_parallel%02d", i + 1);
        EXPECT_EQ(nameOf(icon->GetComponent<engine::Image>()->Sprite()), want) << i;
    }
    const QJBattleMenuUI& menu = *QJBattleMenuUI::Instance;
    EXPECT_EQ(nameOf(menu.FindParallelStageSprite(100)), "icon_parallelxx");
    EXPECT_EQ(nameOf(menu.FindParallelStageSprite(100000)), "icon_parallelxx");
    EXPECT_EQ(errors, 0);
    // A map below 100 without its icon: logged, and the first icon stands in.
    EXPECT_EQ(nameOf(menu.FindParallelStageSprite(42)), "icon_parallel01");
    EXPECT_EQ(errors, 1);
}

// The lobby's canvas is above the main screen's menus; the settings it opens, and the windows
// those open, must come over it there, and go back under the main screen's menus afterwards.
TEST_F(SideModesInTheGameScene, TheSettingsOpenedFromTheLobbyAreOnTopAndTakeTaps) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    const std::string settings = "Canvas_Menu/UI_ParallelCommon/UI_Settings/";
    engine::Canvas* menus = D().Find("Canvas_Menu")->GetComponent<engine::Canvas>();
    const int mainOrder = menus->m_nSortingOrder;
    // This scene's new player is in the tutorial, whose black veil is over everything; a player
    // who has the side modes is long past it.
    D().Find("GameMain/Canvas_Tutorial")->SetActive(false);
    EnterByTheCrystal();
    ASSERT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    EXPECT_FALSE(D().Find("Canvas_Menu/UI_Menu")->ActiveInHierarchy())
        << "the main screen's menu would cover the lobby";
    EXPECT_TRUE(TakesTaps(kLobby + "Top/Button_Menu"));

    ASSERT_TRUE(D().Click(kLobby + "Top/Button_Menu"));
    D().Step(2);
    ASSERT_TRUE(D().Find(settings)->ActiveInHierarchy());
    EXPECT_GT(menus->m_nSortingOrder, D().Find("ParallelVuzezuzo/Canvas_ParallelVuzezuzo")
                                          ->GetComponent<engine::Canvas>()
                                          ->m_nSortingOrder);
    EXPECT_TRUE(TakesTaps(settings + "Window/Button_Close"));
    EXPECT_TRUE(TakesTaps(settings + "Window/Page_Setting/Button_BGM"));
    ASSERT_TRUE(D().Click(settings + "Window/Button_Close"));
    D().Step(2);
    // The travel-point panel, and the point window it opens, over the lobby too.
    const std::string travel = "Canvas_Menu/UI_ParallelCommon/UI_TravelPoint/Panel/Rirerurav Travel Point";
    ASSERT_TRUE(D().Find(travel)->ActiveInHierarchy());
    EXPECT_TRUE(TakesTaps(travel));
    // As its button does (the new player's tutorial keeps the panel's buttons off here).
    QJBattleParallelCommonUI::Instance->m_PointViewUI->StartUI();
    D().Step(2);
    const std::string point = "Canvas_Menu/UI_ParallelCommon/UI_PointView/Window/Button_Close";
    ASSERT_TRUE(D().Find(point)->ActiveInHierarchy());
    EXPECT_TRUE(TakesTaps(point));
    ASSERT_TRUE(D().Click(point));
    D().Step(2);
    EXPECT_FALSE(D().Find(settings)->ActiveInHierarchy());
    EXPECT_TRUE(TakesTaps(kLobby + "Top/Button_Menu"));

    // Back on the main screen the menus are where they were, their own menu shown again.
    ASSERT_TRUE(D().Click(kLobby + "Top/Button_Back"));
    D().StepSeconds(3.0f);
    ASSERT_EQ(Mode(), eGameMode::Battle);
    EXPECT_EQ(menus->m_nSortingOrder, mainOrder);
    EXPECT_TRUE(D().Find("Canvas_Menu/UI_Menu")->ActiveInHierarchy());
}

TEST_F(SideModesInTheGameScene, TheRaidTabsSwitchPanesAndALaterVisitReopensTheLastTab) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    onoff.Values().m_bRaid = true;
    EnterByTheCrystal();
    ASSERT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    ASSERT_TRUE(Shown("Tabs/Button_RaidBig") && Shown("Tabs/Button_RaidSmall"));
    ASSERT_TRUE(D().Click(kLobby + "Tabs/Button_RaidSmall"));
    D().Step();
    EXPECT_EQ(Lobby().GetCurrentPddMode(), PddMode::RaidSmall);
    EXPECT_TRUE(Shown("Panes/Pane_RaidSmall"));
    EXPECT_FALSE(Shown("Panes/Pane_StageList"));
    EXPECT_TRUE(TabOn("Button_RaidSmall"));
    EXPECT_FALSE(TabOn("Button_PDD") || TabOn("Button_RaidBig"));
    ASSERT_TRUE(D().Click(kLobby + "Top/Button_Back"));
    D().StepSeconds(3.0f);
    ASSERT_EQ(Mode(), eGameMode::Battle);

    EnterByTheCrystal();
    ASSERT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    EXPECT_EQ(Lobby().GetCurrentPddMode(), PddMode::RaidSmall);
    EXPECT_TRUE(Shown("Panes/Pane_RaidSmall"));
    EXPECT_FALSE(Shown("Panes/Pane_StageList") || Shown("Panes/Pane_RaidBig"));
}

TEST_F(SideModesInTheGameScene, ThirtySecondsWithoutATouchLeaveButATouchRestartsTheCount) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    EnterByTheCrystal();
    ASSERT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    D().StepSeconds(20.0f);
    EXPECT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    engine::Input::InjectPointerDown({5.0f, 5.0f});
    D().Step(2);
    engine::Input::InjectPointerUp({5.0f, 5.0f});
    D().Step();
    EXPECT_GT(Lobby().ReturnTime(), 29.0f);
    D().StepSeconds(25.0f);
    EXPECT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    D().StepSeconds(8.0f);
    EXPECT_EQ(Mode(), eGameMode::Battle);
    EXPECT_FALSE(D().Find(kLobby)->ActiveInHierarchy());
}

// The recharge time in seconds up to a minute, then in started minutes capped at the step.
TEST_F(SideModesInTheGameScene, TheLobbysCrystalTimerCountsSecondsThenStartedMinutes) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    EnterByTheCrystal();
    ASSERT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    QJNetwork_GameData& net = *QJNetwork_GameData::Instance;
    const auto fmt = [&](const char* key, int n) {
        std::string t = Text(key);
        return t.replace(t.find("{0}"), 3, std::to_string(n));
    };
    struct Case {
        const char* full;  // crystals full at, the clock at 12:00:00
        int64_t step;
        std::string timer;
    } cases[] = {{"2026-12-26T12:01:01", 600, fmt("nextcharge_minute", 2)},
                 {"2026-12-26T12:59:59", 1800, fmt("nextcharge_minute", 30)},
                 {"2026-12-26T12:01:00", 600, fmt("nextcharge_second", 60)},
                 {"2026-12-26T11:00:00", 600, Text("nextcharge_full")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        ASSERT_TRUE(net.Set_ServerNow("2026-12-26T12:00:00"));
        net.Set_crystal(QJNetwork_GameData::Dict(c.full), QJNetwork_GameData::Dict(5),
                        QJNetwork_GameData::Dict(c.step));
        Lobby().SetCrystalValues();
        EXPECT_EQ(Label("Top/Text_RemainTime"), c.timer);
        EXPECT_EQ(Label("Top/Text_Crystal"), "x" + std::to_string(net.crystal()));
    }
}

// The mirror's crystal calls reach the lobby through the side modes' answer (which the root's one
// mirror answer forwards to): every crystal change (and every second of the mirror's clock, which
// recounts the crystals) refreshes its counter and timer, and through them the raid tabs' clocks.
// Nothing refreshed them before, so after a raid the small raids' refresh button stayed disabled.
TEST_F(SideModesInTheGameScene, TheMirrorsCrystalCountReachesTheLobbyByItself) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    EnterByTheCrystal();
    ASSERT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    struct CrystalsToTheSideModes : QJShellMirrorHooks {  // the shell answers the game mode
        void Parallel_SetCrystalValues() override { QJModesSeams::SetCrystalValues(); }
    } mirror;
    QJNetworkHooks& before = QJNetworkHooks::Get();
    QJNetworkHooks::Install(&mirror);
    QJNetwork_GameData& net = *QJNetwork_GameData::Instance;
    ASSERT_TRUE(net.Set_ServerNow("2026-12-26T12:00:00"));
    net.Set_crystal(QJNetwork_GameData::Dict("2026-12-26T12:00:50"), QJNetwork_GameData::Dict(5),
                    QJNetwork_GameData::Dict(60));  // four crystals, the fifth in 50 s
    std::string timer = Text("nextcharge_second");
    timer.replace(timer.find("{0}"), 3, "50");
    EXPECT_EQ(Label("Top/Text_Crystal"), "x4");
    EXPECT_EQ(Label("Top/Text_RemainTime"), timer);
    QJNetworkHooks::Install(&before);
}

TEST_F(SideModesInTheGameScene, WithTheShippedSwitchTheCrystalDoesNotSwitch) {
    EnterByTheCrystal();
    EXPECT_EQ(Mode(), eGameMode::Battle);
    EXPECT_FALSE(D().Find(kLobby)->ActiveInHierarchy());
}

TEST_F(SideModesInTheGameScene, TheMuseumsPlaygroundButtonEntersTheSideModesOnlyFromTheMainScreen) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    ASSERT_NE(QJBattleMenuUI::Instance, nullptr);
    QJBattleMenuUI::Instance->ChangeMenuTab(4);  // as the tab button (off in the new player's tutorial)
    D().Step(1);
    const std::string playground = "Canvas_Menu/UI_Menu/Panels/View_Museum/Header/Button_Playground";
    engine::Object* button = D().Find(playground);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(D().Click(playground));
    D().StepSeconds(1.5f);
    ASSERT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    EXPECT_TRUE(D().Find(kLobby)->ActiveInHierarchy());
    // From the side modes the same button changes nothing.
    ASSERT_NE(QJBattleUI_View_Museum::Instance, nullptr);
    QJBattleUI_View_Museum::Instance->OnButtonClick(button);
    D().StepSeconds(1.5f);
    EXPECT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    EXPECT_TRUE(D().Find(kLobby)->ActiveInHierarchy());
}

}  // namespace
