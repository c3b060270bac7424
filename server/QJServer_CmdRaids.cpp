#include "server/QJServer_CmdRaids.h"

#include <algorithm>

#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Invaders.h"
#include "server/QJServer_Replies.h"

namespace {

using Json = QJServer_Context::Json;
using R = QJServer_Replies;

constexpr int64_t kRaidHours = 24;
constexpr int64_t kSmallRaidTokens = 1;

void savePartyText(QJServer_Context& ctx, const std::string& party) {
    if (party.empty() || party == "0") return;
    int64_t ids[3] = {0, 0, 0};
    size_t i = 0;
    size_t pos = 0;
    while (i < 3 && pos <= party.size()) {
        const size_t next = party.find(' ', pos);
        const std::string part =
            party.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
            return;
        ids[i++] = std::stoll(part);
        if (next == std::string::npos) break;
        pos = next + 1;
    }
    if (i < 3) return;
    for (size_t k = 0; k < 3; ++k)
        ctx.acc.SetOwned(ctx.db, "party", int64_t(k + 1), ids[k]);
}

void start(QJServer_Context& ctx, bool bSweep) {
    QJServer_Invaders::RollWeek(ctx);  // levels earned now count for this week
    QJServer_Account& a = ctx.acc;
    const int64_t stage = ctx.Int("stageid");
    const int64_t ds = ctx.Int("ds");
    // Played with a crystal when "ds" is 0, else for the entry price in gems.
    bool ok = stage >= 1 && (!bSweep || stage + 10 <= a.lastclearStage) &&
              (bSweep || stage <= a.lastclearStage + 1);
    if (ok && ds == 0) ok = R::Crystals(ctx) > 0;
    if (ok && ds != 0) ok = ctx.CheckPrice("ds", ds, R::kNeedDS4Play) && a.gem >= ds;
    ctx.reply["result"] = ok;
    if (ok) {
        if (ds == 0)
            a.crystalFull = std::max(a.crystalFull, ctx.lNow) + R::kCrystalStep;
        else {
            a.gem -= ds;
            a.Ledger(ctx.db, ctx.Text("command"), -ds, ctx.lNow);
        }
        savePartyText(ctx, ctx.Text("partychanged"));
        if (bSweep) {
            a.pignose += 5;
            a.raidtoken += 1;
            a.invaderLevel += 1;
            ctx.reply["rewardInvaderLevel"] = 1;
            ctx.reply["rewardPignose"] = 5;
            ctx.reply["rewardRaidtoken"] = 1;
            ctx.reply["rewardDoll"] = 0;
            ctx.reply["rewardDoll_ID"] = 0;
            ctx.reply["addedDollmileage"] = 1;
            a.dollMileage += 1;
        } else {
            a.startedCheckId = ctx.lNow * 1000 + (a.startedCheckId % 1000) + 1;
            ctx.reply["started_checkid"] = a.startedCheckId;
        }
        ctx.reply["earnPointData"] = R::EarnPoints(ctx, 5, R::ePointSource::Parallel);
    }
    ctx.reply["crystal"] = R::Crystal(ctx);
    ctx.reply["totalGem"] = a.gem;
    if (bSweep) {
        ctx.reply["totalPignose"] = a.pignose;
        ctx.reply["totalRaidtoken"] = a.raidtoken;
    }
    ctx.reply["parallelData"] = R::ParallelData(ctx);
}

void finish(QJServer_Context& ctx) {
    QJServer_Invaders::RollWeek(ctx);
    QJServer_Account& a = ctx.acc;
    const int64_t stage = ctx.Int("stageid");
    const bool won = ctx.Int("success") == 1;
    const bool ok = a.startedCheckId != 0 && ctx.Int("startedcheckid") == a.startedCheckId;
    ctx.reply["result"] = ok;
    ctx.reply["failcode"] = ok ? 0 : 1;
    if (ok) {
        a.startedCheckId = 0;
        const bool first = won && stage > a.lastclearStage;
        const int64_t pignose = won ? (first ? 5 : 1) : 0;
        if (won) {
            a.lastclearStage = std::max(a.lastclearStage, stage);
            a.highStage = std::max(a.highStage, stage);
            a.invaderLevel += first ? 2 : 1;
        }
        a.pignose += pignose;
        ctx.reply["rewardInvaderLevel"] = won ? (first ? 2 : 1) : 0;
        ctx.reply["rewardPignose"] = pignose;
        ctx.reply["rewardRaidtoken"] = 0;
        ctx.reply["rewardDoll"] = 0;
        ctx.reply["rewardDoll_ID"] = 0;
        ctx.reply["addedDollmileage"] = won ? 1 : 0;
        if (won) a.dollMileage += 1;
    }
    ctx.reply["totalPignose"] = a.pignose;
    ctx.reply["totalRaidtoken"] = a.raidtoken;
    ctx.reply["parallelData"] = R::ParallelData(ctx);
    ctx.reply["eventlist"] = Json::array();
}

// Keeps one big raid running for everyone.
int64_t currentBigRaid(QJServer_Context& ctx) {
    QJServer_Statement& q =
        ctx.db.Query("SELECT id FROM raids WHERE kind = 'big' AND ends > ?1 ORDER BY id DESC");
    q.Bind(1, ctx.lNow);
    if (q.Step()) return q.Int(0);
    QJServer_Statement& ins = ctx.db.Query(
        "INSERT INTO raids(kind, owner, name, bg_id, monster_id, level, hp_max, hp_current, ends) "
        "VALUES('big', 0, 'World boss', 1, 1, 10, 1000000, 1000000, ?1)");
    ins.Bind(1, ctx.lNow + kRaidHours * 3600);
    ins.Run();
    return ctx.db.LastInsertId();
}

Json raidRecord(QJServer_Context& ctx, QJServer_Statement& r) {
    const int64_t id = r.Int(0);
    QJServer_Statement& mine =
        ctx.db.Query("SELECT damage, played FROM raid_attacks WHERE raid = ?1 AND account = ?2");
    mine.Bind(1, id).Bind(2, ctx.acc.id);
    const bool have = mine.Step();
    const int64_t damage = have ? mine.Int(0) : 0;
    const int64_t played = have ? mine.Int(1) : 0;
    QJServer_Statement& users = ctx.db.Query("SELECT COUNT(*) FROM raid_attacks WHERE raid = ?1");
    users.Bind(1, id);
    const int64_t n = users.Step() ? users.Int(0) : 0;
    return {{"isMyRaid", r.Int(1) == ctx.acc.id},
            {"id", id},
            {"name", r.Text(2)},
            {"bg_id", r.Int(3)},
            {"monster_id", r.Int(4)},
            {"level", r.Int(5)},
            {"hp_max", r.Int(6)},
            {"hp_current", r.Int(7)},
            {"played_user", n},
            {"reward_type_id", 1},
            {"my_total_played_count", played},
            {"my_total_damage", damage},
            {"end_datetime", QJServer_Context::IsoTime(r.Int(8))},
            {"need_token", kSmallRaidTokens},
            {"ds_free_time", 3},
            {"need_ds", 0}};
}

void raidList(QJServer_Context& ctx, const char* kind) {
    if (std::string(kind) == "big") currentBigRaid(ctx);
    std::vector<Json> out;
    QJServer_Statement& q = ctx.db.Query(
        "SELECT id, owner, name, bg_id, monster_id, level, hp_max, hp_current, ends FROM raids "
        "WHERE kind = ?1 AND ends > ?2 ORDER BY id LIMIT 12");
    q.Bind(1, kind).Bind(2, ctx.lNow - 24 * 3600);
    std::vector<int64_t> ids;
    while (q.Step())
        ids.push_back(q.Int(0));
    for (int64_t id : ids) {
        QJServer_Statement& r = ctx.db.Query(
            "SELECT id, owner, name, bg_id, monster_id, level, hp_max, hp_current, ends FROM raids WHERE id "
            "= ?1");
        r.Bind(1, id);
        if (r.Step()) out.push_back(raidRecord(ctx, r));
    }
    ctx.reply["result"] = out;
    if (std::string(kind) == "small") ctx.reply["cmpd"] = R::kCrackPieceMaxPerDay;
}

void rank(QJServer_Context& ctx) {
    const int64_t raid = ctx.Int("raid_id");
    QJServer_Statement& q = ctx.db.Query(
        "SELECT a.nickname, r.damage, r.played, r.account FROM raid_attacks r JOIN accounts a ON a.id = "
        "r.account "
        "WHERE r.raid = ?1 ORDER BY r.damage DESC, r.account LIMIT 50");
    q.Bind(1, raid);
    Json list = Json::array();
    int64_t n = 0;
    int64_t my = 0;
    while (q.Step()) {
        ++n;
        if (q.Int(3) == ctx.acc.id) my = n;
        list.push_back({{"rank", n},
                        {"nickname", q.Text(0)},
                        {"total_damage", q.Int(1)},
                        {"total_played_count", q.Int(2)}});
    }
    ctx.reply["rankList"] = list;
    ctx.reply["myRank"] = my;
}

bool attackRaid(QJServer_Context& ctx, int64_t raid, const char* kind) {
    QJServer_Statement& q =
        ctx.db.Query("SELECT hp_current FROM raids WHERE id = ?1 AND kind = ?2 AND ends > ?3");
    q.Bind(1, raid).Bind(2, kind).Bind(3, ctx.lNow);
    if (!q.Step() || q.Int(0) <= 0 || ctx.acc.raidtoken < kSmallRaidTokens) return false;
    const int64_t damage = std::min<int64_t>(q.Int(0), 1000 + 100 * ctx.acc.invaderLevel);
    ctx.acc.raidtoken -= kSmallRaidTokens;
    QJServer_Statement& u = ctx.db.Query("UPDATE raids SET hp_current = hp_current - ?2 WHERE id = ?1");
    u.Bind(1, raid).Bind(2, damage);
    u.Run();
    QJServer_Statement& a = ctx.db.Query(
        "INSERT INTO raid_attacks(raid, account, damage, played) VALUES(?1, ?2, ?3, 1) "
        "ON CONFLICT(raid, account) DO UPDATE SET damage = damage + excluded.damage, played = played + 1");
    a.Bind(1, raid).Bind(2, ctx.acc.id).Bind(3, damage);
    a.Run();
    return true;
}

void reward(QJServer_Context& ctx, bool bSmall) {
    const int64_t raid = ctx.Int("raid_id");
    QJServer_Statement& q = ctx.db.Query(
        "SELECT r.rewarded, x.hp_current, x.ends FROM raid_attacks r JOIN raids x ON x.id = r.raid "
        "WHERE r.raid = ?1 AND r.account = ?2");
    q.Bind(1, raid).Bind(2, ctx.acc.id);
    const bool over = q.Step() && q.Int(0) == 0 && (q.Int(1) <= 0 || q.Int(2) <= ctx.lNow);
    ctx.reply["success"] = over;
    if (!over) {
        ctx.reply["errcode"] = 1;
    } else {
        QJServer_Statement& u =
            ctx.db.Query("UPDATE raid_attacks SET rewarded = 1 WHERE raid = ?1 AND account = ?2");
        u.Bind(1, raid).Bind(2, ctx.acc.id);
        u.Run();
        ctx.acc.pignose += 50;
        ctx.acc.pigcoin += 20;
        ctx.reply["myRank"] = 1;
        ctx.reply["addedPignose"] = 50;
        ctx.reply["addedPigcoin"] = 20;
        if (bSmall) {
            ctx.acc.stticket += 1;
            ctx.reply["addedSTTicket"] = 1;
            ctx.reply["totalSTTicket"] = ctx.acc.stticket;
        } else {
            ctx.reply["addedDollID"] = 0;
            ctx.reply["addedDollTableID"] = 0;
            ctx.reply["addedDollCount"] = 0;
        }
    }
    ctx.reply["totalPignose"] = ctx.acc.pignose;
    ctx.reply["totalPigcoin"] = ctx.acc.pigcoin;
}

void raidsmall_attack(QJServer_Context& ctx) {
    int64_t raid = ctx.Int("raid_id");
    if (raid == 0) {
        // A new small raid of the player's own.
        QJServer_Statement& ins = ctx.db.Query(
            "INSERT INTO raids(kind, owner, name, bg_id, monster_id, level, hp_max, hp_current, ends) "
            "VALUES('small', ?1, ?2, 1, 2, 1, 20000, 20000, ?3)");
        ins.Bind(1, ctx.acc.id).Bind(2, ctx.acc.strNickname).Bind(3, ctx.lNow + 3600);
        ins.Run();
        raid = ctx.db.LastInsertId();
    }
    const bool ok = attackRaid(ctx, raid, "small");
    ctx.reply["success"] = ok;
    if (!ok) ctx.reply["errcode"] = 1;
    QJServer_Statement& r = ctx.db.Query(
        "SELECT id, name, bg_id, monster_id, level, hp_max, hp_current FROM raids WHERE id = ?1");
    r.Bind(1, raid);
    if (r.Step())
        ctx.reply["raidData"] = {{"id", r.Int(0)},         {"name", r.Text(1)}, {"bg_id", r.Int(2)},
                                 {"monster_id", r.Int(3)}, {"level", r.Int(4)}, {"hp_max", r.Int(5)},
                                 {"hp_current", r.Int(6)}};
    ctx.reply["totalGem"] = ctx.acc.gem;
}

}  // namespace

