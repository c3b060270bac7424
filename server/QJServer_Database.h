#pragma once
// The server's SQLite database: WAL journal, the schema version in PRAGMA user_version with
// forward migrations, a cache of prepared statements, and one transaction per request.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "server/QJServer_Statement.h"

struct sqlite3;

class QJServer_Database {
public:
    QJServer_Database() = default;
    ~QJServer_Database();
    QJServer_Database(const QJServer_Database&) = delete;
    QJServer_Database& operator=(const QJServer_Database&) = delete;

    // Opens (creating when missing) and migrates to the newest schema. A database written by a
    // newer server is refused rather than guessed at.
    // bDurableCommits: every commit is on disk before it is answered (synchronous=FULL); without,
    // a commit survives a killed server but not a power cut (synchronous=NORMAL, for load runs).
    bool Open(const std::filesystem::path& path, std::string& strError, bool bDurableCommits = true);
    static int SchemaVersion();
    int UserVersion();

    // A cached statement for sql (a literal), reset and ready to bind.
    QJServer_Statement& Query(const char* sql);

    // One request's transaction. In a commit group, Begin opens the group's transaction when none
    // is open and then a savepoint; Commit releases the savepoint into the group, Rollback undoes
    // the request alone. Nothing of a group is on disk, or may be answered, before FlushGroup.
    bool Begin();
    bool Commit();
    void Rollback();

    // Group commit: the requests that arrive while one is handled share one durable commit (one
    // sync to disk for all of them instead of one each). Off by default: a caller that reads the
    // file from elsewhere after each Commit (a test, a tool) sees every commit at once.
    void SetGroupCommit(bool bOn) { m_bGroupCommit = bOn; }
    bool HaveOpenGroup() const { return m_bGroupOpen; }
    // Commits the open group; false (everything of it rolled back, logged) when it failed.
    bool FlushGroup();

    int64_t LastInsertId() const;
    sqlite3* Handle() const { return m_db; }

private:
    bool exec(const char* sql, std::string& strError);
    bool migrate(std::string& strError);
    void resetAll();

    sqlite3* m_db = nullptr;
    bool m_bGroupCommit = false;
    bool m_bGroupOpen = false;
    std::map<const char*, std::unique_ptr<QJServer_Statement>> m_statements;
};
