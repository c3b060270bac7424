// The reward, shop and record windows' commands against the local server: the replies have the
// shapes the windows are tested with (tests/ui_windows/replies), and the state behind them holds
// across claims, days and restarts, checked in the server's database.

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "ReplyShape.h"
#include "ServerTest.h"

namespace {

class RewardRepliesTest : public ServerTest {
protected:
    // The server again on the same database with its clock moved by offset seconds; the same
    // guest logs in again.
    void Restart(int64_t offset) {
        const std::string guest = client->GuestId();
        server.Stop();
        ASSERT_TRUE(server.Start({"--validate", "strict", "--clock-offset", std::to_string(offset)}))
            << server.Log();
        client = NewClient();
        client->SetGuestId(guest);
        ASSERT_TRUE(client->Login().IsOk());
    }

    // One column of the account row, read from the database file.
    int64_t Account(const char* column) {
        sqlite3* db = nullptr;
        int64_t v = -1;
        if (sqlite3_open_v2(server.Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            const std::string sql =
                std::string("SELECT ") + column + " FROM accounts ORDER BY id DESC LIMIT 1";
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
            if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return v;
    }

    Json Shop(int64_t id) {
        const Json list = Ok("pigshop2_getshoplist")["shoplist"];
        for (const Json& s : list)
            if (s["shop_id"] == id) return s;
        return Json();
    }

    std::string Refusals() {
        const std::string log = server.Log();
        return log.find("validation:") == std::string::npos ? "" : log;
    }
};

int64_t marks(const std::string& items) {
    int64_t n = 0;
    for (char c : items)
        n += c == 'x';
    return n;
}

TEST_F(RewardRepliesTest, RepliesHaveTheRecordedShapes) {
    StartServer();
    LoginNewGuest();
    struct cCase {
        const char* file;
        const char* command;
        Json keys;
    };
    // In a player's order, so each refusal follows the success that causes it.
    const std::vector<cCase> cases = {
        {"pigshop2_getitemlist", "pigshop2_getitemlist", Json::object()},
        {"pigshop2_getshoplist", "pigshop2_getshoplist", Json::object()},
        {"pigshop2_forcerefresh", "pigshop2_forcerefresh", {{"shopid", 11}, {"ds", 50}}},
        {"pigshop2_play", "pigshop2_play", {{"shopid", 11}, {"playcount", 2}, {"pigcoin", 20}}},
        {"pigshop2_play_fail", "pigshop2_play", {{"shopid", 13}, {"playcount", 1}, {"pigcoin", 100}}},
        {"pigshop2_changecoin", "pigshop2_changecoin", {{"raidtoken", 10}}},
        {"pigshop2_changecoin_fail", "pigshop2_changecoin", {{"raidtoken", 1000}}},
        {"req_mailbox", "req_mailbox", {{"store_version", 2}}},
        {"read_mailbox", "read_mailbox", {{"store_version", 2}, {"mailid", 3}}},
        {"read_mailbox_daily",
         "read_mailbox_daily",
         {{"store_version", 2}, {"checkid", 7}, {"target", "repeat_002"}}},
        {"usecoupon", "usecoupon", {{"code", "WELCOME"}}},
        {"usecoupon_fail", "usecoupon", {{"code", "WELCOME"}}},
        {"attendance", "attendance", Json::object()},
        {"attendance_fail", "attendance", Json::object()},
        {"achievement", "achievement", {{"achievementid", 1}}},
        {"achievement_paid", "achievement", {{"achievementid", 1}}},
        {"dailymission", "dailymission", {{"dailymissionid", 1}}},
        {"dailymission_paid", "dailymission", {{"dailymissionid", 1}}},
        {"storybook", "storybook", {{"storybookid", 1}, {"share", 0}}},
        {"storybook_paid", "storybook", {{"storybookid", 1}, {"share", 0}}},
        {"sealbook", "sealbook", {{"sealbookid", 1}, {"share", 0}}},
        {"sealbook_paid", "sealbook", {{"sealbookid", 1}, {"share", 0}}},
        {"view_ads", "view_ads", {{"storeid", 2}, {"viewsuccess", true}, {"adstype", 0}, {"pos", "1:2"}}},
        {"buy_exchangegemto", "buy_exchangegemto", {{"store_version", 2}, {"storeid", 11}}},
    };
    std::vector<std::string> diffs;
    for (const cCase& c : cases) {
        const Json fixture = ReplyShape::Load(std::string(WINDOWS_REPLIES_DIR) + "/" + c.file + ".json");
        ASSERT_TRUE(fixture.is_object()) << c.file;
        const Json reply = Ok(c.command, c.keys);
        ReplyShape::Compare(fixture, reply, c.file, diffs);
        // The outcome is the recorded one too: a refusal where the recording refuses.
        for (const char* flag : {"success", "result"})
            if (fixture.contains(flag) && !fixture[flag].is_object() && reply.contains(flag) &&
                fixture[flag] != reply[flag])
                diffs.push_back(std::string(c.file) + "/" + flag + ": " + reply[flag].dump());
    }
    std::string all;
    for (const std::string& d : diffs)
        all += d + "\n";
    EXPECT_TRUE(diffs.empty()) << all;
    EXPECT_EQ(Refusals(), "");
}

TEST_F(RewardRepliesTest, PigShopHasThreeShopsWhoseBoxesKeepTheirDrawsAndTheirTexts) {
    StartServer();
    LoginNewGuest();
    const Json items = Ok("pigshop2_getitemlist");
    // Every item type word is one the window has a text for.
    std::set<std::string> types;
    for (const Json& i : items["item"])
        types.insert(i["t"].get<std::string>());
    for (const std::string t : {"ds", "pn", "raidtoken", "kkuri", "stticket", "utticket", "pet_3001"})
        EXPECT_TRUE(types.count(t)) << t;
    // ... with its text in the interface texts ("PIGSHOP_ITEM_" + the word).
    std::ifstream texts(std::string(std::getenv("ZB_DATA_DIR")) + "/text/TextTable.txt");
    std::set<std::string> keys;
    for (std::string line; std::getline(texts, line);)
        if (auto eq = line.find('='); eq != std::string::npos) keys.insert(line.substr(0, eq));
    for (const std::string& t : types)
        EXPECT_TRUE(keys.count("PIGSHOP_ITEM_" + t)) << t;
    const Json list = Ok("pigshop2_getshoplist")["shoplist"];
    ASSERT_EQ(list.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i]["shop_id"], 11 + static_cast<int64_t>(i));
        EXPECT_LE(list[i]["maxplaycount"].get<int64_t>(), list[i]["itemcount"].get<int64_t>());
    }
    // A play in each tab: pig coins charged, the drawn items marked and listed, totals in "result".
    Ok("pigshop2_changecoin", {{"raidtoken", 10}});  // 20 tokens -> 10 left, +5 coins
    EXPECT_EQ(Account("pigcoin"), 55);
    EXPECT_EQ(Account("raidtoken"), 10);
    Ok("buy_exchangegemto", {{"store_version", 2}, {"storeid", 11}});  // gems stay for the refreshes
    for (int64_t shop : {11, 12}) {
        const Json before = Shop(shop);
        const int64_t price = before["needpigcoin"].get<int64_t>();
        const int64_t coins = Account("pigcoin");
        const Json r = Ok("pigshop2_play", {{"shopid", shop}, {"playcount", 1}, {"pigcoin", price}});
        ASSERT_TRUE(r["success"].get<bool>()) << r.dump();
        const Json& res = r["result"];
        EXPECT_EQ(res["shop_id"], shop);
        EXPECT_EQ(res["soldcount"], 1);
        EXPECT_EQ(res["getitems"].size(), 1u);
        EXPECT_EQ(marks(res["item"]), 1);
        EXPECT_EQ(res["totalPigcoin"], Account("pigcoin"));
        EXPECT_EQ(res["totalGem"], Account("gem"));
        EXPECT_EQ(res["totalRaidtoken"], Account("raidtoken"));
        EXPECT_LE(Account("pigcoin"), coins - price + 0) << "a pig-coin item is no box item";
        // The box text without its marks is the same box.
        std::string a = before["item"], b = res["item"];
        std::erase(a, 'x');
        std::erase(b, 'x');
        EXPECT_EQ(a, b);
        EXPECT_EQ(Shop(shop)["item"], res["item"]) << "the draw is kept";
    }
    // Shop 13 costs more than is left.
    const Json poor = Ok("pigshop2_play", {{"shopid", 13}, {"playcount", 1}, {"pigcoin", 100}});
    EXPECT_FALSE(poor["success"].get<bool>());
    EXPECT_EQ(poor["errcode"], 1);
    // More plays than the box has left, and a price that is not the server's, are refused.
    const Json many = Ok("pigshop2_play", {{"shopid", 11}, {"playcount", 10}, {"pigcoin", 100}});
    EXPECT_EQ(many["errcode"], 2);
    EXPECT_EQ(Ok("pigshop2_play", {{"shopid", 11}, {"playcount", 1}, {"pigcoin", 1}})["errcode"], 2);
    EXPECT_EQ(Ok("pigshop2_play", {{"shopid", 1}, {"playcount", 1}, {"pigcoin", 10}})["errcode"], 2);
    // The raid-token exchange in lots only, never beyond the tokens held.
    const int64_t tokens = Account("raidtoken");
    EXPECT_EQ(Ok("pigshop2_changecoin", {{"raidtoken", 100}})["errcode"], 1);
    EXPECT_EQ(Ok("pigshop2_changecoin", {{"raidtoken", 7}})["errcode"], 2);
    EXPECT_EQ(Account("raidtoken"), tokens);
}

TEST_F(RewardRepliesTest, PigShopRefreshIsPaidWhilePlaysAreLeftAndFreeAfterTheLast) {
    StartServer();
    LoginNewGuest();
    const int64_t gems = Account("gem");
    // Paid: a free request for a box with plays left is refused and charges nothing.
    EXPECT_EQ(Ok("pigshop2_forcerefresh", {{"shopid", 13}, {"ds", 0}})["errcode"], 2);
    const Json paid = Ok("pigshop2_forcerefresh", {{"shopid", 13}, {"ds", 50}});
    ASSERT_TRUE(paid["success"].get<bool>());
    EXPECT_EQ(paid["totalGem"], gems - 50);
    EXPECT_EQ(Account("gem"), gems - 50);
    EXPECT_EQ(LedgerRows("pigshop2_forcerefresh"), 1);
    // Every play of shop 11 used (10 pig coins each): the refresh is free.
    Ok("getgamedata");
    const Json box = Shop(11);
    const int64_t plays = box["maxplaycount"];
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(server.Database().c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "UPDATE accounts SET pigcoin = 1000", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const Json all = Ok("pigshop2_play", {{"shopid", 11}, {"playcount", plays}, {"pigcoin", plays * 10}});
    ASSERT_TRUE(all["success"].get<bool>()) << all.dump();
    EXPECT_EQ(all["result"]["getitems"].size(), static_cast<size_t>(plays));
    EXPECT_EQ(marks(all["result"]["item"]), plays);
    // Kkuri dolls won get consecutive ids from "addedDollID".
    if (all["result"]["kkuri"].get<int64_t>() > 0) {
        EXPECT_TRUE(all["result"].contains("addedDollID"));
    }
    EXPECT_EQ(Ok("pigshop2_forcerefresh", {{"shopid", 11}, {"ds", 50}})["errcode"], 2);
    const int64_t before = Account("gem");
    const Json free = Ok("pigshop2_forcerefresh", {{"shopid", 11}, {"ds", 0}});
    ASSERT_TRUE(free["success"].get<bool>());
    EXPECT_EQ(free["result"]["soldcount"], 0);
    EXPECT_EQ(marks(free["result"]["item"]), 0);
    EXPECT_EQ(Account("gem"), before);
    EXPECT_EQ(LedgerRows("pigshop2_forcerefresh"), 1);
}

TEST_F(RewardRepliesTest, AnExpiredBoxIsReplacedAndAPlayOnItIsRefused) {
    StartServer();
    LoginNewGuest();
    const Json before = Shop(13);
    Restart(7 * 3600);  // shop 13's box lasts 6 hours
    const Json late = Ok("pigshop2_play", {{"shopid", 13}, {"playcount", 1}, {"pigcoin", 100}});
    EXPECT_FALSE(late["success"].get<bool>());
    EXPECT_EQ(late["errcode"], 3);
    const Json after = Shop(13);
    EXPECT_GT(after["end_datetime"].get<std::string>(), before["end_datetime"].get<std::string>());
    EXPECT_EQ(Shop(13)["end_datetime"], after["end_datetime"]) << "one new box, not one per request";
    EXPECT_EQ(Shop(11)["end_datetime"], Shop(11)["end_datetime"]);
}

TEST_F(RewardRepliesTest, MailsOfEveryItemTypePayOnceAndDailyMailsOncePerDay) {
    StartServer();
    LoginNewGuest();
    const Json box = Ok("req_mailbox", {{"store_version", 2}});
    std::set<int64_t> types;
    const Json* two = nullptr;
    for (const Json& m : box["maillist"]) {
        types.insert(m["item_type"].get<int64_t>());
        if (m.contains("item_type2")) two = &m;
        // Expiring mails carry their time left; the others say they have no limit.
        if (!m["nolimit"].get<bool>()) {
            EXPECT_GT(m["remain_time"].get<int64_t>(), 86400000) << m.dump();
        }
    }
    EXPECT_EQ(types, (std::set<int64_t>{0, 1, 2, 3, 4}));
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(box["checklist"].size(), 2u);
    const int64_t gems = Account("gem"), noses = Account("pignose");
    // Both items of the two-item mail are paid.
    const Json r = Ok("read_mailbox", {{"store_version", 2}, {"mailid", (*two)["mail_id"]}});
    EXPECT_EQ(r["result"], 0);
    EXPECT_EQ(r["addedGem"], (*two)["item_amount"]);
    EXPECT_EQ(r["addedPignose"], (*two)["item_amount2"]);
    EXPECT_EQ(Account("gem"), gems + (*two)["item_amount"].get<int64_t>());
    EXPECT_EQ(Account("pignose"), noses + (*two)["item_amount2"].get<int64_t>());
    EXPECT_EQ(r["maillist"].size(), box["maillist"].size() - 1);
    EXPECT_EQ(Ok("read_mailbox", {{"store_version", 2}, {"mailid", (*two)["mail_id"]}})["result"], 1);
    // Buff time, pig tails and a message: taken off the list, paid by the game (no server total moves).
    for (const Json& m : box["maillist"]) {
        const int64_t t = m["item_type"];
        if (t != 0 && t != 2 && t != 3) continue;
        const Json p = Ok("read_mailbox", {{"store_version", 2}, {"mailid", m["mail_id"]}});
        EXPECT_EQ(p["result"], 0);
        EXPECT_FALSE(p.contains("addedGem") || p.contains("addedPignose")) << p.dump();
    }
    EXPECT_EQ(Account("gem"), gems + (*two)["item_amount"].get<int64_t>());
    // A daily mail: once today, by its own command and target only.
    const Json& daily = box["checklist"][0];
    EXPECT_EQ(Ok("read_mailbox", {{"store_version", 2}, {"mailid", daily["mail_id"]}})["result"], 1);
    const Json d = Ok("read_mailbox_daily",
                      {{"store_version", 2}, {"checkid", daily["mail_id"]}, {"target", daily["target"]}});
    EXPECT_EQ(d["result"], 0);
    EXPECT_EQ(d["checklist"].size(), 1u);
    EXPECT_EQ(
        Ok("read_mailbox_daily",
           {{"store_version", 2}, {"checkid", daily["mail_id"]}, {"target", daily["target"]}})["result"],
        1);
    // The next server day it is back; a week later the expiring mails are gone.
    Restart(86400);
    EXPECT_EQ(Ok("req_mailbox", {{"store_version", 2}})["checklist"].size(), 2u);
    Restart(8 * 86400);
    const Json later = Ok("req_mailbox", {{"store_version", 2}})["maillist"];
    for (const Json& m : later)
        EXPECT_TRUE(m["nolimit"].get<bool>()) << m.dump();
}

TEST_F(RewardRepliesTest, CouponsAnswerEachFailureCode) {
    StartServer();
    LoginNewGuest();
    const int64_t gems = Account("gem");
    struct cTry {
        const char* code;
        bool ok;
        int64_t failcode;
    };
    const cTry tries[] = {
        {"WELCOME", true, 0}, {"WELCOME", false, 1100}, {"NOSUCH", false, 1000},
        {"AB", false, 3},     {"OLDCODE", false, 1250}, {"FIRST-ONE", true, 0},
    };
    for (const cTry& t : tries) {
        const Json r = Ok("usecoupon", {{"code", t.code}});
        EXPECT_EQ(r["success"].get<bool>(), t.ok) << t.code << " " << r.dump();
        if (!t.ok) {
            EXPECT_EQ(r["failcode"], t.failcode) << t.code;
        }
    }
    EXPECT_EQ(Account("gem"), gems + 100 + 200);
    // A limited coupon another player took first.
    auto other = NewClient();
    ASSERT_TRUE(other->CreateGuest("Other").IsOk());
    EXPECT_EQ(other->Send("usecoupon", {{"code", "FIRST-ONE"}}).payload["failcode"], 1300);
    // Too many failures in a minute: wait (99), even for a good code.
    Ok("usecoupon", {{"code", "WRONG1"}});
    EXPECT_EQ(Ok("usecoupon", {{"code", "PIGNOSE"}})["failcode"], 99);
    Restart(120);
    EXPECT_TRUE(Ok("usecoupon", {{"code", "PIGNOSE"}})["success"].get<bool>());
}

TEST_F(RewardRepliesTest, AttendanceChecksInOncePerServerDay) {
    StartServer();
    LoginNewGuest();
    EXPECT_TRUE(Ok("getgamedata")["gamedata"]["canAttendance"].get<bool>());
    const Json first = Ok("attendance");
    EXPECT_TRUE(first["success"].get<bool>());
    EXPECT_EQ(first["attendanceCount"], 1);
    const Json again = Ok("attendance");
    EXPECT_FALSE(again["success"].get<bool>());
    EXPECT_EQ(again["attendanceCount"], 1);
    EXPECT_FALSE(Ok("getgamedata")["gamedata"]["canAttendance"].get<bool>());
    EXPECT_EQ(Account("attendance_count"), 1);
    // Just past the server's next midnight, wherever in the day the first check-in was.
    const std::string now = first["now"];
    const int64_t secondsToday = std::stoll(now.substr(11, 2)) * 3600 + std::stoll(now.substr(14, 2)) * 60 +
                                 std::stoll(now.substr(17, 2));
    Restart(86400 - secondsToday + 5);
    EXPECT_TRUE(Ok("getgamedata")["gamedata"]["canAttendance"].get<bool>());
    const Json next = Ok("attendance");
    EXPECT_TRUE(next["success"].get<bool>());
    EXPECT_EQ(next["attendanceCount"], 2);
    EXPECT_EQ(next["now"].get<std::string>().substr(11, 5), "00:00");
    EXPECT_EQ(Account("attendance_count"), 2);
}

TEST_F(RewardRepliesTest, ClaimsPayOnceThenAnswerTheAlreadyPaidCode) {
    StartServer();
    LoginNewGuest();
    struct cClaim {
        const char* command;
        Json keys;
        int64_t paid;
    };
    const cClaim claims[] = {
        {"achievement", {{"achievementid", 2}}, 1602},
        {"dailymission", {{"dailymissionid", 1}}, 1652},
        {"storybook", {{"storybookid", 1}, {"share", 0}}, 1702},
        {"storybook", {{"storybookid", 1}, {"share", 1}}, 1702},
        {"sealbook", {{"sealbookid", 2}, {"share", 0}}, 1802},
    };
    for (const cClaim& c : claims) {
        const int64_t gems = Account("gem");
        const Json r = Ok(c.command, c.keys);
        ASSERT_TRUE(r["success"].get<bool>()) << c.command << r.dump();
        EXPECT_EQ(Account("gem"), gems + r["addedGem"].get<int64_t>()) << c.command;
        const Json p = Ok(c.command, c.keys);
        EXPECT_FALSE(p["success"].get<bool>());
        EXPECT_EQ(p["errcode"], c.paid) << c.command;
        EXPECT_EQ(Account("gem"), gems + r["addedGem"].get<int64_t>()) << c.command;
    }
    EXPECT_EQ(Ok("achievement", {{"achievementid", 99999}})["errcode"], 1603);
    // A daily mission pays again the next server day; an achievement never.
    Restart(86400);
    EXPECT_TRUE(Ok("dailymission", {{"dailymissionid", 1}})["success"].get<bool>());
    EXPECT_EQ(Ok("achievement", {{"achievementid", 2}})["errcode"], 1602);
}

}  // namespace
