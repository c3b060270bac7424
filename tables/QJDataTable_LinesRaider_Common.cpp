/*
 * Loads the raider lines shared by all episodes. Each data row becomes one row object with time
 * slip and level-up sets plus an array of costume sets, stored under its id.
 */
#include "tables/QJDataTable_LinesRaider_Common.h"

#include <string>

QJDataTable_LinesRaider_Common::QJDataTable_LinesRaider_Common() {
    // The costume names must stay in step with the names built in the row loop and with the array
    // size in the header.
    m_aHeaderIDs_Need = {"ID",
                         "CHARACTER_ID",
                         "TEXT_TIMESLIP",
                         "TEXT_LEVELUP",
                         "TEXT_COSTUME_1",
                         "TEXT_COSTUME_2",
                         "TEXT_COSTUME_3",
                         "TEXT_COSTUME_4",
                         "TEXT_COSTUME_5",
                         "TEXT_COSTUME_6",
                         "TEXT_COSTUME_7"};
    m_aHeaderTypes_Need = {"uint", "string", "text", "text", "text", "text",
                           "text", "text",   "text", "text", "text"};
}

bool QJDataTable_LinesRaider_Common::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_LinesRaider_Common::OnParsed_Data(int /*nRow*/) {
    auto row = m_listLinesTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHARACTER_ID = getColumnData("CHARACTER_ID");
    row->m_ltd_TEXT_TIMESLIP = makeLines("TEXT_TIMESLIP");
    row->m_ltd_TEXT_LEVELUP = makeLines("TEXT_LEVELUP");
    // The column number is the index plus one: i = 0 reads TEXT_COSTUME_1 and i = 6 reads
    // TEXT_COSTUME_7, where the seven-entry array ends.
    for (size_t i = 0; i < row->m_aLtd_TEXT_COSTUME.size(); ++i)
        row->m_aLtd_TEXT_COSTUME[i] = makeLines("TEXT_COSTUME_" + std::to_string(i + 1));
    const uint32_t id = row->m_ID;
    m_listLinesTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_LinesRaider_Common::OnParsed_End() { return true; }
