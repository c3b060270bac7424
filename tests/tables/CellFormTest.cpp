// Tables whose cells take forms of their own: pet stats, bless arguments, stage-ladder waves,
// monster and map lookups, events and the store.

#include <gtest/gtest.h>

#include "TableText.h"
#include "engine/LogCapture.h"
#include "tables/QJDataTable_Achievement_os.h"
#include "tables/QJDataTable_Attendance.h"
#include "tables/QJDataTable_BlessOfPig.h"
#include "tables/QJDataTable_Building.h"
#include "tables/QJDataTable_Event.h"
#include "tables/QJDataTable_GloryOfPig.h"
#include "tables/QJDataTable_Map.h"
#include "tables/QJDataTable_Monster.h"
#include "tables/QJDataTable_ParallelVuzezuzo.h"
#include "tables/QJDataTable_Pet.h"
#include "tables/QJDataTable_Skill.h"
#include "tables/QJDataTable_Store.h"

namespace {

std::vector<TestColumn> PetColumns() {
    return {{"ID", "uint", "3001"},
            {"CHARACTER_ID", "string", "pet"},
            {"TEXT_NAME", "text", "n"},
            {"FACE_ID", "uint", "1"},
            {"PREFAB_NAME", "string", "Pet"},
            {"skin_normal", "string", "normal"},
            {"skin_sleep", "string", "sleep"},
            {"SIZERADIUS", "float", "0.3"},
            {"STAT", "string", "none"},
            {"TEXT_STATDESC", "text", "n"},
            {"TEXT_STATDESC2", "text", "n"},
            {"TEXT_NEXTLEVEL_STAT", "text", "n"}};
}

TEST(PetTable, StatCellsAndTheValueShownPerLevel) {
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_Pet>(
        "PetTable",
        MakeTableText(PetColumns(), {{{"ID", "1"}, {"STAT", "gold 1.05 1.1"}},
                                     {{"ID", "2"}, {"STAT", "OnePunSpeed 2 0.5 9"}},
                                     {{"ID", "3"}, {"STAT", "gold 1.05"}},
                                     {{"ID", "4"}, {"STAT", "orb x 2"}}}),
        "n=x\n");
    EXPECT_TRUE(log.Errors().empty());
    const auto* gold = t->GetPetTableData(1);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->m_STAT_type, QJDataTable_Pet::ePetStat::gold);
    EXPECT_EQ(gold->m_skin_sleep, "sleep");
    EXPECT_EQ(gold->GetDescValue(0), "0");
    EXPECT_EQ(gold->GetDescValue(1), "5.00");
    EXPECT_EQ(gold->GetDescValue(3), "27.05");
    EXPECT_EQ(t->GetPetTableData(2)->GetDescValue(5), "4");
    EXPECT_EQ(t->GetPetTableData(3)->m_STAT_type, QJDataTable_Pet::ePetStat::none);
    EXPECT_EQ(t->GetPetTableData(3)->GetDescValue(4), "0");
    EXPECT_EQ(t->GetPetTableData(4)->m_fSTAT_Value, 0.0f);
    EXPECT_EQ(t->GetPetTableData(4)->m_fSTAT_Value2, 2.0f);
}

TEST(PetTable, AStatNameThePetsDoNotKnowIsABadCell) {
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_Pet>(
        "PetTable", MakeTableText(PetColumns(), {{{"ID", "1"}, {"STAT", "Gold 1 1"}}, {{"ID", "2"}}}),
        "n=x\n");
    EXPECT_EQ(t->ListPetTableData().size(), 1u);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "PetTable parsing error : getPetStatValue [STAT][0] Gold 1 1\n");
}

