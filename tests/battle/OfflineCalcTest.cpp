// The simulated offline run of the dungeon: each step runs on from where the previous one left
// the party, every passed wave pays one drop, and the bound caps where the party lands.
#include "BattleFixture.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJDataTable_Monster.h"

namespace {

struct OfflineCase {
    uint32_t stage, dist, target;  // before the step
    uint32_t bound;
    float pixels;  // v x t
    uint64_t waves;
    uint32_t stageAfter, distAfter, targetAfter;
    size_t bossKills;  // last-boss kills recorded (kind 2 bosses) are not in the shipped maps: 0
};

}  // namespace

TEST_F(OfflineTest, StepsFollowTheExamples) {
    const OfflineCase cases[] = {
        // Prepared at 50 m with the wave at 60 m, 1000 px: the 60 and 70 m waves.
        {3, 50, 60, 10, 1000.0f, 2, 3, 75, 85, 0},
        // Floor 5 at 0 m, wave at 10 m (index 41), two floors: indexes 41 to 60, floor 7 at 5 m.
        {5, 0, 10, 10, 8200.0f, 20, 7, 5, 15, 0},
        // The same run past the bound: the boss of the last floor is not reached, the party lands
        // at 0 m of the floor after the bound.
        {9, 0, 10, 10, 8200.0f, 19, 11, 0, 0, 0},
        // Eight and three-quarter floors past a bound: waves counted up to just before the point.
        {9, 0, 10, 10, 8.75f * 4000.0f + 3000.0f - 3000.0f, 86, 11, 0, 0, 0},
        // Floor 1 before its first wave: no wave at 0 m and no wrap of the floor.
        {1, 0, 0, 10, 500.0f, 1, 1, 12, 22, 0},
    };
    for (const OfflineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " dist " << c.dist << " px " << c.pixels);
        SetBound(c.bound);
        m_gd->SetDungeonStage(c.stage);
        m_gd->SetDungeonDist(c.dist);
        m_gd->SetDungeonDistTarget(c.target);
        m_gd->SetBuffTime_MoveSpeed(0.0f);
        const ZBBigDouble gold0 = m_gd->ZBNGold();
        m_dungeon->ReadyOfflineCalcMode();
        const float v = m_gd->ListRaider().front()->GetMoveSpeed_OnePunch();
        ZBBigDouble g, p;
        m_dungeon->DoOfflineCalc_sec(c.pixels / v, g, p);
        EXPECT_EQ(m_dungeon->OfflineTotalAddedStage(), c.waves);
        EXPECT_EQ(m_gd->DungeonStage(), c.stageAfter);
        EXPECT_EQ(m_gd->DungeonDist(), c.distAfter);
        EXPECT_EQ(m_gd->DungeonDistTarget(), c.targetAfter);
        EXPECT_EQ(m_gd->ZBNGold(), gold0 + g);
        EXPECT_EQ(g > ZBBigDouble::Zero, c.waves > 0);
    }
}

// A second step starts where the first ended (the prepared camera is not reused), so the time
// spent buys its waves and floors.
TEST_F(OfflineTest, EachStepRunsOnFromTheReachedPoint) {
    SetBound(10);
    m_gd->SetDungeonStage(3);
    m_gd->SetDungeonDist(50);
    m_gd->SetDungeonDistTarget(60);
    m_dungeon->ReadyOfflineCalcMode();
    const float t = 1000.0f / m_gd->ListRaider().front()->GetMoveSpeed_OnePunch();
    ZBBigDouble g, p;
    m_dungeon->DoOfflineCalc_sec(t, g, p);  // 50 m -> 75 m
    m_dungeon->DoOfflineCalc_sec(t, g, p);  // 75 m -> 100 m: the 80 m, 90 m waves and the boss
    EXPECT_EQ(m_dungeon->OfflineTotalAddedStage(), 5u);
    EXPECT_EQ(m_gd->DungeonStage(), 4u);
    EXPECT_EQ(m_gd->DungeonDist(), 0u);
    EXPECT_EQ(m_gd->DungeonDistTarget(), 10u);
    EXPECT_GT(p, ZBBigDouble::Zero);  // the boss of floor 3 pays its pig tails

    // Steps shorter than a metre still add up.
    m_dungeon->ReadyOfflineCalcMode();
    const float tSmall = 30.0f / m_gd->ListRaider().front()->GetMoveSpeed_OnePunch();
    for (int i = 0; i < 40; ++i)
        m_dungeon->DoOfflineCalc_sec(tSmall, g, p);
    EXPECT_EQ(m_gd->DungeonDist(), 30u);  // 1200 px
}

