/*
 * Sets up the column lists and parses rows for the tables that share the fighter layout. The rows
 * go into whichever list the derived class returns from rowList(), so the reading code exists
 * once. Cells are fetched by column name, and those names must agree with the ones the constructor
 * lists.
 */
#include "tables/QJPlayerTableReader.h"

#include <string>

QJPlayerTableReader::QJPlayerTableReader() {
    // Names and types match by position, so P_TYPE, the fifteenth name, meets "enum", the
    // fifteenth type. An insertion in one list alone would shift every later pair.
    m_aHeaderIDs_Need = {
        "ID",          "CHARACTER_ID",  "FACE_ID",  "PREFAB_NAME",   "PREFAB_PROJECTILE", "SIZERADIUS",
        "ATTACKRANGE", "MAX_LEVEL",     "V_DAMAGE", "V_ATTACKSPEED", "V_CRITICAL_PROB",   "V_CRITICAL_DAMAGE",
        "V_MOVESPEED", "V_MULTITARGET", "P_TYPE",   "P_HP_1",        "P_HP_ADD",          "P_ATK_1",
        "P_ATK_ADD",   "P_ASPD",        "P_DEF_1",  "P_DEF_ADD"};
    m_aHeaderTypes_Need = {"uint",  "string", "uint",  "string", "string", "float", "float", "uint",
                           "float", "float",  "float", "float",  "float",  "float", "enum",  "float",
                           "float", "float",  "float", "float",  "float",  "float"};
    // Adds BONUS_STAT_1 to BONUS_STAT_11 to both lists in step, which with the 22 columns above
    // and TEXT_NAME makes 34. The row reader loops over the same constant, so changing the count
    // changes both.
    for (size_t k = 1; k <= QJPlayerTableData::kBonusStatCount; ++k) {
        m_aHeaderIDs_Need.push_back("BONUS_STAT_" + std::to_string(k));
        m_aHeaderTypes_Need.push_back("string");
    }
    m_aHeaderIDs_Need.push_back("TEXT_NAME");
    m_aHeaderTypes_Need.push_back("text");
}

bool QJPlayerTableReader::OnParsed_Header() { return checkHeader(); }

bool QJPlayerTableReader::OnParsed_Data(int /*nRow*/) {
    // rowList() is pure virtual here, so it can be used while parsing but not from this class's
    // constructor.
    auto row = rowList().Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHARACTER_ID = getColumnData("CHARACTER_ID");
    row->m_FACE_ID = getUInt32Value("FACE_ID");
    row->m_PREFAB_NAME = getColumnData("PREFAB_NAME");
    row->m_PREFAB_PROJECTILE = getColumnData("PREFAB_PROJECTILE");
    row->m_SIZERADIUS = getFloatValue("SIZERADIUS");
    row->m_ATTACKRANGE = getFloatValue("ATTACKRANGE");
    // The level cap is the same for every fighter; the column only has to be there.
    row->m_MAX_LEVEL = QJPlayerTableData::kMaxLevel;
    row->m_V_DAMAGE = getFloatValue("V_DAMAGE");
    row->m_V_ATTACKSPEED = getFloatValue("V_ATTACKSPEED");
    row->m_V_CRITICAL_PROB = getFloatValue("V_CRITICAL_PROB");
    row->m_V_CRITICAL_DAMAGE = getFloatValue("V_CRITICAL_DAMAGE");
    row->m_V_MOVESPEED = getFloatValue("V_MOVESPEED");
    row->m_V_MULTITARGET = getFloatValue("V_MULTITARGET");
    row->m_P_TYPE = getEnumValue<QJPlayerTableData::eParallelType>("P_TYPE");
    row->m_P_HP_1 = getFloatValue("P_HP_1");
    row->m_P_HP_ADD = getFloatValue("P_HP_ADD");
    row->m_P_ATK_1 = getFloatValue("P_ATK_1");
    row->m_P_ATK_ADD = getFloatValue("P_ATK_ADD");
    row->m_P_ASPD = getFloatValue("P_ASPD");
    row->m_P_DEF_1 = getFloatValue("P_DEF_1");
    row->m_P_DEF_ADD = getFloatValue("P_DEF_ADD");
    for (size_t k = 0; k < QJPlayerTableData::kBonusStatCount; ++k) {
        // Columns count from 1 and the array from 0: k = 0 reads BONUS_STAT_1 and k = 10 reads
        // BONUS_STAT_11. Each cell may hold several bonuses, hence a list per element.
        const std::string_view cell = getColumnData("BONUS_STAT_" + std::to_string(k + 1));
        row->m_aBONUS_STAT[k] = getBonusStatArray<QJStatBonus>(cell);
    }
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    // Taken before the move, since the row must not be read once it has been handed over.
    const uint32_t id = row->m_ID;
    rowList().Add(std::move(row), id);
    return true;
}

bool QJPlayerTableReader::OnParsed_End() { return true; }
