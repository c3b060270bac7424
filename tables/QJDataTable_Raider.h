#pragma once
// The raiders who walk the dungeon, one row per raider in table order.

#include <cstdint>

#include "tables/QJPlayerTableReader.h"

class QJDataTable_Raider : public QJPlayerTableReader {
public:
    QJDataTable_Raider() = default;

    const List& ListRaiderTableData() const { return m_listRaiderTableData.Rows(); }
    const QJPlayerTableData* GetRaiderTableData(uint32_t uiID) const {
        return m_listRaiderTableData.Find(uiID);
    }

protected:
    QJTableRows<QJPlayerTableData>& rowList() override { return m_listRaiderTableData; }

private:
    QJTableRows<QJPlayerTableData> m_listRaiderTableData;
};
