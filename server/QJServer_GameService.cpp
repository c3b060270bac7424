/*
 * Answers the desktop game service's form requests with JSON text, where "ok" tells success from
 * refusal. Every request runs inside a cTransaction that opens before the first read and commits
 * when the method returns. SignIn has to come first: it issues the token that checkedUser compares
 * for the other requests. Achievements and scores are upserted so that a lower value never
 * replaces a higher one, and a score must also fit the high stage in the accounts table.
 */
#include "server/QJServer_GameService.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "server/QJServer_Cipher.h"
#include "server/QJServer_Database.h"

namespace {

using Json = nlohmann::ordered_json;

// A missing field reads as empty text, so callers treat absent and empty alike.
std::string field(const QJServer_GameService::Form& form, const char* name) {
    auto it = form.find(name);
    return it == form.end() ? std::string() : it->second;
}

std::string refused(const char* why) { return Json{{"ok", false}, {"reason", why}}.dump(); }

// Ids and names are short printable texts; anything else is refused before it reaches the database.
bool isName(const std::string& s) {
    if (s.empty() || s.size() > 128) return false;
    // The bytes are read as unsigned so that UTF-8 letters, whose bytes are 0x80 and up, pass; as
    // signed char they would be negative and fall below 0x20. The limit of 128 counts bytes, not
    // letters.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// Accepts digits only, so a sign, a space or a decimal point fails. Eighteen digits stay below
// 2^63 (about 9.22e18), so strtoll cannot overflow.
bool parseUnsigned(const std::string& s, int64_t& out) {
    if (s.empty() || s.size() > 18) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::strtoll(s.c_str(), nullptr, 10);
    return true;
}

// Two hex digits per byte, high half first: 0xaf becomes "af", 64 characters in all. The result is
// empty when the digest fails.
std::string sha256Hex(const std::string& s) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(s.data(), s.size(), md, &n, EVP_sha256(), nullptr) != 1) return {};
    static const char* kHex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < n; ++i) {
        out += kHex[md[i] >> 4];
        out += kHex[md[i] & 15];
    }
    return out;
}

// Each request in one transaction: its reads see the newest state and its writes land together.
class cTransaction {
public:
    // A failed Begin leaves m_bOpen false: the destructor then commits nothing and the methods
    // answer "database busy".
    explicit cTransaction(QJServer_Database& db) : m_db(db), m_bOpen(db.Begin()) {}
    ~cTransaction() {
        if (m_bOpen) m_db.Commit();
    }
    bool IsOpen() const { return m_bOpen; }

private:
    QJServer_Database& m_db;
    bool m_bOpen;
};

}  // namespace

// An unknown user and a wrong token both give empty text, so the caller cannot tell them apart.
// isName runs before the lookup and also keeps control characters out of the log line below.
std::string QJServer_GameService::checkedUser(const Form& form) {
    const std::string user = field(form, "user"), token = field(form, "token");
    if (!isName(user) || token.empty()) return {};
    QJServer_Statement& q = m_db.Query("SELECT token FROM gs_users WHERE user_id=?");
    q.Bind(1, user);
    if (!q.Step() || q.Text(0) != token) {
        engine::Log::Warning("game-server: game service: a request for " + user + " without its token");
        return {};
    }
    return user;
}

std::string QJServer_GameService::SignIn(const Form& form, const std::string& /*strAddress*/) {
    cTransaction transaction(m_db);
    if (!transaction.IsOpen()) return refused("database busy");
    const std::string user = field(form, "user"), name = field(form, "name"), proof = field(form, "proof");
    if (!isName(user) || !isName(name)) return refused("bad user");
    QJServer_Statement& known = m_db.Query("SELECT proof_hash FROM gs_users WHERE user_id=?");
    known.Bind(1, user);
    // No row and an empty column both give empty text, so a user whose row has no hash yet is
    // claimed the same way as a new one.
    const std::string storedHash = known.Step() ? known.Text(0) : std::string();
    known.Reset();
    std::string newProof;
    if (storedHash.empty()) {
        // A new user (or one from before proofs): claimed by this sign-in.
        newProof = QJServer_Cipher::RandomBase64(24);
        // Further down an empty newProof means that this sign-in made no proof, so a failed random
        // draw has to stop here.
        if (newProof.empty()) return refused("no proof");
    } else if (proof.empty() || sha256Hex(proof) != storedHash) {
        engine::Log::Warning("game-server: game service: a sign-in for " + user + " without its proof");
        return refused("not this user's proof");
    }
    const std::string token = QJServer_Cipher::RandomBase64(24);
    if (token.empty()) return refused("no token");
    // A new sign-in replaces the user's token: the previous one no longer works.
    QJServer_Statement& q = m_db.Query(
        "INSERT INTO gs_users(user_id, name, token, proof_hash) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(user_id) DO UPDATE SET name=excluded.name, token=excluded.token, "
        "proof_hash=excluded.proof_hash");
    q.Bind(1, user).Bind(2, name).Bind(3, token).Bind(4, newProof.empty() ? storedHash : sha256Hex(newProof));
    if (!q.Run()) return refused("database");
    engine::Log::Info("game-server: game service: " + user + " signed in");
    Json reply = {{"ok", true}, {"token", token}};
    // The proof itself is sent this one time: the table keeps just its hash, so it cannot be read
    // back later.
    if (!newProof.empty()) reply["proof"] = newProof;
    return reply.dump();
}