std::vector<TestColumn> BlessColumns() {
    return {{"ID", "uint", "1"},
            {"NEED_PIGNOSE", "uint", "10"},
            {"ENUM_TYPE", "enum", "orb_up"},
            {"TYPE_ARG", "string", "25"},
            {"ENUM_TARGET", "enum", "all"},
            {"ENUM_CONDITION", "enum", "none"},
            {"CONDITION_ARG", "string", "whatever"},
            {"STORYMODE", "uint", "1"},
            {"PARALLELVUZEZUZO", "uint", "0"},
            {"UI_CATEGORY", "uint", "1"},
            {"ICON", "string", "i"},
            {"TEXT_NAME", "text", "n"},
            {"TEXT_DESC", "text", "n"},
            {"TEXT_DESC_PARALLEL", "text", "n"},
            {"TEXT_DETAIL", "text", "n"}};
}

TEST(BlessOfPigTable, TheArgumentTakesTheFormOfTheType) {
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_BlessOfPig>(
        "BlessOfPigTable",
        MakeTableText(
            BlessColumns(),
            {{{"ID", "1"}, {"ENUM_TYPE", "pstat_up"}, {"TYPE_ARG", "ATK 10"}, {"ENUM_TARGET", "defenders_4"}},
             {{"ID", "2"}},
             {{"ID", "3"}, {"ENUM_TYPE", "bossfail_bosshpdown"}, {"TYPE_ARG", "10;50"}},
             {{"ID", "4"}, {"ENUM_TYPE", "auto_levelup"}, {"TYPE_ARG", "none"}}}),
        "n=x\n");
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_EQ(t->ListBlessOfPigTableData().size(), 4u);
    const auto* stat = t->GetBlessOfPigTableData_ByID(1);
    ASSERT_TRUE(stat->ArgStat());
    ASSERT_EQ(stat->ArgStat()->m_aStat.size(), 1u);
    EXPECT_FLOAT_EQ(stat->ArgStat()->m_aStat[0].m_fValue, 10.0f);
    EXPECT_EQ(stat->m_ENUM_TARGET, QJDataTable_BlessOfPig::eTarget::defenders_4);
    EXPECT_NE(stat->m_CONDITION_ARG, nullptr);
    ASSERT_TRUE(t->GetBlessOfPigTableData_ByID(2)->ArgUInt());
    EXPECT_EQ(t->GetBlessOfPigTableData_ByID(2)->ArgUInt()->m_uiValue, 25u);
    const auto* hp = t->GetBlessOfPigTableData_ByID(3)->ArgBossHpDown();
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->m_uiHpDownPercent, 10u);
    EXPECT_EQ(hp->m_uiMaxDownPercent, 50u);
    EXPECT_EQ(t->GetBlessOfPigTableData_ByID(4)->ArgUInt()->m_uiValue, 0u);
}

