/*
 * Reads the glory-of-pig rows and finds one by its fighter. Loading checks the header, then copies
 * each row's cells into a new row object that the row list takes over.
 */
#include "tables/QJDataTable_GloryOfPig.h"

QJDataTable_GloryOfPig::QJDataTable_GloryOfPig() {
    m_aHeaderIDs_Need = {"ID", "CHARACTER", "TEXT_NAME", "TEXT_DESC"};
    m_aHeaderTypes_Need = {"uint", "uint", "text", "text"};
}

const QJDataTable_GloryOfPig::QJGloryOfPigTableData*
QJDataTable_GloryOfPig::GetGloryOfPigTableDataByCharacter(uint32_t uiCharacter) const {
    // Only ids are passed to the row list as keys, so a search by fighter walks the rows in order.
    // The first match wins.
    for (const auto& row : m_listTableData.Rows()) {
        if (row->m_CHARACTER == uiCharacter) return row.get();
    }
    return nullptr;
}

bool QJDataTable_GloryOfPig::OnParsed_Header() { return checkHeader(); }

bool QJDataTable_GloryOfPig::OnParsed_Data(int /*nRow*/) {
    auto row = m_listTableData.Make(Texts());
    row->m_ID = getUInt32Value("ID");
    row->m_CHARACTER = getUInt32Value("CHARACTER");
    row->m_TEXT_NAME = getTextView("TEXT_NAME");
    row->m_TEXT_DESC = getTextView("TEXT_DESC");
    const uint32_t id = row->m_ID;
    m_listTableData.Add(std::move(row), id);
    return true;
}

bool QJDataTable_GloryOfPig::OnParsed_End() { return true; }
