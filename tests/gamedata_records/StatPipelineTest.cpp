// Stat pipelines of the raider, defender, monster and pet records, worked from the formulas with
// the built-in balance constants and the fixture's table values.

#include <cmath>

#include "engine/LogCapture.h"

#include "RecordsFixture.h"
#include "gamedata/QJGameData_CharacterMonster.h"
#include "gamedata/QJGameData_CharacterPet.h"
#include "gamedata/QJGameData_Realty_Stage.h"
#include "tables/QJDataTable_Building.h"

namespace {

// The DPS the recompute must give for one set of totals, in its own number types and order.
double ExpectedDPS(double dAD, float fCritProb, double dCritDamage, float fSpeed, float fMulti) {
    const double dCritHit = dAD * dCritDamage * 0.01;
    double dps = dAD * static_cast<double>(100.0f - fCritProb) * 0.01 +
                 dCritHit * static_cast<double>(fCritProb) * 0.01;
    dps = dps * static_cast<double>(fSpeed);
    if (fMulti > 10.0f) fMulti = 10.0f;
    if (fMulti > 1.0f) dps = dps + dps * static_cast<double>(fMulti - 1.0f) * 0.5;
    return dps;
}

class StatPipeline : public RecordsTest {
protected:
    void SetUp() override { MakeGameData(); }
};

TEST_F(StatPipeline, RaiderStatsAtSeveralLevels) {
    // Raider 1: V_DAMAGE 1.5, 1.2 attacks/s, 10 % for 200 %, one target.
    struct Case {
        uint64_t level;
        double handAD;  // worked by hand where short enough, else 0
    };
    const Case cases[] = {{1, 51.0}, {2, 34.0 * 1.14 * 1.14 * 1.14 * 1.5}, {100, 0}, {101, 0}, {1000, 0}};
    QJGameData_CharacterRaider& r = Raider(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        r.InitializeCharacter(1, c.level);
        const double dAD = AttackDamageOfLevel(c.level) * 1.5;
        if (c.handAD != 0) {
            EXPECT_DOUBLE_EQ(r.GetAttackDamage().ToDouble(), c.handAD);
        }
        EXPECT_EQ(r.GetAttackDamage().ToDouble(), dAD);
        EXPECT_EQ(r.GetAttackDamage_Additional().ToDouble(), 0.0);
        EXPECT_EQ(r.GetCriticalDamage().ToDouble(), 200.0);
        EXPECT_EQ(r.GetAttackDamage_Critical().ToDouble(), dAD * 200.0 * 0.01);
        EXPECT_EQ(r.GetAttackSpeed(), 1.2f);
        EXPECT_EQ(r.GetAttackDelay(), 1.0f / 1.2f);
        EXPECT_EQ(r.GetCriticalProbability(), 10.0f);
        EXPECT_EQ(r.GetMoveSpeed(), 100.0f);
        EXPECT_EQ(r.GetDPS().ToDouble(), ExpectedDPS(dAD, 10.0f, 200.0, 1.2f, 1.0f));
        EXPECT_EQ(r.GetLevelGrade(), c.level >= 1000 ? 10 : static_cast<int32_t>(c.level / 100));
    }
    // Level 1 by hand: (51 x 0.9 + 102 x 0.1) x 1.2, the speed being the float 1.2 widened.
    r.InitializeCharacter(1, 1);
    EXPECT_DOUBLE_EQ(r.GetDPS().ToDouble(), 56.1 * static_cast<double>(1.2f));
    EXPECT_NE(r.GetDPS().ToDouble(), 56.1 * 1.2);
}

TEST_F(StatPipeline, MultiTargetAndCriticalCap) {
    // Raider 2: 12 targets are cut to 10 and count 5.5 times; raider 3: 1.5 targets count 1.25
    // times and a critical chance of 130 is cut to 100 without the conversion item.
    QJGameData_CharacterRaider& r2 = Raider(2);
    r2.InitializeCharacter(2, 10);
    EXPECT_EQ(r2.GetMultiTarget(), 10.0f);
    const double ad2 = AttackDamageOfLevel(10);
    EXPECT_EQ(r2.GetDPS().ToDouble(), ad2 + ad2 * 9.0 * 0.5);
    EXPECT_DOUBLE_EQ(r2.GetDPS().ToDouble(), ad2 * 5.5);

    QJGameData_CharacterRaider& r3 = Raider(3);
    r3.InitializeCharacter(3, 10);
    const double ad3 = AttackDamageOfLevel(10) * 2.0;
    EXPECT_EQ(r3.GetCriticalProbability(), 100.0f);
    EXPECT_EQ(r3.GetCriticalDamage().ToDouble(), 100.0);
    EXPECT_DOUBLE_EQ(r3.GetDPS().ToDouble(), ad3 * 0.5 * 1.25);
}

TEST_F(StatPipeline, RaiderAtLevelZeroAndNextLevel) {
    QJGameData_CharacterRaider& r = Raider(2);  // not hired
    EXPECT_EQ(r.GetLevel(), 0u);
    EXPECT_EQ(r.GetAttackDamage(), ZBBigDouble::Zero);
    EXPECT_EQ(r.GetDPS(), ZBBigDouble::Zero);
    r.CalcNeedGold_ToNextLevel();
    EXPECT_EQ(r.GetNeedGold_ToNextLevel().ToDouble(), 200.0);
    EXPECT_EQ(r.GetIncDPS_ToNextLevel().ToDouble(),
              ExpectedDPS(AttackDamageOfLevel(1), 0.0f, 150.0, 1.0f, 12.0f));
    EXPECT_EQ(r.GetLevel(), 0u);
    EXPECT_EQ(r.GetDPS(), ZBBigDouble::Zero);
}

TEST_F(StatPipeline, LevelCapAndGradeAchievementCheck) {
    QJGameData_CharacterRaider& r = Raider(1);
    r.InitializeCharacter(1, 6000);
    EXPECT_EQ(r.GetLevel(), 5000u);
    EXPECT_TRUE(r.IsMaxLevel());
    r.InitializeCharacter(1, 4995);
    r.AddLevel(10);
    EXPECT_EQ(r.GetLevel(), 5000u);
    r.AddLevel(UINT64_MAX);
    EXPECT_EQ(r.GetLevel(), 5000u);
    EXPECT_TRUE(GD().IsChanged_ra());
}

TEST_F(StatPipeline, BaseAttackDamageContinuesFromTheCachedLevel) {
    // A changed balance constant shows which path a recompute took: the cache at an unchanged
    // level, the product continued from the cached damage after a rise, a fresh walk otherwise.
    QJGameData_CharacterRaider& r = Raider(1);
    r.InitializeCharacter(1, 10);
    const double ad10 = AttackDamageOfLevel(10) * 1.5;
    ASSERT_EQ(r.GetAttackDamage().ToDouble(), ad10);
    Calc().MutableCalcValues().attackdamage_1 = 68.0;
    r.CalcAttackStat();
    EXPECT_EQ(r.GetAttackDamage().ToDouble(), ad10);
    r.AddLevel(1);
    EXPECT_DOUBLE_EQ(r.GetAttackDamage().ToDouble(), AttackDamageOfLevel(11) * 1.5);
    // A trial leaves the cache as it was.
    r.CalcNeedGold_ToNextLevel();
    r.CalcArrayLevelAndNeedGold(12, 21);
    r.CalcAttackStat();
    EXPECT_DOUBLE_EQ(r.GetAttackDamage().ToDouble(), AttackDamageOfLevel(11) * 1.5);
    QJGameData_CharacterRaider fresh;
    fresh.InitializeCharacter(1, 11);
    EXPECT_DOUBLE_EQ(fresh.GetAttackDamage().ToDouble(), AttackDamageOfLevel(11) * 1.5 * 2.0);
}

TEST_F(StatPipeline, LevelUpPreviewMatchesTheFormulas) {
    QJGameData_CharacterRaider& r = Raider(1);
    r.InitializeCharacter(1, 100);
    const ZBBigDouble bdAD = r.GetAttackDamage();
    const ZBBigDouble bdDPS = r.GetDPS();

    r.CalcArrayLevelAndNeedGold(120, 129);
    double gold = 0.0;
    for (uint64_t v = 101; v <= 120; ++v)
        gold += LevelUpGoldOfLevel(v);
    EXPECT_DOUBLE_EQ(r.GetNeedGold_To(120).ToDouble(), gold);
    QJGameData_CharacterRaider fresh;
    for (uint64_t v = 120; v <= 129; ++v) {
        SCOPED_TRACE(v);
        if (v > 120) gold += LevelUpGoldOfLevel(v);
        EXPECT_DOUBLE_EQ(r.GetNeedGold_To(v).ToDouble(), gold);
        fresh.InitializeCharacter(1, v);
        EXPECT_EQ(r.GetIncDPS_To(v), fresh.GetDPS() - bdDPS);
    }
    EXPECT_EQ(r.GetNeedGold_To(130), ZBBigDouble::Zero);
    // The record is back at level 100 with its cache: the next recompute needs no walk.
    EXPECT_EQ(r.GetLevel(), 100u);
    EXPECT_FALSE(r.IsCalcArrayLevelAndNeedGold());
    EXPECT_EQ(r.GetAttackDamage(), bdAD);
    r.CalcAttackStat();
    EXPECT_EQ(r.GetDPS(), bdDPS);

    // A preview that starts at or below the current level costs nothing in its first row.
    r.CalcArrayLevelAndNeedGold(90, 99);
    EXPECT_EQ(r.GetNeedGold_To(90), ZBBigDouble::Zero);

    r.CalcNeedGold_ToNextLevel();
    EXPECT_EQ(r.GetNeedGold_ToNextLevel().ToDouble(), LevelUpGoldOfLevel(101));
    fresh.InitializeCharacter(1, 101);
    EXPECT_EQ(r.GetIncDPS_ToNextLevel(), fresh.GetDPS() - bdDPS);
}

TEST_F(StatPipeline, RunningSkillsFoldIntoTheStats) {
    QJGameData_CharacterRaider& r1 = Raider(1);
    QJGameData_CharacterRaider& r2 = Raider(2);
    r1.InitializeCharacter(1, 10);
    r2.InitializeCharacter(2, 10);
    const double ad = AttackDamageOfLevel(10) * 1.5;
    m_hooks.skillStatChanged = 0;
    m_hooks.setTextAP = 0;

    // Raider 1's own skill: ATK +100 % for 30 s, cooldown 10 minutes.
    r1.StartSkill();
    EXPECT_EQ(r1.CurrentSkillDuration(), 30.0f);
    EXPECT_EQ(r1.GetAttackDamage().ToDouble(), ad * 2.0);
    EXPECT_EQ(m_hooks.skillStatChanged, 1);
    EXPECT_EQ(m_hooks.setTextAP, 1);
    // Raider 2's skill reaches every raider: attack speed +50 %, critical chance +5.
    r2.StartSkill();
    EXPECT_EQ(r1.GetAttackSpeed(), 1.2f * 1.5f);
    EXPECT_EQ(r1.GetCriticalProbability(), 15.0f);
    EXPECT_EQ(r1.GetDPS().ToDouble(), ExpectedDPS(ad * 2.0, 15.0f, 200.0, 1.2f * 1.5f, 1.0f));

    // The duration runs out: the stats fall back and the cooldown counts from the start.
    r1.OnSkillTick(10.0f);
    EXPECT_EQ(r1.CurrentSkillDuration(), 20.0f);
    r1.OnSkillTick(20.0f);
    EXPECT_EQ(r1.CurrentSkillDuration(), 0.0f);
    EXPECT_EQ(r1.CurrentSkillCoolTime(), 570.0f);
    EXPECT_EQ(r1.GetAttackDamage().ToDouble(), ad);
    r1.OnSkillTick(570.0f);
    EXPECT_EQ(r1.CurrentSkillCoolTime(), 0.0f);

    // A bought costume with a 20 % shorter cooldown: 600 x 0.8 - 30.
    r1.AddBoughtCostume(102);
    r1.CalcAttackStat();
    r1.StartSkill();
    r1.OnSkillTick(30.0f);
    EXPECT_FLOAT_EQ(r1.CurrentSkillCoolTime(), 450.0f);
    EXPECT_EQ(r1.GetSkillCoolTimeDesc().rfind("cool ", 0), 0u);
}

TEST_F(StatPipeline, StatuesRaiseTheirOwners) {
    QJGameData_CharacterRaider& r1 = Raider(1);
    QJGameData_CharacterRaider& r2 = Raider(2);
    r1.InitializeCharacter(1, 10);
    r2.InitializeCharacter(2, 10);
    QJGameData_CharacterDefender& d = Defender(1001);
    const double dDefender = d.GetAttackDamage().ToDouble();

    // Plots 1 and 2 are raider 1's statues at levels 50 and 100: x 1.5 x 2 = 3.
    auto statue = [this](uint32_t plot, uint32_t level) {
        QJGameData_Realty_Stage* stage = GD().GetGameData_RealtyStage(1, plot);
        ASSERT_NE(stage, nullptr);
        stage->SetBuildingData(level, 0.0f);
        stage->SetStatue();
    };
    statue(1, 50);
    statue(2, 100);
    statue(3, 30);  // raider 2's
    r1.CalcAttackStat();
    r2.CalcAttackStat();
    EXPECT_EQ(r1.GetAttackDamage().ToDouble(), AttackDamageOfLevel(10) * 1.5 * 3.0);
    EXPECT_DOUBLE_EQ(r2.GetAttackDamage().ToDouble(), AttackDamageOfLevel(10) * static_cast<double>(1.3f));
    d.CalcAttackStat();
    EXPECT_EQ(d.GetAttackDamage().ToDouble(), dDefender);

    // Plot 4 is the statue of defender 1003: every defender gains 40 %, raiders nothing.
    statue(4, 40);
    const double r1Before = r1.GetAttackDamage().ToDouble();
    d.CalcAttackStat();
    r1.CalcAttackStat();
    EXPECT_EQ(d.GetAttackDamage().ToDouble(), dDefender * static_cast<double>(1.4f));
    EXPECT_EQ(r1.GetAttackDamage().ToDouble(), r1Before);
}

// The last plot of a season counts like the first: a raider's statue there raises that raider, a
// defender's statue there every defender.
TEST_F(StatPipeline, AStatueOnTheTenthPlotRaisesItsOwner) {
    QJGameData_CharacterRaider& r1 = Raider(1);
    r1.InitializeCharacter(1, 10);
    const double dRaider = r1.GetAttackDamage().ToDouble();
    QJGameData_CharacterDefender& d = Defender(1001);
    const double dDefender = d.GetAttackDamage().ToDouble();
    QJGameData_Realty_Stage* stage = GD().GetGameData_RealtyStage(1, 10);
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->GetDataTable(), nullptr);
    auto& building = const_cast<QJDataTable_Building::QJBuildingTableData&>(*stage->GetDataTable());
    stage->SetBuildingData(50, 0.0f);
    stage->SetStatue();

