/*
 * Holds the current hook object, falling back to a built-in default on null, so Get can be used
 * before Install.
 */
#include "network/QJNetwork_GameDataHooks.h"

namespace {
QJNetwork_GameDataHooks g_noHooks;
QJNetwork_GameDataHooks* g_hooks = &g_noHooks;
}  // namespace

QJNetwork_GameDataHooks& QJNetwork_GameDataHooks::Get() { return *g_hooks; }

void QJNetwork_GameDataHooks::Install(QJNetwork_GameDataHooks* pHooks) {
    g_hooks = pHooks != nullptr ? pHooks : &g_noHooks;
}

bool QJNetwork_GameDataHooks::IsInstalled() { return g_hooks != &g_noHooks; }
