#pragma once
// The side modes' wiring into the shell below them: its calls into the side modes (the switch into
// them, the anti-macro window's set-up) go through the shell's side-mode seam, installed here once
// by the game's start-up code.

class QJModesSeams {
public:
    static void Install();
    static void Uninstall();
};
