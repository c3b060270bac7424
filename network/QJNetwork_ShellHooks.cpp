/*
 * Keeps the one set of shell callbacks that Get hands out by reference, with a flag for whether it
 * was installed; Get on an empty slot reports to ZBUpwardSlots and still returns the set, whose
 * entries are then empty.
 */
#include "network/QJNetwork_ShellHooks.h"

#include "framework/ZBUpwardSlot.h"

namespace {
QJNetwork_ShellHooks g_hooks;
bool g_installed = false;
bool g_reported = false;
[[maybe_unused]] const bool g_registered =
    ZBUpwardSlots::Register("QJNetwork_ShellHooks", [] { return g_installed; });
}  // namespace

QJNetwork_ShellHooks& QJNetwork_ShellHooks::Get() {
    if (!g_installed) ZBUpwardSlots::OnEmptyCall("QJNetwork_ShellHooks", g_reported);
    return g_hooks;
}

void QJNetwork_ShellHooks::Install(const QJNetwork_ShellHooks& hooks) {
    g_hooks = hooks;
    g_installed = true;
    g_reported = false;
}

void QJNetwork_ShellHooks::Install(const QJNetwork_ShellHooks* hooks) { hooks ? Install(*hooks) : Reset(); }

void QJNetwork_ShellHooks::Reset() {
    g_hooks = QJNetwork_ShellHooks();
    g_installed = false;
}
