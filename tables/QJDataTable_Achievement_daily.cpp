/*
 * Loads the daily missions: the constructor lists the columns needed and their types, the header
 * step calls checkHeader, and each data row is filled by column name and stored under its ID.
 */
#include "tables/QJDataTable_Achievement_daily.h"

QJDataTable_Achievement_daily::QJDataTable_Achievement_daily() {
    m_aHeaderIDs_Need = {"ID",       "ACHIEVEMENT_DAILY_ID", "ENUM_TYPE", "ARG", "REWARD_GEM", "TEXT_NAME",
                         "TEXT_DESC"};
    m_aHeaderTypes_Need = {"uint", "string", "enum", "uint", "uint", "text", "text"};
}

bool QJDataTable_Achievement_daily::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Achievement_daily::OnParsed_Data(int /*nRow*/) {
    auto row = m_listTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_ACHIEVEMENT_DAILY_ID = getColumnData("ACHIEVEMENT_DAILY_ID");
    row->m_ENUM_TYPE = getEnumValue<eAchievementDailyType>("ENUM_TYPE");
    row->m_ARG = getUInt32Value("ARG");
    row->m_REWARD_GEM = getUInt32Value("REWARD_GEM");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_TEXT_DESC = getTextView("TEXT_DESC");
    // Copied before the call because arguments have no fixed evaluation order: reading row->m_ID
    // beside std::move(row) could go through an emptied pointer.
    const uint32_t id = row->m_ID;
    m_listTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_Achievement_daily::OnParsed_End() { return true; }