    building.m_OWNER = 1;
    r1.CalcAttackStat();
    d.CalcAttackStat();
    EXPECT_EQ(r1.GetAttackDamage().ToDouble(), dRaider * static_cast<double>(1.5f));
    EXPECT_EQ(d.GetAttackDamage().ToDouble(), dDefender);

    building.m_OWNER = 1003;
    r1.CalcAttackStat();
    d.CalcAttackStat();
    EXPECT_EQ(r1.GetAttackDamage().ToDouble(), dRaider);
    EXPECT_EQ(d.GetAttackDamage().ToDouble(), dDefender * static_cast<double>(1.5f));
}

TEST_F(StatPipeline, EquipmentMirrorBeforeItsReplyLeavesDamageAlone) {
    // The mirror exists from the moment the network object wakes; a failed equipment request
    // must not make every fighter deal no damage.
    ASSERT_NE(QJNetwork_GameDataEquip::Instance, nullptr);
    QJGameData_CharacterRaider& r = Raider(1);
    r.CalcAttackStat();
    EXPECT_EQ(r.GetAttackDamage().ToDouble(), 51.0);
    EXPECT_EQ(r.GetCriticalDamage().ToDouble(), 200.0);
    EXPECT_GT(r.GetDPS().ToDouble(), 0.0);
    const ZBBigDouble bdDPS = r.GetDPS();
    Net().OnDestroy();
    r.CalcAttackStat();
    EXPECT_EQ(r.GetDPS(), bdDPS);
    Net().Awake();
}

