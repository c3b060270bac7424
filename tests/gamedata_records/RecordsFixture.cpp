/*
 * Builds the game data that the record tests run against. A test starts from small tables kept as
 * columns and rows in m_tables; these are rendered to CSV and string-list text, handed to a
 * QJDataTableManager as text assets, and then read through QJGameData_Calc and QJGameData.
 * MakeShippedGameData takes the same path with files from the data directory instead. The
 * constructor must have set up clock, world, switches, hooks and net first, and the destructor
 * undoes the later steps in reverse. The two free functions at the end compute expected damage and
 * gold by level, independently of the game data.
 */
#include "RecordsFixture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/TestDriver.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"

namespace {

using Row = std::map<std::string, std::string>;

// Column list shared by the raider and defender tables, as pairs of column id and type. The order
// matters, since Csv() writes types, ids and cells in this order. The list is built once, on the
// first call, and the returned reference stays valid for the rest of the run.
const std::vector<std::pair<std::string, std::string>>& playerColumns() {
    static const std::vector<std::pair<std::string, std::string>> kColumns = [] {
        std::vector<std::pair<std::string, std::string>> c = {{"ID", "uint"},
                                                              {"CHARACTER_ID", "string"},
                                                              {"FACE_ID", "uint"},
                                                              {"PREFAB_NAME", "string"},
                                                              {"PREFAB_PROJECTILE", "string"},
                                                              {"SIZERADIUS", "float"},
                                                              {"ATTACKRANGE", "float"},
                                                              {"MAX_LEVEL", "uint"},
                                                              {"V_DAMAGE", "float"},
                                                              {"V_ATTACKSPEED", "float"},
                                                              {"V_CRITICAL_PROB", "float"},
                                                              {"V_CRITICAL_DAMAGE", "float"},
                                                              {"V_MOVESPEED", "float"},
                                                              {"V_MULTITARGET", "float"},
                                                              {"P_TYPE", "enum"},
                                                              {"P_HP_1", "float"},
                                                              {"P_HP_ADD", "float"},
                                                              {"P_ATK_1", "float"},
                                                              {"P_ATK_ADD", "float"},
                                                              {"P_ASPD", "float"},
                                                              {"P_DEF_1", "float"},
                                                              {"P_DEF_ADD", "float"}};
        // Adds BONUS_STAT_1 to BONUS_STAT_11, which brings the 22 columns above to 33; TEXT_NAME
        // then makes 34. fighter() sets no bonus columns, so Csv() fills them with "none" unless a
        // test puts a value into the row.
        for (int k = 1; k <= 11; ++k)
            c.emplace_back("BONUS_STAT_" + std::to_string(k), "string");
        c.emplace_back("TEXT_NAME", "text");
        return c;
    }();
    return kColumns;
}

// Makes one row for playerColumns(). The varying stats are passed as text, so a cell holds exactly
// what the caller wrote, "1.5" and not a reformatted float. The pointers must not be null, because
// each one is turned into a std::string. Everything that names the fighter derives from id: 1001
// gives char_1001, Fighter_1001 and NAME_1001.
Row fighter(uint32_t id, const char* damage, const char* speed, const char* crit, const char* critDamage,
            const char* move, const char* multi) {
    const std::string s = std::to_string(id);
    return {{"ID", s},
            {"CHARACTER_ID", "char_" + s},
            {"FACE_ID", s},
            {"PREFAB_NAME", "Fighter_" + s},
            {"PREFAB_PROJECTILE", "none"},
            {"SIZERADIUS", "30"},
            {"ATTACKRANGE", "300"},
            {"MAX_LEVEL", "9999"},
            {"V_DAMAGE", damage},
            {"V_ATTACKSPEED", speed},
            {"V_CRITICAL_PROB", crit},
            {"V_CRITICAL_DAMAGE", critDamage},
            {"V_MOVESPEED", move},
            {"V_MULTITARGET", multi},
            {"P_TYPE", "range"},
            {"P_HP_1", "1000"},
            {"P_HP_ADD", "50"},
            {"P_ATK_1", "100"},
            {"P_ATK_ADD", "10"},
            {"P_ASPD", "1"},
            {"P_DEF_1", "5"},
            {"P_DEF_ADD", "1"},
            {"TEXT_NAME", "NAME_" + s}};
}

// The name is optional: without one the row gets SKILL_ plus its id, so skill 11 is named
// SKILL_11. TEXT_NAME is a text column, so whatever name is used here also ends up as a key in
// Strings().
Row skill(uint32_t id, uint32_t character, uint32_t parallel, const char* target, uint32_t cool,
          uint32_t duration, const char* stat, const char* name = nullptr) {
    return {{"ID", std::to_string(id)},
            {"CHARACTER_ID", std::to_string(character)},
            {"PARALLELMODE", std::to_string(parallel)},
            {"TEXT_NAME", name != nullptr ? name : "SKILL_" + std::to_string(id)},
            {"TEXT_DESC", "SKILLDESC"},
            {"TEXT_DESC_PARALLEL", "SKILLDESCP"},
            {"STAT_TARGET", target},
            {"COOLTIME", std::to_string(cool)},
            {"DURATION", std::to_string(duration)},
            {"STAT", stat}};
}

// The parameters cover the fields that differ between costumes; price and texts are the same in
// each row. A costume belongs to a character through CHAR_ID, while the skill and story tables
// call that column CHARACTER_ID.
Row costume(uint32_t id, uint32_t character, uint32_t slot, const char* stat) {
    return {{"ID", std::to_string(id)},
            {"CHAR_ID", std::to_string(character)},
            {"COSTUME_SLOT_ID", std::to_string(slot)},
            {"PRICE", "10"},
            {"TEXT_NAME", "COS"},
            {"TEXT_DESC", "COS"},
            {"STAT", stat},
            {"TEXT_STATDESC", "none"},
            {"TEXT_STATDESC_PARALLEL", "none"}};
}

// Rows with the same main number form a chain, ordered by sub. ARG is text and not a number
// because some types take a list, such as "1;2" for w1clear_with. Both strings are copied into the
// row, so the caller may pass a pointer into a temporary.
Row achievement(uint32_t id, uint32_t main, uint32_t sub, const char* type, const char* arg) {
    return {{"ID", std::to_string(id)},
            {"ID_MAIN", std::to_string(main)},
            {"ID_SUB", std::to_string(sub)},
            {"ACHIEVEMENT_ID", "a"},
            {"ENUM_TYPE", type},
            {"ARG", arg},
            {"REWARD_GEM", "5"},
            {"ICON", "icon"},
            {"TEXT_NAME", "ACH_" + std::to_string(id)},
            {"TEXT_DESC", "ACHDESC"}};
}

// Unlike achievement(), the argument is a plain number, in line with the uint type of the ARG
// column in the daily table.
Row daily(uint32_t id, const char* type, uint32_t arg) {
    return {{"ID", std::to_string(id)}, {"ACHIEVEMENT_DAILY_ID", "d"},
            {"ENUM_TYPE", type},        {"ARG", std::to_string(arg)},
            {"REWARD_GEM", "3"},        {"TEXT_NAME", "DAILY_" + std::to_string(id)},
            {"TEXT_DESC", "DAILYDESC"}};
}

// One page of a character's story. Page number, picture and boss value are left to the caller,
// because the default table varies them to tell the first page from the others and the two
// characters from each other.
Row story(uint32_t id, uint32_t character, uint32_t sub, const char* picture, uint32_t boss) {
    return {{"ID", std::to_string(id)},
            {"CHARACTER_ID", std::to_string(character)},
            {"SUB_ID", std::to_string(sub)},
            {"REWARD_GEM", "1"},
            {"SHARE_GEM", "1"},
            {"EPISODE", "1"},
            {"BOSSSTAGE", std::to_string(boss)},
            {"ICON_NAME", "icon"},
            {"TEXT_NAME", "PAGE_" + std::to_string(id)},
            {"PICTURE_NAME", picture},
            {"TEXT_STORY", "STORY"}};
}

}  // namespace

