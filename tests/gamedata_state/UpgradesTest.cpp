// The grace-of-pig tree (values, prices, prerequisites, descriptions, the offered rule) and the
// bless-of-pig items and glory levels.
#include "StateFixture.h"

#include "gamedata/QJGameDataTables.h"
#include "tables/QJGameOnOff.h"

namespace {

// A hand-made row, independent of the shipped tables, with round numbers that make the expected
// values easy to work out. The one exception is the pig-tail price of 2.7 per level, whose
// fraction shows where the price is cut to a whole number.
QJDataTable_GraceOfPig::QJGraceOfPigTableData localRow() {
    QJDataTable_GraceOfPig::QJGraceOfPigTableData r;
    r.m_ID = 99901;
    r.m_GRACEOFPIG_ID = "local";
    r.m_TYPE = QJDataTable_GraceOfPig::eGraceOfPigType::PIGTAIL;
    r.m_SORT_GROUP = 10000;
    r.m_VAL_ARG = 3;
    r.m_VAL_ARG_ADD = 0.5;
    r.m_MAX_LEVEL = 12;
    r.m_NEEDPIGTAIL_PER_LEVEL = 2.7;
    r.m_NEEDGEM_LEVEL1 = 100;
    r.m_NEEDGEM_PER_LEVEL = 50;
    r.m_NEEDGEM_LIMIT = 300;
    return r;
}

}  // namespace

TEST_F(StateTest, GraceNodeValuesAndPrices) {
    // Declared before the node, so the row outlives the object that is given its address.
    const auto row = localRow();
    QJGameData_GraceOfPig n;
    n.InitializeGraceOfPig(&row, 0);
    EXPECT_EQ(n.GetValueAt(0), 0.0);
    EXPECT_EQ(n.GetValueAt(1), 3.0);
    // Stops at 11 because L + 1 is then 12, the row's maximum. The step from level 0 is the full
    // 3, since level 0 is worth nothing.
    for (uint32_t L = 0; L < 12; ++L) {
        n.SetLevel(L);
        EXPECT_DOUBLE_EQ(n.GetNextAddValue(), n.GetValueAt(L + 1) - n.GetValueAt(L)) << L;
    }
    n.SetLevel(0);
    // The price belongs to the next level and the 2.7 is cut to 2 before it is multiplied: level 0
    // pays 2 x 1 and level 2 pays 2 x 3 = 6. Cutting after the product would give 8 for the
    // latter, from 8.1.
    EXPECT_EQ(n.GetNeedPigTail(), ZBBigDouble(2.0));
    n.SetLevel(2);
    EXPECT_EQ(n.GetNeedPigTail(), ZBBigDouble(6.0));
    // 100 for the first level and 50 more for each one after, held at the limit of 300: level 4
    // reaches it exactly, and level 5 would be 350 without it.
    const uint64_t gems[] = {100, 150, 200, 250, 300, 300};
    for (uint32_t L = 0; L < 6; ++L) {
        n.SetLevel(L);
        EXPECT_EQ(n.GetNeedGem(), gems[L]) << L;
    }
    // Three levels below the maximum, ten more cost those three only and reach the maximum.
    n.SetLevel(9);
    // 9 + 10 would pass the maximum of 12, so the sum ends with level 12: 2 x 33 = 66.
    EXPECT_EQ(n.GetNeedPigTail_AddLevel(10), ZBBigDouble(2.0 * (10 + 11 + 12)));
    bool bIsMax = false;
    EXPECT_DOUBLE_EQ(n.GetNextAddValue_AddLevel(10, bIsMax), n.GetValueAt(12) - n.GetValueAt(9));
    EXPECT_TRUE(bIsMax);
    // A level above the maximum is held at 12, and the maximum is saved as a letter instead of its
    // number.
    n.SetLevel(40);
    EXPECT_EQ(n.GetLevel(), 12u);
    EXPECT_EQ(n.GetLevel_Save(), "M");
    // The walk of a PIGTAIL2 node adds each level's price in turn.
    const QJGameData_GraceOfPig* p2 = GD().FindGameData_GraceOfPigByUIID(10501);
    ZBBigDouble sum = ZBBigDouble::Zero;
    // From level 0 the three prices are 10000, 10400 and 10816, which is 31216 together.
    for (int i = 0; i < 3; ++i)
        sum += ZBBigDouble(10000.0) * QJGameData_Calc::PowBig(1.04, i);
    EXPECT_EQ(p2->GetNeedPigTail_AddLevel(3), sum);
}

