// Side-mode state, the invader week with its rewards, the doll price lists and the sweep rule.
#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_GameData.h"

namespace {

using R = QJNetwork_Reply;

// Built-in power-up lists, used as a pair and matched by position: the first step pairs 1 here
// with 100 in kPowerUpDs, the fifth 5 with 500. Keep both the same length.
const std::vector<uint64_t> kPowerUpPig = {1, 2, 3, 4, 5};
const std::vector<uint64_t> kPowerUpDs = {100, 200, 300, 400, 500};
const std::vector<uint32_t> kPowerUpSellDs = {100, 300, 600, 1000, 1500};
const std::vector<uint64_t> kChangeDs = {20, 100, 200, 400, 600};
// Used when the price reply carries no max_doll_count, and passed as the fallback when it is read.
constexpr int32_t kMaxDollCount = 500;

// Converts a reply list in its order. An entry that is no unsigned 64-bit number is left out and
// logged under szKey, so the result can be shorter than the list. The caller has to check that it
// has a list.
std::vector<uint64_t> ulongList(const R::Dict& list, const char* szKey) {
    std::vector<uint64_t> out;
    out.reserve(list.size());
    for (const R::Dict& v : list) {
        uint64_t ul = 0;
        if (R::AsUInt64(v, ul))
            out.push_back(ul);
        else
            R::LogErrorOnce(
                szKey, std::string("QJNetwork_GameData error : [") + szKey + "] holds a " + v.type_name());
    }
    return out;
}

}  // namespace

// Builds the new list aside and swaps it in whole, so a null or non-list value leaves the old
// times in place, while an empty list clears them.
void QJNetwork_GameData::SetSpecialTime(const Dict* pList) {
    if (pList == nullptr) return;
    const Dict& list = *pList;
    if (!list.is_array()) {
        R::LogErrorOnce("specialtime", "SetSpecialTime error : the special times are not a list");
        return;
    }
    std::vector<cSpecialTime> out;
    out.reserve(list.size());
    for (const Dict& entry : list) {
        cSpecialTime st;
        st.m_lHour = R::GetInt64(entry, "hour");
        st.m_lDuration = R::GetInt64(entry, "duration");
        out.push_back(st);
    }
    m_aSpecialTime = std::move(out);
}

// The length of this list also sets the last invader grade and the number of zeros
// SetInvaderRewardDS fills in, so both depend on it being current.
void QJNetwork_GameData::SetInvaderReward(const Dict* pList) {
    if (pList == nullptr) return;
    const Dict& list = *pList;
    if (!list.is_array()) {
        R::LogErrorOnce("invaderreward", "SetInvaderReward error : the rewards are not a list");
        return;
    }
    m_aInvaderReward = ulongList(list, "invaderreward");
}

// Unlike the other fillers, null does not keep the old values here: null or a non-list gives one
// zero for each invader reward, so five rewards give five zeros. Call it after SetInvaderReward,
// or the zeros follow the previous list's length.
void QJNetwork_GameData::SetInvaderRewardDS(const Dict* list) {
    if (list != nullptr && list->is_array())
        m_aInvaderRewardDS = ulongList(*list, "invaderrewardDS");
    else
        m_aInvaderRewardDS.assign(m_aInvaderReward.size(), 0);
}

void QJNetwork_GameData::SetDollEvolutionPrice(const Dict* pDict) {
    if (pDict == nullptr) return;
    const Dict& dict = *pDict;
    if (!dict.is_object()) {
        // Read as empty it would drop every evolution price; the old ones stay instead.
        R::LogErrorOnce("dollevolutionprice", "SetDollEvolutionPrice error : the prices are not an object");
        return;
    }
    // The three evolution lists have no built-in prices to fall back on, unlike the lists below.
    m_aDollEvolutionPrice_normal = ulongList(R::GetList(dict, "evolve_normal"), "evolve_normal");
    m_aDollEvolutionPrice_forced = ulongList(R::GetList(dict, "evolve_forced"), "evolve_forced");
    m_aDollEvolutionPrice_bypig = ulongList(R::GetList(dict, "evolve_bypig"), "evolve_bypig");
    const Dict* pig = R::FindList(dict, "powerup_pig");
    const Dict* ds = R::FindList(dict, "powerup_ds");
    // The two power-up lists go together: one without the other takes both built-in lists.
    if (pig != nullptr && ds != nullptr) {
        m_aDollPowerUp_pig = ulongList(*pig, "powerup_pig");
        m_aDollPowerUp_ds = ulongList(*ds, "powerup_ds");
    } else {
        m_aDollPowerUp_pig = kPowerUpPig;
        m_aDollPowerUp_ds = kPowerUpDs;
    }
    if (const Dict* sell = R::FindList(dict, "powerup_sell_ds")) {
        m_aDollPowerUp_sell_ds.clear();
        for (const Dict& v : *sell) {
            uint32_t ui = 0;
            if (R::AsUInt32(v, ui)) m_aDollPowerUp_sell_ds.push_back(ui);
        }
    } else {
        m_aDollPowerUp_sell_ds = kPowerUpSellDs;
    }
    const Dict* change = R::FindList(dict, "change_ds");
    m_aDollChange_ds = change != nullptr ? ulongList(*change, "change_ds") : kChangeDs;
    m_nMaxDollCount = kMaxDollCount;
    // A reply without this key puts the limit back to 500; a limit from an earlier reply is not
    // carried over.
    if (R::Has(dict, "max_doll_count")) m_nMaxDollCount = R::GetInt32(dict, "max_doll_count", kMaxDollCount);
}

