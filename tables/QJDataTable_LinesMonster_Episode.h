#pragma once
// Balloon lines of the dungeon monsters of one episode: one set per map (the columns whose id
// begins with "TEXT_DUNGEON_", in header order) and the boss time-over set.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJLineTextData.h"
#include "tables/QJLinesTable.h"
#include "tables/QJTableRows.h"

class QJDataTable_LinesMonster_Episode : public QJLinesTable {
public:
    class QJLinesTableData {
    public:
        uint32_t m_ID = 0;
        std::string_view m_CHARACTER_ID;
        std::vector<std::shared_ptr<QJLineTextData>> m_aLtd_TEXT_DUNGEON;  // one per map, 10 per episode
        std::shared_ptr<QJLineTextData> m_ltd_TEXT_BOSSTIMEOVER;
    };
    using List = QJTableRows<QJLinesTableData>::List;

    QJDataTable_LinesMonster_Episode();

    const List& ListLinesTableData() const { return m_listLinesTableData.Rows(); }
    const QJLinesTableData* GetLineTableData(uint32_t uiID) const { return m_listLinesTableData.Find(uiID); }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJLinesTableData> m_listLinesTableData;
    std::vector<std::string_view> m_dungeonColumns;  // views into the header ids of this load
};