TEST_F(StateTest, GraceGettersMultiplyOfferedNodesOnly) {
    GD().LevelUp_GraceOfPig(GD().FindGameData_GraceOfPigByUIID(10201), 1);  // r_attackdamage 20 %
    GD().LevelUp_GraceOfPig(GD().FindGameData_GraceOfPigByUIID(10101), 1);  // all_attackdamage_2 10 %
    // The two bonuses multiply as factors, 1.2 x 1.1 - 1 = 0.32, where adding them would give
    // 0.30. The defender getter below sees just the 10 % that applies to all.
    EXPECT_NEAR(GD().GetGraceOfPigVal_r_attackdamage_percent(), 1.2 * 1.1 - 1.0, 1e-12);
    EXPECT_NEAR(GD().GetGraceOfPigVal_d_attackdamage_percent(), 0.1, 1e-12);
    // A node of a sort group the build does not offer counts for nothing whatever its level.
    MutableRow(GD().FindGameData_GraceOfPigByUIID(10201)->GetTableData()).m_SORT_GROUP = 1;
    EXPECT_NEAR(GD().GetGraceOfPigVal_r_attackdamage_percent(), 0.1, 1e-12);
    // The one-punch getters do not ask while the switch is off, so nothing is logged.
    Log().Clear();
    EXPECT_EQ(GD().GetGraceOfPigVal_bodyattack(), 0u);
    EXPECT_EQ(GD().getGOP_bodyattack2_level(), 0u);
    EXPECT_TRUE(Log().Errors().empty());
    // Unlike the switched-off getters above, a lookup by an unknown ID logs an error, though it
    // also returns 0.
    EXPECT_EQ(GD().graceOfPigByID_UInt("nosuchnode"), 0u);
    EXPECT_EQ(Log().Errors(),
              std::vector<std::string>{"Error FindGameData_GraceOfPigByID(nosuchnode) == null"});
}

TEST_F(StateTest, PrerequisitesMissingOrInACycleLogAndDisable) {
    QJGameData_GraceOfPig* parent = GD().FindGameData_GraceOfPigByUIID(10201);
    QJGameData_GraceOfPig* child = GD().FindGameData_GraceOfPigByUIID(10301);
    EXPECT_TRUE(parent->IsEnabled());
    EXPECT_FALSE(child->IsEnabled());
    // The child starts closed while its parent is below the maximum; raising the parent to its
    // maximum is enough to open it.
    parent->SetLevel(parent->GetTableData()->m_MAX_LEVEL);
    EXPECT_TRUE(child->IsEnabled());

    // No node has this ID, so the prerequisite cannot be met: the child is disabled and one error
    // is logged.
    MutableRow(child->GetTableData()).m_PARENT_ID = {77777};
    Log().Clear();
    EXPECT_FALSE(child->IsEnabled());
    EXPECT_EQ(Log().CountErrors(), 1);

    MutableRow(child->GetTableData()).m_PARENT_ID = {10201};
    // The two nodes now name each other as parent. Both stand at their maximum, so their levels
    // alone would not close the child; the cycle does, and it is logged once instead of being
    // followed without end.
    MutableRow(parent->GetTableData()).m_PARENT_ID = {10301};
    child->SetLevel(child->GetTableData()->m_MAX_LEVEL);
    Log().Clear();
    EXPECT_FALSE(child->IsEnabled());
    EXPECT_EQ(Log().CountErrors(), 1);
}

