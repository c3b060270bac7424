#pragma once
// The doll window in its test scene over a new player's state, with the dolls and pets switched on
// and the network client talking to the scripted server: each command gets the reply the test
// queued for it (or an empty failure), and the boxes the window shows are recorded and confirmed.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "battle/QJBattleShellSeam.h"
#include "engine/Object.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/MenuSlots.h"

class QJBattleUI_ToyView;
class QJNetwork_GameDataEquip;

class DollsTest : public NetTest {
protected:
    using Dict = FakeServer::Dict;

    DollsTest();
    ~DollsTest() override;

    // The mirror filled from an equipment reply and the server's price lists, then the scene.
    void LoadScreen(const Dict& equip);
    static Dict SampleEquip();
    void Open();
    // Queues the reply of one command.
    void Reply(const std::string& command, const Dict& payload);
    bool Click(const std::string& path);
    // Runs the queued requests and a frame.
    void Settle();
    engine::Object* Find(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        engine::Object* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const std::string& path) const;
    bool Active(const std::string& path) const;
    bool Enabled(const std::string& path) const;
    // The requests the server read for a command, in order.
    std::vector<Dict> Sent(const std::string& command) const;
    QJBattleUI_ToyView& W() const;
    QJNetwork_GameDataEquip& Equip() const;
    // The grid cell showing the doll of that unique id on the current page, or "".
    std::string CellOf(uint64_t ulID) const;
    void SetGem(uint64_t ul);

    static const std::string kWin, kGrid, kPanel, kBalloon, kEvolve;

    std::map<std::string, std::vector<FakeServer::cAnswer>> m_replies;
    struct Box {
        std::string title, msg;
    };
    std::vector<Box> m_boxes;
    bool m_bConfirm = true;
    QJGameOnOff::cTestScope m_switches;

private:
    MenuSlots m_menuSlots;
    SlotWith<QJNetwork_GameDataHooks, QJGameData_MirrorHooks> m_mirrorSlot;
    NeutralSlots<ZBFrameworkHooks, QJShellBattle, QJShellNetwork, QJShellSideModes, QJBattleShellSeam>
        m_noShell;
};
