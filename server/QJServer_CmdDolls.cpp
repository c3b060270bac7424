#include "server/QJServer_CmdDolls.h"

#include <optional>
#include <sstream>
#include <vector>

#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Replies.h"
#include "server/QJServer_Rules.h"

namespace {

using Json = QJServer_Context::Json;
using R = QJServer_Replies;

struct cDoll {
    uint64_t uid = 0;
    uint32_t dollId = 0;
    uint32_t power = 0;
    int64_t wearer = 0;
};

std::optional<cDoll> findDoll(QJServer_Context& ctx, uint64_t uid) {
    QJServer_Statement& q =
        ctx.db.Query("SELECT doll_id, power, wearer FROM dolls WHERE uid = ?1 AND account = ?2");
    q.Bind(1, static_cast<int64_t>(uid)).Bind(2, ctx.acc.id);
    if (!q.Step()) return std::nullopt;
    return cDoll{uid, static_cast<uint32_t>(q.Int(0)), static_cast<uint32_t>(q.Int(1)), q.Int(2)};
}

void removeDoll(QJServer_Context& ctx, uint64_t uid) {
    QJServer_Statement& q = ctx.db.Query("DELETE FROM dolls WHERE uid = ?1 AND account = ?2");
    q.Bind(1, static_cast<int64_t>(uid)).Bind(2, ctx.acc.id);
    q.Run();
}

// "11_12_13" into ids; nothing for a text that is not such a list.
std::optional<std::vector<uint64_t>> idList(const std::string& text) {
    std::vector<uint64_t> out;
    if (text.empty()) return out;
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, '_')) {
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 20)
            return std::nullopt;
        out.push_back(std::stoull(part));
    }
    return out;
}

void fail(QJServer_Context& ctx, int64_t code) {
    ctx.reply["result"] = false;
    ctx.reply["failcode"] = code;
    ctx.reply["totalGem"] = ctx.acc.gem;
}

bool pay(QJServer_Context& ctx, int64_t price) {
    if (ctx.acc.gem < price) {
        fail(ctx, 1);
        return false;
    }
    ctx.acc.gem -= price;
    if (price != 0) ctx.acc.Ledger(ctx.db, ctx.Text("command"), -price, ctx.lNow);
    ctx.reply["result"] = true;
    ctx.reply["failcode"] = 0;
    ctx.reply["totalGem"] = ctx.acc.gem;
    return true;
}

Json equipOf(QJServer_Context& ctx, int64_t character) {
    Json all = R::Equip(ctx)["equip"];
    Json j = Json::object();
    const std::string c = "c_" + std::to_string(character);
    const std::string d = "d_" + std::to_string(character);
    if (all.contains(c)) {
        j[c] = all[c];
        j[d] = all[d];
    }
    return j;
}

void buyequipslot(QJServer_Context& ctx) {
    const int64_t character = ctx.Int("characterid");
    const int64_t slots = ctx.acc.Owned(ctx.db, "slots", character, 2);
    if (slots >= 5 || character <= 0) return fail(ctx, 2);
    const int64_t price = 100 * (slots - 1);  // the prices of the equipment reply: 100, 200, 300
    if (!ctx.CheckPrice("ds", ctx.Int("ds"), price)) return fail(ctx, 3);
    if (!pay(ctx, price)) return;
    ctx.acc.SetOwned(ctx.db, "slots", character, slots + 1);
    ctx.reply["equip"] = equipOf(ctx, character);
}

void equip(QJServer_Context& ctx, bool bOn) {
    const int64_t character = ctx.Int("characterid");
    auto doll = findDoll(ctx, ctx.UInt("doll"));
    const int64_t slots = ctx.acc.Owned(ctx.db, "slots", character, 0);
    if (!doll || slots == 0 || (bOn ? doll->wearer != 0 : doll->wearer != character)) return fail(ctx, 2);
    int64_t slot = 0;
    if (bOn) {
        std::vector<bool> used(static_cast<size_t>(slots), false);
        QJServer_Statement& q = ctx.db.Query("SELECT slot FROM dolls WHERE account = ?1 AND wearer = ?2");
        q.Bind(1, ctx.acc.id).Bind(2, character);
        while (q.Step())
            if (q.Int(0) >= 0 && q.Int(0) < slots) used[static_cast<size_t>(q.Int(0))] = true;
        while (slot < slots && used[static_cast<size_t>(slot)])
            ++slot;
        if (slot == slots) return fail(ctx, 4);
    }
    QJServer_Statement& u = ctx.db.Query("UPDATE dolls SET wearer = ?2, slot = ?3 WHERE uid = ?1");
    u.Bind(1, static_cast<int64_t>(doll->uid)).Bind(2, bOn ? character : 0).Bind(3, slot);
    u.Run();
    ctx.reply["result"] = true;
    ctx.reply["failcode"] = 0;
    ctx.reply["equipData"] = equipOf(ctx, character);
}

