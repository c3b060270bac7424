#include "server/QJServer_Replies.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"

namespace {
// Civil month of a day number (days since 1970-01-01), as year * 12 + month.
int64_t monthOf(int64_t day) {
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
    if (a.pointDay < 0 || (a.pointDay + 3) / 7 != (today + 3) / 7)
        a.pointWeekly = 0;  // weeks start on Monday
    if (a.pointDay < 0 || monthOf(a.pointDay) != monthOf(today)) a.pointMonthly = 0;
    a.pointToday = 0;
    a.crackpieceToday = 0;
    a.pointDay = today;
}

QJServer_Replies::Json QJServer_Replies::PointData(QJServer_Context& ctx) {
    RollDay(ctx);
    const QJServer_Account& a = ctx.acc;
    Json j = Json::object();
    j["nickname"] = a.strNickname;
    j["point"] = a.point;
    j["pointtoday"] = a.pointToday;
    j["pointtoday_1"] = a.pointToday;
    j["pointtoday_2"] = 0;
    j["pointtoday_3"] = 0;
    j["pointtoday_4"] = 0;
    j["pointweekly"] = a.pointWeekly;
    j["pointmonthly"] = a.pointMonthly;
    j["pointmax"] = kPointMax;
    return j;
}

QJServer_Replies::Json QJServer_Replies::EarnPoints(QJServer_Context& ctx, int64_t lPoints) {
    RollDay(ctx);
    QJServer_Account& a = ctx.acc;
    const int64_t added = std::clamp<int64_t>(kPointMax - a.pointToday, 0, lPoints);
    a.point += added;
    a.pointToday += added;
    a.pointWeekly += added;
    a.pointMonthly += added;
    Json j = PointData(ctx);
    j["pointtoday_added"] = added;
    return j;
}

int64_t QJServer_Replies::Crystals(const QJServer_Context& ctx) {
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
    const QJServer_Account& a = ctx.acc;
    Json j = Json::object();
    j["invaderlevel"] = a.invaderLevel;
    j["invaderlevel_lastweek"] = a.Owned(ctx.db, "invader_lastweek", 0);
    j["invadergrade"] = a.invaderGrade;
    j["needds4play"] = kNeedDS4Play;
    j["lastclearstage_id"] = a.lastclearStage;
    j["highstage"] = a.highStage;
    j["dollmileage"] = a.dollMileage;
    j["haveReward"] = false;
    j["rewardRank"] = 0;
    j["rewardGrade"] = 0;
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
    j["change_ds"] = {20, 100, 200, 400, 600};
    j["max_doll_count"] = 500;
    return j;
}

QJServer_Replies::Json QJServer_Replies::Equip(QJServer_Context& ctx) {
    Json equip = Json::object();
    // Characters with slots: "c_" (slot count) before "d_" (worn dolls by slot), as the game reads them.
    for (const auto& [character, count] : ctx.acc.ListOwned(ctx.db, "slots")) {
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
    j["slot_3_price"] = 100;
    j["slot_4_price"] = 200;
    j["slot_5_price"] = 300;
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

uint64_t QJServer_Replies::GiveDoll(QJServer_Context& ctx, uint32_t uiDollID, uint32_t uiPower) {
    // Unique ids above 2^32, so the game's 64-bit id handling is always exercised.
    QJServer_Statement& next = ctx.db.Query("SELECT COALESCE(MAX(uid), 4294967296) + 7 FROM dolls");
    const int64_t uid = next.Step() ? next.Int(0) : 4294967303;
    QJServer_Statement& q =
        ctx.db.Query("INSERT INTO dolls(uid, account, doll_id, power) VALUES(?1, ?2, ?3, ?4)");
    q.Bind(1, uid).Bind(2, ctx.acc.id).Bind(3, int64_t(uiDollID)).Bind(4, int64_t(uiPower));
    q.Run();
    ctx.acc.SetOwned(ctx.db, "collected", uiDollID, 1);
    return static_cast<uint64_t>(uid);
}

int64_t QJServer_Replies::AdsRemain(const QJServer_Context& ctx, int nType) {
    const int64_t next = ctx.acc.Owned(ctx.db, "ads_next", nType);
    return std::max<int64_t>(0, next - ctx.lNow);
}