// Renders the table as a count line, a type line, an id line and then one line per row. The
// default skill table has 10 columns and 7 rows, so its text starts with "10,7". Cells are written
// without quoting, so a value holding a comma or a line break would shift the cells after it;
// lists inside a cell therefore use semicolons. A table without rows still gets its three header
// lines.
std::string FixtureTable::Csv() const {
    std::string s = std::to_string(columns.size()) + "," + std::to_string(rows.size()) + "\n";
    for (size_t i = 0; i < columns.size(); ++i)
        s += (i ? "," : "") + columns[i].second;
    s += "\n";
    for (size_t i = 0; i < columns.size(); ++i)
        s += (i ? "," : "") + columns[i].first;
    s += "\n";
    for (const auto& row : rows) {
        for (size_t i = 0; i < columns.size(); ++i) {
            // Cells are looked up by column id, so the order in which a row was filled has no
            // effect, and a key in the row that matches no column is silently dropped. A
            // misspelled id in a test thus shows up as "none" in the output, not as an error.
            auto it = row.find(columns[i].first);
            s += (i ? "," : "") + (it != row.end() ? it->second : std::string("none"));
        }
        s += "\n";
    }
    return s;
}

// Produces the string list that goes with Csv(): one key=key line for each distinct value in a
// text column. Since text and key are equal, a test can expect the key itself as the displayed
// name, for example SKILL_11. The set removes repeats, so SKILLDESC appears once although every
// skill row uses it, and it keeps the lines sorted and the output stable.
std::string FixtureTable::Strings() const {
    // The key "none" is put in up front, because Csv() writes it for a missing text cell and it
    // must be found even in a table without rows.
    std::set<std::string> keys{"none"};
    for (const auto& row : rows) {
        for (const auto& [id, type] : columns) {
            if (type != "text") continue;
            auto it = row.find(id);
            // Uses the same fallback as Csv(), so that each text cell written there has a matching
            // line here. The two must be changed together.
            keys.insert(it != row.end() ? it->second : std::string("none"));
        }
    }
    std::string s;
    for (const auto& k : keys)
        s += k + "=" + k + "\n";
    return s;
}

