/*
 * Declares the table of lines that defenders speak at the castle. Each row groups line sets by
 * occasion, and one row list holds the rows for access by id or as a whole.
 */
#pragma once
// Defender balloon lines at the castle: castle, level-up, building, time slip and one set per
// costume slot.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJLineTextData.h"
#include "tables/QJLinesTable.h"
#include "tables/QJTableRows.h"

class QJDataTable_LinesDefender : public QJLinesTable {
public:
    class QJLinesTableData {
    public:
        uint32_t m_ID = 0;
        std::string_view m_CHARACTER_ID;
        // The line sets are shared pointers, null in a new row until assigned.
        std::shared_ptr<QJLineTextData> m_ltd_TEXT_CASTLE;
        std::shared_ptr<QJLineTextData> m_ltd_TEXT_LEVELUP;
        std::shared_ptr<QJLineTextData> m_ltd_TEXT_BUILDING;
        std::shared_ptr<QJLineTextData> m_ltd_TEXT_TIMESLIP;
        // Slots count from 1 and the array from 0: slot 1 is at index 0 and slot 7 at index 6.
        // Slot 0 has no entry and must not be used to index.
        std::array<std::shared_ptr<QJLineTextData>, 7> m_aLtd_TEXT_COSTUME;  // index = costume slot - 1
    };
    using List = QJTableRows<QJLinesTableData>::List;

    QJDataTable_LinesDefender();

    const List& ListLinesTableData() const { return m_listLinesTableData.Rows(); }
    const QJLinesTableData* GetLineTableData(uint32_t uiID) const { return m_listLinesTableData.Find(uiID); }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJLinesTableData> m_listLinesTableData;
};
