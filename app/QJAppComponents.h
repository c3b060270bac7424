#pragma once
// Makes the shell's components creatable by name from scene files. Call once at start-up.

class QJAppComponents {
public:
    static void RegisterAll();
};
