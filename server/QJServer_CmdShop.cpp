/*
 * Runs the pig coin shops, where a player pays for random draws from a box of items and no
 * position is drawn twice. A box's item list is not stored: cBox keeps a number, an end time, a
 * play count and drawn stamps in the owned table and works out the contents again from the
 * account, shop and box number. The handlers build a cBox for the request, deal with expiry and
 * price, then change the account and answer with the new totals. Gems can buy a fresh box, and
 * raid tokens can be changed into pig coins.
 */
#include "server/QJServer_CmdShop.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Replies.h"

namespace {

using Json = QJServer_Context::Json;

constexpr int64_t kRefreshDs = 50;
constexpr double kTokenToCoin = 0.5;  // pig coins per raid token
constexpr uint32_t kKkuriDollID = 10006;

// Refusal codes the window shows: 1 too few pig coins or gems, 2 a request that does not fit the
// box (unknown shop, more plays than are left), 3 the box was replaced before the play arrived.
constexpr int64_t kErrPrice = 1;
constexpr int64_t kErrRequest = 2;
constexpr int64_t kErrReplaced = 3;

// The catalogue. Type words are the window's picture and text names ("ball_" + t,
// "PIGSHOP_ITEM_" + t) and the result's reward keys.
struct cItem {
    int64_t id;
    int64_t tier;
    const char* type;
    int64_t amount;
};
// Order and tiers feed cBox::Contents: adding, moving or retiering an item changes the pool, and
// with it the contents of boxes that players already have open.
constexpr cItem kItems[] = {
    {1, 1, "ds", 10},        {2, 2, "ds", 50},        {3, 3, "ds", 300},       {4, 1, "pn", 20},
    {5, 2, "pn", 100},       {6, 1, "raidtoken", 5},  {7, 2, "raidtoken", 30}, {8, 2, "kkuri", 1},
    {9, 3, "kkuri", 3},      {10, 2, "stticket", 1},  {11, 3, "utticket", 1},  {12, 1, "pet_3001", 3},
    {13, 2, "pet_3002", 3},  {14, 2, "pet_3003", 5},  {15, 3, "pet_3004", 5},  {16, 3, "pet_3005", 10},
    {17, 3, "pet_3006", 10}, {18, 3, "pet_3007", 10},
};
// Needs every type word of kItems. play reads result[type] as a number before adding to it, and a
// key that was not set to 0 first would be null and throw.
const char* const kResultKeys[] = {"ds",       "pn",       "raidtoken", "kkuri",    "stticket",
                                   "utticket", "pet_3001", "pet_3002",  "pet_3003", "pet_3004",
                                   "pet_3005", "pet_3006", "pet_3007"};

const cItem* findItem(int64_t id) {
    for (const cItem& i : kItems)
        if (i.id == id) return &i;
    return nullptr;
}

// The three shops of the window's tabs 1 to 3: items per box drawn from a tier range, pig coins
// per play, plays per box and the box's lifetime in hours.
struct cShop {
    int64_t id;
    int64_t needPigcoin;
    int64_t itemCount;
    int64_t maxPlay;
    int64_t hours;
    int64_t tierMin, tierMax;
};
// maxPlay stays below itemCount in each row (10 of 12, 6 of 10, 3 of 6), so a box with plays left
// also has an undrawn position for Draw.
constexpr cShop kShops[] = {
    {11, 10, 12, 10, 24, 1, 2},
    {12, 30, 10, 6, 12, 1, 3},
    {13, 100, 6, 3, 6, 2, 3},
};

const cShop* findShop(int64_t id) {
    for (const cShop& s : kShops)
        if (s.id == id) return &s;
    return nullptr;
}

// A small deterministic mix, so a box's contents and draw order follow from the account, the shop
// and the box number alone.
uint64_t mix(uint64_t x) {
    // Unsigned arithmetic wraps, so overflow is well defined here. Changing a constant or shift
    // would change the contents of boxes already open.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// One shop's box of one account, kept in the owned table: its number, end time, plays made and
// the box-number stamp of every drawn position.
class cBox {
public:
    // Number 0 means this account has no box of the shop yet, so the constructor stores box 1 at
    // once. An expired box is loaded as it is; the caller decides whether to replace it.
    cBox(QJServer_Context& ctx, const cShop& shop) : m_ctx(ctx), m_shop(shop) {
        m_number = own("pigshop_box");
        m_end = own("pigshop_end");
        m_sold = own("pigshop_sold");
        if (m_number == 0) Replace();
    }

    // The end second itself already counts as expired.
    bool Expired() const { return m_end <= m_ctx.lNow; }
    int64_t Sold() const { return m_sold; }
    int64_t PlaysLeft() const { return m_shop.maxPlay - m_sold; }

    // A new box from now on: nothing drawn, a full lifetime.
    void Replace() {
        // Raising the number is what empties the box. A position stamped 4 no longer matches once
        // the box is number 5, so old stamps need no deleting.
        ++m_number;
        m_end = m_ctx.lNow + m_shop.hours * 3600;
        m_sold = 0;
        store();
    }

    // Must give the same list on each call for one box, since Record and Draw both rebuild it and
    // positions are the link between them. Slots are picked independently, so an item can appear
    // several times. Shop 11 takes tiers 1 and 2, a pool of 11 of the 18 items.
    std::vector<int64_t> Contents() const {
        std::vector<const cItem*> pool;
        for (const cItem& i : kItems)
            if (i.tier >= m_shop.tierMin && i.tier <= m_shop.tierMax) pool.push_back(&i);
        std::vector<int64_t> ids;
        uint64_t seed = mix(static_cast<uint64_t>(m_ctx.acc.id) * 1000003u +
                            static_cast<uint64_t>(m_shop.id) * 7919u + static_cast<uint64_t>(m_number));
        for (int64_t i = 0; i < m_shop.itemCount; ++i) {
            seed = mix(seed);
            ids.push_back(pool[seed % pool.size()]->id);
        }
        return ids;
    }

    // Box numbers start at 1, so a stamp of 0 never counts as drawn.
    bool Drawn(int64_t pos) const { return m_ctx.acc.Owned(m_ctx.db, "pigshop_drawn", key(pos)) == m_number; }

    // Draws one position among those left; its item id.
    int64_t Draw() {
        // Needs at least one undrawn position, because left.size() is the divisor below. play
        // ensures this by checking PlaysLeft before its first draw.
        const std::vector<int64_t> ids = Contents();
        std::vector<int64_t> left;
        for (int64_t p = 0; p < m_shop.itemCount; ++p)
            if (!Drawn(p)) left.push_back(p);
        // m_sold changes with each draw, which gives the next draw of the same box a new value.
        const uint64_t r = mix(static_cast<uint64_t>(m_number) * 31u + static_cast<uint64_t>(m_sold) +
                               static_cast<uint64_t>(m_ctx.acc.id) * 131u + static_cast<uint64_t>(m_shop.id));
        const int64_t pos = left[r % left.size()];
        m_ctx.acc.SetOwned(m_ctx.db, "pigshop_drawn", key(pos), m_number);
        ++m_sold;
        store();
        return ids[static_cast<size_t>(pos)];
    }

    // The "item" text lists the ids in position order, with an "x" before the drawn ones:
    // "4_x1_13" means that the second position is gone.
    Json Record() const {
        const std::vector<int64_t> ids = Contents();
        std::string items;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (i) items += "_";
            if (Drawn(static_cast<int64_t>(i))) items += "x";
            items += std::to_string(ids[i]);
        }
        return {{"shop_id", m_shop.id},
                {"end_datetime", QJServer_Context::IsoTime(m_end)},
                {"item", items},
                {"soldcount", m_sold},
                {"needpigcoin", m_shop.needPigcoin},
                {"itemcount", m_shop.itemCount},
                {"maxplaycount", m_shop.maxPlay},
                {"refreshtime", m_shop.hours}};
    }

private:
    int64_t own(const char* kind) const { return m_ctx.acc.Owned(m_ctx.db, kind, m_shop.id); }
    // Positions of one shop stay within its own thousand: position 3 of shop 11 is 11003. An
    // itemCount above 1000 would run into the next shop's keys.
    int64_t key(int64_t pos) const { return m_shop.id * 1000 + pos; }
    void store() {
        m_ctx.acc.SetOwned(m_ctx.db, "pigshop_box", m_shop.id, m_number);
        m_ctx.acc.SetOwned(m_ctx.db, "pigshop_end", m_shop.id, m_end);
        m_ctx.acc.SetOwned(m_ctx.db, "pigshop_sold", m_shop.id, m_sold);
    }

    // Both are references, so a cBox must not outlive the request's context. The shops come from
    // the static kShops table.
    QJServer_Context& m_ctx;
    const cShop& m_shop;
    int64_t m_number = 0, m_end = 0, m_sold = 0;
};

void refuse(QJServer_Context& ctx, int64_t code) {
    ctx.reply["success"] = false;
    ctx.reply["errcode"] = code;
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
    for (const cShop& s : kShops) {
        cBox box(ctx, s);
        // Replaced before it is listed, so the window gets a box that can still be played.
        if (box.Expired()) box.Replace();
        list.push_back(box.Record());
    }
    ctx.reply["success"] = true;
    ctx.reply["shoplist"] = list;
}

void forcerefresh(QJServer_Context& ctx) {
    const cShop* s = findShop(ctx.Int("shopid"));
    if (s == nullptr) {
        refuse(ctx, kErrRequest);
    } else {
        cBox box(ctx, *s);
        // Free once every play of the box is used (or the box ran out anyway), else the price.
        const int64_t price = box.PlaysLeft() <= 0 || box.Expired() ? 0 : kRefreshDs;
        // The price sent by the game is checked against the one worked out from the box, then the
        // balance. For shop 13 the price is 50 after two plays and 0 after the third.
        if (!ctx.CheckPrice("ds", ctx.Int("ds"), price)) {
            refuse(ctx, kErrRequest);
        } else if (ctx.acc.gem < price) {
            refuse(ctx, kErrPrice);
        } else {
            ctx.acc.gem -= price;
            if (price) ctx.acc.Ledger(ctx.db, "pigshop2_forcerefresh", -price, ctx.lNow);
            box.Replace();
            ctx.reply["success"] = true;
            ctx.reply["result"] = box.Record();
        }
    }
    ctx.reply["totalGem"] = ctx.acc.gem;
}

// K new kkuri dolls with consecutive unique ids (the window adds them as first, first + 1, ...);
// the first id.
int64_t giveKkuri(QJServer_Context& ctx, int64_t count) {
    // The highest uid over all accounts is used, not just this player's. With no dolls at all the
    // query gives 4294967296 + 7 = 4294967303, the same value as the fallback.
    QJServer_Statement& next = ctx.db.Query("SELECT COALESCE(MAX(uid), 4294967296) + 7 FROM dolls");
    const int64_t first = next.Step() ? next.Int(0) : 4294967303;
    for (int64_t i = 0; i < count; ++i) {
        QJServer_Statement& q =
            ctx.db.Query("INSERT INTO dolls(uid, account, doll_id, power) VALUES(?1, ?2, ?3, 0)");
        q.Bind(1, first + i).Bind(2, ctx.acc.id).Bind(3, int64_t(kKkuriDollID));
        q.Run();
    }
    ctx.acc.SetOwned(ctx.db, "collected", kKkuriDollID, 1);
    return first;
}

void play(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    const cShop* s = findShop(ctx.Int("shopid"));
    const int64_t count = ctx.Int("playcount");
    if (s == nullptr || count < 1) {
        refuse(ctx, kErrRequest);
        return;
    }
    cBox box(ctx, *s);
    // An expired box is replaced but the play is refused before anything is paid, so the player is
    // not charged for a box they have not seen.
    if (box.Expired()) {
        box.Replace();
        refuse(ctx, kErrReplaced);
        return;
    }
    // The test against PlaysLeft comes first and caps count at the shop's maxPlay, so the product
    // stays small whatever number the request carries.
    if (count > box.PlaysLeft() || !ctx.CheckPrice("pigcoin", ctx.Int("pigcoin"), count * s->needPigcoin)) {
        refuse(ctx, kErrRequest);
        return;
    }
    if (a.pigcoin < count * s->needPigcoin) {
        refuse(ctx, kErrPrice);
        return;
    }
    // All refusals lie above this line; from here on the play is paid for and carried out. Three
    // plays in shop 12 cost 90 pig coins.
    a.pigcoin -= count * s->needPigcoin;
    Json result = Json::object();
    for (const char* k : kResultKeys)
        result[k] = 0;
    Json got = Json::array();
    for (int64_t i = 0; i < count; ++i) {
        const cItem* item = findItem(box.Draw());
        // Amounts of one type add up: drawing "ds" 10 and "ds" 50 leaves 60, credited once after
        // the loop. item is not null, because Draw returns ids taken from kItems.
        result[item->type] = result[item->type].get<int64_t>() + item->amount;
        got.push_back(item->id);
    }
    const int64_t gems = result["ds"].get<int64_t>();
    a.gem += gems;
    if (gems) a.Ledger(ctx.db, "pigshop2_play", gems, ctx.lNow);
    a.pignose += result["pn"].get<int64_t>();
    a.raidtoken += result["raidtoken"].get<int64_t>();
    a.stticket += result["stticket"].get<int64_t>();
    a.utticket += result["utticket"].get<int64_t>();
    // The range has to cover the pet types of kItems; pieces of a pet outside it would be reported
    // in the result but not credited.
    for (int64_t pet = 3001; pet <= 3007; ++pet) {
        const int64_t pieces = result["pet_" + std::to_string(pet)].get<int64_t>();
        if (pieces == 0) continue;
        // Pieces of a pet not yet owned bring the pet itself.
        if (a.Owned(ctx.db, "pet", pet) == 0) a.SetOwned(ctx.db, "pet", pet, 1);
        a.SetOwned(ctx.db, "petpiece", pet, a.Owned(ctx.db, "petpiece", pet) + pieces);
    }
    const int64_t kkuri = result["kkuri"].get<int64_t>();
    if (kkuri > 0) result["addedDollID"] = giveKkuri(ctx, kkuri);
    // Taken after the draws, so the item text already marks the positions just drawn.
    const Json record = box.Record();
    result["shop_id"] = s->id;
    result["soldcount"] = box.Sold();
    result["item"] = record["item"];
    result["getitems"] = got;
    result["totalGem"] = a.gem;
    result["totalPignose"] = a.pignose;
    result["totalPigcoin"] = a.pigcoin;
    result["totalSTTicket"] = a.stticket;
    result["totalUTTicket"] = a.utticket;
    result["totalRaidtoken"] = a.raidtoken;
    result["petdata"] = QJServer_Replies::PetData(ctx);
    result["petlevelup"] = {{"needpiece", 10}, {"needds", 100}};
    ctx.reply["success"] = true;
    ctx.reply["result"] = result;
}

// The lot sizes are all even, so the half rate loses nothing in the cast: 10 tokens give 5 coins
// and 1000 give 500. Both totals are sent even when the exchange is refused.
void changecoin(QJServer_Context& ctx) {
    const int64_t tokens = ctx.Int("raidtoken");
    // The window offers lots of 10, 100 and 1000 tokens.
    if (tokens != 10 && tokens != 100 && tokens != 1000) {
        ctx.reply["success"] = false;
        ctx.reply["errcode"] = kErrRequest;
    } else if (tokens > ctx.acc.raidtoken) {
        ctx.reply["success"] = false;
        ctx.reply["errcode"] = kErrPrice;
    } else {
        const auto coins = static_cast<int64_t>(static_cast<double>(tokens) * kTokenToCoin);
        ctx.acc.raidtoken -= tokens;
        ctx.acc.pigcoin += coins;
        ctx.reply["success"] = true;
        ctx.reply["addedPigcoin"] = coins;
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
