// Speech-line sets found by column name, and the doll table's stat lists and texts.

#include <gtest/gtest.h>

#include "TableText.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "tables/QJDataTableManager.h"

namespace {

// A raider episode header of `groups` stage groups, each in the given companion order.
std::vector<TestColumn> RaiderEpisodeColumns(int groups, const std::vector<std::string>& order) {
    // The ID and character columns come first. Each group then adds its stage column and
    // companions, whose text keys carry the group number and suffix, such as t3_BOSS.
    std::vector<TestColumn> c = {{"ID", "uint", "1"}, {"CHARACTER_ID", "string", "r"}};
    for (int k = 1; k <= groups; ++k) {
        // Group numbers are padded to two digits, giving TEXT_STAGE01 up to TEXT_STAGE09 and then
        // TEXT_STAGE10.
        const std::string stage = std::string("TEXT_STAGE") + (k < 10 ? "0" : "") + std::to_string(k);
        for (const std::string& suffix : order)
            c.push_back({stage + suffix, "text", "t" + std::to_string(k) + suffix});
    }
    return c;
}

// Each text repeats its own group and suffix, for example t3_BOSS=3_BOSS and t10=10, so a value
// read from the wrong column shows where it came from.
std::string RaiderEpisodeStrings(int groups) {
    std::string s;
    for (int k = 1; k <= groups; ++k)
        for (const char* suffix : {"", "_1", "_2", "_BOSS", "_BOSSTIMEOVER"})
            s += "t" + std::to_string(k) + suffix + "=" + std::to_string(k) + suffix + "\n";
    return s;
}

TEST(LinesTables, RaiderStageGroupsAreFoundByNameInAnyCompanionOrder) {
    const auto standard = RaiderEpisodeColumns(10, {"", "_1", "_2", "_BOSS", "_BOSSTIMEOVER"});
    // Here the boss column follows the stage column directly. A reader that went by position would
    // put 1_BOSS into the list that should hold 1_1.
    const auto shuffled = RaiderEpisodeColumns(10, {"", "_BOSS", "_1", "_2", "_BOSSTIMEOVER"});
    engine::LogCapture log;
    auto a = LoadTable<QJDataTable_LinesRaider_Episode>("E1", MakeTableText(standard, {{}}),
                                                        RaiderEpisodeStrings(10));
    auto b = LoadTable<QJDataTable_LinesRaider_Episode>("E1", MakeTableText(shuffled, {{}}),
                                                        RaiderEpisodeStrings(10));
    EXPECT_TRUE(log.Errors().empty());
    // Both tables must give the same answers. The checks take a different group from each list, so
    // a shift between groups shows up as well as a mix-up of companions. List index 9 is group 10.
    for (const auto* t : {a.get(), b.get()}) {
        const auto* row = t->GetLineTableData(1);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->m_aLtd_Text_STAGE.size(), 10u);
        EXPECT_EQ(row->m_aLtd_Text_STAGE[9]->m_aText[0], "10");
        EXPECT_EQ(row->m_aLtd_Text_STAGE_1[0]->m_aText[0], "1_1");
        EXPECT_EQ(row->m_aLtd_Text_STAGE_2[4]->m_aText[0], "5_2");
        EXPECT_EQ(row->m_aLtd_Text_STAGE_BOSS[2]->m_aText[0], "3_BOSS");
        EXPECT_EQ(row->m_aLtd_Text_STAGE_BOSSTIMEOVER[7]->m_aText[0], "8_BOSSTIMEOVER");
    }
}