TEST_F(StatPipeline, CriticalExcessBecomesCriticalDamageWithTheConversionItem) {
    // Raider 3: critical chance 130. Without the item the chance is cut to 100 and the damage kept.
    QJGameData_CharacterRaider& r = Raider(3);
    r.InitializeCharacter(3, 10);
    const double ad = AttackDamageOfLevel(10) * 2.0;
    EXPECT_EQ(r.GetCriticalDamage().ToDouble(), 100.0);
    GD().AddBlessOfPigItem(1);
    ASSERT_TRUE(GD().CanUseCP2CD());
    r.CalcAttackStat();
    EXPECT_EQ(r.GetCriticalProbability(), 100.0f);
    EXPECT_EQ(r.GetCriticalDamage().ToDouble(), 100.0 + 100.0 * (static_cast<double>(30.0f) * 0.01));
    // Every hit is critical: attack speed x critical-hit damage, then the 1.5 targets.
    EXPECT_EQ(r.GetDPS().ToDouble(), ExpectedDPS(ad, 100.0f, 130.0, 0.5f, 1.5f));
    // Exactly 100 converts nothing.
    QJGameData_CharacterRaider& r1 = Raider(1);
    r1.AddBoughtCostume(103);  // +5 chance: 15
    r1.CalcAttackStat();
    EXPECT_EQ(r1.GetCriticalDamage().ToDouble(), 200.0);
}

