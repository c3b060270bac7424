// Row filters that follow the build's feature switches and limits: costume slots, one-punch grace
// nodes, achievement chains, story episodes and seal stages; and the switches themselves.

#include <gtest/gtest.h>

#include <cmath>

#include "TableText.h"
#include "engine/LogCapture.h"
#include "tables/QJDataTable_Achievement.h"
#include "tables/QJDataTable_Achievement_daily.h"
#include "tables/QJDataTable_Costume.h"
#include "tables/QJDataTable_GraceOfPig.h"
#include "tables/QJDataTable_SealBook.h"
#include "tables/QJDataTable_StoryBook.h"
#include "tables/QJGameOnOff.h"

namespace {

// Checks the shared QJGameOnOff values and the tables whose loads depend on them. A table takes
// the limits in force when it is loaded, so a test loads once with the shipped values, changes
// them through cTestScope and loads the same text again. The scope's destructor puts the values
// back, which keeps one test from altering the next. Dropped rows are missing from the list and
// the lookups alike. Each XColumns function gives a table's columns with valid default cells, and
// most text cells hold the key "n", which the string text maps to "x".
TEST(GameOnOff, ShippedValues) {
    const QJGameOnOff& s = QJGameOnOff::Instance();
    // The seal test below relies on season 1, the costume test on slot 4 and the achievement test
    // on main id 53; changing one of these shipped values moves the rows those tests expect.
    EXPECT_EQ(s.Season(), 1u);
    EXPECT_TRUE(s.DefaultShowLines());
    EXPECT_FALSE(s.Pignose() || s.OnePunch() || s.OnePunchOffline() || s.BlessOfPig() || s.GloryOfPig() ||
                 s.ParallelVuzezUzo() || s.Raid() || s.PigShop() || s.Doll() || s.Pet());
    EXPECT_EQ(s.LastSlotID_Costume(), 4u);
    EXPECT_EQ(s.LastSortGroup_GOP(), 0u);
    EXPECT_EQ(s.LastAchievementsMainID(), 53u);
    EXPECT_EQ(s.StringTitleTexture(), "Localize/jpn/title/title");
    // Asserted, because the next lines index element 1.
    ASSERT_EQ(s.ListCI().size(), 2u);
    EXPECT_EQ(s.ListCI()[1].m_strCI, "Localize/jpn/splash/hwl");
    EXPECT_EQ(s.ListCI()[1].m_vSize.y, 720.0f);
    EXPECT_TRUE(s.GameServerURL().starts_with("https://") && s.GameServerURL().ends_with("/"));
    {
        // The inner block ends the scope's life before the last check, which then sees the shipped
        // value again.
        QJGameOnOff::cTestScope scope;
        scope.Values().m_bOnePunch = true;
        EXPECT_TRUE(QJGameOnOff::Instance().OnePunch());
    }
    EXPECT_FALSE(QJGameOnOff::Instance().OnePunch());
}

// A run's switches from the command line: every name is taken, the last value of a name wins, the
// other arguments stay in order, and a refused list sets nothing.
TEST(GameOnOff, ARunsSwitchesComeFromItsArgumentsAndAnUnknownNameSetsNothing) {
    QJGameOnOff::cTestScope scope;  // the shipped values come back after the test
    std::vector<std::string> args = {"--headless"};
    // Taking the names from SwitchNames makes a newly added switch part of this test without an
    // edit here.
    for (const std::string& name : QJGameOnOff::SwitchNames()) {
        args.push_back("--switch");
        args.push_back(name + "=on");
    }
    // Pet was already set to on in the loop, so this later "off" decides. The --frames pair
    // between the switches must survive.
    args.insert(args.end(), {"--frames", "5", "--switch", "Pet=off"});
    std::string error;
    ASSERT_TRUE(QJGameOnOff::TakeSwitchArguments(args, error)) << error;
    // Each --switch is removed together with its value, and nothing else is.
    EXPECT_EQ(args, (std::vector<std::string>{"--headless", "--frames", "5"}));
    const QJGameOnOff& s = QJGameOnOff::Instance();
    EXPECT_TRUE(s.Pignose() && s.OnePunch() && s.OnePunchOffline() && s.BlessOfPig() && s.GloryOfPig() &&
                s.ParallelVuzezUzo() && s.Raid() && s.PigShop() && s.Doll());
    EXPECT_FALSE(s.Pet());
    // Just the switches that differ from their shipped value are listed. Pet is back at off, so it
    // is the one name left out.
    EXPECT_EQ(QJGameOnOff::ChangedSwitches().size(), QJGameOnOff::SwitchNames().size() - 1);
    // The list follows the order of SwitchNames, and each entry gives the present and the shipped
    // value.
    EXPECT_EQ(QJGameOnOff::ChangedSwitches().front(), "Pignose: on (shipped off)");

    // A new scope starts from the shipped values even though the outer one has nine switches on;
    // without it Raid would already be on below.
    QJGameOnOff::cTestScope fresh;
    // Raid=on is valid and stands first in both lists, so applying arguments one by one would
    // leave it on before the bad one is met. The first list ends in an unknown name, the second in
    // a value other than on or off. The loop variable is a copy because the call may change its
    // argument.
    for (std::vector<std::string> bad :
         {std::vector<std::string>{"--switch", "Raid=on", "--switch", "Raids=on"},
          std::vector<std::string>{"--switch", "Raid=on", "--switch", "Pet=1"}}) {
        SCOPED_TRACE(bad.back());
        const std::vector<std::string> before = bad;
        EXPECT_FALSE(QJGameOnOff::TakeSwitchArguments(bad, error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(QJGameOnOff::Instance().Raid());
        // A refused list also keeps its --switch pairs, not just its other arguments.
        EXPECT_EQ(bad, before);
        EXPECT_TRUE(QJGameOnOff::ChangedSwitches().empty());
    }
}

// The defaults describe a costume of character 1 in slot 1 with no stats, so a row that sets just
// its ID is kept.
std::vector<TestColumn> CostumeColumns() {
    return {
        {"ID", "uint", "1"},        {"CHAR_ID", "uint", "1"},       {"COSTUME_SLOT_ID", "uint", "1"},
        {"PRICE", "uint", "100"},   {"TEXT_NAME", "text", "n"},     {"TEXT_DESC", "text", "n"},
        {"STAT", "string", "none"}, {"TEXT_STATDESC", "text", "n"}, {"TEXT_STATDESC_PARALLEL", "text", "n"}};
}

TEST(CostumeTable, SlotsBeyondTheLastOfferedAreDropped) {
    // With the last slot at 4, ids 3 (slot 5) and 4 (slot 6) go; ids 1, 2 and 5 stay. Slot 4
    // itself is still offered.
    const std::string text =
        MakeTableText(CostumeColumns(), {{{"ID", "1"}, {"COSTUME_SLOT_ID", "1"}},
                                         {{"ID", "2"}, {"COSTUME_SLOT_ID", "4"}},
                                         {{"ID", "3"}, {"COSTUME_SLOT_ID", "5"}},
                                         {{"ID", "4"}, {"CHAR_ID", "9"}, {"COSTUME_SLOT_ID", "6"}},
                                         {{"ID", "5"}, {"CHAR_ID", "1001"}}});
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_Costume>("CostumeTable", text, "n=x\n");
    // A row dropped by a limit is not an error and leaves no log line.
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_EQ(t->ListCostumeTableData().size(), 3u);
    EXPECT_EQ(t->GetCostumeTableData(3), nullptr);
    ASSERT_EQ(t->GetCostumeTableDataByCharID(1).size(), 2u);
    EXPECT_EQ(t->GetCostumeTableDataByCharID(1)[1]->m_ID, 2u);
    // Character 9 has no row but the dropped one, so it gets no entry at all rather than an empty
    // one.
    EXPECT_EQ(t->DictCostumeTableDataByCharID().count(9), 0u);
    // Asking for a character without costumes gives an empty list, which callers can walk without
    // a check.
    EXPECT_TRUE(t->GetCostumeTableDataByCharID(9).empty());

    QJGameOnOff::cTestScope scope;
    // At 5 the slot 5 row (id 3) comes in while slot 6 stays out, which makes 4 rows of the same
    // text.
    scope.Values().m_uiLastSlotID_Costume = 5;
    auto wider = LoadTable<QJDataTable_Costume>("CostumeTable", text, "n=x\n");
    EXPECT_EQ(wider->ListCostumeTableData().size(), 4u);
    EXPECT_NE(wider->GetCostumeTableData(3), nullptr);
}

TEST(CostumeTable, StatDescriptionColoursFollowTheSideModeSwitch) {
    // The row is filled by hand, as the description needs just its two texts, its stats and the
    // switch.
    QJDataTable_Costume::QJCostumeTableData row;
    row.m_TEXT_STATDESC = "攻撃+{0}% 会心+{1}%";
    row.m_TEXT_STATDESC_PARALLEL = "Lv+{0} 人数{1}";
    // The stats fill the placeholders in order: ATK 10 goes to {0} and CD 20 to {1}.
    row.m_aSTAT = {{QJStatBonusType::ATK, 10}, {QJStatBonusType::CD, 20}};
    EXPECT_EQ(row.GetStatDescString(), "<color=#079BCCFF>攻撃+10% 会心+20%</color>");

    QJGameOnOff::cTestScope scope;
    scope.Values().m_bParallelVuzezUzo = true;
    // PLV and PMT go to the parallel text on a second line with its own colour, not to {2} and {3}
    // of the first. The party count is cut, not rounded: 1.9 shows as 1.
    row.m_aSTAT = {{QJStatBonusType::ATK, 10},
                   {QJStatBonusType::CD, 20},
                   {QJStatBonusType::PLV, 2},
                   {QJStatBonusType::PMT, 1.9f}};
    EXPECT_EQ(row.GetStatDescString(),
              "<color=#079BCCFF>攻撃+10% 会心+20%</color>\n<color=#9C13FFFF>Lv+2.12 人数1</color>");

    // A broken party count (far beyond an int, or not a number) must not make the cut undefined: it
    // saturates, and NaN counts 0.
    row.m_aSTAT = {{QJStatBonusType::PMT, 3.0e9f}};
    // PMT fills {1} although no PLV comes before it, so the parallel text's placeholders go by
    // kind of stat and not by position in the list.
    EXPECT_TRUE(row.GetStatDescString().ends_with("人数2147483647</color>"));
    row.m_aSTAT = {{QJStatBonusType::PMT, -3.0e9f}};
    EXPECT_TRUE(row.GetStatDescString().ends_with("人数-2147483648</color>"));
    row.m_aSTAT = {{QJStatBonusType::PMT, std::nanf("")}};
    EXPECT_TRUE(row.GetStatDescString().ends_with("人数0</color>"));

    // The switch is still on, but a parallel text of "none" adds no second line. The remaining
    // line has a different colour from the cases above, and ATK 2.5 keeps its fraction where a
    // party count would lose it.
    row.m_TEXT_STATDESC_PARALLEL = "none";
    row.m_aSTAT = {{QJStatBonusType::ATK, 2.5f}};
    row.m_TEXT_STATDESC = "攻撃+{0}%";
    EXPECT_EQ(row.GetStatDescString(), "<color=#F5964DFF>攻撃+2.5%</color>");

    // With both texts "none" the result is empty, without even a colour tag, although the row
    // still has a stat.
    row.m_TEXT_STATDESC = "none";
    EXPECT_EQ(row.GetStatDescString(), "");
}

std::vector<TestColumn> GraceColumns() {
    return {{"ID", "uint", "1"},
            {"GRACEOFPIG_ID", "string", "node"},
            {"TYPE", "enum", "PIGTAIL"},
            {"SORT_GROUP", "uint", "1"},
            {"PARENT_ID", "string", "none"},
            {"VAL_ARG", "double", "0.1"},
            {"VAL_ARG_ADD", "double", "0"},
            {"MAX_LEVEL", "uint", "10"},
            {"NEEDPIGTAIL_PER_LEVEL", "double", "1"},
            {"NEEDPIGTAIL2_LEVEL1", "double", "0"},
            {"NEEDPIGTAIL2_MULT", "double", "0"},
            {"NEEDGEM_LEVEL1", "uint", "0"},
            {"NEEDGEM_PER_LEVEL", "uint", "0"},
            {"NEEDGEM_LIMIT", "uint", "0"},
            {"ICON_NAME", "string", "icon"},
            {"TEXT_NAME", "text", "n"},
            {"TEXT_DESC", "text", "n"},
            {"TEXT_DESC_PARALLEL", "text", "n"}};
}

TEST(GraceOfPigTable, OnePunchNodesFollowTheSwitchAndTheListIsSorted) {
    // The keys "bodyattack" and "BodyAttack" differ just in case, and two rows share the key "a",
    // which makes the lookup depend on the sort.
    const std::string text = MakeTableText(
        GraceColumns(), {{{"ID", "5"}, {"SORT_GROUP", "1"}, {"GRACEOFPIG_ID", "a"}},
                         {{"ID", "9"}, {"SORT_GROUP", "3"}, {"GRACEOFPIG_ID", "bodyattack"}},
                         {{"ID", "2"}, {"SORT_GROUP", "1"}, {"GRACEOFPIG_ID", "BodyAttack"}},
                         {{"ID", "1"}, {"SORT_GROUP", "10000"}, {"GRACEOFPIG_ID", "bodyattack2"}},
                         {{"ID", "7"}, {"PARENT_ID", "10101;10102"}, {"GRACEOFPIG_ID", "a"}}});
    auto off = LoadTable<QJDataTable_GraceOfPig>("GraceOfPigTable", text, "n=x\n");
    // Ids 9 and 1 are dropped while the switch is off; ids 2, 5 and 7 stay.
    ASSERT_EQ(off->ListGraceOfPigTableData().size(), 3u);
    // Keys are compared with their case: the dropped "bodyattack" is not answered with the
    // "BodyAttack" row that stayed.
    EXPECT_EQ(off->GetGraceOfPigTableData("bodyattack"), nullptr);
    ASSERT_NE(off->GetGraceOfPigTableData("BodyAttack"), nullptr);
    // Two rows of key "a": the first in sorted order (id 5 before id 7 in group 1).
    ASSERT_NE(off->GetGraceOfPigTableData("a"), nullptr);
    EXPECT_EQ(off->GetGraceOfPigTableData("a")->m_ID, 5u);
    // The sorted list is ids 2, 5, 7, so index 2 is the row with parents "10101;10102". A cell may
    // name several parents, and the second counts as well as the first.
    EXPECT_TRUE(off->ListGraceOfPigTableData()[2]->HaveParentOf(10102));
    // Index 0 is id 2, whose PARENT_ID is "none": it has no parents.
    EXPECT_FALSE(off->ListGraceOfPigTableData()[0]->HaveParentOf(10101));

    QJGameOnOff::cTestScope scope;
    scope.Values().m_bOnePunch = true;
    auto on = LoadTable<QJDataTable_GraceOfPig>("GraceOfPigTable", text, "n=x\n");
    // Sort group and id are the two sort keys, so comparing these pairs checks the whole order.
    std::vector<std::pair<uint32_t, uint32_t>> order;
    for (const auto& row : on->ListGraceOfPigTableData())
        order.emplace_back(row->m_SORT_GROUP, row->m_ID);
    // Groups run from high to low, ids within a group from low to high: 10000, then 3, then group
    // 1 with ids 2, 5 and 7.
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{10000, 1}, {3, 9}, {1, 2}, {1, 5}, {1, 7}};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(on->GetGraceOfPigTableData("bodyattack")->m_ID, 9u);
}

// ARG is a string column because its meaning depends on ENUM_TYPE: a number, a list of ids or a
// pair.
std::vector<TestColumn> AchievementColumns() {
    return {{"ID", "uint", "1"},
            {"ID_MAIN", "uint", "1"},
            {"ID_SUB", "uint", "1"},
            {"ACHIEVEMENT_ID", "string", "a"},
            {"ENUM_TYPE", "enum", "check_stage"},
            {"ARG", "string", "10"},
            {"REWARD_GEM", "uint", "5"},
            {"ICON", "string", "i"},
            {"TEXT_NAME", "text", "n"},
            {"TEXT_DESC", "text", "n"}};
}

TEST(AchievementTable, ChainsBeyondTheLastMainIdAndRowsOfNoKindAreSkipped) {
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_Achievement>(
        "AchievementTable",
        MakeTableText(
            AchievementColumns(),
            {{{"ID", "1"}, {"ID_MAIN", "53"}, {"ID_SUB", "2"}},
             {{"ID", "2"}, {"ID_MAIN", "54"}},
             {{"ID", "3"}, {"ENUM_TYPE", "MAX"}},
             {{"ID", "4"}, {"ID_MAIN", "53"}, {"ID_SUB", "1"}, {"ENUM_TYPE", "CHECK_GOLD"}, {"ARG", "1.5A"}},
             {{"ID", "5"}, {"ENUM_TYPE", "check_hire"}, {"ARG", "1001;x"}},
             {{"ID", "6"}, {"ENUM_TYPE", "check_monsterkill"}, {"ARG", "5;100;7"}},
             {{"ID", "7"}, {"ENUM_TYPE", "check_maxnick"}, {"ARG", "none"}}}),
        "n=x\n");
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(t->ListAchievementTableData().size(), 5u);
    EXPECT_TRUE(t->GetAchievementTableDataList_ByMainID(54).empty());

    // The chain keeps file order, not sub-id order.
    const auto chain = t->GetAchievementTableDataList_ByMainID(53);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->m_ID_SUB, 2u);
    EXPECT_EQ(chain[1]->m_ID_SUB, 1u);

    // The row's class follows from ENUM_TYPE, so the cast is null if the type was read as another
    // kind. "CHECK_GOLD" also shows that case does not matter.
    auto gold = dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_double*>(chain[1]);
    ASSERT_NE(gold, nullptr);
    // The A suffix stands for a factor of 1000, so "1.5A" is 1500.
    EXPECT_EQ(gold->m_ARG_bigdouble.GetValue(), 1500.0);
    auto hire = dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_arrayID*>(
        t->GetAchievementTableData_ByID(5));
    ASSERT_NE(hire, nullptr);
    // An element that is no number becomes 0 and keeps its place, and the empty log above shows it
    // is not reported.
    EXPECT_EQ(hire->m_ARG_arrayID, (std::vector<uint32_t>{1001, 0}));
    auto kill = dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_monsterkill*>(
        t->GetAchievementTableData_ByID(6));
    ASSERT_NE(kill, nullptr);
    // Of "5;100;7" the first value is the monster and the second the count; the third is in
    // neither field and causes no error.
    EXPECT_EQ(kill->m_ARG_monsterID, 5u);
    EXPECT_EQ(kill->m_ARG_clearcount, 100u);
    auto nick = dynamic_cast<const QJDataTable_Achievement::QJAchievementTableData_arrayID*>(
        t->GetAchievementTableData_ByID(7));
    ASSERT_NE(nick, nullptr);
    // "none" gives an empty list, not a list with a 0 in it.
    EXPECT_TRUE(nick->m_ARG_arrayID.empty());
}

TEST(AchievementTable, APairArgumentWithOneValueIsABadCell) {
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_Achievement>(
        "AchievementTable",
        MakeTableText(AchievementColumns(),
                      {{{"ID", "1"}, {"ENUM_TYPE", "check_buildinglevel"}, {"ARG", "3"}}, {{"ID", "2"}}}),
        "n=x\n");
    // The failed load does not empty the table: one of the two rows is left.
    EXPECT_EQ(t->ListAchievementTableData().size(), 1u);
    ASSERT_EQ(log.Errors().size(), 1u);
    // The message names the column, the row counted from 0 and the whole cell.
    EXPECT_EQ(log.Errors()[0], "AchievementTable parsing error : getUInt32Array [ARG][0] 3\n");
}

// The same type name MAX that removes a row from AchievementTable is an ordinary value here, so
// both rows must stay. ARG is a plain uint in this table and needs no class per type.
TEST(AchievementDailyTable, EveryRowStaysWhateverItsType) {
    const std::vector<TestColumn> columns = {{"ID", "uint", "1"},
                                             {"ACHIEVEMENT_DAILY_ID", "string", "d"},
                                             {"ENUM_TYPE", "enum", "view_ads"},
                                             {"ARG", "uint", "3"},
                                             {"REWARD_GEM", "uint", "5"},
                                             {"TEXT_NAME", "text", "n"},
                                             {"TEXT_DESC", "text", "n"}};
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_Achievement_daily>(
        "AchievementDailyTable",
        MakeTableText(columns, {{{"ID", "1"}, {"ENUM_TYPE", "MAX"}},
                                {{"ID", "2"}, {"ENUM_TYPE", "Kill_Mawang"}, {"ARG", "34"}}}),
        "n=x\n");
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_EQ(t->ListAchievementTableData().size(), 2u);
    EXPECT_EQ(t->GetAchievementDailyTableData(1)->m_ENUM_TYPE,
              QJDataTable_Achievement_daily::eAchievementDailyType::MAX);
    const auto* boss = t->GetAchievementDailyTableData(2);
    ASSERT_NE(boss, nullptr);
    // "Kill_Mawang" is matched without regard to case.
    EXPECT_EQ(boss->m_ENUM_TYPE, QJDataTable_Achievement_daily::eAchievementDailyType::kill_mawang);
    EXPECT_EQ(boss->m_ARG, 34u);
    EXPECT_EQ(boss->m_REWARD_GEM, 5u);
}

// The default page belongs to character 3 and episode 1, so a row that sets just its ID is kept.
std::vector<TestColumn> StoryColumns() {
    return {{"ID", "uint", "1"},
            {"CHARACTER_ID", "uint", "3"},
            {"SUB_ID", "uint", "1"},
            {"REWARD_GEM", "uint", "1"},
            {"SHARE_GEM", "uint", "0"},
            {"EPISODE", "uint", "1"},
            {"BOSSSTAGE", "uint", "0"},
            {"ICON_NAME", "string", "f"},
            {"TEXT_NAME", "text", "n"},
            {"PICTURE_NAME", "string", "none"},
            {"TEXT_STORY", "text", "story"}};
}

TEST(StoryBookTable, PagesOfLaterEpisodesAreSkippedUnread) {
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_StoryBook>(
        "StoryBookTable",
        MakeTableText(StoryColumns(), {{{"ID", "1"}},
                                       {{"ID", "2"}, {"EPISODE", "2"}, {"TEXT_STORY", "missing_key"}},
                                       {{"ID", "3"}, {"CHARACTER_ID", "5"}, {"TEXT_STORY", "plain"}},
                                       {{"ID", "4"}}}),
        "n=x\nstory=一行目;二行目;三行目\nplain=一行\n");
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_EQ(t->ListStoryBookTableData().size(), 3u);
    EXPECT_EQ(t->GetStoryBookTableData(2), nullptr);
    // Each ';' in the story text becomes a line break; page 3's text has none and stays as it is.
    EXPECT_EQ(t->GetStoryBookTableData(1)->m_TEXT_STORY, "一行目\n二行目\n三行目");
    EXPECT_EQ(t->GetStoryBookTableData(3)->m_TEXT_STORY, "一行");
    const auto pages = t->GetStoryBookTableData_ByCharacterID(3);
    // Ids 1 and 4, in file order: page 2 was dropped and page 3 belongs to character 5.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1]->m_ID, 4u);
}

TEST(SealBookTable, SealsBeyondTheOfferedSeasonsAreSkipped) {
    const std::vector<TestColumn> columns = {
        {"ID", "uint", "1"},          {"REWARD_GEM", "uint", "1"},        {"SHARE_GEM", "uint", "0"},
        {"ICON_NAME", "string", "i"}, {"STAGECONDITION", "uint", "0"},    {"TEXT_NAME", "text", "n"},
        {"TEXT_DESC", "text", "n"},   {"PICTURE_NAME", "string", "none"}, {"TEXT_COMMENT", "text", "c"}};
    const std::string text = MakeTableText(
        columns,
        {{{"ID", "1"}, {"STAGECONDITION", "300"}}, {{"ID", "2"}, {"STAGECONDITION", "301"}}, {{"ID", "3"}}});
    auto t = LoadTable<QJDataTable_SealBook>("SealBookTable", text, "n=x\nc=a;b\n");
    ASSERT_EQ(t->ListSealBookTableData().size(), 2u);
    EXPECT_EQ(t->GetSealBookTableData(2), nullptr);
    // The comment text gets its line breaks from ';' just as a story page does.
    EXPECT_EQ(t->GetSealBookTableData(3)->m_TEXT_COMMENT, "a\nb");

    QJGameOnOff::cTestScope scope;
    // Season 2 moves the limit past 301, so all three rows of the same text load.
    scope.Values().m_uiSeason = 2;
    // The table is a temporary that lives to the end of this expression, long enough to read its
    // size; a reference to its list must not be kept.
    EXPECT_EQ(LoadTable<QJDataTable_SealBook>("SealBookTable", text, "n=x\nc=a;b\n")
                  ->ListSealBookTableData()
                  .size(),
              3u);
}

}  // namespace