TEST(BlessOfPigTable, ArgumentsThatCannotServeAreBadCells) {
    struct Case {
        const char* type;
        const char* arg;
        const char* expected;
    };
    const Case cases[] = {
        {"bossfail_bosshpdown", "10", "BlessOfPigTable parsing error : getUInt32Array [TYPE_ARG][0] 10\n"},
        {"orb_up", "2x", "BlessOfPigTable parsing error : getUInt32Value [TYPE_ARG][0] 2x\n"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        auto t = LoadTable<QJDataTable_BlessOfPig>(
            "BlessOfPigTable",
            MakeTableText(BlessColumns(), {{{"ENUM_TYPE", c.type}, {"TYPE_ARG", c.arg}}, {{"ID", "2"}}}),
            "n=x\n");
        EXPECT_EQ(t->ListBlessOfPigTableData().size(), 1u) << c.type;
        ASSERT_EQ(log.Errors().size(), 1u) << c.type;
        EXPECT_EQ(log.Errors()[0], c.expected);
    }
    engine::LogCapture log;
    auto noCondition = LoadTable<QJDataTable_BlessOfPig>(
        "BlessOfPigTable", MakeTableText(Renamed(BlessColumns(), "CONDITION_ARG", "COND"), {{}}), "n=x\n");
    EXPECT_TRUE(noCondition->ListBlessOfPigTableData().empty());
    EXPECT_TRUE(log.Contains("OnParsed_Header() -- Header ID not found : CONDITION_ARG"));
}

std::vector<TestColumn> StageColumns() {
    std::vector<TestColumn> c = {{"ID", "uint", "1"}, {"MAP_ID", "uint", "2"}, {"TEXT_MAPNAME", "text", "n"}};
    for (const char* p : {"CLEAR_", "AGAIN_"}) {
        c.push_back({std::string(p) + "INVADERLEVEL", "uint", "1"});
        c.push_back({std::string(p) + "PIGNOSE", "uint", "2"});
        c.push_back({std::string(p) + "DOLL_PROB", "uint", "30"});
        for (int i = 1; i <= 4; ++i)
            c.push_back(
                {std::string(p) + "DOLL_" + std::to_string(i), "uint", std::to_string(i == 2 ? 0 : 100 + i)});
    }
    c.push_back({"TIME", "uint", "60"});
    c.push_back({"MONSTERCOSTUME", "uint", "1"});
    for (int n = 1; n <= 5; ++n) {
        const std::string m = "MON" + std::to_string(n);
        c.push_back({m + "_LV", "uint", std::to_string(n)});
        c.push_back({m + "_CNT", "string", "0000"});
        c.push_back({m + "_SCALE", "float", "1.5"});
    }
    return c;
}

TEST(ParallelVuzezuzoTable, WavesFromFourDigitCountsAndTheHighestStages) {
    engine::LogCapture log;
    std::vector<TestRow> rows;
    for (int id = 1; id <= 30; ++id)
        rows.push_back({{"ID", std::to_string(id)}});
    rows[0]["MON1_CNT"] = "2010";
    rows[0]["MON3_CNT"] = "201";
    rows[0]["MON4_CNT"] = "2-10";
    rows.push_back({{"ID", "10003"}});
    rows.push_back({{"ID", "10001"}});
    auto t = LoadTable<QJDataTable_ParallelVuzezuzo>("ParallelVuzezuzo", MakeTableText(StageColumns(), rows),
                                                     "n=x\n");
    const auto* stage = t->GetMapTableData(1);
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->m_aMONSTERLIST_1.size(), 2u);
    EXPECT_EQ(stage->m_aMONSTERLIST_1[0].m_uiID, 2001u);
    EXPECT_EQ(stage->m_aMONSTERLIST_1[0].m_uiCount, 2u);
    EXPECT_EQ(stage->m_aMONSTERLIST_1[0].m_uiLevel, 1u);
    EXPECT_EQ(stage->m_aMONSTERLIST_1[1].m_uiID, 2003u);
    EXPECT_EQ(stage->m_aMONSTERLIST_1[1].m_uiCount, 1u);
    EXPECT_FLOAT_EQ(stage->m_aMONSTERLIST_1[1].m_fScale, 1.5f);
    EXPECT_TRUE(stage->m_aMONSTERLIST_2.empty());
    EXPECT_TRUE(stage->m_aMONSTERLIST_3.empty());
    // A count with a character below '0' would ask for billions of monsters: refused like a short one.
    EXPECT_TRUE(stage->m_aMONSTERLIST_4.empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"getMonsterListValue error 2 : 201",
                                                      "getMonsterListValue error 2 : 2-10"}));
    EXPECT_EQ(stage->m_CLEAR_DOLL.m_DOLL, (std::array<uint32_t, 4>{101, 0, 103, 104}));
    EXPECT_EQ(stage->m_AGAIN_DOLL.m_PROB, 30u);
    EXPECT_EQ(t->Max_NormalStageID(), 30u);
    EXPECT_EQ(t->Max_SpecialStageID(), 10003u);

    auto onlySpecial10000 = LoadTable<QJDataTable_ParallelVuzezuzo>(
        "ParallelVuzezuzo", MakeTableText(StageColumns(), {{{"ID", "10000"}}}), "n=x\n");
    EXPECT_EQ(onlySpecial10000->Max_NormalStageID(), 0u);
    EXPECT_EQ(onlySpecial10000->Max_SpecialStageID(), 10001u);

    // A load that fails before the end step leaves both at 0.
    auto broken = LoadTable<QJDataTable_ParallelVuzezuzo>(
        "ParallelVuzezuzo", MakeTableText(Renamed(StageColumns(), "TIME", "TIME_LIMIT"), {{{"ID", "12"}}}),
        "n=x\n");
    EXPECT_EQ(broken->Max_NormalStageID(), 0u);
    EXPECT_EQ(broken->Max_SpecialStageID(), 0u);
}