TEST_F(OfflineTest, KillsAndStagesGoToTheStatisticsAtTheEnd) {
    SetBound(10);
    m_gd->SetDungeonStage(2);
    m_gd->SetDungeonDist(0);
    m_gd->SetDungeonDistTarget(10);
    const uint64_t kills0 = m_gd->Statistics().TotalKilledMonster();
    const uint64_t stages0 = m_gd->Statistics().TotalClearStage();
    m_dungeon->ReadyOfflineCalcMode();
    ZBBigDouble g, p;
    m_dungeon->DoOfflineCalc_sec(4000.0f / m_gd->ListRaider().front()->GetMoveSpeed_OnePunch(), g, p);
    uint64_t counted = 0;
    for (const auto& [id, n] : m_dungeon->OfflineKilledMonsters())
        counted += n;
    EXPECT_EQ(m_gd->Statistics().TotalKilledMonster(), kills0);  // not yet
    m_dungeon->EndOfflineCalcMode();
    EXPECT_EQ(m_gd->Statistics().TotalKilledMonster(), kills0 + counted);
    EXPECT_EQ(m_gd->Statistics().TotalClearStage(), stages0 + m_dungeon->OfflineTotalAddedStage());
    // Waves 11..20 of floor 2: 9 waves of 10 monsters and the boss.
    EXPECT_EQ(counted, 91u);
    EXPECT_FALSE(m_gd->ListMonster().empty());  // the wave of the stored position is made
}

// A last boss (kind 2) passed by the offline run records its floor among the boss kills the next
// upload carries, as a fought one does; an ordinary boss records nothing.
TEST_F(OfflineTest, ALastBossPassedOfflineIsRecordedForItsFloor) {
    SetBound(10);
    const QJDataTable_Monster* monsters = QJDataTableManager::Instance()->MonsterTable();
    m_gd->SetDungeonStage(3);
    const auto* map3 = m_gd->GetCurrentMapTableData();
    ASSERT_NE(map3, nullptr);
    const auto* boss3 = monsters->GetMonsterTableData(map3->m_BOSS_ID);
    ASSERT_NE(boss3, nullptr);
    const_cast<QJDataTable_Monster::QJMonsterTableData*>(boss3)->m_BOSS = 2;
    // Which of floors 3 and 4 now end in a last boss (floor 4 may share the row).
    std::vector<uint32_t> expected;
    for (uint32_t floor : {3u, 4u}) {
        m_gd->SetDungeonStage(floor);
        const auto* row = monsters->GetMonsterTableData(m_gd->GetCurrentMapTableData()->m_BOSS_ID);
        if (row != nullptr && row->m_BOSS == 2) expected.push_back(floor);
    }
    ASSERT_EQ(expected.front(), 3u);

    m_gd->SetDungeonStage(3);
    m_gd->SetDungeonDist(50);
    m_gd->SetDungeonDistTarget(60);
    m_gd->SetBuffTime_MoveSpeed(0.0f);
    const std::vector<uint32_t> before = m_gd->listUnsavedBossKillRecord();
    m_dungeon->ReadyOfflineCalcMode();
    ZBBigDouble g, p;
    // 50 m of floor 3 to 50 m of floor 5: both bosses are passed.
    m_dungeon->DoOfflineCalc_sec(8000.0f / m_gd->ListRaider().front()->GetMoveSpeed_OnePunch(), g, p);
    ASSERT_EQ(m_gd->DungeonStage(), 5u);
    std::vector<uint32_t> added(m_gd->listUnsavedBossKillRecord().begin() + static_cast<long>(before.size()),
                                m_gd->listUnsavedBossKillRecord().end());
    EXPECT_EQ(added, expected);
}
