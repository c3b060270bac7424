// The side modes as the local server keeps them, in strict validation: the stage ladder priced and
// rewarded by the design table (special stages only in their daily windows), and the world raids
// with other players in them, ranked and rewarded by the damage dealt. Each scenario is checked
// against the server's database afterwards.

#include <ctime>
#include <set>
#include <string>

#include "ServerTest.h"
#include "framework/ZBDataTable_Base.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Statement.h"
#include "tables/QJDataTable_ParallelVuzezuzo.h"

namespace {

class SideModesTest : public ServerTest {
protected:
    // Starts the server with its clock at hh:mm of today (server time).
    void StartAt(int hh, int mm) {
        const int64_t now = static_cast<int64_t>(std::time(nullptr));
        const int64_t offset = (now / 86400) * 86400 + hh * 3600 + mm * 60 - now;
        StartServer({"--validate", "strict", "--clock-offset", std::to_string(offset)});
        LoginNewGuest();
    }
    // One value of the database (a side channel: the server keeps no account in memory between
    // requests).
    int64_t Sql(const std::string& sql) {
        QJServer_Database db;
        std::string err;
        EXPECT_TRUE(db.Open(server.Database(), err)) << err;
        QJServer_Statement& q = db.Query(sql.c_str());
        return q.Step() ? q.Int(0) : -1;
    }
    void Exec(const std::string& sql) {
        QJServer_Database db;
        std::string err;
        ASSERT_TRUE(db.Open(server.Database(), err)) << err;
        db.Query(sql.c_str()).Run();
    }
    // The account of the player logged in last (not one of the world's other players).
    int64_t Me() { return Sql("SELECT MAX(id) FROM accounts WHERE account_type != 'npc'"); }
    std::string MeSql() { return std::to_string(Me()); }

    Json Start(int64_t stage, int64_t ds = 0, const char* command = "startparalleldevildom") {
        return Ok(
            command,
            {{"stageid", stage}, {"ds", ds}, {"partychanged", "0"}, {"characterdata", "1_1.00 1004_1.00"}});
    }
    Json Finish(int64_t stage, int64_t checkid, bool won) {
        return Ok("finishparalleldevildom", {{"stageid", stage},
                                             {"startedcheckid", checkid},
                                             {"success", won ? 1 : 0},
                                             {"playtime", 42.5},
                                             {"characterdata", "1_120.00 1004_80.00"}});
    }
    static const QJDataTable_ParallelVuzezuzo& Table() {
        static QJDataTable_ParallelVuzezuzo table = [] {
            QJDataTable_ParallelVuzezuzo t;
            const std::string csv = readFile(std::string(GAME_SERVER_TABLES) + "/ParallelVuzezuzo.csv");
            const std::string strings =
                readFile(std::string(GAME_SERVER_TABLES) + "/ParallelVuzezuzo_String.txt");
            ZBTextAssetView view("ParallelVuzezuzo", csv);
            ZBTextAssetView texts("ParallelVuzezuzo", strings);
            EXPECT_TRUE(t.LoadDataTable(view, &texts));
            return t;
        }();
        return table;
    }
    static std::string readFile(const std::string& path);
};

std::string SideModesTest::readFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    std::string out;
    if (f == nullptr) return out;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    std::fclose(f);
    return out;
}

bool keysAre(const TestClient::Json& j, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (!j.contains(k)) {
            ADD_FAILURE() << "no \"" << k << "\" in " << j.dump();
            return false;
        }
    return true;
}