// Recomputes the skill attack stats for the players a test has put in party. The clearing happens
// once, ahead of the loop; inside it, each player would wipe what the earlier ones had left in the
// shared stats. QJGameData_Calc::Instance must be set before this is called, and party may not
// hold null pointers. With an empty party the stats are just cleared.
void RecordingHooks::Parallel_CalcSkillAttackStats(uint32_t uiPlayerID) {
    QJGameData_Calc::Instance->m_AttackStats.ClearDatas();
    for (QJGameData_CharacterParallelPlayer* p : party)
        p->CalcSkillAttackStats(uiPlayerID);
}

// Returns a fresh set of tables on each call, so changes made by one test do not reach another.
// The map keys must match the names MakeGameData() asks for, because a missing one makes at()
// throw. Several tables refer to each other by id: skills, costumes, stories and buildings point
// to fighters, and maps point to monsters and buildings. Renaming or removing an id means checking
// those too.
std::map<std::string, FixtureTable> RecordsTest::DefaultTables() {
    std::map<std::string, FixtureTable> t;

    FixtureTable raider{playerColumns(), {}};
    raider.rows.push_back(fighter(1, "1.5", "1.2", "10", "200", "100", "1"));
    raider.rows.push_back(fighter(2, "1", "1", "0", "150", "80", "12"));
    raider.rows.push_back(fighter(3, "2", "0.5", "130", "100", "90", "1.5"));
    // The overrides address raider 1 by its position, so it has to stay the first row. It becomes
    // the one melee fighter with a projectile, while the others keep the "range" and "none" that
    // fighter() gives them.
    raider.rows[0]["PREFAB_PROJECTILE"] = "lightning";
    raider.rows[0]["P_TYPE"] = "melee";
    t["raider"] = raider;

    FixtureTable defender{playerColumns(), {}};
    // All six defenders share the same stats and differ just in id and the names made from it. The
    // ids come in two groups with a gap, 1001 to 1003 and 1100 to 1102. Skills refer to 1001 and
    // 1002, costumes to 1001, and building 104 to 1003.
    for (uint32_t id : {1001u, 1002u, 1003u, 1100u, 1101u, 1102u}) {
        defender.rows.push_back(fighter(id, "1", "1", "0", "100", "70", "1"));
    }
    t["defender"] = defender;

    FixtureTable monster{{{"ID", "uint"},
                          {"CHARACTER_ID", "string"},
                          {"BOSS", "uint"},
                          {"FACE_ID", "uint"},
                          {"TEXT_NAME", "text"},
                          {"PREFAB_NAME", "string"},
                          {"PREFAB_PROJECTILE", "string"},
                          {"SCALE", "float"},
                          {"SIZERADIUS", "float"},
                          {"VIEWRANGE", "float"},
                          {"ATTACKRANGE", "float"},
                          {"V_ATTACKSPEED", "float"},
                          {"V_CRITICAL_PROB", "float"},
                          {"V_CRITICAL_DAMAGE", "float"},
                          {"V_MOVESPEED", "float"},
                          {"V_MULTITARGET", "float"}},
                         {}};
    // Makes 25 monsters. Ids 2006 to 2014 are bosses, nine in all, with plain monsters on both
    // sides of the range. Monster 2002 alone has a projectile, so the map list "2001;2002" covers
    // one monster without and one with it.
    for (uint32_t id = 2001; id <= 2025; ++id) {
        const std::string s = std::to_string(id);
        monster.rows.push_back({{"ID", s},
                                {"CHARACTER_ID", "mon_" + s},
                                {"BOSS", id >= 2006 && id <= 2014 ? "1" : "0"},
                                {"FACE_ID", s},
                                {"TEXT_NAME", "M" + s},
                                {"PREFAB_NAME", "Monster_" + s},
                                {"PREFAB_PROJECTILE", id == 2002 ? "arrow" : "none"},
                                {"SCALE", "1.2"},
                                {"SIZERADIUS", "40"},
                                {"VIEWRANGE", "500"},
                                {"ATTACKRANGE", "50"},
                                {"V_ATTACKSPEED", "2"},
                                {"V_CRITICAL_PROB", "5"},
                                {"V_CRITICAL_DAMAGE", "100"},
                                {"V_MOVESPEED", "50"},
                                {"V_MULTITARGET", "1"}});
    }
    t["monster"] = monster;

    FixtureTable skills{{{"ID", "uint"},
                         {"CHARACTER_ID", "uint"},
                         {"PARALLELMODE", "uint"},
                         {"TEXT_NAME", "text"},
                         {"TEXT_DESC", "text"},
                         {"TEXT_DESC_PARALLEL", "text"},
                         {"STAT_TARGET", "enum"},
                         {"COOLTIME", "uint"},
                         {"DURATION", "uint"},
                         {"STAT", "string"}},
                        {}};
    // Characters 1 and 2 have one skill for each value of PARALLELMODE, character 3 has one for
    // mode 1 alone, and defenders 1001 and 1002 have one for mode 0 alone. Lookups by character
    // and mode can therefore be tested both for a match and for none. A STAT cell holds one "name
    // value" entry or several joined by semicolons.
    skills.rows.push_back(skill(1, 1, 0, "self", 10, 30, "ATK 100"));
    skills.rows.push_back(skill(2, 2, 0, "allplayers", 5, 20, "ASPD 50;CP 5"));
    skills.rows.push_back(skill(3, 1001, 0, "self", 10, 60, "ORB_UP 50"));
    skills.rows.push_back(skill(4, 1002, 0, "self", 10, 60, "BUILDINGGOLD_UP 30"));
    skills.rows.push_back(skill(11, 1, 1, "self", 10, 3, "TAUNT 1;DEF 50"));
    skills.rows.push_back(skill(12, 2, 1, "allplayers", 20, 5, "ATK 20;HEAL 10"));
    // A row with the stat "none" and a bare dash as its name. The dash goes through Strings() like
    // any other key and gives the line "-=-".
    skills.rows.push_back(skill(13, 3, 1, "self", 10, 3, "none", "-"));
    t["skill"] = skills;

    FixtureTable costumes{{{"ID", "uint"},
                           {"CHAR_ID", "uint"},
                           {"COSTUME_SLOT_ID", "uint"},
                           {"PRICE", "uint"},
                           {"TEXT_NAME", "text"},
                           {"TEXT_DESC", "text"},
                           {"STAT", "string"},
                           {"TEXT_STATDESC", "text"},
                           {"TEXT_STATDESC_PARALLEL", "text"}},
                          {}};
    // Raider 1 has slots 1 to 3 and defender 1001 has slots 1 and 2. In both cases slot 1 has no
    // stat, and slot 103 carries two stats in one cell.
    costumes.rows.push_back(costume(101, 1, 1, "none"));
    costumes.rows.push_back(costume(102, 1, 2, "SKILL_COOLTIME_DOWN 20"));
    costumes.rows.push_back(costume(103, 1, 3, "ATK 10;CP 5"));
    costumes.rows.push_back(costume(1201, 1001, 1, "none"));
    costumes.rows.push_back(costume(1202, 1001, 2, "SKILL_POWER_UP 20"));
    t["costume"] = costumes;

    FixtureTable ach{{{"ID", "uint"},
                      {"ID_MAIN", "uint"},
                      {"ID_SUB", "uint"},
                      {"ACHIEVEMENT_ID", "string"},
                      {"ENUM_TYPE", "enum"},
                      {"ARG", "string"},
                      {"REWARD_GEM", "uint"},
                      {"ICON", "string"},
                      {"TEXT_NAME", "text"},
                      {"TEXT_DESC", "text"}},
                     {}};
    // Chain 1 has three steps with rising arguments 5, 10 and 20, and chain 2 has two. Chains 3
    // and 4 have a single step each, with list arguments.
    ach.rows.push_back(achievement(11, 1, 1, "check_stage", "5"));
    ach.rows.push_back(achievement(12, 1, 2, "check_stage", "10"));
    ach.rows.push_back(achievement(13, 1, 3, "check_stage", "20"));
    ach.rows.push_back(achievement(21, 2, 1, "check_pigclick", "3"));
    ach.rows.push_back(achievement(22, 2, 2, "check_pigclick", "10"));
    ach.rows.push_back(achievement(31, 3, 1, "w1clear_with", "1;2"));
    ach.rows.push_back(achievement(41, 4, 1, "check_costume", "1000;1"));
    // A long chain for the letters of the save character.
    for (uint32_t i = 1; i <= 20; ++i) {
        // Gives ids 501 to 520 with sub numbers 1 to 20 and arguments 1001 to 1020, well above the
        // 5, 10 and 20 of chain 1, which has the same type. The string behind c_str() lives until
        // the end of this statement, long enough for achievement() to copy it.
        ach.rows.push_back(achievement(500 + i, 5, i, "check_stage", std::to_string(1000 + i).c_str()));
    }
    t["achievement"] = ach;

    FixtureTable dailies{{{"ID", "uint"},
                          {"ACHIEVEMENT_DAILY_ID", "string"},
                          {"ENUM_TYPE", "enum"},
                          {"ARG", "uint"},
                          {"REWARD_GEM", "uint"},
                          {"TEXT_NAME", "text"},
                          {"TEXT_DESC", "text"}},
                         {}};
    // The type finish_daily occurs twice, with arguments 1 and 2, so the type alone does not
    // identify a daily row; the id does.
    dailies.rows.push_back(daily(1, "view_ads", 3));
    dailies.rows.push_back(daily(2, "click_pig", 3));
    dailies.rows.push_back(daily(3, "finish_daily", 1));
    dailies.rows.push_back(daily(4, "kill_mawang", 12));
    dailies.rows.push_back(daily(5, "finish_daily", 2));
    t["daily"] = dailies;

    FixtureTable os{{{"ID", "uint"},
                     {"ACHIEVEMENT_OS_ID", "string"},
                     {"ENUM_TYPE", "enum"},
                     {"ARG", "uint"},
                     {"ARG2", "uint"},
                     {"TEXT_NAME", "text"},
                     {"TEXT_DESC", "text"}},
                    {}};
    os.rows.push_back({{"ID", "1"},
                       {"ACHIEVEMENT_OS_ID", "os1"},
                       {"ENUM_TYPE", "check_stageclear"},
                       {"ARG", "100"},
                       {"ARG2", "0"},
                       {"TEXT_NAME", "OS1"},
                       {"TEXT_DESC", "OS1"}});
    os.rows.push_back({{"ID", "2"},
                       {"ACHIEVEMENT_OS_ID", "os2"},
                       {"ENUM_TYPE", "check_timeslip"},
                       {"ARG", "1"},
                       {"ARG2", "0"},
                       {"TEXT_NAME", "OS2"},
                       {"TEXT_DESC", "OS2"}});
    t["os"] = os;

    FixtureTable stories{{{"ID", "uint"},
                          {"CHARACTER_ID", "uint"},
                          {"SUB_ID", "uint"},
                          {"REWARD_GEM", "uint"},
                          {"SHARE_GEM", "uint"},
                          {"EPISODE", "uint"},
                          {"BOSSSTAGE", "uint"},
                          {"ICON_NAME", "string"},
                          {"TEXT_NAME", "text"},
                          {"PICTURE_NAME", "string"},
                          {"TEXT_STORY", "text"}},
                         {}};
    // Pages 101 to 107 belong to character 1 and 201 to 207 to character 2, with SUB_ID running
    // from 0 to 6 in both. Page 0 is special: character 1 has the picture "cover1" there and
    // character 2 has "none". BOSSSTAGE is 0 for the first book and 1 for the second.
    for (uint32_t p = 0; p < 7; ++p)
        stories.rows.push_back(story(101 + p, 1, p, p == 0 ? "cover1" : "pic", 0));
    for (uint32_t p = 0; p < 7; ++p)
        stories.rows.push_back(story(201 + p, 2, p, p == 0 ? "none" : "pic", 1));
    t["story"] = stories;

    FixtureTable seals{{{"ID", "uint"},
                        {"REWARD_GEM", "uint"},
                        {"SHARE_GEM", "uint"},
                        {"ICON_NAME", "string"},
                        {"STAGECONDITION", "uint"},
                        {"TEXT_NAME", "text"},
                        {"TEXT_DESC", "text"},
                        {"PICTURE_NAME", "string"},
                        {"TEXT_COMMENT", "text"}},
                       {}};
    // Seals 1 to 4 get the stage conditions 0, 10, 20 and 30, so the first has a condition of
    // zero.
    for (uint32_t i = 0; i < 4; ++i) {
        seals.rows.push_back({{"ID", std::to_string(i + 1)},
                              {"REWARD_GEM", "1"},
                              {"SHARE_GEM", "1"},
                              {"ICON_NAME", "icon"},
                              {"STAGECONDITION", std::to_string(i * 10)},
                              {"TEXT_NAME", "SEAL_" + std::to_string(i + 1)},
                              {"TEXT_DESC", "SEALDESC"},
                              {"PICTURE_NAME", "pic"},
                              {"TEXT_COMMENT", "SEALCOMMENT"}});
    }
    t["seal"] = seals;

    // Season 1: map i holds building 100 + i; buildings 101 and 102 are raider 1's, 103 raider 2's,
    // 104 the statue of defender 1003.
    FixtureTable maps{{{"ID", "uint"},
                       {"MAP_ID", "string"},
                       {"TEXT_MAPNAME_MODIFIER", "text"},
                       {"TEXT_MAPNAME", "text"},
                       {"TEXT_MAP_DESCRIPTION", "text"},
                       {"MONSTERLIST", "string"},
                       {"COSTUME_NAME", "string"},
                       {"BOSS_ID", "uint"},
                       {"BUILDING_ID", "uint"}},
                      {}};
    FixtureTable buildings{{{"ID", "uint"},
                            {"TEXT_BUILDINGNAME1", "text"},
                            {"OWNER", "uint"},
                            {"COLLECTGOLD_ARG", "float"},
                            {"COLLECTGOLD_MINUTES", "float"},
                            {"TEXT_DETAIL1", "text"},
                            {"TEXT_BUILDINGNAME2", "text"},
                            {"TEXT_DETAIL2", "text"},
                            {"TEXT_BUILDINGNAME3", "text"},
                            {"TEXT_DETAIL3", "text"}},
                           {}};
    // Indexed by map number minus one, as text ready for the OWNER cell. The array must have an
    // entry for each pass of the loop below, so adding a map means adding an owner. The six "0"
    // entries name no fighter in the default tables.
    const char* owners[10] = {"1", "1", "2", "1003", "0", "0", "0", "0", "0", "0"};
    // Map and building rows are made in the same pass to keep BUILDING_ID and the building's ID in
    // step. For i = 4, map 4 points to building 104, whose owner is owners[3], defender 1003.
    for (uint32_t i = 1; i <= 10; ++i) {
        maps.rows.push_back({{"ID", std::to_string(i)},
                             {"MAP_ID", "bg"},
                             {"TEXT_MAPNAME_MODIFIER", "MAP"},
                             {"TEXT_MAPNAME", "MAP"},
                             {"TEXT_MAP_DESCRIPTION", "MAP"},
                             {"MONSTERLIST", "2001;2002"},
                             {"COSTUME_NAME", "cos_1"},
                             {"BOSS_ID", "0"},
                             {"BUILDING_ID", std::to_string(100 + i)}});
        buildings.rows.push_back({{"ID", std::to_string(100 + i)},
                                  {"TEXT_BUILDINGNAME1", "B"},
                                  {"OWNER", owners[i - 1]},
                                  {"COLLECTGOLD_ARG", "1"},
                                  {"COLLECTGOLD_MINUTES", "1"},
                                  {"TEXT_DETAIL1", "B"},
                                  {"TEXT_BUILDINGNAME2", "B"},
                                  {"TEXT_DETAIL2", "B"},
                                  {"TEXT_BUILDINGNAME3", "B"},
                                  {"TEXT_DETAIL3", "B"}});
    }
    t["map"] = maps;
    t["building"] = buildings;

    FixtureTable pets{{{"ID", "uint"},
                       {"CHARACTER_ID", "string"},
                       {"TEXT_NAME", "text"},
                       {"FACE_ID", "uint"},
                       {"PREFAB_NAME", "string"},
                       {"skin_normal", "string"},
                       {"skin_sleep", "string"},
                       {"SIZERADIUS", "float"},
                       {"STAT", "string"},
                       {"TEXT_STATDESC", "text"},
                       {"TEXT_STATDESC2", "text"},
                       {"TEXT_NEXTLEVEL_STAT", "text"}},
                      {}};
    // The pet's STAT has two numbers after the name, whereas the skill and costume tables use one.
    // Changing it to the shorter form would change what the pet row exercises.
    pets.rows.push_back({{"ID", "1"},
                         {"CHARACTER_ID", "pet_1"},
                         {"TEXT_NAME", "PET_1"},
                         {"FACE_ID", "9"},
                         {"PREFAB_NAME", "Pet_1"},
                         {"skin_normal", "normal"},
                         {"skin_sleep", "sleep"},
                         {"SIZERADIUS", "25"},
                         {"STAT", "ATK 1.5 1.2"},
                         {"TEXT_STATDESC", "P"},
                         {"TEXT_STATDESC2", "P"},
                         {"TEXT_NEXTLEVEL_STAT", "P"}});
    t["pet"] = pets;

    FixtureTable bless{{{"ID", "uint"},
                        {"NEED_PIGNOSE", "uint"},
                        {"ENUM_TYPE", "enum"},
                        {"TYPE_ARG", "string"},
                        {"ENUM_TARGET", "enum"},
                        {"ENUM_CONDITION", "enum"},
                        {"CONDITION_ARG", "string"},
                        {"STORYMODE", "uint"},
                        {"PARALLELVUZEZUZO", "uint"},
                        {"UI_CATEGORY", "uint"},
                        {"ICON", "string"},
                        {"TEXT_NAME", "text"},
                        {"TEXT_DESC", "text"},
                        {"TEXT_DESC_PARALLEL", "text"},
                        {"TEXT_DETAIL", "text"}},
                       {}};
    // Leaves open the fields that set the blessings apart; the rest is fixed, with the same price
    // and category for each. All texts share the key BOP, so blessings can't be told apart by
    // name, just by id.
    auto blessRow = [](uint32_t id, const char* type, const char* arg, const char* target,
                       const char* condition) {
        return Row{{"ID", std::to_string(id)}, {"NEED_PIGNOSE", "1"},
                   {"ENUM_TYPE", type},        {"TYPE_ARG", arg},
                   {"ENUM_TARGET", target},    {"ENUM_CONDITION", condition},
                   {"CONDITION_ARG", "none"},  {"STORYMODE", "1"},
                   {"PARALLELVUZEZUZO", "0"},  {"UI_CATEGORY", "1"},
                   {"ICON", "icon"},           {"TEXT_NAME", "BOP"},
                   {"TEXT_DESC", "BOP"},       {"TEXT_DESC_PARALLEL", "BOP"},
                   {"TEXT_DETAIL", "BOP"}};
    };
    bless.rows.push_back(blessRow(1, "cp2cd", "0", "all", "none"));
    bless.rows.push_back(blessRow(2, "buff_to_defender", "0", "all", "none"));
    // Blessing 3 is the one row with a stat argument, a narrower target than "all" and a
    // condition. The two before it have "0", "all" and "none" there.
    bless.rows.push_back(blessRow(3, "stat_up", "ATK 50", "raiders_all", "samelevel"));
    t["bless"] = bless;
    return t;
}

