// The database stays whole when the server is killed at random moments while it writes, and
// every acknowledged change is still there afterwards.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "ServerTest.h"

namespace {

class CrashTest : public ServerTest {};

std::string queryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* p = sqlite3_column_text(st, 0);
        out = p ? reinterpret_cast<const char*>(p) : "";
    }
    sqlite3_finalize(st);
    return out;
}

TEST_F(CrashTest, DatabaseIsWholeAfterTwentyKillsMidWrite) {
    // The first start makes its keys itself, so the kills also reach the key files.
    for (const char* f : {"ca.pem", "ca.key", "server.pem", "server.key", "login.key", "login.pub"})
        std::filesystem::remove(server.Dir() / f);
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> early(0, 60);
    std::uniform_int_distribution<int> late(20, 250);
    int64_t ackedAds = 0;
    int64_t ackedSaves = 0;
    std::string guestId;
    for (int kill = 0; kill < 20; ++kill) {
        if (kill == 0) {
            // Killed while it makes its keys and database for the first time.
            const pid_t pid = fork();
            if (pid == 0) {
                execl(GAME_SERVER_BIN, GAME_SERVER_BIN, "--data", server.Dir().c_str(), "--port", "0",
                      nullptr);
                _exit(127);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(early(rng)));
            ::kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
            continue;
        }
        ASSERT_TRUE(server.Start({"--validate", "strict"})) << "start " << kill << ": " << server.Log();
        client = NewClient();
        if (guestId.empty()) {
            LoginNewGuest("Crash");
            guestId = client->GuestId();
        } else {
            client->SetGuestId(guestId);
            ASSERT_TRUE(client->Login().IsOk());
        }
        const pid_t pid = server.Pid();
        const int ms = late(rng);
        std::thread killer;
        for (int i = 0;; ++i) {
            // The advert's reward cools down: only a rewarded answer is a gem change.
            auto ads = client->Send("view_ads3", {{"viewsuccess", true}, {"adstype", 0}});
            if (!ads.IsOk()) break;
            if (ads.payload["success"] == true) ++ackedAds;
            const Json save = {{"gamedata", {{"n", ackedSaves + 1}}}, {"blob", std::string(2000 + i, 'x')}};
            auto r = client->Send("savegame", {},
                                  {{"savedata", save.dump()}, {"forcesave", "0"}, {"offlinemode", "0"}});
            if (!r.IsOk()) break;
            ++ackedSaves;
            // The kill comes at a random moment after the first writes of this run, however slow
            // the machine is.
            if (i == 0)
                killer = std::thread([pid, ms] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                    ::kill(pid, SIGKILL);
                });
        }
        if (killer.joinable()) killer.join();
        server.Stop();
    }

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(server.Database().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(queryText(db, "PRAGMA integrity_check"), "ok");
    // Every gem change sits in the same transaction as its ledger row.
    EXPECT_EQ(
        queryText(db, "SELECT gem - 500 - (SELECT COALESCE(SUM(gem_delta), 0) FROM ledger) FROM accounts"),
        "0");
    const int64_t ledger =
        std::stoll(queryText(db, "SELECT COUNT(*) FROM ledger WHERE command = 'view_ads3'"));
    // Acknowledged changes are kept; at most one unacknowledged one per kill was applied.
    EXPECT_GE(ledger, ackedAds);
    EXPECT_LE(ledger, ackedAds + 20);
    const int64_t saves = std::stoll(queryText(db, "SELECT save_count FROM saves"));
    EXPECT_GE(saves, ackedSaves);
    EXPECT_LE(saves, ackedSaves + 20);
    EXPECT_TRUE(
        TestClient::Json::parse(queryText(db, "SELECT savedata FROM saves"), nullptr, false).is_object());
    sqlite3_close(db);
    EXPECT_GE(ackedSaves, 19);
}

// A stop asked for right after the server wrote its port, before it listens, is not lost.
TEST_F(CrashTest, StopsOnTermRightAfterStart) {
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(server.Start());
        EXPECT_TRUE(server.Stop()) << "start " << i;
    }
}

}  // namespace
