// The records over the shipped data set and balance constants.

#include <cmath>

#include "RecordsFixture.h"
#include "engine/LogCapture.h"
#include "gamedata/QJGameData_CharacterMonster.h"

namespace {

class ShippedData : public RecordsTest {
protected:
    void SetUp() override {
        // The shipped build's own switches decide which rows the tables keep.
        m_onOff.Values() = m_shippedOnOff;
        // The capture has to start before the load and last for the whole test, because
        // EveryRecordBuildsAndEveryTokenReadsBack searches the errors logged while the records
        // were built.
        m_log = std::make_unique<engine::LogCapture>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to
        // dereference records that were never made.
        ASSERT_TRUE(MakeShippedGameData()) << "the shipped data set did not load";
    }
    QJGameData_Statistics& Stats() { return GD().Statistics(); }
    std::unique_ptr<engine::LogCapture> m_log;
};

TEST_F(ShippedData, FirstRaiderAtSeveralLevels) {
    // Raider 1 of the shipped table: V_DAMAGE 1, one attack per second, 5 % for 150 %, one target.
    const QJPlayerTableData* row = Raider(1).GetDataTable();
    // The hand-worked figures below hold only for these table values, so a changed row stops the
    // test here instead of showing up as a wrong DPS.
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->m_V_DAMAGE, 1.0f);
    ASSERT_EQ(row->m_V_ATTACKSPEED, 1.0f);
    ASSERT_EQ(row->m_V_CRITICAL_PROB, 5.0f);
    ASSERT_EQ(row->m_V_CRITICAL_DAMAGE, 150.0f);
    ASSERT_EQ(row->m_V_MULTITARGET, 1.0f);
    ASSERT_EQ(Calc().CalcValues().attackdamage_1, 34.0);

    QJGameData_CharacterRaider& r = Raider(1);
    r.InitializeCharacter(1, 1);
    // By hand: 34 x 0.95 + 51 x 0.05.
    EXPECT_DOUBLE_EQ(r.GetDPS().ToDouble(), 34.85);
    for (uint64_t level : {2ull, 10ull, 100ull, 500ull, 1000ull, 2500ull}) {
        SCOPED_TRACE(level);
        r.InitializeCharacter(1, level);
        // V_DAMAGE is 1, so the walked value needs no scaling. Level 2 is attack level 4, three
        // band factors above the start: 34 x 1.14^3, about 50.37.
        const double ad = AttackDamageOfLevel(level);
        EXPECT_DOUBLE_EQ(r.GetAttackDamage().ToDouble(), ad);
        // Ordinary hits are 95 % and critical hits 5 % at 150 %, together 1.025 x ad; one attack
        // per second and one target add no further factor.
        EXPECT_DOUBLE_EQ(r.GetDPS().ToDouble(), ad * 95.0 * 0.01 + ad * 150.0 * 0.01 * 5.0 * 0.01);
        r.CalcNeedGold_ToNextLevel();
        // The cost checked is that of the next level, and the helper covers levels up to 1000
        // only, so level 1000 itself, which would ask for 1001, is left out.
        if (level < 1000) {
            EXPECT_DOUBLE_EQ(r.GetNeedGold_ToNextLevel().ToDouble(), LevelUpGoldOfLevel(level + 1));
        }
    }
}

TEST_F(ShippedData, UpgradeTreeFillsTheAdditionalLayerOfRaidersAndDefendersOnly) {
    for (const char* id : {"r_attackdamage", "d_attackdamage", "r_criticaldamage", "d_attackspeed"}) {
        QJGameData_GraceOfPig* node = GD().FindGameData_GraceOfPigByID(id);
        ASSERT_NE(node, nullptr) << id;
        GD().SetLevelUpNewLevel_GraceOfPig(node, 5);
    }
    const double rShare = GD().GetGraceOfPigVal_r_attackdamage_percent();
    const double dShare = GD().GetGraceOfPigVal_d_attackdamage_percent();
    const double rCrit = GD().GetGraceOfPigVal_r_criticaldamage_percent();
    const float dSpeed = GD().GetGraceOfPigVal_d_attackspeed_percent();
    // With a share of zero the additional-layer checks below would hold even if the tree were
    // never read.
    ASSERT_GT(rShare, 0.0);
    ASSERT_GT(dShare, 0.0);
    ASSERT_GT(dSpeed, 0.0f);

    QJGameData_CharacterRaider& r = Raider(1);
    r.InitializeCharacter(1, 10);
    const double ad = AttackDamageOfLevel(10);
    EXPECT_EQ(r.GetAttackDamage_Level().ToDouble(), ad);
    EXPECT_EQ(r.GetAttackDamage_Additional().ToDouble(), ad * rShare);
    // Exact equality ties the recompute to this order, level value plus level value times share;
    // multiplying by (1 + share) could round differently.
    EXPECT_EQ(r.GetAttackDamage().ToDouble(), ad + ad * rShare);
    // The value is a fraction despite "percent" in the getter's name: 0.1 would add 15 points to
    // the 150.
    EXPECT_EQ(r.GetCriticalDamage_Additional().ToDouble(), 150.0 * rCrit);

    QJGameData_CharacterDefender& d = *GD().ListDefender().front();
    // The defender was built before the nodes were raised, so its stats are recomputed here before
    // they are read.
    d.CalcAttackStat();
    const double dLevel = d.GetAttackDamage_Level().ToDouble();
    EXPECT_EQ(d.GetAttackDamage_Additional().ToDouble(), dLevel * dShare);
    EXPECT_EQ(d.GetAttackSpeed_Additional(), d.GetAttackSpeed_Level() * dSpeed);
    EXPECT_EQ(d.GetAttackSpeed(), d.GetAttackSpeed_Level() + d.GetAttackSpeed_Level() * dSpeed);

    // Monsters, pets and the castle's NPCs get nothing from the tree.
    const QJGameData_CharacterDefender* king = GD().GameData_Pigking();
    // The king is held in the defender class but has the NPC type, so the class alone cannot
    // decide who receives the d_ shares.
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->GetAttackDamage_Additional(), ZBBigDouble::Zero);
    EXPECT_EQ(king->GetAttackSpeed_Additional(), 0.0f);
    QJGameData_CharacterMonster m;
    m.InitializeCharacter(2001, 10);
    EXPECT_EQ(m.GetAttackDamage_Additional(), ZBBigDouble::Zero);
    ASSERT_FALSE(GD().ListPet().empty());
    EXPECT_EQ(GD().ListPet().front()->GetAttackDamage_Additional(), ZBBigDouble::Zero);

    // The side-mode level counts the graces in double-precision logarithms.
    QJGameData_CharacterParallelPlayer& p = *GD().GetParallelPlayerGameData(1);
    p.ResetInstanceDatas();
    // Each raider share adds log10(1 + share) to a base of 1, so a share of 9 would be worth one
    // whole level; the raised d_ nodes add nothing.
    EXPECT_DOUBLE_EQ(p.GetParallelLevel(), 1.0 + std::log10(1.0 + rShare) + std::log10(1.0 + rCrit));
}

