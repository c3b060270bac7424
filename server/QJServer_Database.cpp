#include "server/QJServer_Database.h"

#include <sqlite3.h>

#include <vector>

#include "engine/Log.h"

namespace {

// Each entry takes the schema from version i to i + 1. Append only: a shipped entry never changes.
const std::vector<const char*>& migrations() {
    static const std::vector<const char*> kMigrations = {
        R"sql(
CREATE TABLE accounts(
  id INTEGER PRIMARY KEY,
  account_type TEXT NOT NULL,
  account_id TEXT NOT NULL,
  nickname TEXT UNIQUE,
  description TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  secret_key TEXT NOT NULL,
  banned INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL,
  gem INTEGER NOT NULL DEFAULT 0,
  pignose INTEGER NOT NULL DEFAULT 0,
  pigcoin INTEGER NOT NULL DEFAULT 0,
  raidtoken INTEGER NOT NULL DEFAULT 0,
  stticket INTEGER NOT NULL DEFAULT 0,
  utticket INTEGER NOT NULL DEFAULT 0,
  piglandcount INTEGER NOT NULL DEFAULT 1,
  attendance_count INTEGER NOT NULL DEFAULT 0,
  attendance_day INTEGER NOT NULL DEFAULT -1,
  crystal_full INTEGER NOT NULL DEFAULT 0,
  point INTEGER NOT NULL DEFAULT 0,
  point_today INTEGER NOT NULL DEFAULT 0,
  point_weekly INTEGER NOT NULL DEFAULT 0,
  point_monthly INTEGER NOT NULL DEFAULT 0,
  point_day INTEGER NOT NULL DEFAULT -1,
  invader_level INTEGER NOT NULL DEFAULT 0,
  invader_grade INTEGER NOT NULL DEFAULT 0,
  lastclear_stage INTEGER NOT NULL DEFAULT 0,
  high_stage INTEGER NOT NULL DEFAULT 0,
  doll_mileage INTEGER NOT NULL DEFAULT 0,
  crackpiece_lv INTEGER NOT NULL DEFAULT 0,
  crackpiece_today INTEGER NOT NULL DEFAULT 0,
  android_linked INTEGER NOT NULL DEFAULT 0,
  facebook_linked INTEGER NOT NULL DEFAULT 0,
  started_checkid INTEGER NOT NULL DEFAULT 0,
  UNIQUE(account_type, account_id));
CREATE TABLE saves(
  account INTEGER PRIMARY KEY REFERENCES accounts(id),
  save_count INTEGER NOT NULL,
  savedata TEXT NOT NULL,
  updated INTEGER NOT NULL);
CREATE TABLE owned(
  account INTEGER NOT NULL REFERENCES accounts(id),
  kind TEXT NOT NULL,
  item INTEGER NOT NULL,
  value INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(account, kind, item)) WITHOUT ROWID;
CREATE TABLE dolls(
  uid INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id),
  doll_id INTEGER NOT NULL,
  power INTEGER NOT NULL DEFAULT 0,
  wearer INTEGER NOT NULL DEFAULT 0,
  slot INTEGER NOT NULL DEFAULT 0);
CREATE INDEX dolls_account ON dolls(account);
CREATE TABLE mails(
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts(id),
  title TEXT NOT NULL,
  reward TEXT NOT NULL,
  amount INTEGER NOT NULL,
  target TEXT NOT NULL DEFAULT '',
  is_read INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL);
CREATE TABLE raids(
  id INTEGER PRIMARY KEY,
  kind TEXT NOT NULL,
  owner INTEGER NOT NULL DEFAULT 0,
  name TEXT NOT NULL,
  bg_id INTEGER NOT NULL,
  monster_id INTEGER NOT NULL,
  level INTEGER NOT NULL,
  hp_max INTEGER NOT NULL,
  hp_current INTEGER NOT NULL,
  ends INTEGER NOT NULL);
CREATE TABLE raid_attacks(
  raid INTEGER NOT NULL REFERENCES raids(id),
  account INTEGER NOT NULL REFERENCES accounts(id),
  damage INTEGER NOT NULL DEFAULT 0,
  played INTEGER NOT NULL DEFAULT 0,
  rewarded INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(raid, account)) WITHOUT ROWID;
CREATE TABLE client_logs(
  id INTEGER PRIMARY KEY,
  account INTEGER,
  text TEXT NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE links(
  account_type TEXT NOT NULL,
  account_id TEXT NOT NULL,
  account INTEGER NOT NULL REFERENCES accounts(id),
  PRIMARY KEY(account_type, account_id)) WITHOUT ROWID;
CREATE TABLE ledger(
  id INTEGER PRIMARY KEY,
  account INTEGER NOT NULL,
  command TEXT NOT NULL,
  gem_delta INTEGER NOT NULL,
  at INTEGER NOT NULL);
)sql",
        // The desktop game service: its users with their tokens, achievements and scores.
        R"sql(
CREATE TABLE gs_users(
  user_id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  token TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE gs_achievements(
  user_id TEXT NOT NULL,
  achievement TEXT NOT NULL,
  percent INTEGER NOT NULL,
  PRIMARY KEY(user_id, achievement)) WITHOUT ROWID;
CREATE TABLE gs_scores(
  board TEXT NOT NULL,
  user_id TEXT NOT NULL,
  score INTEGER NOT NULL,
  PRIMARY KEY(board, user_id)) WITHOUT ROWID;
)sql",
        // Mails: the item type as the game reads it, an optional second item and an expiry
        // (0: none). Older rows keep their reward word, mapped to its type.
        R"sql(
ALTER TABLE mails ADD COLUMN item_type INTEGER NOT NULL DEFAULT 0;
ALTER TABLE mails ADD COLUMN item_type2 INTEGER;
ALTER TABLE mails ADD COLUMN amount2 INTEGER;
ALTER TABLE mails ADD COLUMN expires INTEGER NOT NULL DEFAULT 0;
UPDATE mails SET item_type = CASE reward WHEN 'gem' THEN 1 WHEN 'pignose' THEN 4 ELSE 0 END;
)sql",
        // Raids: a start time, the moment the boss fell, and per attacker the costume text the
        // other attackers' shows wear, the current 12-hour window's attack count and the last attack.
        R"sql(
ALTER TABLE raids ADD COLUMN starts INTEGER NOT NULL DEFAULT 0;
ALTER TABLE raids ADD COLUMN died INTEGER NOT NULL DEFAULT 0;
ALTER TABLE raid_attacks ADD COLUMN costume TEXT NOT NULL DEFAULT '';
ALTER TABLE raid_attacks ADD COLUMN window_start INTEGER NOT NULL DEFAULT 0;
ALTER TABLE raid_attacks ADD COLUMN window_played INTEGER NOT NULL DEFAULT 0;
ALTER TABLE raid_attacks ADD COLUMN last_at INTEGER NOT NULL DEFAULT 0;
)sql",
        // Sessions with their vector chain and the cached last reply, written with the change they
        // answer, so a restart between the change and its acknowledgement loses neither.
        R"sql(
