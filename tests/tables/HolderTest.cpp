// The table holder: loading from the data scene, the text lookups, the character list and its
// shuffle.

#include <gtest/gtest.h>

#include <algorithm>

#include "TableText.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJTablesFrameworkHooks.h"

namespace {

// Points the driver's data directory at the fixtures, so the scene request in the first test reads
// test assets.
engine::TestDriver::Options FixtureOptions() {
    engine::TestDriver::Options o;
    o.dataDir = ZB_TABLES_FIXTURES;
    return o;
}

TEST(DataTableManager, LoadsFromTheDataSceneOnceAndServesTexts) {
    engine::TestDriver driver(FixtureOptions());
    // The instance pointer is shared by the whole process, so this also fails if a holder from an
    // earlier test is still registered. It has to come before the load request, or the checks
    // below would not show that the request created the holder.
    ASSERT_EQ(QJDataTableManager::Instance(), nullptr);
    QJDataTableManager::LoadDataTableScene();
    // One step is run after the request before the holder is looked up. The later scene changes
    // are stepped in the same way.
    driver.Step(1);
    QJDataTableManager* holder = QJDataTableManager::Instance();
    ASSERT_NE(holder, nullptr);

    // Tables whose assets the scene does not set stay absent, silently; the one episode table
    // with a single dungeon column says so once per row.
    EXPECT_EQ(holder->RaiderTable(), nullptr);
    EXPECT_EQ(holder->DollTable(), nullptr);
    EXPECT_EQ(driver.Log().Errors(),
              (std::vector<std::string>{"LinesMonster_Ep2 parsing error : QJDataTable_LinesMonster_Episode "
                                        "OnParsed_Data() -- nStageCount!=10 : nStageCount=1"}));
    EXPECT_EQ(holder->LocalizedFont.m_strName, "font/LocalizedFont");
    EXPECT_EQ(holder->SystemFont.m_strName, "SystemFont");

    ASSERT_NE(holder->EventTable(), nullptr);
    EXPECT_EQ(holder->EventTable()->GetEventTableDataByConditionStage(11)->m_TEXT_NAME, "ボス登場");
    // What the framework reads of the tables, through their answer to it.
    QJTablesFrameworkHooks framework;
    std::string prefab;
    // The prefab name comes back through the second argument and the return value tells whether an
    // event was found, so both are checked.
    EXPECT_TRUE(framework.FindEventPrefabName(2, prefab));
    EXPECT_EQ(prefab, "event_boss");
    EXPECT_EQ(framework.GetEventText("Text:intro_1"), "ようこそ");
    EXPECT_EQ(framework.GetText("HOUR"), "時間");

    // Element i of an episode set is episode i + 1; the dungeon columns count in header order.
    const auto& episodes = holder->LinesMonsterTable_Episode();
    // Stops the test here if an episode is missing, since the lines below index elements 0 and 1
    // directly.
    ASSERT_EQ(episodes.size(), 2u);
    const auto* slime = episodes[0]->GetLineTableData(2001);
    ASSERT_NE(slime, nullptr);
    ASSERT_EQ(slime->m_aLtd_TEXT_DUNGEON.size(), 10u);
    EXPECT_EQ(slime->m_aLtd_TEXT_DUNGEON[0]->m_aText, (std::vector<std::string_view>{"にょろ"}));
    // One cell can hold several texts. The second dungeon column gives two, kept in their written
    // order.
    EXPECT_EQ(slime->m_aLtd_TEXT_DUNGEON[1]->m_aText, (std::vector<std::string_view>{"ぷる", "ぷるぷる"}));
    // A line with no text is still an object with an empty list, so it can be read without a null
    // check.
    EXPECT_TRUE(slime->m_ltd_TEXT_BOSSTIMEOVER->m_aText.empty());
    // The wrong column count is only reported: the row stays in the table with the one dungeon set
    // it has.
    EXPECT_EQ(episodes[1]->GetLineTableData(2001)->m_aLtd_TEXT_DUNGEON.size(), 1u);

    // A second request while the holder lives loads nothing more.
    QJDataTableManager::LoadDataTableScene();
    driver.Step(1);
    // Instance() returns a single pointer and could hide a second holder, so the root objects of
    // the world are counted as well.
    int holders = 0;
    for (engine::Object* root : driver.GetWorld().AllRoots())
        holders += root->GetComponent<QJDataTableManager>() ? 1 : 0;
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(QJDataTableManager::Instance(), holder);

    // The holder stays for the whole run, whatever scene comes next.
    ASSERT_TRUE(driver.LoadScene("Empty"));
    driver.Step(1);
    EXPECT_EQ(QJDataTableManager::Instance(), holder);
    // Checks a table too, because the holder could outlive the scene change and still have lost
    // its data.
    EXPECT_NE(holder->EventTable(), nullptr);
}

TEST(DataTableManager, TextLookups) {
    QJDataTableManager holder;
    // Three shapes of line: a key with a value, a key with nothing after the equals sign, and a
    // key with no equals sign at all.
    holder.m_TA_TextTable = Asset("TextTable", "title=タイトル\nempty=\nalone\n");
    holder.m_TA_TextEvent = Asset("TextEvent", "Text:a=あ\n");
    // The assets must be set before this call, which builds the tables from them. It also
    // registers the holder as the instance, even for a holder on the stack that no scene loaded.
    holder.InitDataTables();
    EXPECT_EQ(QJDataTableManager::Instance(), &holder);

    engine::LogCapture log;
    EXPECT_EQ(holder.GetText("title"), "タイトル");
    EXPECT_TRUE(holder.HaveText("empty"));
    EXPECT_TRUE(holder.HaveText("alone"));
    EXPECT_EQ(holder.GetText("empty"), "");
    EXPECT_EQ(holder.GetText("alone"), "");
    // Both keys without a value count as present: they return an empty string and log nothing. An
    // empty result alone therefore does not mean that the key is missing.
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_FALSE(holder.HaveText("nope"));
    // HaveText must stay silent on a missing key. The log is checked before the first failing
    // GetText, which would add its own message.
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(holder.GetText("nope"), "");
    // Asked twice on purpose: each miss logs again, so the expected list holds the same message
    // two times.
    EXPECT_EQ(holder.GetText("nope"), "");
    EXPECT_EQ(holder.GetEventText("Text:b"), "");
    EXPECT_EQ(holder.GetEventText("Text:a"), "あ");
    EXPECT_EQ(holder.GetTextCalc("hp_1"), "");  // no balance-constant asset at all
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "QJDataTableManager.GetText error - could not found key : nope",
                                "QJDataTableManager.GetText error - could not found key : nope",
                                "QJDataTableManager.GetEventText error - could not found key : Text:b",
                                "QJDataTableManager.GetTextCalc error - could not found key : hp_1"}));
}

