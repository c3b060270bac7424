/*
 * Turns the asset pairs set on the holder into table objects and text dictionaries, then answers
 * text lookups and shuffles the list of characters found in the interface texts. Awake publishes
 * the holder through s_Instance and calls InitDataTables, which loads the tables first and the
 * dictionaries last. An asset that is not loaded gives a null table or dictionary and does not
 * stop the others. The text getters share one lookup that treats a null dictionary like a missing
 * key. Bind exposes the asset fields by name, and they must be filled before InitDataTables runs.
 */
#include "tables/QJDataTableManager.h"

#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "framework/ZBByteReader.h"
#include "framework/ZBString.h"

ENGINE_REGISTER_COMPONENT(QJDataTableManager);

// Does not own the holder. Awake and InitDataTables set it; DestroyDataTables clears it.
QJDataTableManager* QJDataTableManager::s_Instance = nullptr;

namespace {
// Both assets of the pair must be loaded, otherwise the result is null with no log here, and the
// matching accessor returns null.
template <class T>
std::shared_ptr<T> loadTable(const engine::TextAsset& csv, const engine::TextAsset& strings) {
    if (!csv.Loaded() || !strings.Loaded()) return nullptr;
    auto table = std::make_shared<T>();
    // A failed load keeps the rows read before the failure; only the log tells.
    table->LoadDataTable(csv, &strings);
    return table;
}

// Element i from the CSV asset i and the string asset i; an element without both stays null.
template <class T>
std::vector<std::shared_ptr<T>> loadEpisodeTables(const std::vector<engine::TextAsset>& csv,
                                                  const std::vector<engine::TextAsset>& strings) {
    // The CSV list sets the length and gaps are kept, so an index still names the same episode.
    // With 3 CSV assets and 2 string assets the result has 3 elements and the last is null;
    // surplus string assets are ignored.
    std::vector<std::shared_ptr<T>> tables(csv.size());
    for (size_t i = 0; i < csv.size(); ++i) {
        if (i < strings.size()) tables[i] = loadTable<T>(csv[i], strings[i]);
    }
    return tables;
}

std::unique_ptr<ZBTextDictionary> readDictionary(const engine::TextAsset& asset) {
    if (!asset.Loaded()) return nullptr;
    ZBByteReader reader(asset);
    return std::make_unique<ZBTextDictionary>(reader.ReadDictionary());
}
}  // namespace

// Covers a holder that is freed without OnDestroy, such as a bare one. The comparison keeps an old
// holder from clearing the pointer after another one has taken over.
QJDataTableManager::~QJDataTableManager() {
    if (s_Instance == this) DestroyDataTables();
}

// Sets no pointer itself: Instance is filled by the Awake of the scene's component. Without a
// current world it logs and leaves everything as it was.
void QJDataTableManager::LoadDataTableScene() {
    if (s_Instance) return;
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::Log::Error("QJDataTableManager.LoadDataTableScene error - no world");
        return;
    }
    world->LoadScene(kSceneName, true);
}

void QJDataTableManager::Awake() {
    s_Instance = this;
    if (engine::World* world = GetWorld()) world->KeepAcrossScenes(GetObject());
    InitDataTables();
}

// Only the pointer goes here; the tables are freed with the object itself.
void QJDataTableManager::OnDestroy() {
    if (s_Instance == this) DestroyDataTables();
}

void QJDataTableManager::DestroyDataTables() { s_Instance = nullptr; }

