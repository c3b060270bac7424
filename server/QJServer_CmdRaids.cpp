/*
 * Raids are bosses with shared hit points in the table raids, and raid_attacks holds one row per
 * raid and account with its summed damage, attack counts and reward mark. Asking for a list first
 * creates raids where too few are open, while a player's own small raid is opened by an attack
 * with raid_id 0. An attack passes its checks, then strike lowers the hit points and recordAttack
 * adds to the row. Whether a raid runs, is over or can still pay is not stored but worked out from
 * hp, ends and died, and reward pays once by the final rank.
 */
#include "server/QJServer_CmdRaids.h"

#include <algorithm>
#include <string>
#include <vector>

#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Invaders.h"
#include "server/QJServer_Replies.h"
#include "server/QJServer_Rules.h"

namespace {

using Json = QJServer_Context::Json;
using R = QJServer_Replies;
using Raids = QJServer_CmdRaids;

constexpr int64_t kHour = 3600;
// A big raid runs three days in 12-hour windows of three attacks each; its reward can be claimed
// for a day after it ends.
constexpr int64_t kBigRaidHours = 72;
constexpr int64_t kWindowHours = 12;
// With six windows in 72 hours a player can make at most 18 attacks on one big raid.
constexpr int64_t kAttacksPerWindow = 3;
// Small raids use this claim time as well, through stRaid::RewardEnds.
constexpr int64_t kRewardHours = 24;
constexpr int64_t kBigHP = 3000000;
// Shared by damage over the boss's hit points: 3000 for 3000000 comes to one pig nose per 1000
// damage.
constexpr int64_t kBigPigNosePool = 3000;
constexpr int64_t kPlayRewardGems = 10;
constexpr int64_t kPlayRewardTokens = 1;
// A small raid can be attacked for an hour; the first three attacks need tokens only.
constexpr int64_t kSmallRaidHours = 1;
// Raids of the world's other players have exactly this much; a player's own raid has this times
// the piece level used to open it.
constexpr int64_t kSmallHP = 40000;
constexpr int64_t kSmallTokens = 1;
constexpr int64_t kSmallFreeAttacks = 3;
constexpr int64_t kSmallGems = 10;
// Other players' small raids kept open in the world.
constexpr int64_t kWorldSmallRaids = 3;
constexpr size_t kMaxOtherUsers = 3;
// Limits only the number of dolls the reply reports. The damage counts all dolls that qualify.
constexpr int64_t kMaxDollsThrown = 10;

// The bracket rewards by reward type (the raid's "reward_type_id"); rank 0 closes the last bracket.
struct stBracket {
    // The last rank the bracket covers. A list must run upwards and end with 0, because bracketFor
    // takes the first entry that fits.
    int64_t rankTo;
    int64_t pignose;
    int64_t pigcoin;
    // 0 means that the bracket gives no doll.
    int64_t dollId;
    int64_t dollAmount;
};
// Any type other than the big one gets the small raid's list.
const std::vector<stBracket>& bracketsOf(int64_t type) {
    static const std::vector<stBracket> kBig = {
        {1, 300, 100, 5, 1}, {3, 200, 60, 0, 0}, {10, 100, 30, 0, 0}, {0, 30, 10, 0, 0}};
    static const std::vector<stBracket> kSmall = {{1, 100, 30, 0, 0}, {3, 60, 20, 0, 0}, {0, 20, 5, 0, 0}};
    return type == Raids::kRewardTypeBig ? kBig : kSmall;
}
// On the big raid rank 2 passes over the first entry and takes {3, 200, 60}, and rank 11 falls to
// the closing one. The rank must be 1 or more: a 0 would satisfy rank <= 1 and take the top
// bracket, which is why reward turns away callers without an attack before it asks for a rank.
const stBracket& bracketFor(int64_t type, int64_t rank) {
    const std::vector<stBracket>& list = bracketsOf(type);
    for (const stBracket& b : list)
        if (b.rankTo == 0 || rank <= b.rankTo) return b;
    return list.back();
}

// --- the world's other players --------------------------------------------------------------

struct stBot {
    const char* id;
    const char* nickname;
    const char* costume;
    // Dealt in full to a new big raid, and a tenth of it to the player's own small raid.
    int64_t damage;
};
// The order matters: botAccounts returns its ids in the same order, and callers use one index for
// both lists.
const std::vector<stBot>& bots() {
    static const std::vector<stBot> kBots = {
        {"npc-1", "Pig Baron", "2_1_1_1_1_1_1_1_1_1_1_1_1_1_0", 42000},
        {"npc-2", "Tailwind", "1_2_1_1_1_1_1_1_1_1_2_1_1_0_0", 27000},
        {"npc-3", "Snout", "1_1_1_1_1_1_1_1_1_1_1_1_1_2_0", 11000},
    };
    return kBots;
}

// Accounts of the world's other players (made once; they never log in).
std::vector<int64_t> botAccounts(QJServer_Context& ctx) {
    std::vector<int64_t> ids;
    for (const stBot& b : bots()) {
        QJServer_Statement& q =
            ctx.db.Query("SELECT id FROM accounts WHERE account_type = 'npc' AND account_id = ?1");
        q.Bind(1, b.id);
        if (q.Step()) {
            ids.push_back(q.Int(0));
            continue;
        }
        QJServer_Statement& ins = ctx.db.Query(
            "INSERT INTO accounts(account_type, account_id, nickname, secret_key, created) "
            "VALUES('npc', ?1, ?2, '', ?3)");
        // A player may already carry the nickname: the bot then goes without one.
        QJServer_Statement& taken = ctx.db.Query("SELECT 1 FROM accounts WHERE nickname = ?1");
        taken.Bind(1, b.nickname);
        const bool nameTaken = taken.Step();
        ins.Bind(1, b.id);
        if (nameTaken)
            ins.BindNull(2);
        else
            ins.Bind(2, b.nickname);
        ins.Bind(3, ctx.lNow);
        ins.Run();
        // Has to be read straight after the insert, before another insert changes it.
        ids.push_back(ctx.db.LastInsertId());
    }
    return ids;
}

// Adds one attack to the account's row for this raid, or creates the row. It leaves the raid's hit
// points alone, so each caller has to lower them itself.
void recordAttack(QJServer_Context& ctx, int64_t raid, int64_t account, int64_t damage,
                  const std::string& costume, int64_t windowStart) {
    // On a conflict the column names on the right mean the values before the update, so
    // window_start is compared with the old one although it is set in the same statement. A second
    // attack in the same window makes window_played 2; the first in a later window sets it back to
    // 1, while played goes on counting.
    QJServer_Statement& a = ctx.db.Query(
        "INSERT INTO raid_attacks(raid, account, damage, played, costume, window_start, window_played, "
        "last_at) "
        "VALUES(?1, ?2, ?3, 1, ?4, ?5, 1, ?6) ON CONFLICT(raid, account) DO UPDATE SET "
        "damage = damage + excluded.damage, played = played + 1, costume = excluded.costume, "
        "window_played = CASE WHEN window_start = excluded.window_start THEN window_played + 1 ELSE 1 END, "
        "window_start = excluded.window_start, last_at = excluded.last_at");
    a.Bind(1, raid).Bind(2, account).Bind(3, damage).Bind(4, costume).Bind(5, windowStart).Bind(6, ctx.lNow);
    a.Run();
}

// --- raid records ---------------------------------------------------------------------------

struct stRaid {
    int64_t id = 0;
    std::string kind;
    int64_t owner = 0;
    std::string name;
    int64_t bg = 0;
    int64_t monster = 0;
    int64_t level = 0;
    int64_t hpMax = 0;
    int64_t hp = 0;
    int64_t ends = 0;
    int64_t starts = 0;
    // 0 until the boss is killed; strike then writes the time of the last blow.
    int64_t died = 0;

