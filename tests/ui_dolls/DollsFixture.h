#pragma once
// The doll window in its test scene over a new player's state, with the dolls and pets switched on
// and the network client talking to the scripted server: each command gets the reply the test
// queued for it (or an empty failure), and the boxes the window shows are recorded and confirmed.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/QJBattleShellSeam.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/ScreenNetFixture.h"

class QJBattleUI_ToyView;
class QJNetwork_GameDataEquip;

class DollsTest : public ScreenNetTest {
protected:
    DollsTest();

    // The mirror filled from an equipment reply and the server's price lists, then the scene.
    void LoadScreen(const Dict& equip);
    static Dict SampleEquip();
    void Open();
    // Runs the queued requests and a frame.
    void Settle();
    // The requests the server read for a command, in order.
    std::vector<Dict> Sent(const std::string& command) const;
    QJBattleUI_ToyView& W() const;
    QJNetwork_GameDataEquip& Equip() const;
    // The grid cell showing the doll of that unique id on the current page, or "".
    std::string CellOf(uint64_t ulID) const;
    void SetGem(uint64_t ul);

    static const std::string kWin, kGrid, kPanel, kBalloon, kEvolve;
    QJGameOnOff::cTestScope m_switches;

private:
    MenuSlots m_menuSlots;
    // The mirror answered as the game does, the shell by the fixture's recorder.
    ScriptedNetworkSlot<QJGameData_MirrorHooks> m_mirrorSlot{m_hooks.on};
    NeutralSlots<ZBFrameworkHooks, QJShellBattle, QJBattleShellSeam> m_noShell;
};
