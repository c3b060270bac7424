// The saved game by save count, purchases, and the session's vector chain through lost replies.

#include <sqlite3.h>

#include "ServerTest.h"

namespace {

class SaveAndChainTest : public ServerTest {};

TEST_F(SaveAndChainTest, LoadgameBySaveCountAndDeltaUploads) {
    StartServer();
    LoginNewGuest();
    // No copy on the server: the game is asked for its own first.
    EXPECT_TRUE(Ok("loadgame", {}, {{"lastsaveid", 0}}).contains("result"));
    auto save = [&](const Json& dict) {
        return Ok("savegame", {}, {{"savedata", dict.dump()}, {"forcesave", "0"}, {"offlinemode", "0"}});
    };
    EXPECT_EQ(save({{"gamedata", {{"gold", "1A"}}}, {"building", 1}, {"statistics", {{"kills", 7}}}})["data"],
              "ok");
    Json loaded = Ok("loadgame", {}, {{"lastsaveid", 0}});
    EXPECT_EQ(loaded["sc"], 1);
    EXPECT_EQ(loaded["statistics"]["kills"], 7);
    // A later upload carries only what changed: the other entries stay.
    EXPECT_EQ(save({{"gamedata", {{"gold", "2B"}}}, {"building", 2}})["data"], "ok");
    loaded = Ok("loadgame", {}, {{"lastsaveid", 2}});
    EXPECT_EQ(loaded["sc"], 2);
    EXPECT_EQ(loaded["gamedata"]["gold"], "2B");
    EXPECT_EQ(loaded["statistics"]["kills"], 7);
    // A local copy newer than the server's is asked for.
    EXPECT_TRUE(Ok("loadgame", {}, {{"lastsaveid", 3}}).contains("result"));
    // A save that is no dictionary is refused and stores nothing.
    EXPECT_NE(Ok("savegame", {}, {{"savedata", "[1,2]"}, {"forcesave", "0"}, {"offlinemode", "0"}})["data"],
              "ok");
    EXPECT_EQ(Ok("loadgame", {}, {{"lastsaveid", 0}})["sc"], 2);
    // Progress survives a restart of the server.
    server.Stop();
    ASSERT_TRUE(server.Start({"--validate", "strict"}));
    auto again = NewClient();
    again->SetGuestId(client->GuestId());
    ASSERT_TRUE(again->Login().IsOk());
    EXPECT_EQ(again->Send("loadgame", {}, {{"lastsaveid", 2}}).payload["gamedata"]["gold"], "2B");
}

TEST_F(SaveAndChainTest, PurchaseIsChargedOnceAndRefusedWhenOwnedOrUnaffordable) {
    StartServer();
    LoginNewGuest();
    const int64_t gems = Gems();
    Json r = Ok("buy_costume", {{"costumeid", 13}});  // 300 gems in the shipped table
    EXPECT_TRUE(r["success"].get<bool>());
    EXPECT_EQ(r["totalGem"], gems - 300);
    r = Ok("buy_costume", {{"costumeid", 13}});
    EXPECT_FALSE(r["success"].get<bool>());
    EXPECT_EQ(r["totalGem"], gems - 300);
    EXPECT_EQ(Ok("getgamedata")["costumes"], Json::array({13}));
    r = Ok("buy_costume", {{"costumeid", 14}});  // more than what is left
    EXPECT_FALSE(r["success"].get<bool>());
    EXPECT_EQ(LedgerRows("buy_costume"), 1);
}

TEST_F(SaveAndChainTest, GloryLevelsComeBackWithTheSavedGameAndUnknownGloryIsRefused) {
    StartServer();
    LoginNewGuest();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(server.Database().c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 2000);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE accounts SET pignose = 500", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    Ok("savegame", {},
       {{"savedata", R"({"gamedata":{"gold":"1A"}})"}, {"forcesave", "0"}, {"offlinemode", "0"}});
    Json r = Ok("glorylvup", {{"gloryid", 2}, {"level", 1}, {"pignose", 110}, {"ds", 0}});
    EXPECT_TRUE(r["result"].get<bool>()) << server.Log();
    EXPECT_EQ(r["totalPignose"], 390);
    r = Ok("glorylvup", {{"gloryid", 99}, {"level", 1}, {"pignose", 110}, {"ds", 0}});
    EXPECT_FALSE(r["result"].get<bool>());
    EXPECT_EQ(r["failcode"], 3);
    EXPECT_EQ(r["totalPignose"], 390);
    // The game reads its glory levels from the saved game; uploads never carry them.
    const Json loaded = Ok("loadgame", {}, {{"lastsaveid", 0}});
    EXPECT_EQ(loaded.value("glory_02", -1), 1) << loaded.dump();
    EXPECT_FALSE(loaded.contains("glory_99"));
    EXPECT_EQ(loaded["gamedata"]["gold"], "1A");
}