    // Does not look at starts, so a raid still to begin counts as alive; bigAttack tests for that
    // separately.
    bool Alive(int64_t now) const { return hp > 0 && now < ends; }
    // The end of the attack time: the boss's death or the raid's end, whichever came first.
    int64_t Over() const { return died > 0 ? std::min(died, ends) : ends; }
    // Counted from the real end: a boss killed in hour 10 can pay until hour 34, one that survives
    // to hour 72 until hour 96.
    int64_t RewardEnds() const { return Over() + kRewardHours * kHour; }
    int64_t RewardType() const { return kind == "big" ? Raids::kRewardTypeBig : Raids::kRewardTypeSmall; }
    // The start of the 12-hour window that holds now.
    int64_t WindowStart(int64_t now) const {
        // The whole-number division drops the part window and must come before the multiplication:
        // 30 hours after the start, 30 / 12 gives 2, so the window began at hour 24. Before the
        // raid starts, its first window is answered.
        return now < starts ? starts
                            : starts + (now - starts) / (kWindowHours * kHour) * kWindowHours * kHour;
    }
};

// readRaid takes the columns by position, so a change to this order has to be made there too. The
// space at the end lets a WHERE clause follow.
constexpr const char* kRaidColumns =
    "SELECT id, kind, owner, name, bg_id, monster_id, level, hp_max, hp_current, ends, starts, died FROM "
    "raids ";

// Reads the row the statement stands on, so Step must have returned true just before.
stRaid readRaid(QJServer_Statement& q) {
    stRaid r;
    r.id = q.Int(0);
    r.kind = q.Text(1);
    r.owner = q.Int(2);
    r.name = q.Text(3);
    r.bg = q.Int(4);
    r.monster = q.Int(5);
    r.level = q.Int(6);
    r.hpMax = q.Int(7);
    r.hp = q.Int(8);
    r.ends = q.Int(9);
    r.starts = q.Int(10);
    r.died = q.Int(11);
    return r;
}

// The kind is part of the search, so the id of a small raid sent to a big raid command is not
// found. When nothing is found, out keeps its old value.
bool findRaid(QJServer_Context& ctx, int64_t id, const char* kind, stRaid& out) {
    QJServer_Statement& q = ctx.db.Query((std::string(kRaidColumns) + "WHERE id = ?1 AND kind = ?2").c_str());
    q.Bind(1, id).Bind(2, kind);
    if (!q.Step()) return false;
    out = readRaid(q);
    return true;
}

// The clause is joined to the SQL as text, so it should be fixed text, with values passed as a and
// b. Both are bound on each call, so the clause has to use ?1 and ?2. The rows are gathered before
// the return, which leaves callers free to run other queries for each raid.
std::vector<stRaid> raidsWhere(QJServer_Context& ctx, const std::string& where, int64_t a, int64_t b) {
    QJServer_Statement& q = ctx.db.Query((std::string(kRaidColumns) + where).c_str());
    q.Bind(1, a).Bind(2, b);
    std::vector<stRaid> out;
    while (q.Step())
        out.push_back(readRaid(q));
    return out;
}

struct stMine {
    int64_t damage = 0;
    int64_t played = 0;
    int64_t windowStart = 0;
    int64_t windowPlayed = 0;
    int64_t rewarded = 0;
    // Tells a player without a row from one whose attacks did no damage.
    bool have = false;
};
// A caller who never attacked gets zeros, which the lists can show as they are.
stMine mineOn(QJServer_Context& ctx, int64_t raid) {
    QJServer_Statement& q = ctx.db.Query(
        "SELECT damage, played, window_start, window_played, rewarded FROM raid_attacks "
        "WHERE raid = ?1 AND account = ?2");
    q.Bind(1, raid).Bind(2, ctx.acc.id);
    stMine m;
    if (!q.Step()) return m;
    m.have = true;
    m.damage = q.Int(0);
    m.played = q.Int(1);
    m.windowStart = q.Int(2);
    m.windowPlayed = q.Int(3);
    m.rewarded = q.Int(4);
    return m;
}

// There is one row per account, so this counts players and not attacks; the world's other players
// are included.
int64_t attackers(QJServer_Context& ctx, int64_t raid) {
    QJServer_Statement& q = ctx.db.Query("SELECT COUNT(*) FROM raid_attacks WHERE raid = ?1");
    q.Bind(1, raid);
    return q.Step() ? q.Int(0) : 0;
}

// The caller's place by total damage among the raid's attackers (ties by who attacked first); 0
// for a player who never attacked it.
int64_t rankOf(QJServer_Context& ctx, int64_t raid, int64_t account) {
    // Places are unique: equal damage is put in order of account id, the same order the ranking
    // list uses.
    QJServer_Statement& q =
        ctx.db.Query("SELECT account FROM raid_attacks WHERE raid = ?1 ORDER BY damage DESC, account");
    q.Bind(1, raid);
    int64_t n = 0;
    while (q.Step()) {
        ++n;
        if (q.Int(0) == account) return n;
    }
    return 0;
}

// The shared big raid: one runs at a time; when the last one is over a new one begins, with the
// world's other players already in it.
void ensureBigRaid(QJServer_Context& ctx) {
    // Zero goes in as ?2 only because raidsWhere binds two values.
    if (!raidsWhere(ctx, "WHERE kind = 'big' AND ends > ?1 AND hp_current > ?2", ctx.lNow, 0).empty()) return;
    QJServer_Statement& ins = ctx.db.Query(
        "INSERT INTO raids(kind, owner, name, bg_id, monster_id, level, hp_max, hp_current, ends, starts) "
        "VALUES('big', 0, '巨大スライム', 1, 2001, 500, ?1, ?1, ?2, ?3)");
    // The one value for ?1 fills both hp_max and hp_current, so the boss begins at full strength.
    ins.Bind(1, kBigHP).Bind(2, ctx.lNow + kBigRaidHours * kHour).Bind(3, ctx.lNow);
    ins.Run();
    // Kept before botAccounts is called, since that may insert accounts and so change the last
    // inserted id.
    const int64_t raid = ctx.db.LastInsertId();
    const std::vector<int64_t> ids = botAccounts(ctx);
    int64_t dealt = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        recordAttack(ctx, raid, ids[i], bots()[i].damage, bots()[i].costume, ctx.lNow);
        dealt += bots()[i].damage;
    }
    // The bots' attacks are taken off in one step: 42000 + 27000 + 11000 leave 2920000 of the
    // 3000000 hit points. Without it the recorded damage would not match what the boss has lost.
    QJServer_Statement& u = ctx.db.Query("UPDATE raids SET hp_current = hp_current - ?2 WHERE id = ?1");
    u.Bind(1, raid).Bind(2, dealt);
    u.Run();
}

