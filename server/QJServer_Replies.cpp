/*
 * Builds the JSON pieces of replies from the account in the request context and its database rows,
 * and makes the point and doll changes that go with them. Point replies go through RollDay first,
 * which drops the counters of a past day, so EarnPoints measures today's room before it adds. Doll
 * gifts insert a row and mark the kind as collected, and Equip reads both records back. No state
 * is kept here: the functions share the account object and the tables behind ctx.db.
 */
#include "server/QJServer_Replies.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Invaders.h"
#include "server/QJServer_Rules.h"

namespace {
// Civil month of a day number (days since 1970-01-01), as year * 12 + month.
int64_t monthOf(int64_t day) {
    // gmtime_r applies no time zone, so the month changes exactly at a day number. Years count
    // from 1900 and months from 0: day 30 gives 70 * 12 + 0 = 840, day 31 (1 February 1970) gives
    // 841.
    const time_t t = static_cast<time_t>(day * 86400);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return int64_t(tm.tm_year) * 12 + tm.tm_mon;
}
}  // namespace

void QJServer_Replies::RollDay(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    const int64_t today = QJServer_Context::Day(ctx.lNow);
    if (a.pointDay == today) return;
    // Day 0 was a Thursday, so adding 3 moves the step to Mondays: Sunday, day 3, gives 6 / 7 = 0
    // and Monday, day 4, gives 7 / 7 = 1. A negative pointDay clears week and month without a
    // comparison.
    if (a.pointDay < 0 || (a.pointDay + 3) / 7 != (today + 3) / 7)
        a.pointWeekly = 0;  // weeks start on Monday
    if (a.pointDay < 0 || monthOf(a.pointDay) != monthOf(today)) a.pointMonthly = 0;
    a.pointToday = 0;
    for (int64_t n = 1; n <= 4; ++n)
        a.SetOwned(ctx.db, "point_today_src", n, 0);
    a.crackpieceToday = 0;
    // Set last, because the week and month tests above need the old day; a second call on the same
    // day then returns at once.
    a.pointDay = today;
}

QJServer_Replies::Json QJServer_Replies::PointData(QJServer_Context& ctx) {
    RollDay(ctx);
    const QJServer_Account& a = ctx.acc;
    Json j = Json::object();
    j["nickname"] = a.strNickname;
    j["point"] = a.point;
    j["pointtoday"] = a.pointToday;
    for (int64_t n = 1; n <= 4; ++n)
        j["pointtoday_" + std::to_string(n)] = a.Owned(ctx.db, "point_today_src", n);
    j["pointweekly"] = a.pointWeekly;
    j["pointmonthly"] = a.pointMonthly;
    j["pointmax"] = kPointMax;
    return j;
}

QJServer_Replies::Json QJServer_Replies::EarnPoints(QJServer_Context& ctx, int64_t lPoints,
                                                    ePointSource source) {
    RollDay(ctx);
    QJServer_Account& a = ctx.acc;
    // The room left today limits the gift: with pointToday 950 and lPoints 100, the clamp of 50 to
    // 0..100 adds 50; with pointToday 200 it adds all 100. lPoints must not be negative, since
    // std::clamp needs an upper bound no smaller than the lower one.
    const int64_t added = std::clamp<int64_t>(kPointMax - a.pointToday, 0, lPoints);
    // Points without a source enter the totals but none of the four source counters, which can
    // therefore sum to less than pointtoday.
    if (source != ePointSource::None && added > 0) {
        const int64_t n = static_cast<int64_t>(source);
        a.SetOwned(ctx.db, "point_today_src", n, a.Owned(ctx.db, "point_today_src", n) + added);
    }
    a.point += added;
    a.pointToday += added;
    a.pointWeekly += added;
    a.pointMonthly += added;
    Json j = PointData(ctx);
    j["pointtoday_added"] = added;
    return j;
}

int64_t QJServer_Replies::Crystals(const QJServer_Context& ctx) {
    // crystalFull is the moment the last crystal is back, so the count follows from the time left,
    // rounded up to whole steps: 1 second left means one missing and 4 held, 1801 seconds means
    // two missing and 3 held.
    const int64_t left = ctx.acc.crystalFull - ctx.lNow;
    if (left <= 0) return kCrystalMax;
    return std::max<int64_t>(0, kCrystalMax - (left + kCrystalStep - 1) / kCrystalStep);
}

QJServer_Replies::Json QJServer_Replies::Crystal(const QJServer_Context& ctx) {
    Json j = Json::object();
    j["now"] = QJServer_Context::IsoTime(ctx.lNow);
    j["crystalfullDateTime"] = QJServer_Context::IsoTime(std::max(ctx.acc.crystalFull, ctx.lNow));
    j["crystalmax"] = kCrystalMax;
    j["crystalstepseconds"] = kCrystalStep;
    return j;
}

