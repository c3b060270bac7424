#pragma once
// Raider balloon lines of one episode, one stage group per map. A stage group is a column whose id
// is "TEXT_STAGE" and two more characters, with its companions among the four columns after it
// (ending in "_1", "_2", "_BOSS" or "_BOSSTIMEOVER").

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJLineTextData.h"
#include "tables/QJLinesTable.h"
#include "tables/QJTableRows.h"

class QJDataTable_LinesRaider_Episode : public QJLinesTable {
public:
    class QJLinesTableData {
    public:
        uint32_t m_ID = 0;
        std::string_view m_CHARACTER_ID;
        // One entry per map; an entry whose column is missing is null.
        std::vector<std::shared_ptr<QJLineTextData>> m_aLtd_Text_STAGE;
        std::vector<std::shared_ptr<QJLineTextData>> m_aLtd_Text_STAGE_1;
        std::vector<std::shared_ptr<QJLineTextData>> m_aLtd_Text_STAGE_2;
        std::vector<std::shared_ptr<QJLineTextData>> m_aLtd_Text_STAGE_BOSS;
        std::vector<std::shared_ptr<QJLineTextData>> m_aLtd_Text_STAGE_BOSSTIMEOVER;
    };
    using List = QJTableRows<QJLinesTableData>::List;

    QJDataTable_LinesRaider_Episode();

    const List& ListLinesTableData() const { return m_listLinesTableData.Rows(); }
    const QJLinesTableData* GetLineTableData(uint32_t uiID) const { return m_listLinesTableData.Find(uiID); }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJLinesTableData> m_listLinesTableData;
    // Per header column: whether it is a stage column (read once per load, not once per row).
    std::vector<bool> m_aStageColumn;
};
