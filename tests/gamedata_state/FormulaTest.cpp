// The balance formulas against the shipped constants, worked by hand from their rules, and the
// two hazards: a block step of 0 and powers beyond the double range.
#include <cmath>

#include "StateFixture.h"

namespace {

ZBBigDouble walk(double start, const double* factors, uint64_t from, uint64_t to) {
    ZBBigDouble v(start);
    for (uint64_t i = from; i <= to; ++i)
        v.Multiply(factors[i > 1000 ? 9 : (i - 1) / 100]);
    return v;
}

}  // namespace

TEST_F(StateTest, MonsterLevelFollowsStageAndWaveTarget) {
    struct Case {
        uint32_t stage, target;
        uint64_t level;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{1, 10, 1}, Case{1, 30, 3}, Case{2, 0, 10}, Case{5, 90, 49}}) {
        GD().SetDungeonStage(c.stage);
        GD().SetDungeonDistTarget(c.target);
        EXPECT_EQ(Calc().GetCurrentMonsterLevel(), c.level) << c.stage << " " << c.target;
    }
}

TEST_F(StateTest, HitPointsWalkOneFactorPerLevelWithTheirCache) {
    const double hp[10] = {1.15, 1.1, 1.08, 1.07, 1.07, 1.05, 1.05, 1.05, 1.05, 1.05};
    EXPECT_EQ(Calc().GetHPByLevel(1), ZBBigDouble(100.0));
    EXPECT_EQ(Calc().GetHPByLevel(2), ZBBigDouble(100.0));
    EXPECT_EQ(Calc().GetHPByLevel(3), ZBBigDouble(100.0) * 1.15);
    EXPECT_EQ(Calc().GetHPByLevel(101), walk(100.0, hp, 3, 101));
    const ZBBigDouble at60 = Calc().GetHPByLevel(60);
    EXPECT_EQ(Calc().GetHPByLevel(50), walk(100.0, hp, 3, 50));
    EXPECT_EQ(Calc().GetHPByLevel(60), at60);
    EXPECT_EQ(Calc().GetHPByLevel(4321), walk(100.0, hp, 3, 4321));
}

TEST_F(StateTest, AttackDamageContinuesFromThePreviousLevel) {
    EXPECT_EQ(Calc().GetAttackDamageByLevel(0, 0, ZBBigDouble::Zero), ZBBigDouble::Zero);
    EXPECT_EQ(Calc().GetAttackDamageByLevel(1, 0, ZBBigDouble::Zero), ZBBigDouble(34.0));
    const ZBBigDouble two = Calc().GetAttackDamageByLevel(2, 1, ZBBigDouble(34.0));
    EXPECT_EQ(two, ZBBigDouble(34.0) * 1.14 * 1.14 * 1.14);
    EXPECT_EQ(Calc().GetAttackDamageByLevel(7, 7, ZBBigDouble(5.0)), ZBBigDouble(5.0));
    // A level below the old one starts again from level 1.
    EXPECT_EQ(Calc().GetAttackDamageByLevel(2, 9, ZBBigDouble(1.0e9)), two);
    const ZBBigDouble far = Calc().GetAttackDamageByLevel(900, 0, ZBBigDouble::Zero);
    EXPECT_EQ(
        Calc().GetAttackDamageByLevel(900, 400, Calc().GetAttackDamageByLevel(400, 0, ZBBigDouble::Zero)),
        far);
}

TEST_F(StateTest, LevelUpGoldUsesPowersAndGrowsItsFactorPerBlock) {
    const ZBBigDouble at1000 = ZBBigDouble(200.0) * std::pow(1.404928, 999.0);
    EXPECT_EQ(Calc().GetLevelUpGoldByLevel_noGraceOfPig(1000), at1000);
    EXPECT_EQ(Calc().GetLevelUpGoldByLevel_noGraceOfPig(1001), at1000 * std::pow(1.404928 + 0.03, 1.0));
    const ZBBigDouble at2000 = Calc().GetLevelUpGoldByLevel_noGraceOfPig(2000);
    EXPECT_EQ(Calc().GetLevelUpGoldByLevel_noGraceOfPig(2001),
              at2000 * std::pow(1.404928 + 0.03 + 0.03, 1.0));
    EXPECT_EQ(Calc().GetLevelUpGoldByLevel(1), ZBBigDouble(200.0));
}

TEST_F(StateTest, ABlockStepOfZeroCountsAsOneAndLogsOnce) {
    Calc().MutableCalcValues().levelupgold_ex_step = 0;
    Log().Clear();
    const ZBBigDouble a = Calc().GetLevelUpGoldByLevel_noGraceOfPig(1003);
    Calc().GetLevelUpGoldByLevel_noGraceOfPig(1500);
    Calc().MutableCalcValues().levelupgold_ex_step = 1;
    EXPECT_EQ(a, Calc().GetLevelUpGoldByLevel_noGraceOfPig(1003));
    EXPECT_EQ(Log().CountErrors(), 1);
}

