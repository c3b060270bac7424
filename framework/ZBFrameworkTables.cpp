/*
 * Keeps a global pointer to the installed tables and answers from a static default while it is
 * null.
 */
#include "framework/ZBFrameworkTables.h"

namespace {
ZBFrameworkTables g_defaultTables;
ZBFrameworkTables* g_tables = nullptr;
}  // namespace

ZBFrameworkTables& ZBFrameworkTables::Get() { return g_tables ? *g_tables : g_defaultTables; }

void ZBFrameworkTables::Install(ZBFrameworkTables* tables) { g_tables = tables; }
