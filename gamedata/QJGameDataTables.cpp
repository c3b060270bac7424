/*
 * Looks up table rows by id, and texts by key, through the shared table manager. Each row lookup
 * fetches the manager anew, tests it and then the one table it needs, and gives nullptr if either
 * is absent, so callers must test the row before reading it.
 */
#include "gamedata/QJGameDataTables.h"

namespace qjstate {

const QJDataTableManager* Tables() { return QJDataTableManager::Instance(); }

const QJDataTable_Map::QJMapTableData* MapRow(uint32_t uiMapID) {
    const QJDataTableManager* tm = Tables();
    // The test order matters: MapTable() may be called only once tm is known to be non-null.
    return tm != nullptr && tm->MapTable() != nullptr ? tm->MapTable()->GetMapTableData(uiMapID) : nullptr;
}

const QJDataTable_Building::QJBuildingTableData* BuildingRow(uint32_t uiBuildingID) {
    const QJDataTableManager* tm = Tables();
    return tm != nullptr && tm->BuildingTable() != nullptr
               ? tm->BuildingTable()->GetBuildingTableData(uiBuildingID)
               : nullptr;
}

const QJDataTable_BlessOfPig::QJBlessOfPigTableData* BlessRow(uint32_t uiID) {
    const QJDataTableManager* tm = Tables();
    return tm != nullptr && tm->BlessOfPigTable() != nullptr
               ? tm->BlessOfPigTable()->GetBlessOfPigTableData_ByID(uiID)
               : nullptr;
}

const QJDataTable_Costume::QJCostumeTableData* CostumeRow(uint32_t uiID) {
    const QJDataTableManager* tm = Tables();
    return tm != nullptr && tm->CostumeTable() != nullptr ? tm->CostumeTable()->GetCostumeTableData(uiID)
                                                          : nullptr;
}

const QJPlayerTableData* RaiderRow(uint32_t uiID) {
    const QJDataTableManager* tm = Tables();
    return tm != nullptr && tm->RaiderTable() != nullptr ? tm->RaiderTable()->GetRaiderTableData(uiID)
                                                         : nullptr;
}

// Without a manager the result is an empty string, not the key; being returned by value, it
// doesn't depend on the tables' lifetime.
std::string Text(const std::string& strKey) {
    const QJDataTableManager* tm = Tables();
    return tm != nullptr ? tm->GetText(strKey) : std::string();
}

}  // namespace qjstate