TEST_F(StateTest, RewardsAndPigTails) {
    EXPECT_EQ(Calc().GetMonsterDropGoldByLevel(1), ZBBigDouble(300.0));
    EXPECT_EQ(Calc().GetMonsterDropGoldByLevel(11),
              ZBBigDouble::Floor(ZBBigDouble(300.0) * std::pow(1.056, 10.0)));
    EXPECT_EQ(Calc().GetOrbCountByLevel(5), ZBBigDouble::Floor(ZBBigDouble(1.0) * std::pow(1.086, 4.0)));
    EXPECT_EQ(Calc().GetOrbTypeByMonsterID(2003), 1);
    EXPECT_EQ(Calc().GetOrbTypeByMonsterID(2002), 3);
    EXPECT_EQ(Calc().GetOrbTypeByMonsterID(2099), 0);
    // The time slip's pig tails stay at pigtail_100 up to monster level 101.
    GD().SetDungeonStage(11);
    GD().SetDungeonDistTarget(10);
    EXPECT_EQ(Calc().GetCurrentMonsterLevel(), 101u);
    EXPECT_EQ(Calc().GetCurrentPigTailCount(), ZBBigDouble(200.0));
    // The pig-tail walk is cached without changing a bit of it.
    const double arg[10] = {1.02, 1.02, 1.02, 1.02, 1.01, 1.005, 1.005, 1.004, 1.004, 1.004};
    Calc().GetPigTailCountByLevel(700);
    EXPECT_EQ(Calc().GetPigTailCountByLevel(2500), walk(200.0, arg, 101, 2500));
    EXPECT_EQ(Calc().GetPigTail_LastBoss(), Calc().GetPigTail_Boss() * 3.0);
}

TEST_F(StateTest, BuildingPricesAndGold) {
    for (uint32_t level : {0u, 1u})
        EXPECT_EQ(Calc().GetBuildingPrice(1, level, 1, 1).m_hwlNeedOrb, ZBBigDouble::Zero);
    // Level 12 of plot 3 counts stage 3 + 10 and its step factor is 20 (c = 1); level 10 has 240.
    EXPECT_EQ(Calc().GetBuildingPrice(3, 12, 1, 3).m_hwlNeedOrb, ZBBigDouble(std::pow(1.42, 12.0)) * 20.0);
    EXPECT_EQ(Calc().GetBuildingPrice(3, 10, 1, 3).m_hwlNeedOrb, ZBBigDouble(std::pow(1.42, 2.0)) * 240.0);
    // Past a season's 300 stage counts the orb land value changes its factor twice: level 350 of
    // plot 5 counts 345 (45 at 1.56), level 460 counts 455 (100 at 1.56, 55 at 1.7).
    EXPECT_EQ(Calc().GetBuildingPrice(1, 350, 1, 5).m_hwlNeedOrb,
              ZBBigDouble(std::pow(1.42, 299.0) * std::pow(1.56, 45.0)) * 240.0);
    EXPECT_EQ(Calc().GetBuildingPrice(1, 460, 1, 5).m_hwlNeedOrb,
              ZBBigDouble(std::pow(1.42, 299.0) * std::pow(1.56, 100.0) * std::pow(1.7, 55.0)) * 240.0);
    EXPECT_FLOAT_EQ(Calc().GetBuildingTime(2), 60.0f);
    // Building 2 (one minute, argument 1) at level 1 of plot 2: g = 1.5, x 100 x 4 x 1 x 1.5.
    EXPECT_EQ(Calc().GetBuildingCollectGold(2, 1, 1, 2),
              ZBBigDouble::Floor(ZBBigDouble(1.5 * 100.0 * 4.0 * 1.5)));
}

TEST_F(StateTest, PowersBeyondTheDoubleRangeStayFiniteBigNumbers) {
    // Inside the double range the result is the double power exactly.
    EXPECT_EQ(Calc().getLandValueGold_sub(100), ZBBigDouble(std::pow(1.5, 99.0)));
    EXPECT_EQ(QJGameData_Calc::PowBig(1.5, 1000.0), ZBBigDouble(std::pow(1.5, 1000.0)));
    // Season 7 of the gold land value: 1.5^1999 is about 10^352.
    const ZBBigDouble g = Calc().getLandValueGold_sub(2000);
    EXPECT_TRUE(std::isfinite(g.GetValue()));
    EXPECT_EQ(g.GetMult(), 2);
    EXPECT_NEAR(std::log10(g.GetValue()) + 300.0, 1999.0 * std::log10(1.5), 1e-6);
    // The orb land value of season 8 leaves the double range too.
    const ZBBigDouble o = Calc().getLandValueOrb_sub(8 * 300 - 5, 8);
    EXPECT_TRUE(std::isfinite(o.GetValue()));
    EXPECT_GT(o.GetMult(), 0);
    EXPECT_TRUE(std::isfinite(Calc().GetBuildingCollectGold(5, 400, 9, 5).GetValue()));
    EXPECT_TRUE(std::isfinite(Calc().GetMonsterDropGoldByLevel(30000).GetValue()));
}

TEST_F(StateTest, PigShowDrawWithBothWeightsZeroIsGold) {
    Calc().MutableCalcValues().pigshow_percent_gold = 0;
    Calc().MutableCalcValues().pigshow_percent_pigtail = 0;
    EXPECT_FALSE(Calc().ChoicePigShowDrop_DropPigTail());
    Calc().MutableCalcValues().pigshow_percent_pigtail = 100;
    EXPECT_TRUE(Calc().ChoicePigShowDrop_DropPigTail());
    // Weights at the 32-bit limit (a broken dictionary) still draw without overflowing.
    Calc().MutableCalcValues().pigshow_percent_gold = 2147483647;
    Calc().MutableCalcValues().pigshow_percent_pigtail = 2147483647;
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(Calc().ChoicePigShowDrop_DropPigTail());
}
