#pragma once
// The travel-point panel and the point window in their test scene (the shared panels holder with
// the toasts) over a new player's state, the network client talking to the scripted server, which
// answers each command with the reply the test queued (an empty dictionary otherwise); boxes are
// recorded and their OK pressed.

#include <map>
#include <string>
#include <vector>

#include "battle/QJBattleShellSeam.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/ScreenNetFixture.h"
#include "ui/dolls/QJPointsWiring.h"

// The screens' answers to the mirror, with the top controller's game mode the test sets.
struct TestMirrorHooks : QJPointsMirrorHooks {
    eGameMode GameMode() override { return mode; }
    eGameMode mode = eGameMode::Battle;
};

class PointsTest : public ScreenNetTest {
protected:
    PointsTest();

    // Loads the test scene and sets the shared panels up.
    void LoadScreen();
    // The mirror's server clock set to a time (server form, "yyyy-MM-ddTHH:mm:ssZ").
    void SetServerNow(const std::string& strNow);
    void AdvanceServerSeconds(double seconds);

    QJGameOnOff::cTestScope m_switches;
    // The mirror answered as the game does, the shell by the fixture's recorder.
    ScriptedNetworkSlot<TestMirrorHooks> m_mirrorSlot{m_hooks.on};

private:
    MenuSlots m_menuSlots;
    NeutralSlots<ZBFrameworkHooks, QJShellBattle, QJBattleShellSeam> m_noShell;
};

// A "getrank" reply of n entries from rank lFirst, the player's rank and grade when given.
FakeServer::Dict RankReply(int n, int64_t lFirst, const std::string& strNow, int64_t lMyRank = -2,
                           int64_t lMyGrade = 0);
