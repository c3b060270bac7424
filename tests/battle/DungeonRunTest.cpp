// The dungeon strip on the headless driver: waves every 10 m, the floor change chain, the boss
// phases and clock, the time-over retreat and the advert offer.
#include "BattleFixture.h"

#include "battle/QJBoxCollider2D.h"

#include "battle/QJCharacter.h"
#include "battle/QJInGameUI_GetGoldText.h"
#include "gamedata/QJGameData_CharacterMonster.h"

namespace {

// Puts the run at a finished wave of the current floor: the next tick makes the next wave.
void placeAfterWave(QJGameData& gd, QJBattleDungeon& d, uint32_t stage, uint32_t dist) {
    d.EndBattle();
    gd.SetDungeonStage(stage);
    gd.SetDungeonDist(dist);
    gd.SetDungeonDistTarget(dist);
    gd.ClearMonster_Dungeon();
    d.StartBattle();
}

bool hasMonsterUnits(QJBattleDungeon& d) { return !d.ListMonsters().empty(); }

// The boss of a fresh party brings the advert offer first; declining it places the boss.
void placeBoss(engine::TestDriver& driver, QJGameData& gd, QJBattleDungeon& d, uint32_t stage,
               uint32_t dist) {
    placeAfterWave(gd, d, stage, dist);
    if (d.IsPauseAskAds()) {
        d.CancelAskAds();
        driver.Step(1);
    }
}

}  // namespace

TEST_F(BattleTest, AWaveWaitsEveryTenMetres) {
    StartScene();
    std::vector<uint32_t> targets{GD().DungeonDistTarget()};
    ASSERT_TRUE(StepUntil(
        [&] {
            if (GD().DungeonDistTarget() != targets.back()) targets.push_back(GD().DungeonDistTarget());
            return GD().DungeonDistTarget() >= 40;
        },
        240.0f));
    EXPECT_EQ(targets, (std::vector<uint32_t>{10, 20, 30, 40}));
    // The camera never passes the wave's point; the walk area moves with the waves.
    EXPECT_LE(Dungeon().CurrentCamX(), Dungeon().CurrentTargetX());
    EXPECT_EQ(Dungeon().CurrentTargetX(), 40.0f * 40.0f);
    EXPECT_EQ(Dungeon().GetWanderAreaBoxCollider().left + Dungeon().GetWanderAreaBoxCollider().right,
              2.0f * (Dungeon().CurrentTargetX() + Dungeon().m_BoxCollider_Area->m_vOffset.x));
    // Each cleared wave paid its drop through the pop-up and the top display.
    EXPECT_GT(GD().ZBNGold(), ZBBigDouble::Zero);
}

TEST_F(BattleTest, TheFloorChangeIsATimedChainThatEndingTheBattleCancels) {
    StartScene();
    placeAfterWave(GD(), Dungeon(), 4, 100);
    EXPECT_TRUE(Dungeon().IsPauseTime());
    EXPECT_TRUE(Dungeon().IsInvoking("gotoNextFloor"));
    StepSeconds(0.15f);
    EXPECT_TRUE(Dungeon().IsInvoking("gotoNextFloor_sub"));
    StepSeconds(1.5f);
    EXPECT_TRUE(Dungeon().IsInvoking("gotoNextFloor_sub2"));
    EXPECT_EQ(GD().DungeonStage(), 4u);
    StepSeconds(0.6f);
    EXPECT_EQ(GD().DungeonStage(), 5u);
    EXPECT_EQ(GD().DungeonDist(), 0u);
    EXPECT_FALSE(Dungeon().IsPauseTime());
    EXPECT_TRUE(StepUntil([&] { return GD().DungeonDistTarget() == 10u; }, 1.0f));

    // Ended half way, the chain stops; the next start begins the change again from the stored state.
    placeAfterWave(GD(), Dungeon(), 7, 100);
    StepSeconds(0.5f);
    Dungeon().EndBattle();
    EXPECT_FALSE(Dungeon().IsInvoking());
    StepSeconds(3.0f);
    EXPECT_EQ(GD().DungeonStage(), 7u);
    Dungeon().StartBattle();
    StepSeconds(2.5f);
    EXPECT_EQ(GD().DungeonStage(), 8u);
}