TEST_F(StateTest, ShortDescriptionCutsAndMissingFormatArgumentsLogAndGoOn) {
    QJGameData_GraceOfPig* node = GD().FindGameData_GraceOfPigByUIID(10201);
    auto& row = MutableRow(node->GetTableData());
    row.m_TEXT_DESC = "[s] +{0}%";
    node->SetLevel(1);
    // The [s] mark and the space after it are cut, and the rest is wrapped in the colour tag. The
    // 20 is the node's value at level 1.
    EXPECT_EQ(node->GetDescString(), "<color=#079BCCFF>+20%</color>");
    // The mark now stands in the parallel text while the normal text is a single letter. The
    // normal text still comes back whole and coloured, with one error logged.
    row.m_TEXT_DESC_PARALLEL = "[s]{0}";
    row.m_TEXT_DESC = "x";
    Log().Clear();
    EXPECT_EQ(node->GetDescString(), "<color=#079BCCFF>x</color>");
    EXPECT_EQ(Log().CountErrors(), 1);
    row.m_TEXT_DESC_PARALLEL = "none";
    // The node supplies one argument, so {1} becomes empty text and logs an error while {0} is
    // still filled in. With no mark in either text, the colour tag is gone too.
    row.m_TEXT_DESC = "{0} and {1}";
    Log().Clear();
    EXPECT_EQ(node->GetDescString(), "20 and ");
    EXPECT_EQ(Log().CountErrors(), 1);
}

TEST_F(StateTest, TheOnePunchDescriptionsCountTheStagesFromTheFirst) {
    QJGameOnOff::cTestScope onoff;
    // Set before ReloadTables, so the tables and the player state are made with the switch already
    // on. Nodes are looked up after the reload because it destroys the earlier player state.
    onoff.Values().m_bOnePunch = true;
    ReloadTables();
    struct Case {
        const char* node;
        uint32_t level;
        const char* desc;
    };
    // Level 0 must not read as a stage 0.
    const Case cases[] = {{"bodyattack", 0, "最初の0ステージを一撃で進む"},
                          {"bodyattack", 1, "最初の10ステージを一撃で進む"},
                          {"bodyattack", 150, "最初の1,500ステージを一撃で進む"},
                          {"bodyattack2", 0, "タイムスリップ後、最初の0ステージをとばす"},
                          {"bodyattack2", 3, "タイムスリップ後、最初の30ステージをとばす"}};
    // Each level stands for ten stages, so level 150 reads 1,500, with a thousands separator.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + std::to_string(c.level));
        QJGameData_GraceOfPig* node = GD().FindGameData_GraceOfPigByID(c.node);
        ASSERT_NE(node, nullptr);
        node->SetLevel(c.level);
        EXPECT_EQ(node->GetDescString(), c.desc);
    }
}

TEST_F(StateTest, BlessItemsApplyByModeTargetAndCondition) {
    // A reference to the one result that each CalcBlessOfPigAttackStats call rewrites, so it has
    // to be read before the next call. A call starts again from 1.0: the defender below gets 1.0
    // right after a raider got 1.2.
    QJGameData_Calc::cAttackStats& s = Calc().m_AttackStats;
    QJGameData_CharacterRaider* r1 = GD().GetRaiderGameData(1);
    GD().CalcBlessOfPigAttackStats(r1, QJGameData::eGameModeForBOP::storymode);
    EXPECT_EQ(s.m_fATK, 1.0f);
    EXPECT_EQ(GD().GetBlessOfPigVal_pigtailup_percent(), 0.0);
    EXPECT_EQ(GD().GetBlessOfPigVal_droporb_percent(), 0.0);

    GD().SetListBlessOfPigItems({1, 16, 9999});  // raiders ATK 20; a side-mode-only item; no row
    GD().CalcBlessOfPigAttackStats(r1, QJGameData::eGameModeForBOP::storymode);
    EXPECT_FLOAT_EQ(s.m_fATK, 1.2f);
    GD().CalcBlessOfPigAttackStats(GD().GetDefenderGameData(1001), QJGameData::eGameModeForBOP::storymode);
    EXPECT_FLOAT_EQ(s.m_fATK, 1.0f);

    // The same-level condition: every hired raider at the first raider's level.
    MutableRow(qjstate::BlessRow(1)).m_ENUM_CONDITION = QJDataTable_BlessOfPig::eCondition::samelevel;
    // The newly hired raider is at the first one's level, so the condition holds and the factor
    // stays 1.2. One level more for raider 2 breaks it and the 20 % is lost.
    GD().Hire_Raider(GD().GetRaiderGameData(2));
    GD().CalcBlessOfPigAttackStats(r1, QJGameData::eGameModeForBOP::storymode);
    EXPECT_FLOAT_EQ(s.m_fATK, 1.2f);
    GD().LevelUp_Raider(GD().GetRaiderGameData(2), 1);
    GD().CalcBlessOfPigAttackStats(r1, QJGameData::eGameModeForBOP::storymode);
    EXPECT_FLOAT_EQ(s.m_fATK, 1.0f);

    // Two pig-tail items of 20 % and 5 x level 2 of node 10102 multiply.
    GD().FindGameData_GraceOfPigByUIID(10102)->SetLevel(2);
    GD().SetListBlessOfPigItems({10, 18});
    EXPECT_NEAR(GD().GetBlessOfPigVal_pigtailup_percent(), 1.2 * 1.1 - 1.0, 1e-12);
}

