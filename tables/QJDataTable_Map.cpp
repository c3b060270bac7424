/*
 * Loads the map rows and answers lookups by id, by boss and for the current map. The current map
 * id is not stored here: a callback shared by all instances supplies it at each call, and the id
 * is then looked up among the loaded rows.
 */
#include "tables/QJDataTable_Map.h"

#include <utility>

namespace {
QJDataTable_Map::CurrentMapIDSource& currentMapIDSource() {
    // Built on first use, so the callback can be set before any table exists, even during static
    // initialisation.
    static QJDataTable_Map::CurrentMapIDSource source;
    return source;
}
}  // namespace

QJDataTable_Map::QJDataTable_Map() {
    m_aHeaderIDs_Need = {"ID",
                         "MAP_ID",
                         "TEXT_MAPNAME_MODIFIER",
                         "TEXT_MAPNAME",
                         "TEXT_MAP_DESCRIPTION",
                         "MONSTERLIST",
                         "COSTUME_NAME",
                         "BOSS_ID",
                         "BUILDING_ID"};
    m_aHeaderTypes_Need = {"uint", "string", "text", "text", "text", "string", "string", "uint", "uint"};
}

void QJDataTable_Map::SetCurrentMapIDSource(CurrentMapIDSource source) {
    currentMapIDSource() = std::move(source);
}

const QJDataTable_Map::QJMapTableData* QJDataTable_Map::GetCurrentMapTableData() const {
    const CurrentMapIDSource& source = currentMapIDSource();
    // Calling an empty std::function throws, hence the test before source() is run.
    return source ? GetMapTableData(source()) : nullptr;
}

uint32_t QJDataTable_Map::GetMapIDFromBossID(uint32_t uiBossID) const {
    // Scans in row order, so the first map wins when several share a boss. The fallback 1 looks
    // the same as a real match on map 1.
    for (const auto& row : m_listTableData.Rows()) {
        if (row->m_BOSS_ID == uiBossID) return row->m_ID;
    }
    return 1;
}

bool QJDataTable_Map::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Map::OnParsed_Data(int /*nRow*/) {
    auto row = m_listTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_MAP_ID = getColumnData("MAP_ID");
    row->m_TEXT_MAPNAME_MODIFIER = getTextView("TEXT_MAPNAME_MODIFIER");
    row->m_TEXT_MAPNAME = getTextView("TEXT_MAPNAME");
    row->m_TEXT_MAP_DESCRIPTION = getTextView("TEXT_MAP_DESCRIPTION");
    // Declared as "string" in the header types, but split into numbers here.
    row->m_aMONSTERLIST = getUInt32Array("MONSTERLIST");
    row->m_COSTUME_NAME = getColumnData("COSTUME_NAME");
    row->m_BOSS_ID = getUInt32Value("BOSS_ID");
    row->m_BUILDING_ID = getUInt32Value("BUILDING_ID");
    const uint32_t id = row->m_ID;
    m_listTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_Map::OnParsed_End() { return true; }
