// The castle strip: two monsters always, orbs for each kill through the top display, the pig show.
#include "BattleFixture.h"

#include "battle/QJCharacter.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJInGameUI_GetOrbText.h"
#include "engine/Object.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJGameData_CharacterDefender.h"
#include "network/QJNetwork_GameData.h"

TEST_F(BattleTest, TheCastleKeepsTwoMonstersAndPaysOrbs) {
    StartScene();
    EXPECT_EQ(Castle().LivingMonsterCount(), 2);
    const uint64_t kills0 = GD().Statistics().TotalKilledMonster();
    bool bAlwaysTwo = true;
    for (int i = 0; i < 60 * 40; ++i) {
        Step(1);
        bAlwaysTwo = bAlwaysTwo && Castle().LivingMonsterCount() == 2;
    }
    EXPECT_TRUE(bAlwaysTwo);
    EXPECT_GT(GD().Statistics().TotalKilledMonster(), kills0 + 2);
    // The orbs reached the player through the orb texts' fly-ins (the first two seconds of a run
    // pay none).
    EXPECT_GT(GD().ZBNMonsterOrb(), ZBBigDouble::Zero);
}

// The pig NPCs are hidden (switched off) between their shows: the kills broadcast meanwhile must
// not pile up in their machines, which do not tick.
TEST_F(BattleTest, HiddenPigsCollectNoMessagesBetweenShows) {
    StartScene();
    QJCharacter* pigking = Castle().NPC_Pigking();
    ASSERT_NE(pigking, nullptr);
    ASSERT_FALSE(Castle().IsNpcPlaying());
    const uint64_t kills0 = GD().Statistics().TotalKilledMonster();
    StepSeconds(20.0f);
    ASSERT_GT(GD().Statistics().TotalKilledMonster(), kills0);
    ASSERT_FALSE(pigking->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(pigking->GetCharacterSM()->QueuedMessageCount(), 0u);
    EXPECT_EQ(pigking->GetControllerSM()->QueuedMessageCount(), 0u);
}

// A boss time-out lowers the monster level below the castle's monsters: their kills pay no orbs
// (they are above the level tolerance) but the castle stays filled.
TEST_F(BattleTest, TheCastleStaysFilledWhenTheMonsterLevelDrops) {
    StartScene();
    GD().SetDungeonStage(2);
    Castle().EndBattle();
    Castle().StartBattle();
    GD().SetDungeonStage(1);
    Driver().Log().Clear();
    bool bAlwaysTwo = true;
    ASSERT_TRUE(StepUntil(
        [&] {
            bAlwaysTwo = bAlwaysTwo && Castle().LivingMonsterCount() == 2;
            return Driver().Log().Contains("monster level > currentstage level");
        },
        120.0f));
    StepSeconds(1.0f);
    EXPECT_TRUE(bAlwaysTwo);
    EXPECT_EQ(Castle().LivingMonsterCount(), 2);
}

TEST_F(BattleTest, PigShowCycleAndClick) {
    StartScene();
    FakeServer& server = ConnectToServer();
    // Travel points are left to earn today.
    QJNetwork_GameData::Dict points = {{"nickname", "tester"}, {"pointmax", 10}};
    QJNetwork_GameData::Instance->SetPointData(&points);
    Castle().TutorialShowCastle();  // the next tick starts a show
    Step(2);
    ASSERT_TRUE(Castle().IsNpcPlaying());
    EXPECT_FLOAT_EQ(Castle().NPCTime(), 30.0f - Driver().Dt());
    const float atk0 = GD().BuffTime_Attack(), move0 = GD().BuffTime_MoveSpeed();
    Castle().OnPigClicked(true);
    Castle().OnPigClicked(true);  // a second tap in the same show does nothing
    EXPECT_FLOAT_EQ(GD().BuffTime_Attack(), atk0 + 30.0f);
    EXPECT_FLOAT_EQ(GD().BuffTime_MoveSpeed(), move0 + 30.0f);
    EXPECT_EQ(GD().Statistics().TotalPigClick(), 1u);
    // The drop bounces, then flies to its counter and is credited.
    const ZBBigDouble gold0 = GD().ZBNGold(), pig0 = GD().ZBNPigTail();
    StepSeconds(2.5f);
    EXPECT_TRUE(GD().ZBNGold() > gold0 || GD().ZBNPigTail() > pig0);
    StepSeconds(28.0f);
    EXPECT_FALSE(Castle().IsNpcPlaying());
    EXPECT_NEAR(Castle().NPCTime(), Calc().GetPigshow_Time() - 30.0f, 0.5f);
    // The one tap that counted earned a travel point at the server.
    const std::vector<FakeServer::Dict> earned = server.Requests("earnpoint");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].value("pointtype", ""), "pigclick");
}

// A busy orb text taken over by a new kill credits what it still carried.
TEST_F(BattleTest, AReusedOrbTextCreditsWhatItCarried) {
    StartScene();
    StepSeconds(2.5f);  // the player state pays no orbs in a run's first two seconds
    for (QJInGameUI_GetOrbText* t : Castle().OrbTexts())
        t->Initialize(2001, ZBBigDouble(7.0));
    const ZBBigDouble orbs0 = GD().ZBNMonsterOrb();
    Castle().OrbTexts()[3]->ClearGetOrb();
    EXPECT_EQ(GD().ZBNMonsterOrb(), orbs0 + ZBBigDouble(7.0));
    // Ending the strip credits the other nine.
    Castle().EndBattle();
    EXPECT_EQ(GD().ZBNMonsterOrb(), orbs0 + ZBBigDouble(70.0));
}

TEST_F(BattleTest, OfflineOrbStepCountsWholeSecondsOfKills) {
    StartScene();
    const uint64_t kills0 = GD().Statistics().TotalKilledMonster();
    ZBBigDouble orbs;
    Castle().DoOfflineCalc_sec(30.9f, orbs);
    EXPECT_EQ(GD().Statistics().TotalKilledMonster(), kills0 + 60);
    EXPECT_GT(orbs, ZBBigDouble::Zero);
}

// The offline orbs of one step are the orb count of the level the dungeon stands at
// (10 x stage + target / 10 - 10), times two a second, times the random factor.
TEST_F(BattleTest, OfflineOrbsAreTheDungeonLevelsOrbCount) {
    StartScene();
    QJGameData_Calc& calc = *QJGameData_Calc::Instance;
    calc.MutableCalcValues().orb_multmin = 1.5f;
    calc.MutableCalcValues().orb_multmax = 1.5f;
    if (QJGameData_CharacterDefender* d = GD().GetDefenderGameData(1001)) d->SetCurrentSkillDuration(0.0f);
    struct Case {
        uint32_t stage, target;
        float tick;
        uint64_t level;
    };
    for (const Case& c : {Case{1, 10, 1.0f, 1}, Case{7, 40, 4.0f, 64}, Case{30, 90, 2.5f, 299}}) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " target " << c.target);
        GD().SetDungeonStage(c.stage);
        GD().SetDungeonDistTarget(c.target);
        ZBBigDouble orbs;
        Castle().DoOfflineCalc_sec(c.tick, orbs);
        const ZBBigDouble expected =
            ZBBigDouble::Floor(calc.GetOrbCountByLevel(c.level) * (2.0 * 1.5 * static_cast<double>(c.tick)));
        EXPECT_EQ(orbs, expected);
    }
}
