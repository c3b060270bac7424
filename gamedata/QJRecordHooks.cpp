#include "gamedata/QJRecordHooks.h"

namespace {
QJRecordHooks g_noHooks;
QJRecordHooks* g_pHooks = &g_noHooks;
}  // namespace

QJRecordHooks& QJRecordHooks::Get() { return *g_pHooks; }

void QJRecordHooks::Install(QJRecordHooks* pHooks) { g_pHooks = pHooks != nullptr ? pHooks : &g_noHooks; }
