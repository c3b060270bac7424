#include "server/QJServer_CmdEconomy.h"

#include "server/QJServer_CmdSave.h"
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
constexpr int64_t kDungeonAdsCooldown = 60;

void refuse(QJServer_Context& ctx, const char* flag, const char* codeKey, int64_t code) {
    ctx.reply[flag] = false;
    ctx.reply[codeKey] = code;
}

void spendGems(QJServer_Context& ctx, int64_t price) {
    ctx.acc.gem -= price;
    if (price != 0) ctx.acc.Ledger(ctx.db, ctx.Text("command"), -price, ctx.lNow);
}

void addGems(QJServer_Context& ctx, int64_t amount) {
    ctx.acc.gem += amount;
    if (amount != 0) ctx.acc.Ledger(ctx.db, ctx.Text("command"), amount, ctx.lNow);
}

void buy_costume(QJServer_Context& ctx) {
    const int64_t id = ctx.Int("costumeid");
    const auto* row = ctx.rules.Costume().GetCostumeTableData(static_cast<uint32_t>(id));
    if (row == nullptr)
        refuse(ctx, "success", "errcode", 3);
    else if (ctx.acc.HasOwned(ctx.db, "costume", id))
        refuse(ctx, "success", "errcode", 2);
    else if (ctx.acc.gem < row->m_PRICE)
        refuse(ctx, "success", "errcode", 1);
    else {
        spendGems(ctx, row->m_PRICE);
        ctx.acc.SetOwned(ctx.db, "costume", id, 1);
        ctx.reply["success"] = true;
    }
    ctx.reply["totalGem"] = ctx.acc.gem;
}

void buy_gop_lvup(QJServer_Context& ctx) {
    const int64_t id = ctx.Int("gopid");
    const int64_t level = ctx.acc.Owned(ctx.db, "gop", id);
    const int64_t price = static_cast<int64_t>(
        ctx.rules.GraceGemPrice(static_cast<uint32_t>(id), static_cast<uint32_t>(level)));
    if (id < 10101 || id > 10104 || price <= 0 || level >= ctx.rules.GraceMaxLevel(static_cast<uint32_t>(id)))
        refuse(ctx, "success", "errcode", 3);
    else if (ctx.acc.gem < price)
        refuse(ctx, "success", "errcode", 1);
    else {
        spendGems(ctx, price);
        ctx.acc.SetOwned(ctx.db, "gop", id, level + 1);
        ctx.reply["success"] = true;
    }
    ctx.reply["newlevel"] = ctx.acc.Owned(ctx.db, "gop", id);
    ctx.reply["totalGem"] = ctx.acc.gem;
}

void buy_exchangegemto(QJServer_Context& ctx) {
    const auto* row = ctx.rules.Store().GetStoreTableData(static_cast<uint32_t>(ctx.Int("storeid")));
    if (ctx.Int("store_version") != kStoreVersion || row == nullptr ||
        row->m_ENUM_STORETYPE != QJDataTable_Store::eStoreType::ExchangeGemTo)
        refuse(ctx, "success", "errcode", 3);
    else if (ctx.acc.gem < row->m_VAR)
        refuse(ctx, "success", "errcode", 1);
    else {
        spendGems(ctx, row->m_VAR);
        ctx.reply["success"] = true;
    }
    ctx.reply["totalGem"] = ctx.acc.gem;
}

void view_ads(QJServer_Context& ctx) {
    const int64_t type = ctx.Int("adstype", -1);
    if (!ctx.Bool("viewsuccess") || type < 0 || type > 1 || R::AdsRemain(ctx, static_cast<int>(type)) > 0) {
        refuse(ctx, "success", "errcode", 1);
    } else {
        const auto* row = ctx.rules.Store().GetStoreTableData(static_cast<uint32_t>(ctx.Int("storeid")));
        const int64_t gems = row != nullptr && row->m_STORE_ID == "ads_to_gem" ? 10 : 0;
        addGems(ctx, gems);
        ctx.acc.SetOwned(ctx.db, "ads_next", type, ctx.lNow + kAdsCooldown);
        ctx.reply["success"] = true;
        ctx.reply["addedGem"] = gems;
        ctx.reply["addedGemBonus"] = 0;
    }
    ctx.reply["ads1_remainseconds"] = R::AdsRemain(ctx, 0);
    ctx.reply["ads2_remainseconds"] = R::AdsRemain(ctx, 1);
    ctx.reply["totalGem"] = ctx.acc.gem;
}

