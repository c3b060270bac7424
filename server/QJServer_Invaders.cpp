/*
 * Builds the contest boards on demand and carries each account from one week to the next. Rivals
 * are not stored: a hash of their number, and of the week for invader levels, gives their scores,
 * so repeated requests agree. Board merges them with the named accounts, RankOf places a score on
 * the result, and GradeOfRank turns that place into a grade. RollWeek uses the same path to settle
 * the week just ended and leaves its reward in the account's owned values, where PendingReward and
 * ClearReward find it.
 */
#include "server/QJServer_Invaders.h"

#include <algorithm>

#include "server/QJServer_CmdStages.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"

namespace {

// Unsigned arithmetic wraps, so the same input gives the same result on any machine. A changed
// constant would change the rivals' scores, including those of past weeks.
uint64_t mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Rival n's name; one of them likes markup in its name, which other players' screens must show
// as it is.
std::string rivalName(int64_t n) {
    static const char* kNames[] = {"Mochi",   "Kinako",  "Tonkatsu", "Buta",   "Hanako", "Pudding",
                                   "Onigiri", "Daifuku", "Yuzu",     "Sakura", "Kuri",   "Momo"};
    if (n == 7) return "<color=#FF0000>Rosa</color>";
    // Rival 0 is "Mochi1" and rival 13 is "Kinako2" (13 % 12 = 1, 13 / 12 + 1 = 2). The number
    // keeps names apart when the list repeats.
    return std::string(kNames[n % 12]) + std::to_string(n / 12 + 1);
}

// A rival's invader level: a final value per week, earned evenly over its days.
int64_t rivalLevel(int64_t n, int64_t lWeek, int64_t lNow) {
    // Lies between 70 and 5069. With 700, the level is 100 on Monday, 400 on Thursday and 700 on
    // Sunday, so the last day already shows the value that a past week keeps.
    const int64_t final = 70 + static_cast<int64_t>(mix(uint64_t(n) * 1000003u + uint64_t(lWeek)) % 5000);
    const int64_t day = lNow / 86400;
    const int64_t into = std::clamp<int64_t>(day - (lWeek * 7 - 3), 0, 6);  // days of the week gone
    const bool past = QJServer_Invaders::Week(lNow) > lWeek;
    return past ? final : std::max<int64_t>(1, final * (into + 1) / 7);
}

int64_t rivalBest(int64_t n) { return 3 + static_cast<int64_t>(mix(uint64_t(n) + 77) % 300); }

}  // namespace

const std::vector<int64_t>& QJServer_Invaders::RewardDolls() {
    // Indexed by grade, best first: grade 0 gives 10 dolls, grade 4 gives 2 and the last grade
    // none. RewardGems is laid out the same way.
    static const std::vector<int64_t> k = {10, 6, 4, 3, 2, 0};
    return k;
}

const std::vector<int64_t>& QJServer_Invaders::RewardGems() {
    static const std::vector<int64_t> k = {300, 200, 100, 50, 20, 0};
    return k;
}

// Ranks count from 0, so rank 4 is still grade 1 and rank 5 is grade 2.
int64_t QJServer_Invaders::GradeOfRank(int64_t lRank) {
    if (lRank < 0) return kGrades - 1;
    if (lRank == 0) return 0;
    if (lRank < 5) return 1;
    if (lRank < 20) return 2;
    if (lRank < 50) return 3;
    return 4;
}

