#pragma once
// A screen in its test scene over a new player's state, the network client talking to the scripted
// server: each command gets the next reply the test queued for it (else the fixture's own), and the
// boxes the shell's overlay shows are recorded, their OK pressed while m_bConfirm holds. Paths are under the
// scene's canvas. The derived fixture calls StartSession once its own switches and slots are set.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "engine/Object.h"
#include "tests/common/ShellBox.h"

class ScreenNetTest : public NetTest {
protected:
    using Dict = FakeServer::Dict;

    ~ScreenNetTest() override;

    // The player state, a direct log-in, the boxes recorded and the server's answers wired;
    // `unqueued` answers a command the test queued nothing for.
    void StartSession(std::function<FakeServer::cAnswer(const std::string& command)> unqueued);

    // Queues the next reply of one command.
    void Reply(const std::string& command, const Dict& payload) {
        m_replies[command].push_back({.payload = payload});
    }
    bool Click(const std::string& path);
    // Runs the frame that answers a box the last action showed, then until the requests are answered.
    void Drain(int n = 200) {
        Step(1);
        NetTest::Drain(n);
    }
    engine::Object* Find(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        engine::Object* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const std::string& path) const;
    bool Active(const std::string& path) const;
    bool Enabled(const std::string& path) const;
    // The commands the server read, in order.
    std::vector<std::string> Commands() const;

    // The next replies per command, taken in order.
    std::map<std::string, std::vector<FakeServer::cAnswer>> m_replies;
    // The boxes the shell's overlay showed, each answered as it came up (at the end of its frame):
    // a two-button box with OK while m_bConfirm holds, else Cancel.
    struct Box {
        std::string title, msg;
    };
    std::vector<Box> m_boxes;
    bool m_bConfirm = true;
    shellbox::Reader* m_reader = nullptr;
};