// Other players' small raids, so the list always has some to join.
void ensureWorldSmallRaids(QJServer_Context& ctx) {
    const std::vector<int64_t> ids = botAccounts(ctx);
    // Raids opened by other real players count as well, so new ones are added only while fewer
    // than three are open to the caller.
    const std::vector<stRaid> open = raidsWhere(
        ctx, "WHERE kind = 'small' AND ends > ?1 AND hp_current > 0 AND owner != ?2", ctx.lNow, ctx.acc.id);
    // Starts at the number already open: with one open, i runs over 1 and 2, and the second and
    // third bots each open a raid.
    for (size_t i = open.size(); i < size_t(kWorldSmallRaids) && i < ids.size(); ++i) {
        const stBot& b = bots()[i];
        QJServer_Statement& ins = ctx.db.Query(
            "INSERT INTO raids(kind, owner, name, bg_id, monster_id, level, hp_max, hp_current, ends, "
            "starts) "
            "VALUES('small', ?1, ?2, ?3, 2002, ?4, ?5, ?5, ?6, ?7)");
        // The index also varies the raid: i = 0, 1, 2 give backgrounds 1, 2, 3 and levels 10, 15,
        // 20.
        ins.Bind(1, ids[i]).Bind(2, b.nickname).Bind(3, int64_t(i % 3) + 1).Bind(4, int64_t(10 + 5 * i));
        ins.Bind(5, kSmallHP).Bind(6, ctx.lNow + kSmallRaidHours * kHour).Bind(7, ctx.lNow);
        ins.Run();
        const int64_t raid = ctx.db.LastInsertId();
        // The owner has already struck once, so the caller does not find an untouched boss: 42000
        // / 10 leaves 35800 of 40000.
        recordAttack(ctx, raid, ids[i], b.damage / 10, b.costume, ctx.lNow);
        QJServer_Statement& u = ctx.db.Query("UPDATE raids SET hp_current = hp_current - ?2 WHERE id = ?1");
        u.Bind(1, raid).Bind(2, b.damage / 10);
        u.Run();
    }
}

