/*
 * Turns each parsed row into the five line lists of one episode, with one entry per stage group.
 * The header step marks the stage columns once; the row step then uses those marks both to size
 * the lists and to walk the groups, so the header has to be handled before any row.
 */
#include "tables/QJDataTable_LinesRaider_Episode.h"

#include <algorithm>
#include <string>

#include "framework/ZBString.h"

namespace {
// "TEXT_STAGE" and two more characters.
bool isStageColumn(const std::string& id) {
    // Length tells a stage column from its companions: "TEXT_STAGE01" has 12 units and passes,
    // "TEXT_STAGE01_1" has 14 and does not.
    return ZBString::StartsWith(id, "TEXT_STAGE") && ZBString::Utf16Length(id) == 12;
}
}  // namespace

QJDataTable_LinesRaider_Episode::QJDataTable_LinesRaider_Episode() {
    m_aHeaderIDs_Need = {"ID", "CHARACTER_ID"};
    m_aHeaderTypes_Need = {"uint", "string"};
}

bool QJDataTable_LinesRaider_Episode::OnParsed_Header() {
    // Flags kept from an earlier load would break the pairing of m_aStageColumn[c] with
    // m_aHeaderIDs[c].
    m_aStageColumn.clear();
    for (const std::string& id : m_aHeaderIDs)
        m_aStageColumn.push_back(isStageColumn(id));
    return checkHeader();
}

bool QJDataTable_LinesRaider_Episode::OnParsed_Data(int /*nRow*/) {
    auto row = m_listLinesTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHARACTER_ID = getColumnData("CHARACTER_ID");

    const size_t stageCount =
        static_cast<size_t>(std::count(m_aStageColumn.begin(), m_aStageColumn.end(), true));
    if (stageCount != 10) {
        LoadError("QJDataTable_LinesRaider_Episode OnParsed_Data() -- nStageCount!=10 : nStageCount=" +
                  std::to_string(stageCount));
    }
    // Sized by the counted columns and not by 10, which keeps k in range whatever the header
    // holds.
    row->m_aLtd_Text_STAGE.resize(stageCount);
    row->m_aLtd_Text_STAGE_1.resize(stageCount);
    row->m_aLtd_Text_STAGE_2.resize(stageCount);
    row->m_aLtd_Text_STAGE_BOSS.resize(stageCount);
    row->m_aLtd_Text_STAGE_BOSSTIMEOVER.resize(stageCount);

    size_t k = 0;
    // With TEXT_STAGE01 at column 2 and its four companions at 3 to 6, c = 2 fills entry 0;
    // columns 3 to 6 are then passed over as starts, and a stage column at 7 fills entry 1.
    for (size_t c = 0; c < m_aHeaderIDs.size(); ++c) {
        if (!m_aStageColumn[c]) continue;
        // The group is the stage column and the four after it. It ends early at the next stage
        // column (a group short of a companion) or at the end of the header, so one group never
        // fills another's entries.
        for (size_t w = c; w < c + 5 && w < m_aHeaderIDs.size(); ++w) {
            const std::string& id = m_aHeaderIDs[w];
            if (w != c && m_aStageColumn[w]) break;
            std::shared_ptr<QJLineTextData>* slot = nullptr;
            if (m_aStageColumn[w])
                slot = &row->m_aLtd_Text_STAGE[k];
            else if (ZBString::EndsWith(id, "_1"))
                slot = &row->m_aLtd_Text_STAGE_1[k];
            else if (ZBString::EndsWith(id, "_2"))
                slot = &row->m_aLtd_Text_STAGE_2[k];
            else if (ZBString::EndsWith(id, "_BOSS"))
                slot = &row->m_aLtd_Text_STAGE_BOSS[k];
            else if (ZBString::EndsWith(id, "_BOSSTIMEOVER"))
                slot = &row->m_aLtd_Text_STAGE_BOSSTIMEOVER[k];
            // A column with none of the known endings leaves slot null and is ignored.
            if (slot) *slot = makeLines(id);
        }
        ++k;
    }
    const uint32_t id = row->m_ID;
    m_listLinesTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_LinesRaider_Episode::OnParsed_End() { return true; }