QJServer_Replies::Json QJServer_Replies::ParallelData(QJServer_Context& ctx) {
    // Both calls come before the account is read, so the reply carries what they change in it.
    QJServer_Invaders::RollWeek(ctx);
    QJServer_Invaders::UpdateGrade(ctx);
    const QJServer_Account& a = ctx.acc;
    Json j = Json::object();
    j["invaderlevel"] = a.invaderLevel;
    j["invaderlevel_lastweek"] = a.Owned(ctx.db, "invader_lastweek", 0);
    j["invadergrade"] = a.invaderGrade;
    j["needds4play"] = kNeedDS4Play;
    j["lastclearstage_id"] = a.lastclearStage;
    j["highstage"] = a.highStage;
    j["dollmileage"] = a.dollMileage;
    const QJServer_Invaders::cReward reward = QJServer_Invaders::PendingReward(ctx);
    j["haveReward"] = reward.bPending;
    j["rewardRank"] = reward.lRank;
    j["rewardGrade"] = reward.lGrade;
    return j;
}

QJServer_Replies::Json QJServer_Replies::DollPrices() {
    Json j = Json::object();
    j["evolve_normal"] = {100, 200, 400, 800, 1600};
    j["evolve_forced"] = {300, 600, 1200, 2400, 4800};
    j["evolve_bypig"] = {50, 100, 200, 400, 800};
    j["powerup_pig"] = {1, 2, 3, 4, 5};
    j["powerup_ds"] = {100, 200, 300, 400, 500};
    j["powerup_sell_ds"] = {100, 300, 600, 1000, 1500};
    j["change_ds"] = {20, 100, 200, 400};  // one price per grade of the pinky and kkuri families
    j["max_doll_count"] = kMaxDolls;
    return j;
}

QJServer_Replies::Json QJServer_Replies::Equip(QJServer_Context& ctx) {
    Json equip = Json::object();
    // Every fighter's slots: "c_" (slot count) before "d_" (worn dolls by slot), as the game reads them.
    for (const int64_t character : ctx.rules.Fighters()) {
        const int64_t count = Slots(ctx, character);
        // An empty slot stays 0 in the text: three slots with doll 4294967303 in the second give
        // "0_4294967303_0". A doll stored with a slot beyond the count is left out here but still
        // appears in the doll list.
        std::vector<uint64_t> slots(static_cast<size_t>(std::max<int64_t>(count, 0)), 0);
        QJServer_Statement& q =
            ctx.db.Query("SELECT uid, slot FROM dolls WHERE account = ?1 AND wearer = ?2");
        q.Bind(1, ctx.acc.id).Bind(2, character);
        while (q.Step()) {
            const int64_t slot = q.Int(1);
            if (slot >= 0 && slot < count) slots[static_cast<size_t>(slot)] = static_cast<uint64_t>(q.Int(0));
        }
        std::string worn;
        for (size_t i = 0; i < slots.size(); ++i)
            worn += (i ? "_" : "") + std::to_string(slots[i]);
        equip["c_" + std::to_string(character)] = count;
        equip["d_" + std::to_string(character)] = worn;
    }
    // Collection bitmaps: bit (id - 1) % 4 of hexadecimal digit (id - 1) / 4; special dolls from 10001.
    std::string normal;
    std::string special;
    for (const auto& [dollId, unused] : ctx.acc.ListOwned(ctx.db, "collected")) {
        (void)unused;
        std::string& bits = dollId > 10000 ? special : normal;
        const int64_t n = dollId > 10000 ? dollId - 10001 : dollId - 1;
        if (n < 0) continue;
        // Dolls 1 and 6 give n = 0 and 5, so bit 0 of digit 0 and bit 1 of digit 1, written "12".
        // The digit is decoded before the bit is added because four dolls share it, and skipped
        // digits stay '0'.
        const size_t digit = static_cast<size_t>(n / 4);
        if (bits.size() <= digit) bits.resize(digit + 1, '0');
        const char c = bits[digit];
        int v = c <= '9' ? c - '0' : c - 'a' + 10;
        v |= 1 << (n % 4);
        bits[digit] = "0123456789abcdef"[v];
    }
    equip["collection"] = normal;
    equip["collection_s"] = special;
    equip["party"] = std::to_string(ctx.acc.Owned(ctx.db, "party", 1, 1004)) + " " +
                     std::to_string(ctx.acc.Owned(ctx.db, "party", 2, 2)) + " " +
                     std::to_string(ctx.acc.Owned(ctx.db, "party", 3, 4));
    Json dolls = Json::array();
    QJServer_Statement& q =
        ctx.db.Query("SELECT uid, doll_id, power FROM dolls WHERE account = ?1 ORDER BY rowid");
    q.Bind(1, ctx.acc.id);
    while (q.Step())
        dolls.push_back(std::to_string(static_cast<uint64_t>(q.Int(0))) + "_" + std::to_string(q.Int(1)) +
                        "_" + std::to_string(q.Int(2)));
    Json j = Json::object();
    j["result"] = true;
    j["slot_3_price"] = SlotPrice(2);
    j["slot_4_price"] = SlotPrice(3);
    j["slot_5_price"] = SlotPrice(4);
    j["dolls"] = dolls;
    j["equip"] = equip;
    return j;
}