// The fields both raid lists share.
Json commonRecord(QJServer_Context& ctx, const stRaid& r) {
    // Counting the attackers costs a query for each raid listed.
    return {{"id", r.id},
            {"name", r.name},
            {"bg_id", r.bg},
            {"monster_id", r.monster},
            {"level", r.level},
            {"hp_max", r.hpMax},
            {"hp_current", std::max<int64_t>(0, r.hp)},
            {"played_user", attackers(ctx, r.id)},
            {"reward_type_id", r.RewardType()}};
}

Json bigRecord(QJServer_Context& ctx, const stRaid& r) {
    const stMine m = mineOn(ctx, r.id);
    Json j = commonRecord(ctx, r);
    j["raid_type"] = 0;
    j["my_total_played_count"] = m.played;
    j["my_total_damage"] = m.damage;
    j["playreward_dedudavudo"] = kPlayRewardGems;
    j["playreward_raidtoken"] = kPlayRewardTokens;
    j["total_pignose"] = kBigPigNosePool;
    // The keys that follow depend on this: a live raid carries the attack count and a start or
    // refill time, a finished one the end of the claim time.
    const bool alive = r.Alive(ctx.lNow);
    j["alive"] = alive;
    if (alive) {
        const int64_t window = r.WindowStart(ctx.lNow);
        // The stored count belongs to the window of the last attack and is not reset when a new
        // window opens, so a count from an earlier window has to read as 0.
        j["cur_played_count"] = m.windowStart == window ? m.windowPlayed : 0;
        // Once the raid has begun, the time answered is the start of the next window, but never
        // later than the raid's end.
        if (ctx.lNow < r.starts)
            j["starttime"] = QJServer_Context::IsoTime(r.starts);
        else
            j["next_refilltime"] = QJServer_Context::IsoTime(std::min(window + kWindowHours * kHour, r.ends));
    } else {
        j["end_rewardtime"] = QJServer_Context::IsoTime(r.RewardEnds());
    }
    return j;
}

// Gems the caller's next attack on a small raid needs beside the tokens.
int64_t smallGems(const stMine& m) { return m.played >= kSmallFreeAttacks ? kSmallGems : 0; }

Json smallRecord(QJServer_Context& ctx, const stRaid& r) {
    const stMine m = mineOn(ctx, r.id);
    Json j = {{"isMyRaid", r.owner == ctx.acc.id}};
    j.update(commonRecord(ctx, r));
    j["my_total_played_count"] = m.played;
    j["my_total_damage"] = m.damage;
    const bool alive = r.Alive(ctx.lNow);
    j["alive"] = alive;
    // One key with two meanings: the end of the attack time while the raid runs, afterwards the
    // last moment to claim the reward.
    j["end_datetime"] = QJServer_Context::IsoTime(alive ? r.ends : r.RewardEnds());
    j["needtoken"] = kSmallTokens;
    j["dsfreetime"] = kSmallFreeAttacks;
    // The price of the next attack, by the same rule smallAttack charges: 0 gems after two
    // attacks, 10 after three.
    j["needds"] = smallGems(m);
    return j;
}

