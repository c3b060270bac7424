#include "server/QJServer_GameService.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "server/QJServer_Cipher.h"
#include "server/QJServer_Database.h"

namespace {

using Json = nlohmann::ordered_json;

std::string field(const QJServer_GameService::Form& form, const char* name) {
    auto it = form.find(name);
    return it == form.end() ? std::string() : it->second;
}

std::string refused(const char* why) { return Json{{"ok", false}, {"reason", why}}.dump(); }

// Ids and names are short printable texts; anything else is refused before it reaches the database.
bool isName(const std::string& s) {
    if (s.empty() || s.size() > 128) return false;
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool parseUnsigned(const std::string& s, int64_t& out) {
    if (s.empty() || s.size() > 18) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::strtoll(s.c_str(), nullptr, 10);
    return true;
}

}  // namespace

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
    const std::string user = field(form, "user"), name = field(form, "name");
    if (!isName(user) || !isName(name)) return refused("bad user");
    const std::string token = QJServer_Cipher::RandomBase64(24);
    if (token.empty()) return refused("no token");
    // A new sign-in replaces the user's token: the previous one no longer works.
    QJServer_Statement& q = m_db.Query(
        "INSERT INTO gs_users(user_id, name, token) VALUES(?, ?, ?) "
        "ON CONFLICT(user_id) DO UPDATE SET name=excluded.name, token=excluded.token");
    q.Bind(1, user).Bind(2, name).Bind(3, token);
    if (!q.Run()) return refused("database");
    engine::Log::Info("game-server: game service: " + user + " signed in");
    return Json{{"ok", true}, {"token", token}}.dump();
}

std::string QJServer_GameService::Achievements(const Form& form, const std::string& /*strAddress*/) {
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
    const std::string user = checkedUser(form);
    if (user.empty()) return refused("not signed in");
    const std::string id = field(form, "id");
    int64_t percent = 0;
    if (!isName(id) || !parseUnsigned(field(form, "percent"), percent) || percent > 100)
        return refused("bad achievement");
    QJServer_Statement& q = m_db.Query(
        "INSERT INTO gs_achievements(user_id, achievement, percent) VALUES(?, ?, ?) "
        "ON CONFLICT(user_id, achievement) DO UPDATE SET percent=MAX(percent, excluded.percent)");
    q.Bind(1, user).Bind(2, id).Bind(3, percent);
    if (!q.Run()) return refused("database");
    return Json{{"ok", true}}.dump();
}

std::string QJServer_GameService::SubmitScore(const Form& form, const std::string& /*strAddress*/) {
    const std::string user = checkedUser(form);
    if (user.empty()) return refused("not signed in");
    const std::string board = field(form, "board");
    int64_t score = 0;
    if (!isName(board) || !parseUnsigned(field(form, "score"), score)) return refused("bad score");
    QJServer_Statement& q = m_db.Query(
        "INSERT INTO gs_scores(board, user_id, score) VALUES(?, ?, ?) "
        "ON CONFLICT(board, user_id) DO UPDATE SET score=MAX(score, excluded.score)");
    q.Bind(1, board).Bind(2, user).Bind(3, score);
    if (!q.Run()) return refused("database");
    QJServer_Statement& best = m_db.Query("SELECT score FROM gs_scores WHERE board=? AND user_id=?");
    best.Bind(1, board).Bind(2, user);
    const int64_t b = best.Step() ? best.Int(0) : score;
    return Json{{"ok", true}, {"best", b}}.dump();
}

std::string QJServer_GameService::Leaderboard(const Form& form, const std::string& /*strAddress*/) {
    const std::string user = checkedUser(form);
    if (user.empty()) return refused("not signed in");
    const std::string board = field(form, "board");
    if (!isName(board)) return refused("bad board");
    Json top = Json::array();
    QJServer_Statement& q = m_db.Query(
        "SELECT u.name, s.score FROM gs_scores s JOIN gs_users u ON u.user_id=s.user_id "
        "WHERE s.board=? ORDER BY s.score DESC, u.name LIMIT 10");
    q.Bind(1, board);
    while (q.Step())
        top.push_back({{"name", q.Text(0)}, {"score", q.Int(1)}});
    QJServer_Statement& mine = m_db.Query("SELECT score FROM gs_scores WHERE board=? AND user_id=?");
    mine.Bind(1, board).Bind(2, user);
    const int64_t best = mine.Step() ? mine.Int(0) : 0;
    return Json{{"ok", true}, {"best", best}, {"top", top}}.dump();
}