TEST(LinesTables, AWrongGroupCountIsLoggedPerRowAndAShortGroupStaysItsOwn) {
    // Nine groups instead of ten bring out the count message.
    auto columns = RaiderEpisodeColumns(9, {"", "_1", "_2", "_BOSS", "_BOSSTIMEOVER"});
    // Group 2 lacks its boss line: its window must not take group 3's stage column.
    columns = Without(columns, "TEXT_STAGE02_BOSS");
    engine::LogCapture log;
    auto t = LoadTable<QJDataTable_LinesRaider_Episode>("E1", MakeTableText(columns, {{}, {{"ID", "2"}}}),
                                                        RaiderEpisodeStrings(9));
    const std::string error =
        "E1 parsing error : QJDataTable_LinesRaider_Episode OnParsed_Data() -- nStageCount!=10 : "
        "nStageCount=9";
    // Two rows, two identical messages. The count is of stage columns, so the boss column missing
    // from group 2 does not change the nine and adds no message of its own.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{error, error}));
    const auto* row = t->GetLineTableData(2);
    ASSERT_EQ(row->m_aLtd_Text_STAGE.size(), 9u);
    EXPECT_EQ(row->m_aLtd_Text_STAGE[1]->m_aText[0], "2");
    // The missing companion leaves a null at its group's index, which keeps index 1 meaning group
    // 2 in the boss list too. Code that reads a companion set has to allow for null.
    EXPECT_EQ(row->m_aLtd_Text_STAGE_BOSS[1], nullptr);
    EXPECT_EQ(row->m_aLtd_Text_STAGE[2]->m_aText[0], "3");
}

TEST(LinesTables, DefenderSetsAndTheirDraws) {
    std::vector<TestColumn> c = {{"ID", "uint", "1001"},
                                 {"CHARACTER_ID", "string", "d"},
                                 {"TEXT_CASTLE", "text", "castle"},
                                 {"TEXT_LEVELUP", "text", "none"},
                                 {"TEXT_BUILDING", "text", "castle"},
                                 {"TEXT_TIMESLIP", "text", "castle"}};
    // Only the third of the seven costume columns has real lines. It lands at index 2, as the
    // column numbers start at 1.
    for (int i = 1; i <= 7; ++i)
        c.push_back({"TEXT_COSTUME_" + std::to_string(i), "text", i == 3 ? "three" : "none"});
    engine::LogCapture log;
    // The second row repeats ID 1001 with another character. The empty log and the "d" found below
    // show that the first row wins without a message.
    auto t = LoadTable<QJDataTable_LinesDefender>("LinesDefenderTable",
                                                  MakeTableText(c, {{}, {{"CHARACTER_ID", "second"}}}),
                                                  "castle=守れ！\nthree=一;二;三\nnone=none\n");
    EXPECT_TRUE(log.Errors().empty());
    const auto* row = t->GetLineTableData(1001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_CHARACTER_ID, "d");
    // A text that is just the word none stands for no lines: the set exists but is empty.
    EXPECT_TRUE(row->m_ltd_TEXT_LEVELUP->IsEmpty());
    const auto& set = row->m_aLtd_TEXT_COSTUME[2];
    EXPECT_EQ(set->m_aText, (std::vector<std::string_view>{"一", "二", "三"}));
    // The unused list starts with the index of each text. GetText draws from it and removes what
    // it drew.
    EXPECT_EQ(set->m_listUnusedIdx, (std::vector<int32_t>{0, 1, 2}));

    // Each text once per pass, then a new pass.
    engine::Random random(3);
    std::vector<std::string> pass;
    for (int i = 0; i < 3; ++i)
        pass.emplace_back(set->GetText(random));
    // The order of the draws depends on the seed, so the pass is sorted first. Sorting goes by
    // UTF-8 bytes, which puts 三 before 二.
    std::sort(pass.begin(), pass.end());
    EXPECT_EQ(pass, (std::vector<std::string>{"一", "三", "二"}));
    // The last draw of a pass leaves the list empty; it is not refilled until the next call. The
    // fourth draw then refills it with three indexes and takes one, leaving two.
    EXPECT_TRUE(set->m_listUnusedIdx.empty());
    EXPECT_FALSE(set->GetText(random).empty());
    EXPECT_EQ(set->m_listUnusedIdx.size(), 2u);
}

