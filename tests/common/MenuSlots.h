#pragma once
// The menus' production answers to the upward slots (framework/ZBUpwardSlot.h), as the game's
// composition root (game/QJGameRoot.cpp) installs them, for tests that load the menus.

#include "app/QJShellBattleHooks.h"
#include "app/QJShellMenuHooks.h"
#include "framework/ZBFrameworkHooks.h"
#include "gamedata/QJGameData_MirrorHooks.h"
#include "tables/QJTablesFrameworkHooks.h"
#include "tests/common/NeutralSlots.h"
#include "ui/menu/QJMenuGameDataHooks.h"
#include "ui/menu/QJMenuWindows.h"

// The menus' answers to the player state (and its records), the battles and the shell. The battles'
// calls that no overlay in the scene answers go on to next (the test's recorder), or else to the
// neutral answers; their calls into the shell get the neutral answers (BattleHooksSlot adds the
// shell's).
struct MenuSlots {
    explicit MenuSlots(QJBattleHooks* next = nullptr) {
        battleMenus.SetNext(next);
        QJGameDataHooks::Install(&gameData);
        QJBattleHooks::Install(&battleMenus);
        QJShellMenuHooks::Install(&shellMenus);
    }
    ~MenuSlots() {
        QJGameDataHooks::Install(nullptr);
        QJBattleHooks::Install(nullptr);
        QJShellMenuHooks::Install(nullptr);
    }
    QJMenuGameDataHooks gameData;
    QJMenuBattleHooks battleMenus;
    QJMenuShellMenuHooks shellMenus;
    // The menus' own upward call, to the windows above them: neutral (no reward or record
    // windows); tests of the windows install theirs over it.
    SlotWith<QJMenuWindows> windows;
};

// The menus over the battle screen without the shell: the menus' answers, the player state's
// answers to the server-state mirror, and neutral answers for the shell's slots (a test that
// watches the battles' calls into the shell installs its own QJMenuBattleHooks).
struct MenusWithoutShellSlots {
    explicit MenusWithoutShellSlots(QJBattleHooks* next = nullptr) : menus(next) {}
    MenuSlots menus;
    SlotWith<QJNetworkHooks, QJGameData_MirrorHooks> mirror;
    SlotWith<ZBFrameworkHooks, QJTablesFrameworkHooks> noShellFramework;  // the tables' texts, no shell
};

// The battle screen's calls up answered as the composition root does: the shell's answers over the
// menus' (for tests that run both, beside ShellSlots and MenuSlots).
struct BattleHooksSlot {
    explicit BattleHooksSlot(QJBattleHooks* next = nullptr) {
        hooks.SetNext(next);
        QJBattleHooks::Install(&hooks);
    }
    ~BattleHooksSlot() { QJBattleHooks::Install(nullptr); }
    BattleHooksSlot(const BattleHooksSlot&) = delete;
    BattleHooksSlot& operator=(const BattleHooksSlot&) = delete;
    QJShellBattleHooks<QJMenuBattleHooks> hooks;
};
