/*
 * Loads the upgrade tree nodes, then puts them in display order and builds the lookup by text key.
 * Data rows are collected in file order, with some left out depending on a build switch. The end
 * step sorts the list, rebuilds the id index and fills the key map, in that order. Key lookups use
 * the map once it has entries and otherwise scan the list.
 */
#include "tables/QJDataTable_GraceOfPig.h"

#include <algorithm>

#include "tables/QJGameOnOff.h"

QJDataTable_GraceOfPig::QJDataTable_GraceOfPig() {
    m_aHeaderIDs_Need = {"ID",
                         "GRACEOFPIG_ID",
                         "TYPE",
                         "SORT_GROUP",
                         "PARENT_ID",
                         "VAL_ARG",
                         "VAL_ARG_ADD",
                         "MAX_LEVEL",
                         "NEEDPIGTAIL_PER_LEVEL",
                         "NEEDPIGTAIL2_LEVEL1",
                         "NEEDPIGTAIL2_MULT",
                         "NEEDGEM_LEVEL1",
                         "NEEDGEM_PER_LEVEL",
                         "NEEDGEM_LIMIT",
                         "ICON_NAME",
                         "TEXT_NAME",
                         "TEXT_DESC",
                         "TEXT_DESC_PARALLEL"};
    // Types match the column ids above by position, so a column added or removed there needs the
    // same change here.
    m_aHeaderTypes_Need = {"uint",   "string", "enum", "uint", "string", "double", "double", "uint", "double",
                           "double", "double", "uint", "uint", "uint",   "string", "text",   "text", "text"};
}

bool QJDataTable_GraceOfPig::QJGraceOfPigTableData::HaveParentOf(uint32_t uiID) const {
    // A node with an empty parent list gives false for every id.
    return std::find(m_PARENT_ID.begin(), m_PARENT_ID.end(), uiID) != m_PARENT_ID.end();
}

const QJDataTable_GraceOfPig::QJGraceOfPigTableData* QJDataTable_GraceOfPig::GetGraceOfPigTableData(
    const std::string& strID) const {
    // A filled map is final: a key it lacks gives null without a scan. An empty map means the end
    // step has not filled it, so the rows are compared one by one.
    if (!m_dictByKey.empty()) {
        auto it = m_dictByKey.find(strID);
        return it == m_dictByKey.end() ? nullptr : it->second;
    }
    for (const auto& row : m_listTableData.Rows()) {
        if (row->m_GRACEOFPIG_ID == strID) return row.get();
    }
    return nullptr;
}

bool QJDataTable_GraceOfPig::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_GraceOfPig::OnParsed_Data(int /*nRow*/) {
    auto row = m_listTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_GRACEOFPIG_ID = getColumnData("GRACEOFPIG_ID");
    row->m_TYPE = getEnumValue<eGraceOfPigType>("TYPE");
    row->m_SORT_GROUP = getUInt32Value("SORT_GROUP");
    // The column is declared as "string" because one cell carries a list of ids, which is split
    // into numbers here.
    row->m_PARENT_ID = getUInt32Array("PARENT_ID");
    row->m_VAL_ARG = getDoubleValue("VAL_ARG");
    row->m_VAL_ARG_ADD = getDoubleValue("VAL_ARG_ADD");
    row->m_MAX_LEVEL = getUInt32Value("MAX_LEVEL");
    row->m_NEEDPIGTAIL_PER_LEVEL = getDoubleValue("NEEDPIGTAIL_PER_LEVEL");
    row->m_NEEDPIGTAIL2_LEVEL1 = getDoubleValue("NEEDPIGTAIL2_LEVEL1");
    row->m_NEEDPIGTAIL2_MULT = getDoubleValue("NEEDPIGTAIL2_MULT");
    row->m_NEEDGEM_LEVEL1 = getUInt32Value("NEEDGEM_LEVEL1");
    row->m_NEEDGEM_PER_LEVEL = getUInt32Value("NEEDGEM_PER_LEVEL");
    row->m_NEEDGEM_LIMIT = getUInt32Value("NEEDGEM_LIMIT");
    row->m_ICON_NAME = getColumnData("ICON_NAME");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_TEXT_DESC = getTextView("TEXT_DESC");
    row->m_TEXT_DESC_PARALLEL = getTextView("TEXT_DESC_PARALLEL");

    // The one-punch nodes exist only in builds that offer one-punch.
    const bool onePunchNode = row->m_GRACEOFPIG_ID == "bodyattack" || row->m_GRACEOFPIG_ID == "bodyattack2";
    // Returning true without calling Add drops this row but still reports success for it. The
    // skipped node therefore reaches neither the sorted list nor the key map.
    if (onePunchNode && !QJGameOnOff::Instance().OnePunch()) return true;
    const uint32_t id = row->m_ID;
    m_listTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_GraceOfPig::OnParsed_End() {
    auto& rows = m_listTableData.MutableRows();
    // Rows given as (group, id) (2, 7), (3, 9), (3, 4) end up as (3, 4), (3, 9), (2, 7). Rows
    // equal in both values keep their file order because the sort is stable.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a->m_SORT_GROUP != b->m_SORT_GROUP) return a->m_SORT_GROUP > b->m_SORT_GROUP;
        return a->m_ID < b->m_ID;
    });
    m_listTableData.Reindex([](const QJGraceOfPigTableData& row) { return row.m_ID; });
    m_dictByKey.clear();
    // Filling after the sort matters for duplicate keys: emplace keeps the first one, which is
    // then the first in display order, the same row the scan would return.
    for (const auto& row : rows)
        m_dictByKey.emplace(row->m_GRACEOFPIG_ID, row.get());
    return true;
}
