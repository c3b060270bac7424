// Floods without a login and with one: new accounts, client logs and reward commands are rate
// limited per address and per account, stored client logs are capped, and the dungeon advert's
// reward has a cool-down.

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "ServerTest.h"

namespace {

// Seconds since t0: the buckets refill while a loaded machine runs the flood.
int elapsedSeconds(std::chrono::steady_clock::time_point t0) {
    return static_cast<int>(
               std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - t0)
                   .count()) +
           1;
}

class FloodTest : public ServerTest {
protected:
    void SetUp() override { StartServer(); }
    int64_t Count(const char* sql) {
        sqlite3* db = nullptr;
        int64_t n = -1;
        if (sqlite3_open_v2(server.Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                n = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return n;
    }
    static std::string Base64(const std::string& s) {
        return QJNetwork_Crypto::ToBase64(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    }
};

TEST_F(FloodTest, NewAccountsFromOneAddressAreCapped) {
    int created = 0, limited = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 30; ++i) {
        auto c = NewClient();
        const auto r = c->CreateGuest("Flood" + std::to_string(i));
        created += r.IsOk() ? 1 : 0;
        limited += r.nError == 1003 ? 1 : 0;
    }
    // A burst of 20, then one every 3 s.
    EXPECT_GE(created, 20);
    EXPECT_LE(created, 20 + elapsedSeconds(t0) / 3 + 1);
    EXPECT_GE(limited, 1);
    EXPECT_EQ(created + limited, 30);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM accounts"), created);
    // Logging in to an account that exists is not a creation.
    EXPECT_TRUE(client->Login().nError == 700 || client->Login().IsOk());
}

TEST_F(FloodTest, ClientLogsAreRateLimitedAndTheStoreIsCapped) {
    int stored = 0, limited = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) {
        const auto r = client->Post("/cl", {{"cl", Base64("log " + std::to_string(i))}});
        stored += r.nError == 0 ? 1 : 0;
        limited += r.nError == 1003 ? 1 : 0;
    }
    EXPECT_GE(stored, 30);
    EXPECT_LE(stored, 30 + elapsedSeconds(t0));
    EXPECT_EQ(stored + limited, 50);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM client_logs"), stored);

    // At the cap, each new log pushes out the oldest.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(server.Database().c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    ASSERT_EQ(sqlite3_exec(db,
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                           "INSERT INTO client_logs(account, text, at) SELECT NULL, 'old', 0 FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM client_logs"), 10000);
    const int64_t oldest = Count("SELECT MIN(id) FROM client_logs");
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // two tokens back
    ASSERT_EQ(client->Post("/cl", {{"cl", Base64("newest")}}).nError, 0);
    ASSERT_EQ(client->Post("/cl", {{"cl", Base64("newest")}}).nError, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM client_logs"), 10000);
    EXPECT_EQ(Count("SELECT MIN(id) FROM client_logs"), oldest + 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM client_logs WHERE text = 'newest'"), 2);
}

TEST_F(FloodTest, RewardCommandsAreRateLimitedAndTheDungeonAdvertCoolsDown) {
    LoginNewGuest();
    const int64_t gems = Gems();
    auto first = client->Send("view_ads3", {{"viewsuccess", true}, {"adstype", 0}});
    ASSERT_TRUE(first.IsOk()) << first.strBody;
    EXPECT_TRUE(first.payload["success"].get<bool>());
    auto again = client->Send("view_ads3", {{"viewsuccess", true}, {"adstype", 0}});
    ASSERT_TRUE(again.IsOk()) << again.strBody;
    EXPECT_FALSE(again.payload["success"].get<bool>());
    EXPECT_EQ(again.payload["addedGemBonus"], 0);
    EXPECT_EQ(Gems(), gems + 2);
    EXPECT_EQ(LedgerRows("view_ads3"), 1);

    int answered = 0, limited = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 40; ++i) {
        const auto r = client->Send("view_ads3", {{"viewsuccess", true}, {"adstype", 0}});
        answered += r.IsOk() ? 1 : 0;
        limited += r.nError == 1003 ? 1 : 0;
        // A refusal does not move the chain on: the game logs in again, as after any other code.
        if (r.nError == 1003) {
            ASSERT_TRUE(client->Login().IsOk());
        }
    }
    // The two calls before took two tokens of the burst of 30.
    EXPECT_LE(answered, 28 + elapsedSeconds(t0));
    EXPECT_GE(limited, 1);
    EXPECT_EQ(answered + limited, 40);
    EXPECT_EQ(LedgerRows("view_ads3"), 1);
    // Other commands go on.
    EXPECT_EQ(Gems(), gems + 2);
}

}  // namespace
