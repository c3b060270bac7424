/*
 * Handlers here read their arguments through ctx, test them against the rule tables and the
 * account, and only then take the payment, store what was bought and set the success key.
 * Purchases look at the item first, then at the balance, so a refusal leaves gems and pig noses
 * alone. Items and levels are kept as owned records under a kind and an id, while balances are
 * fields of ctx.acc. The purchase handlers answer the balance after a refusal too, so the client
 * can correct its display. Register ties the command names to the handlers.
 */
#include "server/QJServer_CmdEconomy.h"

#include "server/QJServer_CmdSave.h"
#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Replies.h"
#include "server/QJServer_Rules.h"

namespace {

using R = QJServer_Replies;

// Codes: 3 for an id without a table row, 2 for a costume already owned, 1 for too few gems. The
// null test has to stay first, because the balance test reads the price from the row.
void buy_costume(QJServer_Context& ctx) {
    const int64_t id = ctx.Int("costumeid");
    const auto* row = ctx.rules.Costume().GetCostumeTableData(static_cast<uint32_t>(id));
    if (row == nullptr)
        ctx.Refuse("success", "errcode", 3);
    else if (ctx.acc.HasOwned(ctx.db, "costume", id))
        ctx.Refuse("success", "errcode", 2);
    else if (ctx.acc.gem < row->m_PRICE)
        ctx.Refuse("success", "errcode", 1);
    else {
        ctx.SpendGems(row->m_PRICE);
        ctx.acc.SetOwned(ctx.db, "costume", id, 1);
        ctx.reply["success"] = true;
    }
    ctx.reply["totalGem"] = ctx.acc.gem;
}

// The owned value is the current level, 0 before the first purchase, and the price is looked up
// for that level. The client names only the id, never a level or a price.
void buy_gop_lvup(QJServer_Context& ctx) {
    const int64_t id = ctx.Int("gopid");
    const int64_t level = ctx.acc.Owned(ctx.db, "gop", id);
    const int64_t price = static_cast<int64_t>(
        ctx.rules.GraceGemPrice(static_cast<uint32_t>(id), static_cast<uint32_t>(level)));
    // The tests run from left to right, so GraceMaxLevel is asked only about ids 10101 to 10104
    // that have a positive price.
    if (id < 10101 || id > 10104 || price <= 0 || level >= ctx.rules.GraceMaxLevel(static_cast<uint32_t>(id)))
        ctx.Refuse("success", "errcode", 3);
    else if (ctx.acc.gem < price)
        ctx.Refuse("success", "errcode", 1);
    else {
        ctx.SpendGems(price);
        ctx.acc.SetOwned(ctx.db, "gop", id, level + 1);
        ctx.reply["success"] = true;
    }
    // Read back from the store, so a refusal answers the unchanged level and a purchase the raised
    // one.
    ctx.reply["newlevel"] = ctx.acc.Owned(ctx.db, "gop", id);
    ctx.reply["totalGem"] = ctx.acc.gem;
}

// The dungeon's boss advert: its own cool-down (kept as advert type 2), so the small reward
// cannot be called for in a loop.
void view_ads3(QJServer_Context& ctx) {
    constexpr int kDungeonAds = 2;
    constexpr int64_t kDungeonAdsCooldown = 60;
    // The request's adstype only has to be present and not negative, as a missing one reads as -1.
    // The cool-down is looked up under type 2 whatever type was sent.
    const bool ok =
        ctx.Bool("viewsuccess") && ctx.Int("adstype", -1) >= 0 && R::AdsRemain(ctx, kDungeonAds) == 0;
    if (ok) {
        ctx.AddGems(2);
        // What is stored is the time of the next permitted view: a view at 1000 sets 1060.
        ctx.acc.SetOwned(ctx.db, "ads_next", kDungeonAds, ctx.lNow + kDungeonAdsCooldown);
    }
    ctx.reply["success"] = ok;
    ctx.reply["addedGemBonus"] = ok ? 2 : 0;
    ctx.reply["totalGem"] = ctx.acc.gem;
}

void timeslipnew(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    const int64_t type = ctx.Int("type");
    // Types: 0 the plain slip; 1 and 2 super and ultra for 500 and 1000 gems; 11 and 12 super and
    // ultra for a ticket.
    const int64_t gemPrice = type == 1 ? 500 : type == 2 ? 1000 : 0;
    const bool known = type == 0 || type == 1 || type == 2 || type == 11 || type == 12;
    // StoreTimeSlipSave comes last on purpose: the short circuit keeps it from running until the
    // type is known and the slip can be paid for. If it fails, nothing has been spent yet.
    if (!known || a.gem < gemPrice || (type == 11 && a.stticket <= 0) || (type == 12 && a.utticket <= 0) ||
        !QJServer_CmdSave::StoreTimeSlipSave(ctx)) {
        ctx.Refuse("success", "errcode", 1);
    } else {
        ctx.SpendGems(gemPrice);
        if (type == 11) --a.stticket;
        if (type == 12) --a.utticket;
        ++a.piglandcount;
        // The level stops at 10. raidsmall_attack uses it up to open a raid with 40000 hit points
        // per level, so the cap also limits that boss to 400000.
        a.crackpieceLv = std::min<int64_t>(a.crackpieceLv + 1, 10);
        ctx.reply["success"] = true;
        ctx.reply["earnPointData"] = R::EarnPoints(ctx, 50, R::ePointSource::Raiders);
    }
    ctx.reply["totalGem"] = a.gem;
    ctx.reply["totalSTTicket"] = a.stticket;
    ctx.reply["totalUTTicket"] = a.utticket;
    ctx.reply["piglandcount"] = a.piglandcount;
    ctx.reply["crackpiece_lv"] = a.crackpieceLv;
    ctx.reply["crackpiece_today"] = a.crackpieceToday;
    ctx.reply["crackpiece_max_perday"] = R::kCrackPieceMaxPerDay;
}

// Same order and codes as buy_costume, but paid in pig noses, which are taken from the account
// field directly.
void buy_blessofpig(QJServer_Context& ctx) {
    const int64_t id = ctx.Int("bopid");
    const auto* row = ctx.rules.Bless().GetBlessOfPigTableData_ByID(static_cast<uint32_t>(id));
    if (row == nullptr)
        ctx.Refuse("success", "errcode", 3);
    else if (ctx.acc.HasOwned(ctx.db, "bop", id))
        ctx.Refuse("success", "errcode", 2);
    else if (ctx.acc.pignose < row->m_NEED_PIGNOSE)
        ctx.Refuse("success", "errcode", 1);
    else {
        ctx.acc.pignose -= row->m_NEED_PIGNOSE;
        ctx.acc.SetOwned(ctx.db, "bop", id, 1);
        ctx.reply["success"] = true;
    }
    ctx.reply["totalPignose"] = ctx.acc.pignose;
}

// The client sends the price it showed, and the server works it out again. Level 7 costs 170 pig
// noses and no gems; level 20 costs 300 gems and no pig noses. Level 20 with ds at 500 leaves an
// extra of 200, which passes as a forced level.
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
    // Levels go up one at a time. The test on extra also keeps ds from being negative, so the
    // later SpendGems cannot add gems.
    bool ok = known && next == level + 1 && extra >= 0 && extra % 100 == 0;
    if (!ok)
        ctx.priceFaults.push_back("glory level " + std::to_string(next) + " after " + std::to_string(level));
    // CheckPrice is asked only if the level and gem part held, so a request that failed above is
    // not checked a second time.
    ok = ok && ctx.CheckPrice("pignose", pignose, inGems ? 0 : base);
    if (!ok)
        ctx.Refuse("result", "failcode", 3);
    else if (a.gem < ds || a.pignose < pignose)
        ctx.Refuse("result", "failcode", 1);
    else {
        ctx.SpendGems(ds);
        a.pignose -= pignose;
        a.SetOwned(ctx.db, "glory", id, next);
        ctx.reply["result"] = true;
        ctx.reply["failcode"] = 0;
    }
    ctx.AddTotals();
}

