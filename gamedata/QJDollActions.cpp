/*
 * Works out what doll actions cost and consume from the doll's table row and the mirror's price
 * lists. PowerUpOf and KkuriAutoOf differ in price and count but share choose to pick the
 * materials. Only AddRewardDolls changes the mirror; the rest just answer.
 */
#include "gamedata/QJDollActions.h"

#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataDoll.h"
#include "network/QJNetwork_GameDataEquip.h"

namespace {

using Doll = QJNetwork_GameDataDoll;
using EquipType = QJDataTable_Doll::eEquipType;

constexpr uint32_t kPinkyFirst = 10001;
constexpr uint32_t kKkuriFirst = 10006;
constexpr uint32_t kFamilySize = 4;
constexpr uint32_t kLastGrade = 5;

// Up to ulNeeded unworn dolls of a table id other than the host, in the mirror's order.
QJDollActions::cMaterials choose(const QJNetwork_GameData& net, const Doll& host, uint32_t uiDollID,
                                 uint64_t ulNeeded, uint64_t ulPrice) {
    // Price and need are filled in first, so a missing or short inventory still shows what the
    // action takes.
    QJDollActions::cMaterials m;
    m.ulPrice = ulPrice;
    m.ulNeeded = ulNeeded;
    const QJNetwork_GameDataEquip* equip = net.EquipData();
    if (equip == nullptr) return m;
    std::vector<uint64_t> ids;
    for (const Doll* d : equip->FindUnequippedDollsByDollID(uiDollID))
        if (d->ID() != host.ID()) ids.push_back(d->ID());
    m.ulOwned = ids.size();
    // IsReady reads ulOwned, which must be set first; it also keeps the copy within the list.
    if (m.IsReady()) m.listChosen.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(ulNeeded));
    return m;
}

}  // namespace

bool QJDollActions::CanEquip(const Doll& doll, uint32_t uiCharacterID) const {
    const Doll::TableRow* row = doll.TableData();
    if (row == nullptr) return false;
    switch (row->m_EQUIPTYPE) {
        case EquipType::all:
            return true;
        case EquipType::only_1101:
            return uiCharacterID == kPig;
        default:
            return false;
    }
}

std::optional<QJDollActions::cChange> QJDollActions::ChangeOf(const Doll& doll) const {
    const uint32_t id = doll.DollID();
    cChange c;
    c.uiFrom = id;
    // Four ids count per family: 10003 becomes 10008 and back, while 10005 and 10010 get no
    // change.
    if (id >= kPinkyFirst && id < kPinkyFirst + kFamilySize) {
        c.uiTo = id + 5;
        c.bToKkuri = true;
    } else if (id >= kKkuriFirst && id < kKkuriFirst + kFamilySize) {
        c.uiTo = id - 5;
    } else {
        return std::nullopt;
    }
    c.ulPrice = m_net.GetDollChangePrice(id);
    return c;
}

QJDollActions::cEvolution QJDollActions::EvolutionOf(const Doll& host, const Doll* material) const {
    cEvolution e;
    e.nKind = host.GetEvolutionTypeBy(material);
    // The kind is kept even without a table row, so a price of 0 does not mean that no evolution
    // exists; nKind tells.
    if (e.nKind >= 0 && host.TableData() != nullptr)
        e.ulPrice = m_net.GetDollEvolutionPrice(e.nKind, host.TableData()->m_GRADE);
    return e;
}

std::optional<QJDollActions::cMaterials> QJDollActions::PowerUpOf(const Doll& host) const {
    if (!host.CanPowerUp()) return std::nullopt;
    return choose(m_net, host, kPowerUpMaterial, m_net.GetDollPowerUpPigCount(host.Power()),
                  m_net.GetDollPowerUpPrice(host.Power()));
}

std::optional<QJDollActions::cMaterials> QJDollActions::KkuriAutoOf(const Doll& host) const {
    const Doll::TableRow* row = host.TableData();
    if (row == nullptr || row->m_EVOLVE == 0 || row->m_EQUIPTYPE == EquipType::evolution) return std::nullopt;
    const uint32_t grade = row->m_GRADE;
    // Keeps the shifts below valid: grade 0 would wrap the shift count.
    if (grade < 1 || grade >= kLastGrade) return std::nullopt;
    uint64_t price = m_net.GetDollEvolutionPrice(2, grade);
    // Grade 3 takes 4 dolls: two evolutions at grade 1 and one at grade 2 make a single grade 3
    // material, and the host's own grade 3 price is already in the sum.
    for (uint32_t k = 1; k < grade; ++k)
        price += (uint64_t(1) << (grade - 1 - k)) * m_net.GetDollEvolutionPrice(2, k);
    return choose(m_net, host, kKkuriMaterial, uint64_t(1) << (grade - 1), price);
}

// An id listed twice is counted twice.
uint64_t QJDollActions::MultiSellCost(const std::vector<uint64_t>& listIDs) const {
    const QJNetwork_GameDataEquip* equip = m_net.EquipData();
    uint64_t total = 0;
    for (uint64_t id : listIDs)
        if (const Doll* d = equip != nullptr ? equip->FindDoll(id) : nullptr) total += d->GetSellCost();
    return total;
}

uint64_t QJDollActions::AddRewardDolls(uint64_t ulFirstID, uint32_t uiDollID, uint64_t ulCount) const {
    QJNetwork_GameDataEquip* equip = m_net.EquipData();
    if (equip == nullptr) return 0;
    // A cap drops the last ids: 5 dolls capped to 3 get ulFirstID to ulFirstID + 2.
    const uint64_t n = m_net.CapDollCount(ulCount, "getinvaderreward");
    for (uint64_t k = 0; k < n; ++k)
        equip->AddDoll(ulFirstID + k, uiDollID, 0);
    return n;
}
