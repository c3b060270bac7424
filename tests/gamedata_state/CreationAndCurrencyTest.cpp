// Creation from the tables, the lookups, the currencies with their clamps and the two-second orb
// rule, and the stage and map arithmetic.
#include "StateFixture.h"

#include <set>

#include "engine/LogCapture.h"

TEST_F(StateTest, NewStateHasRaiderOneHiredAndEveryOtherFighterAtItsStart) {
    for (const auto& r : GD().ListRaider())
        EXPECT_EQ(r->GetLevel(), r->GetID() == 1 ? 1u : 0u) << r->GetID();
    for (const auto& d : GD().ListDefender())
        EXPECT_EQ(d->GetLevel(), 1u);
    for (const auto& p : GD().ListParallelPlayer())
        EXPECT_EQ(p->GetLevel(), 1u);
    for (const auto& p : GD().ListPet())
        EXPECT_EQ(p->GetLevel(), 1u);
    ASSERT_NE(GD().GameData_Pigking(), nullptr);
    EXPECT_EQ(GD().GameData_Pig()->GetLevel(), 1u);
    EXPECT_EQ(GD().ZBNGold(), ZBBigDouble::Zero);
    EXPECT_EQ(GD().ZBNPigTail(), ZBBigDouble::Zero);
    // The pig king and the pig live outside the defender list; 1102 has no record at all.
    EXPECT_EQ(GD().GetDefenderGameData(1100), nullptr);
    EXPECT_EQ(GD().GetRaiderDefenderGameData(1100), GD().GameData_Pigking());
    EXPECT_EQ(GD().GetRaiderDefenderGameData(1101), GD().GameData_Pig());
    EXPECT_EQ(GD().GetRaiderDefenderGameData(1102), nullptr);
    EXPECT_EQ(GD().GetRaiderDefenderGameData(1001), GD().GetDefenderGameData(1001));
    // No TIMESLIP row has a node.
    EXPECT_EQ(GD().FindGameData_GraceOfPigByID("timeslip"), nullptr);
    EXPECT_NE(GD().FindGameData_GraceOfPigByID("pigtail"), nullptr);
    // The pig king and pig are in neither DPS sum; unhired raiders add nothing.
    ZBBigDouble sum = ZBBigDouble::Zero;
    for (const auto& r : GD().ListRaider())
        if (r->GetLevel() > 0) sum += r->GetDPS();
    EXPECT_EQ(GD().TotalDPS_Raiders(), sum);
}

TEST_F(StateTest, PreferencesMarkTheConfigEvenWhenUnchanged) {
    EXPECT_FALSE(GD().IsChanged_Config());
    GD().SetDollSortType(GD().DollSortType());
    EXPECT_TRUE(GD().IsChanged_Config());
}

TEST_F(StateTest, SubtractionsClampAtZeroAndLogOnlyWhenTheyWouldGoBelow) {
    GD().AddGold(ZBBigDouble(100.0));
    GD().AddPigTail(ZBBigDouble(50.0));
    Log().Clear();
    GD().SubtractGold(ZBBigDouble(100.0));
    EXPECT_EQ(GD().ZBNGold(), ZBBigDouble::Zero);
    EXPECT_TRUE(Log().Errors().empty());

    GD().SubtractPigTail(ZBBigDouble(80.0));
    EXPECT_EQ(GD().ZBNPigTail(), ZBBigDouble::Zero);
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{"SubtractPigTail error : pigtail < 0"});

    GD().SubtractMonsterOrb(ZBBigDouble(1.0));
    EXPECT_TRUE(Log().Contains("SubtractGoldAndMonsterOrbs error : MonsterOrb < 0"));
    EXPECT_EQ(GD().ZBNMonsterOrb(), ZBBigDouble::Zero);
}

TEST_F(StateTest, OnlyAddGoldRaisesTheLifetimeGold) {
    GD().AddGold(ZBBigDouble(250.0));
    GD().setGold(ZBBigDouble(1.0e6));
    GD().SubtractGold(ZBBigDouble(10.0));
    GD().clearGold();
    EXPECT_EQ(GD().Statistics().TotalGold(), ZBBigDouble(250.0));
}