// The dungeon's boss advert: its own cool-down (kept as advert type 2), so the small reward
// cannot be called for in a loop.
void view_ads3(QJServer_Context& ctx) {
    constexpr int kDungeonAds = 2;
    const bool ok =
        ctx.Bool("viewsuccess") && ctx.Int("adstype", -1) >= 0 && R::AdsRemain(ctx, kDungeonAds) == 0;
    if (ok) {
        addGems(ctx, 2);
        ctx.acc.SetOwned(ctx.db, "ads_next", kDungeonAds, ctx.lNow + kDungeonAdsCooldown);
    }
    ctx.reply["success"] = ok;
    ctx.reply["addedGemBonus"] = ok ? 2 : 0;
    ctx.reply["totalGem"] = ctx.acc.gem;
}

void attendance(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    const int64_t today = QJServer_Context::Day(ctx.lNow);
    const auto& rows = ctx.rules.Attendance().ListAttendanceTableData();
    if (a.attendanceDay == today || rows.empty()) {
        refuse(ctx, "success", "errcode", 1);
    } else {
        a.attendanceDay = today;
        ++a.attendanceCount;
        const auto& row =
            rows[static_cast<size_t>((a.attendanceCount - 1) % static_cast<int64_t>(rows.size()))];
        if (row->m_REWARD_TYPE == QJDataTable_Attendance::eRewardType::gem) {
            addGems(ctx, row->m_VALUE);
            ctx.reply["addedGem"] = row->m_VALUE;
        } else {
            a.pignose += row->m_VALUE;
            ctx.reply["addedPignose"] = row->m_VALUE;
        }
        ctx.reply["success"] = true;
        ctx.reply["earnPointData"] = R::EarnPoints(ctx, 10);
    }
    ctx.reply["attendanceCount"] = a.attendanceCount;
    ctx.reply["now"] = QJServer_Context::IsoTime(ctx.lNow);
    ctx.AddTotals();
}