TEST_F(StatPipeline, PreviewCountsSameLevelItemsAsFulfilled) {
    // A +50 % attack item for raiders that holds only while every hired raider shares a level.
    GD().AddBlessOfPigItem(3);
    QJGameData_CharacterRaider& r1 = Raider(1);
    QJGameData_CharacterRaider& r2 = Raider(2);
    r1.InitializeCharacter(1, 100);
    r2.InitializeCharacter(2, 50);
    r1.CalcAttackStat();
    const double ad100 = AttackDamageOfLevel(100) * 1.5;
    EXPECT_EQ(r1.GetAttackDamage().ToDouble(), ad100);
    const ZBBigDouble bdDPS = r1.GetDPS();
    r1.CalcArrayLevelAndNeedGold(101, 101);
    const double ad101 = AttackDamageOfLevel(101) * 1.5 * static_cast<double>(1.5f);
    EXPECT_EQ(r1.GetIncDPS_To(101).ToDouble(),
              ExpectedDPS(ad101, 10.0f, 200.0, 1.2f, 1.0f) - bdDPS.ToDouble());
    EXPECT_EQ(r1.GetDPS(), bdDPS);
    // Once both share a level the item holds outside the preview too.
    r2.InitializeCharacter(2, 100);
    r1.CalcAttackStat();
    EXPECT_EQ(r1.GetAttackDamage().ToDouble(), ad100 * static_cast<double>(1.5f));
}

