#pragma once
// One prepared SQLite statement: bind by position, step, read columns. Values reach SQL only as
// bound parameters, never as text pasted into a query.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class QJServer_Statement {
public:
    QJServer_Statement(sqlite3* db, const char* sql);
    ~QJServer_Statement();
    QJServer_Statement(const QJServer_Statement&) = delete;
    QJServer_Statement& operator=(const QJServer_Statement&) = delete;

    bool IsValid() const { return m_stmt != nullptr; }
    // Clears the previous run and its bindings; returns *this for chaining binds.
    QJServer_Statement& Reset();
    QJServer_Statement& Bind(int index, int64_t value);
    QJServer_Statement& Bind(int index, std::string_view value);
    QJServer_Statement& BindNull(int index);

    // True while a row is there. A failed step (constraint, I/O) is remembered in Failed().
    bool Step();
    // Runs to the end; false when any step failed.
    bool Run();
    bool Failed() const { return m_bFailed; }

    int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_bFailed = false;
};
