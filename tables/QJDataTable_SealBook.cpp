/*
 * Loads the seals, leaving out those whose stage lies beyond the current season. The season is
 * read while each row is parsed, so it has to be settled before the table is loaded.
 */
#include "tables/QJDataTable_SealBook.h"

#include "framework/ZBString.h"
#include "tables/QJGameOnOff.h"

QJDataTable_SealBook::QJDataTable_SealBook() {
    m_aHeaderIDs_Need = {"ID",        "REWARD_GEM", "SHARE_GEM",    "ICON_NAME",   "STAGECONDITION",
                         "TEXT_NAME", "TEXT_DESC",  "PICTURE_NAME", "TEXT_COMMENT"};
    m_aHeaderTypes_Need = {"uint", "uint", "uint", "string", "uint", "text", "text", "string", "text"};
}

bool QJDataTable_SealBook::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_SealBook::OnParsed_Data(int /*nRow*/) {
    // Seals won beyond the seasons this build offers are skipped before anything else is read.
    const uint32_t stage = getUInt32Value("STAGECONDITION");
    // In season 2 the limit is 600: a seal for stage 600 is kept, one for 601 is not. Returning
    // true reports the skipped row as handled, like a stored one.
    if (stage > QJGameOnOff::Instance().Season() * 300u) return true;

    auto row = m_listSealBookTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_REWARD_GEM = getUInt32Value("REWARD_GEM");
    row->m_SHARE_GEM = getUInt32Value("SHARE_GEM");
    row->m_ICON_NAME = getColumnData("ICON_NAME");
    row->m_STAGECONDITION = stage;
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_TEXT_DESC = getTextView("TEXT_DESC");
    row->m_PICTURE_NAME = getColumnData("PICTURE_NAME");
    // The field is only a view, so it could not refer to a local string holding the changed text.
    row->m_TEXT_COMMENT = Texts()->Replaced(getTextView("TEXT_COMMENT"), ';', '\n');
    const uint32_t id = row->m_ID;
    m_listSealBookTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_SealBook::OnParsed_End() { return true; }
