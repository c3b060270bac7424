#include "server/QJServer_CmdShop.h"

#include <string>

#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Replies.h"

namespace {

using Json = QJServer_Context::Json;

constexpr int64_t kRefreshDs = 50;
constexpr int64_t kTokenToCoin = 10;  // pig coins per raid token
constexpr int64_t kShopHours = 24;

// The catalogue: item id -> tier, type and amount ("pn" pig noses, "pc" pig coins, "gem", "st" ticket).
struct cItem {
    int64_t id;
    int64_t tier;
    const char* type;
    int64_t amount;
};
constexpr cItem kItems[] = {
    {1, 1, "pn", 10}, {2, 1, "pc", 5}, {3, 2, "gem", 20}, {4, 2, "pn", 30}, {5, 3, "st", 1}};

struct cShop {
    int64_t id;
    int64_t needPigcoin;
    int64_t maxPlay;
};
constexpr cShop kShops[] = {{1, 10, 5}, {2, 30, 5}};

const cShop* findShop(int64_t id) {
    for (const cShop& s : kShops)
        if (s.id == id) return &s;
    return nullptr;
}

// A shop's period starts at its last refresh (or the day) and lasts a day.
int64_t periodStart(QJServer_Context& ctx, const cShop& s) {
    const int64_t day = QJServer_Context::Day(ctx.lNow) * 86400;
    return std::max(day, ctx.acc.Owned(ctx.db, "shop_refresh", s.id));
}

int64_t sold(QJServer_Context& ctx, const cShop& s) {
    return ctx.acc.Owned(ctx.db, "shop_period", s.id) == periodStart(ctx, s)
               ? ctx.acc.Owned(ctx.db, "shop_sold", s.id)
               : 0;
}

Json shopRecord(QJServer_Context& ctx, const cShop& s) {
    const int64_t n = sold(ctx, s);
    std::string items;
    for (size_t i = 0; i < 5; ++i) {
        if (i) items += "_";
        if (static_cast<int64_t>(i) < n) items += "x";
        items += std::to_string(kItems[i].id);
    }
    return {{"shop_id", s.id},
            {"soldcount", n},
            {"needpigcoin", s.needPigcoin},
            {"itemcount", 5},
            {"maxplaycount", s.maxPlay},
            {"refreshtime", kShopHours},
            {"end_datetime", QJServer_Context::IsoTime(periodStart(ctx, s) + kShopHours * 3600)},
            {"item", items}};
}

void getitemlist(QJServer_Context& ctx) {
    Json items = Json::array();
    for (const cItem& i : kItems)
        items.push_back({{"id", i.id}, {"tier", i.tier}, {"t", i.type}, {"v", i.amount}});
    ctx.reply["refresh_ds"] = kRefreshDs;
    ctx.reply["raidtoken2pigcoin"] = kTokenToCoin;
    ctx.reply["item"] = items;
}

void getshoplist(QJServer_Context& ctx) {
    Json list = Json::array();
    for (const cShop& s : kShops)
        list.push_back(shopRecord(ctx, s));
    ctx.reply["success"] = true;
    ctx.reply["shoplist"] = list;
}

void forcerefresh(QJServer_Context& ctx) {
    const cShop* s = findShop(ctx.Int("shopid"));
    const int64_t ds = ctx.Int("ds");
    // Free when nothing is drawn yet (a new period), else the catalogue's price.
    const int64_t price = s != nullptr && sold(ctx, *s) == 0 ? 0 : kRefreshDs;
    if (s == nullptr || !ctx.CheckPrice("ds", ds, price) || ctx.acc.gem < price) {
        ctx.reply["success"] = false;
        ctx.reply["errcode"] = s == nullptr ? 2 : 1;
    } else {
        ctx.acc.gem -= price;
        if (price) ctx.acc.Ledger(ctx.db, "pigshop2_forcerefresh", -price, ctx.lNow);
        ctx.acc.SetOwned(ctx.db, "shop_refresh", s->id, ctx.lNow);
        ctx.reply["success"] = true;
        ctx.reply["result"] = shopRecord(ctx, *s);
    }
    ctx.reply["totalGem"] = ctx.acc.gem;
}

void play(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    const cShop* s = findShop(ctx.Int("shopid"));
    const int64_t count = ctx.Int("playcount");
    const int64_t n = s ? sold(ctx, *s) : 0;
    const bool valid = s != nullptr && count >= 1 && n + count <= s->maxPlay &&
                       ctx.CheckPrice("pigcoin", ctx.Int("pigcoin"), count * s->needPigcoin);
    if (!valid || a.pigcoin < count * s->needPigcoin) {
        ctx.reply["success"] = false;
        ctx.reply["errcode"] = valid ? 1 : 2;
    } else {
        a.pigcoin -= count * s->needPigcoin;
        Json drawn = Json::array();
        for (int64_t i = n; i < n + count; ++i) {
            const cItem& item = kItems[static_cast<size_t>(i % 5)];
            const std::string t = item.type;
            if (t == "pn") a.pignose += item.amount;
            if (t == "pc") a.pigcoin += item.amount;
            if (t == "st") a.stticket += item.amount;
            if (t == "gem") {
                a.gem += item.amount;
                a.Ledger(ctx.db, "pigshop2_play", item.amount, ctx.lNow);
            }
            drawn.push_back(item.id);
        }
        a.SetOwned(ctx.db, "shop_period", s->id, periodStart(ctx, *s));
        a.SetOwned(ctx.db, "shop_sold", s->id, n + count);
        ctx.reply["success"] = true;
        ctx.reply["result"] = shopRecord(ctx, *s);
        ctx.reply["shop_id"] = s->id;
        ctx.reply["soldcount"] = n + count;
        ctx.reply["item"] = drawn;
        ctx.reply["addedDollID"] = 0;
        ctx.reply["kkuri"] = Json::array();
        ctx.reply["petdata"] = QJServer_Replies::PetData(ctx);
    }
    ctx.AddTotals();
    ctx.reply["totalPigcoin"] = a.pigcoin;
    ctx.reply["totalSTTicket"] = a.stticket;
    ctx.reply["totalUTTicket"] = a.utticket;
    ctx.reply["totalRaidtoken"] = a.raidtoken;
}

void changecoin(QJServer_Context& ctx) {
    const int64_t tokens = ctx.Int("raidtoken");
    if (tokens <= 0 || tokens > ctx.acc.raidtoken) {
        ctx.reply["success"] = false;
        ctx.reply["errcode"] = 1;
    } else {
        ctx.acc.raidtoken -= tokens;
        ctx.acc.pigcoin += tokens * kTokenToCoin;
        ctx.reply["success"] = true;
        ctx.reply["addedPigcoin"] = tokens * kTokenToCoin;
    }
    ctx.reply["totalPigcoin"] = ctx.acc.pigcoin;
    ctx.reply["totalRaidtoken"] = ctx.acc.raidtoken;
}

}  // namespace

void QJServer_CmdShop::Register(QJServer_Commands& c) {
    c.Add("pigshop2_getitemlist", getitemlist);
    c.Add("pigshop2_getshoplist", getshoplist);
    c.Add("pigshop2_forcerefresh", forcerefresh);
    c.Add("pigshop2_play", play);
    c.Add("pigshop2_changecoin", changecoin);
}
