/*
 * Reads the design tables from a folder into one object per table and computes gem prices and
 * level limits from the grace table. Load has to succeed before anything else is called, because
 * the accessors and price methods dereference the table pointers without a test.
 */
#include "server/QJServer_Rules.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool readText(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

template <class T>
bool loadOne(const fs::path& dir, const char* name, std::unique_ptr<T>& table, std::string& strError) {
    table = std::make_unique<T>();
    std::string csv;
    std::string strings;
    if (!readText(dir / (std::string(name) + ".csv"), csv)) {
        strError = "missing table " + (dir / (std::string(name) + ".csv")).string();
        return false;
    }
    // The string file is optional: without it the table gets a null pointer instead of an empty
    // text.
    const bool haveStrings = readText(dir / (std::string(name) + "_String.txt"), strings);
    ZBTextAssetView t(name, csv);
    ZBTextAssetView s(name, strings);
    if (!table->LoadDataTable(t, haveStrings ? &s : nullptr)) {
        strError = std::string("table does not load: ") + name;
        return false;
    }
    return true;
}

}  // namespace

bool QJServer_Rules::Load(const fs::path& dir, std::string& strError) {
    // The && chain stops at the first failure, so strError names that table and the pointers after
    // it are not filled by this call.
    return loadOne(dir, "CostumeTable", m_costume, strError) &&
           loadOne(dir, "GraceOfPigTable", m_grace, strError) &&
           loadOne(dir, "BlessOfPigTable", m_bless, strError) &&
           loadOne(dir, "GloryOfPigTable", m_glory, strError) &&
           loadOne(dir, "StoreTable", m_store, strError) &&
           loadOne(dir, "AchievementTable", m_achievement, strError) &&
           loadOne(dir, "AchievementDailyTable", m_daily, strError) &&
           loadOne(dir, "StoryBookTable", m_storyBook, strError) &&
           loadOne(dir, "SealBookTable", m_sealBook, strError) &&
           loadOne(dir, "AttendanceTable", m_attendance, strError) &&
           loadOne(dir, "Doll", m_doll, strError) && loadOne(dir, "Pet", m_pet, strError) &&
           loadOne(dir, "ParallelVuzezuzo", m_parallel, strError);
}

uint64_t QJServer_Rules::GraceGemPrice(uint32_t uiGopID, uint32_t uiLevel) const {
    for (const auto& row : m_grace->ListGraceOfPigTableData()) {
        if (row->m_ID != uiGopID) continue;
        // The same rule as the game's grace record.
        const uint64_t p = uint64_t(row->m_NEEDGEM_LEVEL1) + uint64_t(uiLevel) * row->m_NEEDGEM_PER_LEVEL;
        // The limit caps the price only if it is at least the level 1 price; a smaller one, such
        // as 0, means no cap. With first price 100, step 50 and limit 220, level 2 costs 200 and
        // level 3 costs 220 instead of 250.
        if (row->m_NEEDGEM_LIMIT >= row->m_NEEDGEM_LEVEL1) return std::min<uint64_t>(p, row->m_NEEDGEM_LIMIT);
        return p;
    }
    return 0;
}

uint32_t QJServer_Rules::GraceMaxLevel(uint32_t uiGopID) const {
    for (const auto& row : m_grace->ListGraceOfPigTableData())
        if (row->m_ID == uiGopID) return row->m_MAX_LEVEL;
    return 0;
}