CREATE TABLE sessions(
  id TEXT PRIMARY KEY,
  account INTEGER NOT NULL,
  key TEXT NOT NULL,
  expected_iv TEXT NOT NULL,
  previous_iv TEXT,
  last_identity TEXT NOT NULL DEFAULT '',
  last_command TEXT NOT NULL DEFAULT '',
  cached_reply TEXT NOT NULL DEFAULT '',
  last_used INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX sessions_account ON sessions(account);
-- A game service user is claimed by its first sign-in: later ones show the proof it was given
-- (kept here as its SHA-256 only).
ALTER TABLE gs_users ADD COLUMN proof_hash TEXT NOT NULL DEFAULT '';
-- Client logs are capped: each new one pushes out the oldest past the last 10000.
CREATE TRIGGER client_logs_cap AFTER INSERT ON client_logs BEGIN
  DELETE FROM client_logs WHERE id <= NEW.id - 10000;
END;
)sql",
    };
    return kMigrations;
}

}  // namespace

QJServer_Database::~QJServer_Database() {
    m_statements.clear();
    if (m_db != nullptr) sqlite3_close_v2(m_db);
}

int QJServer_Database::SchemaVersion() { return static_cast<int>(migrations().size()); }

bool QJServer_Database::exec(const char* sql, std::string& strError) {
    char* msg = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    strError = msg != nullptr ? msg : "SQL error";
    sqlite3_free(msg);
    return false;
}