TEST(DataTableManager, ABrokenTableIsStillInstalledAndLoadingGoesOn) {
    // Each column gives a name, a type and a default cell. A row passed to MakeTableText names
    // only the cells that differ, so an empty row is made of defaults alone.
    const std::vector<TestColumn> attendance = {
        {"ID", "uint", "1"}, {"REWARD_TYPE", "enum", "gem"}, {"VALUE", "uint", "50"}};
    const std::vector<TestColumn> event = {{"ID", "uint", "1"},
                                           {"EVENT_ID", "string", "e"},
                                           {"PREF_NAME", "string", "intro"},
                                           {"CONDITION_STAGE", "uint", "0"},
                                           {"TEXT_NAME", "text", "n"}};
    const std::vector<TestColumn> glory = {{"ID", "uint", "1"},
                                           {"CHARACTER", "uint", "1"},
                                           {"TEXT_NAME", "text", "n"},
                                           {"TEXT_DESC", "text", "n"}};
    QJDataTableManager holder;
    holder.m_TA_AttendanceTable =
        Asset("AttendanceTable",
              MakeTableText(attendance, {{{"ID", "1"}}, {{"ID", "2"}, {"VALUE", "x"}}, {{"ID", "3"}}}));
    holder.m_TA_AttendanceTable_String = Asset("AttendanceTable_String", "");
    // Renaming the column makes the header check fail, while the attendance table above fails
    // inside a row. The two cases leave different amounts of data behind.
    holder.m_TA_EventTable = Asset("EventTable", MakeTableText(Renamed(event, "PREF_NAME", "PREFAB"), {{}}));
    holder.m_TA_EventTable_String = Asset("EventTable_String", "n=x\n");
    // A table with only one of its two assets is not made, silently.
    holder.m_TA_SealBookTable = Asset("SealBookTable", "9,1\n");
    holder.m_TA_GloryOfPigTable = Asset("GloryOfPigTable", MakeTableText(glory, {{}}));
    holder.m_TA_GloryOfPigTable_String = Asset("GloryOfPigTable_String", "n=x\n");
    // Created before InitDataTables because the messages under test are logged while the tables
    // load.
    engine::LogCapture log;
    holder.InitDataTables();

    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "AttendanceTable parsing error : getUInt32Value [VALUE][1] x\n",
                  "EventTable parsing error : OnParsed_Header() -- Header ID not found : PREF_NAME"}));
    ASSERT_NE(holder.AttendanceTable(), nullptr);
    // The index in the message counts from zero, so [1] is the row with ID 2. That row is still
    // listed, but reading stops there: two rows are kept and ID 3 is not found.
    EXPECT_EQ(holder.AttendanceTable()->ListAttendanceTableData().size(), 2u);
    EXPECT_EQ(holder.AttendanceTable()->GetAttendanceTableData(3), nullptr);
    ASSERT_NE(holder.EventTable(), nullptr);
    // A failed header check leaves the table object in place without rows, so callers get a valid
    // pointer and null from the row lookup.
    EXPECT_TRUE(holder.EventTable()->ListEventTableData().empty());
    EXPECT_EQ(holder.EventTable()->GetEventTableData(1), nullptr);
    EXPECT_EQ(holder.SealBookTable(), nullptr);
    // The intact table shows that the two failures before it did not end the loading.
    ASSERT_NE(holder.GloryOfPigTable(), nullptr);
    EXPECT_NE(holder.GloryOfPigTable()->GetGloryOfPigTableData(1), nullptr);
}