// Raids listed to the caller: the running ones, and the finished ones whose reward is still to claim.
bool listed(QJServer_Context& ctx, const stRaid& r) {
    // Tested first so that a running raid needs no query for the caller's row.
    if (r.Alive(ctx.lNow)) return true;
    if (ctx.lNow >= r.RewardEnds()) return false;
    const stMine m = mineOn(ctx, r.id);
    // A finished raid is of interest only to those who attacked it and have not been paid.
    return m.have && m.rewarded == 0;
}

void bigList(QJServer_Context& ctx) {
    ensureBigRaid(ctx);
    Json out = Json::array();
    // The query takes in raids whose planned end lies less than a day back. The real end is never
    // later than the planned one, so no claimable raid is missed, and listed then applies the
    // exact limit.
    for (const stRaid& r :
         raidsWhere(ctx, "WHERE kind = 'big' AND ends > ?1 - ?2 ORDER BY id", ctx.lNow, kRewardHours * kHour))
        if (listed(ctx, r)) out.push_back(bigRecord(ctx, r));
    ctx.reply["result"] = out;
}

void smallList(QJServer_Context& ctx) {
    ensureWorldSmallRaids(ctx);
    Json out = Json::array();
    // The caller's own raid first, then the others by age; twelve at most.
    std::vector<Json> rows;
    for (const stRaid& r : raidsWhere(ctx, "WHERE kind = 'small' AND ends > ?1 - ?2 ORDER BY id LIMIT 200",
                                      ctx.lNow, kRewardHours * kHour))
        if (listed(ctx, r)) rows.push_back(smallRecord(ctx, r));
    // The stable form keeps the order by id within both groups.
    std::stable_partition(rows.begin(), rows.end(), [](const Json& j) { return j["isMyRaid"].get<bool>(); });
    // Cut to twelve only after the caller's own raids have moved to the front, so they are not
    // lost behind older ones.
    for (size_t i = 0; i < rows.size() && i < 12; ++i)
        out.push_back(rows[i]);
    ctx.reply["result"] = out;
    ctx.reply["cmpd"] = R::kCrackPieceMaxPerDay;
}

// Serves both kinds. An unknown raid id gives an empty list and rank 0, the same rank as for a
// player who never attacked.
void rank(QJServer_Context& ctx, const char* kind) {
    stRaid r;
    const int64_t raid = ctx.Int("raid_id");
    Json list = Json::array();
    int64_t my = 0;
    if (findRaid(ctx, raid, kind, r)) {
        QJServer_Statement& q = ctx.db.Query(
            "SELECT COALESCE(a.nickname, ''), r.damage, r.played, r.account FROM raid_attacks r "
            "JOIN accounts a ON a.id = r.account WHERE r.raid = ?1 ORDER BY r.damage DESC, r.account");
        q.Bind(1, raid);
        int64_t n = 0;
        while (q.Step()) {
            ++n;
            // The walk goes on past the fifty rows sent, so a caller in place 73 still learns the
            // rank.
            if (q.Int(3) == ctx.acc.id) my = n;
            if (n <= 50)
                list.push_back({{"rank", n},
                                {"nickname", q.Text(0)},
                                {"total_damage", q.Int(1)},
                                {"total_played_count", q.Int(2)}});
        }
    }
    ctx.reply["rankList"] = list;
    ctx.reply["myRank"] = my;
}

// --- attacks --------------------------------------------------------------------------------

// The attack's damage, as the party panel reckons the side's raid power: 100 per fighter, twice
// each glory level, and per doll its share of the doll damage list by grade and power.
int64_t attackDamage(QJServer_Context& ctx, bool bMyRaid) {
    // Thirteen fighters at 100 each, so the least an attack can reckon is 1300.
    int64_t damage = 13 * 100;
    for (const auto& [id, level] : ctx.acc.ListOwned(ctx.db, "glory"))
        damage += 2 * std::clamp<int64_t>(level, 0, 100000);
    const std::vector<int64_t>& dollDamage = Raids::DollDamages();
    QJServer_Statement& q = ctx.db.Query("SELECT doll_id, power FROM dolls WHERE account = ?1");
    q.Bind(1, ctx.acc.id);
    while (q.Step()) {
        const int64_t doll = q.Int(0);
        // Ids above 10000 are left out here and in dollsThrown alike.
        if (doll <= 0 || doll > 10000) continue;
        const auto* row = ctx.rules.Doll().GetDollTableData(uint32_t(doll));
        if (row == nullptr) continue;
        // Grade and power move along the same list: grade 1 with power 0 gives index 0 and 100
        // damage, grade 3 with power 1 gives index 3 and 300. An index past the end adds nothing.
        const int64_t index = int64_t(row->m_GRADE) + q.Int(1) - 1;
        if (index >= 0 && index < int64_t(dollDamage.size())) damage += dollDamage[size_t(index)];
    }
    // Pet 3005 helps on every raid, pet 3006 only on the caller's own; at level 4 either adds 400.
    for (const auto& [pet, level] : ctx.acc.ListOwned(ctx.db, "pet"))
        if (pet == 3005 || (bMyRaid && pet == 3006)) damage += 100 * std::clamp<int64_t>(level, 0, 1000);
    return damage;
}

