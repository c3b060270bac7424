#pragma once
// The raiders who walk the dungeon, one row per raider in table order.

#include <cstdint>

#include "tables/QJPlayerTableReader.h"

class QJDataTable_Raider : public QJPlayerTableReader {
public:
    QJDataTable_Raider() = default;

    const List& ListRaiderTableData() const { return m_rows.Rows(); }
    const QJPlayerTableData* GetRaiderTableData(uint32_t uiID) const { return m_rows.Find(uiID); }
};