TEST_F(StatPipeline, BuffsReachDefendersOnlyWithTheBlessItem) {
    QJGameData_CharacterRaider& r = Raider(1);
    r.InitializeCharacter(1, 10);
    QJGameData_CharacterDefender& d = Defender(1001);
    const double dR = r.GetAttackDamage().ToDouble();
    const double dD = d.GetAttackDamage().ToDouble();
    GD().SetBuffTime_Attack(5.0f);
    GD().SetBuffTime_MoveSpeed(5.0f);
    r.CalcAttackStat();
    d.CalcAttackStat();
    EXPECT_EQ(r.GetAttackDamage().ToDouble(), dR * 3.0);
    EXPECT_EQ(r.GetMoveSpeed(), 200.0f);
    EXPECT_EQ(d.GetAttackDamage().ToDouble(), dD);
    EXPECT_EQ(d.GetMoveSpeed(), 70.0f);
    GD().AddBlessOfPigItem(2);
    d.CalcAttackStat();
    EXPECT_EQ(d.GetAttackDamage().ToDouble(), dD * 3.0);
    EXPECT_EQ(d.GetMoveSpeed(), 140.0f);
}

TEST_F(StatPipeline, DefenderSkillFactorsAndKinds) {
    QJGameData_CharacterDefender& d = Defender(1001);
    EXPECT_EQ(d.GetCharacterType(), QJGameData_Character::eCharacterType::Defender);
    EXPECT_EQ(d.CurrentSkill_OrbUP(), 1.0f);
    // ORB_UP 50 with a bought SKILL_POWER_UP 20 costume: 1 + 50 x 1.2 / 100.
    d.AddBoughtCostume(1202);
    d.CalcAttackStat();
    d.StartSkill();
    EXPECT_FLOAT_EQ(d.CurrentSkill_OrbUP(), 1.6f);
    EXPECT_TRUE(GD().IsChanged_df());
    d.OnSkillTick(60.0f);
    EXPECT_EQ(d.CurrentSkill_OrbUP(), 1.0f);
    // Defender 1002's building-gold skill feeds the plots' collect multiplier.
    QJGameData_CharacterDefender& d2 = Defender(1002);
    d2.StartSkill();
    EXPECT_FLOAT_EQ(d2.CurrentSkill_BuildingGoldUP(), 1.3f);

    const QJGameData_CharacterDefender* king = GD().GameData_Pigking();
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->GetCharacterType(), QJGameData_Character::eCharacterType::NPC);
    EXPECT_EQ(king->GetStartPosition().x, -280.0f);
    EXPECT_EQ(GD().GameData_Pig()->GetStartPosition().x, -217.0f);
    EXPECT_EQ(Defender(1003).GetStartPosition().y, -22.0f);
    EXPECT_EQ(Defender(1002).GetCharacterPrefabName(), "prefab/defenders/Fighter_1002");
    QJGameData_CharacterDefender other;
    other.InitializeCharacter(1002, 1);
    EXPECT_EQ(other.GetStartPosition().x, 5.0f);
}