TEST_F(SideModesTest, AStageIsClearedAndLostWithTheTablesRewardsAndOneFinishPerStart) {
    StartAt(9, 0);
    const auto* row1 = Table().GetMapTableData(1);
    const auto* row2 = Table().GetMapTableData(2);
    ASSERT_TRUE(row1 && row2);

    // Only the next stage of the ladder opens.
    EXPECT_FALSE(Start(2)["result"].get<bool>());
    Json r = Start(1);
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    const int64_t check = r["started_checkid"];
    EXPECT_EQ(r["crystal"]["crystalmax"], 5);
    // A finish for another stage, or with another check id, is refused and spends the start on nothing.
    EXPECT_FALSE(Finish(2, check, true)["result"].get<bool>());
    EXPECT_FALSE(Finish(1, check + 1, true)["result"].get<bool>());
    r = Finish(1, check, true);
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(r["rewardInvaderLevel"], row1->m_CLEAR_INVADERLEVEL);
    EXPECT_EQ(r["rewardPignose"], row1->m_CLEAR_PIGNOSE);
    EXPECT_EQ(r["parallelData"]["lastclearstage_id"], 1);
    EXPECT_TRUE(keysAre(r, {"failcode", "totalPignose", "totalRaidtoken", "eventlist", "rewardRaidtoken",
                            "addedDollmileage"}));
    // The same battle finishes once.
    EXPECT_FALSE(Finish(1, check, true)["result"].get<bool>());

    // A repeat clear pays the repeat rewards; a loss pays nothing and keeps the record.
    r = Start(1);
    r = Finish(1, r["started_checkid"], true);
    EXPECT_EQ(r["rewardInvaderLevel"], row1->m_AGAIN_INVADERLEVEL);
    EXPECT_EQ(r["rewardPignose"], row1->m_AGAIN_PIGNOSE);
    r = Start(2, 50);  // for gems
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    r = Finish(2, r["started_checkid"], false);
    EXPECT_TRUE(r["result"].get<bool>());
    EXPECT_EQ(r["rewardPignose"], 0);
    EXPECT_EQ(r["parallelData"]["lastclearstage_id"], 1);

    const std::string me = MeSql();
    EXPECT_EQ(Sql("SELECT lastclear_stage FROM accounts WHERE id = " + me), 1);
    EXPECT_EQ(Sql("SELECT invader_level FROM accounts WHERE id = " + me),
              int64_t(row1->m_CLEAR_INVADERLEVEL + row1->m_AGAIN_INVADERLEVEL));
    EXPECT_EQ(Sql("SELECT value FROM owned WHERE kind = 'stage_lost' AND item = 2 AND account = " + me), 1);
    EXPECT_EQ(
        Sql("SELECT COUNT(*) FROM ledger WHERE command = 'startparalleldevildom' AND gem_delta = -50 AND "
            "account = " +
            me),
        1);
}

TEST_F(SideModesTest, ASpecialStagePlaysInsideItsWindowOnlyAndASweepNeedsTenClearsAhead) {
    StartAt(12, 30);  // inside the first window (12:00 for one hour)
    const Json windows = Ok("getparalleldata")["specialtime"];
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]["hour"], 12);
    // 10001 is open from the start; 10002 only after 11 cleared stages.
    EXPECT_FALSE(Start(10002)["result"].get<bool>());
    Json r = Start(10001);
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    r = Finish(10001, r["started_checkid"], true);
    const auto* special = Table().GetMapTableData(10001);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(r["rewardInvaderLevel"], special->m_AGAIN_INVADERLEVEL);
    // A special clear is no step of the ladder.
    EXPECT_EQ(r["parallelData"]["lastclearstage_id"], 0);

    // A sweep of stage 1 needs 11 cleared stages.
    EXPECT_FALSE(Start(1, 0, "sweepparalleldevildom")["result"].get<bool>());
    Exec("UPDATE accounts SET lastclear_stage = 11 WHERE id = " + MeSql());
    r = Start(1, 0, "sweepparalleldevildom");
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_FALSE(r.contains("started_checkid"));
    EXPECT_EQ(r["rewardInvaderLevel"], Table().GetMapTableData(1)->m_AGAIN_INVADERLEVEL);
    EXPECT_TRUE(keysAre(r, {"crystal", "totalGem", "totalPignose", "totalRaidtoken", "parallelData",
                            "earnPointData", "rewardPignose", "rewardRaidtoken", "addedDollmileage"}));
    // A doll comes with its unique id, and is in the inventory.
    if (r.contains("rewardDoll")) {
        EXPECT_EQ(
            Sql("SELECT doll_id FROM dolls WHERE uid = " + std::to_string(r["rewardDoll_ID"].get<int64_t>())),
            r["rewardDoll"].get<int64_t>());
    }
}

TEST_F(SideModesTest, ASpecialStageIsRefusedOutsideItsWindows) {
    StartAt(15, 0);
    EXPECT_FALSE(Start(10001)["result"].get<bool>());
    EXPECT_TRUE(Start(1)["result"].get<bool>());
}

