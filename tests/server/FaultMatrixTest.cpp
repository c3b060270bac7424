// Every injected fault against a purchase and against a save: what the game sees, and that after
// its reaction (a resend on a transport failure or code 5, a new login on any other code) nothing
// is lost and nothing is applied twice.

#include "ServerTest.h"

namespace {

enum class eSeen { Transport, Code, NotJson, Array, NoError, NoPayload, BadPayload, MissingKey };

struct cFaultCase {
    const char* fault;
    eSeen seen;
    int code;  // for eSeen::Code
};

const cFaultCase kFaults[] = {
    {"noanswer", eSeen::Transport, 0},
    {"drop", eSeen::Transport, 0},
    {"late", eSeen::Transport, 0},
    {"code5", eSeen::Code, 5},
    {"code1000", eSeen::Code, 1000},
    {"code10", eSeen::Code, 10},
    {"code777", eSeen::Code, 777},
    {"notjson", eSeen::NotJson, 0},
    {"array", eSeen::Array, 0},
    {"noerror", eSeen::NoError, 0},
    {"nopayload", eSeen::NoPayload, 0},
    {"badpayload", eSeen::BadPayload, 0},
    {"missing:KEY", eSeen::MissingKey, 0},
};

class FaultMatrixTest : public ServerTest {
protected:
    // Checks what the game would see of the faulty reply.
    void expectSeen(const cFaultCase& f, const TestClient::cReply& r, const char* key) {
        switch (f.seen) {
            case eSeen::Transport:
                EXPECT_TRUE(r.bTransport) << f.fault;
                break;
            case eSeen::Code:
                EXPECT_EQ(r.nError, f.code) << f.fault;
                break;
            case eSeen::NotJson:
                EXPECT_TRUE(r.envelope.is_null()) << f.fault << r.strBody;
                break;
            case eSeen::Array:
                EXPECT_TRUE(r.envelope.is_array()) << f.fault;
                break;
            case eSeen::NoError:
                EXPECT_TRUE(r.envelope.is_object() && !r.envelope.contains("error")) << f.fault;
                break;
            case eSeen::NoPayload:
                EXPECT_TRUE(r.nError == 0 && !r.bHavePayload) << f.fault;
                break;
            case eSeen::BadPayload:
                EXPECT_TRUE(r.nError == 0 && r.bHavePayload && r.payload.is_null()) << f.fault;
                break;
            case eSeen::MissingKey:
                EXPECT_TRUE(r.IsOk() && !r.payload.contains(key)) << f.fault << r.payload.dump();
                break;
        }
    }

    // The game's reaction: a resend for a transport failure or code 5 (twice at most, silently),
    // else a restart through a new login. Returns the reply of the resend, if any.
    std::optional<TestClient::cReply> react(const cFaultCase& f, const std::string& command, const Json& keys,
                                            const Json& after) {
        if (f.seen == eSeen::Transport || (f.seen == eSeen::Code && f.code == 5)) {
            client->SetReadTimeoutMs(5000);
            return client->Send(command, keys, after);
        }
        EXPECT_TRUE(client->Login().IsOk()) << f.fault;
        return std::nullopt;
    }

    std::string script(const cFaultCase& f, const char* command, const char* key) {
        std::string fault = f.fault;
        if (fault == "missing:KEY") fault = std::string("missing:") + key;
        return std::string(command) + ":1=" + fault;
    }
};

TEST_F(FaultMatrixTest, PurchaseIsNeverLostNorAppliedTwice) {
    const Json keys = {{"costumeid", 12}};
    for (const cFaultCase& f : kFaults) {
        SCOPED_TRACE(f.fault);
        server.Stop();
        std::error_code ec;
        std::filesystem::remove(server.Database(), ec);
        StartServer(
            {"--validate", "strict", "--late-ms", "2500", "--faults", script(f, "buy_costume", "totalGem")});
        LoginNewGuest();
        const int64_t gems = Gems();
        // Only the late answer should outlast the time-out, even on a busy machine.
        if (f.seen == eSeen::Transport) client->SetReadTimeoutMs(800);
        expectSeen(f, client->Send("buy_costume", keys), "totalGem");
        auto resent = react(f, "buy_costume", keys, Json::object());
        if (resent) {
            ASSERT_TRUE(resent->IsOk()) << resent->strBody;
            EXPECT_TRUE(resent->payload["success"].get<bool>());
        }
        // After a restart the player sees the state and buys again only what is not owned.
        const Json state = Ok("getgamedata");
        if (state["costumes"] != Json::array({12})) Ok("buy_costume", keys);
        EXPECT_EQ(Ok("getgamedata")["costumes"], Json::array({12}));
        EXPECT_EQ(Gems(), gems - 100);
        EXPECT_EQ(LedgerRows("buy_costume"), 1);
    }
}

TEST_F(FaultMatrixTest, SaveIsNeverLostNorCountedTwice) {
    const Json after = {{"savedata", Json({{"gamedata", {{"gold", "5C"}}}}).dump()},
                        {"forcesave", "0"},
                        {"offlinemode", "0"}};
    for (const cFaultCase& f : kFaults) {
        SCOPED_TRACE(f.fault);
        server.Stop();
        std::error_code ec;
        std::filesystem::remove(server.Database(), ec);
        StartServer({"--validate", "strict", "--late-ms", "2500", "--faults", script(f, "savegame", "data")});
        LoginNewGuest();
        if (f.seen == eSeen::Transport) client->SetReadTimeoutMs(800);
        expectSeen(f, client->Send("savegame", {}, after), "data");
        uint64_t acked = 0;
        if (auto resent = react(f, "savegame", {}, after)) {
            ASSERT_TRUE(resent->IsOk()) << resent->strBody;
            EXPECT_EQ(resent->payload["data"], "ok");
            acked = 1;
        }
        // The game loads with its count; when the server's copy is older it uploads again.
        Json loaded = Ok("loadgame", {}, {{"lastsaveid", acked}});
        if (loaded.contains("result")) {
            EXPECT_EQ(Ok("savegame", {}, after)["data"], "ok");
            loaded = Ok("loadgame", {}, {{"lastsaveid", 0}});
        }
        EXPECT_EQ(loaded["sc"], 1);
        EXPECT_EQ(loaded["gamedata"]["gold"], "5C");
    }
}

}  // namespace