TEST_F(StateTest, OrbsOfTheFirstTwoSecondsAreDroppedButThePaidExchangeIsCredited) {
    // A brand-new run: its play time is below two seconds.
    GD().AddMonsterOrb(ZBBigDouble(10.0));
    EXPECT_EQ(GD().ZBNMonsterOrb(), ZBBigDouble::Zero);
    // The gem exchange was already charged by the server, so it counts at once.
    GD().AddMonsterOrb_Purchased(ZBBigDouble(500.0));
    EXPECT_EQ(GD().ZBNMonsterOrb(), ZBBigDouble(500.0));
    // After two seconds the refresh inside AddMonsterOrb lets castle orbs through.
    Clock().AdvanceSeconds(2.1);
    GD().AddMonsterOrb(ZBBigDouble(10.0));
    EXPECT_EQ(GD().ZBNMonsterOrb(), ZBBigDouble(510.0));
}

TEST_F(StateTest, StageArithmeticOverSeasons) {
    struct Case {
        uint32_t S, season, inSeason;
        int32_t mapIdx;
        uint32_t real, mapID;
    };
    for (const Case& c : {Case{1, 1, 1, 0, 1, 1}, Case{300, 1, 300, 9, 1, 10}, Case{301, 2, 1, 0, 1, 1},
                          Case{11, 1, 11, 0, 1, 1}, Case{605, 3, 5, 4, 1, 5}}) {
        GD().SetDungeonStage(c.S);
        EXPECT_EQ(GD().GetCurrentSeasonID(), c.season) << c.S;
        EXPECT_EQ(GD().GetCurrentStageInSeason(), c.inSeason) << c.S;
        EXPECT_EQ(GD().GetCurrentMapIdxInSeason(), c.mapIdx) << c.S;
        EXPECT_EQ(GD().GetCurrentSeasonID_Real(), c.real) << c.S;
        EXPECT_EQ(GD().GetCurrentSeasonID_Repeat(), 1u) << c.S;
        EXPECT_EQ(GD().GetCurrentMapID(), c.mapID) << c.S;
        ASSERT_NE(GD().GetCurrentMapTableData(), nullptr);
        EXPECT_EQ(GD().GetCurrentMapTableData()->m_ID, c.mapID);
    }
}

TEST_F(StateTest, WavesFollowTheMonsterLevelAndBossesGetTheirTimer) {
    struct Case {
        uint32_t stage, target;
        size_t count;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{1, 40, 4}, Case{2, 0, 10}, Case{5, 90, 10}}) {
        GD().SetDungeonStage(c.stage);
        GD().SetDungeonDistTarget(c.target);
        GD().MakeMonsters_Dungeon();
        EXPECT_EQ(GD().ListMonster().size(), c.count) << c.stage << " " << c.target;
        EXPECT_EQ(GD().DungeonBossTime(), 0.0f);
    }
    GD().SetDungeonStage(3);
    GD().SetDungeonDistTarget(100);
    GD().MakeMonsters_Dungeon();
    ASSERT_EQ(GD().ListMonster().size(), 1u);
    EXPECT_TRUE(GD().ListMonster().front()->IsBoss());
    EXPECT_EQ(GD().ListMonster().front()->GetLevel(), 30u);
    EXPECT_FLOAT_EQ(GD().DungeonBossTime(), 60.99f);
    EXPECT_TRUE(GD().IsChanged_md());
    // Removing a record that is not in the wave changes nothing.
    QJGameData_CharacterMonster stranger;
    GD().RemoveMonster_Dungeon(&stranger);
    EXPECT_EQ(GD().ListMonster().size(), 1u);
    auto castle = GD().CreateNewCastleMonster();
    ASSERT_NE(castle, nullptr);
    EXPECT_GE(castle->GetID(), 2001u);
    EXPECT_LE(castle->GetID(), 2004u);
    EXPECT_EQ(castle->GetCurrentCostumeSlotID(), 0u);
}