// The glory price the server charges: pig noses below every tenth level, gems at it, forced levels
// with their extra gems; a short gem price, a pig-nose price at a gem level, a skipped level or an
// empty wallet is refused and charges nothing.
TEST_F(SaveAndChainTest, GloryLevelsChargeTheirPriceInTheirCurrencyAndRefusalsChargeNothing) {
    StartServer();
    LoginNewGuest();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(server.Database().c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 2000);
    auto exec = [&](const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };
    struct cCase {
        int64_t level, next, pignose, ds, gems;  // gems: the wallet's before the request
        bool ok;
        int64_t failcode;
    };
    const cCase cases[] = {
        {9, 10, 0, 200, 1000, true, 0},     // a tenth level: 200 gems
        {10, 11, 210, 100, 1000, true, 0},  // forced one above: 210 pig noses and 100 gems
        {19, 20, 0, 500, 1000, true, 0},    // a tenth level forced two above: 300 + 200 gems
        {29, 30, 0, 100, 1000, false, 3},   // less than the gem price
        {30, 31, 0, 410, 1000, false, 3},   // a pig-nose level paid in gems
        {5, 7, 170, 0, 1000, false, 3},     // a skipped level
        {9, 10, 0, 200, 199, false, 1},     // too few gems
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " to " + std::to_string(c.next));
        exec("UPDATE accounts SET pignose = 1000, gem = " + std::to_string(c.gems));
        exec("INSERT OR REPLACE INTO owned(account, kind, item, value) SELECT id, 'glory', 3, " +
             std::to_string(c.level) + " FROM accounts");
        const Json r =
            Ok("glorylvup", {{"gloryid", 3}, {"level", c.next}, {"pignose", c.pignose}, {"ds", c.ds}});
        EXPECT_EQ(r["result"], c.ok) << r.dump();
        if (!c.ok) {
            EXPECT_EQ(r["failcode"], c.failcode);
        }
        EXPECT_EQ(r["totalPignose"], c.ok ? 1000 - c.pignose : 1000);
        EXPECT_EQ(r["totalGem"], c.ok ? c.gems - c.ds : c.gems);
    }
    sqlite3_close(db);
}

TEST_F(SaveAndChainTest, TimeSlipKindsChargeGemsOrATicketAndRefuseTheRest) {
    StartServer();
    LoginNewGuest();
    auto slip = [&](int type) {
        return Ok("timeslipnew", {{"type", type},
                                  {"DungeonStage", 3},
                                  {"DungeonDistTarget", 100},
                                  {"pos", "1:2"},
                                  {"savedata", "{}"}});
    };
    const int64_t gems = Gems();
    ASSERT_GE(gems, 500);
    ASSERT_LT(gems, 1500);
    Json r = slip(1);  // super for 500 gems
    EXPECT_TRUE(r["success"].get<bool>());
    EXPECT_EQ(r["totalGem"], gems - 500);
    EXPECT_FALSE(slip(2)["success"].get<bool>());  // ultra for 1000 gems: not enough left
    const int64_t tickets = r["totalSTTicket"].get<int64_t>();
    r = slip(11);  // super for a ticket
    EXPECT_EQ(r["success"].get<bool>(), tickets > 0);
    EXPECT_EQ(r["totalGem"], gems - 500);
    for (int type : {3, 7, 13, -1})
        EXPECT_FALSE(slip(type)["success"].get<bool>()) << type;
    EXPECT_TRUE(slip(0)["success"].get<bool>());
    EXPECT_EQ(LedgerRows("timeslipnew"), 1);
}