TEST_F(StatPipeline, OnePunchSpeedUsesThePetFactor) {
    QJGameData_CharacterRaider& r = Raider(1);
    EXPECT_EQ(r.GetMoveSpeed_OnePunch(), 300.0f);
    Net().SetPetOnePunchSpeed(1.5f);
    EXPECT_EQ(r.GetMoveSpeed_OnePunch(), 450.0f);
    // Dolls and pets multiply attack and critical damage.
    Net().SetPetATK(2.0);
    Net().EquipData()->SetStoryATK(1.1);
    Net().EquipData()->SetStoryCollectionATK(4.0);
    Net().EquipData()->SetStoryCD(1.5);
    r.CalcAttackStat();
    EXPECT_EQ(r.GetAttackDamage().ToDouble(), 51.0 * 1.1 * 4.0 * 2.0);
    EXPECT_EQ(r.GetCriticalDamage().ToDouble(), 300.0);
}

TEST_F(StatPipeline, CostumeBookkeeping) {
    QJGameData_CharacterRaider& r = Raider(1);
    EXPECT_TRUE(r.IsBoughtCostume(101));  // slot 1 belongs to everyone
    EXPECT_FALSE(r.IsBoughtCostume(103));
    r.AddBoughtCostume(101);
    EXPECT_EQ(r.GetBoughtCostumeCount(), 0);
    // Costume stats count whether worn or not: ATK +10 %, critical chance +5.
    r.AddBoughtCostume(103);
    r.CalcAttackStat();
    EXPECT_EQ(r.GetAttackDamage().ToDouble(), 51.0 * static_cast<double>(1.1f));
    EXPECT_EQ(r.GetCriticalProbability(), 15.0f);

    r.SetCurrentCostumeSlotID(2);
    r.CheckCostumeValidate();
    EXPECT_EQ(r.GetCurrentCostumeSlotID(), 1u);
    r.SetCurrentCostumeSlotID(3);
    r.CheckCostumeValidate();
    EXPECT_EQ(r.GetCurrentCostumeSlotID(), 3u);

    engine::LogCapture log;
    EXPECT_EQ(r.getCostumeIdFromCostumeSlotId(7), 101u);
    EXPECT_TRUE(log.Contains("getCostumeIdFromCostumeSlotId error : could not found Costume of slot 7"));
    EXPECT_EQ(r.getCostumeSlotIdFromCostumeId(999), 1u);
    EXPECT_TRUE(log.Contains("getCostumeSlotIdFromCostumeId error : could not found Costume 999"));
    // A character without costume rows answers 1 silently.
    log.Clear();
    EXPECT_EQ(Raider(3).GetCurrentCostumeID(), 1u);
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(StatPipeline, HitPoints) {
    QJGameData_CharacterRaider& r = Raider(1);
    EXPECT_EQ(r.GetHP_Max().ToDouble(), 100.0);
    EXPECT_EQ(r.SubtractHP_Current(ZBBigDouble(30.0)).ToDouble(), 30.0);
    EXPECT_EQ(r.SubtractHP_Current(ZBBigDouble(500.0)).ToDouble(), 70.0);
    EXPECT_EQ(r.GetHP_Current(), ZBBigDouble::Zero);
    r.AddHP_Current(1e9);
    EXPECT_EQ(r.GetHP_Current().ToDouble(), 100.0);
    r.ForceSetHP_Current(ZBBigDouble(1e9));
    EXPECT_EQ(r.GetHP_Current().ToDouble(), 100.0);
}

TEST_F(StatPipeline, MonsterForms) {
    QJGameData_CharacterMonster m;
    m.InitializeCharacter(2001, 35);
    double hp35 = 100.0;
    for (int i = 3; i <= 35; ++i)
        hp35 *= 1.15;
    EXPECT_DOUBLE_EQ(m.GetHP_Max().ToDouble(), std::floor(hp35));
    EXPECT_EQ(m.GetAttackDamage().ToDouble(), 1.0);
    EXPECT_FALSE(m.IsNoDamage());
    EXPECT_EQ(m.GetScale(), 1.2f);
    EXPECT_EQ(m.GetViewRange(), 500.0f);
    EXPECT_EQ(m.GetCharacterPrefabName(), "prefab/monsters/Monster_2001");
    m.SetBoss();
    EXPECT_TRUE(m.IsBoss());
    EXPECT_EQ(m.GetHP_Max(), ZBBigDouble::Floor(Calc().GetHPByLevel(35) * 15.0));
    EXPECT_EQ(m.GetHP_Current(), m.GetHP_Max());

    // Side mode: 2 x floor(1000 + 20 (L - 1)) hit points, 100 + 2 (L - 1) damage per second.
    struct Case {
        uint64_t level;
        double hp;
        double attack;
    };
    for (const Case& c : {Case{1, 2000.0, 50.0}, Case{11, 2400.0, 60.0}, Case{51, 4000.0, 100.0}}) {
        QJGameData_CharacterMonster p;
        p.InitializeCharacter(2001, c.level);
        p.SetParallelMode();
        EXPECT_EQ(p.GetHP_Max().ToDouble(), c.hp) << c.level;
        EXPECT_EQ(p.GetHP_Current(), p.GetHP_Max());
        EXPECT_EQ(p.GetAttackDamage().ToDouble(), c.attack) << c.level;
        EXPECT_EQ(p.GetCriticalDamage().ToDouble(), 100.0);
    }
    QJGameData_CharacterMonster s;
    s.InitializeCharacter(2002, 5);
    EXPECT_EQ(s.GetProjectilePrefabName(), "arrow");
    s.SetParallelScale(0.8f);
    EXPECT_EQ(s.GetSizeRadius(), 40.0f * 0.8f);
    EXPECT_EQ(s.GetAttackRange(), 50.0f);
    s.SetParallelScale(3.0f);
    EXPECT_EQ(s.GetAttackRange(), 100.0f);

    QJGameData_CharacterMonster raid;
    raid.InitializeCharacter(2010, 500);
    raid.SetBoss();
    raid.SetRaidMode();
    raid.SetParallelMultiTarget(13.0f);
    EXPECT_EQ(raid.GetSizeRadius(), 120.0f);
    EXPECT_EQ(raid.GetAttackRange(), 50.0f * 2.5f);
    EXPECT_EQ(raid.GetMultiTarget(), 13.0f);
    EXPECT_EQ(raid.GetHP_Max().ToDouble(), 2.0 * (1000.0 + 20.0 * 499.0));
    EXPECT_EQ(raid.GetTableDataBoss(), 1u);
}

TEST_F(StatPipeline, PetRecord) {
    ASSERT_FALSE(GD().ListPet().empty());
    const QJGameData_CharacterPet& p = *GD().ListPet().front();
    EXPECT_EQ(p.GetLevel(), 1u);
    EXPECT_EQ(p.GetHP_Max().ToDouble(), 100.0);
    EXPECT_TRUE(p.IsNoDamage());
    EXPECT_EQ(p.GetProjectilePrefabName(), "");
    EXPECT_EQ(p.GetCharacterPrefabName(), "prefab/pets/Pet_1");
    EXPECT_DOUBLE_EQ(p.GetDPS().ToDouble(), 1.0);
    EXPECT_EQ(p.GetAttackDelay(), 1.0f);
    EXPECT_EQ(p.GetMoveSpeed(), 60.0f);
    EXPECT_EQ(p.GetSizeRadius(), 25.0f);
}

}  // namespace