TEST(DataTableManager, CharacterListHoldsEachUnitAbove127OnceInOrder) {
    QJDataTableManager holder;
    // The text for b is é in UTF-8. The result holds the decoded unit 0xE9 and not the bytes 0xC3
    // and 0xA9.
    holder.m_TA_TextTable = Asset("TextTable", "a=A\nb=\xc3\xa9\nc=日本語日\nd=é本\n");
    holder.InitDataTables();
    // é, 日 and 本 occur twice in the texts and appear once here. The order is ascending by code
    // unit (0xE9, 0x65E5, 0x672C, 0x8A9E), not order of appearance, and the ASCII letters are left
    // out.
    EXPECT_EQ(holder.ListCharacters(), (std::vector<char16_t>{u'é', u'日', u'本', u'語'}));
}

TEST(DataTableManager, ShuffleMovesUnitsOnlyWithinTheRange) {
    QJDataTableManager holder;
    // A mutable reference to the holder's own list, so the test can fill it directly without
    // loading any table.
    std::vector<char16_t>& list = holder.ListCharacters();

    list.assign(11, u'x');
    // Distinct values make any swap visible in the comparison below.
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = static_cast<char16_t>(0x3042 + i);
    const std::vector<char16_t> eleven = list;
    engine::Random random(7);
    // The arguments are the number of units to place, the range to draw from and the generator.
    // With eleven units, a count of 12 and a range of 0, nothing moves.
    holder.ShuffleListCharacters(12, 0, random);
    EXPECT_EQ(list, eleven);

    list.clear();
    for (int i = 0; i < 40; ++i)
        list.push_back(static_cast<char16_t>(0x4E00 + i));
    const std::vector<char16_t> forty = list;
    holder.ShuffleListCharacters(12, 12, random);
    // With range 12, the units from index 12 on keep their places and the first twelve only change
    // places among themselves. The last check rules out a shuffle that did nothing.
    EXPECT_TRUE(std::equal(list.begin() + 12, list.end(), forty.begin() + 12));
    EXPECT_TRUE(std::is_permutation(list.begin(), list.begin() + 12, forty.begin()));
    EXPECT_NE(list, forty);

    // A range beyond the list is the whole list: the same swaps as with range 50.
    list.clear();
    for (int i = 0; i < 50; ++i)
        list.push_back(static_cast<char16_t>(0x4E00 + i));
    std::vector<char16_t> expected = list;
    // Two generators with the same seed give the same draws: one goes to the holder, the other
    // drives the expected swaps.
    engine::Random a(99), b(99);
    // Fixes the algorithm: one draw per position, in rising order, each swapping position i with
    // the drawn one. An extra draw or another order would change the result for a given seed.
    for (int i = 0; i < 3; ++i)
        std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(b.Range(0, 50))]);
    holder.ShuffleListCharacters(3, 100, a);
    EXPECT_EQ(list, expected);
}

}  // namespace