std::vector<QJServer_Invaders::cEntry> QJServer_Invaders::Board(QJServer_Context& ctx, bool bInvader,
                                                                int64_t lWeek) {
    std::vector<cEntry> board;
    for (int64_t n = 0; n < kRivals; ++n)
        board.push_back({bInvader ? rivalLevel(n, lWeek, ctx.lNow) : rivalBest(n), rivalName(n)});
    // Other named players as stored; a player who has rolled into the next week keeps the week's
    // level as last week's.
    QJServer_Statement& q = ctx.db.Query(
        "SELECT a.nickname, a.invader_level, a.high_stage, COALESCE(w.value, -1), COALESCE(l.value, 0) "
        "FROM accounts a "
        "LEFT JOIN owned w ON w.account = a.id AND w.kind = 'invader_week' AND w.item = 0 "
        "LEFT JOIN owned l ON l.account = a.id AND l.kind = 'invader_lastweek' AND l.item = 0 "
        "WHERE a.nickname IS NOT NULL AND a.id != ?1");
    // The caller is left out here and added below from ctx.acc, so it does not appear twice.
    q.Bind(1, ctx.acc.id);
    while (q.Step()) {
        int64_t score = q.Int(2);
        // For board week 2900, an account stored at 2900 shows its current level and one at 2901
        // its saved last week. Any other week counts as 0 and is left out.
        if (bInvader) score = q.Int(3) == lWeek ? q.Int(1) : q.Int(3) == lWeek + 1 ? q.Int(4) : 0;
        if (score > 0) board.push_back({score, q.Text(0)});
    }
    // The caller as it stands in this request.
    const QJServer_Account& a = ctx.acc;
    if (!a.strNickname.empty()) {
        const int64_t week = a.Owned(ctx.db, "invader_week", 0, -1);
        int64_t score = a.highStage;
        if (bInvader)
            score = week == lWeek       ? a.invaderLevel
                    : week == lWeek + 1 ? a.Owned(ctx.db, "invader_lastweek", 0)
                                        : 0;
        if (score > 0) board.push_back({score, a.strNickname});
    }
    std::stable_sort(board.begin(), board.end(), [](const cEntry& x, const cEntry& y) {
        // Equal scores are ordered by name, so the order does not shift between requests.
        return x.lScore != y.lScore ? x.lScore > y.lScore : x.strNickname < y.strNickname;
    });
    return board;
}

int64_t QJServer_Invaders::RankOf(const std::vector<cEntry>& board, int64_t lScore) {
    // On 500, 300, 300, 100 a score of 300 has rank 1, shared by both. The caller's own entry does
    // not count against it.
    return std::count_if(board.begin(), board.end(), [&](const cEntry& e) { return e.lScore > lScore; });
}

void QJServer_Invaders::RollWeek(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    const int64_t week = Week(ctx.lNow);
    const int64_t stored = a.Owned(ctx.db, "invader_week", 0, -1);
    // A clock set back (the server's offset) keeps the week it has seen.
    if (stored >= week) return;
    if (stored >= 0) {
        // Only the week just ended has a reward; a player away longer starts afresh.
        const int64_t last = stored == week - 1 ? a.invaderLevel : 0;
        bool pending = false;
        int64_t rank = -1;
        if (last > 0) {
            // Must run before the level is cleared and the new week is stored, because Board reads
            // both from the caller's account.
            rank = RankOf(Board(ctx, true, stored), last);
            pending = true;
        }
        a.SetOwned(ctx.db, "invader_lastweek", 0, last);
        a.SetOwned(ctx.db, "invader_reward_pending", 0, pending ? 1 : 0);
        // Without a rank, 0 is stored here, but the grade below still comes from -1 and is the
        // last one.
        a.SetOwned(ctx.db, "invader_reward_rank", 0, std::max<int64_t>(rank, 0));
        a.SetOwned(ctx.db, "invader_reward_grade", 0, GradeOfRank(rank));
        a.invaderLevel = 0;
        // The ladder's record drops back too ("mondayLastClearStageID_minus").
        a.lastclearStage =
            std::max<int64_t>(0, a.lastclearStage - QJServer_CmdStages::kMondayClearStageMinus);
    }
    a.invaderGrade = kGrades - 1;
    a.SetOwned(ctx.db, "invader_week", 0, week);
}

void QJServer_Invaders::UpdateGrade(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    // Uses the level in ctx.acc, so call it after the level has changed.
    a.invaderGrade = a.invaderLevel > 0
                         ? GradeOfRank(RankOf(Board(ctx, true, Week(ctx.lNow)), a.invaderLevel))
                         : kGrades - 1;
}

QJServer_Invaders::cReward QJServer_Invaders::PendingReward(QJServer_Context& ctx) {
    const QJServer_Account& a = ctx.acc;
    cReward r;
    r.bPending = a.Owned(ctx.db, "invader_reward_pending", 0) != 0;
    if (!r.bPending) return r;
    r.lRank = a.Owned(ctx.db, "invader_reward_rank", 0);
    // The clamp keeps a stored grade within the range of valid grades.
    r.lGrade = std::clamp<int64_t>(a.Owned(ctx.db, "invader_reward_grade", 0), 0, kGrades - 1);
    return r;
}

void QJServer_Invaders::ClearReward(QJServer_Context& ctx) {
    // Only the flag is cleared. PendingReward ignores the stored rank and grade while it is 0.
    ctx.acc.SetOwned(ctx.db, "invader_reward_pending", 0, 0);
}
