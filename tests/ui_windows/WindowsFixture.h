#pragma once
// The reward and record windows in their test scene over a new player's state, with the network
// client talking to the scripted server, which answers each command with its recorded reply
// (replies/COMMAND.json) unless the test sets another; boxes the windows show are recorded.

#include <map>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "battle/QJBattleShellSeam.h"
#include "engine/Object.h"
#include "tests/common/MenuSlots.h"

class WindowsTest : public NetTest {
protected:
    using Dict = FakeServer::Dict;

    WindowsTest();
    ~WindowsTest() override;

    // The recorded reply of a file in replies/ (without ".json").
    static Dict Recorded(const std::string& file);
    // Loads the windows' test scene and runs its first frames.
    void LoadScreen();
    bool Click(const std::string& path);
    engine::Object* Find(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        engine::Object* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const std::string& path) const;
    bool Active(const std::string& path) const;
    // The commands the server read, in order.
    std::vector<std::string> Commands() const;

    // The next replies per command (taken in order); a command without one gets its recording.
    std::map<std::string, std::vector<FakeServer::cAnswer>> m_replies;
    struct Box {
        std::string title, msg;
    };
    std::vector<Box> m_boxes;

private:
    // The menus' answers, the player state's answers to the mirror, and neutral answers for the
    // shell and the battle screen's shell side (the connection is the test's).
    MenuSlots m_menuSlots;
    SlotWith<QJNetwork_GameDataHooks, QJGameData_MirrorHooks> m_mirrorSlot;
    NeutralSlots<ZBFrameworkHooks, QJShellBattle, QJShellNetwork, QJShellSideModes, QJBattleShellSeam>
        m_noShell;
};