int64_t sellPrice(QJServer_Context& ctx, const cDoll& d) {
    const auto* row = ctx.rules.Doll().GetDollTableData(d.dollId);
    static const int64_t kPowerSell[] = {100, 300, 600, 1000, 1500};
    int64_t price = row ? row->m_SELLCOST : 0;
    if (d.power > 0 && d.power <= 5) price += kPowerSell[d.power - 1];
    return price;
}

void sell(QJServer_Context& ctx, const std::vector<uint64_t>& uids, bool bCheckTotal) {
    int64_t total = 0;
    std::vector<cDoll> dolls;
    for (uint64_t uid : uids) {
        auto d = findDoll(ctx, uid);
        if (!d || d->wearer != 0) return fail(ctx, 2);
        for (const cDoll& seen : dolls)
            if (seen.uid == uid) return fail(ctx, 2);
        total += sellPrice(ctx, *d);
        dolls.push_back(*d);
    }
    if (dolls.empty() || (bCheckTotal && !ctx.CheckPrice("ds", ctx.Int("ds"), total))) return fail(ctx, 3);
    for (const cDoll& d : dolls)
        removeDoll(ctx, d.uid);
    ctx.acc.gem += total;
    ctx.acc.Ledger(ctx.db, ctx.Text("command"), total, ctx.lNow);
    ctx.reply["result"] = true;
    ctx.reply["failcode"] = 0;
    ctx.reply["totalGem"] = ctx.acc.gem;
}

// How a material feeds the host's evolution, by the game's own rule: -1 not at all, 0 the same
// doll, 1 a related doll, 2 an evolution material.
int evolutionKind(const QJDataTable_Doll::QJDollTableData& host,
                  const QJDataTable_Doll::QJDollTableData& material) {
    if (host.m_EVOLVE == 0 || host.m_GRADE != material.m_GRADE) return -1;
    if (material.m_EQUIPTYPE == QJDataTable_Doll::eEquipType::evolution) return 2;
    if (host.m_ID == material.m_ID) return 0;
    if (host.m_FACE_ID == material.m_FACE_ID) return 1;
    if (host.m_COSTUME_SLOT_ID == material.m_COSTUME_SLOT_ID && host.m_ID <= 10000 && material.m_ID <= 10000)
        return 1;
    return -1;
}

// The price list of each kind: the same doll, a related one, evolution materials.
int64_t evolvePrice(int kind, uint32_t grade) {
    static const char* kLists[] = {"evolve_normal", "evolve_forced", "evolve_bypig"};
    if (kind < 0 || kind > 2) return -1;
    const Json prices = R::DollPrices()[kLists[kind]];
    return grade >= 1 && grade <= prices.size() ? prices[grade - 1].get<int64_t>() : -1;
}

void evolve(QJServer_Context& ctx, uint64_t host, const std::vector<uint64_t>& materials) {
    auto h = findDoll(ctx, host);
    const auto* row = h ? ctx.rules.Doll().GetDollTableData(h->dollId) : nullptr;
    if (!h || row == nullptr || row->m_EVOLVE == 0 || materials.empty()) return fail(ctx, 2);
    int kind = -1;
    for (uint64_t m : materials) {
        auto d = findDoll(ctx, m);
        const auto* mrow = d ? ctx.rules.Doll().GetDollTableData(d->dollId) : nullptr;
        if (!d || mrow == nullptr || m == host || d->wearer != 0) return fail(ctx, 2);
        const int k = evolutionKind(*row, *mrow);
        if (k < 0 || (kind >= 0 && k != kind)) return fail(ctx, 2);
        kind = k;
    }
    const int64_t price = evolvePrice(kind, row->m_GRADE);
    if (price < 0 || !ctx.CheckPrice("ds", ctx.Int("ds"), price)) return fail(ctx, 3);
    if (!pay(ctx, price)) return;
    for (uint64_t m : materials)
        removeDoll(ctx, m);
    QJServer_Statement& u = ctx.db.Query("UPDATE dolls SET doll_id = ?2 WHERE uid = ?1");
    u.Bind(1, static_cast<int64_t>(host)).Bind(2, int64_t(row->m_EVOLVE));
    u.Run();
    ctx.acc.SetOwned(ctx.db, "collected", row->m_EVOLVE, 1);
    ctx.reply["evolvedDollId"] = row->m_EVOLVE;
}

