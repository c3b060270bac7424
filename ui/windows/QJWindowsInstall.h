#pragma once
// The reward and record windows' wiring into the menus, installed once by the game's start-up.

class QJWindows {
public:
    // Answers the settings panel's openers (QJMenuRecordWindowsSeam) with the windows of this
    // library: a window the scene holds opens; one not built yet is logged as before.
    static void Install();
};