// Can be called again: each table is built anew and replaces the old one, so raw pointers taken
// earlier from the accessors do not keep their table alive. The character list is not emptied, and
// a second run adds only units it does not hold yet.
void QJDataTableManager::InitDataTables() {
    // Repeated from Awake because a bare holder comes here without it. It is set before loading,
    // so code that asks for Instance meanwhile reaches this holder, where on a first run the later
    // tables are still null.
    s_Instance = this;

    m_dt_Raider = loadTable<QJDataTable_Raider>(m_TA_RaiderTable, m_TA_RaiderTable_String);
    m_dt_Defender = loadTable<QJDataTable_Defender>(m_TA_DefenderTable, m_TA_DefenderTable_String);
    m_dt_Monster = loadTable<QJDataTable_Monster>(m_TA_MonsterTable, m_TA_MonsterTable_String);
    m_dt_Skill = loadTable<QJDataTable_Skill>(m_TA_SkillTable, m_TA_SkillTable_String);
    m_dt_GraceOfPig = loadTable<QJDataTable_GraceOfPig>(m_TA_GraceOfPigTable, m_TA_GraceOfPigTable_String);
    m_dt_Map = loadTable<QJDataTable_Map>(m_TA_MapTable, m_TA_MapTable_String);
    m_dt_Building = loadTable<QJDataTable_Building>(m_TA_BuildingTable, m_TA_BuildingTable_String);
    m_dt_LinesRaider_Common = loadTable<QJDataTable_LinesRaider_Common>(m_TA_LinesRaiderTable_Common,
                                                                        m_TA_LinesRaiderTable_Common_String);
    m_dt_LinesRaider_Episode = loadEpisodeTables<QJDataTable_LinesRaider_Episode>(
        m_TA_LinesRaiderTable_Episode, m_TA_LinesRaiderTable_Episode_String);
    m_dt_LinesDefender =
        loadTable<QJDataTable_LinesDefender>(m_TA_LinesDefenderTable, m_TA_LinesDefenderTable_String);
    m_dt_LinesMonster_Castle = loadTable<QJDataTable_LinesMonster_Castle>(
        m_TA_LinesMonsterTable_Castle, m_TA_LinesMonsterTable_Castle_String);
    m_dt_LinesMonster_Episode = loadEpisodeTables<QJDataTable_LinesMonster_Episode>(
        m_TA_LinesMonsterTable_Episode, m_TA_LinesMonsterTable_Episode_String);
    m_dt_LinesRaiderDesert = loadTable<QJDataTable_LinesRaider_Desert>(m_TA_LinesRaiderDesertTable,
                                                                       m_TA_LinesRaiderDesertTable_String);
    m_dt_LinesMonsterDesert = loadTable<QJDataTable_LinesMonster_Desert>(m_TA_LinesMonsterDesertTable,
                                                                         m_TA_LinesMonsterDesertTable_String);
    m_dt_Costume = loadTable<QJDataTable_Costume>(m_TA_CostumeTable, m_TA_CostumeTable_String);
    m_dt_Store = loadTable<QJDataTable_Store>(m_TA_StoreTable, m_TA_StoreTable_String);
    m_dt_Achievement =
        loadTable<QJDataTable_Achievement>(m_TA_AchievementTable, m_TA_AchievementTable_String);
    m_dt_AchievementOs =
        loadTable<QJDataTable_Achievement_os>(m_TA_AchievementOsTable, m_TA_AchievementOsTable_String);
    m_dt_AchievementDaily = loadTable<QJDataTable_Achievement_daily>(m_TA_AchievementDailyTable,
                                                                     m_TA_AchievementDailyTable_String);
    m_dt_Attendance = loadTable<QJDataTable_Attendance>(m_TA_AttendanceTable, m_TA_AttendanceTable_String);
    m_dt_SealBook = loadTable<QJDataTable_SealBook>(m_TA_SealBookTable, m_TA_SealBookTable_String);
    m_dt_StoryBook = loadTable<QJDataTable_StoryBook>(m_TA_StoryBookTable, m_TA_StoryBookTable_String);
    m_dt_Event = loadTable<QJDataTable_Event>(m_TA_EventTable, m_TA_EventTable_String);
    m_dt_BlessOfPig = loadTable<QJDataTable_BlessOfPig>(m_TA_BlessOfPigTable, m_TA_BlessOfPigTable_String);
    m_dt_ParallelVuzezuzo =
        loadTable<QJDataTable_ParallelVuzezuzo>(m_TA_ParallelVuzezuzo, m_TA_ParallelVuzezuzo_String);
    m_dt_Doll = loadTable<QJDataTable_Doll>(m_TA_Doll, m_TA_Doll_String);
    m_dt_Pet = loadTable<QJDataTable_Pet>(m_TA_Pet, m_TA_Pet_String);
    m_dt_GloryOfPig = loadTable<QJDataTable_GloryOfPig>(m_TA_GloryOfPigTable, m_TA_GloryOfPigTable_String);

    // The dictionaries follow the tables, so on a first run GetText finds no key before this
    // point. Only the interface texts feed the character list.
    m_dictTextTable = readDictionary(m_TA_TextTable);
    if (m_dictTextTable) AddCharacterList(*m_dictTextTable);
    m_dictTextEvent = readDictionary(m_TA_TextEvent);
    m_dictTextCalc = readDictionary(m_TA_TextCalc);
}

