/*
 * Loads the skill rows and indexes them by owning character, with one map for each mode. The row
 * list owns the records and the maps hold plain pointers into it, so a row goes into the list
 * first and is indexed through the pointer that Add returns.
 */
#include "tables/QJDataTable_Skill.h"

QJDataTable_Skill::QJDataTable_Skill() {
    m_aHeaderIDs_Need = {
        "ID",          "CHARACTER_ID", "PARALLELMODE", "TEXT_NAME", "TEXT_DESC", "TEXT_DESC_PARALLEL",
        "STAT_TARGET", "COOLTIME",     "DURATION",     "STAT"};
    m_aHeaderTypes_Need = {"uint", "uint", "uint", "text", "text", "text", "enum", "uint", "uint", "string"};
}

const QJDataTable_Skill::QJSkillTableData* QJDataTable_Skill::GetSkillTableData_story(
    uint32_t uiCharacterID) const {
    // Uses find because operator[] would insert a null entry for an unknown character and cannot
    // be called on a const map.
    auto it = m_dictStory.find(uiCharacterID);
    return it == m_dictStory.end() ? nullptr : it->second;
}

const QJDataTable_Skill::QJSkillTableData* QJDataTable_Skill::GetSkillTableData_parallel(
    uint32_t uiCharacterID) const {
    auto it = m_dictParallel.find(uiCharacterID);
    return it == m_dictParallel.end() ? nullptr : it->second;
}

bool QJDataTable_Skill::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Skill::OnParsed_Data(int /*nRow*/) {
    auto row = m_listSkillTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHARACTER_ID = getUInt32Value("CHARACTER_ID");
    row->m_PARALLELMODE = getUInt32Value("PARALLELMODE");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_TEXT_DESC = getTextView("TEXT_DESC");
    row->m_TEXT_DESC_PARALLEL = getTextView("TEXT_DESC_PARALLEL");
    row->m_STAT_TARGET = getEnumValue<eStatTarget>("STAT_TARGET");
    row->m_COOLTIME = getUInt32Value("COOLTIME");
    row->m_DURATION = getUInt32Value("DURATION");
    row->m_aSTAT = getBonusStatArray<QJStatBonus>(getColumnData("STAT"));
    const uint32_t id = row->m_ID;
    // The maps rely on this address staying valid for as long as they are used; row itself is no
    // longer usable after the move.
    const QJSkillTableData* raw = m_listSkillTableData.Add(std::move(row), id);
    // The lookups are by owner and mode; a row of another mode is found by neither.
    if (raw->m_PARALLELMODE == 0) m_dictStory.emplace(raw->m_CHARACTER_ID, raw);
    // emplace leaves an existing key alone, so a second row for the same character and mode stays
    // in the list but is not returned by the lookup.
    if (raw->m_PARALLELMODE == 1) m_dictParallel.emplace(raw->m_CHARACTER_ID, raw);
    return true;
}

bool QJDataTable_Skill::OnParsed_End() { return true; }
