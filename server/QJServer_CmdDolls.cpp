#include "server/QJServer_CmdDolls.h"

#include <algorithm>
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

// The pinky family starts with the pig doll, the power-up material; the kkuri family with the
// material of automatic evolution.
constexpr int64_t kPinkyFirst = 10001;
constexpr uint32_t kPowerUpMaterial = 10001;
constexpr uint32_t kKkuriMaterial = 10006;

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

using Row = QJDataTable_Doll::QJDollTableData;
using EquipType = QJDataTable_Doll::eEquipType;

const Row* rowOf(QJServer_Context& ctx, const cDoll& d) {
    return ctx.rules.Doll().GetDollTableData(d.dollId);
}

int64_t priceAt(const char* list, int64_t index) {
    const Json prices = R::DollPrices()[list];
    return index >= 0 && index < static_cast<int64_t>(prices.size())
               ? prices[static_cast<size_t>(index)].get<int64_t>()
               : -1;
}

// The slot after the owned ones, priced alike for the pig, a raider and a defender.
void buyequipslot(QJServer_Context& ctx) {
    const int64_t character = ctx.Int("characterid");
    const int64_t slots = R::Slots(ctx, character);
    const int64_t price = R::SlotPrice(slots);
    if (!ctx.rules.IsFighter(character) || price == 0) return fail(ctx, 2);
    if (!ctx.CheckPrice("ds", ctx.Int("ds"), price)) return fail(ctx, 3);
    if (!pay(ctx, price)) return;
    ctx.acc.SetOwned(ctx.db, "slots", character, slots + 1);
    ctx.reply["equip"] = equipOf(ctx, character);
}

// Who may wear a doll: the pig's own dolls only the pig, evolution materials nobody.
bool canWear(const Row& row, int64_t character) {
    if (row.m_EQUIPTYPE == EquipType::evolution) return false;
    return row.m_EQUIPTYPE != EquipType::only_1101 || character == QJServer_Rules::kPig;
}