// Default cells for a plain doll: no stats, usable by all. Each test row overrides only what it
// needs.
std::vector<TestColumn> DollColumns() {
    return {{"ID", "uint", "1"},
            {"TEXT_NAME", "text", "n"},
            {"TEXT_GROUPNAME", "text", "n"},
            {"TEXT_DESC", "text", "n"},
            {"GRADE", "uint", "5"},
            {"FACE_ID", "uint", "1"},
            {"COSTUME_SLOT_ID", "uint", "1"},
            {"EVOLVE", "uint", "0"},
            {"PREFAB_NAME", "string", "doll"},
            {"SELLCOST", "uint", "10"},
            {"STAT_STORY", "string", "none"},
            {"STAT_PARALLEL", "string", "none"},
            {"STAT_TIMESLIP", "string", "none"},
            {"EQUIPTYPE", "enum", "all"}};
}

// In the general templates {0} is the stat name and {1} the value. The parallel ATK stat has a
// template of its own where {0} is the value, so its name is not looked up separately.
const char* kDollTexts =
    "doll_stat_story={0} +{1}%\ndoll_stat_parallel={0} +{1}\ndoll_stat_parallel_ATK=攻撃力 +{0}\n"
    "doll_stat_parallel_comma=、\ndoll_stat_pig=しっぽ +{0}%\ndoll_stat_evolution=進化素材\n"
    "doll_stat_onlypig=ブタ専用\ndollstat_ATK=攻撃\ndollstat_P_HP=HP\ndollstat_P_DEF=防御\n";

