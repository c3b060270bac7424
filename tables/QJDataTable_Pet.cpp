/*
 * Loads the pets and formats the value of a pet's stat for a given level. The row step splits the
 * STAT cell into a type and two numbers, and the formatter later picks its formula by that type,
 * using the first number as the value at level 1 and the second as the growth per level.
 */
#include "tables/QJDataTable_Pet.h"

#include <cmath>

#include "framework/ZBEnum.h"
#include "framework/ZBMath.h"
#include "framework/ZBParse.h"
#include "framework/ZBString.h"

QJDataTable_Pet::QJDataTable_Pet() {
    m_aHeaderIDs_Need = {"ID",          "CHARACTER_ID",  "TEXT_NAME",      "FACE_ID",
                         "PREFAB_NAME", "skin_normal",   "skin_sleep",     "SIZERADIUS",
                         "STAT",        "TEXT_STATDESC", "TEXT_STATDESC2", "TEXT_NEXTLEVEL_STAT"};
    m_aHeaderTypes_Need = {"uint",   "string", "text",   "uint", "string", "string",
                           "string", "float",  "string", "text", "text",   "text"};
}

std::string QJDataTable_Pet::QJPetTableData::GetDescValue(uint64_t ulLevel) const {
    // Besides giving the text for level 0, this keeps the unsigned ulLevel - 1 below from wrapping
    // round to a huge number.
    if (ulLevel == 0) return "0";
    double value = 0;
    switch (m_STAT_type) {
        // The first number is a multiplier, and the bonus is what exceeds 1. With A = 1.5 and B =
        // 2, level 3 gives 1.5 x 4 = 6, less 1 is 5, shown as 500.
        case ePetStat::gold:
        case ePetStat::orb:
        case ePetStat::ATK:
            // A percentage bonus that grows geometrically.
            value = (static_cast<double>(m_fSTAT_Value) *
                         std::pow(static_cast<double>(m_fSTAT_Value2), static_cast<double>(ulLevel - 1)) -
                     1.0) *
                    100.0;
            break;
        default:
            // Linear growth: A = 10 and B = 2.5 give 17.5 at level 4. A pet without a stat also
            // comes here and gets 0, as both its numbers are 0.
            value = static_cast<double>(m_fSTAT_Value + static_cast<float>(ulLevel - 1) * m_fSTAT_Value2);
            break;
    }
    return ZBMath::ToCommaNumberOrAlphabetNum(value);
}

bool QJDataTable_Pet::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Pet::OnParsed_Data(int nRow) {
    auto row = m_listPetTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHARACTER_ID = getColumnData("CHARACTER_ID");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_FACE_ID = getUInt32Value("FACE_ID");
    row->m_PREFAB_NAME = getColumnData("PREFAB_NAME");
    row->m_skin_normal = getColumnData("skin_normal");
    row->m_skin_sleep = getColumnData("skin_sleep");
    row->m_SIZERADIUS = getFloatValue("SIZERADIUS");

    // "type A B": a stat with two values; two parts or fewer ("none") mean no stat.
    const std::string_view stat = getColumnData("STAT");
    const std::vector<std::string_view> parts = ZBString::SplitView(stat, ' ');
    // Parts after the third are ignored. With too few parts the row keeps its defaults, type none
    // and both values 0.
    if (parts.size() > 2) {
        int type = 0;
        if (ZBEnum::FindExact(ZBEnumEntries(ePetStat{}), parts[0], type)) {
            row->m_STAT_type = static_cast<ePetStat>(type);
            // A number that does not parse counts as 0, whatever the failed call left in the
            // field; the stat type stays set.
            if (!ZBParse::TryParseFloat(parts[1], row->m_fSTAT_Value)) row->m_fSTAT_Value = 0;
            if (!ZBParse::TryParseFloat(parts[2], row->m_fSTAT_Value2)) row->m_fSTAT_Value2 = 0;
        } else {
            // A stat the pets do not know cannot be shown or applied: a bad cell of the row.
            addRowError("getPetStatValue [STAT][" + std::to_string(nRow) + "] " + std::string(stat) + "\n");
        }
    }

    row->m_TEXT_STAT_DESC = getTextView("TEXT_STATDESC");
    row->m_TEXT_STAT_DESC2 = getTextView("TEXT_STATDESC2");
    row->m_TEXT_NEXTLEVEL_STAT = getTextView("TEXT_NEXTLEVEL_STAT");
    const uint32_t id = row->m_ID;
    m_listPetTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_Pet::OnParsed_End() { return true; }
