#pragma once
// Connects the shell to the server connection: the shell's requests go to QJNetwork, and the
// connection's calls up into the shell (wait overlay, boxes, restart, quit, settings, platform
// glue) are answered by the shell's own objects.

#include "app/QJShellNetwork.h"
#include "network/QJNetwork_ShellHooks.h"

class QJShellNetworkLink {
public:
    // The shell's requests, answered by QJNetwork (the QJShellNetwork slot).
    static QJShellNetwork& Network();
    // The connection's calls up into the shell (the QJNetwork_ShellHooks slot).
    static QJNetwork_ShellHooks ShellHooks();
};