// The text is returned as a copy, independent of the dictionary. A key whose text is empty is a
// hit and logs nothing, so the result alone does not tell it from a missing key. The caller's
// prefix makes the log name the getter that failed.
std::string QJDataTableManager::lookup(const ZBTextDictionary* dict, const std::string& strKey,
                                       const char* error) const {
    const std::string_view* text = dict ? dict->Find(strKey) : nullptr;
    if (text) return std::string(*text);
    engine::Log::Error(std::string(error) + strKey);
    return std::string();
}

std::string QJDataTableManager::GetText(const std::string& strKey) const {
    return lookup(m_dictTextTable.get(), strKey, "QJDataTableManager.GetText error - could not found key : ");
}

std::string QJDataTableManager::GetEventText(const std::string& strKey) const {
    return lookup(m_dictTextEvent.get(), strKey,
                  "QJDataTableManager.GetEventText error - could not found key : ");
}

std::string QJDataTableManager::GetTextCalc(const std::string& strKey) const {
    return lookup(m_dictTextCalc.get(), strKey,
                  "QJDataTableManager.GetTextCalc error - could not found key : ");
}

// Looks at the interface texts only, and is false while that dictionary is null. Use it to probe
// for an optional key without the error GetText would log.
bool QJDataTableManager::HaveText(const std::string& strKey) const {
    return m_dictTextTable && m_dictTextTable->Contains(strKey);
}

void QJDataTableManager::AddCharacterList(const ZBTextDictionary& dict) {
    // One bit per UTF-16 unit (8 KB) instead of a hashed set.
    std::vector<bool> held(0x10000, false);
    // Starting from what is already listed makes repeated calls add no duplicates, even after a
    // shuffle. The 0x10000 bits cover every value of a char16_t, so the index needs no check.
    for (const char16_t unit : m_listCharacters)
        held[unit] = true;
    std::u16string units;
    for (const auto& entry : dict) {
        // Only the runs of non-ASCII bytes are converted: ASCII units are never listed.
        const std::string_view text = entry.second;
        size_t i = 0;
        while (i < text.size()) {
            if (static_cast<unsigned char>(text[i]) < 0x80) {
                ++i;
                continue;
            }
            size_t end = i + 1;
            // In UTF-8 every byte of a multi-byte character is 0x80 or more, so a run never cuts a
            // character in two. For the bytes 41 C3 A9 C3 A9 20 the run starts at 1 and ends at 5,
            // gives two equal units, of which one is listed, and the scan resumes at the space.
            while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80)
                ++end;
            ZBString::ToUtf16(text.substr(i, end - i), units);
            i = end;
            for (const char16_t unit : units) {
                // The test against 0x80 holds the list to its lower bound whatever the conversion
                // returns.
                if (unit < 0x80 || held[unit]) continue;
                held[unit] = true;
                m_listCharacters.push_back(unit);
            }
        }
    }
}

// Takes the random source of the holder's own world, then of the current world, and a private one
// when there is neither.
void QJDataTableManager::ShuffleListCharacters(int32_t nCount, int32_t nRange) {
    engine::World* world = GetWorld() ? GetWorld() : engine::World::Current();
    if (world) {
        ShuffleListCharacters(nCount, nRange, world->GetRandom());
        return;
    }
    // Static, so successive calls continue one sequence.
    static engine::Random fallback;
    ShuffleListCharacters(nCount, nRange, fallback);
}