// One claim per id (and per share flag for the books); bDaily claims count once per server day.
void claim(QJServer_Context& ctx, const char* kind, int64_t id, int64_t gems, bool bKnown, int64_t errcode,
           bool bDaily) {
    const int64_t stamp = bDaily ? QJServer_Context::Day(ctx.lNow) + 1 : 1;
    if (!bKnown)
        refuse(ctx, "success", "errcode", errcode + 1);
    else if (ctx.acc.Owned(ctx.db, kind, id) == stamp)
        refuse(ctx, "success", "errcode", errcode);
    else {
        ctx.acc.SetOwned(ctx.db, kind, id, stamp);
        addGems(ctx, gems);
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

// Item types of a mail: 0 gems, 1 pig noses.
int64_t itemType(const std::string& reward) { return reward == "gem" ? 0 : 1; }

void mailLists(QJServer_Context& ctx) {
    Json mails = Json::array();
    Json checks = Json::array();
    QJServer_Statement& q = ctx.db.Query(
        "SELECT id, title, reward, amount, target, is_read FROM mails WHERE account = ?1 ORDER BY id");
    q.Bind(1, ctx.acc.id);
    const int64_t today = QJServer_Context::Day(ctx.lNow) + 1;
    while (q.Step()) {
        const std::string target = q.Text(4);
        const bool repeating = target == "repeat_002" || target == "dailybuff";
        if (repeating ? ctx.acc.Owned(ctx.db, "mail_daily", q.Int(0)) == today : q.Int(5) != 0) continue;
        Json m = {{"mail_id", q.Int(0)},     {"mail_text", q.Text(1)}, {"item_type", itemType(q.Text(2))},
                  {"item_amount", q.Int(3)}, {"nolimit", true},        {"remain_time", 0},
                  {"target", target}};
        (repeating ? checks : mails).push_back(m);
    }
    ctx.reply["maillist"] = mails;
    ctx.reply["checklist"] = checks;
}

void payMail(QJServer_Context& ctx, int64_t id, bool bDaily) {
    QJServer_Statement& q =
        ctx.db.Query("SELECT reward, amount, target, is_read FROM mails WHERE id = ?1 AND account = ?2");
    q.Bind(1, id).Bind(2, ctx.acc.id);
    int64_t result = 1;
    if (q.Step()) {
        const std::string reward = q.Text(0);
        const int64_t amount = q.Int(1);
        const std::string target = q.Text(2);
        const bool repeating = target == "repeat_002" || target == "dailybuff";
        const int64_t today = QJServer_Context::Day(ctx.lNow) + 1;
        const bool paid = repeating ? ctx.acc.Owned(ctx.db, "mail_daily", id) == today : q.Int(3) != 0;
        if (repeating == bDaily && !paid && (!bDaily || ctx.Text("target") == target)) {
            if (repeating) {
                ctx.acc.SetOwned(ctx.db, "mail_daily", id, today);
            } else {
                QJServer_Statement& u = ctx.db.Query("UPDATE mails SET is_read = 1 WHERE id = ?1");
                u.Bind(1, id);
                u.Run();
            }
            if (reward == "gem") {
                addGems(ctx, amount);
                ctx.reply["addedGem"] = amount;
            } else {
                ctx.acc.pignose += amount;
                ctx.reply["addedPignose"] = amount;
            }
            result = 0;
        }
    }
    ctx.reply["result"] = result;
    ctx.AddTotals();
    mailLists(ctx);
}

void timeslipnew(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    const int64_t type = ctx.Int("type");
    // Types: 0 the plain slip; 1 and 2 super and ultra for 500 and 1000 gems; 11 and 12 super and
    // ultra for a ticket.
    const int64_t gemPrice = type == 1 ? 500 : type == 2 ? 1000 : 0;
    const bool known = type == 0 || type == 1 || type == 2 || type == 11 || type == 12;
    if (!known || a.gem < gemPrice || (type == 11 && a.stticket <= 0) || (type == 12 && a.utticket <= 0) ||
        !QJServer_CmdSave::StoreTimeSlipSave(ctx)) {
        refuse(ctx, "success", "errcode", 1);
    } else {
        spendGems(ctx, gemPrice);
        if (type == 11) --a.stticket;
        if (type == 12) --a.utticket;
        ++a.piglandcount;
        a.crackpieceLv = std::min<int64_t>(a.crackpieceLv + 1, 10);
        ctx.reply["success"] = true;
        ctx.reply["earnPointData"] = R::EarnPoints(ctx, 50);
    }
    ctx.reply["totalGem"] = a.gem;
    ctx.reply["totalSTTicket"] = a.stticket;
    ctx.reply["totalUTTicket"] = a.utticket;
    ctx.reply["piglandcount"] = a.piglandcount;
    ctx.reply["crackpiece_lv"] = a.crackpieceLv;
    ctx.reply["crackpiece_today"] = a.crackpieceToday;
    ctx.reply["crackpiece_max_perday"] = R::kCrackPieceMaxPerDay;
}

void buy_blessofpig(QJServer_Context& ctx) {
    const int64_t id = ctx.Int("bopid");
    const auto* row = ctx.rules.Bless().GetBlessOfPigTableData_ByID(static_cast<uint32_t>(id));
    if (row == nullptr)
        refuse(ctx, "success", "errcode", 3);
    else if (ctx.acc.HasOwned(ctx.db, "bop", id))
        refuse(ctx, "success", "errcode", 2);
    else if (ctx.acc.pignose < row->m_NEED_PIGNOSE)
        refuse(ctx, "success", "errcode", 1);
    else {
        ctx.acc.pignose -= row->m_NEED_PIGNOSE;
        ctx.acc.SetOwned(ctx.db, "bop", id, 1);
        ctx.reply["success"] = true;
    }
    ctx.reply["totalPignose"] = ctx.acc.pignose;
}

void glorylvup(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    const int64_t id = ctx.Int("gloryid");
    const int64_t level = a.Owned(ctx.db, "glory", id);
    const int64_t next = ctx.Int("level");
    const int64_t pignose = ctx.Int("pignose");
    const int64_t ds = ctx.Int("ds");
    // The glory price rule: 10 x next + 100, in gems at every tenth level, else in pig noses; a
    // forced level adds 100 gems per level above the normal one, so the gem part is a multiple of 100.
    const int64_t base = 10 * next + 100;
    const bool inGems = next % 10 == 0;
    const int64_t extra = inGems ? ds - base : ds;
    const bool known = ctx.rules.Glory().GetGloryOfPigTableData(static_cast<uint32_t>(id)) != nullptr;
    bool ok = known && next == level + 1 && extra >= 0 && extra % 100 == 0;
    if (!ok)
        ctx.priceFaults.push_back("glory level " + std::to_string(next) + " after " + std::to_string(level));
    ok = ok && ctx.CheckPrice("pignose", pignose, inGems ? 0 : base);
    if (!ok)
        refuse(ctx, "result", "failcode", 3);
    else if (a.gem < ds || a.pignose < pignose)
        refuse(ctx, "result", "failcode", 1);
    else {
        spendGems(ctx, ds);
        a.pignose -= pignose;
        a.SetOwned(ctx.db, "glory", id, next);
        ctx.reply["result"] = true;
        ctx.reply["failcode"] = 0;
    }
    ctx.AddTotals();
}

void connectaccount(QJServer_Context& ctx) {
    const std::string aT = ctx.Text("aT");
    const std::string aI = ctx.Text("aI");
    if ((aT != "android" && aT != "iOS" && aT != "facebook") || aI.empty()) {
        refuse(ctx, "success", "failcode", 1);
        return;
    }
    QJServer_Statement& q = ctx.db.Query(
        "SELECT account FROM links WHERE account_type = ?1 AND account_id = ?2 UNION "
        "SELECT id FROM accounts WHERE account_type = ?1 AND account_id = ?2");
    q.Bind(1, aT).Bind(2, aI);
    if (q.Step() && q.Int(0) != ctx.acc.id) {
        refuse(ctx, "success", "failcode", 2);
        return;
    }
    QJServer_Statement& ins =
        ctx.db.Query("INSERT OR IGNORE INTO links(account_type, account_id, account) VALUES(?1, ?2, ?3)");
    ins.Bind(1, aT).Bind(2, aI).Bind(3, ctx.acc.id);
    ins.Run();
    (aT == "facebook" ? ctx.acc.bFacebookLinked : ctx.acc.bAndroidLinked) = true;
    ctx.reply["success"] = true;
    ctx.reply["failcode"] = 0;
}

void usecoupon(QJServer_Context& ctx) {
    // The local server's coupons; 1000 unknown, 1100 already used, 1250 expired.
    struct cCoupon {
        const char* code;
        int64_t gems;
        int64_t pignose;
        bool expired;
    };
    static const cCoupon kCoupons[] = {
        {"WELCOME", 100, 0, false}, {"PIGNOSE", 0, 30, false}, {"OLDCODE", 10, 0, true}};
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
    if (c == nullptr)
        refuse(ctx, "success", "failcode", 1000);
    else if (c->expired)
        refuse(ctx, "success", "failcode", 1250);
    else if (ctx.acc.HasOwned(ctx.db, "coupon", index))
        refuse(ctx, "success", "failcode", 1100);
    else {
        ctx.acc.SetOwned(ctx.db, "coupon", index, 1);
        addGems(ctx, c->gems);
        ctx.acc.pignose += c->pignose;
        ctx.reply["success"] = true;
        ctx.reply["addedGem"] = c->gems;
        ctx.reply["addedPignose"] = c->pignose;
    }
    ctx.AddTotals();
}

}  // namespace

void QJServer_CmdEconomy::Register(QJServer_Commands& c) {
    c.Add("buy_costume", buy_costume);
    c.Add("buy_gop_lvup", buy_gop_lvup);
    c.Add("buy_exchangegemto", buy_exchangegemto);
    c.Add("view_ads", view_ads);
    c.Add("attendance", attendance);
    c.Add("achievement", achievement);
    c.Add("storybook", storybook);
    c.Add("sealbook", sealbook);
    c.Add("req_mailbox", mailLists);
    c.Add("read_mailbox", [](QJServer_Context& ctx) { payMail(ctx, ctx.Int("mailid"), false); });
    c.Add("read_mailbox_daily", [](QJServer_Context& ctx) { payMail(ctx, ctx.Int("checkid"), true); });
    c.Add("timeslipnew", timeslipnew);
    c.Add("dailymission", dailymission);
    c.Add("view_ads3", view_ads3);
    c.Add("buy_blessofpig", buy_blessofpig);
    c.Add("glorylvup", glorylvup);
    c.Add("connectaccount", connectaccount);
    c.Add("usecoupon", usecoupon);
}