// Ties a further login to the caller's account. The type must match one of the three spellings
// exactly; any type but facebook sets bAndroidLinked, iOS included.
void connectaccount(QJServer_Context& ctx) {
    const std::string aT = ctx.Text("aT");
    const std::string aI = ctx.Text("aI");
    if ((aT != "android" && aT != "iOS" && aT != "facebook") || aI.empty()) {
        ctx.Refuse("success", "failcode", 1);
        return;
    }
    // An identity can be taken in two ways, as a link or as the login an account was made with, so
    // both tables are searched.
    QJServer_Statement& q = ctx.db.Query(
        "SELECT account FROM links WHERE account_type = ?1 AND account_id = ?2 UNION "
        "SELECT id FROM accounts WHERE account_type = ?1 AND account_id = ?2");
    q.Bind(1, aT).Bind(2, aI);
    // Finding the caller's own account is no conflict: the code goes on and answers success again.
    if (q.Step() && q.Int(0) != ctx.acc.id) {
        ctx.Refuse("success", "failcode", 2);
        return;
    }
    // OR IGNORE lets a repeated link pass without an error when the same row is already there.
    QJServer_Statement& ins =
        ctx.db.Query("INSERT OR IGNORE INTO links(account_type, account_id, account) VALUES(?1, ?2, ?3)");
    ins.Bind(1, aT).Bind(2, aI).Bind(3, ctx.acc.id);
    ins.Run();
    (aT == "facebook" ? ctx.acc.bFacebookLinked : ctx.acc.bAndroidLinked) = true;
    ctx.reply["success"] = true;
    ctx.reply["failcode"] = 0;
}

}  // namespace

// The handlers are local to this source, so a command can be reached only through its entry here.
void QJServer_CmdEconomy::Register(QJServer_Commands& c) {
    c.Add("buy_costume", buy_costume);
    c.Add("buy_gop_lvup", buy_gop_lvup);
    c.Add("timeslipnew", timeslipnew);
    c.Add("view_ads3", view_ads3);
    c.Add("buy_blessofpig", buy_blessofpig);
    c.Add("glorylvup", glorylvup);
    c.Add("connectaccount", connectaccount);
}
