#pragma once
// The game's network client in a headless world, talking to a real game-server child process
// over loopback HTTPS (the server's own authority trusted, host name checked), with a recording
// stand-in for the shell's boxes and restart.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientAtServer.h"
#include "ServerProcess.h"
#include "engine/TestDriver.h"
#include "network/QJNetwork.h"
#include "tests/common/ScriptedNetworkHooks.h"

class LoopbackTest : public ::testing::Test {
protected:
    LoopbackTest();
    ~LoopbackTest() override;

    // Starts the server and points the client at it (trusting caFile, by default the server's own).
    void Start(const std::vector<std::string>& args, const std::string& caFile = {});
    // Steps frames (with a little real time for the transfers) until done() or n frames.
    void StepUntil(const std::function<bool()>& done, int n = 20000);
    // A new guest logged in; the guest id is kept by the client's preference store.
    void LoginNewGuest(const std::string& nickname = "Looper");
    // A sign-in with the stored guest id, as after a restart.
    void LoginAgain();
    // The player state from the shipped tables, for the save requests.
    void MakePlayerState();
    int64_t LedgerRows(const std::string& command);
    // The first column of the first row of a query on the server's database, or -1.
    int64_t Query(const std::string& sql);
    // Whether the object at a path under the scene's canvas is shown.
    bool Active(const std::string& path);
    uint64_t Gems();

    QJNetwork& Net() { return *m_net; }

    ServerProcess server;
    ClientAtServer m_client;
    std::unique_ptr<engine::TestDriver> m_driver;
    QJNetwork* m_net = nullptr;

    ScriptedNetworkHooks<> m_hooks;
    int retryBoxes = 0;
    QJNetworkHooks::Action lastRetry;
    std::vector<int> restarts;
    std::vector<int> loginFailed;
    int quits = 0;

    struct PlayerState;
    std::unique_ptr<PlayerState> m_state;
};
