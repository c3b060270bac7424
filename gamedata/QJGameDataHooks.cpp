#include "gamedata/QJGameDataHooks.h"

namespace {
QJGameDataHooks g_noHooks;
QJGameDataHooks* g_hooks = &g_noHooks;
}  // namespace

QJGameDataHooks& QJGameDataHooks::Get() { return *g_hooks; }

void QJGameDataHooks::Install(QJGameDataHooks* pHooks) {
    g_hooks = pHooks != nullptr ? pHooks : &g_noHooks;
    if (pHooks == nullptr) g_noHooks = QJGameDataHooks();
}
