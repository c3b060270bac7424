/*
 * Loads one row per monster and finds it again either as a record or as a position in the list.
 * Both lookups work on the same row list, which the row step fills in the order the rows are
 * parsed, so a position is meaningful only for the list it was taken from.
 */
#include "tables/QJDataTable_Monster.h"

QJDataTable_Monster::QJDataTable_Monster() {
    // Names and types are parallel lists of 16 entries: a column added to one needs its type at
    // the same position in the other.
    m_aHeaderIDs_Need = {"ID",
                         "CHARACTER_ID",
                         "BOSS",
                         "FACE_ID",
                         "TEXT_NAME",
                         "PREFAB_NAME",
                         "PREFAB_PROJECTILE",
                         "SCALE",
                         "SIZERADIUS",
                         "VIEWRANGE",
                         "ATTACKRANGE",
                         "V_ATTACKSPEED",
                         "V_CRITICAL_PROB",
                         "V_CRITICAL_DAMAGE",
                         "V_MOVESPEED",
                         "V_MULTITARGET"};
    m_aHeaderTypes_Need = {"uint",  "string", "uint",  "uint",  "text",  "string", "string", "float",
                           "float", "float",  "float", "float", "float", "float",  "float",  "float"};
}

const QJDataTable_Monster::QJMonsterTableData* QJDataTable_Monster::GetMonsterTableData(uint32_t uiID) const {
    return m_listMonsterTableData.Find(uiID);
}

int32_t QJDataTable_Monster::FindMonsterIdx(uint32_t uiID) const {
    const auto& rows = m_listMonsterTableData.Rows();
    // Linear scan from the front, so the lowest index is returned when an id occurs twice, and the
    // cost grows with the table.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->m_ID == uiID) return static_cast<int32_t>(i);
    }
    // Callers have to test for -1 before indexing, since it turns into a huge value when converted
    // to size_t.
    return -1;
}

bool QJDataTable_Monster::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Monster::OnParsed_Data(int /*nRow*/) {
    auto row = m_listMonsterTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHARACTER_ID = getColumnData("CHARACTER_ID");
    row->m_BOSS = getUInt32Value("BOSS");
    row->m_FACE_ID = getUInt32Value("FACE_ID");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_PREFAB_NAME = getColumnData("PREFAB_NAME");
    row->m_PREFAB_PROJECTILE = getColumnData("PREFAB_PROJECTILE");
    row->m_SCALE = getFloatValue("SCALE");
    row->m_SIZERADIUS = getFloatValue("SIZERADIUS");
    row->m_VIEWRANGE = getFloatValue("VIEWRANGE");
    row->m_ATTACKRANGE = getFloatValue("ATTACKRANGE");
    row->m_V_ATTACKSPEED = getFloatValue("V_ATTACKSPEED");
    row->m_V_CRITICAL_PROB = getFloatValue("V_CRITICAL_PROB");
    row->m_V_CRITICAL_DAMAGE = getFloatValue("V_CRITICAL_DAMAGE");
    row->m_V_MOVESPEED = getFloatValue("V_MOVESPEED");
    row->m_V_MULTITARGET = getFloatValue("V_MULTITARGET");
    // Copied out before the call because the order in which arguments are evaluated is
    // unspecified: row could already be moved from when row->m_ID is read.
    const uint32_t id = row->m_ID;
    m_listMonsterTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_Monster::OnParsed_End() { return true; }