TEST_F(SideModesTest, TheBigRaidIsSharedWithOtherPlayersAndRewardedByRealRank) {
    StartAt(9, 0);
    Json list = Ok("raidbig_getlist")["result"];
    ASSERT_EQ(list.size(), 1u);
    Json raid = list[0];
    EXPECT_TRUE(keysAre(raid, {"id", "name", "bg_id", "monster_id", "level", "hp_max", "hp_current",
                               "played_user", "reward_type_id", "raid_type", "my_total_played_count",
                               "my_total_damage", "playreward_dedudavudo", "playreward_raidtoken",
                               "total_pignose", "alive", "cur_played_count", "next_refilltime"}));
    EXPECT_TRUE(raid["alive"].get<bool>());
    EXPECT_EQ(raid["played_user"], 3);  // the world's other players are in it already
    EXPECT_LT(raid["hp_current"].get<int64_t>(), raid["hp_max"].get<int64_t>());
    const int64_t id = raid["id"];

    // The reward list carries the raid's reward type.
    const Json rewards = Ok("getraidrewardlist")["reward"];
    bool found = false;
    for (const Json& t : rewards)
        found = found || t["id"] == raid["reward_type_id"];
    EXPECT_TRUE(found) << rewards.dump();

    const int64_t tokens = Sql("SELECT raidtoken FROM accounts WHERE id = " + MeSql());
    const std::string costume = "1_1_1_1_1_1_1_1_1_1_1_1_1_0_0";
    int64_t hp = raid["hp_current"];
    for (int i = 0; i < 3; ++i) {
        Json r = Ok("raidbig_attack", {{"raid_id", id}, {"costume_data", costume}});
        ASSERT_TRUE(r["success"].get<bool>()) << r.dump();
        EXPECT_TRUE(keysAre(r, {"damage", "newHP", "dollCount", "isDead", "otherUsers", "addedGem",
                                "totalGem", "addedRaidToken", "totalRaidToken"}));
        EXPECT_EQ(r["newHP"].get<int64_t>(), hp - r["damage"].get<int64_t>());
        hp = r["newHP"];
        ASSERT_EQ(r["otherUsers"].size(), 3u);
        EXPECT_TRUE(keysAre(r["otherUsers"][0], {"nickname", "doll_count", "costume_data"}));
        EXPECT_EQ(r["totalRaidToken"], tokens + i + 1);  // the big raid pays tokens, it never charges them
    }
    // Three attacks a window.
    Json r = Ok("raidbig_attack", {{"raid_id", id}, {"costume_data", costume}});
    EXPECT_FALSE(r["success"].get<bool>());
    EXPECT_TRUE(r.contains("errcode"));
    EXPECT_EQ(Ok("raidbig_getlist")["result"][0]["cur_played_count"], 3);

    // A second player joins; the first sees them among the other users of the show.
    auto first = std::move(client);
    client = NewClient();
    LoginNewGuest("Second");
    r = Ok("raidbig_attack", {{"raid_id", id}, {"costume_data", costume}});
    ASSERT_TRUE(r["success"].get<bool>()) << r.dump();
    std::swap(first, client);
    EXPECT_FALSE(Ok("raidbig_getreward", {{"raid_id", id}})["success"].get<bool>());  // still alive

    // The boss falls: ranks by damage among all five attackers.
    Exec("UPDATE raids SET hp_current = 0, died = ends - 259200 + 60 WHERE id = " + std::to_string(id));
    list = Ok("raidbig_getlist")["result"];
    ASSERT_GE(list.size(), 1u);
    EXPECT_FALSE(list[0]["alive"].get<bool>());
    EXPECT_TRUE(list[0].contains("end_rewardtime"));
    const Json ranking = Ok("raidbig_getrank", {{"raid_id", id}, {"page", 0}});
    ASSERT_EQ(ranking["rankList"].size(), 5u);
    const int64_t myRank = ranking["myRank"];
    EXPECT_GT(myRank, 0);
    EXPECT_EQ(ranking["rankList"][size_t(myRank - 1)]["nickname"], "Tester");
    r = Ok("raidbig_getreward", {{"raid_id", id}});
    ASSERT_TRUE(r["success"].get<bool>()) << r.dump();
    EXPECT_EQ(r["myRank"], myRank);
    EXPECT_TRUE(keysAre(r, {"totalPignose", "totalPigcoin", "addedPignose", "addedPigcoin"}));
    EXPECT_FALSE(Ok("raidbig_getreward", {{"raid_id", id}})["success"].get<bool>());
    EXPECT_EQ(Sql("SELECT rewarded FROM raid_attacks WHERE raid = " + std::to_string(id) + " AND account = " +
                  std::to_string(Sql("SELECT id FROM accounts WHERE nickname = 'Tester'"))),
              1);
}

