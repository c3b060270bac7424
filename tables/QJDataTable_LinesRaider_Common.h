/*
 * Declares the table of raider lines that do not depend on the episode. A row is keyed by the
 * speaking fighter, so a lookup by that id gives all the line sets of one speaker.
 */
#pragma once
// Raider balloon lines common to every episode: time slip, level-up and one set per costume slot.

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

class QJDataTable_LinesRaider_Common : public QJLinesTable {
public:
    class QJLinesTableData {
    public:
        uint32_t m_ID = 0;  // the speaking fighter
        std::string_view m_CHARACTER_ID;
        std::shared_ptr<QJLineTextData> m_ltd_TEXT_TIMESLIP;
        std::shared_ptr<QJLineTextData> m_ltd_TEXT_LEVELUP;
        // For costume slot 3 read index 2. The size is fixed, so an eighth slot needs a larger
        // array here and a matching column in the constructor's lists.
        std::array<std::shared_ptr<QJLineTextData>, 7> m_aLtd_TEXT_COSTUME;  // index = costume slot - 1
    };
    using List = QJTableRows<QJLinesTableData>::List;

    QJDataTable_LinesRaider_Common();

    const List& ListLinesTableData() const { return m_listLinesTableData.Rows(); }
    const QJLinesTableData* GetLineTableData(uint32_t uiID) const { return m_listLinesTableData.Find(uiID); }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJLinesTableData> m_listLinesTableData;
};