TEST(SmallTables, LookupsKeepFirstMatchSemantics) {
    const std::vector<TestColumn> monster = {{"ID", "uint", "2001"},
                                             {"CHARACTER_ID", "string", "m"},
                                             {"BOSS", "uint", "0"},
                                             {"FACE_ID", "uint", "1"},
                                             {"TEXT_NAME", "text", "n"},
                                             {"PREFAB_NAME", "string", "M"},
                                             {"PREFAB_PROJECTILE", "string", "none"},
                                             {"SCALE", "float", "1"},
                                             {"SIZERADIUS", "float", "1"},
                                             {"VIEWRANGE", "float", "1"},
                                             {"ATTACKRANGE", "float", "1"},
                                             {"V_ATTACKSPEED", "float", "1"},
                                             {"V_CRITICAL_PROB", "float", "0"},
                                             {"V_CRITICAL_DAMAGE", "float", "0"},
                                             {"V_MOVESPEED", "float", "1"},
                                             {"V_MULTITARGET", "float", "1"}};
    auto m = LoadTable<QJDataTable_Monster>(
        "MonsterTable",
        MakeTableText(
            monster,
            {{{"ID", "1"}}, {{"ID", "2"}}, {{"ID", "3"}, {"BOSS", "1"}}, {{"ID", "4"}}, {{"ID", "3"}}}),
        "n=x\n");
    EXPECT_EQ(m->FindMonsterIdx(3), 2);
    EXPECT_EQ(m->FindMonsterIdx(9), -1);
    EXPECT_EQ(m->GetMonsterTableData(3)->m_BOSS, 1u);

    const std::vector<TestColumn> map = {{"ID", "uint", "1"},
                                         {"MAP_ID", "string", "bg"},
                                         {"TEXT_MAPNAME_MODIFIER", "text", "n"},
                                         {"TEXT_MAPNAME", "text", "n"},
                                         {"TEXT_MAP_DESCRIPTION", "text", "n"},
                                         {"MONSTERLIST", "string", "2001;x;2003"},
                                         {"COSTUME_NAME", "string", "c"},
                                         {"BOSS_ID", "uint", "2006"},
                                         {"BUILDING_ID", "uint", "1"}};
    auto maps = LoadTable<QJDataTable_Map>(
        "MapTable",
        MakeTableText(
            map, {{{"ID", "1"}}, {{"ID", "2"}, {"BOSS_ID", "2007"}}, {{"ID", "3"}, {"BOSS_ID", "2007"}}}),
        "n=x\n");
    EXPECT_EQ(maps->GetMapIDFromBossID(2007), 2u);
    EXPECT_EQ(maps->GetMapIDFromBossID(2099), 1u);
    EXPECT_EQ(maps->GetMapTableData(1)->m_aMONSTERLIST, (std::vector<uint32_t>{2001, 0, 2003}));
    EXPECT_EQ(maps->GetCurrentMapTableData(), nullptr);
    QJDataTable_Map::SetCurrentMapIDSource([] { return 3u; });
    EXPECT_EQ(maps->GetCurrentMapTableData(), maps->GetMapTableData(3));
    QJDataTable_Map::SetCurrentMapIDSource(nullptr);

    const std::vector<TestColumn> event = {{"ID", "uint", "1"},
                                           {"EVENT_ID", "string", "e"},
                                           {"PREF_NAME", "string", "intro"},
                                           {"CONDITION_STAGE", "uint", "0"},
                                           {"TEXT_NAME", "text", "n"}};
    auto events =
        LoadTable<QJDataTable_Event>("EventTable",
                                     MakeTableText(event, {{{"ID", "1"}},
                                                           {{"ID", "2"}, {"CONDITION_STAGE", "11"}},
                                                           {{"ID", "3"}, {"CONDITION_STAGE", "11"}}}),
                                     "n=x\n");
    EXPECT_EQ(events->GetEventTableDataByConditionStage(11)->m_ID, 2u);
    EXPECT_EQ(events->GetEventTableDataByConditionStage(12), nullptr);
    EXPECT_EQ(QJDataTable_Store::GetStoreTableVersion(), 2);

    const std::vector<TestColumn> glory = {{"ID", "uint", "1"},
                                           {"CHARACTER", "uint", "1"},
                                           {"TEXT_NAME", "text", "n"},
                                           {"TEXT_DESC", "text", "n"}};
    auto glories =
        LoadTable<QJDataTable_GloryOfPig>("GloryOfPigTable",
                                          MakeTableText(glory, {{{"ID", "1"}, {"CHARACTER", "1001"}},
                                                                {{"ID", "2"}, {"CHARACTER", "1002"}},
                                                                {{"ID", "3"}, {"CHARACTER", "1002"}}}),
                                          "n=x\n");
    EXPECT_EQ(glories->GetGloryOfPigTableDataByCharacter(1002)->m_ID, 2u);
    EXPECT_EQ(glories->GetGloryOfPigTableDataByCharacter(1003), nullptr);

    const std::vector<TestColumn> building = {{"ID", "uint", "1"},
                                              {"TEXT_BUILDINGNAME1", "text", "n"},
                                              {"OWNER", "uint", "1001"},
                                              {"COLLECTGOLD_ARG", "float", "1"},
                                              {"COLLECTGOLD_MINUTES", "float", "1.5"},
                                              {"TEXT_DETAIL1", "text", "n"},
                                              {"TEXT_BUILDINGNAME2", "text", "n"},
                                              {"TEXT_DETAIL2", "text", "n"},
                                              {"TEXT_BUILDINGNAME3", "text", "n"},
                                              {"TEXT_DETAIL3", "text", "n"}};
    auto buildings = LoadTable<QJDataTable_Building>("BuildingTable", MakeTableText(building, {{}}), "n=x\n");
    EXPECT_FLOAT_EQ(buildings->GetBuildingTableData(1)->m_COLLECTGOLD_SECONDS, 90.0f);

    const std::vector<TestColumn> skill = {{"ID", "uint", "1"},
                                           {"CHARACTER_ID", "uint", "1101"},
                                           {"PARALLELMODE", "uint", "0"},
                                           {"TEXT_NAME", "text", "n"},
                                           {"TEXT_DESC", "text", "n"},
                                           {"TEXT_DESC_PARALLEL", "text", "n"},
                                           {"STAT_TARGET", "enum", "allplayers"},
                                           {"COOLTIME", "uint", "5"},
                                           {"DURATION", "uint", "30"},
                                           {"STAT", "string", "ATK 50;CD 20"}};
    auto skills = LoadTable<QJDataTable_Skill>("SkillTable",
                                               MakeTableText(skill, {{{"ID", "1"}},
                                                                     {{"ID", "2"}, {"PARALLELMODE", "1"}},
                                                                     {{"ID", "3"}, {"PARALLELMODE", "2"}},
                                                                     {{"ID", "4"}}}),
                                               "n=x\n");
    EXPECT_EQ(skills->GetSkillTableData_story(1101)->m_ID, 1u);
    EXPECT_EQ(skills->GetSkillTableData_parallel(1101)->m_ID, 2u);
    EXPECT_EQ(skills->GetSkillTableData_story(1102), nullptr);
    EXPECT_EQ(skills->GetSkillTableData_parallel(1102), nullptr);
    EXPECT_EQ(skills->GetSkillTableData_story(1101)->m_aSTAT.size(), 2u);
    EXPECT_EQ(skills->GetSkillTableData_story(1101)->m_STAT_TARGET,
              QJDataTable_Skill::eStatTarget::allplayers);
}

