#include "server/QJServer_CmdRewards.h"

#include <string>

#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Replies.h"
#include "server/QJServer_Rules.h"

namespace {

using Json = QJServer_Context::Json;
using R = QJServer_Replies;

constexpr int64_t kStoreVersion = 2;
constexpr int64_t kAdsCooldown = 600;

// ---- Store: gem exchange and rewarded adverts ----

void buy_exchangegemto(QJServer_Context& ctx) {
    const auto* row = ctx.rules.Store().GetStoreTableData(static_cast<uint32_t>(ctx.Int("storeid")));
    if (ctx.Int("store_version") != kStoreVersion || row == nullptr ||
        row->m_ENUM_STORETYPE != QJDataTable_Store::eStoreType::ExchangeGemTo)
        ctx.Refuse("success", "errcode", 3);
    else if (ctx.acc.gem < row->m_VAR)
        ctx.Refuse("success", "errcode", 1);
    else {
        ctx.SpendGems(row->m_VAR);
        ctx.reply["success"] = true;
    }
    ctx.reply["totalGem"] = ctx.acc.gem;
}

// A rewarded advert of a store row. The gem row waits on advert slot 1, every other advert row on
// slot 2; the reply carries the waiting time of the row's own slot only, the one the game reads.
// An advert that could not be played ("viewsuccess" false) still pays the base reward and starts
// the wait; a watched one adds the bonus. Only the gem row pays on the server: the gold row's
// reward is the game's own.
void view_ads(QJServer_Context& ctx) {
    constexpr int64_t kAdsGems = 5, kAdsGemBonus = 5;
    const auto* row = ctx.rules.Store().GetStoreTableData(static_cast<uint32_t>(ctx.Int("storeid")));
    const bool gemRow = row != nullptr && row->m_STORE_ID == "ads_to_gem";
    const int slot = gemRow ? 0 : 1;
    const int64_t type = ctx.Int("adstype", -1);
    const bool watched = ctx.Bool("viewsuccess");
    if (row == nullptr || row->m_ENUM_STORETYPE != QJDataTable_Store::eStoreType::Ads ||
        (watched && (type < 0 || type > 1)) || R::AdsRemain(ctx, slot) > 0) {
        ctx.Refuse("success", "errcode", 1);
    } else {
        const int64_t gems = gemRow ? kAdsGems : 0;
        const int64_t bonus = gemRow && watched ? kAdsGemBonus : 0;
        ctx.AddGems(gems + bonus);
        ctx.acc.SetOwned(ctx.db, "ads_next", slot, ctx.lNow + kAdsCooldown);
        ctx.reply["success"] = true;
        ctx.reply["addedGem"] = gems;
        ctx.reply["addedGemBonus"] = bonus;
    }
    ctx.reply[slot == 0 ? "ads1_remainseconds" : "ads2_remainseconds"] = R::AdsRemain(ctx, slot);
    ctx.reply["totalGem"] = ctx.acc.gem;
}

// ---- Daily check-in ----

void attendance(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    // The day rolls at the server clock's midnight, the same midnight the game's mirror counts to.
    const int64_t today = QJServer_Context::Day(ctx.lNow);
    const auto& rows = ctx.rules.Attendance().ListAttendanceTableData();
    if (a.attendanceDay == today || rows.empty()) {
        ctx.Refuse("success", "errcode", 1);
    } else {
        a.attendanceDay = today;
        ++a.attendanceCount;
        // After the table's last day the count goes on and the rewards start again from day 1.
        const auto& row =
            rows[static_cast<size_t>((a.attendanceCount - 1) % static_cast<int64_t>(rows.size()))];
        if (row->m_REWARD_TYPE == QJDataTable_Attendance::eRewardType::gem) {
            ctx.AddGems(row->m_VALUE);
            ctx.reply["addedGem"] = row->m_VALUE;
        } else {
            a.pignose += row->m_VALUE;
            ctx.reply["addedPignose"] = row->m_VALUE;
        }
        ctx.reply["success"] = true;
        ctx.reply["earnPointData"] = R::EarnPoints(ctx, 10, R::ePointSource::Attendance);
    }
    ctx.reply["attendanceCount"] = a.attendanceCount;
    ctx.reply["now"] = QJServer_Context::IsoTime(ctx.lNow);
    ctx.AddTotals();
}

// ---- Claims: achievements, daily missions, story pages, seals ----

// One claim per id (and per share flag for the books); bDaily claims count once per server day.
// errcode is the already-paid code; an unknown id answers errcode + 1.
void claim(QJServer_Context& ctx, const char* kind, int64_t id, int64_t gems, bool bKnown, int64_t errcode,
           bool bDaily) {
    const int64_t stamp = bDaily ? QJServer_Context::Day(ctx.lNow) + 1 : 1;
    if (!bKnown)
        ctx.Refuse("success", "errcode", errcode + 1);
    else if (ctx.acc.Owned(ctx.db, kind, id) == stamp)
        ctx.Refuse("success", "errcode", errcode);
    else {
        ctx.acc.SetOwned(ctx.db, kind, id, stamp);
        ctx.AddGems(gems);
        ctx.reply["success"] = true;
        ctx.reply["addedGem"] = gems;
    }
    ctx.reply["totalGem"] = ctx.acc.gem;
}

void achievement(QJServer_Context& ctx) {
    const int64_t id = ctx.Int("achievementid");
    const auto* row = ctx.rules.Achievement().GetAchievementTableData_ByID(static_cast<uint32_t>(id));
    claim(ctx, "claim_achievement", id, row ? row->m_REWARD_GEM : 0, row != nullptr, 1602, false);
}

void dailymission(QJServer_Context& ctx) {
    const int64_t id = ctx.Int("dailymissionid");
    const auto* row = ctx.rules.Daily().GetAchievementDailyTableData(static_cast<uint32_t>(id));
    claim(ctx, "claim_daily", id, row ? row->m_REWARD_GEM : 0, row != nullptr, 1652, true);
}

void storybook(QJServer_Context& ctx) {
    const int64_t id = ctx.Int("storybookid");
    const bool share = ctx.Int("share") != 0;
    const auto* row = ctx.rules.StoryBook().GetStoryBookTableData(static_cast<uint32_t>(id));
    claim(ctx, share ? "claim_story_share" : "claim_story", id,
          row ? (share ? row->m_SHARE_GEM : row->m_REWARD_GEM) : 0, row != nullptr, 1702, false);
}

void sealbook(QJServer_Context& ctx) {
    const int64_t id = ctx.Int("sealbookid");
    const bool share = ctx.Int("share") != 0;
    const auto* row = ctx.rules.SealBook().GetSealBookTableData(static_cast<uint32_t>(id));
    claim(ctx, share ? "claim_seal_share" : "claim_seal", id,
          row ? (share ? row->m_SHARE_GEM : row->m_REWARD_GEM) : 0, row != nullptr, 1802, false);
}

// ---- Mailbox ----

// Item types of a mail, as the game reads them: 0 a message without an item, 1 gems, 2 buff time
// in seconds and 3 pig tails (both credited by the game), 4 pig noses.
enum eMailItem : int64_t { kMessage = 0, kGems = 1, kBuff = 2, kPigTails = 3, kPigNoses = 4 };

bool repeating(const std::string& target) { return target == "repeat_002" || target == "dailybuff"; }

struct cMail {
    int64_t id = 0;
    std::string text, target;
    int64_t type = 0, amount = 0;
    bool bSecond = false;
    int64_t type2 = 0, amount2 = 0;
    int64_t expires = 0;  // 0: no limit
    bool bRead = false;
};

cMail readMail(QJServer_Statement& q) {
    cMail m;
    m.id = q.Int(0);
    m.text = q.Text(1);
    m.type = q.Int(2);
    m.amount = q.Int(3);
    m.bSecond = !q.IsNull(4);
    m.type2 = q.Int(4);
    m.amount2 = q.Int(5);
    m.target = q.Text(6);
    m.expires = q.Int(7);
    m.bRead = q.Int(8) != 0;
    return m;
}

constexpr const char* kMailColumns =
    "SELECT id, title, item_type, amount, item_type2, amount2, target, expires, is_read FROM mails ";

// Claimable now: not expired, and not yet claimed (today, for a daily mail).
bool open(QJServer_Context& ctx, const cMail& m) {
    if (m.expires != 0 && m.expires <= ctx.lNow) return false;
    if (repeating(m.target))
        return ctx.acc.Owned(ctx.db, "mail_daily", m.id) != QJServer_Context::Day(ctx.lNow) + 1;
    return !m.bRead;
}

std::vector<cMail> openMails(QJServer_Context& ctx) {
    static const std::string sql = std::string(kMailColumns) + "WHERE account = ?1 ORDER BY id";
    std::vector<cMail> all;
    QJServer_Statement& q = ctx.db.Query(sql.c_str());
    q.Bind(1, ctx.acc.id);
    while (q.Step())
        all.push_back(readMail(q));
    std::vector<cMail> out;
    for (cMail& m : all)
        if (open(ctx, m)) out.push_back(std::move(m));
    return out;
}

void mailLists(QJServer_Context& ctx) {
    Json mails = Json::array();
    Json checks = Json::array();
    for (const cMail& m : openMails(ctx)) {
        Json j = {
            {"mail_id", m.id},           {"mail_text", m.text},
            {"item_type", m.type},       {"item_amount", m.amount},
            {"nolimit", m.expires == 0}, {"remain_time", m.expires == 0 ? 0 : (m.expires - ctx.lNow) * 1000},
            {"target", m.target}};
        if (m.bSecond) {
            j["item_type2"] = m.type2;
            j["item_amount2"] = m.amount2;
        }
        (repeating(m.target) ? checks : mails).push_back(j);
    }
    ctx.reply["maillist"] = mails;
    ctx.reply["checklist"] = checks;
}

// Pays one item: gems and pig noses here; buff time and pig tails are the game's to credit.
void payItem(int64_t type, int64_t amount, int64_t& gems, int64_t& pignoses) {
    if (type == kGems) gems += amount;
    if (type == kPigNoses) pignoses += amount;
}

void payMail(QJServer_Context& ctx, int64_t id, bool bDaily) {
    static const std::string sql = std::string(kMailColumns) + "WHERE id = ?1 AND account = ?2";
    QJServer_Statement& q = ctx.db.Query(sql.c_str());
    q.Bind(1, id).Bind(2, ctx.acc.id);
    int64_t result = 1;
    if (q.Step()) {
        const cMail m = readMail(q);
        q.Reset();
        if (repeating(m.target) == bDaily && open(ctx, m) && (!bDaily || ctx.Text("target") == m.target)) {
            if (bDaily) {
                ctx.acc.SetOwned(ctx.db, "mail_daily", id, QJServer_Context::Day(ctx.lNow) + 1);
            } else {
                QJServer_Statement& u = ctx.db.Query("UPDATE mails SET is_read = 1 WHERE id = ?1");
                u.Bind(1, id);
                u.Run();
            }
            // Both items of a two-item mail are paid by the same rule.
            int64_t gems = 0, pignoses = 0;
            payItem(m.type, m.amount, gems, pignoses);
            if (m.bSecond) payItem(m.type2, m.amount2, gems, pignoses);
            if (gems != 0) {
                ctx.AddGems(gems);
                ctx.reply["addedGem"] = gems;
            }
            if (pignoses != 0) {
                ctx.acc.pignose += pignoses;
                ctx.reply["addedPignose"] = pignoses;
            }
            result = 0;
        }
    }
    ctx.reply["result"] = result;
    ctx.AddTotals();
    mailLists(ctx);
}

bool addMail(QJServer_Context& ctx, const char* text, int64_t type, int64_t amount, const char* target,
             int64_t lifetime, int64_t type2 = -1, int64_t amount2 = 0) {
    QJServer_Statement& q = ctx.db.Query(
        "INSERT INTO mails(account, title, reward, amount, target, created, item_type, item_type2, amount2, "
        "expires) VALUES(?1, ?2, '', ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    q.Bind(1, ctx.acc.id).Bind(2, text).Bind(3, amount).Bind(4, target).Bind(5, ctx.lNow).Bind(6, type);
    if (type2 >= 0)
        q.Bind(7, type2).Bind(8, amount2);
    else
        q.BindNull(7).BindNull(8);
    q.Bind(9, lifetime == 0 ? 0 : ctx.lNow + lifetime);
    return q.Run();
}

// ---- Coupons ----

// The local server's coupons. Failure codes: 3 a malformed code, 99 too many tries in a short
// time, 1000 unknown, 1100 already used by this account, 1250 expired, 1300 every use of a
// limited coupon taken (by any player).
struct cCoupon {
    const char* code;
    int64_t gems;
    int64_t pignose;
    bool expired;
    int64_t uses;  // uses among all players; 0 for no limit
};
constexpr cCoupon kCoupons[] = {
    {"WELCOME", 100, 0, false, 0}, {"PIGNOSE", 0, 30, false, 0},    {"PIG-PARTY", 50, 10, false, 0},
    {"OLDCODE", 10, 0, true, 0},   {"FIRST-ONE", 200, 0, false, 1},
};
constexpr int64_t kCouponTries = 5;  // failed tries within kCouponWindow seconds
constexpr int64_t kCouponWindow = 60;

bool wellFormed(const std::string& code) {
    if (code.size() < 3 || code.size() > 32) return false;
    for (char c : code) {
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}

int64_t usesByAll(QJServer_Context& ctx, int64_t index) {
    QJServer_Statement& q = ctx.db.Query("SELECT COUNT(*) FROM owned WHERE kind = 'coupon' AND item = ?1");
    q.Bind(1, index);
    return q.Step() ? q.Int(0) : 0;
}

void usecoupon(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    // Failed tries are counted in a window that starts at the first failure.
    const int64_t windowStart = a.Owned(ctx.db, "coupon_fail", 0);
    const bool inWindow = ctx.lNow - windowStart < kCouponWindow;
    const int64_t fails = inWindow ? a.Owned(ctx.db, "coupon_fail", 1) : 0;
    const auto fail = [&](int64_t code) {
        ctx.Refuse("success", "failcode", code);
        if (!inWindow) a.SetOwned(ctx.db, "coupon_fail", 0, ctx.lNow);
        a.SetOwned(ctx.db, "coupon_fail", 1, fails + 1);
    };
    const std::string code = ctx.Text("code");
    const cCoupon* c = nullptr;
    int64_t index = 0;
    for (const cCoupon& k : kCoupons) {
        ++index;
        if (code == k.code) {
            c = &k;
            break;
        }
    }
    if (fails >= kCouponTries)
        ctx.Refuse("success", "failcode", 99);
    else if (!wellFormed(code))
        fail(3);
    else if (c == nullptr)
        fail(1000);
    else if (c->expired)
        fail(1250);
    else if (a.HasOwned(ctx.db, "coupon", index))
        fail(1100);
    else if (c->uses > 0 && usesByAll(ctx, index) >= c->uses)
        fail(1300);
    else {
        a.SetOwned(ctx.db, "coupon", index, ctx.lNow);
        ctx.AddGems(c->gems);
        a.pignose += c->pignose;
        ctx.reply["success"] = true;
        ctx.reply["addedGem"] = c->gems;
        ctx.reply["addedPignose"] = c->pignose;
    }
    ctx.AddTotals();
}

}  // namespace

bool QJServer_CmdRewards::GiveWelcomeMails(QJServer_Context& ctx) {
    constexpr int64_t kWeek = 7 * 86400;
    // The titles are shown as they stand, in the game's language.
    return addMail(ctx, "ようこそ！", kGems, 100, "one", 0) &&
           addMail(ctx, "豚の鼻のプレゼント", kPigNoses, 20, "one", kWeek) &&
           addMail(ctx, "スタートダッシュパック", kGems, 50, "one", 3 * 86400, kPigNoses, 10) &&
           addMail(ctx, "元気ドリンクの差し入れ", kBuff, 3600, "one", kWeek) &&
           addMail(ctx, "豚たちからのしっぽ", kPigTails, 5, "", kWeek) &&
           addMail(ctx, "遊んでくれてありがとう", kMessage, 0, "", 0) &&
           addMail(ctx, "毎日のボーナス", kPigNoses, 5, "repeat_002", 0) &&
           addMail(ctx, "毎日のドリンク", kBuff, 600, "dailybuff", 0);
}

bool QJServer_CmdRewards::HaveMail(QJServer_Context& ctx) { return !openMails(ctx).empty(); }

void QJServer_CmdRewards::Register(QJServer_Commands& c) {
    c.Add("buy_exchangegemto", buy_exchangegemto);
    c.Add("view_ads", view_ads);
    c.Add("attendance", attendance);
    c.Add("achievement", achievement);
    c.Add("dailymission", dailymission);
    c.Add("storybook", storybook);
    c.Add("sealbook", sealbook);
    c.Add("req_mailbox", mailLists);
    c.Add("read_mailbox", [](QJServer_Context& ctx) { payMail(ctx, ctx.Int("mailid"), false); });
    c.Add("read_mailbox_daily", [](QJServer_Context& ctx) { payMail(ctx, ctx.Int("checkid"), true); });
    c.Add("usecoupon", usecoupon);
}
