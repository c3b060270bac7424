/*
 * Holds the attendance rewards for reading by day or as a whole list. Parsing fills the private
 * rows through the protected overrides, and the getters only read them. They hand out references
 * and pointers into the table, so it must outlive their use.
 */
#pragma once
// The daily attendance sheet: one row per day with its reward kind and amount.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "framework/ZBEnum.h"
#include "tables/QJTableRows.h"

class QJDataTable_Attendance : public ZBDataTable_CSV {
public:
    enum class eRewardType : int32_t { gem = 0, pignose = 1 };
    // The names are the words of the REWARD_TYPE cells; a new kind needs an entry here too.
    ZB_ENUM_ENTRIES(eRewardType, {"gem", 0}, {"pignose", 1})

    class QJAttendanceTableData {
    public:
        uint32_t m_ID = 0;  // day number, from 1
        eRewardType m_REWARD_TYPE = eRewardType::gem;
        uint32_t m_VALUE = 0;
    };
    using List = QJTableRows<QJAttendanceTableData>::List;

    QJDataTable_Attendance();

    const List& ListAttendanceTableData() const { return m_listTableData.Rows(); }
    const QJAttendanceTableData* GetAttendanceTableData(uint32_t uiID) const {
        return m_listTableData.Find(uiID);
    }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJAttendanceTableData> m_listTableData;
};
