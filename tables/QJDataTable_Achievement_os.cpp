/*
 * Loads the game-service achievements and ties each row to its index in the service's own list.
 * The hooks are shared by the whole process, so the table reaches the service without depending on
 * it. Indexes are looked up when parsing ends; if the list is not ready then, rows stay at -1
 * until SetSocialAchievementIdx is called again.
 */
#include "tables/QJDataTable_Achievement_os.h"

#include <utility>

namespace {
// A local static is built on first use, so hooks can be installed even during static
// initialisation.
QJDataTable_Achievement_os::cGameServiceHooks& hooks() {
    static QJDataTable_Achievement_os::cGameServiceHooks h;
    return h;
}
}  // namespace

void QJDataTable_Achievement_os::SetGameServiceHooks(cGameServiceHooks h) { hooks() = std::move(h); }

void QJDataTable_Achievement_os::QJAchievementOsTableData::ReportAchievementComplete() const {
    if (m_nSocialAchievementIdx < 0) return;
    if (hooks().reportAchievementComplete) hooks().reportAchievementComplete(m_nSocialAchievementIdx);
}

QJDataTable_Achievement_os::QJDataTable_Achievement_os() {
    m_aHeaderIDs_Need = {"ID", "ACHIEVEMENT_OS_ID", "ENUM_TYPE", "ARG", "ARG2", "TEXT_NAME", "TEXT_DESC"};
    m_aHeaderTypes_Need = {"uint", "string", "enum", "uint", "uint", "text", "text"};
}

void QJDataTable_Achievement_os::SetSocialAchievementIdx() {
    const cGameServiceHooks& h = hooks();
    // Calling an empty std::function throws, so both hooks are tested before use.
    if (!h.isAchievementListReady || !h.isAchievementListReady() || !h.findSocialAchievementIdx) return;
    // A repeated call overwrites the earlier indexes.
    for (const auto& row : m_listTableData.Rows())
        row->m_nSocialAchievementIdx = h.findSocialAchievementIdx(std::string(row->m_ACHIEVEMENT_ID));
}

bool QJDataTable_Achievement_os::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_Achievement_os::OnParsed_Data(int /*nRow*/) {
    auto row = m_listTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_ACHIEVEMENT_ID = getColumnData("ACHIEVEMENT_OS_ID");
    row->m_ENUM_TYPE = getEnumValue<eAchievementOsType>("ENUM_TYPE");
    row->m_ARG = getUInt32Value("ARG");
    row->m_ARG2 = getUInt32Value("ARG2");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_TEXT_DESC = getTextView("TEXT_DESC");
    row->m_nSocialAchievementIdx = -1;
    const uint32_t id = row->m_ID;
    m_listTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_Achievement_os::OnParsed_End() {
    SetSocialAchievementIdx();
    return true;
}