bool QJServer_Database::Open(const std::filesystem::path& path, std::string& strError, bool bDurableCommits) {
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        strError = "cannot open " + path.string() + ": " + (m_db ? sqlite3_errmsg(m_db) : "out of memory");
        return false;
    }
    sqlite3_busy_timeout(m_db, 5000);
    // WAL with full sync: a commit that was answered survives a kill or a power cut.
    if (!exec(bDurableCommits ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;"
                              : "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;",
              strError))
        return false;
    return migrate(strError);
}

int QJServer_Database::UserVersion() {
    QJServer_Statement& q = Query("PRAGMA user_version");
    return q.Step() ? static_cast<int>(q.Int(0)) : -1;
}

bool QJServer_Database::migrate(std::string& strError) {
    const int have = UserVersion();
    const int want = SchemaVersion();
    if (have < 0) {
        strError = "cannot read the schema version";
        return false;
    }
    if (have > want) {
        strError = "the database has schema version " + std::to_string(have) + ", newer than this server's " +
                   std::to_string(want);
        return false;
    }
    for (int v = have; v < want; ++v) {
        if (!exec("BEGIN IMMEDIATE", strError)) return false;
        // The version is a pragma, not a bindable value; v + 1 is our own integer.
        const std::string setVersion = "PRAGMA user_version=" + std::to_string(v + 1);
        if (!exec(migrations()[static_cast<size_t>(v)], strError) || !exec(setVersion.c_str(), strError) ||
            !exec("COMMIT", strError)) {
            std::string ignored;
            exec("ROLLBACK", ignored);
            strError = "migration to schema " + std::to_string(v + 1) + " failed: " + strError;
            return false;
        }
    }
    return true;
}

QJServer_Statement& QJServer_Database::Query(const char* sql) {
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.emplace(sql, std::make_unique<QJServer_Statement>(m_db, sql)).first;
    return it->second->Reset();
}

void QJServer_Database::resetAll() {
    for (auto& [sql, st] : m_statements)
        st->Reset();
}

bool QJServer_Database::Begin() {
    std::string e;
    if (m_bGroupOpen) {
        if (exec("SAVEPOINT request", e)) return true;
        engine::Log::Error("game-server: SAVEPOINT failed: " + e);
        return false;
    }
    // A statement left on a row holds a read snapshot, which would make the write lock fail
    // at once (not after the busy wait) when another connection wrote in between.
    resetAll();
    if (!exec("BEGIN IMMEDIATE", e)) {
        engine::Log::Error("game-server: BEGIN failed: " + e);
        return false;
    }
    if (!m_bGroupCommit) return true;
    m_bGroupOpen = true;
    if (exec("SAVEPOINT request", e)) return true;
    engine::Log::Error("game-server: SAVEPOINT failed: " + e);
    return false;
}

bool QJServer_Database::Commit() {
    resetAll();
    std::string e;
    if (m_bGroupOpen) {
        if (exec("RELEASE request", e)) return true;
        engine::Log::Error("game-server: RELEASE failed: " + e);
        Rollback();
        return false;
    }
    if (exec("COMMIT", e)) return true;
    engine::Log::Error("game-server: COMMIT failed: " + e);
    Rollback();
    return false;
}

void QJServer_Database::Rollback() {
    resetAll();
    std::string e;
    if (m_bGroupOpen) {
        // Only this request's changes go; the group's others stay. With no savepoint left (the
        // request already released or rolled back) there is nothing of it to undo.
        if (exec("ROLLBACK TO request", e)) exec("RELEASE request", e);
        return;
    }
    exec("ROLLBACK", e);
}

bool QJServer_Database::FlushGroup() {
    if (!m_bGroupOpen) return true;
    m_bGroupOpen = false;
    resetAll();
    std::string e;
    if (exec("COMMIT", e)) return true;
    engine::Log::Error("game-server: the group's COMMIT failed, its requests are answered as failed: " + e);
    exec("ROLLBACK", e);
    return false;
}

int64_t QJServer_Database::LastInsertId() const { return sqlite3_last_insert_rowid(m_db); }
