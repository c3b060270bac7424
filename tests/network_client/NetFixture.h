#pragma once
// The network client in a headless world with the scripted server behind its transport and a
// recording stand-in for the shell's boxes, overlay and restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeServer.h"
#include "engine/TestDriver.h"
#include "network/QJNetwork.h"
#include "network/QJNetworkHooks.h"
#include "tests/common/ScriptedNetworkHooks.h"

class NetTest : public ::testing::Test {
protected:
    NetTest();
    ~NetTest() override;

    // A session as if logged in (key made on the client, adopted by the server).
    void LogInDirectly();
    // The player state made from the shipped tables (for the save and time-slip requests).
    void MakePlayerState();
    void Step(int frames = 1) { m_driver->Step(frames); }
    // Steps until the queue is empty (at most n frames).
    void Drain(int n = 200);

    QJNetwork& Net() { return *m_net; }
    FakeServer& Server() { return *m_server; }
    engine::LogCapture& Log() { return m_driver->Log(); }
    // The last command request the server read.
    const FakeServer::Dict& LastRequest() const { return m_server->posts.back().request; }

    std::unique_ptr<engine::TestDriver> m_driver;
    QJNetwork* m_net = nullptr;
    FakeServer* m_server = nullptr;

    // The shell's answers (the test may set more of them), recording what it was asked to do.
    ScriptedNetworkHooks<> m_hooks;
    bool waitShown = false;
    int waitShows = 0;
    int retryBoxes = 0;
    QJNetworkHooks::Action lastRetry;
    std::vector<int> restarts;
    std::vector<int> loginFailedBoxes;
    int versionBoxes = 0;
    int bannedBoxes = 0;
    int quits = 0;
    bool restarting = false;
    int32_t loginType = 4;  // Guest
    std::vector<std::string> openedURLs;

    struct PlayerState;
    std::unique_ptr<PlayerState> m_state;
};