TEST_F(BattleTest, BossPhasesAndClock) {
    StartScene();
    placeBoss(Driver(), GD(), Dungeon(), 1, 90);
    ASSERT_EQ(GD().DungeonDistTarget(), 100u);
    ASSERT_EQ(Dungeon().BossState(), QJBattleDungeon::eBossState::Appear);
    EXPECT_TRUE(m_menus.BossBanner());
    EXPECT_TRUE(m_menus.BossTime());
    const float t0 = GD().DungeonBossTime();
    EXPECT_FLOAT_EQ(t0, Calc().GetBoss_TimeLimit() + 0.99f);
    // The clock waits for the party to reach the boss.
    ASSERT_TRUE(StepUntil([&] { return GD().DungeonDist() >= 100; }, 30.0f));
    EXPECT_FLOAT_EQ(GD().DungeonBossTime(), t0);
    Step(2);
    EXPECT_EQ(Dungeon().BossState(), QJBattleDungeon::eBossState::Fight);
    StepSeconds(1.0f);
    EXPECT_LT(GD().DungeonBossTime(), t0 - 0.9f);
}

// After an offline run the wave targets keep an offset (105 m): the clock must start there too.
TEST_F(BattleTest, TheBossClockStartsPastOneHundredMetres) {
    StartScene();
    placeBoss(Driver(), GD(), Dungeon(), 1, 95);
    ASSERT_EQ(GD().DungeonDistTarget(), 105u);
    ASSERT_EQ(Dungeon().BossState(), QJBattleDungeon::eBossState::Appear);
    ASSERT_TRUE(
        StepUntil([&] { return Dungeon().BossState() == QJBattleDungeon::eBossState::Fight; }, 40.0f));
    EXPECT_GE(GD().DungeonDist(), 100u);
    EXPECT_LE(GD().DungeonDist(), 105u);
}

TEST_F(BattleTest, TimeOverRetreatsInFourTimedSteps) {
    StartScene();
    placeBoss(Driver(), GD(), Dungeon(), 2, 90);
    ASSERT_TRUE(
        StepUntil([&] { return Dungeon().BossState() == QJBattleDungeon::eBossState::Fight; }, 40.0f));
    // Far too strong to kill in time.
    GD().ListMonster().front()->ForceSetHP_Current(ZBBigDouble(1.0e30));
    GD().SetDungeonBossTime(0.5f);
    ASSERT_TRUE(
        StepUntil([&] { return Dungeon().BossState() == QJBattleDungeon::eBossState::TimeOver; }, 1.0f));
    const uint32_t R = Calc().GetBoss_TimeOver_ReturnDist();
    EXPECT_EQ(GD().DungeonDistTarget(), 90 - 10 * R);
    EXPECT_EQ(GD().DungeonDist(), 90 - 10 * R);
    EXPECT_EQ(GD().DungeonBossRetryCount(), 1u);
    EXPECT_TRUE(GD().ListMonster().empty());
    EXPECT_EQ(Dungeon().ListMonsters().size(), 1u);  // the boss stays on the strip
    EXPECT_TRUE(Dungeon().IsInvoking("processBossTimeOver_step2"));
    StepSeconds(1.05f);
    EXPECT_TRUE(Dungeon().IsInvoking("processBossTimeOver_step3"));
    StepSeconds(1.0f);
    EXPECT_EQ(Dungeon().BossState(), QJBattleDungeon::eBossState::TimeOverScroll);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Dungeon().CurrentCamX(), static_cast<float>(GD().DungeonDist()) * 40.0f);
    StepSeconds(1.05f);
    EXPECT_EQ(Dungeon().BossState(), QJBattleDungeon::eBossState::None);
    EXPECT_FALSE(m_menus.BossBanner());
    Step(2);
    EXPECT_EQ(GD().DungeonDistTarget(), 100 - 10 * R);  // the given-back waves come again
}