std::string QJServer_GameService::Achievements(const Form& form, const std::string& /*strAddress*/) {
    cTransaction transaction(m_db);
    if (!transaction.IsOpen()) return refused("database busy");
    const std::string user = checkedUser(form);
    if (user.empty()) return refused("not signed in");
    Json list = Json::array();
    QJServer_Statement& q =
        m_db.Query("SELECT achievement, percent FROM gs_achievements WHERE user_id=? ORDER BY achievement");
    q.Bind(1, user);
    while (q.Step())
        list.push_back({{"id", q.Text(0)}, {"percent", q.Int(1)}});
    return Json{{"ok", true}, {"achievements", list}}.dump();
}

std::string QJServer_GameService::ReportAchievement(const Form& form, const std::string& /*strAddress*/) {
    cTransaction transaction(m_db);
    if (!transaction.IsOpen()) return refused("database busy");
    const std::string user = checkedUser(form);
    if (user.empty()) return refused("not signed in");
    const std::string id = field(form, "id");
    int64_t percent = 0;
    // parseUnsigned already refuses a minus sign and empty text, so only the upper bound is
    // checked here.
    if (!isName(id) || !parseUnsigned(field(form, "percent"), percent) || percent > 100)
        return refused("bad achievement");
    // The bare percent is the stored value and excluded.percent the reported one: 40 reported
    // after 60 leaves 60, and the reply is still ok.
    QJServer_Statement& q = m_db.Query(
        "INSERT INTO gs_achievements(user_id, achievement, percent) VALUES(?, ?, ?) "
        "ON CONFLICT(user_id, achievement) DO UPDATE SET percent=MAX(percent, excluded.percent)");
    q.Bind(1, user).Bind(2, id).Bind(3, percent);
    if (!q.Run()) return refused("database");
    return Json{{"ok", true}}.dump();
}

std::string QJServer_GameService::SubmitScore(const Form& form, const std::string& /*strAddress*/) {
    cTransaction transaction(m_db);
    if (!transaction.IsOpen()) return refused("database busy");
    const std::string user = checkedUser(form);
    if (user.empty()) return refused("not signed in");
    const std::string board = field(form, "board");
    int64_t score = 0;
    if (!isName(board) || !parseUnsigned(field(form, "score"), score)) return refused("bad score");
    // The board ranks high stages: a score is checked against the user's own game account (the
    // one that logs in with this game service id).
    QJServer_Statement& stage = m_db.Query(
        "SELECT MAX(high_stage) FROM accounts WHERE (account_type IN ('android', 'iOS') AND account_id = ?1) "
        "OR id IN (SELECT account FROM links WHERE account_type IN ('android', 'iOS') AND account_id = ?1)");
    stage.Bind(1, user);
    // MAX without GROUP BY gives one row even when no account matches, with NULL in it; the null
    // check tells that from a real high stage of 0.
    const bool bHaveAccount = stage.Step() && !stage.IsNull(0);
    const int64_t highStage = bHaveAccount ? stage.Int(0) : 0;
    stage.Reset();
    // With a high stage of 120, a score of 120 passes and 121 is refused; without an account even
    // 0 is refused.
    if (!bHaveAccount || score > highStage) {
        engine::Log::Warning("game-server: game service: a score of " + std::to_string(score) + " from " +
                             user + " above its account's high stage");
        return refused("score above the high stage");
    }
    QJServer_Statement& q = m_db.Query(
        "INSERT INTO gs_scores(board, user_id, score) VALUES(?, ?, ?) "
        "ON CONFLICT(board, user_id) DO UPDATE SET score=MAX(score, excluded.score)");
    q.Bind(1, board).Bind(2, user).Bind(3, score);
    if (!q.Run()) return refused("database");
    // Read back after the upsert, which may have kept an older score: 90 sent after 120 answers
    // 120.
    QJServer_Statement& best = m_db.Query("SELECT score FROM gs_scores WHERE board=? AND user_id=?");
    best.Bind(1, board).Bind(2, user);
    const int64_t b = best.Step() ? best.Int(0) : score;
    return Json{{"ok", true}, {"best", b}}.dump();
}

std::string QJServer_GameService::Leaderboard(const Form& form, const std::string& /*strAddress*/) {
    cTransaction transaction(m_db);
    if (!transaction.IsOpen()) return refused("database busy");
    const std::string user = checkedUser(form);
    if (user.empty()) return refused("not signed in");
    const std::string board = field(form, "board");
    if (!isName(board)) return refused("bad board");
    Json top = Json::array();
    // Names come from gs_users at read time, so a name changed at sign-in also shows on older
    // scores. Equal scores are ordered by name.
    QJServer_Statement& q = m_db.Query(
        "SELECT u.name, s.score FROM gs_scores s JOIN gs_users u ON u.user_id=s.user_id "
        "WHERE s.board=? ORDER BY s.score DESC, u.name LIMIT 10");
    q.Bind(1, board);
    while (q.Step())
        top.push_back({{"name", q.Text(0)}, {"score", q.Int(1)}});
    // Looked up apart from the top list because the user may rank below tenth; 0 is answered when
    // the board has no score of theirs.
    QJServer_Statement& mine = m_db.Query("SELECT score FROM gs_scores WHERE board=? AND user_id=?");
    mine.Bind(1, board).Bind(2, user);
    const int64_t best = mine.Step() ? mine.Int(0) : 0;
    return Json{{"ok", true}, {"best", best}, {"top", top}}.dump();
}