TEST(SmallTables, EnumCellsIgnoreLetterCaseAndNoneIsTheFirstValue) {
    const std::vector<TestColumn> attendance = {
        {"ID", "uint", "1"}, {"REWARD_TYPE", "enum", "none"}, {"VALUE", "uint", "50"}};
    auto days = LoadTable<QJDataTable_Attendance>(
        "AttendanceTable", MakeTableText(attendance, {{}, {{"ID", "2"}, {"REWARD_TYPE", "PIGNOSE"}}}));
    EXPECT_EQ(days->GetAttendanceTableData(1)->m_REWARD_TYPE, QJDataTable_Attendance::eRewardType::gem);
    EXPECT_EQ(days->GetAttendanceTableData(2)->m_REWARD_TYPE, QJDataTable_Attendance::eRewardType::pignose);

    const std::vector<TestColumn> store = {{"ID", "uint", "1"},
                                           {"STORE_ID", "string", "ads_to_gold"},
                                           {"ENUM_STORETYPE", "enum", "none"},
                                           {"ICON", "string", "i"},
                                           {"VAR", "uint", "0"},
                                           {"VAR_BUFF", "uint", "0"},
                                           {"TEXT_TITLENAME", "text", "n"},
                                           {"TEXT_TITLE", "text", "n"},
                                           {"TEXT_DESC", "text", "n"},
                                           {"TEXT_BEFOREBUY", "text", "n"}};
    auto offers = LoadTable<QJDataTable_Store>(
        "StoreTable", MakeTableText(store, {{}, {{"ID", "2"}, {"ENUM_STORETYPE", "exchangegemto"}}}),
        "n=x\n");
    EXPECT_EQ(offers->GetStoreTableData(1)->m_ENUM_STORETYPE, QJDataTable_Store::eStoreType::Ads);
    EXPECT_EQ(offers->GetStoreTableData(2)->m_ENUM_STORETYPE, QJDataTable_Store::eStoreType::ExchangeGemTo);
}