// The game reverts to the previous vector when a reply is lost and sends again: the server
// answers from its cache, charges once, and the chain goes on in step.
TEST_F(SaveAndChainTest, LostRepliesAreAnsweredFromTheCacheAndTheChainStaysInStep) {
    StartServer({"--validate", "strict", "--late-ms", "2500", "--faults",
                 "buy_costume:1=noanswer;buy_gop_lvup:1=late;savegame:2=noanswer"});
    LoginNewGuest();
    const int64_t gems = Gems();
    EXPECT_TRUE(client->Send("buy_costume", {{"costumeid", 12}}).bTransport);
    Json r = Ok("buy_costume", {{"costumeid", 12}});
    EXPECT_TRUE(r["success"].get<bool>());
    EXPECT_EQ(r["totalGem"], gems - 100);

    client->SetReadTimeoutMs(800);
    EXPECT_TRUE(client->Send("buy_gop_lvup", {{"gopid", 10101}}).bTransport);  // the answer comes too late
    client->SetReadTimeoutMs(5000);
    r = Ok("buy_gop_lvup", {{"gopid", 10101}});
    EXPECT_EQ(r["newlevel"], 1);
    EXPECT_EQ(LedgerRows("buy_gop_lvup"), 1);

    // A resent upload is built anew: the newer data is merged in, counted as one save, and what
    // the earlier saves stored stays.
    const Json earlier = {
        {"savedata", Json({{"other", 5}}).dump()}, {"forcesave", "0"}, {"offlinemode", "0"}};
    EXPECT_EQ(Ok("savegame", {}, earlier)["data"], "ok");
    const Json first = {
        {"savedata", Json({{"gamedata", 1}}).dump()}, {"forcesave", "0"}, {"offlinemode", "0"}};
    const Json second = {
        {"savedata", Json({{"gamedata", 2}}).dump()}, {"forcesave", "0"}, {"offlinemode", "0"}};
    EXPECT_TRUE(client->Send("savegame", {}, first).bTransport);
    EXPECT_EQ(Ok("savegame", {}, second)["data"], "ok");
    Json loaded = Ok("loadgame", {}, {{"lastsaveid", 2}});
    EXPECT_EQ(loaded["sc"], 2);
    EXPECT_EQ(loaded["gamedata"], 2);
    EXPECT_EQ(loaded["other"], 5);

    // Still in step: later requests decipher and are answered.
    EXPECT_EQ(Ok("getgamedata")["gamedata"]["gem"], Gems());
    EXPECT_EQ(server.Log().find("does not decipher"), std::string::npos) << server.Log();
}

// The server is killed after it applied a purchase and before the game read the answer: the
// resend to the restarted server is answered from the stored cache, and the chain goes on.
TEST_F(SaveAndChainTest, AResendAfterAKillBetweenApplyAndAcknowledgeIsAppliedOnce) {
    StartServer({"--validate", "strict", "--faults", "buy_costume:1=noanswer;savegame:1=noanswer"});
    LoginNewGuest();
    const int64_t gems = Gems();
    EXPECT_TRUE(client->Send("buy_costume", {{"costumeid", 12}}).bTransport);
    server.Stop(true);
    ASSERT_TRUE(server.Start({"--validate", "strict"})) << server.Log();
    client->SetPort(server.Port());
    Json r = Ok("buy_costume", {{"costumeid", 12}});
    EXPECT_TRUE(r["success"].get<bool>()) << r.dump();
    EXPECT_EQ(r["totalGem"], gems - 100);
    EXPECT_EQ(LedgerRows("buy_costume"), 1);
    EXPECT_EQ(Gems(), gems - 100);
    EXPECT_NE(server.Log().find("resend answered from the cache"), std::string::npos) << server.Log();
}

// A request that gave up (no retry box) is followed by a different one under the same vector:
// that one is new and must be applied, not answered from the cache.
TEST_F(SaveAndChainTest, ADifferentRequestAfterALostReplyIsAppliedAsNew) {
    StartServer({"--validate", "strict", "--faults", "req_notice:1-3=noanswer"});
    LoginNewGuest();
    const Json after = {{"checkMailBox", false}, {"store_version", 2}};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(client->Send("req_notice", {}, after).bTransport);
    Json r = Ok("buy_costume", {{"costumeid", 12}});
    EXPECT_TRUE(r.contains("success")) << r.dump();
    EXPECT_EQ(LedgerRows("buy_costume"), 1);
}

}  // namespace
