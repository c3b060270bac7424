#pragma once
// The menus' production answers to the upward slots (framework/ZBUpwardSlot.h), as the game's
// composition root (game/QJGameRoot.cpp) installs them, for tests that load the menus.

#include "app/QJShellBattle.h"
#include "app/QJShellMenuHooks.h"
#include "framework/ZBFrameworkHooks.h"
#include "gamedata/QJGameData_MirrorHooks.h"
#include "tests/common/NeutralSlots.h"
#include "ui/menu/QJMenuGameDataHooks.h"
#include "ui/menu/QJMenuWindows.h"

// The menus' answers to the player state (and its records), the battles and the shell. The battles'
// calls that no overlay in the scene answers go on to next (the test's recorder), or else to the
// neutral answers.
struct MenuSlots {
    explicit MenuSlots(QJBattleMenuSeam* next = nullptr) {
        battleMenus.SetNext(next);
        QJGameDataHooks::Install(&gameData);
        QJBattleMenuSeam::Install(&battleMenus);
        QJShellMenuHooks::Install(&shellMenus);
    }
    ~MenuSlots() {
        QJGameDataHooks::Install(nullptr);
        QJBattleMenuSeam::Install(nullptr);
        QJShellMenuHooks::Install(nullptr);
    }
    QJMenuGameDataHooks gameData;
    QJMenuBattleMenuSeam battleMenus;
    QJMenuShellMenuHooks shellMenus;
    // The menus' own upward call, to the windows above them: neutral (no reward or record
    // windows); tests of the windows install theirs over it.
    SlotWith<QJMenuWindows> windows;
};

// The menus over the battle screen without the shell: the menus' answers, the player state's
// answers to the server-state mirror, and neutral answers for the shell's slots (the test installs
// its own QJBattleShellSeam).
struct MenusWithoutShellSlots {
    explicit MenusWithoutShellSlots(QJBattleMenuSeam* next = nullptr) : menus(next) {}
    MenuSlots menus;
    SlotWith<QJNetworkHooks, QJGameData_MirrorHooks> mirror;
    NeutralSlots<ZBFrameworkHooks, QJShellBattle> noShell;
};
