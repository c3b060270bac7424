// The side-mode player record: stats from the parallel level, the party skill and its flags.

#include "RecordsFixture.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"

namespace {

class ParallelPlayer : public RecordsTest {
protected:
    void SetUp() override {
        MakeGameData();
        m_hooks.party = {&P(1), &P(2)};
    }
    QJGameData_CharacterParallelPlayer& P(uint32_t id) { return *GD().GetParallelPlayerGameData(id); }
};

TEST_F(ParallelPlayer, LevelOneStatsComeStraightFromTheRow) {
    // No graces, costumes, bless items, glory or dolls: P = 1.
    QJGameData_CharacterParallelPlayer& p = P(1);  // melee raider
    EXPECT_TRUE(p.IsParallelMode());
    EXPECT_EQ(p.GetCharacterType(), QJGameData_Character::eCharacterType::Raider);
    EXPECT_EQ(p.GetParallelLevel(), 1.0);
    EXPECT_EQ(p.GetHP_Max().ToDouble(), 1000.0);
    EXPECT_EQ(p.GetHP_Current(), p.GetHP_Max());
    EXPECT_EQ(p.GetAttackDamage().ToDouble(), 150.0);
    EXPECT_EQ(p.GetCriticalDamage().ToDouble(), 150.0);
    EXPECT_EQ(p.GetAttackDamage_Critical().ToDouble(), 225.0);
    EXPECT_EQ(p.GetDefence(), 5.0);
    EXPECT_EQ(p.GetBaseATK(), 10.0);
    EXPECT_EQ(p.GetProjectilePrefabName(), "lightning2");
    EXPECT_EQ(P(2).GetProjectilePrefabName(), "");
    EXPECT_EQ(P(2).GetAttackDamage().ToDouble(), 100.0);  // ranged: no melee factor
    EXPECT_EQ(P(1001).GetCharacterType(), QJGameData_Character::eCharacterType::Defender);
    EXPECT_EQ(P(1001).GetCharacterPrefabName(), "prefab/defenders/Fighter_1001");

    // Glory adds a tenth of a level per glory level.
    GD().SetGloryLevel(1, 3);
    p.ResetInstanceDatas();
    EXPECT_DOUBLE_EQ(p.GetParallelLevel(), 1.3);
    EXPECT_EQ(p.GetHP_Max().ToDouble(), 1015.0);
    EXPECT_DOUBLE_EQ(p.GetAttackDamage().ToDouble(), 103.0 * 1.5);
    EXPECT_DOUBLE_EQ(p.GetDefence(), 5.3);
}

TEST_F(ParallelPlayer, RangeCapScaleAndMoveSpeed) {
    EXPECT_EQ(P(1).GetAttackRange(), 220.0f);
    P(1).SetParallelScale(0.7f);
    EXPECT_FLOAT_EQ(P(1).GetAttackRange(), 154.0f);
    EXPECT_FLOAT_EQ(P(1).GetSizeRadius(), 21.0f);
    EXPECT_EQ(P(1100).GetAttackRange(), 250.0f);
    EXPECT_EQ(P(1100).GetMoveSpeed(), 55.0f);
    EXPECT_EQ(P(1101).GetMoveSpeed(), 55.0f);
    EXPECT_EQ(P(1001).GetAttackRange(), 220.0f);
    EXPECT_EQ(P(1001).GetMoveSpeed(), 70.0f);
}

TEST_F(ParallelPlayer, PartySkillTauntHealAndTimers) {
    QJGameData_CharacterParallelPlayer& tank = P(1);  // taunt and DEF +50 % for 3 s, cooldown 10 s
    QJGameData_CharacterParallelPlayer& buff = P(2);  // party ATK +20 % and a 10 % heal for 5 s
    tank.StartSkill();
    EXPECT_EQ(tank.CurrentSkillDuration(), 3.0f);
    EXPECT_EQ(m_hooks.partyRebuilds, 1);
    EXPECT_EQ(m_hooks.partyCards, 1);
    tank.MakeParallelSkillStats();
    EXPECT_TRUE(tank.IsTaunt());
    EXPECT_FALSE(tank.IsSkillNoDamage());
    EXPECT_EQ(tank.GetDefence(), 7.5);
    EXPECT_EQ(m_hooks.targetClears, 1);
    tank.MakeParallelSkillStats();  // taunt stays on: targets are kept
    EXPECT_EQ(m_hooks.targetClears, 1);

    buff.StartSkill();
    EXPECT_EQ(m_hooks.heals, std::vector<float>{10.0f});
    tank.MakeParallelSkillStats();
    EXPECT_EQ(tank.GetAttackDamage().ToDouble(), 150.0 * static_cast<double>(1.2f));
    EXPECT_EQ(tank.GetAttackDamage_Critical().ToDouble(), 150.0 * static_cast<double>(1.2f) * 150.0 * 0.01);

    // After the 3 s the cooldown shows the remaining 7 s.
    tank.OnSkillTick(1.5f);
    tank.OnSkillTick(1.5f);
    EXPECT_EQ(tank.CurrentSkillDuration(), 0.0f);
    EXPECT_EQ(tank.CurrentSkillCoolTime(), 7.0f);
    EXPECT_FLOAT_EQ(tank.GetCurrentSkillCoolTimeRatio(), 0.7f);
    tank.MakeParallelSkillStats();
    EXPECT_FALSE(tank.IsTaunt());
    EXPECT_EQ(m_hooks.targetClears, 2);
    tank.OnSkillTick(7.0f);
    EXPECT_EQ(tank.CurrentSkillCoolTime(), 0.0f);

    // A fighter at 0 HP ends its running skill and is left ready.
    buff.SubtractHP_Current(ZBBigDouble(1e9));
    buff.OnSkillTick(0.1f);
    EXPECT_EQ(buff.CurrentSkillDuration(), 0.0f);
    EXPECT_EQ(buff.CurrentSkillCoolTime(), 0.0f);
    buff.ResetInstanceDatas();
    EXPECT_EQ(buff.GetHP_Current(), buff.GetHP_Max());
}

// Raider 2's party skill also adds 30 critical points.
class ParallelPlayerCritical : public RecordsTest {
protected:
    void SetUp() override {
        for (auto& row : m_tables.at("skill").rows) {
            if (row.at("ID") == "12") row["STAT"] = "ATK 20;CP 30";
        }
        MakeGameData();
        m_hooks.party = {GD().GetParallelPlayerGameData(2), GD().GetParallelPlayerGameData(3)};
    }
};

TEST_F(ParallelPlayerCritical, ExcessAfterASkillRebuildBecomesCriticalDamage) {
    // Raider 3 holds 130 points, cut to 100 by the recompute; the skill brings it to 130 again.
    QJGameData_CharacterParallelPlayer& p = *GD().GetParallelPlayerGameData(3);
    GD().GetParallelPlayerGameData(2)->StartSkill();
    p.MakeParallelSkillStats();
    EXPECT_EQ(p.GetCriticalProbability(), 130.0f);
    EXPECT_EQ(p.GetCriticalDamage().ToDouble(), 150.0);  // without the conversion item
    GD().AddBlessOfPigItem(1);
    p.MakeParallelSkillStats();
    EXPECT_EQ(p.GetCriticalProbability(), 130.0f);
    const double dCD = 150.0 + 150.0 * (static_cast<double>(30.0f) * 0.01);
    EXPECT_EQ(p.GetCriticalDamage().ToDouble(), dCD);
    EXPECT_EQ(p.GetAttackDamage_Critical().ToDouble(), p.GetAttackDamage().ToDouble() * dCD * 0.01);
}

TEST_F(ParallelPlayer, SkillTexts) {
    EXPECT_EQ(P(1).GetSkillName(), "SKILL_11");
    EXPECT_EQ(P(1).GetSkillDescParallel(), "SKILLDESCP");
    EXPECT_EQ(P(1).GetSkillCoolTimeDescParallel().rfind("pcool ", 0), 0u);
    EXPECT_EQ(P(3).GetSkillDesc(), "-");
    EXPECT_EQ(P(3).GetSkillCoolTimeDesc(), "-");
}

}  // namespace