void powerupdoll(QJServer_Context& ctx) {
    auto h = findDoll(ctx, ctx.UInt("doll_host"));
    auto materials = idList(ctx.Text("doll_materials"));
    static const int64_t kPowerDs[] = {100, 200, 300, 400, 500};
    if (!h || !materials || materials->empty() || h->power >= 5 || ctx.Int("power") != int64_t(h->power) + 1)
        return fail(ctx, 2);
    for (uint64_t m : *materials) {
        auto d = findDoll(ctx, m);
        if (!d || m == h->uid || d->wearer != 0) return fail(ctx, 2);
    }
    if (!ctx.CheckPrice("ds", ctx.Int("ds"), kPowerDs[h->power])) return fail(ctx, 3);
    if (!pay(ctx, kPowerDs[h->power])) return;
    for (uint64_t m : *materials)
        removeDoll(ctx, m);
    QJServer_Statement& u = ctx.db.Query("UPDATE dolls SET power = power + 1 WHERE uid = ?1");
    u.Bind(1, static_cast<int64_t>(h->uid));
    u.Run();
}

void changedoll(QJServer_Context& ctx) {
    auto d = findDoll(ctx, ctx.UInt("doll"));
    const int64_t from = ctx.Int("doll_id_from");
    const int64_t to = ctx.Int("doll_id_to");
    if (!d || from != d->dollId || from <= 10000 ||
        ctx.rules.Doll().GetDollTableData(static_cast<uint32_t>(to)) == nullptr)
        return fail(ctx, 2);
    static const int64_t kChange[] = {20, 100, 200, 400, 600};
    const int64_t price = kChange[(from - 10001) % 5];
    if (!ctx.CheckPrice("ds", ctx.Int("ds"), price)) return fail(ctx, 3);
    if (!pay(ctx, price)) return;
    QJServer_Statement& u = ctx.db.Query("UPDATE dolls SET doll_id = ?2 WHERE uid = ?1");
    u.Bind(1, static_cast<int64_t>(d->uid)).Bind(2, to);
    u.Run();
    ctx.acc.SetOwned(ctx.db, "collected", to, 1);
    ctx.reply["newDollId"] = to;
}

void pet_levelup(QJServer_Context& ctx) {
    const int64_t pet = ctx.Int("petid");
    const int64_t level = ctx.acc.Owned(ctx.db, "pet", pet);
    const int64_t pieces = ctx.acc.Owned(ctx.db, "petpiece", pet);
    if (ctx.rules.Pet().GetPetTableData(static_cast<uint32_t>(pet)) == nullptr || level == 0) {
        ctx.reply["failcode"] = 2;
    } else if (pieces < 10 || ctx.acc.gem < 100) {
        ctx.reply["failcode"] = 1;
    } else {
        ctx.acc.gem -= 100;
        ctx.acc.Ledger(ctx.db, "pet_levelup", -100, ctx.lNow);
        ctx.acc.SetOwned(ctx.db, "pet", pet, level + 1);
        ctx.acc.SetOwned(ctx.db, "petpiece", pet, pieces - 10);
        ctx.reply["failcode"] = 0;
    }
    ctx.reply["totalGem"] = ctx.acc.gem;
    ctx.reply["petdata"] = R::PetData(ctx);
}

}  // namespace

void QJServer_CmdDolls::Register(QJServer_Commands& c) {
    c.Add("buyequipslot", buyequipslot);
    c.Add("equipdoll", [](QJServer_Context& ctx) { equip(ctx, true); });
    c.Add("unequipdoll", [](QJServer_Context& ctx) { equip(ctx, false); });
    c.Add("selldoll_2", [](QJServer_Context& ctx) { sell(ctx, {ctx.UInt("doll")}, false); });
    c.Add("selldoll_multi", [](QJServer_Context& ctx) {
        auto ids = idList(ctx.Text("dolls"));
        if (!ids) return fail(ctx, 2);
        sell(ctx, *ids, true);
    });
    c.Add("evolvedoll",
          [](QJServer_Context& ctx) { evolve(ctx, ctx.UInt("doll_host"), {ctx.UInt("doll_material")}); });
    c.Add("evolvedoll_kkuri", [](QJServer_Context& ctx) {
        auto ids = idList(ctx.Text("doll_materials"));
        if (!ids) return fail(ctx, 2);
        evolve(ctx, ctx.UInt("doll_host"), *ids);
    });
    c.Add("powerupdoll", powerupdoll);
    c.Add("changedoll", changedoll);
    c.Add("pet_levelup", pet_levelup);
}
