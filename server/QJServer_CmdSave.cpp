/*
 * Keeps one saved game per account as a JSON object and merges uploads into it key by key. Normal
 * saves, resent saves and time slip saves share storeSave and differ in whether the save count
 * rises. On a load, that count decides between asking the game for its copy and replying with the
 * stored one, completed with the glory levels from the owned table. Client logs are simply
 * appended to a table of their own.
 */
#include "server/QJServer_CmdSave.h"

#include <cstdio>

#include "engine/Log.h"
#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Replies.h"

namespace {

using Json = QJServer_Context::Json;
constexpr size_t kMaxSave = 8u << 20;

// Uploads are deltas: the entries a save carries replace the stored ones, the others stay.
bool storeSave(QJServer_Context& ctx, const std::string& strSave, bool bCount) {
    if (strSave.size() > kMaxSave) {
        engine::Log::Error("game-server: " + ctx.Text("command") + ": the save is over " +
                           std::to_string(kMaxSave) + " bytes");
        return false;
    }
    // An empty text or "null" is an upload without changes: the row is still written and a counted
    // save still raises the count.
    Json delta =
        strSave.empty() || strSave == "null" ? Json::object() : QJServer_Context::ParseObject(strSave);
    if (!delta.is_object()) {
        engine::Log::Error("game-server: " + ctx.Text("command") +
                           ": the save dictionary is not a JSON object");
        return false;
    }
    QJServer_Statement& read = ctx.db.Query("SELECT save_count, savedata FROM saves WHERE account = ?1");
    read.Bind(1, ctx.acc.id);
    int64_t count = 0;
    Json stored = Json::object();
    if (read.Step()) {
        count = read.Int(0);
        stored = QJServer_Context::ParseObject(read.Text(1));
        // Stored data that is not an object counts as empty, so the upload alone becomes the save.
        if (!stored.is_object()) stored = Json::object();
    }
    // The merge is shallow and removes no key: {"a":1,"b":2} with an upload of {"b":3} becomes
    // {"a":1,"b":3}, while a nested object is replaced whole.
    for (auto it = delta.begin(); it != delta.end(); ++it)
        stored[it.key()] = it.value();
    QJServer_Statement& write = ctx.db.Query(
        "INSERT INTO saves(account, save_count, savedata, updated) VALUES(?1, ?2, ?3, ?4) "
        "ON CONFLICT(account) DO UPDATE SET save_count = excluded.save_count, savedata = excluded.savedata, "
        "updated = excluded.updated");
    // With a stored count of 4, a counted save writes 5 and a resent one leaves 4. An account's
    // first counted save gets 1.
    write.Bind(1, ctx.acc.id).Bind(2, count + (bCount ? 1 : 0)).Bind(3, stored.dump()).Bind(4, ctx.lNow);
    return write.Run();
}

void savegame(QJServer_Context& ctx) {
    if (!storeSave(ctx, ctx.Text("savedata"), true)) {
        ctx.reply["data"] = "refused";
        return;
    }
    ctx.reply["data"] = "ok";
    ctx.reply["earnPointData"] = QJServer_Replies::EarnPoints(ctx, 0);
}

void loadgame(QJServer_Context& ctx) {
    const uint64_t want = ctx.UInt("lastsaveid");
    QJServer_Statement& q = ctx.db.Query("SELECT save_count, savedata FROM saves WHERE account = ?1");
    q.Bind(1, ctx.acc.id);
    // Step has to succeed before column 0 is read. With 7 stored, a request for 8 asks for an
    // upload, while 7 or less gets the stored save.
    if (!q.Step() || want > static_cast<uint64_t>(q.Int(0))) {
        // No copy here, or the game's copy is newer than ours: ask for it first.
        ctx.reply["result"] = "upload";
        return;
    }
    const int64_t count = q.Int(0);
    Json save = QJServer_Context::ParseObject(q.Text(1));
    if (!save.is_object()) save = Json::object();
    // Set after parsing, so the row's count wins over an "sc" that an upload may have carried.
    save["sc"] = count;
    // Glory levels are bought here, never uploaded: the game reads them from its saved game.
    for (const auto& [id, level] : ctx.acc.ListOwned(ctx.db, "glory")) {
        // Id 3 gives "glory_03", and the bought level replaces an uploaded entry of that name.
        char key[32];
        std::snprintf(key, sizeof(key), "glory_%02lld", static_cast<long long>(id));
        save[key] = level;
    }
    // This replaces the whole reply, so a field set earlier in the handler would be lost.
    ctx.reply = save;
}

void clientlog(QJServer_Context& ctx) {
    std::string text = ctx.Text("clientlog");
    if (text.size() > 8192) text.resize(8192);
    QJServer_Statement& q = ctx.db.Query("INSERT INTO client_logs(account, text, at) VALUES(?1, ?2, ?3)");
    q.Bind(1, ctx.acc.id).Bind(2, text).Bind(3, ctx.lNow);
    q.Run();
}

}  // namespace

void QJServer_CmdSave::MergeResentSave(QJServer_Context& ctx) { storeSave(ctx, ctx.Text("savedata"), false); }

bool QJServer_CmdSave::StoreTimeSlipSave(QJServer_Context& ctx) {
    return storeSave(ctx, ctx.Text("savedata"), true);
}

void QJServer_CmdSave::Register(QJServer_Commands& c) {
    c.Add("savegame", savegame);
    c.Add("loadgame", loadgame);
    c.Add("clientlog", clientlog);
}
