/*
 * Fallback behaviour while no game implementation overrides these calls: the three failure boxes
 * log and go straight to their ok or quit action, ignoring the other one, so a failure still leads
 * somewhere without a screen.
 */
#include "network/QJNetworkHooks.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "framework/ZBUpwardSlot.h"

ZB_DEFINE_UPWARD_SLOT(QJNetworkHooks)

void QJNetworkHooks::ShowMessageBox_NetworkRetry_Auto(Action, Action) {
    // Neither action is called, so nothing is retried and nothing quits.
    engine::Log::Error("checkServerMaintenance : no message box to ask for a retry");
}

void QJNetworkHooks::ShowMessageBox_LoginFailed(int nError, Action ok) {
    engine::Log::Error("ShowMessage_ServerLoginErrorExitGame : " + std::to_string(nError));
    if (ok) ok();
}

void QJNetworkHooks::ShowMessageBox_ClientVersion(Action, Action quit) {
    engine::Log::Error("ShowMessage_DifferentClientVersion");
    if (quit) quit();
}

void QJNetworkHooks::ShowMessageBox_BannedUser(Action, Action quit) {
    engine::Log::Error("ShowMessage_BannedUser");
    if (quit) quit();
}

void QJNetworkHooks::ForceQuit() {
    if (engine::World* w = engine::World::Current()) w->RequestQuit();
}