// Follows stat cells from the table text through parsing to the finished descriptions, for plain,
// evolution and pig-only dolls.
TEST(DollTable, StatListsPowerUpsAndTexts) {
    QJDataTableManager holder;
    // The descriptions are put together from these templates, so the text table is needed along
    // with the doll assets.
    holder.m_TA_TextTable = Asset("TextTable", kDollTexts);
    holder.m_TA_Doll = Asset(
        "Doll",
        MakeTableText(DollColumns(),
                      {{{"ID", "1"},
                        {"STAT_STORY", "ATK 10"},
                        {"STAT_PARALLEL", "P_ATK 5"},
                        {"STAT_TIMESLIP", "PIGTAIL 3"},
                        {"EVOLVE", "2"}},
                       {{"ID", "2"},
                        {"STAT_STORY", "ATK 14"},
                        {"STAT_TIMESLIP", "PIGTAIL 5"},
                        {"STAT_PARALLEL", "P_ATK 9"},
                        {"COSTUME_SLOT_ID", "3"}},
                       {{"ID", "3"},
                        {"STAT_STORY", "ATK 4"},
                        {"STAT_PARALLEL", "P_HP 100;P_DEF 20"},
                        {"COSTUME_SLOT_ID", "2"}},
                       {{"ID", "10006"},
                        {"EQUIPTYPE", "evolution"},
                        {"STAT_STORY", "ATK 10"},
                        {"COSTUME_SLOT_ID", "9"}},
                       {{"ID", "10001"}, {"EQUIPTYPE", "ONLY_1101"}, {"STAT_STORY", "ATK  5;atk 5;CD 7"}}}));
    holder.m_TA_Doll_String = Asset("Doll_String", "n=人形\n");
    engine::LogCapture log;
    holder.InitDataTables();
    // Two of the three entries are bad, one for its double space and one for its lower-case name.
    // Each logs once, and the message quotes the whole cell rather than the entry.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"getDollStatListValue error : ATK  5;atk 5;CD 7",
                                                      "getDollStatListValue error : ATK  5;atk 5;CD 7"}));
    const QJDataTable_Doll* t = holder.DollTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetLastID_normal(), 3u);
    // The row with ID 10001 comes after 10006, so this is the highest ID and not the last one
    // read. The normal dolls have a separate maximum.
    EXPECT_EQ(t->GetLastID_special(), 10006u);
    // The evolution doll has slot 9, yet the result is 4, so this is not simply the largest slot
    // in the table.
    EXPECT_EQ(t->GetMaxCollectionStage(), 4u);

    const auto* a = t->GetDollTableData(1);
    EXPECT_EQ(a->GetDesc_story(0), "攻撃 +10%");
    // Each power-up adds a fifth of the base value: 10 becomes 12 after one and 16 after three.
    // The gain text below shows only the difference, without the percent sign.
    EXPECT_EQ(a->GetDesc_story(1), "攻撃 +12%");
    EXPECT_EQ(a->GetDesc_story(3), "攻撃 +16%");
    EXPECT_EQ(a->GetDescAddNextPower_story(), "+2");
    EXPECT_EQ(a->GetDesc_parallel(0), "攻撃力 +5");
    // The pig description is filled from the STAT_TIMESLIP column, here PIGTAIL 3.
    EXPECT_EQ(a->GetDesc_pig(), "しっぽ +3%");
    // The gain is the other doll's value minus this one's: 14 - 10 for story, then 9 - 5 for
    // parallel and 5 - 3 for the pig tail.
    EXPECT_EQ(a->GetDescAdd_story(*t->GetDollTableData(2)), "+4");
    EXPECT_EQ(a->GetDescAdd_parallel(*t->GetDollTableData(2)), "+4");
    EXPECT_EQ(a->GetDescAdd_pig(*t->GetDollTableData(2)), "+2");
    // An evolved doll that lacks the entry shows no gain instead of reading past its list.
    EXPECT_EQ(a->GetDescAdd_parallel(*t->GetDollTableData(10006)), "");

    const auto* c = t->GetDollTableData(3);
    // A fifth of 4 is 0.8 and the fraction is dropped, so one power-up still shows 4. The
    // getPowerUpValue check at the end tests the same case directly.
    EXPECT_EQ(c->GetDesc_story(1), "攻撃 +4%");
    // Several stats are joined with the separator from the text table here, and with a line break
    // in the two-line form. The next-power text also uses a line break: 100 gains 20 and 20 gains
    // 4.
    EXPECT_EQ(c->GetDesc_parallel(0), "HP +100、防御 +20");
    EXPECT_EQ(c->GetDesc_parallel_dualline(0), "HP +100\n防御 +20");
    EXPECT_EQ(c->GetDescAddNextPower_parallel(), "+20\n+4");
    EXPECT_EQ(c->GetDesc_pig(), "");

    // The equip type decides before the stats do: an evolution doll shows its fixed text although
    // it has ATK 10, and a doll tied to one pig does the same.
    EXPECT_EQ(t->GetDollTableData(10006)->GetDesc_story(0), "進化素材");
    const auto* pig = t->GetDollTableData(10001);
    EXPECT_EQ(pig->GetDesc_story(0), "ブタ専用");
    // Bad entries stay in the list as none, so the good third entry keeps index 2 and its value of
    // 7.
    ASSERT_EQ(pig->m_aSTAT_STORY.size(), 3u);
    EXPECT_EQ(pig->m_aSTAT_STORY[0].m_Type, QJDataTable_Doll::eDollStat::none);
    EXPECT_EQ(pig->m_aSTAT_STORY[1].m_Type, QJDataTable_Doll::eDollStat::none);
    EXPECT_EQ(pig->m_aSTAT_STORY[2].m_Type, QJDataTable_Doll::eDollStat::CD);
    EXPECT_EQ(pig->m_aSTAT_STORY[2].m_uiValue, 7u);
    EXPECT_EQ(QJDataTable_Doll::getPowerUpValue(4, 1), 4u);
}

TEST(DollTable, TheTwoUncheckedTextColumnsAreStillRead) {
    engine::LogCapture log;
    // Drops the description column from the header but leaves the two rows otherwise complete.
    auto t = LoadTable<QJDataTable_Doll>("Doll", MakeTableText(Without(DollColumns(), "TEXT_DESC"), {{}, {}}),
                                         "n=x\n");
    EXPECT_EQ(t->ListDollTableData().size(), 1u);
    ASSERT_EQ(log.Errors().size(), 1u);
    // The missing column is not caught at the header but when row 0 is read. Its cell then counts
    // as none, which is looked up as a text key and not found either, so both complaints run
    // together in one log entry. The row itself is still kept.
    EXPECT_EQ(log.Errors()[0],
              "Doll parsing error : Header not found [row : 0] : TEXT_DESCgetTextValue [TEXT_DESC][0] "
              "could not found string : none\n");
}

}  // namespace
