// The server's parts in-process: the fault script, the schema version, the session chain.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdlib.h>

#include <filesystem>

#include "server/QJServer_Database.h"
#include "server/QJServer_Faults.h"
#include "server/QJServer_Sessions.h"

namespace {

using K = QJServer_Faults::eKind;

// A script entry is command:attempts=fault, where attempts is one number or a range and entries
// are split by newline, comma or semicolon. Each command has its own count, so the buy_costume
// calls start at attempt 1 whatever savegame has used.
TEST(ServerFaults, ScriptCountsAttemptsPerCommand) {
    QJServer_Faults f;
    std::string err;
    ASSERT_TRUE(f.Parse(
        "savegame:1=noanswer,2-3=code5\n# a comment\nbuy_costume:2=missing:totalGem; loginnew:1=code999",
        err))
        << err;
    EXPECT_EQ(f.Next("savegame").kind, K::NoAnswer);
    // Each Next call uses up one attempt: these are attempts 2 and 3 of the range 2-3, and the
    // fourth call falls past it. An extra call here would shift every later savegame expectation.
    EXPECT_EQ(f.Next("savegame").nCode, 5);
    EXPECT_EQ(f.Next("savegame").kind, K::Code);
    EXPECT_EQ(f.Next("savegame").kind, K::None);
    EXPECT_EQ(f.Next("buy_costume").kind, K::None);
    const auto missing = f.Next("buy_costume");
    EXPECT_EQ(missing.kind, K::MissingKey);
    EXPECT_EQ(missing.strKey, "totalGem");
    EXPECT_EQ(f.Next("loginnew").nCode, 999);
    EXPECT_EQ(f.Next("getgamedata").kind, K::None);
    // In turn: no attempts part, an attempt that is no number, an unknown fault, a range that runs
    // backwards and an empty command. A rejected script leaves f empty, although a valid one was
    // loaded before the loop.
    for (const char* bad :
         {"savegame", "savegame:x=code5", "savegame:1=explode", "savegame:3-1=drop", ":1=drop"}) {
        EXPECT_FALSE(f.Parse(bad, err)) << bad;
        EXPECT_TRUE(f.Empty());
    }
}

TEST(ServerDatabase, MigratesANewFileAndRefusesANewerSchema) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "gs-parts-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so it needs the string's own
    // buffer, and dir can be built only afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::filesystem::path dir = tmpl;
    std::string err;
    {
        QJServer_Database db;
        ASSERT_TRUE(db.Open(dir / "a.db", err)) << err;
        EXPECT_EQ(db.UserVersion(), QJServer_Database::SchemaVersion());
    }
    {
        QJServer_Database again;  // a second open keeps the schema
        ASSERT_TRUE(again.Open(dir / "a.db", err)) << err;
    }
    // A plain SQLite connection raises the file's user_version to one above what this build knows,
    // then closes before the server class opens it again. The refusal must say why, hence the
    // search for "newer" in err.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "a.db").c_str(), &raw), SQLITE_OK);
    const std::string newer = "PRAGMA user_version=" + std::to_string(QJServer_Database::SchemaVersion() + 1);
    sqlite3_exec(raw, newer.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    QJServer_Database future;
    EXPECT_FALSE(future.Open(dir / "a.db", err));
    EXPECT_NE(err.find("newer"), std::string::npos) << err;
    std::filesystem::remove_all(dir);
}

// Group commit: requests join one transaction, each in a savepoint of its own; nothing is on disk
// (seen from another connection) before the group's commit, and a failed request goes alone.
TEST(ServerDatabase, AGroupCommitsItsRequestsTogetherAndARolledBackRequestAlone) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "server-group-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::filesystem::path dir = tmpl;
    std::string err;
    QJServer_Database db;
    ASSERT_TRUE(db.Open(dir / "a.db", err)) << err;
    // Created before group commit is switched on, so the table is already committed and the second
    // connection can query it while the group is still open.
    ASSERT_EQ(sqlite3_exec(db.Handle(), "CREATE TABLE g(x INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
    db.SetGroupCommit(true);
    auto insert = [&](int x) {
        const std::string sql = "INSERT INTO g VALUES(" + std::to_string(x) + ")";
        return sqlite3_exec(db.Handle(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    // Opens a fresh connection on each call, so it sees only committed rows. On an empty table
    // group_concat still gives one row, holding NULL, which the null check turns into an empty
    // string.
    auto seenElsewhere = [&] {
        sqlite3* other = nullptr;
        EXPECT_EQ(sqlite3_open((dir / "a.db").c_str(), &other), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(other, "SELECT group_concat(x) FROM (SELECT x FROM g ORDER BY x)", -1, &st,
                           nullptr);
        std::string out;
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(other);
        return out;
    };
    ASSERT_TRUE(db.Begin());
    ASSERT_TRUE(insert(1));
    ASSERT_TRUE(db.Commit());
    ASSERT_TRUE(db.Begin());
    ASSERT_TRUE(insert(2));
    db.Rollback();  // this request alone
    ASSERT_TRUE(db.Begin());
    ASSERT_TRUE(insert(3));
    ASSERT_TRUE(db.Commit());
    // Commit on a request ends only that request's part; the group stays open until FlushGroup. Of
    // the inserts 1, 2 and 3, the rolled back 2 is the one missing afterwards.
    EXPECT_TRUE(db.HaveOpenGroup());
    EXPECT_EQ(seenElsewhere(), "") << "nothing of the group before its commit";
    EXPECT_TRUE(db.FlushGroup());
    EXPECT_FALSE(db.HaveOpenGroup());
    EXPECT_EQ(seenElsewhere(), "1,3");
    EXPECT_TRUE(db.FlushGroup()) << "no group: nothing to do";
    std::filesystem::remove_all(dir);
}

TEST(ServerSessions, ANewLoginEndsTheAccountsOlderSessionsAndTheChainIsStored) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "server-sessions-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::filesystem::path dir = tmpl;
    {
        QJServer_Database db;
        std::string err;
        ASSERT_TRUE(db.Open(dir / "a.db", err)) << err;
        // Built on db, so db is declared first and outlives it.
        QJServer_Sessions s(db);
        QJServer_Cipher::Key key{};
        key[0] = 7;
        const QJServer_Cipher::IV iv{};
        // The last argument is the current time in seconds, passed in by hand, so the test can
        // move through login and expiry without waiting.
        const std::string a = s.Open(1, key, iv, 100);
        const std::string b = s.Open(2, key, iv, 100);
        EXPECT_TRUE(s.Find(a, 101));
        // The second login on account 1 ends session a, while b on account 2 must stay usable.
        const std::string a2 = s.Open(1, key, iv, 102);
        EXPECT_FALSE(s.Find(a, 103));
        EXPECT_TRUE(s.Find(a2, 103));
        // The next lookup of b is one second past the idle limit even when counted from this one
        // at 103.
        EXPECT_TRUE(s.Find(b, 103));
        // Idle sessions expire.
        EXPECT_FALSE(s.Find(b, 103 + QJServer_Sessions::kIdleSeconds + 1));

        // The time goes back to 104 here, so the far-ahead lookup of b must not have ended a2 as
        // well.
        auto found = s.Find(a2, 104);
        ASSERT_TRUE(found);
        QJServer_Cipher::IV next{};
        next[15] = 9;
        // The chain step and the cached command and reply are all set on the found session before
        // the single Store, which has to save them together.
        QJServer_Sessions::Advance(*found, iv, next);
        found->strLastCommand = "view_ads";
        found->strCachedReply = R"({"success":true})";
        ASSERT_TRUE(s.Store(*found));
    }
    // A second database handle, as after a restart, reads back the chain and the cache.
    QJServer_Database db;
    std::string err;
    ASSERT_TRUE(db.Open(dir / "a.db", err)) << err;
    QJServer_Sessions s(db);
    // Three logins less the one replaced on account 1 leave two.
    EXPECT_EQ(s.Count(), 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
