// The side modes as the running game scene carries them: entered from the castle's crystal
// counter behind the fades, the lobby's tabs, and left by the back key or by 30 s without a touch.
#include <filesystem>
#include <memory>

#include "AppFixture.h"
#include "app/QJBackButtonManager.h"
#include "app/QJGameMain.h"
#include "app/QJShellBattleLink.h"
#include "engine/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBButton.h"
#include "modes/QJModesSeams.h"
#include "modes/raids/QJWorldRaidUI_Util.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_Battle_Castle_Crystal.h"
#include "ui/windows/QJBattleUI_View_Museum.h"

namespace {

using PddMode = QJParallelVuzezuzoUI_Common::ePDD_Mode;
const std::string kLobby = "ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/";

class SideModesInTheGameScene : public AppTest {
protected:
    void SetUp() override {
        if (!HaveGameScene()) GTEST_SKIP() << "the game scene is not in this tree";
        QJModesSeams::Install();  // as the game's start-up does
        StartGameScene(1.0f);
        ASSERT_NE(QJGameMain::Instance, nullptr);
        ASSERT_EQ(QJGameMain::Instance->GameMode(), eGameMode::Battle);
        // The fake network keeps no server-state mirror: the test holds one.
        if (QJNetwork_GameData::Instance == nullptr) {
            m_ownNet = std::make_unique<QJNetwork_GameData>();
            m_ownNet->Awake();
        }
        QJNetwork_GameData::Instance->Set_piglandcount(2);  // far enough for the side modes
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
        m_ownNet.reset();
        QJModesSeams::Uninstall();
    }
    std::unique_ptr<QJNetwork_GameData> m_ownNet;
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
    EXPECT_FALSE(Shown("Image_Fade"));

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

// As the game installs them, the mirror's calls reach the lobby: every crystal change (and every
// second of the mirror's clock, which recounts the crystals) refreshes its counter and timer, and
// through them the raid tabs' clocks. Nothing refreshed them before, so after a raid the small
// raids' refresh button stayed disabled.
TEST_F(SideModesInTheGameScene, TheMirrorsCrystalCountReachesTheLobbyByItself) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    EnterByTheCrystal();
    ASSERT_EQ(Mode(), eGameMode::ParallelVuzezuzo);
    QJNetwork_GameDataHooks& before = QJNetwork_GameDataHooks::Get();
    QJNetwork_GameDataHooks::Install(&QJModesSeams::MirrorHooks());
    QJNetwork_GameData& net = *QJNetwork_GameData::Instance;
    ASSERT_TRUE(net.Set_ServerNow("2026-12-26T12:00:00"));
    net.Set_crystal(QJNetwork_GameData::Dict("2026-12-26T12:00:50"), QJNetwork_GameData::Dict(5),
                    QJNetwork_GameData::Dict(60));  // four crystals, the fifth in 50 s
    std::string timer = Text("nextcharge_second");
    timer.replace(timer.find("{0}"), 3, "50");
    EXPECT_EQ(Label("Top/Text_Crystal"), "x4");
    EXPECT_EQ(Label("Top/Text_RemainTime"), timer);
    QJNetwork_GameDataHooks::Install(&before);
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
