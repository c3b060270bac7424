/*
 * Loads the castle lines of the monsters, turning each text cell into a line set held by its row.
 */
#include "tables/QJDataTable_LinesMonster_Castle.h"

QJDataTable_LinesMonster_Castle::QJDataTable_LinesMonster_Castle() {
    m_aHeaderIDs_Need = {"ID", "CHARACTER_ID", "TEXT_CASTLE"};
    m_aHeaderTypes_Need = {"uint", "string", "text"};
}

bool QJDataTable_LinesMonster_Castle::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_LinesMonster_Castle::OnParsed_Data(int /*nRow*/) {
    auto row = m_listLinesTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHARACTER_ID = getColumnData("CHARACTER_ID");
    row->m_ltd_TEXT_CASTLE = makeLines("TEXT_CASTLE");
    // The id is copied first because std::move(row) in the same call could empty the pointer
    // before the id is read.
    const uint32_t id = row->m_ID;
    m_listLinesTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_LinesMonster_Castle::OnParsed_End() { return true; }
