#pragma once
// The side modes' answers to the layers below them: the shell's calls into the side modes (the
// switch into them, the anti-macro window's set-up), the player records' calls into the stage
// battle and the mirror's day change. The composition root (game/QJGameRoot.cpp) installs them;
// tests and tools that run without it install SideModes() themselves.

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
};
