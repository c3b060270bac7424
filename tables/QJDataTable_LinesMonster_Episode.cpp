/*
 * Loads episode monster lines whose dungeon columns are discovered from the header instead of
 * being listed by name. The header step records those columns, and each data row then builds one
 * line set per recorded column, so the header step has to run first.
 */
#include "tables/QJDataTable_LinesMonster_Episode.h"

#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBString.h"

QJDataTable_LinesMonster_Episode::QJDataTable_LinesMonster_Episode() {
    m_aHeaderIDs_Need = {"ID", "CHARACTER_ID", "TEXT_BOSSTIMEOVER"};
    m_aHeaderTypes_Need = {"uint", "string", "text"};
}

bool QJDataTable_LinesMonster_Episode::OnParsed_Header() {
    // The dungeon columns are found by name, once a load; their order in the header, not the rest
    // of the name, gives the map.
    m_dungeonColumns.clear();
    // Iterating by reference is required: the stored views point into these strings, and views of
    // loop copies would dangle.
    for (const std::string& id : m_aHeaderIDs) {
        if (ZBString::StartsWith(id, "TEXT_DUNGEON_")) m_dungeonColumns.push_back(id);
    }
    return checkHeader();
}

bool QJDataTable_LinesMonster_Episode::OnParsed_Data(int /*nRow*/) {
    auto row = m_listLinesTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHARACTER_ID = getColumnData("CHARACTER_ID");

    // The required list does not name the dungeon columns, so this count is what reports a missing
    // or extra one.
    if (m_dungeonColumns.size() != 10) {
        LoadError("QJDataTable_LinesMonster_Episode OnParsed_Data() -- nStageCount!=10 : nStageCount=" +
                  std::to_string(m_dungeonColumns.size()));
    }
    row->m_aLtd_TEXT_DUNGEON.reserve(m_dungeonColumns.size());
    for (const std::string_view column : m_dungeonColumns)
        row->m_aLtd_TEXT_DUNGEON.push_back(makeLines(column));

    row->m_ltd_TEXT_BOSSTIMEOVER = makeLines("TEXT_BOSSTIMEOVER");
    const uint32_t id = row->m_ID;
    m_listLinesTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_LinesMonster_Episode::OnParsed_End() { return true; }
