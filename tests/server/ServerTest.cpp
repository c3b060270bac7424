/*
 * Counts a command's ledger rows over a separate read-only connection to the server's database
 * file.
 */
#include "ServerTest.h"

#include <sqlite3.h>

int64_t ServerTest::LedgerRows(const std::string& command) {
    sqlite3* db = nullptr;
    // Stays -1 when the open or the query fails, distinct from a real count of 0.
    int64_t n = -1;
    if (sqlite3_open_v2(server.Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM ledger WHERE command = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, command.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    // A failed open can still leave a handle to release.
    sqlite3_close(db);
    return n;
}
