/*
 * Builds the attendance list: the constructor declares three columns, the header step runs
 * checkHeader, and each data row is read by column name and added under its day number.
 */
#include "tables/QJDataTable_Attendance.h"

QJDataTable_Attendance::QJDataTable_Attendance() {
    m_aHeaderIDs_Need = {"ID", "REWARD_TYPE", "VALUE"};
    m_aHeaderTypes_Need = {"uint", "enum", "uint"};
}

bool QJDataTable_Attendance::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Attendance::OnParsed_Data(int /*nRow*/) {
    auto row = m_listTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_REWARD_TYPE = getEnumValue<eRewardType>("REWARD_TYPE");
    row->m_VALUE = getUInt32Value("VALUE");
    const uint32_t id = row->m_ID;
    m_listTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_Attendance::OnParsed_End() { return true; }
