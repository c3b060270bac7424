/*
 * Loads the story event table, one row object per data row, and makes it searchable by trigger
 * stage as well as by id. The constructor lists the required columns, the header step checks them,
 * and each data row is stored first and then entered in a map holding plain pointers to stored
 * rows.
 */
#include "tables/QJDataTable_Event.h"

QJDataTable_Event::QJDataTable_Event() {
    m_aHeaderIDs_Need = {"ID", "EVENT_ID", "PREF_NAME", "CONDITION_STAGE", "TEXT_NAME"};
    m_aHeaderTypes_Need = {"uint", "string", "string", "uint", "text"};
}

const QJDataTable_Event::QJEventTableData* QJDataTable_Event::GetEventTableDataByConditionStage(
    uint32_t uiConditionStage) const {
    auto it = m_dictByConditionStage.find(uiConditionStage);
    return it == m_dictByConditionStage.end() ? nullptr : it->second;
}

bool QJDataTable_Event::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Event::OnParsed_Data(int /*nRow*/) {
    auto row = m_listEventTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_EVENT_ID = getColumnData("EVENT_ID");
    row->m_PREF_NAME = getColumnData("PREF_NAME");
    row->m_CONDITION_STAGE = getUInt32Value("CONDITION_STAGE");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    const uint32_t id = row->m_ID;
    const QJEventTableData* raw = m_listEventTableData.Add(std::move(row), id);
    // emplace ignores a key already present: if rows 3 and 8 both name stage 20, it stays with row
    // 3. Assigning through operator[] would let row 8 win.
    m_dictByConditionStage.emplace(raw->m_CONDITION_STAGE, raw);
    return true;
}

bool QJDataTable_Event::OnParsed_End() { return true; }
