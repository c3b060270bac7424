#include "network/QJNetwork_ShellHooks.h"

namespace {
QJNetwork_ShellHooks g_hooks;
}  // namespace

QJNetwork_ShellHooks& QJNetwork_ShellHooks::Get() { return g_hooks; }

void QJNetwork_ShellHooks::Install(const QJNetwork_ShellHooks& hooks) { g_hooks = hooks; }

void QJNetwork_ShellHooks::Reset() { g_hooks = QJNetwork_ShellHooks(); }
