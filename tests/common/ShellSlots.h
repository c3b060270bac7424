#pragma once
// The production answers of the upward slots (framework/ZBUpwardSlot.h), for tests that play the
// real screens. The game's composition root (game/QJGameRoot.cpp) installs the same classes; a test
// installs one of these sets explicitly and its own fakes over the slots it watches. Each set
// empties its slots when it goes.

#include "app/QJShellBattleHooks.h"
#include "app/QJShellFrameworkHooks.h"
#include "app/QJShellMirrorHooks.h"
#include "app/QJShellNetworkLink.h"
#include "battle/QJBattleGameDataHooks.h"

// The shell's answers: framework, connection, mirror and the battles' calls into the shell (over
// neutral menus); the battle screen's answers to the player state (the menus' set adds to them).
struct ShellSlots {
    ShellSlots() {
        ZBFrameworkHooks::Install(&framework);
        QJNetwork_ShellHooks::Install(QJShellNetworkLink::ShellHooks());
        QJNetwork_GameDataHooks::Install(&mirror);
        QJBattleHooks::Install(&battle);
        QJShellNetwork::Install(&QJShellNetworkLink::Network());
        QJGameDataHooks::Install(&gameData);
    }
    ~ShellSlots() {
        ZBFrameworkHooks::Install(nullptr);
        QJNetwork_ShellHooks::Reset();
        QJNetwork_GameDataHooks::Install(nullptr);
        QJBattleHooks::Install(nullptr);
        QJShellNetwork::Install(nullptr);
        QJGameDataHooks::Install(nullptr);
    }
    QJShellFrameworkHooks framework;
    QJShellMirrorHooks mirror;
    QJBattleGameDataHooks gameData;
    QJShellBattleHooks<> battle;
};
