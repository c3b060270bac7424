// The design data the game ships with: the data scene loads through the table classes without a
// single logged line, and the tables hold what the game's rules take for granted of them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/TestDriver.h"
#include "engine/ui/Text.h"
#include "framework/HWLEvent.h"
#include "game/QJGameRoot.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"

namespace {

// Everything logged at warning level or above, one line per entry.
std::vector<std::string> Complaints(const engine::LogCapture& log) {
    // Returns the messages rather than a count, so that comparing with an empty vector prints the
    // offending lines when a test fails.
    std::vector<std::string> out;
    for (const auto& e : log.Entries())
        if (e.type != engine::LogType::Info) out.push_back(e.message);
    return out;
}

// Loads the data scene afresh for each test, as gtest builds a new fixture every time. The driver
// is a member and so exists before SetUp loads anything through the engine.
class ShippedData : public ::testing::Test {
protected:
    void SetUp() override {
        QJDataTableManager::LoadDataTableScene();
        m_driver.Step(1);
        m_holder = QJDataTableManager::Instance();
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use
        // m_holder without checking it again.
        ASSERT_NE(m_holder, nullptr) << "the data scene made no table holder";
    }

    engine::TestDriver m_driver;
    QJDataTableManager* m_holder = nullptr;
};

TEST_F(ShippedData, DataSceneLoadsEveryTableWithoutALoggedLine) {
    // A header error, a bad cell, a missing string-table key or a row count that differs from
    // the declared one is each logged by the readers: the shipped data must log nothing.
    EXPECT_EQ(Complaints(m_driver.Log()), std::vector<std::string>{});

    // EXPECT rather than ASSERT, so that one run names every table that is absent instead of
    // stopping at the first.
    EXPECT_NE(m_holder->RaiderTable(), nullptr);
    EXPECT_NE(m_holder->DefenderTable(), nullptr);
    EXPECT_NE(m_holder->MonsterTable(), nullptr);
    EXPECT_NE(m_holder->SkillTable(), nullptr);
    EXPECT_NE(m_holder->GraceOfPigTable(), nullptr);
    EXPECT_NE(m_holder->MapTable(), nullptr);
    EXPECT_NE(m_holder->BuildingTable(), nullptr);
    EXPECT_NE(m_holder->LinesRaiderTable_Common(), nullptr);
    EXPECT_NE(m_holder->LinesDefenderTable(), nullptr);
    EXPECT_NE(m_holder->LinesMonsterTable_Castle(), nullptr);
    EXPECT_NE(m_holder->LinesRaiderDesertTable(), nullptr);
    EXPECT_NE(m_holder->LinesMonsterDesertTable(), nullptr);
    EXPECT_NE(m_holder->CostumeTable(), nullptr);
    EXPECT_NE(m_holder->StoreTable(), nullptr);
    EXPECT_NE(m_holder->AchievementTable(), nullptr);
    EXPECT_NE(m_holder->AchievementOsTable(), nullptr);
    EXPECT_NE(m_holder->AchievementDailyTable(), nullptr);
    EXPECT_NE(m_holder->AttendanceTable(), nullptr);
    EXPECT_NE(m_holder->SealBookTable(), nullptr);
    EXPECT_NE(m_holder->StoryBookTable(), nullptr);
    EXPECT_NE(m_holder->EventTable(), nullptr);
    EXPECT_NE(m_holder->BlessOfPigTable(), nullptr);
    EXPECT_NE(m_holder->ParallelVuzezuzoTable(), nullptr);
    EXPECT_NE(m_holder->DollTable(), nullptr);
    EXPECT_NE(m_holder->PetTable(), nullptr);
    EXPECT_NE(m_holder->GloryOfPigTable(), nullptr);

    // One speech-line table per built episode, each with its ten maps.
    const uint32_t seasons = QJGameOnOff::Instance().Season();
    // The match is exact in both lists: with Season() at 3, two tables fail and so do four. A
    // fatal check, because the loops below would quietly pass over a table that is not there.
    ASSERT_EQ(m_holder->LinesRaiderTable_Episode().size(), seasons);
    ASSERT_EQ(m_holder->LinesMonsterTable_Episode().size(), seasons);
    for (const auto& t : m_holder->LinesRaiderTable_Episode()) {
        // Fatal, because the row loop dereferences the table next.
        ASSERT_NE(t, nullptr);
        for (const auto& row : t->ListLinesTableData())
            EXPECT_EQ(row->m_aLtd_Text_STAGE.size(), 10u);
    }
    // The monsters' tables get the same check on their own field, m_aLtd_TEXT_DUNGEON. Only the
    // number of entries is tested, so an entry may be empty.
    for (const auto& t : m_holder->LinesMonsterTable_Episode()) {
        ASSERT_NE(t, nullptr);
        for (const auto& row : t->ListLinesTableData())
            EXPECT_EQ(row->m_aLtd_TEXT_DUNGEON.size(), 10u);
    }
    EXPECT_EQ(m_holder->LocalizedFont.m_strName, "LocalizedFont");
    EXPECT_EQ(m_holder->SystemFont.m_strName, "SystemFont");
}

TEST_F(ShippedData, FightersMonstersAndMapsAreWhereTheRulesLookForThem) {
    // Saved fighter tokens are read back by position: raiders 1..9, defenders 1001.. in order,
    // the pig king, the pig and the unlisted 1102 anywhere.
    const auto& raiders = m_holder->RaiderTable()->ListRaiderTableData();
    // Nine is the minimum, not the exact count. The loop ties ID to position, index 0 holding 1
    // and index 8 holding 9, so a tenth raider passes only as ID 10 at the end.
    ASSERT_GE(raiders.size(), 9u);
    for (size_t i = 0; i < raiders.size(); ++i)
        EXPECT_EQ(raiders[i]->m_ID, i + 1);
    // Leaves out 1100 to 1102, whose position is free, and keeps the rest in table order. The
    // comparison is exact, so a new defender 1005, or one numbered 1103, fails here until the
    // expected list is extended.
    std::vector<uint32_t> listed;
    for (const auto& d : m_holder->DefenderTable()->ListDefenderTableData())
        if (d->m_ID < 1100 || d->m_ID > 1102) listed.push_back(d->m_ID);
    EXPECT_EQ(listed, (std::vector<uint32_t>{1001, 1002, 1003, 1004}));
    for (uint32_t id : {1100u, 1101u, 1102u})
        EXPECT_NE(m_holder->DefenderTable()->GetDefenderTableData(id), nullptr);

    // Every fighter has a story skill and a default costume; 1001 and 1002 carry the castle's
    // orb skill and the landlord's building-gold skill.
    std::vector<uint32_t> fighters;
    // Takes the IDs from the table rather than a fixed 1 to 9, so an added raider is held to the
    // same rules.
    for (const auto& r : raiders)
        fighters.push_back(r->m_ID);
    fighters.insert(fighters.end(), listed.begin(), listed.end());
    for (uint32_t id : fighters) {
        const auto* skill = m_holder->SkillTable()->GetSkillTableData_story(id);
        ASSERT_NE(skill, nullptr) << id;
        // The ID range picks the table: 9 goes to the raiders, 1001 to the defenders. The row is
        // used without a null check because each ID was read from that same table just above.
        const QJPlayerTableData* row = id < 1000 ? m_holder->RaiderTable()->GetRaiderTableData(id)
                                                 : m_holder->DefenderTable()->GetDefenderTableData(id);
        EXPECT_EQ(row->m_MAX_LEVEL, 5000u);
        bool slot1 = false;
        // One costume in slot 1 is enough; the fighter's other costumes may sit in any slot.
        for (const auto& c : m_holder->CostumeTable()->GetCostumeTableDataByCharID(id))
            slot1 = slot1 || c->m_COSTUME_SLOT_ID == 1;
        EXPECT_TRUE(slot1) << "no default costume for " << id;
    }
    // Needs the type and a positive value in the same entry, so an entry of the right type worth 0
    // does not count. It dereferences the skill unchecked: the loop above has already ended the
    // test if a listed fighter has no story skill.
    auto hasStat = [](const auto* skill, QJStatBonusType type) {
        for (const auto& s : skill->m_aSTAT)
            if (s.m_Type == type && s.m_fValue > 0) return true;
        return false;
    };
    EXPECT_TRUE(hasStat(m_holder->SkillTable()->GetSkillTableData_story(1001), QJStatBonusType::ORB_UP));
    EXPECT_TRUE(
        hasStat(m_holder->SkillTable()->GetSkillTableData_story(1002), QJStatBonusType::BUILDINGGOLD_UP));

    // Monsters 2001..2025 in order (statistics lines and the s3 token rely on it); the castle
    // draws the first four; the drawn bosses and the demon kings are bosses.
    const auto& monsters = m_holder->MonsterTable()->ListMonsterTableData();
    // An exact count, unlike the raiders': index 0 must hold 2001 and index 24 must hold 2025, so
    // a monster added at the end fails too.
    ASSERT_EQ(monsters.size(), 25u);
    for (size_t i = 0; i < monsters.size(); ++i)
        EXPECT_EQ(monsters[i]->m_ID, 2001 + i);
    for (uint32_t boss = 2006; boss <= 2015; ++boss)
        EXPECT_NE(m_holder->MonsterTable()->GetMonsterTableData(boss)->m_BOSS, 0u);
    // m_BOSS is more than a flag: the ten bosses above may have any non-zero value, while 2025
    // must have exactly 2.
    EXPECT_EQ(m_holder->MonsterTable()->GetMonsterTableData(2025)->m_BOSS, 2u);

    // Ten maps a season, each with monsters to draw a wave from, a boss and a building plot.
    const auto& maps = m_holder->MapTable()->ListMapTableData();
    // With Season() at 2 the table must hold 20 maps, and the loop then requires IDs 1 to 20 in
    // that order.
    ASSERT_EQ(maps.size(), 10u * QJGameOnOff::Instance().Season());
    for (size_t i = 0; i < maps.size(); ++i) {
        const auto& m = *maps[i];
        EXPECT_EQ(m.m_ID, i + 1);
        // Checked on its own because the loop over the list would pass without a single check if
        // the list were empty.
        EXPECT_FALSE(m.m_aMONSTERLIST.empty()) << "map " << m.m_ID;
        for (uint32_t id : m.m_aMONSTERLIST)
            EXPECT_NE(m_holder->MonsterTable()->GetMonsterTableData(id), nullptr);
        EXPECT_NE(m_holder->MonsterTable()->GetMonsterTableData(m.m_BOSS_ID), nullptr);
        const auto* building = m_holder->BuildingTable()->GetBuildingTableData(m.m_BUILDING_ID);
        // Fatal, since the building's fields are read on the next lines.
        ASSERT_NE(building, nullptr) << "map " << m.m_ID;
        EXPECT_GT(building->m_COLLECTGOLD_ARG, 0.0f);
        EXPECT_GT(building->m_COLLECTGOLD_SECONDS, 0.0f);
        // The lookup from boss back to map must return this map, so no two maps may share a boss.
        // If maps 3 and 7 did, the lookup would give one ID for both and one of the two checks
        // would fail.
        EXPECT_EQ(m_holder->MapTable()->GetMapIDFromBossID(m.m_BOSS_ID), m.m_ID);
    }
    // The first plot pays within a minute.
    EXPECT_LE(m_holder->BuildingTable()->GetBuildingTableData(maps[0]->m_BUILDING_ID)->m_COLLECTGOLD_SECONDS,
              60.0f);
}

TEST_F(ShippedData, UpgradeStoreAndEventRowsTheCodeNamesExist) {
    const QJDataTable_GraceOfPig* grace = m_holder->GraceOfPigTable();
    // Every node the formulas read by key, the two time-slip rows, and every node of the save.
    const char* keys[] = {"pigtail",
                          "pigshowinterval",
                          "r_attackspeed",
                          "d_attackspeed",
                          "r_criticalprobability",
                          "d_criticalprobability",
                          "levelupgold",
                          "buildingtime",
                          "r_attackdamage",
                          "r_attackdamage_2",
                          "r_attackdamage_3",
                          "r_attackdamage_4",
                          "d_attackdamage",
                          "d_attackdamage_2",
                          "d_attackdamage_3",
                          "d_attackdamage_4",
                          "all_attackdamage",
                          "all_attackdamage_2",
                          "r_criticaldamage",
                          "r_criticaldamage_2",
                          "r_criticaldamage_3",
                          "r_criticaldamage_4",
                          "d_criticaldamage",
                          "d_criticaldamage_2",
                          "d_criticaldamage_3",
                          "d_criticaldamage_4",
                          "dropgold",
                          "dropgold_2",
                          "dropgold_3",
                          "dropgold_4",
                          "dropgold_5",
                          "buildinggold",
                          "buildinggold_2",
                          "buildinggold_3",
                          "buildinggold_4",
                          "timeslip",
                          "timeslip_no"};
    // Looks up by the text key and tests presence only; the key is added to the message because
    // the loop shares one line for all of them.
    for (const char* key : keys)
        EXPECT_NE(grace->GetGraceOfPigTableData(key), nullptr) << key;
    std::set<uint32_t> ids;
    for (const auto& row : grace->ListGraceOfPigTableData()) {
        // Must come before the time-slip rows are skipped: the checks on saved nodes and parents
        // below need the IDs of every row, whatever its type.
        ids.insert(row->m_ID);
        if (row->m_TYPE == QJDataTable_GraceOfPig::eGraceOfPigType::TIMESLIP) continue;
        // The shipped tree offers only sort groups above 9998.
        EXPECT_GT(row->m_SORT_GROUP, 9998u) << row->m_GRACEOFPIG_ID;
        EXPECT_GE(row->m_MAX_LEVEL, 1u) << row->m_GRACEOFPIG_ID;
    }
    std::vector<uint32_t> saved = {10101, 10102, 10103, 10104, 10201, 10202, 10203, 10204, 10301, 10302,
                                   10303, 10304, 10401, 10402, 10403, 10404, 10801, 10802, 10901};
    // Adds 10501 to 10506, 10601 to 10606 and 10701 to 10706, 18 IDs on top of the 19 written out
    // above.
    for (uint32_t g = 105; g <= 107; ++g)
        for (uint32_t n = 1; n <= 6; ++n)
            saved.push_back(g * 100 + n);
    for (uint32_t id : saved)
        EXPECT_TRUE(ids.count(id)) << "grace node " << id;
    // A second pass, because a parent may stand further down the table than its child and ids is
    // complete only after the first loop. A row without parents passes.
    for (const auto& row : grace->ListGraceOfPigTableData())
        for (uint32_t parent : row->m_PARENT_ID)
            EXPECT_TRUE(ids.count(parent)) << row->m_GRACEOFPIG_ID;
    // The one-punch nodes stay out while the switch is off.
    if (!QJGameOnOff::Instance().OnePunch()) {
        // Tested only with the switch off; with it on, neither presence nor absence of the node is
        // required.
        EXPECT_EQ(grace->GetGraceOfPigTableData("bodyattack"), nullptr);
    }

    // A set for lookup by name: the named offers must be there, and the table may hold others. The
    // platform achievements below are compared as a whole set instead, so an extra ID fails there.
    std::set<std::string> offers;
    for (const auto& row : m_holder->StoreTable()->ListStoreTableData())
        offers.emplace(row->m_STORE_ID);
    for (const char* name : {"ads_to_gold", "ads_to_gem", "gem_to_gold_1", "gem_to_gold_2", "gem_to_orb_1",
                             "gem_to_orb_2", "vita1000", "vita500", "taurin1000", "taurin500"})
        EXPECT_TRUE(offers.count(name)) << name;

    ASSERT_NE(m_holder->EventTable()->GetEventTableData(1), nullptr) << "the title's prologue";
    // The bound is inclusive: 34 passes, 35 fails.
    for (const auto& row : m_holder->AchievementDailyTable()->ListAchievementTableData())
        EXPECT_LE(row->m_ARG, 34u);
    std::set<std::string> platform;
    for (const auto& row : m_holder->AchievementOsTable()->ListAchievementTableData())
        platform.emplace(row->m_ACHIEVEMENT_ID);
    EXPECT_EQ(platform, (std::set<std::string>{"achievement_010", "achievement_018", "achievement_025"}));
    // The anti-macro check shows twelve letters twice.
    EXPECT_GE(m_holder->ListCharacters().size(), 24u);
}

TEST_F(ShippedData, EveryBalanceConstantIsPresent) {
    const char* keys[] = {"hp_1",
                          "hp_arg",
                          "hp_bossmult",
                          "attackdamage_1",
                          "attackdamage_levelmult",
                          "attackdamage_arg",
                          "levelupgold_1",
                          "levelupgold_arg",
                          "levelupgold_ex_start",
                          "levelupgold_ex_step",
                          "levelupgold_ex_addarg",
                          "monsterdropgold_1",
                          "monsterdropgold_arg",
                          "monsterdropgold_multmin",
                          "monsterdropgold_multmax",
                          "orb_ratio",
                          "orb_1",
                          "orb_arg",
                          "orb_multmin",
                          "orb_multmax",
                          "broker_commission",
                          "landvalue_1",
                          "landvalue_orb_arg",
                          "landvalue_orb_arg_300",
                          "landvalue_orb_arg_400",
                          "landvalue_gold_arg",
                          "pigtail_100",
                          "pigtail_arg",
                          "pigtail_boss",
                          "pigtail_lastboss",
                          "pigshow_time",
                          "pigshow_percent_gold",
                          "pigshow_percent_pigtail",
                          "pigshow_gold_1",
                          "pigshow_gold_arg",
                          "pigshow_pigtail_1",
                          "pigshow_pigtail_arg",
                          "boss_timelimit",
                          "boss_timeover_returndist"};
    // Pins the length of the list, so adding or dropping a key means changing this number as well.
    ASSERT_EQ(std::size(keys), 39u);
    // A capture of its own, opened just before the lookups, so the check after the loop is about
    // them and not about the loading of the scene.
    engine::LogCapture log;
    // A constant has to pass twice: its text must not be empty, and looking it up must log no
    // warning or error.
    for (const char* key : keys)
        EXPECT_FALSE(m_holder->GetTextCalc(key).empty()) << key;
    EXPECT_EQ(Complaints(log), std::vector<std::string>{});
    // A zero step would never end the level-up price loop; a zero first hit-point value would
    // give every monster no hit points.
    EXPECT_NE(std::strtod(m_holder->GetTextCalc("levelupgold_ex_step").c_str(), nullptr), 0.0);
    EXPECT_GT(std::strtod(m_holder->GetTextCalc("hp_1").c_str(), nullptr), 0.0);
}

}  // namespace

