// Checked reads of the doll price lists, the invader rewards and the raid doll damages: every
// index comes from a doll, a grade or a power the server sent, so it is checked against the list
// the server sent too.
#include <string>

#include "network/QJNetwork_GameData.h"

namespace {

using R = QJNetwork_Reply;

// The pinky dolls 10001-10004 change into the kkuri dolls 10006-10009 and back.
constexpr uint32_t kPinkyFirst = 10001;
constexpr uint32_t kKkuriFirst = 10006;
constexpr uint32_t kFamilySize = 4;

template <class T>
T at(const std::vector<T>& list, uint64_t ulIndex, const char* szList) {
    if (ulIndex < list.size()) return list[static_cast<size_t>(ulIndex)];
    R::LogErrorOnce(szList, std::string("QJNetwork_GameData error : ") + szList + " has no element " +
                                std::to_string(ulIndex) + " (it holds " + std::to_string(list.size()) + ")");
    return T{};
}

}  // namespace

uint64_t QJNetwork_GameData::GetDollChangePrice(uint32_t uiDollID) const {
    if (uiDollID >= kPinkyFirst && uiDollID < kPinkyFirst + kFamilySize)
        return at(m_aDollChange_ds, uiDollID - kPinkyFirst, "DollChange_ds");
    if (uiDollID >= kKkuriFirst && uiDollID < kKkuriFirst + kFamilySize)
        return at(m_aDollChange_ds, uiDollID - kKkuriFirst, "DollChange_ds");
    return 0;
}

uint64_t QJNetwork_GameData::GetDollEvolutionPrice(int nKind, uint32_t uiGrade) const {
    // Grade 0 would index below the list: take it as past the end.
    const uint64_t index = uiGrade == 0 ? UINT64_MAX : uiGrade - 1;
    switch (nKind) {
        case 0:
            return at(m_aDollEvolutionPrice_normal, index, "DollEvolutionPrice_normal");
        case 1:
            return at(m_aDollEvolutionPrice_forced, index, "DollEvolutionPrice_forced");
        case 2:
            return at(m_aDollEvolutionPrice_bypig, index, "DollEvolutionPrice_bypig");
        default:
            return 0;
    }
}

uint64_t QJNetwork_GameData::GetDollPowerUpPrice(uint32_t uiPower) const {
    return at(m_aDollPowerUp_ds, uiPower, "DollPowerUp_ds");
}

uint64_t QJNetwork_GameData::GetDollPowerUpPigCount(uint32_t uiPower) const {
    return at(m_aDollPowerUp_pig, uiPower, "DollPowerUp_pig");
}

uint64_t QJNetwork_GameData::GetInvaderReward(uint64_t ulGrade) const {
    return at(m_aInvaderReward, ulGrade, "InvaderReward");
}

uint64_t QJNetwork_GameData::GetInvaderRewardDS(uint64_t ulGrade) const {
    return at(m_aInvaderRewardDS, ulGrade, "InvaderRewardDS");
}

int64_t QJNetwork_GameData::GetRaidDollDamage(uint64_t ulIndex) const {
    return at(m_listRaidDollDamages, ulIndex, "RaidDollDamages");
}

uint64_t QJNetwork_GameData::CapDollCount(uint64_t ulCount, const char* szWhere) const {
    const uint64_t limit = m_nMaxDollCount > 0 ? static_cast<uint64_t>(m_nMaxDollCount) : 0;
    if (ulCount <= limit) return ulCount;
    R::LogErrorOnce(szWhere, std::string(szWhere) + " error : " + std::to_string(ulCount) +
                                 " dolls are more than the inventory holds (" + std::to_string(limit) + ")");
    return limit;
}