TEST_F(SideModesTest, ASmallRaidIsOpenedFromCrackPiecesAttackedByOthersAndRewarded) {
    StartAt(9, 0);
    Exec("UPDATE accounts SET raidtoken = 10, gem = 100 WHERE id = " + MeSql());
    // Nothing discovered yet: nothing to open.
    Json r = Ok("raidsmall_attack", {{"raid_id", 0}, {"costume_data", ""}, {"pos", "1:2"}});
    EXPECT_FALSE(r["success"].get<bool>());
    Exec("UPDATE accounts SET crackpiece_lv = 1 WHERE id = " + MeSql());
    r = Ok("raidsmall_attack",
           {{"raid_id", 0}, {"costume_data", "1_1_1_1_1_1_1_1_1_1_1_1_1_0_0"}, {"pos", "1:2"}});
    ASSERT_TRUE(r["success"].get<bool>()) << r.dump();
    EXPECT_TRUE(keysAre(r, {"raidData", "totalGem", "damage", "newHP", "dollCount", "isDead",
                            "totalRaidToken", "otherUsers"}));
    EXPECT_EQ(r["totalRaidToken"], 9);
    const int64_t mine = r["raidData"]["id"];

    Json list = Ok("raidsmall_getlist", {{"pos", "1:2"}, {"time", "0"}});
    ASSERT_GE(list["result"].size(), 4u);  // the own raid and the world's others
    const Json own = list["result"][0];
    EXPECT_TRUE(own["isMyRaid"].get<bool>());
    EXPECT_EQ(own["id"], mine);
    EXPECT_TRUE(
        keysAre(own, {"needtoken", "dsfreetime", "needds", "alive", "end_datetime", "reward_type_id"}));
    EXPECT_FALSE(own.contains("need_token"));
    EXPECT_EQ(own["needds"], 0);

    // Another player attacks the raid: they are in its show and its ranking.
    auto first = std::move(client);
    client = NewClient();
    LoginNewGuest("Second");
    Exec("UPDATE accounts SET raidtoken = 5 WHERE nickname = 'Second'");
    r = Ok("raidsmall_attack",
           {{"raid_id", mine}, {"costume_data", "2_2_2_2_2_2_2_2_2_2_2_2_2_0_0"}, {"pos", "1:2"}});
    ASSERT_TRUE(r["success"].get<bool>()) << r.dump();
    std::swap(first, client);
    // After the three free attacks the next needs gems too.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(
            Ok("raidsmall_attack", {{"raid_id", mine}, {"costume_data", ""}, {"pos", "1:2"}})["success"]
                .get<bool>());
    list = Ok("raidsmall_getlist", {{"pos", "1:2"}, {"time", "0"}});
    EXPECT_EQ(list["result"][0]["needds"], 10);
    r = Ok("raidsmall_attack", {{"raid_id", mine}, {"costume_data", ""}, {"pos", "1:2"}});
    ASSERT_TRUE(r["success"].get<bool>());
    EXPECT_EQ(r["totalGem"], 90);
    bool seesSecond = false;
    for (const Json& u : r["otherUsers"])
        seesSecond = seesSecond || u["nickname"] == "Second";
    EXPECT_TRUE(seesSecond) << r.dump();

    Exec("UPDATE raids SET hp_current = 0, died = starts + 60 WHERE id = " + std::to_string(mine));
    const Json ranking = Ok("raidsmall_getrank", {{"raid_id", mine}, {"page", 0}});
    EXPECT_EQ(ranking["myRank"], 1);  // four attacks against one
    const std::string tester = std::to_string(Sql("SELECT id FROM accounts WHERE nickname = 'Tester'"));
    const int64_t tickets = Sql("SELECT stticket FROM accounts WHERE id = " + tester);
    r = Ok("raidsmall_getreward", {{"raid_id", mine}});
    ASSERT_TRUE(r["success"].get<bool>()) << r.dump();
    EXPECT_EQ(r["myRank"], 1);
    EXPECT_EQ(r["addedSTTicket"], 1);
    EXPECT_TRUE(
        keysAre(r, {"totalPignose", "totalPigcoin", "totalSTTicket", "addedPignose", "addedPigcoin"}));
    EXPECT_EQ(Sql("SELECT stticket FROM accounts WHERE id = " + tester), tickets + 1);
    EXPECT_EQ(r["totalSTTicket"], tickets + 1);
    EXPECT_EQ(Sql("SELECT crackpiece_lv FROM accounts WHERE nickname = 'Tester'"), 0);
}

}  // namespace
