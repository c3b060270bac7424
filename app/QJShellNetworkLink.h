#pragma once
// Connects the shell to the server connection: the shell's requests go to QJNetwork, and the
// connection's calls up into the shell (wait overlay, boxes, restart, quit, settings, platform
// glue) are answered by the shell's own objects.

class QJShellNetworkLink {
public:
    // Installs both directions once, at start-up.
    static void Install();
};