// Sets up what must exist before any game data is made. The clock starts at a fixed time, midnight
// UTC since the number is a multiple of 86400, so results that depend on time are the same on each
// run. No tables are parsed yet, which leaves a test free to edit m_tables before it calls
// MakeGameData().
RecordsTest::RecordsTest() : m_clock(engine::Clock::FromUnixSeconds(1'767'225'600.0)) {
    engine::WorldOptions options;
    // The world gets a pointer to the fixture's clock and not a copy, and the game data is later
    // given the same clock, so both see the same time when a test moves it.
    options.clock = &m_clock;
    m_world = std::make_unique<engine::World>(options);
    // Has to come before the assignments below, or the saved copy would hold the fixture's values
    // instead of the shipped ones.
    m_shippedOnOff = m_onOff.Values();
    m_onOff.Values().m_uiLastAchievementsMainID = 100;
    m_onOff.Values().m_uiLastSlotID_Costume = 7;
    m_onOff.Values().m_uiSeason = 1;
    m_onOff.Values().m_bBlessOfPig = true;
    m_tables = DefaultTables();
    QJGameDataHooks::Install(&m_hooks);
    m_net.Awake();
}

// Takes things down in the reverse order of their creation: game data, calc, tables, net, hooks.
// The users go before what they were built on, and the hooks stay installed until last, so code
// running during the teardown can still call them. Each static Instance is set to null so that no
// later test reaches an object that is gone.
RecordsTest::~RecordsTest() {
    m_gameData.reset();
    QJGameData::Instance = nullptr;
    m_calc.reset();
    QJGameData_Calc::Instance = nullptr;
    // A test that called neither of the Make functions has no table manager, hence the check.
    if (m_holder) m_holder->DestroyDataTables();
    m_net.OnDestroy();
    QJGameDataHooks::Install(nullptr);
}

// Turns the current m_tables into live game data. Later edits to m_tables have no effect, because
// the text is rendered here. The steps depend on each other: assets, then the manager's Awake,
// then calc, then game data.
void RecordsTest::MakeGameData() {
    m_holder = std::make_unique<QJDataTableManager>();
    // Fills a table and its string list from the same fixture table, so the keys in the one are
    // covered by the other. An unknown name throws std::out_of_range from at() and so fails the
    // test at once.
    auto set = [this](engine::TextAsset& csv, engine::TextAsset& strings, const char* name) {
        const FixtureTable& t = m_tables.at(name);
        csv = engine::TextAsset(name, t.Csv());
        strings = engine::TextAsset(std::string(name) + "_String", t.Strings());
    };
    set(m_holder->m_TA_RaiderTable, m_holder->m_TA_RaiderTable_String, "raider");
    set(m_holder->m_TA_DefenderTable, m_holder->m_TA_DefenderTable_String, "defender");
    set(m_holder->m_TA_MonsterTable, m_holder->m_TA_MonsterTable_String, "monster");
    set(m_holder->m_TA_SkillTable, m_holder->m_TA_SkillTable_String, "skill");
    set(m_holder->m_TA_CostumeTable, m_holder->m_TA_CostumeTable_String, "costume");
    set(m_holder->m_TA_AchievementTable, m_holder->m_TA_AchievementTable_String, "achievement");
    set(m_holder->m_TA_AchievementDailyTable, m_holder->m_TA_AchievementDailyTable_String, "daily");
    set(m_holder->m_TA_AchievementOsTable, m_holder->m_TA_AchievementOsTable_String, "os");
    set(m_holder->m_TA_StoryBookTable, m_holder->m_TA_StoryBookTable_String, "story");
    set(m_holder->m_TA_SealBookTable, m_holder->m_TA_SealBookTable_String, "seal");
    set(m_holder->m_TA_MapTable, m_holder->m_TA_MapTable_String, "map");
    set(m_holder->m_TA_BuildingTable, m_holder->m_TA_BuildingTable_String, "building");
    set(m_holder->m_TA_Pet, m_holder->m_TA_Pet_String, "pet");
    set(m_holder->m_TA_BlessOfPigTable, m_holder->m_TA_BlessOfPigTable_String, "bless");
    // These texts are written out, not echoed like the others, since code formats them through
    // their placeholders and a test needs to see the result in a readable sentence. The layout is
    // the same key=value per line that Strings() gives.
    m_holder->m_TA_TextTable = engine::TextAsset(
        "text",
        "SKILL_COOLTIME=cool {0}\nPARALLELSKILL_COOLTIME=pcool {0}\nACHIEVEMENT_NOTI=NEW ACHIEVEMENT\n"
        "ACHIEVEMENTDAILY_NOTI=NEW DAILY\nNEWSTORY_NOTI=NEW STORY\nNEWSEAL_NOTI=NEW SEAL\n"
        "STATISTICS_timeslip=Time slips\nSTATISTICS_current_playtime=Play time\n"
        "STATISTICS_total_killed={0} defeated\nFORMAT_DATETIME={0}d {1:00}:{2:00}:{3:00}\n"
        "HOUR=h\nMINUTE=m\nSECOND=s\n");
    m_holder->Awake();

    m_calc = std::make_unique<QJGameData_Calc>();
    m_calc->Initialize();
    // The fixture has no balance dictionary: the built-in constants hold.
    m_calc->MutableCalcValues() = QJGameData_Calc::cCalcValues{};
    m_gameData = std::make_unique<QJGameData>();
    // The clock goes in before initialization, so that any time read while the data is being set
    // up is already the fixture's.
    m_gameData->SetClock(&m_clock);
    m_gameData->InitializeGameData();
}

// Loads the real tables in place of the fixture's and ignores m_tables. It returns false if a file
// can't be opened; calc and game data are then not created, so a caller has to check the result
// before using them, and can skip the test where the data is absent.
bool RecordsTest::MakeShippedGameData() {
    const std::string dir = engine::TestDriver::DefaultDataDir();
    bool bAll = true;
    // Reads a file in binary mode, so line endings reach the parser unchanged. A missing file sets
    // the flag but does not stop the remaining loads. The asset is named after the part behind the
    // first slash: "table/RaiderTable.csv" becomes "RaiderTable.csv".
    auto load = [&](engine::TextAsset& asset, const std::string& path) {
        std::ifstream in(dir + "/" + path, std::ios::binary);
        if (!in) {
            bAll = false;
            return;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        asset = engine::TextAsset(path.substr(path.find('/') + 1), ss.str());
    };
    m_holder = std::make_unique<QJDataTableManager>();
    QJDataTableManager& h = *m_holder;
    // Ties a pair of assets to the base name of their two files. The pointers refer to members of
    // the manager just created, so they hold as long as m_holder is not replaced.
    struct Pair {
        engine::TextAsset* table;
        engine::TextAsset* strings;
        const char* name;
    };
    // Lists 18 tables, the 14 that MakeGameData() fills and also GraceOfPig, GloryOfPig,
    // ParallelVuzezuzo and Doll. A new table has to be added here to be loaded; leaving it out
    // raises no error, as just listed files are checked.
    const Pair tables[] = {
        {&h.m_TA_RaiderTable, &h.m_TA_RaiderTable_String, "RaiderTable"},
        {&h.m_TA_DefenderTable, &h.m_TA_DefenderTable_String, "DefenderTable"},
        {&h.m_TA_MonsterTable, &h.m_TA_MonsterTable_String, "MonsterTable"},
        {&h.m_TA_SkillTable, &h.m_TA_SkillTable_String, "SkillTable"},
        {&h.m_TA_GraceOfPigTable, &h.m_TA_GraceOfPigTable_String, "GraceOfPigTable"},
        {&h.m_TA_MapTable, &h.m_TA_MapTable_String, "MapTable"},
        {&h.m_TA_BuildingTable, &h.m_TA_BuildingTable_String, "BuildingTable"},
        {&h.m_TA_CostumeTable, &h.m_TA_CostumeTable_String, "CostumeTable"},
        {&h.m_TA_AchievementTable, &h.m_TA_AchievementTable_String, "AchievementTable"},
        {&h.m_TA_AchievementOsTable, &h.m_TA_AchievementOsTable_String, "AchievementOsTable"},
        {&h.m_TA_AchievementDailyTable, &h.m_TA_AchievementDailyTable_String, "AchievementDailyTable"},
        {&h.m_TA_SealBookTable, &h.m_TA_SealBookTable_String, "SealBookTable"},
        {&h.m_TA_StoryBookTable, &h.m_TA_StoryBookTable_String, "StoryBookTable"},
        {&h.m_TA_BlessOfPigTable, &h.m_TA_BlessOfPigTable_String, "BlessOfPigTable"},
        {&h.m_TA_GloryOfPigTable, &h.m_TA_GloryOfPigTable_String, "GloryOfPigTable"},
        {&h.m_TA_Pet, &h.m_TA_Pet_String, "Pet"},
        {&h.m_TA_ParallelVuzezuzo, &h.m_TA_ParallelVuzezuzo_String, "ParallelVuzezuzo"},
        {&h.m_TA_Doll, &h.m_TA_Doll_String, "Doll"},
    };
    for (const Pair& p : tables) {
        load(*p.table, std::string("table/") + p.name + ".csv");
        load(*p.strings, std::string("table/") + p.name + "_String.txt");
    }
    load(h.m_TA_TextTable, "text/TextTable.txt");
    load(h.m_TA_TextCalc, "text/TextCalc.txt");
    // Stops ahead of Awake(), so that the manager does not parse an incomplete set.
    if (!bAll) return false;
    h.Awake();
    m_calc = std::make_unique<QJGameData_Calc>();
    // The values from Initialize() are kept here, in contrast to MakeGameData(), since TextCalc
    // has been loaded.
    m_calc->Initialize();
    m_gameData = std::make_unique<QJGameData>();
    m_gameData->SetClock(&m_clock);
    m_gameData->InitializeGameData();
    return true;
}

// Expected attack damage, found by compound growth from 34. Each level counts for three attack
// levels: level 1 is attack level 1 and gives 34, level 2 is attack level 4 and gives 34 * 1.14^3,
// about 50.37. Level 0 returns early, because the subtraction below would wrap around in unsigned
// arithmetic.
double AttackDamageOfLevel(uint64_t ulLevel) {
    static const double kArg[10] = {1.14, 1.09, 1.08, 1.06, 1.06, 1.04, 1.04, 1.04, 1.04, 1.04};
    if (ulLevel == 0) return 0.0;
    const uint64_t ulAttackLevel = (ulLevel - 1) * 3 + 1;
    double d = 34.0;
    for (uint64_t j = 2; j <= ulAttackLevel; ++j)
        d *= kArg[j <= 1000 ? (j - 1) / 100 : 9];
    return d;
}

// Expected gold for a level-up. Levels 0 and 1 both give 200, which also keeps ulLevel - 1 from
// wrapping at 0. Rounding down happens once, on the full power, and not level by level: level 2
// gives 280, and level 3 gives floor(394.76) = 394, where growing the rounded 280 would give 393.
double LevelUpGoldOfLevel(uint64_t ulLevel) {
    if (ulLevel <= 1) return 200.0;
    return std::floor(200.0 * std::pow(1.404928, static_cast<double>(ulLevel - 1)));
}
