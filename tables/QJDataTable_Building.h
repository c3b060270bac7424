#pragma once
// The buildings of the real-estate strip: names by level tier, the statue owner and the gold they
// collect.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJTableRows.h"

class QJDataTable_Building : public ZBDataTable_CSV {
public:
    class QJBuildingTableData {
    public:
        uint32_t m_ID = 0;
        std::string_view m_TEXT_BUILDINGNAME;  // levels 1 to 100
        uint32_t m_OWNER = 0;                  // raider id (1000 or less), or above 1000 for the pig's statue
        float m_COLLECTGOLD_ARG = 0;
        float m_COLLECTGOLD_SECONDS = 0;  // the file gives minutes
        std::string_view m_TEXT_DETAIL1;
        std::string_view m_TEXT_BUILDINGNAME2;  // levels 101 to 200
        std::string_view m_TEXT_DETAIL2;
        std::string_view m_TEXT_BUILDINGNAME3;  // above 200
        std::string_view m_TEXT_DETAIL3;
    };
    using List = QJTableRows<QJBuildingTableData>::List;

    QJDataTable_Building();

    const List& ListBuildingTableData() const { return m_listTableData.Rows(); }
    const QJBuildingTableData* GetBuildingTableData(uint32_t uiID) const {
        return m_listTableData.Find(uiID);
    }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJBuildingTableData> m_listTableData;
};