QJServer_Replies::Json QJServer_Replies::PetData(QJServer_Context& ctx) {
    Json pets = Json::object();
    for (const auto& [pet, level] : ctx.acc.ListOwned(ctx.db, "pet")) {
        pets["lv_" + std::to_string(pet)] = level;
        pets["piece_" + std::to_string(pet)] = ctx.acc.Owned(ctx.db, "petpiece", pet);
    }
    return pets;
}

namespace {
// The next free unique id: above 2^32, so the game's 64-bit id handling is always exercised. Ids
// stored above 2^63 (SQLite keeps them as negative integers) are passed over.
int64_t nextDollUid(QJServer_Context& ctx) {
    // The inner MAX is the aggregate, the outer one takes the larger of two values: an empty table
    // gives NULL, then 0 + 1, then the floor 4294967303. Ids are unique across accounts, but none
    // is reserved until insertDoll stores it.
    QJServer_Statement& next =
        ctx.db.Query("SELECT MAX(COALESCE(MAX(uid), 0) + 1, 4294967303) FROM dolls WHERE uid > 0");
    return next.Step() ? next.Int(0) : 4294967303;
}

void insertDoll(QJServer_Context& ctx, int64_t uid, uint32_t uiDollID, uint32_t uiPower) {
    QJServer_Statement& q =
        ctx.db.Query("INSERT INTO dolls(uid, account, doll_id, power) VALUES(?1, ?2, ?3, ?4)");
    q.Bind(1, uid).Bind(2, ctx.acc.id).Bind(3, int64_t(uiDollID)).Bind(4, int64_t(uiPower));
    q.Run();
}
}  // namespace

uint64_t QJServer_Replies::GiveDoll(QJServer_Context& ctx, uint32_t uiDollID, uint32_t uiPower) {
    const int64_t uid = nextDollUid(ctx);
    insertDoll(ctx, uid, uiDollID, uiPower);
    // Recorded apart from the doll row, so the collection in Equip does not depend on the doll
    // still being there.
    ctx.acc.SetOwned(ctx.db, "collected", uiDollID, 1);
    return static_cast<uint64_t>(uid);
}

std::pair<uint64_t, int64_t> QJServer_Replies::GiveDolls(QJServer_Context& ctx, uint32_t uiDollID,
                                                         int64_t lCount) {
    // With 498 dolls held and lCount 5, the clamp of 2 to 0..5 gives 2. At the limit n is 0, and
    // the method leaves before anything is marked as collected.
    const int64_t n = std::clamp<int64_t>(kMaxDolls - DollCount(ctx), 0, lCount);
    if (n == 0) return {0, 0};
    const int64_t first = nextDollUid(ctx);
    for (int64_t k = 0; k < n; ++k)
        insertDoll(ctx, first + k, uiDollID, 0);
    ctx.acc.SetOwned(ctx.db, "collected", uiDollID, 1);
    return {static_cast<uint64_t>(first), n};
}

int64_t QJServer_Replies::DollCount(QJServer_Context& ctx) {
    QJServer_Statement& q = ctx.db.Query("SELECT COUNT(*) FROM dolls WHERE account = ?1");
    q.Bind(1, ctx.acc.id);
    return q.Step() ? q.Int(0) : 0;
}

int64_t QJServer_Replies::Slots(QJServer_Context& ctx, int64_t lCharacter) {
    if (!ctx.rules.IsFighter(lCharacter)) return 0;
    return std::clamp<int64_t>(ctx.acc.Owned(ctx.db, "slots", lCharacter, kStartSlots), 0, kMaxSlots);
}

int64_t QJServer_Replies::SlotPrice(int64_t lOwned) {
    static constexpr int64_t kPrices[] = {100, 200, 300};  // slots 3, 4 and 5
    // 2 owned slots give kPrices[0] = 100, 4 give 300, 5 give 0. The range test also guards the
    // index, so kPrices needs kMaxSlots - kStartSlots entries.
    return lOwned >= kStartSlots && lOwned < kMaxSlots ? kPrices[lOwned - kStartSlots] : 0;
}

int64_t QJServer_Replies::AdsRemain(const QJServer_Context& ctx, int nType) {
    const int64_t next = ctx.acc.Owned(ctx.db, "ads_next", nType);
    return std::max<int64_t>(0, next - ctx.lNow);
}
