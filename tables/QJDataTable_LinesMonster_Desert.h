/*
 * Declares the table holding two line sets per row, one for the desert and one for the boss
 * time-over. The parsing overrides fill the row list, which the accessors expose read-only.
 */
#pragma once
// Balloon lines of the dungeon monsters in the desert.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJLineTextData.h"
#include "tables/QJLinesTable.h"
#include "tables/QJTableRows.h"

class QJDataTable_LinesMonster_Desert : public QJLinesTable {
public:
    class QJLinesTableData {
    public:
        uint32_t m_ID = 0;
        // Only a view, so it is valid no longer than the text it points into.
        std::string_view m_CHARACTER_ID;
        // Shared ownership lets a caller that copies the pointer keep the line set beyond the row.
        std::shared_ptr<QJLineTextData> m_ltd_TEXT_DESERT;
        std::shared_ptr<QJLineTextData> m_ltd_TEXT_BOSSTIMEOVER;
    };
    using List = QJTableRows<QJLinesTableData>::List;

    QJDataTable_LinesMonster_Desert();

    const List& ListLinesTableData() const { return m_listLinesTableData.Rows(); }
    const QJLinesTableData* GetLineTableData(uint32_t uiID) const { return m_listLinesTableData.Find(uiID); }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJLinesTableData> m_listLinesTableData;
};
