#pragma once
// The story events: cutscenes played once when the dungeon reaches a stage, reviewable later.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJTableRows.h"

class QJDataTable_Event : public ZBDataTable_CSV {
public:
    class QJEventTableData {
    public:
        uint32_t m_ID = 0;
        std::string_view m_EVENT_ID;
        std::string_view m_PREF_NAME;  // the cutscene template's name
        uint32_t m_CONDITION_STAGE = 0;
        std::string_view m_TEXT_NAME;
    };
    using List = QJTableRows<QJEventTableData>::List;

    QJDataTable_Event();

    const List& ListEventTableData() const { return m_listEventTableData.Rows(); }
    const QJEventTableData* GetEventTableData(uint32_t uiID) const { return m_listEventTableData.Find(uiID); }
    // The first row in file order triggered by the stage; null when none.
    const QJEventTableData* GetEventTableDataByConditionStage(uint32_t uiConditionStage) const;

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJEventTableData> m_listEventTableData;
    std::unordered_map<uint32_t, const QJEventTableData*> m_dictByConditionStage;  // first row per stage
};