void equip(QJServer_Context& ctx, bool bOn) {
    const int64_t character = ctx.Int("characterid");
    auto doll = findDoll(ctx, ctx.UInt("doll"));
    const Row* row = doll ? rowOf(ctx, *doll) : nullptr;
    const int64_t slots = R::Slots(ctx, character);
    if (!doll || row == nullptr || slots == 0 || (bOn ? doll->wearer != 0 : doll->wearer != character))
        return fail(ctx, 2);
    if (bOn && !canWear(*row, character)) return fail(ctx, 5);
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
    const Row* row = rowOf(ctx, d);
    int64_t price = row ? row->m_SELLCOST : 0;
    if (d.power > 0) price += std::max<int64_t>(priceAt("powerup_sell_ds", d.power - 1), 0);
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
int evolutionKind(const Row& host, const Row& material) {
    if (host.m_EVOLVE == 0 || host.m_GRADE != material.m_GRADE) return -1;
    if (material.m_EQUIPTYPE == EquipType::evolution) return 2;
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
    return priceAt(kLists[kind], int64_t(grade) - 1);
}

void evolveHost(QJServer_Context& ctx, const cDoll& host, const Row& row,
                const std::vector<uint64_t>& materials) {
    for (uint64_t m : materials)
        removeDoll(ctx, m);
    QJServer_Statement& u = ctx.db.Query("UPDATE dolls SET doll_id = ?2 WHERE uid = ?1");
    u.Bind(1, static_cast<int64_t>(host.uid)).Bind(2, int64_t(row.m_EVOLVE));
    u.Run();
    ctx.acc.SetOwned(ctx.db, "collected", row.m_EVOLVE, 1);
    ctx.reply["evolvedDollId"] = row.m_EVOLVE;
}

// Unworn dolls other than the host, each named once; their rows.
std::optional<std::vector<const Row*>> materialRows(QJServer_Context& ctx, uint64_t host,
                                                    const std::vector<uint64_t>& materials) {
    std::vector<const Row*> rows;
    for (size_t i = 0; i < materials.size(); ++i) {
        auto d = findDoll(ctx, materials[i]);
        const Row* r = d ? rowOf(ctx, *d) : nullptr;
        if (!d || r == nullptr || materials[i] == host || d->wearer != 0) return std::nullopt;
        for (size_t k = 0; k < i; ++k)
            if (materials[k] == materials[i]) return std::nullopt;
        rows.push_back(r);
    }
    return rows;
}

void evolvedoll(QJServer_Context& ctx) {
    auto h = findDoll(ctx, ctx.UInt("doll_host"));
    const Row* row = h ? rowOf(ctx, *h) : nullptr;
    const std::vector<uint64_t> materials = {ctx.UInt("doll_material")};
    auto rows = h ? materialRows(ctx, h->uid, materials) : std::nullopt;
    if (!h || row == nullptr || row->m_EVOLVE == 0 || !rows) return fail(ctx, 2);
    const int kind = evolutionKind(*row, *rows->front());
    const int64_t price = evolvePrice(kind, row->m_GRADE);
    if (price < 0) return fail(ctx, 2);
    if (!ctx.CheckPrice("ds", ctx.Int("ds"), price)) return fail(ctx, 3);
    if (!pay(ctx, price)) return;
    evolveHost(ctx, *h, *row, materials);
}

// Automatic evolution with kkuri dolls: a grade-G host takes 2^(G-1) kkuri dolls of the first
// grade, priced as the by-pig evolutions that would raise them to grade G, plus the host's own.
void evolvedoll_kkuri(QJServer_Context& ctx) {
    auto h = findDoll(ctx, ctx.UInt("doll_host"));
    const Row* row = h ? rowOf(ctx, *h) : nullptr;
    auto ids = idList(ctx.Text("doll_materials"));
    if (!h || row == nullptr || !ids || row->m_EVOLVE == 0 || row->m_GRADE < 1 || row->m_GRADE > 4 ||
        row->m_EQUIPTYPE == EquipType::evolution || ctx.Int("grade") != int64_t(row->m_GRADE) + 1)
        return fail(ctx, 2);
    const int64_t grade = row->m_GRADE;
    auto rows = materialRows(ctx, h->uid, *ids);
    if (!rows || static_cast<int64_t>(rows->size()) != (int64_t(1) << (grade - 1))) return fail(ctx, 2);
    for (const Row* r : *rows)
        if (r->m_ID != kKkuriMaterial) return fail(ctx, 2);
    int64_t price = priceAt("evolve_bypig", grade - 1);
    for (int64_t k = 1; k < grade; ++k)
        price += (int64_t(1) << (grade - 1 - k)) * priceAt("evolve_bypig", k - 1);
    if (!ctx.CheckPrice("ds", ctx.Int("ds"), price)) return fail(ctx, 3);
    if (!pay(ctx, price)) return;
    evolveHost(ctx, *h, *row, *ids);
}

// A grade-5 doll that anyone may wear gains a power step for pig dolls and gems.
void powerupdoll(QJServer_Context& ctx) {
    auto h = findDoll(ctx, ctx.UInt("doll_host"));
    const Row* row = h ? rowOf(ctx, *h) : nullptr;
    auto ids = idList(ctx.Text("doll_materials"));
    const int64_t steps = static_cast<int64_t>(R::DollPrices()["powerup_pig"].size());
    if (!h || row == nullptr || !ids || row->m_GRADE != 5 || row->m_EQUIPTYPE != EquipType::all ||
        int64_t(h->power) >= steps || ctx.Int("power") != int64_t(h->power) + 1)
        return fail(ctx, 2);
    auto rows = materialRows(ctx, h->uid, *ids);
    if (!rows || static_cast<int64_t>(rows->size()) != priceAt("powerup_pig", h->power)) return fail(ctx, 2);
    for (const Row* r : *rows)
        if (r->m_ID != kPowerUpMaterial) return fail(ctx, 2);
    const int64_t price = priceAt("powerup_ds", h->power);
    if (!ctx.CheckPrice("ds", ctx.Int("ds"), price)) return fail(ctx, 3);
    if (!pay(ctx, price)) return;
    for (uint64_t m : *ids)
        removeDoll(ctx, m);
    QJServer_Statement& u = ctx.db.Query("UPDATE dolls SET power = power + 1 WHERE uid = ?1");
    u.Bind(1, static_cast<int64_t>(h->uid));
    u.Run();
}

// A change within the pinky and kkuri families: pinky X becomes kkuri X + 5 and back, nothing else.
void changedoll(QJServer_Context& ctx) {
    auto d = findDoll(ctx, ctx.UInt("doll"));
    const int64_t from = ctx.Int("doll_id_from");
    const int64_t to = ctx.Int("doll_id_to");
    const bool pinky = from >= kPinkyFirst && from < kPinkyFirst + 4 && to == from + 5;
    const bool kkuri = from >= kKkuriMaterial && from < kKkuriMaterial + 4 && to == from - 5;
    if (!d || d->wearer != 0 || from != d->dollId || !(pinky || kkuri) ||
        ctx.rules.Doll().GetDollTableData(static_cast<uint32_t>(to)) == nullptr)
        return fail(ctx, 2);
    const int64_t price = priceAt("change_ds", from - (pinky ? kPinkyFirst : kKkuriMaterial));
    if (price < 0) return fail(ctx, 2);
    if (!ctx.CheckPrice("ds", ctx.Int("ds"), price)) return fail(ctx, 3);
    if (!pay(ctx, price)) return;
    QJServer_Statement& u = ctx.db.Query("UPDATE dolls SET doll_id = ?2 WHERE uid = ?1");
    u.Bind(1, static_cast<int64_t>(d->uid)).Bind(2, to);
    u.Run();
    ctx.acc.SetOwned(ctx.db, "collected", to, 1);
    ctx.reply["newDollId"] = to;
}

// Summons a pet (level 0) or raises its level for pieces and gems. Only a success carries
// "petdata": the game takes it as the sign of success.
void pet_levelup(QJServer_Context& ctx) {
    const int64_t pet = ctx.Int("petid");
    const int64_t level = ctx.acc.Owned(ctx.db, "pet", pet);
    const int64_t pieces = ctx.acc.Owned(ctx.db, "petpiece", pet);
    if (ctx.rules.Pet().GetPetTableData(static_cast<uint32_t>(pet)) == nullptr) {
        ctx.reply["failcode"] = 2;
    } else if (pieces < R::kPetPieces || ctx.acc.gem < R::kPetGems) {
        ctx.reply["failcode"] = 1;
    } else {
        ctx.acc.gem -= R::kPetGems;
        ctx.acc.Ledger(ctx.db, "pet_levelup", -R::kPetGems, ctx.lNow);
        ctx.acc.SetOwned(ctx.db, "pet", pet, level + 1);
        ctx.acc.SetOwned(ctx.db, "petpiece", pet, pieces - R::kPetPieces);
        ctx.reply["failcode"] = 0;
        ctx.reply["petdata"] = R::PetData(ctx);
        ctx.reply["petlevelup"] = {{"needpiece", R::kPetPieces}, {"needds", R::kPetGems}};
    }
    ctx.reply["totalGem"] = ctx.acc.gem;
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
    c.Add("evolvedoll", evolvedoll);
    c.Add("evolvedoll_kkuri", evolvedoll_kkuri);
    c.Add("powerupdoll", powerupdoll);
    c.Add("changedoll", changedoll);
    c.Add("pet_levelup", pet_levelup);
}
