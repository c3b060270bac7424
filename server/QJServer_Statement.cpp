/*
 * Wraps one SQLite statement for repeated use: Reset, bind, then Step through rows or Run to the
 * end. Errors are logged and kept as a flag, so a chain of binds needs no checks and the outcome
 * is read at the end.
 */
#include "server/QJServer_Statement.h"

#include <sqlite3.h>

#include "engine/Log.h"

QJServer_Statement::QJServer_Statement(sqlite3* db, const char* sql) : m_db(db) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK) {
        engine::Log::Error(std::string("game-server: SQL prepare failed: ") + sqlite3_errmsg(db));
        m_stmt = nullptr;
    }
}

QJServer_Statement::~QJServer_Statement() { sqlite3_finalize(m_stmt); }

QJServer_Statement& QJServer_Statement::Reset() {
    // A statement that did not prepare starts the run as failed, so Run answers false.
    m_bFailed = m_stmt == nullptr;
    if (m_stmt != nullptr) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    return *this;
}

QJServer_Statement& QJServer_Statement::Bind(int index, int64_t value) {
    if (m_stmt != nullptr) sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

QJServer_Statement& QJServer_Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once; callers bind temporaries, such as the
    // toHex results in QJServer_Sessions::Store.
    if (m_stmt != nullptr)
        sqlite3_bind_text64(m_stmt, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
}

QJServer_Statement& QJServer_Statement::BindNull(int index) {
    if (m_stmt != nullptr) sqlite3_bind_null(m_stmt, index);
    return *this;
}

bool QJServer_Statement::Step() {
    if (m_stmt == nullptr || m_bFailed) return false;
    const int rc = sqlite3_step(m_stmt);
    // False means either the end or an error, which Failed() tells apart. An error blocks further
    // steps until Reset.
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        m_bFailed = true;
        engine::Log::Error(std::string("game-server: SQL step failed: ") + sqlite3_errmsg(m_db));
    }
    return false;
}

bool QJServer_Statement::Run() {
    while (Step()) {
    }
    return !m_bFailed;
}

int64_t QJServer_Statement::Int(int column) const { return sqlite3_column_int64(m_stmt, column); }

std::string QJServer_Statement::Text(int column) const {
    // The text is fetched before its byte count, so the count fits the UTF-8 form. NULL becomes an
    // empty string.
    const unsigned char* p = sqlite3_column_text(m_stmt, column);
    return p != nullptr ? std::string(reinterpret_cast<const char*>(p),
                                      static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)))
                        : std::string();
}

bool QJServer_Statement::IsNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}
