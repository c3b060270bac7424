/*
 * Parses the bless-of-pig items. The effect type is read first because it decides how the TYPE_ARG
 * cell is read and which argument subclass is made: a stat list, a pair of percentages or a single
 * number. The row's Arg accessors find that subclass again later, so they and the switch have to
 * agree. A bad boss cell is reported as a row error, yet its row is still added.
 */
#include "tables/QJDataTable_BlessOfPig.h"

#include <algorithm>
#include <string>

QJDataTable_BlessOfPig::QJDataTable_BlessOfPig() {
    m_aHeaderIDs_Need = {"ID",
                         "NEED_PIGNOSE",
                         "ENUM_TYPE",
                         "TYPE_ARG",
                         "ENUM_TARGET",
                         "ENUM_CONDITION",
                         "CONDITION_ARG",
                         "STORYMODE",
                         "PARALLELVUZEZUZO",
                         "UI_CATEGORY",
                         "ICON",
                         "TEXT_NAME",
                         "TEXT_DESC",
                         "TEXT_DESC_PARALLEL",
                         "TEXT_DETAIL"};
    // TYPE_ARG is declared a string because its form changes from row to row; the switch in
    // OnParsed_Data interprets it.
    m_aHeaderTypes_Need = {"uint", "uint", "enum",   "string", "enum", "enum", "string", "uint",
                           "uint", "uint", "string", "text",   "text", "text", "text"};
}

bool QJDataTable_BlessOfPig::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_BlessOfPig::OnParsed_Data(int nRow) {
    auto row = m_listTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_NEED_PIGNOSE = getUInt32Value("NEED_PIGNOSE");
    row->m_ENUM_TYPE = getEnumValue<eType>("ENUM_TYPE");

    switch (row->m_ENUM_TYPE) {
        case eType::stat_up:
        case eType::pstat_up: {
            auto arg = std::make_shared<QJBlessOfPigTableData_Arg_stat>();
            arg->m_aStat = getBonusStatArray<QJStatBonus>(getColumnData("TYPE_ARG"));
            // The row holds a pointer to const, so the argument has to be filled before this
            // point.
            row->m_TYPE_ARG = std::move(arg);
            break;
        }
        case eType::bossfail_bosshpdown: {
            auto arg = std::make_shared<QJBlessOfPigTableData_Arg_bossfail_bosshpdown>();
            const std::vector<uint32_t> values = getUInt32Array("TYPE_ARG");
            // Values after the second are ignored. With fewer than two, both percentages keep
            // their default of 0.
            if (values.size() >= 2) {
                arg->m_uiHpDownPercent = values[0];
                arg->m_uiMaxDownPercent = values[1];
                // A cut is a share of the boss's HP: above 100 % it would wrap the remainder.
                if (values[0] > 100 || values[1] > 100) {
                    addRowError("TYPE_ARG [" + std::to_string(nRow) + "] bossfail_bosshpdown above 100 : " +
                                std::string(getColumnData("TYPE_ARG")) + "\n");
                    // Each value is capped on its own: 120 and 80 become 100 and 80.
                    arg->m_uiHpDownPercent = std::min<uint32_t>(values[0], 100);
                    arg->m_uiMaxDownPercent = std::min<uint32_t>(values[1], 100);
                }
            } else {
                // The item needs both values; a shorter cell is a bad cell of the row.
                addRowError("getUInt32Array [TYPE_ARG][" + std::to_string(nRow) + "] " +
                            std::string(getColumnData("TYPE_ARG")) + "\n");
            }
            row->m_TYPE_ARG = std::move(arg);
            break;
        }
        // Types without a case above take one number; a new type with another cell form needs its
        // own case.
        default: {
            auto arg = std::make_shared<QJBlessOfPigTableData_Arg_uint>();
            arg->m_uiValue = getUInt32Value("TYPE_ARG");
            row->m_TYPE_ARG = std::move(arg);
            break;
        }
    }

    row->m_ENUM_TARGET = getEnumValue<eTarget>("ENUM_TARGET");
    row->m_ENUM_CONDITION = getEnumValue<eCondition>("ENUM_CONDITION");
    // An empty base object keeps this pointer non-null for every parsed row.
    row->m_CONDITION_ARG = std::make_shared<QJBlessOfPigTableData_Arg>();
    row->m_STORYMODE = getUInt32Value("STORYMODE");
    row->m_PARALLELVUZEZUZO = getUInt32Value("PARALLELVUZEZUZO");
    row->m_UI_CATEGORY = getUInt32Value("UI_CATEGORY");
    row->m_ICON = getColumnData("ICON");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_TEXT_DESC = getTextView("TEXT_DESC");
    row->m_TEXT_DESC_PARALLEL = getTextView("TEXT_DESC_PARALLEL");
    row->m_TEXT_DETAIL = getTextView("TEXT_DETAIL");
    const uint32_t id = row->m_ID;
    m_listTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_BlessOfPig::OnParsed_End() { return true; }