// Most fields fall back to their current value, so a partial reply updates just what it names. A
// value that is not an object returns before any field or hook is touched.
void QJNetwork_GameData::SetParallelData(const Dict* pDict) {
    if (pDict == nullptr) return;
    const Dict& dict = *pDict;
    if (!dict.is_object()) return;
    R::DebugDump(dict);
    m_ulInvaderLevel = R::GetUInt64(dict, "invaderlevel", m_ulInvaderLevel);
    // An absent key means 0 here, not the old value, so a level from an earlier week cannot
    // linger.
    m_ulInvaderLevel_LastWeek =
        R::Has(dict, "invaderlevel_lastweek") ? R::GetUInt64(dict, "invaderlevel_lastweek") : 0;
    m_ulInvaderGrade = R::GetUInt64(dict, "invadergrade", m_ulInvaderGrade);
    m_ulParallel_NeedDS4Play = R::GetUInt64(dict, "needds4play", m_ulParallel_NeedDS4Play);
    m_ulParallelDD_LastClearStageID =
        R::GetUInt64(dict, "lastclearstage_id", m_ulParallelDD_LastClearStageID);
    m_ulParallelDD_HighStage = R::GetUInt64(dict, "highstage", m_ulParallelDD_HighStage);
    m_ulParallelDD_DollMileage = R::GetUInt64(dict, "dollmileage", m_ulParallelDD_DollMileage);
    // The three reward fields are read together under this one key; without it a pending reward
    // stays as it was.
    if (R::Has(dict, "haveReward")) {
        m_bHaveReward = R::GetBool(dict, "haveReward", m_bHaveReward);
        m_ulRewardRank = R::GetUInt64(dict, "rewardRank", m_ulRewardRank);
        m_ulRewardGrade = R::GetUInt64(dict, "rewardGrade", m_ulRewardGrade);
    }
    // The hooks run after every field is stored, as the refreshes they start may read this mirror.
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    hooks.TravelPoint_SetInvaderLevel();
    hooks.Invaders_OnMyInvaderLevelChanged();
    hooks.PlayerState_CalcAllCharactersAttackDamages();
    hooks.Menu_SetTextAP();
    hooks.Menu_OnInvaderLevelChanged();
    hooks.Menu_OnSkillStatChanged();
}

bool QJNetwork_GameData::CanSweepStage(uint32_t uiStageID) const {
    // Bonus stages 10001, 10002, ... sit at the ladder's stages 1, 11, 21, ...
    const uint32_t uiOffset = uiStageID <= 9999 ? uiStageID : 10u * uiStageID - 100009u;
    // With 50 stored as the stage-before value, stage 10003 has offset 21 and needs a last cleared
    // stage of at least 71.
    const uint64_t ulThreshold = m_ulSweepStageBefore + uiOffset;
    return m_ulParallelDD_LastClearStageID >= ulThreshold;
}

void QJNetwork_GameData::OnInvaderRewardFinished() {
    m_bHaveReward = false;
    m_ulRewardRank = 0;
    m_ulRewardGrade = 0;
}

void QJNetwork_GameData::setLastInvaderGrade(const char* szWhere) {
    if (m_aInvaderReward.empty()) {
        // No reward list yet: the lowest grade rather than an index below zero.
        R::LogErrorOnce(szWhere,
                        std::string(szWhere) + " error : no invader rewards to take the last grade from");
        m_ulInvaderGrade = 0;
        return;
    }
    // Grades are indexes into the reward list, so five rewards make 4 the last grade.
    m_ulInvaderGrade = m_aInvaderReward.size() - 1;
}

