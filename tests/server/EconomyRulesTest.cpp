// The server's economy rules at their edges: the attendance row a day pays, and a grace node at
// its maximum level. The account is set up in the database while the server is down.

#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "ServerTest.h"

namespace {

class EconomyRulesTest : public ServerTest {
protected:
    // Runs statements on the stopped server's database, then starts it and logs in again.
    void EditAndRestart(const std::string& sql) {
        server.Stop();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(server.Database().c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
        ASSERT_TRUE(server.Start({"--validate", "strict"})) << server.Log();
        auto again = NewClient();
        again->SetGuestId(client->GuestId());
        ASSERT_TRUE(again->Login().IsOk());
        client = std::move(again);
    }
};

struct AttendanceRow {
    std::string type;
    int64_t value = 0;
};

// The shipped attendance table, in row order (three header lines, then ID,REWARD_TYPE,VALUE).
std::vector<AttendanceRow> AttendanceRows() {
    std::ifstream in(std::string(std::getenv("ZB_DATA_DIR")) + "/table/AttendanceTable.csv");
    std::vector<AttendanceRow> rows;
    std::string line;
    for (int i = 0; i < 3 && std::getline(in, line); ++i) {
    }
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::string id, type, value;
        if (!std::getline(ss, id, ',') || !std::getline(ss, type, ',') || !std::getline(ss, value, ','))
            continue;
        rows.push_back({type, std::stoll(value)});
    }
    return rows;
}

int64_t Paid(const TestClient::Json& r, const std::string& type) {
    const char* key = type == "gem" ? "addedGem" : "addedPignose";
    return r.contains(key) ? r[key].get<int64_t>() : -1;
}

}  // namespace

TEST_F(EconomyRulesTest, AttendancePaysTheFirstRowOnDayOneAndWrapsAfterTheLast) {
    const std::vector<AttendanceRow> rows = AttendanceRows();
    ASSERT_GE(rows.size(), 2u);
    StartServer();
    LoginNewGuest();
    Json r = Ok("attendance");
    ASSERT_TRUE(r["success"].get<bool>());
    EXPECT_EQ(r["attendanceCount"], 1);
    EXPECT_EQ(Paid(r, rows[0].type), rows[0].value);
    EXPECT_FALSE(Ok("attendance")["success"].get<bool>());  // once a day

    // The day before the last row: the next check-in pays the last row, the one after it the first.
    const std::string yesterday = "UPDATE accounts SET attendance_day = 0";
    EditAndRestart(yesterday + ", attendance_count = " + std::to_string(rows.size() - 1) + ";");
    r = Ok("attendance");
    ASSERT_TRUE(r["success"].get<bool>());
    EXPECT_EQ(r["attendanceCount"], static_cast<int64_t>(rows.size()));
    EXPECT_EQ(Paid(r, rows.back().type), rows.back().value);
    EditAndRestart(yesterday + ";");
    r = Ok("attendance");
    ASSERT_TRUE(r["success"].get<bool>());
    EXPECT_EQ(r["attendanceCount"], static_cast<int64_t>(rows.size() + 1));
    EXPECT_EQ(Paid(r, rows[0].type), rows[0].value);
}

TEST_F(EconomyRulesTest, AGraceNodeAtItsMaximumIsRefusedAndChargesNothing) {
    StartServer();
    LoginNewGuest();
    // Node 10101 one level below its maximum of 100, with gems to spare.
    EditAndRestart(
        "UPDATE accounts SET gem = 5000;"
        "INSERT INTO owned(account, kind, item, value) SELECT id, 'gop', 10101, 99 FROM accounts;");
    Json r = Ok("buy_gop_lvup", {{"gopid", 10101}});
    ASSERT_TRUE(r["success"].get<bool>()) << r.dump();
    EXPECT_EQ(r["newlevel"], 100);
    const int64_t gems = r["totalGem"].get<int64_t>();
    EXPECT_LT(gems, 5000);
    const int64_t ledger = LedgerRows("buy_gop_lvup");

    r = Ok("buy_gop_lvup", {{"gopid", 10101}});
    EXPECT_FALSE(r["success"].get<bool>());
    EXPECT_EQ(r["errcode"], 3);
    EXPECT_EQ(r["newlevel"], 100);
    EXPECT_EQ(r["totalGem"], gems);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(LedgerRows("buy_gop_lvup"), ledger);
}