// Counts the dolls the account holds now, not those held at the time of an attack.
int64_t dollsThrown(QJServer_Context& ctx, int64_t account) {
    QJServer_Statement& q =
        ctx.db.Query("SELECT COUNT(*) FROM dolls WHERE account = ?1 AND doll_id <= 10000");
    q.Bind(1, account);
    return std::min<int64_t>(kMaxDollsThrown, q.Step() ? q.Int(0) : 0);
}

// Up to three other players who attacked the raid, the latest first, with their show's figures.
Json otherUsers(QJServer_Context& ctx, int64_t raid) {
    QJServer_Statement& q = ctx.db.Query(
        "SELECT COALESCE(a.nickname, ''), r.costume, r.account FROM raid_attacks r JOIN accounts a ON a.id = "
        "r.account WHERE r.raid = ?1 AND r.account != ?2 ORDER BY r.last_at DESC, r.account LIMIT ?3");
    q.Bind(1, raid).Bind(2, ctx.acc.id).Bind(3, int64_t(kMaxOtherUsers));
    // The rows are read to the end first, because the loop below runs a query of its own for each
    // player. That loop shows at least one doll, even for a player who has none.
    std::vector<std::pair<std::string, std::string>> rows;
    std::vector<int64_t> accounts;
    while (q.Step()) {
        rows.emplace_back(q.Text(0), q.Text(1));
        accounts.push_back(q.Int(2));
    }
    Json out = Json::array();
    for (size_t i = 0; i < rows.size(); ++i)
        out.push_back({{"nickname", rows[i].first},
                       {"doll_count", std::max<int64_t>(1, dollsThrown(ctx, accounts[i]))},
                       {"costume_data", rows[i].second}});
    return out;
}

// Applies one attack; the reply's show keys.
void strike(QJServer_Context& ctx, const stRaid& r, bool bMyRaid) {
    // Limited to what the boss has left: an attack of 1300 on 500 hit points counts as 500 and
    // leaves 0. The sum of all recorded damage therefore stays within hp_max, which the pool share
    // in reward relies on. The caller must have read r just now and found it alive.
    const int64_t damage = std::min(r.hp, attackDamage(ctx, bMyRaid));
    const int64_t newHP = r.hp - damage;
    // died is written only by the blow that brings the hit points to 0, and the claim time runs
    // from it.
    QJServer_Statement& u = ctx.db.Query(
        "UPDATE raids SET hp_current = ?2, died = CASE WHEN ?2 <= 0 THEN ?3 ELSE died END WHERE id = ?1");
    u.Bind(1, r.id).Bind(2, newHP).Bind(3, ctx.lNow);
    u.Run();
    // Recorded before otherUsers is asked, which leaves the caller's own row out.
    recordAttack(ctx, r.id, ctx.acc.id, damage, ctx.Text("costume_data"), r.WindowStart(ctx.lNow));
    ctx.reply["damage"] = damage;
    ctx.reply["newHP"] = newHP;
    ctx.reply["dollCount"] = dollsThrown(ctx, ctx.acc.id);
    ctx.reply["isDead"] = newHP <= 0;
    ctx.reply["otherUsers"] = otherUsers(ctx, r.id);
}

// Used with return in the attack handlers, so a refusal ends them before anything is paid or
// struck.
void refuse(QJServer_Context& ctx, int64_t code) {
    ctx.reply["success"] = false;
    ctx.reply["errcode"] = code;
}

