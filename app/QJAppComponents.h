#pragma once
// Makes the shell's components creatable by name from scene files and installs the shell's hooks
// into the framework and the player state. Call once at start-up.

class QJAppComponents {
public:
    static void RegisterAll();
    // The shell's framework hooks and its player-state hooks (the battles may install their own
    // player-state hooks, derived from the shell's, afterwards).
    static void InstallHooks();
};
