/*
 * Reads the story pages into a row list filed by ID, leaving out pages whose episode lies beyond
 * the build's season. The season is asked for while a row is parsed, so a later change to it does
 * not bring skipped pages back. Lookups by character go through the stored rows only.
 */
#include "tables/QJDataTable_StoryBook.h"

#include "framework/ZBString.h"
#include "tables/QJGameOnOff.h"

QJDataTable_StoryBook::QJDataTable_StoryBook() {
    m_aHeaderIDs_Need = {"ID",        "CHARACTER_ID", "SUB_ID",    "REWARD_GEM",   "SHARE_GEM", "EPISODE",
                         "BOSSSTAGE", "ICON_NAME",    "TEXT_NAME", "PICTURE_NAME", "TEXT_STORY"};
    m_aHeaderTypes_Need = {"uint", "uint",   "uint", "uint",   "uint", "uint",
                           "uint", "string", "text", "string", "text"};
}

std::vector<const QJDataTable_StoryBook::QJStoryBookTableData*>
QJDataTable_StoryBook::GetStoryBookTableData_ByCharacterID(uint32_t uiCharacterID) const {
    // Scans all rows and keeps their stored order. The pointers belong to the table's rows, so
    // they must not be kept longer than those; an unknown character gives an empty list.
    std::vector<const QJStoryBookTableData*> list;
    for (const auto& row : m_listStoryBookTableData.Rows()) {
        if (row->m_CHARACTER_ID == uiCharacterID) list.push_back(row.get());
    }
    return list;
}

bool QJDataTable_StoryBook::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_StoryBook::OnParsed_Data(int /*nRow*/) {
    // Pages of episodes this build does not offer are skipped before anything else is read.
    const uint32_t episode = getUInt32Value("EPISODE");
    // With season 1, episodes 0 and 1 are kept and 2 is dropped. A dropped page returns true, as a
    // stored one does, so it does not count as a failure.
    if (episode > QJGameOnOff::Instance().Season()) return true;

    auto row = m_listStoryBookTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHARACTER_ID = getUInt32Value("CHARACTER_ID");
    row->m_SUB_ID = getUInt32Value("SUB_ID");
    row->m_REWARD_GEM = getUInt32Value("REWARD_GEM");
    row->m_SHARE_GEM = getUInt32Value("SHARE_GEM");
    row->m_EPISODE = episode;
    row->m_BOSSSTAGE = getUInt32Value("BOSSSTAGE");
    row->m_ICON_NAME = getColumnData("ICON_NAME");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_PICTURE_NAME = getColumnData("PICTURE_NAME");
    // The row keeps only a view, so the changed text must not sit in a local string here.
    row->m_TEXT_STORY = Texts()->Replaced(getTextView("TEXT_STORY"), ';', '\n');
    const uint32_t id = row->m_ID;
    m_listStoryBookTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_StoryBook::OnParsed_End() { return true; }
