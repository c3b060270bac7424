/*
 * Loads the buildings, each with three pairs of name and detail text. The sheet numbers all three
 * name columns, while the row's first name field has no number. The collecting time is converted
 * from minutes to seconds on loading, so code that uses the row must not convert it again.
 */
#include "tables/QJDataTable_Building.h"

QJDataTable_Building::QJDataTable_Building() {
    m_aHeaderIDs_Need = {
        "ID",           "TEXT_BUILDINGNAME1", "OWNER",        "COLLECTGOLD_ARG",    "COLLECTGOLD_MINUTES",
        "TEXT_DETAIL1", "TEXT_BUILDINGNAME2", "TEXT_DETAIL2", "TEXT_BUILDINGNAME3", "TEXT_DETAIL3"};
    m_aHeaderTypes_Need = {"uint", "text", "uint", "float", "float", "text", "text", "text", "text", "text"};
}

bool QJDataTable_Building::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Building::OnParsed_Data(int /*nRow*/) {
    auto row = m_listTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_TEXT_BUILDINGNAME = getTextView("TEXT_BUILDINGNAME1");
    row->m_OWNER = getUInt32Value("OWNER");
    row->m_COLLECTGOLD_ARG = getFloatValue("COLLECTGOLD_ARG");
    // 1.5 minutes in the sheet become 90 seconds in the row.
    row->m_COLLECTGOLD_SECONDS = getFloatValue("COLLECTGOLD_MINUTES") * 60.0f;
    row->m_TEXT_DETAIL1 = getTextView("TEXT_DETAIL1");
    row->m_TEXT_BUILDINGNAME2 = getTextView("TEXT_BUILDINGNAME2");
    row->m_TEXT_DETAIL2 = getTextView("TEXT_DETAIL2");
    row->m_TEXT_BUILDINGNAME3 = getTextView("TEXT_BUILDINGNAME3");
    row->m_TEXT_DETAIL3 = getTextView("TEXT_DETAIL3");
    const uint32_t id = row->m_ID;
    m_listTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_Building::OnParsed_End() { return true; }