TEST_F(StateTest, BuyingTheAutoLevelUpItemTurnsTheSwitchesOn) {
    // Switches and change marks are cleared first, so that finding them set afterwards can be put
    // down to the item.
    GD().SetOffAllAutoLevelup();
    GD().ResetSaveGameFlags(true);
    GD().AddBlessOfPigItem(12);
    EXPECT_TRUE(GD().IsAutoLevelup_defender() && GD().IsAutoLevelup_raider() && GD().IsAutoLevelup_realty());
    EXPECT_TRUE(GD().IsChanged_Config());
    EXPECT_TRUE(GD().CanUseAutoLevelup());
    Log().Clear();
    GD().AddBlessOfPigItem(4242);
    EXPECT_EQ(Log().CountErrors(), 1);
}

TEST_F(StateTest, StatueLevelItemRaisesEveryStatue) {
    // The realty check follows each stage change, before a plot is looked up: season 1 at stage
    // 20, season 2 at stage 320.
    GD().SetDungeonStage(20);
    GD().checkRealtyGameData();
    GD().GetGameData_RealtyStage(1, 3)->BuildingSetLevel(4);
    GD().SetDungeonStage(320);
    GD().checkRealtyGameData();
    GD().GetGameData_RealtyStage(2, 3)->BuildingSetLevel(1);
    ASSERT_TRUE(GD().GetGameData_RealtyStage(1, 3)->IsStatue());
    GD().AddBlessOfPigItem(24);
    EXPECT_EQ(GD().GetBlessOfPigItem_StatueLevel(), 10u);
    // This statue was built to level 4 and reads 10 once the item is owned.
    EXPECT_EQ(GD().GetGameData_RealtyStage(1, 3)->GetBuildingLevel(), 10u);
}

TEST_F(StateTest, GloryLevels) {
    EXPECT_EQ(GD().GetLowGloryLevel(), 0u);
    EXPECT_EQ(GD().GetGloryStoryAttack(1), 1.0);
    GD().SetGloryLevel(1, 3);
    GD().SetGloryLevel(2, 1);
    EXPECT_EQ(GD().GetTotalGloryLevel(), 4u);
    // The lower of levels 3 and 1, while the total above adds them to 4.
    EXPECT_EQ(GD().GetLowGloryLevel(), 1u);
    EXPECT_DOUBLE_EQ(GD().GetGloryStoryAttack(1), 1.2 * 1.2 * 1.2);
    // 3 x 0.1 as a double, which is not exactly 0.3.
    EXPECT_DOUBLE_EQ(GD().GetGloryParallelLevel(1), 0.30000000000000004);
    GD().Statistics().SetLoad_s1("300 0 1");
    EXPECT_EQ(GD().GetGloryNormalLevel(), 0u);
    GD().Statistics().SetLoad_s1("301 0 2");
    EXPECT_EQ(GD().GetGloryNormalLevel(), 30u);
    // With the glory switch off every loaded level is 0, whatever the dictionary holds.
    QJGameData::SaveDict d = QJGameData::SaveDict::object();
    // Raider 1 still has glory level 3 from above, so the 0 at the end shows that loading discards
    // both that level and the 7 given here.
    d["glory_01"] = 7;
    GD().LoadGameDataFromServer(d);
    GD().InitializeGameData_Load();
    EXPECT_EQ(GD().DictGloryOfPig().at(1), 0u);
}
