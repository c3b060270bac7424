/*
 * Joins a doll's server record with its design-table row and answers questions about name, price,
 * stats, evolution and power-up from the two. The row is looked up when the doll is made and again
 * when it evolves, and the other methods read that cached pointer. Without a row they fall back to
 * neutral answers. Selling price and power-up limit also depend on lists held by the global
 * QJNetwork_GameData instance, so those answers can change once the server data arrives.
 */
#include "network/QJNetwork_GameDataDoll.h"

#include <string>

#include "engine/Log.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTableManager.h"

namespace {

using eEquipType = QJDataTable_Doll::eEquipType;

// The sign is tested before the cast, since -1 would turn into a huge index. A value of 100 at
// power 2 becomes 100 + 100 * 2 / 5 = 140.
uint32_t statValue(const std::vector<QJDataTable_Doll::cSTAT>& list, int nIdx, uint32_t uiPower) {
    if (nIdx < 0 || static_cast<size_t>(nIdx) >= list.size()) return 0;
    return QJDataTable_Doll::getPowerUpValue(list[static_cast<size_t>(nIdx)].m_uiValue, uiPower);
}

}  // namespace

// The result is stored in the doll when it is constructed. A doll made while this is still null
// keeps no table, and OnEvolved does not fetch it again.
const QJDataTable_Doll* QJNetwork_GameDataDoll::DefaultTable() {
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    return tables != nullptr ? tables->DollTable() : nullptr;
}

QJNetwork_GameDataDoll::QJNetwork_GameDataDoll(uint64_t ulID, uint32_t uiDollID, uint32_t uiPower)
    : QJNetwork_GameDataDoll(ulID, uiDollID, uiPower, DefaultTable()) {}

QJNetwork_GameDataDoll::QJNetwork_GameDataDoll(uint64_t ulID, uint32_t uiDollID, uint32_t uiPower,
                                               const QJDataTable_Doll* table)
    : m_ulID(ulID), m_uiDollID(uiDollID), m_uiPower(uiPower), m_pTable(table) {
    // Must come before the power check, which reads the grade from the row.
    lookUpRow();
    // Only grade-5 dolls keep a power level.
    if (m_pTableData == nullptr || m_pTableData->m_GRADE <= 4) m_uiPower = 0;
}

void QJNetwork_GameDataDoll::lookUpRow() {
    m_pTableData = m_pTable != nullptr ? m_pTable->GetDollTableData(m_uiDollID) : nullptr;
    if (m_pTableData == nullptr) {
        QJNetwork_Reply::LogErrorOnce(
            std::to_string(m_uiDollID),
            "QJNetwork_GameDataDoll error : no doll table row for " + std::to_string(m_uiDollID));
    }
}

std::string QJNetwork_GameDataDoll::GetDollName() const {
    std::string str = m_pTableData != nullptr ? std::string(m_pTableData->m_TEXT_NAME) : std::string();
    if (m_uiPower > 0) str += " +" + std::to_string(m_uiPower);
    return str;
}

std::string QJNetwork_GameDataDoll::GetDollNameColored() const {
    std::string str = m_pTableData != nullptr ? std::string(m_pTableData->m_TEXT_NAME) : std::string();
    if (m_uiPower > 0) str += " <color=#80A3F5FF>+" + std::to_string(m_uiPower) + "</color>";
    return str;
}

// The server's list holds the full extra price for each level, not increments. With a base cost of
// 100 and the list {10, 30}, power 2 sells for 100 + 30 = 130, and power 3 is logged and also
// gives 130.
uint64_t QJNetwork_GameDataDoll::GetSellCost() const {
    if (m_pTableData == nullptr) return 0;
    const uint64_t uiCost = m_pTableData->m_SELLCOST;
    if (m_uiPower == 0) return uiCost;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // The test for an empty list is also what keeps list.size() - 1 below from wrapping around.
    if (net == nullptr || net->DollPowerUp_sell_ds().empty()) return uiCost;
    const std::vector<uint32_t>& list = net->DollPowerUp_sell_ds();
    // A level beyond the server's list is worth the highest step it lists.
    size_t idx = m_uiPower - 1;
    if (idx >= list.size()) {
        QJNetwork_Reply::LogErrorOnce("powerup_sell_ds", "QJNetwork_GameDataDoll.GetSellCost error : power " +
                                                             std::to_string(m_uiPower) +
                                                             " beyond the sell list");
        idx = list.size() - 1;
    }
    return uiCost + list[idx];
}

