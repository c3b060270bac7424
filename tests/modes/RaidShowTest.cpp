// The raid show and its HUD behind the lobby's fades: the 4.999 s show running the boss HP down to
// the server's value in its last 2 s, the 10 s result, the totals of a big raid's reply (only those
// it carried), the end asked once by a tap and the countdown, the team layout and doll counters.

#include "RaidTabsFixture.h"
#include "modes/raids/QJWorldRaid_BattleUI.h"
#include "modes/raids/QJWorldRaid_GameMain.h"
#include "tests/common/SideModeScene.h"

namespace {

using Manager = QJParallelVuzezuzoManager;
using Mode = Manager::eParallelVuzezuzoMode;
using HUD = QJWorldRaid_BattleUI;
using Show = QJWorldRaid_GameMain;
using Status = HUD::eStatus;

class RaidShow : public RaidTabs {
protected:
    void SetUp() override {
        RaidTabs::SetUp();
        m_manager->StartParallelVuzezuzoMode();
        Lobby().OnButtonClick(Lobby().m_Button_RaidBig->GetObject());
        Take("raidbig_getlist");
        ASSERT_NE(Show::Instance, nullptr);
        m_hud = Show::Instance->m_BattleUI->GetComponent<HUD>();
        ASSERT_NE(m_hud, nullptr);
    }
    // A big-raid attack of 1000 damage on a boss at 5000 of 10000 HP, then the fade into the show.
    void Attack(Dict reply) {
        sidemode::StartBigRaid(*m_manager, *m_driver, sidemode::BigRaidRow(10000, 5000), reply, 3, 0.5f);
        ASSERT_EQ(m_manager->CurrentMode(), Mode::PlayRaidBig);
    }
    void Frames(float fSeconds, float dt = 1.0f / 60.0f) {
        for (float t = 0.0f; t < fSeconds - 1e-4f; t += dt)
            m_driver->StepSeconds(dt);
    }
    std::string HP() { return TextOf(m_hud->m_Text_HP_Current); }
    HUD* m_hud = nullptr;
};

TEST_F(RaidShow, TheBossHPStandsThenRunsDownInTheLastTwoSecondsAndTheResultShows) {
    Attack(Dict{{"success", true},
                {"damage", 1000},
                {"newHP", 4000},
                {"dollCount", 2},
                {"isDead", false},
                {"addedGem", 10},
                {"totalGem", 510},
                {"addedRaidToken", 1},
                {"totalRaidToken", 6}});
    ASSERT_EQ(m_hud->GameStatus(), Status::Playing);
    EXPECT_EQ(HP(), "5,000");
    EXPECT_EQ(TextOf(m_hud->m_Text_HP_Max), "10,000");
    // 4.999 s of show in steps of 1/60 s: unchanged until less than 2 s remain.
    const float dt = 1.0f / 60.0f;
    int frames = 0;
    while (m_hud->PlayTime() - dt >= 2.0f) {
        m_driver->StepSeconds(dt);
        ++frames;
    }
    EXPECT_EQ(HP(), "5,000");
    m_driver->StepSeconds(dt);
    EXPECT_NE(HP(), "5,000");
    // Half-way through the last two seconds: 4000 + trunc(0.5 x 1000).
    while (m_hud->PlayTime() > 1.0f)
        m_driver->StepSeconds(dt);
    EXPECT_NEAR(std::stod(std::string(HP()).erase(1, 1)), 4500.0, 10.0);
    while (m_hud->GameStatus() == Status::Playing)
        m_driver->StepSeconds(dt);
    EXPECT_EQ(HP(), "4,000");
    EXPECT_TRUE(m_hud->m_GO_Result->ActiveSelf());
    EXPECT_TRUE(m_hud->m_GO_Result_Reward->ActiveSelf());
    EXPECT_EQ(m_net.gem(), 510u);
    EXPECT_EQ(m_net.raidtoken(), 6u);
    EXPECT_EQ(TextOf(m_hud->m_Text_Result_Damage), ZBStringFormat::Format(T("RAIDRESULT_damage"), 1000));
    // Two doll counters for the player's team, none for the absent teams; no kings, no labels.
    EXPECT_EQ(Show::Instance->TeamDollCounts(), (std::vector<int32_t>{2, 0, 0, 0}));
    for (const auto& h : m_hud->m_Array_RT_Team)
        EXPECT_FALSE(h->ActiveSelf());
    // A tap and the countdown both ask for the end; the show ends once, behind the fade.
    m_hud->OnButtonClick(m_hud->m_GO_Result.Get());
    Frames(0.2f);
    m_hud->OnButtonClick(m_hud->m_GO_Result.Get());
    Frames(0.4f);
    EXPECT_EQ(m_manager->CurrentMode(), Mode::StageList);
    EXPECT_EQ(m_hud->GameStatus(), Status::None);
    EXPECT_FALSE(Show::Instance->GetObject()->ActiveSelf());
    // Back in the lobby, the tab fetched its list again at once.
    EXPECT_EQ(Take("raidbig_getlist").size(), 1u);
}

// A big-raid reply without its totals leaves the gem and token counts as they were: no zeroed gems,
// no token total from an earlier attack.
TEST_F(RaidShow, AReplyWithoutTotalsLeavesTheCountsAsTheyAre) {
    m_net.SetTotalGem(Dict(300));
    m_net.SetRaidToken(4);
    Attack(Dict{{"success", true}, {"damage", 1000}, {"newHP", 4000}, {"totalRaidToken", 9}});
    Frames(5.1f);
    ASSERT_EQ(m_hud->GameStatus(), Status::Result);
    EXPECT_EQ(m_net.gem(), 300u);
    EXPECT_EQ(m_net.raidtoken(), 9u);
    Frames(11.0f);  // the countdown ends the show by itself
    EXPECT_EQ(m_manager->CurrentMode(), Mode::StageList);
    Take("raidbig_getlist");
    Attack(Dict{{"success", true}, {"damage", 0}, {"newHP", 5000}});
    Frames(5.1f);
    EXPECT_EQ(m_net.raidtoken(), 9u);
    EXPECT_EQ(HP(), "5,000");  // no damage: the HP never moves
}

TEST_F(RaidShow, TeamsStandInFourGroupsAroundTheBoss) {
    Show& show = *Show::Instance;
    show.dungeonDist(0);
    show.dungeonDistTarget(10);
    // Leaders: the player's 100 px left of its x, the others 400 px further right, teams 2 and 3
    // mirrored about x 400.
    const struct {
        int nPosY, nPosX;
        float x;
    } leaders[] = {{-1, -1, -100.0f}, {1, -1, 300.0f}, {-1, 1, 500.0f}, {1, 1, 500.0f}};
    for (const auto& l : leaders)
        EXPECT_FLOAT_EQ(show.getPlayerStartPos(nullptr, 0, l.nPosY, l.nPosX).x, l.x) << l.nPosY << l.nPosX;
    // The king stands on the outer edge of its row; others inside their band.
    const engine::Vec3 king = show.getPlayerStartPos(nullptr, Show::kKingIndex, -1, -1);
    const engine::Vec3 member = show.getPlayerStartPos(nullptr, 3, -1, -1);
    EXPECT_LT(king.y, member.y + 1e-3f);
    EXPECT_GE(member.x, -200.0f);
    EXPECT_LE(member.x, -100.0f);
    EXPECT_EQ(Show::BackgroundName(3), "stage_p_xx");
    EXPECT_EQ(Show::BackgroundName(7), "stage_p_07");
    // The wander area is the open ground left and right of the boss.
    const float y = show.getPlayerStartPos(nullptr, 0, 0, -1).y - 10.0f;
    EXPECT_TRUE(show.GetWanderAreaBoxColliderCheck({100.0f, y, 0.0f}));
    EXPECT_TRUE(show.GetWanderAreaBoxColliderCheck({700.0f, y, 0.0f}));
    EXPECT_FALSE(show.GetWanderAreaBoxColliderCheck({400.0f, y, 0.0f}));
}

}  // namespace