void bigAttack(QJServer_Context& ctx) {
    stRaid r;
    if (!findRaid(ctx, ctx.Int("raid_id"), "big", r) || !r.Alive(ctx.lNow))
        return refuse(ctx, Raids::kErrOver);
    if (ctx.lNow < r.starts) return refuse(ctx, Raids::kErrNotStarted);
    const stMine m = mineOn(ctx, r.id);
    // Both parts are needed: three attacks in hour 11 block the caller until hour 12, when the
    // window's start no longer matches and the old count stops mattering.
    if (m.windowStart == r.WindowStart(ctx.lNow) && m.windowPlayed >= kAttacksPerWindow)
        return refuse(ctx, Raids::kErrNoAttacksLeft);
    QJServer_Account& a = ctx.acc;
    ctx.reply["success"] = true;
    // The big raid belongs to no player, so the bonus for an own raid is never given.
    strike(ctx, r, false);
    // Every attack on the big raid pays its play reward.
    a.gem += kPlayRewardGems;
    a.Ledger(ctx.db, "raidbig_attack", kPlayRewardGems, ctx.lNow);
    a.raidtoken += kPlayRewardTokens;
    ctx.reply["addedGem"] = kPlayRewardGems;
    ctx.reply["totalGem"] = a.gem;
    ctx.reply["addedRaidToken"] = kPlayRewardTokens;
    ctx.reply["totalRaidToken"] = a.raidtoken;
}

Json raidData(const stRaid& r) {
    return {{"id", r.id},       {"name", r.name},    {"bg_id", r.bg},     {"monster_id", r.monster},
            {"level", r.level}, {"hp_max", r.hpMax}, {"hp_current", r.hp}};
}

void smallAttack(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    int64_t raid = ctx.Int("raid_id");
    if (raid == 0) {
        // Opening the discovered raid: the player's own, one at a time.
        const bool haveOwn =
            !raidsWhere(ctx, "WHERE kind = 'small' AND owner = ?1 AND ends > ?2 AND hp_current > 0", a.id,
                        ctx.lNow)
                 .empty();
        // The piece level comes from time slips, so at least one is needed before a raid can be
        // opened. An own raid still running has to end first.
        if (a.crackpieceLv <= 0 || haveOwn) return refuse(ctx, Raids::kErrNothingToOpen);
        QJServer_Statement& ins = ctx.db.Query(
            "INSERT INTO raids(kind, owner, name, bg_id, monster_id, level, hp_max, hp_current, ends, "
            "starts) "
            "VALUES('small', ?1, ?2, 1, 2002, ?3, ?4, ?4, ?5, ?6)");
        ins.Bind(1, a.id).Bind(2, a.strNickname).Bind(3, 10 * a.crackpieceLv);
        // Piece level 3 makes a raid of level 30 with 120000 hit points.
        ins.Bind(4, kSmallHP * a.crackpieceLv).Bind(5, ctx.lNow + kSmallRaidHours * kHour).Bind(6, ctx.lNow);
        ins.Run();
        raid = ctx.db.LastInsertId();
        // Opening uses up the whole piece level, so it must be cleared after the values above were
        // bound from it.
        a.crackpieceLv = 0;
    }
    stRaid r;
    if (!findRaid(ctx, raid, "small", r) || !r.Alive(ctx.lNow)) return refuse(ctx, Raids::kErrOver);
    // Counted per raid: the first three attacks on each new raid are free of gems again.
    const int64_t gems = smallGems(mineOn(ctx, r.id));
    // Tokens and gems are both tested before either is taken, so a refused attack costs nothing.
    if (a.raidtoken < kSmallTokens || a.gem < gems) return refuse(ctx, Raids::kErrCannotPay);
    a.raidtoken -= kSmallTokens;
    if (gems > 0) {
        a.gem -= gems;
        a.Ledger(ctx.db, "raidsmall_attack", -gems, ctx.lNow);
    }
    ctx.reply["success"] = true;
    strike(ctx, r, r.owner == a.id);
    // strike writes to the database and not to r, so the raid is read again; otherwise raidData
    // would show the hit points from before the blow.
    findRaid(ctx, raid, "small", r);
    ctx.reply["raidData"] = raidData(r);
    ctx.reply["totalGem"] = a.gem;
    ctx.reply["totalRaidToken"] = a.raidtoken;
}