// A grade of 0 or more is stored without comparing it to the reward list. The hook runs in both
// cases, after the new grade is in place.
void QJNetwork_GameData::ChangeInvaderGradeByRank(int64_t lGrade) {
    if (lGrade < 0)
        setLastInvaderGrade("ChangeInvaderGradeByRank");
    else
        m_ulInvaderGrade = static_cast<uint64_t>(lGrade);
    QJNetworkHooks::Get().TravelPoint_SetInvaderLevel();
}

// With level 3 this week and 7 last week, the item gives 7 and its absence 3. It matters most
// after the Monday reset, when this week's level is back at 0.
uint64_t QJNetwork_GameData::GetInvaderLevelForPiratesBOP(bool bHaveLastWeekItem) const {
    return bHaveLastWeekItem ? std::max(m_ulInvaderLevel, m_ulInvaderLevel_LastWeek) : m_ulInvaderLevel;
}

// The daily part refills the play cost from StartDS and zeroes today's crack pieces; the weekly
// part runs only when the server date is a Monday.
void QJNetwork_GameData::onServerDateChanged_paralleldevildom() {
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    m_ulParallel_NeedDS4Play = m_ulStartDS;
    m_ulCrackpiece_today = 0;
    if (m_dtServerNow.DayOfWeek() == 1) {
        // The reward is taken from the finished week's level and grade, so this must come before
        // both are reset below. A level of 0 means no reward.
        if (m_ulInvaderLevel != 0) {
            m_bHaveReward = true;
            m_ulRewardRank = m_ulInvaderLevel;
            m_ulRewardGrade = m_ulInvaderGrade;
        } else {
            m_bHaveReward = false;
            m_ulRewardRank = 0;
            m_ulRewardGrade = 0;
        }
        // Copy first, then clear: the other order would lose last week's level.
        m_ulInvaderLevel_LastWeek = m_ulInvaderLevel;
        m_ulInvaderLevel = 0;
        setLastInvaderGrade("onServerDateChanged_paralleldevildom");
        // The subtraction stops at 0 because the field is unsigned: with a minus of 20, stage 57
        // becomes 37 and stage 15 becomes 0.
        if (m_ulMondatClearStageMinus < m_ulParallelDD_LastClearStageID)
            m_ulParallelDD_LastClearStageID -= m_ulMondatClearStageMinus;
        else
            m_ulParallelDD_LastClearStageID = 0;
        hooks.Invaders_OnServerDateChanged_Monday();
        hooks.PlayerState_CalcAllCharactersAttackDamages();
        hooks.Menu_SetTextAP();
        hooks.Menu_OnInvaderLevelChanged();
        hooks.Menu_OnSkillStatChanged();
    }
    // Runs on every roll-over, after the Monday changes, so it sees the new week's level and
    // grade.
    hooks.TravelPoint_SetInvaderLevel();
    if (hooks.GameMode() == eGameMode::ParallelVuzezuzo) hooks.Parallel_OnServerDateChanged();
}

// Nothing is applied unless result is true and parallelData is present. After that each part is
// handled on its own, so one missing list does not stop the rest.
void QJNetwork_GameData::ApplyParallelDataReply(const Dict* reply) {
    if (reply == nullptr || !R::GetBool(*reply, "result") || R::FindDict(*reply, "parallelData") == nullptr)
        return;
    // An expected key that is missing keeps the old values (and says so once).
    auto expected = [&](const char* szKey) -> const Dict* {
        if (R::Has(*reply, szKey)) return &(*reply)[szKey];
        R::LogErrorOnce(szKey, std::string("ApplyParallelDataReply error : missing [") + szKey + "]");
        return nullptr;
    };
    SetStartDS(R::GetUInt64(*reply, "startDS", m_ulStartDS));
    SetSweepStageBefore(R::GetUInt64(*reply, "sweepStageBefore", m_ulSweepStageBefore));
    // Falls back to 20 when absent instead of keeping the earlier value.
    SetMondatStageClearMinus(R::Has(*reply, "mondayLastClearStageID_minus")
                                 ? R::GetUInt64(*reply, "mondayLastClearStageID_minus", 20)
                                 : 20);
    SetSpecialTime(expected("specialtime"));
    SetInvaderReward(expected("invaderreward"));
    // Has to follow SetInvaderReward, whose list length decides how many zeros an absent key
    // gives.
    SetInvaderRewardDS(R::Has(*reply, "invaderrewardDS") ? &(*reply)["invaderrewardDS"] : nullptr);
    if (const Dict* prices = expected("dollevolutionprice")) SetDollEvolutionPrice(prices);
    // Comes after the price and reward lists because its hooks refresh the player state and the
    // menus, which should find the new lists in place.
    SetParallelData(R::FindDict(*reply, "parallelData"));
    if (R::Has(*reply, "eventlist"))
        SetEventList(&(*reply)["eventlist"]);
    else
        ClearEventData();
}
