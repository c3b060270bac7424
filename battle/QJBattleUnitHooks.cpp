/*
 * Answers from the installed hooks, which are borrowed and not deleted here, or from a static
 * neutral object.
 */
#include "battle/QJBattleUnitHooks.h"

namespace {
QJBattleUnitHooks g_neutral;
QJBattleUnitHooks* g_installed = nullptr;
}  // namespace

QJBattleUnitHooks& QJBattleUnitHooks::Get() { return g_installed ? *g_installed : g_neutral; }

void QJBattleUnitHooks::Install(QJBattleUnitHooks* pHooks) { g_installed = pHooks; }
