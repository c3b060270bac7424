#include "server/QJServer_CmdPoints.h"

#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Replies.h"

namespace {

using Json = QJServer_Context::Json;
using R = QJServer_Replies;

// The point shop's current list: offers of gems and pig noses for points.
constexpr int64_t kShopListId = 3;
struct cOffer {
    int64_t id;
    const char* type;
    int64_t amount;
    int64_t price;
};
constexpr cOffer kOffers[] = {{1, "gem", 10, 100}, {2, "pignose", 5, 150}, {3, "gem", 50, 450}};

Json pointShop() {
    Json items = Json::array();
    for (const cOffer& o : kOffers)
        items.push_back({{"id", o.id}, {"t", o.type}, {"v", o.amount}, {"price", o.price}});
    return {{"id", kShopListId}, {"items", items}};
}

void earnpoint(QJServer_Context& ctx) {
    const bool ok = ctx.Text("pointtype") == "pigclick";
    ctx.reply["result"] = ok;
    if (ok) ctx.reply["earnPointData"] = R::EarnPoints(ctx, 1);
}

void usecrystal(QJServer_Context& ctx) {
    const bool ok = R::Crystals(ctx) > 0;
    if (ok) ctx.acc.crystalFull = std::max(ctx.acc.crystalFull, ctx.lNow) + R::kCrystalStep;
    ctx.reply["result"] = ok;
    ctx.reply["crystal"] = R::Crystal(ctx);
    if (ok) ctx.reply["earnPointData"] = R::EarnPoints(ctx, 10);
}

void usepoint(QJServer_Context& ctx) {
    if (ctx.Int("pointshoplistid") != kShopListId) {
        // An outdated list: answer the current one.
        ctx.reply["pointshop"] = pointShop();
        return;
    }
    const cOffer* offer = nullptr;
    for (const cOffer& o : kOffers)
        if (o.id == ctx.Int("id")) offer = &o;
    const bool ok = offer != nullptr && ctx.acc.point >= offer->price;
    if (ok) {
        ctx.acc.point -= offer->price;
        if (std::string(offer->type) == "gem") {
            ctx.acc.gem += offer->amount;
            ctx.acc.Ledger(ctx.db, "usepoint", offer->amount, ctx.lNow);
            ctx.reply["addedGem"] = offer->amount;
        } else {
            ctx.acc.pignose += offer->amount;
            ctx.reply["addedPignose"] = offer->amount;
        }
    }
    ctx.reply["result"] = ok;
    ctx.reply["pointData"] = R::PointData(ctx);
    ctx.AddTotals();
}

void getrank(QJServer_Context& ctx) {
    const bool invader = ctx.Text("ranktype") == "invader";
    const int64_t page = std::clamp<int64_t>(ctx.Int("page"), 0, 9);
    QJServer_Statement& q = ctx.db.Query(
        "SELECT nickname, CASE WHEN ?1 THEN invader_level ELSE high_stage END AS score, invader_grade FROM "
        "accounts "
        "WHERE nickname IS NOT NULL ORDER BY score DESC, id LIMIT 20 OFFSET ?2");
    q.Bind(1, int64_t(invader)).Bind(2, page * 20);
    Json list = Json::array();
    while (q.Step()) {
        Json e = {{"score", q.Int(1)}, {"nickname", q.Text(0)}};
        if (invader) e["grade"] = q.Int(2);
        list.push_back(e);
    }
    QJServer_Statement& mine = ctx.db.Query(
        "SELECT COUNT(*) + 1 FROM accounts WHERE nickname IS NOT NULL AND "
        "(CASE WHEN ?1 THEN invader_level ELSE high_stage END) > ?2");
    mine.Bind(1, int64_t(invader)).Bind(2, invader ? ctx.acc.invaderLevel : ctx.acc.highStage);
    ctx.reply["rankList"] = list;
    ctx.reply["myrank"] = mine.Step() ? mine.Int(0) : 0;
    ctx.reply["now_servertime"] = QJServer_Context::IsoTime(ctx.lNow);
}

void getinvaderreward(QJServer_Context& ctx) {
    // The weekly reward: once per week, by grade.
    const int64_t week = (QJServer_Context::Day(ctx.lNow) + 3) / 7 + 1;
    const bool ok = ctx.acc.invaderLevel > 0 && ctx.acc.Owned(ctx.db, "invader_reward", 0) != week;
    ctx.reply["result"] = ok;
    if (ok) {
        ctx.acc.SetOwned(ctx.db, "invader_reward", 0, week);
        const int64_t gems = 10 * (ctx.acc.invaderGrade + 1);
        ctx.acc.gem += gems;
        ctx.acc.Ledger(ctx.db, "getinvaderreward", gems, ctx.lNow);
        ctx.reply["rewardRank"] = 1;
        ctx.reply["rewardDoll"] = 0;
        ctx.reply["rewardDoll_ID"] = 0;
        ctx.reply["rewardCount"] = 0;
        ctx.reply["addedGem"] = gems;
    }
    ctx.reply["totalGem"] = ctx.acc.gem;
}

}  // namespace

void QJServer_CmdPoints::Register(QJServer_Commands& c) {
    c.Add("earnpoint", earnpoint);
    c.Add("usecrystal", usecrystal);
    c.Add("getpointshoplist", [](QJServer_Context& ctx) {
        ctx.reply["result"] = true;
        ctx.reply["pointshop"] = pointShop();
    });
    c.Add("usepoint", usepoint);
    c.Add("getrank", getrank);
    c.Add("getinvaderreward", getinvaderreward);
}
