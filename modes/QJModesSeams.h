#pragma once
// The side modes' wiring into the shell below them: its calls into the side modes (the switch into
// them, the anti-macro window's set-up) go through the shell's side-mode seam, installed here once
// by the game's start-up code.

class QJShellSideModes;
class QJGameDataHooks;
class QJNetwork_GameDataHooks;

class QJModesSeams {
public:
    // The side modes' one answer to the shell; the composition root installs it.
    static QJShellSideModes& SideModes();
    // The player state's answers: the menus' own (which extend the battle screen's and reach the
    // shell), plus the party skills' calls into the stage battle (recomputed stats, the party
    // heal, the HUD's cards, the monsters' targets).
    static QJGameDataHooks& GameDataHooks();
    // The server-state mirror's answers: the shell's own, plus the side modes' day change.
    static QJNetwork_GameDataHooks& MirrorHooks();
    // Tests and tools that run without the root install and remove it themselves.
    static void Install();
    static void Uninstall();
};
