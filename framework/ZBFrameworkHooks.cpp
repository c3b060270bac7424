#include "framework/ZBFrameworkHooks.h"

namespace {
ZBFrameworkHooks g_defaultHooks;
ZBFrameworkHooks* g_hooks = nullptr;
}  // namespace

ZBFrameworkHooks& ZBFrameworkHooks::Get() { return g_hooks ? *g_hooks : g_defaultHooks; }

void ZBFrameworkHooks::Install(ZBFrameworkHooks* hooks) { g_hooks = hooks; }