TEST(AchievementOsTable, PlatformIndicesResolveOnceTheServiceListHasArrived) {
    const std::vector<TestColumn> columns = {{"ID", "uint", "1"},
                                             {"ACHIEVEMENT_OS_ID", "string", "achievement_010"},
                                             {"ENUM_TYPE", "enum", "check_timeslip"},
                                             {"ARG", "uint", "1"},
                                             {"ARG2", "uint", "0"},
                                             {"TEXT_NAME", "text", "n"},
                                             {"TEXT_DESC", "text", "n"}};
    const std::string text =
        MakeTableText(columns, {{}, {{"ID", "2"}, {"ACHIEVEMENT_OS_ID", "achievement_999"}}});
    bool ready = false;
    std::vector<int32_t> reported;
    QJDataTable_Achievement_os::SetGameServiceHooks(
        {[&] { return ready; }, [](const std::string& name) { return name == "achievement_010" ? 4 : -1; },
         [&](int32_t idx) { reported.push_back(idx); }});

    auto before = LoadTable<QJDataTable_Achievement_os>("AchievementOsTable", text, "n=x\n");
    EXPECT_EQ(before->GetAchievementOsTableData(1)->m_nSocialAchievementIdx, -1);
    before->GetAchievementOsTableData(1)->ReportAchievementComplete();
    EXPECT_TRUE(reported.empty());
    ready = true;
    before->SetSocialAchievementIdx();
    EXPECT_EQ(before->GetAchievementOsTableData(1)->m_nSocialAchievementIdx, 4);

    auto after = LoadTable<QJDataTable_Achievement_os>("AchievementOsTable", text, "n=x\n");
    EXPECT_EQ(after->GetAchievementOsTableData(1)->m_nSocialAchievementIdx, 4);
    EXPECT_EQ(after->GetAchievementOsTableData(2)->m_nSocialAchievementIdx, -1);
    after->GetAchievementOsTableData(2)->ReportAchievementComplete();
    after->GetAchievementOsTableData(1)->ReportAchievementComplete();
    EXPECT_EQ(reported, (std::vector<int32_t>{4}));
    QJDataTable_Achievement_os::SetGameServiceHooks({});
}

}  // namespace
