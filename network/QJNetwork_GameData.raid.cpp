// Raid totals, the raid reward tables, the party's doll damages and the anti-macro limits.
#include <string>

#include "network/QJNetwork_GameData.h"

namespace {

using R = QJNetwork_Reply;

// Each rule is a pair in the order time, minute, the same order in which SetRaidData reads them
// from the reply. A larger time goes with a larger minute.
void appendBuiltInRules(std::vector<QJNetwork_GameData::cCheckMacroTimeConfig>& list) {
    list.emplace_back(20, 5);
    list.emplace_back(35, 10);
    list.emplace_back(60, 20);
    list.emplace_back(90, 30);
    list.emplace_back(160, 60);
}

}  // namespace

void QJNetwork_GameData::SetRaidData(const Dict* pDict) {
    if (pDict == nullptr) return;
    const Dict& dict = *pDict;
    if (!dict.is_object()) return;
    // For the totals, a missing key keeps the current value, so a partial reply updates only what
    // it carries.
    m_ulRaidtoken = R::GetUInt64(dict, "raidtoken", m_ulRaidtoken);
    SetPigCoin(R::GetUInt64(dict, "pigcoin", m_ulPigcoin));
    m_ulStticket = R::GetUInt64(dict, "stticket", m_ulStticket);
    m_ulUtticket = R::GetUInt64(dict, "utticket", m_ulUtticket);
    m_ulCrackpiece_lv = R::GetUInt64(dict, "crackpiece_lv", m_ulCrackpiece_lv);
    m_ulCrackpiece_today = R::GetUInt64(dict, "crackpiece_today", m_ulCrackpiece_today);
    m_ulCrackpiece_max_perday = R::GetUInt64(dict, "crackpiece_max_perday", m_ulCrackpiece_max_perday);

    // Unlike the totals above, the limits are rebuilt on every reply. One without
    // "checkmacroconfig" returns to 5, 50 and the built-in rules, even if an earlier reply had set
    // others.
    m_listCheckMacroTimeConfig.clear();
    if (const Dict* config = R::FindDict(dict, "checkmacroconfig")) {
        m_uiCheckMacroPos_Count = R::GetUInt32(*config, "checkMacroPos_Count", 5);
        m_uiCheckMacroPos_HistoryCount = R::GetUInt32(*config, "checkMacroPos_HistoryCount", 50);
        for (const Dict& rule : R::GetList(*config, "listCheckMacroTime")) {
            m_listCheckMacroTimeConfig.emplace_back(R::GetUInt32(rule, "time"), R::GetUInt32(rule, "minute"));
        }
    } else {
        m_uiCheckMacroPos_Count = 5;
        m_uiCheckMacroPos_HistoryCount = 50;
    }
    // There is always at least one rule.
    if (m_listCheckMacroTimeConfig.empty()) appendBuiltInRules(m_listCheckMacroTimeConfig);
}

void QJNetwork_GameData::SetRaidRewardData(const Dict* pList) {
    if (pList == nullptr) return;
    const Dict& list = *pList;
    if (!list.is_array()) return;
    m_dictRaidRewards.clear();
    for (const Dict& raid : list) {
        // The raid is appended first and its rows are then filled in place. The reference stays
        // valid because nothing else is appended to the outer list until the next raid.
        m_dictRaidRewards.emplace_back(R::GetInt64(raid, "id"), std::vector<cRaidReward>());
        std::vector<cRaidReward>& rows = m_dictRaidRewards.back().second;
        for (const Dict& row : R::GetList(raid, "rankreward")) {
            cRaidReward reward;
            reward.rankTo = R::GetInt64(row, "rank");
            for (const Dict& item : R::GetList(row, "reward")) {
                // A row has one slot per type, so a repeated type overwrites the earlier item:
                // "pc" with 100 and then 50 leaves 50. Unknown types are ignored, which lets the
                // server add new ones.
                const std::string strType = R::GetString(item, "t");
                if (strType == "pn") {
                    reward.pignose = R::GetInt64(item, "a");
                } else if (strType == "pc") {
                    reward.pigcoin = R::GetInt64(item, "a");
                } else if (strType == "doll") {
                    reward.doll_id = R::GetInt64(item, "id");
                    reward.doll_amount = R::GetInt64(item, "a");
                }
            }
            // Rows keep the order in which the server sent them; nothing here sorts them by rank.
            rows.push_back(reward);
        }
    }
}

void QJNetwork_GameData::SetRaidDollDamageData(const Dict* pList) {
    if (pList == nullptr) return;
    const Dict& list = *pList;
    if (!list.is_array()) return;
    m_listRaidDollDamages.clear();
    for (const Dict& v : list) {
        int64_t l = 0;
        // A value that is not readable as an integer is logged and left out, so the list can be
        // shorter than the reply's array.
        if (R::AsInt64(v, l))
            m_listRaidDollDamages.push_back(l);
        else
            R::LogErrorOnce("doll_damage",
                            std::string("SetRaidDollDamageData error : a damage is a ") + v.type_name());
    }
}

// Null means the raid is unknown, while an empty vector means it is known but has no reward rows.
// The pointer leads into m_dictRaidRewards, so it must not be kept across a call of
// SetRaidRewardData, which clears that list.
const std::vector<QJNetwork_GameData::cRaidReward>* QJNetwork_GameData::FindRaidRewards(
    int64_t lRaidID) const {
    for (const auto& [id, rows] : m_dictRaidRewards) {
        if (id == lRaidID) return &rows;
    }
    return nullptr;
}
