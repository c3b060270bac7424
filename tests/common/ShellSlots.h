#pragma once
// The production answers of the upward slots (framework/ZBUpwardSlot.h), for tests that play the
// real screens. The game's composition root (game/QJGameRoot.cpp) installs the same classes; a test
// installs one of these sets explicitly and its own fakes over the slots it watches. Each set
// empties its slots when it goes.

#include "app/QJShellBattleLink.h"
#include "app/QJShellFrameworkHooks.h"
#include "app/QJShellMirrorHooks.h"
#include "battle/QJBattleGameDataHooks.h"

// The shell's answers: framework, connection, mirror and the battles' calls into the shell; the
// battle screen's answers to the player state (the menus' set adds to them).
struct ShellSlots {
    ShellSlots() {
        ZBFrameworkHooks::Install(&framework);
        QJNetworkHooks::Install(&mirror);
        QJBattleShellSeam::Install(&QJShellBattleLink::Shell());
        QJShellBattle::Install(&QJShellBattleLink::Battle());
        QJGameDataHooks::Install(&gameData);
    }
    ~ShellSlots() {
        ZBFrameworkHooks::Install(nullptr);
        QJNetworkHooks::Install(nullptr);
        QJBattleShellSeam::Install(nullptr);
        QJShellBattle::Install(nullptr);
        QJGameDataHooks::Install(nullptr);
    }
    QJShellFrameworkHooks framework;
    QJShellMirrorHooks mirror;
    QJBattleGameDataHooks gameData;
};
