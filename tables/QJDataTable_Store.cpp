/*
 * Names the ten columns the store catalogue needs, has the header checked, and turns each data row
 * into one record that is added to the list under its ID. The records hold views for their texts,
 * not strings of their own.
 */
#include "tables/QJDataTable_Store.h"

QJDataTable_Store::QJDataTable_Store() {
    // The two lists pair up by position: the third name, ENUM_STORETYPE, goes with the third type,
    // "enum". A new column needs an entry at the same place in both.
    m_aHeaderIDs_Need = {"ID",       "STORE_ID",       "ENUM_STORETYPE", "ICON",      "VAR",
                         "VAR_BUFF", "TEXT_TITLENAME", "TEXT_TITLE",     "TEXT_DESC", "TEXT_BEFOREBUY"};
    m_aHeaderTypes_Need = {"uint", "string", "enum", "string", "uint",
                           "uint", "text",   "text", "text",   "text"};
}

bool QJDataTable_Store::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Store::OnParsed_Data(int /*nRow*/) {
    auto row = m_listTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_STORE_ID = getColumnData("STORE_ID");
    row->m_ENUM_STORETYPE = getEnumValue<eStoreType>("ENUM_STORETYPE");
    row->m_ICON = getColumnData("ICON");
    row->m_VAR = getUInt32Value("VAR");
    row->m_VAR_BUFF = getUInt32Value("VAR_BUFF");
    row->m_TEXT_TITLENAME = getTextView("TEXT_TITLENAME");
    row->m_TEXT_TITLE = getTextView("TEXT_TITLE");
    row->m_TEXT_DESC = getTextView("TEXT_DESC");
    row->m_TEXT_BEFOREBUY = getTextView("TEXT_BEFOREBUY");
    // Copied out first, because the row may already be moved from when the other argument of Add
    // is evaluated.
    const uint32_t id = row->m_ID;
    m_listTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_Store::OnParsed_End() { return true; }