// Reorders the list in place and for good: the order of first appearance is lost. Swaps neither
// drop nor repeat a unit.
void QJDataTableManager::ShuffleListCharacters(int32_t nCount, int32_t nRange, engine::Random& random) {
    const int32_t size = static_cast<int32_t>(m_listCharacters.size());
    if (size < nCount) return;
    if (nRange <= 0 || nRange > size) nRange = size;
    for (int32_t i = 0; i < nCount; ++i) {
        // Relies on Range leaving out its upper bound, since nRange may equal the list length.
        // Each draw spans the whole range, so a unit already placed can move again. With A B C D,
        // nCount 2 and nRange 3, draws of 2 and 0 give C B A D, then B C A D; D is out of reach.
        const int32_t j = random.Range(0, nRange);
        std::swap(m_listCharacters[static_cast<size_t>(i)], m_listCharacters[static_cast<size_t>(j)]);
    }
}

void QJDataTableManager::Bind(engine::Binder<QJDataTableManager>& b) {
    b.Field("LocalizedFont", &QJDataTableManager::LocalizedFont);
    b.Field("SystemFont", &QJDataTableManager::SystemFont);
// Binds a CSV field and its _String twin under their member names, so renaming a member also
// renames its bound field. A new table needs its line here as well as its load in InitDataTables.
#define QJ_TABLE_FIELDS(name)                  \
    b.Field(#name, &QJDataTableManager::name); \
    b.Field(#name "_String", &QJDataTableManager::name##_String)
    QJ_TABLE_FIELDS(m_TA_RaiderTable);
    QJ_TABLE_FIELDS(m_TA_DefenderTable);
    QJ_TABLE_FIELDS(m_TA_MonsterTable);
    QJ_TABLE_FIELDS(m_TA_SkillTable);
    QJ_TABLE_FIELDS(m_TA_GraceOfPigTable);
    QJ_TABLE_FIELDS(m_TA_MapTable);
    QJ_TABLE_FIELDS(m_TA_BuildingTable);
    QJ_TABLE_FIELDS(m_TA_LinesRaiderTable_Common);
    // Here both fields of the pair are vectors, with one asset per episode.
    QJ_TABLE_FIELDS(m_TA_LinesRaiderTable_Episode);
    QJ_TABLE_FIELDS(m_TA_LinesDefenderTable);
    QJ_TABLE_FIELDS(m_TA_LinesMonsterTable_Castle);
    QJ_TABLE_FIELDS(m_TA_LinesMonsterTable_Episode);
    QJ_TABLE_FIELDS(m_TA_LinesRaiderDesertTable);
    QJ_TABLE_FIELDS(m_TA_LinesMonsterDesertTable);
    QJ_TABLE_FIELDS(m_TA_CostumeTable);
    QJ_TABLE_FIELDS(m_TA_StoreTable);
    QJ_TABLE_FIELDS(m_TA_AchievementTable);
    QJ_TABLE_FIELDS(m_TA_AchievementOsTable);
    QJ_TABLE_FIELDS(m_TA_AchievementDailyTable);
    QJ_TABLE_FIELDS(m_TA_AttendanceTable);
    QJ_TABLE_FIELDS(m_TA_SealBookTable);
    QJ_TABLE_FIELDS(m_TA_StoryBookTable);
    QJ_TABLE_FIELDS(m_TA_EventTable);
    QJ_TABLE_FIELDS(m_TA_BlessOfPigTable);
    QJ_TABLE_FIELDS(m_TA_ParallelVuzezuzo);
    QJ_TABLE_FIELDS(m_TA_Doll);
    QJ_TABLE_FIELDS(m_TA_GloryOfPigTable);
    QJ_TABLE_FIELDS(m_TA_Pet);
#undef QJ_TABLE_FIELDS
    // The dictionaries have a single asset each, with no _String twin, so the macro does not fit.
    b.Field("m_TA_TextTable", &QJDataTableManager::m_TA_TextTable);
    b.Field("m_TA_TextEvent", &QJDataTableManager::m_TA_TextEvent);
    b.Field("m_TA_TextCalc", &QJDataTableManager::m_TA_TextCalc);
}