// The offer halves a boss the party cannot kill in time; with no advert to play the boss keeps
// its HP and the daily advert mission does not move.
TEST_F(BattleTest, AdvertOfferWithAndWithoutAnAdvert) {
    StartScene();
    FakeServer& server = ConnectToServer();
    for (const bool bAdvert : {false, true}) {
        SCOPED_TRACE(bAdvert ? "advert" : "no advert");
        m_shell.nAdsType = bAdvert ? 1 : -1;
        const int offers = m_menus.AdsOffers();
        GD().SetDungeonBossRetryCount(0);
        placeAfterWave(GD(), Dungeon(), 3, 90);
        ASSERT_EQ(m_menus.AdsOffers(), offers + 1);
        ASSERT_TRUE(Dungeon().IsPauseAskAds());
        const ZBBigDouble hp = GD().ListMonster().front()->GetHP_Current();
        uint32_t daily0 = 0;
        for (const auto& a : GD().ListAchievementDaily())
            daily0 += a->GetProgress();
        Dungeon().OkAskAds();
        EXPECT_FALSE(Dungeon().IsPauseAskAds());
        uint32_t daily1 = 0;
        for (const auto& a : GD().ListAchievementDaily())
            daily1 += a->GetProgress();
        if (bAdvert) {
            EXPECT_EQ(GD().ListMonster().front()->GetHP_Current(), hp / 2.0);
            EXPECT_EQ(GD().DungeonBossRetryCount(), 1024u);
            EXPECT_GT(daily1, daily0);
        } else {
            EXPECT_EQ(GD().ListMonster().front()->GetHP_Current(), hp);
            EXPECT_EQ(GD().DungeonBossRetryCount(), 0u);
            EXPECT_EQ(daily1, daily0);
            EXPECT_EQ(m_shell.notices.size(), 1u);
        }
        // The server hears of the view, played or not.
        Step(2);
        const std::vector<FakeServer::Dict> views = server.Requests("view_ads3");
        ASSERT_EQ(views.size(), bAdvert ? 2u : 1u);
        EXPECT_EQ(views.back().value("viewsuccess", !bAdvert), bAdvert) << views.back().dump();
        // Declined or not, the run goes on and places the boss.
        EXPECT_TRUE(StepUntil([&] { return hasMonsterUnits(Dungeon()); }, 1.0f));
    }
}

// A gain still on its way when the battle ends is credited, not dropped.
TEST_F(BattleTest, AGainInFlightIsCreditedWhenTheBattleEnds) {
    StartScene();
    ASSERT_TRUE(StepUntil([&] { return Dungeon().m_GetGoldText->IsEnabled(); }, 60.0f));
    const ZBBigDouble carried = Dungeon().m_GetGoldText->Gold();
    const ZBBigDouble gold0 = GD().ZBNGold();
    Dungeon().EndBattle();
    EXPECT_FALSE(Dungeon().m_GetGoldText->IsEnabled());
    EXPECT_EQ(GD().ZBNGold(), gold0 + carried);
}

// Ending a strip finishes its running flashes, puffs and shots; none is left to go on at the
// next start.
TEST_F(BattleTest, EndingTheBattleFinishesItsRunningEffects) {
    StartScene();
    engine::Object* root = Dungeon().GetEffectsRoot();
    ASSERT_NE(root, nullptr);
    auto running = [&] {
        size_t n = 0;
        for (size_t i = 0; i < root->ChildCount(); ++i)
            n += root->GetChild(i)->ActiveSelf();
        return n;
    };
    ASSERT_TRUE(StepUntil([&] { return running() > 0; }, 30.0f));
    const size_t children = root->ChildCount();
    Dungeon().EndBattle();
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(root->ChildCount(), children);  // they stay under the root, switched off
    Dungeon().StartBattle();
    EXPECT_EQ(running(), 0u);
}
