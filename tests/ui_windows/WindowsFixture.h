#pragma once
// The reward and record windows in their test scene over a new player's state, with the network
// client talking to the scripted server, which answers each command with its recorded reply
// (replies/COMMAND.json) unless the test sets another; boxes the windows show are recorded.

#include <map>
#include <string>
#include <vector>

#include "battle/QJBattleShellSeam.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/ScreenNetFixture.h"
#include "ui/windows/QJWindowsInstall.h"

class WindowsTest : public ScreenNetTest {
protected:
    WindowsTest();
    ~WindowsTest() override;

    // The recorded reply of a file in replies/ (without ".json").
    static Dict Recorded(const std::string& file);
    // Loads the windows' test scene and runs its first frames.
    void LoadScreen();
    // A command the test queued no reply for gets its recording.

private:
    // The menus' answers, the player state's answers to the mirror, and neutral answers for the
    // shell and the battle screen's shell side (the connection is the test's).
    MenuSlots m_menuSlots;
    SlotWith<QJMenuWindows, QJWindowsAnswers> m_windows;  // the windows answer the menus
    // The mirror answered as the game does, the shell by the fixture's recorder.
    ScriptedNetworkSlot<QJGameData_MirrorHooks> m_mirrorSlot{m_hooks.on};
    NeutralSlots<ZBFrameworkHooks, QJShellBattle, QJBattleShellSeam> m_noShell;
};
