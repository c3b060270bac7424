#pragma once
// The side modes' wiring into the shell below them: its calls into the side modes (the switch into
// them, the anti-macro window's set-up) go through the shell's side-mode seam, installed here once
// by the game's start-up code.

class QJShellSideModes;
class QJRecordHooks;

class QJModesSeams {
public:
    // The side modes' one answer to the shell; the composition root installs it.
    static QJShellSideModes& SideModes();
    // The player records' answers: the menus' own, plus the party skills' calls into the stage
    // battle (recomputed stats, the party heal, the HUD's cards, the monsters' targets).
    static QJRecordHooks& RecordHooks();
    // The side modes' part of the server-state mirror's answers (the mirror's one answer is made at
    // the composition root): the day change, which sends the lobby back to its stage list.
    static void OnServerDateChanged();
    // Tests and tools that run without the root install and remove it themselves.
    static void Install();
    static void Uninstall();
};
