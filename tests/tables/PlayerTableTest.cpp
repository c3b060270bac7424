// The raider and defender tables, and through them the shared header check and the partial
// install of a table whose load fails.

#include <gtest/gtest.h>

#include <algorithm>

#include "TableText.h"
#include "engine/LogCapture.h"
#include "tables/QJDataTable_Defender.h"
#include "tables/QJDataTable_Raider.h"

namespace {

// Loads small tables built in memory and checks the rows, lookups and error lines that come out.
// PlayerColumns gives the required columns, each with a valid default cell, so a test spells out
// just the cells it changes; MakeTableText turns them into table text and LoadTable reads it
// together with kStrings. Tests that look at errors create their LogCapture before the load, since
// the messages are logged while the table is read. A lookup returns null for an id with no row, so
// its result is asserted before its fields are read.
std::vector<TestColumn> PlayerColumns() {
    std::vector<TestColumn> c = {{"ID", "uint", "1"},
                                 {"CHARACTER_ID", "string", "raider_a"},
                                 {"FACE_ID", "uint", "7"},
                                 {"PREFAB_NAME", "string", "Raider_A"},
                                 {"PREFAB_PROJECTILE", "string", "none"},
                                 {"SIZERADIUS", "float", "0.5"},
                                 {"ATTACKRANGE", "float", "1.25"},
                                 {"MAX_LEVEL", "uint", "100"},
                                 {"V_DAMAGE", "float", "1"},
                                 {"V_ATTACKSPEED", "float", "1.5"},
                                 {"V_CRITICAL_PROB", "float", "0.1"},
                                 {"V_CRITICAL_DAMAGE", "float", "2"},
                                 {"V_MOVESPEED", "float", "3"},
                                 {"V_MULTITARGET", "float", "1"},
                                 {"P_TYPE", "enum", "melee"},
                                 {"P_HP_1", "float", "100"},
                                 {"P_HP_ADD", "float", "10"},
                                 {"P_ATK_1", "float", "20"},
                                 {"P_ATK_ADD", "float", "2"},
                                 {"P_ASPD", "float", "1"},
                                 {"P_DEF_1", "float", "5"},
                                 {"P_DEF_ADD", "float", "0.5"}};
    // Eleven columns, each with its own value ("ATK 4" for k = 4), so a value stored under the
    // wrong index shows. With the 22 above and TEXT_NAME below they make 34, the minimum the
    // header check asks for.
    for (int k = 1; k <= 11; ++k)
        c.push_back({"BONUS_STAT_" + std::to_string(k), "string", "ATK " + std::to_string(k)});
    c.push_back({"TEXT_NAME", "text", "name_a"});
    return c;
}

// One key=text entry per line; the TEXT_NAME cell holds the key name_a, not the name itself.
const char* kStrings = "name_a=Aの名前\nnone=none\n";

TEST(PlayerTable, RowFieldsAndTheFixedLevelCap) {
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_Raider>(
        "RaiderTable",
        MakeTableText(PlayerColumns(),
                      {{{"ID", "1"}, {"MAX_LEVEL", "9999"}, {"P_TYPE", "none"}},
                       {{"ID", "2"}, {"MAX_LEVEL", "none"}, {"P_TYPE", "HEAL"}, {"BONUS_STAT_3", "none"}},
                       {{"ID", "2"}, {"CHARACTER_ID", "second_of_2"}}}),
        kStrings);
    // gtest evaluates the streamed message just when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // The list keeps both rows of id 2; a repeated id changes what a lookup finds, not what is
    // stored.
    ASSERT_EQ(t->ListRaiderTableData().size(), 3u);

    const QJPlayerTableData* a = t->GetRaiderTableData(1);
    ASSERT_NE(a, nullptr);
    // The cell says 9999, yet the field holds the fixed 5000.
    EXPECT_EQ(a->m_MAX_LEVEL, 5000u);
    // A P_TYPE of "none" is no error and gives tanker.
    EXPECT_EQ(a->m_P_TYPE, QJPlayerTableData::eParallelType::tanker);
    EXPECT_EQ(a->m_CHARACTER_ID, "raider_a");
    // In a plain string column "none" stays as text, unlike in a bonus column, where it means an
    // empty list.
    EXPECT_EQ(a->m_PREFAB_PROJECTILE, "none");
    EXPECT_FLOAT_EQ(a->m_ATTACKRANGE, 1.25f);
    EXPECT_FLOAT_EQ(a->m_P_DEF_ADD, 0.5f);
    EXPECT_EQ(a->m_TEXT_NAME, "Aの名前");
    ASSERT_EQ(a->m_aBONUS_STAT.size(), 11u);
    // BONUS_STAT_11 lands at index 10, one below its column number; its cell "ATK 11" gives one
    // entry of type ATK and value 11.
    ASSERT_EQ(a->m_aBONUS_STAT[10].size(), 1u);
    EXPECT_EQ(a->m_aBONUS_STAT[10][0].m_Type, QJStatBonusType::ATK);
    EXPECT_FLOAT_EQ(a->m_aBONUS_STAT[10][0].m_fValue, 11.0f);

    // The first row of an id wins; "none" in the level column is never read.
    const QJPlayerTableData* b = t->GetRaiderTableData(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_CHARACTER_ID, "raider_a");
    EXPECT_EQ(b->m_MAX_LEVEL, 5000u);
    // The cell is "HEAL": enum names match whatever their case.
    EXPECT_EQ(b->m_P_TYPE, QJPlayerTableData::eParallelType::heal);
    // Index 2 is BONUS_STAT_3, set to "none"; index 3 still has its default "ATK 4", so an empty
    // column does not shift the ones after it.
    EXPECT_TRUE(b->m_aBONUS_STAT[2].empty());
    EXPECT_EQ(b->m_aBONUS_STAT[3].size(), 1u);
    EXPECT_EQ(t->GetRaiderTableData(7), nullptr);
}

TEST(PlayerTable, TheSameFileAsDefenderTableGivesTheSameRows) {
    // One text goes through both classes, so a difference between the rows can come just from the
    // classes; both hand out QJPlayerTableData.
    const std::string text = MakeTableText(PlayerColumns(), {{{"ID", "1001"}}, {{"ID", "1100"}}});
    auto r = LoadTable<QJDataTable_Raider>("T", text, kStrings);
    auto d = LoadTable<QJDataTable_Defender>("T", text, kStrings);
    ASSERT_EQ(d->ListDefenderTableData().size(), 2u);
    const QJPlayerTableData* dr = d->GetDefenderTableData(1100);
    const QJPlayerTableData* rr = r->GetRaiderTableData(1100);
    ASSERT_TRUE(dr && rr);
    EXPECT_EQ(dr->m_TEXT_NAME, rr->m_TEXT_NAME);
    EXPECT_EQ(dr->m_V_ATTACKSPEED, rr->m_V_ATTACKSPEED);
}

struct HeaderCase {
    const char* what;
    std::vector<TestColumn> columns;
    std::string expected;
};

TEST(PlayerTable, HeaderErrorsLoadNoRowsAndLogOneLine) {
    const std::vector<TestColumn> all = PlayerColumns();
    // The first five columns, ID to PREFAB_PROJECTILE. Many required ids are missing too, but the
    // count is what gets reported, and as a single error.
    const std::vector<TestColumn> fewer(all.begin(), all.begin() + 5);
    // The renamed and retyped tables still have 34 columns, so they pass the count check and reach
    // the check each is meant for.
    const std::vector<HeaderCase> cases = {
        {"an unread column is still required", Renamed(PlayerColumns(), "MAX_LEVEL", "MAXLEVEL"),
         "RaiderTable parsing error : OnParsed_Header() -- Header ID not found : MAX_LEVEL"},
        {"type compared exactly", WithType(PlayerColumns(), "SIZERADIUS", "double"),
         "RaiderTable parsing error : OnParsed_Header() -- Header Type is different : Header =SIZERADIUS"},
        {"fewer columns than required", fewer,
         "RaiderTable parsing error : OnParsed_Header() -- Column < 34"},
    };
    for (const HeaderCase& c : cases) {
        engine::LogCapture log;
        // Both rows take every default cell, so id 1 would be found if a header error let any row
        // through.
        auto t = LoadTable<QJDataTable_Raider>("RaiderTable", MakeTableText(c.columns, {{}, {}}), kStrings);
        EXPECT_TRUE(t->ListRaiderTableData().empty()) << c.what;
        EXPECT_EQ(t->GetRaiderTableData(1), nullptr) << c.what;
        ASSERT_EQ(log.Errors().size(), 1u) << c.what;
        EXPECT_EQ(log.Errors()[0], c.expected) << c.what;
    }
}

TEST(PlayerTable, ExtraColumnsInAnyOrderAreAllowed) {
    std::vector<TestColumn> columns = PlayerColumns();
    // ID is now the last of the known columns. MakeTableText looks up overrides by column id, so
    // the "4" still reaches the right cell.
    std::reverse(columns.begin(), columns.end());
    // "whatever" is not a type the table knows, but types are compared for the required columns,
    // not for extra ones.
    columns.push_back({"NOTE", "whatever", "x"});
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_Raider>("RaiderTable", MakeTableText(columns, {{{"ID", "4"}}}), kStrings);
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_NE(t->GetRaiderTableData(4), nullptr);
    EXPECT_EQ(t->GetRaiderTableData(4)->m_P_TYPE, QJPlayerTableData::eParallelType::melee);
}

TEST(PlayerTable, ABadCellInRowFiveKeepsRowsZeroToFiveAndLogsOnce) {
    std::vector<TestRow> rows;
    // Ids run from 1 to 9 while rows are counted from 0, so row 5 has id 6.
    for (int i = 0; i < 9; ++i)
        rows.push_back({{"ID", std::to_string(i + 1)}});
    // Two bad cells in one row show that reading goes on to the row's later columns after the
    // first bad cell.
    rows[5]["FACE_ID"] = "abc";
    rows[5]["V_DAMAGE"] = "1x";
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_Raider>("RaiderTable", MakeTableText(PlayerColumns(), rows), kStrings);
    // Rows 0 to 5 stay, the bad one included, so id 6 is found; the load ends there and id 7 is
    // not.
    ASSERT_EQ(t->ListRaiderTableData().size(), 6u);
    EXPECT_NE(t->GetRaiderTableData(6), nullptr);
    EXPECT_EQ(t->GetRaiderTableData(7), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    // Both bad cells share one log entry: the table name comes once in front, then a line for each
    // cell with its column, row and text.
    EXPECT_EQ(
        log.Errors()[0],
        "RaiderTable parsing error : getUInt32Value [FACE_ID][5] abc\ngetFloatValue [V_DAMAGE][5] 1x\n");
}

}  // namespace