// Waves are drawn into the records given back: a boss record reused for a common wave is no
// boss any more, and a wave cleared by the next one keeps its records for the one after.
TEST_F(StateTest, WavesReuseTheRecordsGivenBack) {
    GD().SetDungeonStage(3);
    GD().SetDungeonDistTarget(100);
    GD().MakeMonsters_Dungeon();
    ASSERT_EQ(GD().ListMonster().size(), 1u);
    const QJGameData_CharacterMonster* boss = GD().ListMonster().front().get();
    GD().ReturnMonster_Dungeon(GD().ReleaseMonster_Dungeon(GD().ListMonster().front().get()));
    EXPECT_EQ(GD().FreeMonsterCount_Dungeon(), 1u);
    GD().SetDungeonDistTarget(10);
    GD().MakeMonsters_Dungeon();
    ASSERT_EQ(GD().ListMonster().size(), 10u);
    EXPECT_EQ(GD().FreeMonsterCount_Dungeon(), 0u);
    size_t reused = 0;
    for (const auto& m : GD().ListMonster()) {
        EXPECT_FALSE(m->IsBoss());
        EXPECT_EQ(m->GetLevel(), 21u);
        reused += m.get() == boss;
    }
    EXPECT_EQ(reused, 1u);
    // The next wave takes the place of this one: its records come back and are drawn again.
    std::set<const QJGameData_CharacterMonster*> before;
    for (const auto& m : GD().ListMonster())
        before.insert(m.get());
    GD().MakeMonsters_Dungeon();
    for (const auto& m : GD().ListMonster())
        EXPECT_TRUE(before.count(m.get()));
    GD().ReturnMonster_Dungeon(nullptr);  // nothing to keep
    EXPECT_EQ(GD().FreeMonsterCount_Dungeon(), 0u);
}

TEST_F(StateTest, AnEmptyMonsterListLogsOnceAndMakesNoWave) {
    MutableRow(GD().GetCurrentMapTableData()).m_aMONSTERLIST.clear();
    Log().Clear();
    GD().MakeMonsters_Dungeon();
    EXPECT_TRUE(GD().ListMonster().empty());
    EXPECT_EQ(Log().CountErrors(), 1);
}

TEST_F(StateTest, HiringPlacesAUnitOnlyInTheMainModeWithADungeon) {
    m_hooks.dungeon = true;
    m_hooks.mode = eGameMode::OfflineCalcMode;
    GD().Hire_Raider(GD().GetRaiderGameData(4));
    EXPECT_EQ(GD().GetRaiderGameData(4)->GetLevel(), 1u);
    EXPECT_EQ(m_hooks.raiderUnits, 0);
    m_hooks.mode = eGameMode::Battle;
    GD().Hire_Raider(GD().GetRaiderGameData(5));
    EXPECT_EQ(m_hooks.raiderUnits, 1);
    GD().CalcDPS_Raiders();
    const ZBBigDouble withFive = GD().TotalDPS_Raiders();
    EXPECT_GT(withFive, GD().GetRaiderGameData(1)->GetDPS());
    EXPECT_EQ(GD().GetCostumeCount(1001), 0);
}

TEST_F(StateTest, AMapWithoutABossDrawsOneOfTheNineBossesWithItsOwnMapsSlot) {
    MutableRow(GD().GetCurrentMapTableData()).m_BOSS_ID = 0;
    GD().SetDungeonDistTarget(100);
    std::set<uint32_t> drawn;
    for (int i = 0; i < 300; ++i) {
        GD().MakeMonsters_Dungeon();
        ASSERT_EQ(GD().ListMonster().size(), 1u);
        const QJGameData_CharacterMonster& boss = *GD().ListMonster().front();
        drawn.insert(boss.GetID());
        EXPECT_EQ(boss.GetCurrentCostumeSlotID(), GD().getBossMonsterCostumeSlotID(boss.GetID()));
    }
    EXPECT_EQ(drawn, (std::set<uint32_t>{2006, 2007, 2008, 2009, 2010, 2011, 2012, 2013, 2014}));
    // No map names 2006 now, so it wears slot 1; the boss of map 2 wears map 2's slot.
    EXPECT_EQ(GD().getBossMonsterCostumeSlotID(2006), 1u);
    EXPECT_EQ(GD().getBossMonsterCostumeSlotID(2007), 2u);
}