// The rank reward of a finished raid, by the caller's real place among its attackers.
void reward(QJServer_Context& ctx, const char* kind) {
    QJServer_Account& a = ctx.acc;
    stRaid r;
    const bool found = findRaid(ctx, ctx.Int("raid_id"), kind, r);
    const stMine m = found ? mineOn(ctx, r.id) : stMine{};
    if (!found || !m.have) {
        refuse(ctx, Raids::kErrNotAttacked);
    } else if (r.Alive(ctx.lNow)) {
        refuse(ctx, Raids::kErrNotOver);
    } else if (m.rewarded != 0 || ctx.lNow >= r.RewardEnds()) {
        refuse(ctx, Raids::kErrRewarded);
    } else {
        // The mark makes a second claim end in kErrRewarded and takes the raid off the caller's
        // list.
        QJServer_Statement& u =
            ctx.db.Query("UPDATE raid_attacks SET rewarded = 1 WHERE raid = ?1 AND account = ?2");
        u.Bind(1, r.id).Bind(2, a.id);
        u.Run();
        // The raid is over and takes no more attacks, so this place is final and does not depend
        // on who claims first.
        const int64_t myRank = rankOf(ctx, r.id, a.id);
        const stBracket& b = bracketFor(r.RewardType(), myRank);
        // The pool share is multiplied before it is divided and is rounded down. First place with
        // 42000 damage gets 300 + 3000 x 42000 / 3000000 = 342.
        int64_t pignose = b.pignose;
        // The big raid also shares its pig-nose pool by damage.
        if (r.kind == "big" && r.hpMax > 0) pignose += kBigPigNosePool * m.damage / r.hpMax;
        a.pignose += pignose;
        a.pigcoin += b.pigcoin;
        ctx.reply["success"] = true;
        ctx.reply["myRank"] = myRank;
        ctx.reply["addedPignose"] = pignose;
        ctx.reply["addedPigcoin"] = b.pigcoin;
        if (r.kind == "small") {
            // Only the first place on a small raid earns a super ticket; the others are answered
            // 0.
            const int64_t tickets = myRank == 1 ? 1 : 0;
            a.stticket += tickets;
            ctx.reply["addedSTTicket"] = tickets;
            ctx.reply["totalSTTicket"] = a.stticket;
        } else if (b.dollId != 0 && b.dollAmount > 0) {
            // Consecutive unique ids, as the client adds them.
            const uint64_t first = R::GiveDoll(ctx, uint32_t(b.dollId));
            // GiveDoll has already made the first doll, so the loop starts at 1 and does nothing
            // for an amount of 1.
            for (int64_t i = 1; i < b.dollAmount; ++i) {
                QJServer_Statement& q =
                    ctx.db.Query("INSERT INTO dolls(uid, account, doll_id, power) VALUES(?1, ?2, ?3, 0)");
                q.Bind(1, int64_t(first) + i).Bind(2, a.id).Bind(3, b.dollId);
                q.Run();
            }
            ctx.reply["addedDollID"] = first;
            ctx.reply["addedDollTableID"] = b.dollId;
            ctx.reply["addedDollCount"] = b.dollAmount;
        }
    }
    // Set outside the branches, so a refused claim also answers the current totals.
    ctx.reply["totalPignose"] = a.pignose;
    ctx.reply["totalPigcoin"] = a.pigcoin;
}

}  // namespace

// attackDamage uses this list by grade and power. It is built once and lives on, so the reference
// stays valid.
const std::vector<int64_t>& QJServer_CmdRaids::DollDamages() {
    static const std::vector<int64_t> kDamages = {100, 150, 200, 300, 500};
    return kDamages;
}

// Built from the same brackets that reward pays from, so what players see and what they get cannot
// drift apart. The damage share of the big raid's pool and the small raid's ticket are not part of
// it.
QJServer_CmdRaids::Json QJServer_CmdRaids::RewardList() {
    Json list = Json::array();
    for (int64_t type : {kRewardTypeBig, kRewardTypeSmall}) {
        Json ranks = Json::array();
        for (const stBracket& b : bracketsOf(type)) {
            Json items = Json::array();
            items.push_back({{"t", "pn"}, {"a", b.pignose}});
            items.push_back({{"t", "pc"}, {"a", b.pigcoin}});
            // The doll entry is left out where there is none, while pig noses and pig coins are
            // always listed.
            if (b.dollId != 0) items.push_back({{"t", "doll"}, {"a", b.dollAmount}, {"id", b.dollId}});
            ranks.push_back({{"rank", b.rankTo}, {"reward", items}});
        }
        list.push_back({{"id", type}, {"rankreward", ranks}});
    }
    return list;
}

// The ranking and reward handlers are shared by both kinds, and the small lambdas fix which kind a
// command means.
void QJServer_CmdRaids::Register(QJServer_Commands& c) {
    c.Add("raidbig_getlist", bigList);
    c.Add("raidsmall_getlist", smallList);
    c.Add("raidbig_getrank", [](QJServer_Context& ctx) { rank(ctx, "big"); });
    c.Add("raidsmall_getrank", [](QJServer_Context& ctx) { rank(ctx, "small"); });
    c.Add("raidbig_attack", bigAttack);
    c.Add("raidsmall_attack", smallAttack);
    c.Add("raidbig_getreward", [](QJServer_Context& ctx) { reward(ctx, "big"); });
    c.Add("raidsmall_getreward", [](QJServer_Context& ctx) { reward(ctx, "small"); });
    c.Add("macrocheck", [](QJServer_Context& ctx) {
        // Only stores the client's report with the account and the time; it changes nothing in the
        // account and sets no reply key.
        QJServer_Statement& q = ctx.db.Query("INSERT INTO client_logs(account, text, at) VALUES(?1, ?2, ?3)");
        q.Bind(1, ctx.acc.id)
            .Bind(2, "macrocheck " + ctx.Text("type") + ": " + ctx.Text("reason"))
            .Bind(3, ctx.lNow);
        q.Run();
    });
}
