#pragma once
// The defenders who hold the castle (with the pig king 1100, the pig 1101 and row 1102), in table
// order.

#include <cstdint>

#include "tables/QJPlayerTableReader.h"

class QJDataTable_Defender : public QJPlayerTableReader {
public:
    QJDataTable_Defender() = default;

    const List& ListDefenderTableData() const { return m_listDefenderTableData.Rows(); }
    const QJPlayerTableData* GetDefenderTableData(uint32_t uiID) const {
        return m_listDefenderTableData.Find(uiID);
    }

protected:
    QJTableRows<QJPlayerTableData>& rowList() override { return m_listDefenderTableData; }

private:
    QJTableRows<QJPlayerTableData> m_listDefenderTableData;
};