void QJNetwork_GameDataDoll::OnEquipped(uint32_t uiCharacterID, uint32_t uiSlotIdx) {
    m_uiEquippedCharacter = uiCharacterID;
    m_uiEquippedSlotIdx = uiSlotIdx;
}

void QJNetwork_GameDataDoll::OnEvolved(uint32_t uiNewDollID) {
    m_uiDollID = uiNewDollID;
    // The new id has to be stored first because the lookup uses it. From here on name, stats and
    // price come from the new row.
    lookUpRow();
}

// The order of the tests decides the answer: exclusions come first, then the evolution material,
// then the exact doll, then the looser relations.
int QJNetwork_GameDataDoll::GetEvolutionTypeBy(const QJNetwork_GameDataDoll* materialDoll) const {
    if (materialDoll == nullptr || m_pTableData == nullptr || m_pTableData->m_EVOLVE == 0) return -1;
    const TableRow* mat = materialDoll->m_pTableData;
    if (mat == nullptr) return -1;
    // Compares the server's unique ids, so a doll cannot be its own material, while a second copy
    // with the same table id can.
    if (materialDoll->m_ulID == m_ulID) return -1;
    if (mat->m_GRADE != m_pTableData->m_GRADE) return -1;
    if (mat->m_EQUIPTYPE == eEquipType::evolution) return 2;
    if (mat->m_ID == m_pTableData->m_ID) return 0;
    if (mat->m_FACE_ID == m_pTableData->m_FACE_ID) return 1;
    // Sharing a costume slot counts only when both table ids are at most 10000. Ids 120 and 340 in
    // one slot give 1, but 120 and 10001 do not match this way.
    if (mat->m_COSTUME_SLOT_ID == m_pTableData->m_COSTUME_SLOT_ID && mat->m_ID <= 10000 &&
        m_pTableData->m_ID <= 10000)
        return 1;
    return -1;
}

bool QJNetwork_GameDataDoll::CanPowerUp() const {
    if (m_pTableData == nullptr || m_pTableData->m_GRADE != 5 || m_pTableData->m_EQUIPTYPE != eEquipType::all)
        return false;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const size_t steps = net != nullptr ? net->DollPowerUp_pig().size() : 0;
    // The list has one entry per step, so its size is the highest reachable power. With five
    // entries, power 4 can still rise and power 5 cannot. Without server data there are 0 steps
    // and the answer is false.
    return m_uiPower < steps;
}

void QJNetwork_GameDataDoll::OnPowerUp() {
    // Checks again instead of relying on the caller, so a surplus call leaves the power unchanged.
    if (CanPowerUp()) ++m_uiPower;
}

uint32_t QJNetwork_GameDataDoll::GetStat_Story(int nStatIdx) const {
    return m_pTableData != nullptr ? statValue(m_pTableData->m_aSTAT_STORY, nStatIdx, m_uiPower) : 0;
}

uint32_t QJNetwork_GameDataDoll::GetStat_Parallel(int nStatIdx) const {
    return m_pTableData != nullptr ? statValue(m_pTableData->m_aSTAT_PARALLEL, nStatIdx, m_uiPower) : 0;
}

uint32_t QJNetwork_GameDataDoll::GetStat_TimeSlip() const {
    if (m_pTableData == nullptr || m_pTableData->m_aSTAT_TIMESLIP.empty()) return 0;
    return m_pTableData->m_aSTAT_TIMESLIP.front().m_uiValue;
}
