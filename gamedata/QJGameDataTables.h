#pragma once
// The design-table lookups the player state makes, in one place. Each answers null (or an empty
// list) when the table holder or the table is missing, so a headless state still runs.

#include <cstdint>
#include <string>

#include "tables/QJDataTableManager.h"

namespace qjstate {

const QJDataTableManager* Tables();
const QJDataTable_Map::QJMapTableData* MapRow(uint32_t uiMapID);
const QJDataTable_Building::QJBuildingTableData* BuildingRow(uint32_t uiBuildingID);
const QJDataTable_BlessOfPig::QJBlessOfPigTableData* BlessRow(uint32_t uiID);
const QJDataTable_Costume::QJCostumeTableData* CostumeRow(uint32_t uiID);
const QJPlayerTableData* RaiderRow(uint32_t uiID);
// The interface text of the key (empty, and logged by the holder, when missing).
std::string Text(const std::string& strKey);

// Rows of a table in file order; an empty list when the table is missing.
template <class Table, class List = typename Table::List>
const List& RowsOf(const Table* table, const List& (Table::*rows)() const) {
    static const List kEmpty;
    return table != nullptr ? (table->*rows)() : kEmpty;
}

}  // namespace qjstate