namespace {

// Plays each event's cutscene to its end, one after another, and collects the texts that appear on
// its Line object. An ASSERT that fails for one event ends the whole test, so the events after it
// are not tried.
TEST_F(ShippedData, EveryStoryEventHasACutsceneThatPlaysItsTexts) {
    QJGameRoot::Install();  // the cutscenes ask the game's own shell
    for (const auto& row : m_holder->EventTable()->ListEventTableData()) {
        SCOPED_TRACE("event " + std::to_string(row->m_ID));
        // The template's path is built from the table row, so a wrong m_PREF_NAME shows up as a
        // null object on the next line.
        engine::Object* cutscene = m_driver.Instantiate("prefab/event/" + std::string(row->m_PREF_NAME));
        ASSERT_NE(cutscene, nullptr);
        HWLEvent* player = cutscene->GetComponent<HWLEvent>();
        ASSERT_NE(player, nullptr);
        // Null both when there is no Line child and when it carries no Text, so the one assert
        // below covers either case.
        engine::Text* line =
            cutscene->Find("Line") ? cutscene->Find("Line")->GetComponent<engine::Text>() : nullptr;
        ASSERT_NE(line, nullptr);
        player->PlayEvent(false);
        std::set<std::string> shown;
        // At most 7200 frames, two minutes at 60 frames a second. IsInitialized() is part of the
        // condition because IsPlaying() may still be false before the player is initialised, and
        // the loop would then end before the cutscene had begun.
        for (int frame = 0; frame < 60 * 120 && (player->IsPlaying() || !player->IsInitialized()); ++frame) {
            m_driver.Step(1);
            // Sampled after every frame. The set keeps different texts only, so a line that stays
            // up for 200 frames counts once.
            if (!line->GetText().empty()) shown.insert(line->GetText());
        }
        EXPECT_FALSE(player->IsPlaying()) << "still playing after two minutes";
        // Also catches a cutscene that never starts: it can pass the check above by not playing,
        // but it shows no texts.
        EXPECT_GE(shown.size(), 3u) << "the cutscene showed too few of its texts";
        // Removed, and one frame run, before the next event's cutscene is made, so that they do
        // not play over each other.
        m_driver.GetWorld().Destroy(cutscene);
        m_driver.Step(1);
    }
    // The driver's log is not cleared anywhere in this test, so this covers the loading of the
    // data scene as well as all the cutscenes.
    EXPECT_EQ(Complaints(m_driver.Log()), std::vector<std::string>{});
}

}  // namespace
