/*
 * Parses the achievement CSV into rows whose class depends on the condition kind. For each data
 * row OnParsed_Data filters by chain and kind, creates the matching subclass, fills the shared
 * columns, adds the row to the table and then reads ARG in the form that subclass holds. Readers
 * can use m_ENUM_TYPE to know which subclass a row is, so the switch there and the row classes
 * must stay in step.
 */
#include "tables/QJDataTable_Achievement.h"

#include <memory>

#include "tables/QJGameOnOff.h"

// The two lists run in parallel, ten entries each: entry 5, ARG, is declared as string because its
// real form depends on ENUM_TYPE.
QJDataTable_Achievement::QJDataTable_Achievement() {
    m_aHeaderIDs_Need = {"ID",  "ID_MAIN",    "ID_SUB", "ACHIEVEMENT_ID", "ENUM_TYPE",
                         "ARG", "REWARD_GEM", "ICON",   "TEXT_NAME",      "TEXT_DESC"};
    m_aHeaderTypes_Need = {"uint",   "uint", "uint",   "string", "enum",
                           "string", "uint", "string", "text",   "text"};
}

std::vector<const QJDataTable_Achievement::QJAchievementTableData*>
QJDataTable_Achievement::GetAchievementTableDataList_ByMainID(uint32_t uiMainID) const {
    // Scans all rows on each call. The pointers belong to the table and are valid only as long as
    // it lives.
    std::vector<const QJAchievementTableData*> list;
    for (const auto& row : m_listTableData.Rows()) {
        if (row->m_ID_MAIN == uiMainID) list.push_back(row.get());
    }
    return list;
}

// Values 12, 30, 5 give 12 and 30, and the third is ignored. With 12 alone an error is added and
// both outputs stay untouched, so the row's fields keep their 0.
bool QJDataTable_Achievement::getPairValue(uint32_t& uiFirst, uint32_t& uiSecond) {
    const std::vector<uint32_t> values = getUInt32Array("ARG");
    if (values.size() < 2) {
        // Both values are needed by the check; a shorter cell is a bad cell of the row.
        addRowError("getUInt32Array [ARG][" + std::to_string(m_nCurrentRowIdx) + "] " +
                    std::string(getColumnData("ARG")) + "\n");
        return false;
    }
    uiFirst = values[0];
    uiSecond = values[1];
    return true;
}

bool QJDataTable_Achievement::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Achievement::OnParsed_Data(int /*nRow*/) {
    // Chains beyond what this build offers, and rows of no condition kind, are skipped silently.
    const uint32_t mainID = getUInt32Value("ID_MAIN");
    // The limit is inclusive: with a last id of 20, chain 20 is kept and 21 is skipped. Returning
    // before the other cells are read means they raise no errors for a skipped row.
    if (mainID > QJGameOnOff::Instance().LastAchievementsMainID()) return true;
    const eAchievementType type = getEnumValue<eAchievementType>("ENUM_TYPE");
    const int32_t typeValue = static_cast<int32_t>(type);
    // MAX is a readable enum entry with value 10, so a row naming it is dropped here, above
    // check_stage at 9.
    if (typeValue < 0 || typeValue > static_cast<int32_t>(eAchievementType::check_stage)) return true;

    std::shared_ptr<QJAchievementTableData> row;
    // Typed pointers to the same object that row owns. The switch sets exactly one, which later
    // selects how ARG is read without a cast.
    QJAchievementTableData_double* argDouble = nullptr;
    QJAchievementTableData_arrayID* argArray = nullptr;
    QJAchievementTableData_monsterkill* argKill = nullptr;
    QJAchievementTableData_buildinglevel* argBuilding = nullptr;
    QJAchievementTableData_checkcostume* argCostume = nullptr;
    QJAchievementTableData_uint* argUInt = nullptr;
    switch (type) {
        case eAchievementType::check_gold: {
            auto r = std::make_shared<QJAchievementTableData_double>();
            argDouble = r.get();
            row = std::move(r);
            break;
        }
        case eAchievementType::check_maxnick:
        case eAchievementType::check_hire:
        case eAchievementType::w1clear_with_nolevelup:
        case eAchievementType::w1clear_with: {
            auto r = std::make_shared<QJAchievementTableData_arrayID>();
            argArray = r.get();
            row = std::move(r);
            break;
        }
        case eAchievementType::check_monsterkill: {
            auto r = std::make_shared<QJAchievementTableData_monsterkill>();
            argKill = r.get();
            row = std::move(r);
            break;
        }
        case eAchievementType::check_buildinglevel: {
            auto r = std::make_shared<QJAchievementTableData_buildinglevel>();
            argBuilding = r.get();
            row = std::move(r);
            break;
        }
        case eAchievementType::check_costume: {
            auto r = std::make_shared<QJAchievementTableData_checkcostume>();
            argCostume = r.get();
            row = std::move(r);
            break;
        }
        // After the range check only check_pigclick and check_stage arrive here. A new kind needs
        // the range check raised, and its own case unless its argument is a single number.
        default: {
            auto r = std::make_shared<QJAchievementTableData_uint>();
            argUInt = r.get();
            row = std::move(r);
            break;
        }
    }

    row->m_ID = getUInt32Value("ID");
    row->m_ID_MAIN = mainID;
    row->m_ID_SUB = getUInt32Value("ID_SUB");
    // The string columns are kept as views, so the text behind them must outlive the row.
    row->m_ACHIEVEMENT_ID = getColumnData("ACHIEVEMENT_ID");
    row->m_ENUM_TYPE = type;
    row->m_REWARD_GEM = getUInt32Value("REWARD_GEM");
    row->m_ICON = getColumnData("ICON");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_TEXT_DESC = getTextView("TEXT_DESC");
    // m_ID must be set by now because it is the key. The row is shared with the table, so the
    // argument written below reaches the stored object, and a bad ARG cell still leaves the row
    // listed.
    m_listTableData.Add(row, row->m_ID);

    if (argDouble) argDouble->m_ARG_bigdouble = getAlphabetNumber("ARG");
    if (argArray) argArray->m_ARG_arrayID = getUInt32Array("ARG");
    if (argKill) getPairValue(argKill->m_ARG_monsterID, argKill->m_ARG_clearcount);
    if (argBuilding) getPairValue(argBuilding->m_ARG_buildingID, argBuilding->m_ARG_checkLevel);
    if (argCostume) getPairValue(argCostume->m_ARG_characterID, argCostume->m_ARG_costumeCount);
    if (argUInt) argUInt->m_ARG_uint = getUInt32Value("ARG");
    return true;
}

// Nothing is sorted or linked after the last row; chains are gathered on request by
// GetAchievementTableDataList_ByMainID.
bool QJDataTable_Achievement::OnParsed_End() { return true; }