TEST_F(ShippedData, SkillTextsAndTimers) {
    // Raider 1: ATK +100 % for 30 s, cooldown 5 minutes.
    QJGameData_CharacterRaider& r = Raider(1);
    EXPECT_EQ(r.GetSkillDesc(), "30秒間、攻撃力が100%アップ");
    EXPECT_EQ(r.GetSkillCoolTimeFull(), 300.0f);
    r.StartSkill();
    EXPECT_EQ(r.GetCurrentSkillDurationRatio(), 1.0f);
    r.OnSkillTick(30.0f);
    // The cooldown runs from the start of the skill, not from its end: 300 - 30 leaves 270, and
    // 270 / 300 gives the ratio 0.9.
    EXPECT_EQ(r.CurrentSkillCoolTime(), 270.0f);
    EXPECT_FLOAT_EQ(r.GetCurrentSkillCoolTimeRatio(), 0.9f);
}

TEST_F(ShippedData, EveryRecordBuildsAndEveryTokenReadsBack) {
    // Only these two messages count as failures; other errors logged during the load do not fail
    // the test.
    for (const std::string& e : m_log->Errors()) {
        EXPECT_EQ(e.find("InitializeCharacter error"), std::string::npos) << e;
        EXPECT_EQ(e.find("getCostume"), std::string::npos) << e;
    }
    ASSERT_FALSE(GD().ListRaider().empty());
    for (const auto& r : GD().ListRaider()) {
        // A raider who is not hired has level 0 and no DPS, so each one is first put at level 50.
        r->InitializeCharacter(r->GetID(), 50);
        EXPECT_GT(r->GetDPS().ToDouble(), 0.0) << r->GetID();
    }
    for (const auto& d : GD().ListDefender())
        EXPECT_GT(d->GetDPS().ToDouble(), 0.0) << d->GetID();
    for (const auto& p : GD().ListParallelPlayer())
        EXPECT_GT(p->GetHP_Max().ToDouble(), 0.0) << p->GetID();

    // "s3": the total, then one count per monster row.
    const size_t nMonsters = Stats().DicictTotalKilledMonsterOf().size();
    EXPECT_EQ(nMonsters, 25u);
    // The total 7 differs on purpose from the sum of the counts (0 to 24 add up to 300), so it
    // must be stored as read, and distinct counts reveal a swapped monster.
    std::string s3 = "7";
    for (size_t i = 0; i < nMonsters; ++i)
        s3 += " " + std::to_string(i);
    ASSERT_TRUE(Stats().SetLoad_s3(s3));
    EXPECT_EQ(Stats().GetSave_s3(), s3);

    // Every achievement chain reads back every character its length allows.
    for (const auto& chain : GD().ListAchievement()) {
        const int n = chain->GetStepCount();
        for (int v = 0; v <= 2 * n; ++v) {
            // Values 0-9 map to digits, 10-35 to 'a'-'z' and from 36 on to capitals: 36 + 29 is
            // 65, 'A'.
            const char c = v <= 9 ? static_cast<char>('0' + v)
                                  : (v <= 35 ? static_cast<char>('a' + v - 10) : static_cast<char>(v + 29));
            chain->SetLoadString(c);
            EXPECT_EQ(chain->GetSaveStringChar(), c) << chain->GetMainID();
        }
    }
    for (const auto& daily : GD().ListAchievementDaily()) {
        ASSERT_NE(daily->GetCurrentTableData(), nullptr);
        // Progress is saved as one character, where 34 would be 'y' and 35 'z', so a target of 35
        // could not be told from a claimed reward.
        EXPECT_LE(daily->GetCurrentTableData()->m_ARG, 34u);  // keeps 'z' free for Rewarded
    }
}

}  // namespace