void QJServer_CmdRaids::Register(QJServer_Commands& c) {
    c.Add("startparalleldevildom", [](QJServer_Context& ctx) { start(ctx, false); });
    c.Add("sweepparalleldevildom", [](QJServer_Context& ctx) { start(ctx, true); });
    c.Add("finishparalleldevildom", finish);
    c.Add("changepartyparalleldevildom", [](QJServer_Context& ctx) {
        savePartyText(ctx, ctx.Text("partychanged"));
        ctx.reply["result"] = true;
    });
    c.Add("raidbig_getlist", [](QJServer_Context& ctx) { raidList(ctx, "big"); });
    c.Add("raidsmall_getlist", [](QJServer_Context& ctx) { raidList(ctx, "small"); });
    c.Add("raidbig_getrank", rank);
    c.Add("raidsmall_getrank", rank);
    c.Add("raidbig_attack", [](QJServer_Context& ctx) {
        const bool ok = attackRaid(ctx, ctx.Int("raid_id"), "big");
        ctx.reply["success"] = ok;
        if (!ok) ctx.reply["errcode"] = 1;
    });
    c.Add("raidsmall_attack", raidsmall_attack);
    c.Add("raidbig_getreward", [](QJServer_Context& ctx) { reward(ctx, false); });
    c.Add("raidsmall_getreward", [](QJServer_Context& ctx) { reward(ctx, true); });
    c.Add("macrocheck", [](QJServer_Context& ctx) {
        QJServer_Statement& q = ctx.db.Query("INSERT INTO client_logs(account, text, at) VALUES(?1, ?2, ?3)");
        q.Bind(1, ctx.acc.id)
            .Bind(2, "macrocheck " + ctx.Text("type") + ": " + ctx.Text("reason"))
            .Bind(3, ctx.lNow);
        q.Run();
    });
}
