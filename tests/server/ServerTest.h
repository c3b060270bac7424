#pragma once
// The fixture of the tests that talk to a running server: one server per test on a free loopback
// port with its own data folder, and a client that logged in as a new guest.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServerProcess.h"
#include "TestClient.h"

class ServerTest : public ::testing::Test {
protected:
    using Json = TestClient::Json;

    // Starts the server with args and logs a new guest in.
    void StartServer(const std::vector<std::string>& args = {"--validate", "strict"}) {
        ASSERT_TRUE(server.Start(args)) << server.Log();
        client = NewClient();
    }
    std::unique_ptr<TestClient> NewClient() {
        return std::make_unique<TestClient>(server.Port(), server.CaFile(), server.Dir() / "login.pub");
    }
    void LoginNewGuest(const std::string& nickname = "Tester") {
        auto r = client->CreateGuest(nickname);
        ASSERT_TRUE(r.IsOk()) << r.strBody << server.Log();
    }
    // A command that must succeed; its payload.
    Json Ok(const std::string& command, const Json& keys = Json::object(),
            const Json& after = Json::object()) {
        auto r = client->Send(command, keys, after);
        EXPECT_TRUE(r.IsOk()) << command << ": " << r.strBody;
        return r.payload;
    }
    int64_t Gems() { return Ok("getgamedata")["gamedata"]["gem"].get<int64_t>(); }
    // Rows of the gem ledger for a command (each applied change is one row).
    int64_t LedgerRows(const std::string& command);

    ServerProcess server;
    std::unique_ptr<TestClient> client;
};
