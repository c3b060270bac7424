#pragma once
// The side modes' answers to the upward interfaces of the libraries below them, each extending the
// menus' (or the shell's) answer; the game's composition root (game/QJGameRoot.cpp) installs them,
// and tests and tools that run without it install them themselves.

class QJShellMenuHooks;
class QJGameDataHooks;

class QJModesSeams {
public:
    // The shell's calls up: the menus' answers plus the switch into the side modes and the
    // anti-macro window's set-up.
    static QJShellMenuHooks& ShellHooks();
    // The player state's answers: the menus' own (which extend the battle screen's and reach the
    // shell), plus the party skills' calls into the stage battle (recomputed stats, the party
    // heal, the HUD's cards, the monsters' targets).
    static QJGameDataHooks& GameDataHooks();
    // The side modes' part of the server-state mirror's answers (the mirror's one answer is made at
    // the composition root): the day change, which sends the lobby back to its stage list.
    static void OnServerDateChanged();
    // The mirror's crystal count, every second and after each reply: the lobby's counter and
    // recharge time, and through them the stage rows' crystals and the raid tabs' clocks.
    static void SetCrystalValues();
};
