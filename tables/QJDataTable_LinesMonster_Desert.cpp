/*
 * Loads the monsters' desert lines, with a separate line set for the boss time-over, and stores
 * each row under its id.
 */
#include "tables/QJDataTable_LinesMonster_Desert.h"

QJDataTable_LinesMonster_Desert::QJDataTable_LinesMonster_Desert() {
    m_aHeaderIDs_Need = {"ID", "CHARACTER_ID", "TEXT_DESERT", "TEXT_BOSSTIMEOVER"};
    m_aHeaderTypes_Need = {"uint", "string", "text", "text"};
}

bool QJDataTable_LinesMonster_Desert::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_LinesMonster_Desert::OnParsed_Data(int /*nRow*/) {
    auto row = m_listLinesTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHARACTER_ID = getColumnData("CHARACTER_ID");
    row->m_ltd_TEXT_DESERT = makeLines("TEXT_DESERT");
    row->m_ltd_TEXT_BOSSTIMEOVER = makeLines("TEXT_BOSSTIMEOVER");
    // Read the id while row still owns the object; after the move into Add the pointer must not be
    // used.
    const uint32_t id = row->m_ID;
    m_listLinesTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_LinesMonster_Desert::OnParsed_End() { return true; }
