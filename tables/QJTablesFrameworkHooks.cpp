/*
 * Asks the table holder afresh on each call and keeps nothing, so an answer follows whatever
 * holder exists at that moment.
 */
#include "tables/QJTablesFrameworkHooks.h"

#include "tables/QJDataTableManager.h"

std::string QJTablesFrameworkHooks::GetText(std::string_view key) {
    QJDataTableManager* holder = QJDataTableManager::Instance();
    return holder ? holder->GetText(std::string(key)) : std::string(key);
}

std::string QJTablesFrameworkHooks::GetEventText(std::string_view key) {
    QJDataTableManager* holder = QJDataTableManager::Instance();
    return holder ? holder->GetEventText(std::string(key)) : std::string();
}

// prefabName is written only when the result is true: a missing holder, table or row leaves the
// caller's string as it was.
bool QJTablesFrameworkHooks::FindEventPrefabName(unsigned eventId, std::string& prefabName) {
    QJDataTableManager* holder = QJDataTableManager::Instance();
    const QJDataTable_Event* table = holder ? holder->EventTable() : nullptr;
    const QJDataTable_Event::QJEventTableData* row = table ? table->GetEventTableData(eventId) : nullptr;
    if (!row) return false;
    prefabName = row->m_PREF_NAME;
    return true;
}
