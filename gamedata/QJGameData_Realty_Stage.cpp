/*
 * Runs one building plot: its level and level cap, its gold cycle, and its change into a statue
 * once the next season's plot is built. m_hwlBuildingTime counts down to zero; OnTick and
 * OnTimeSpan then raise m_bNeedCollect, and CollectGold turns the overrun into paid cycles and
 * credits them. CalcTotalBuildingTime has to supply the cycle length and CalcMaxLevel the cap
 * before levels and payouts mean anything. Statues earn no gold. The rest formats names, times and
 * orb prices for the screens.
 */
#include "gamedata/QJGameData_Realty_Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameDataTables.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJPlotCollect.h"

void QJGameData_Realty_Stage::InitializeRealtyStage(uint32_t uiSeason, uint32_t uiStage) {
    m_uiSeason = uiSeason;
    m_uiStage = uiStage;
    m_parentStage = nullptr;
    const QJGameData* gd = QJGameData::Instance;
    const QJDataTable_Map::QJMapTableData* map =
        gd != nullptr ? gd->GetMapTableData(uiSeason, uiStage) : nullptr;
    // A plot without a map row gets building 0.
    m_hwlBuildingID = map != nullptr ? map->m_BUILDING_ID : 0;
    m_hwlBuildingMaxLevel = 0;
    m_hwlBuildingLevel = 0;
    m_tableData = qjstate::BuildingRow(m_hwlBuildingID);
    m_hwlTotalBuildingTime = 0;
    m_hwlBuildingTime = 0;
    m_bNeedCollect = false;
    m_aLevelAndNeedOrb.fill(cLevelAndNeedOrb());
    m_bIsStatue = false;
}

bool QJGameData_Realty_Stage::IsMaxLevel() const {
    // A cap of 0 means the plot is not open yet, so it is not at its maximum, and this test comes
    // before the statue case.
    if (m_hwlBuildingMaxLevel == 0) return false;
    if (m_bIsStatue) return true;
    return m_hwlBuildingLevel >= m_hwlBuildingMaxLevel;
}

void QJGameData_Realty_Stage::BuildingSetLevel(uint32_t uiNewLevel) {
    // CalcMaxLevel must have run before this, since with the initial cap of 0 every level is cut
    // to 0.
    m_hwlBuildingLevel = std::min(uiNewLevel, m_hwlBuildingMaxLevel);
    // Reaching level 1 starts a full cycle; other level changes leave the running countdown alone.
    if (m_hwlBuildingLevel == 1) m_hwlBuildingTime = m_hwlTotalBuildingTime;
    QJGameData* gd = QJGameData::Instance;
    if (gd != nullptr) {
        gd->CheckAchievementComplete(QJDataTable_Achievement::eAchievementType::check_buildinglevel);
        gd->CheckAchievementOsComplete(QJDataTable_Achievement_os::eAchievementOsType::check_buildinglevel);
    }
    // The first level on this plot retires the same owner's plot of the previous season. The flag
    // is set before the attack damages are recalculated, so that they see the new statue, and the
    // menu text is refreshed last.
    if (m_parentStage != nullptr && m_hwlBuildingLevel > 0 && !m_parentStage->IsStatue()) {
        m_parentStage->SetStatue();
        if (gd != nullptr) gd->CalcAllCharactersAttackDamages();
        if (QJGameDataHooks::Get().HaveBattleMenu()) QJGameDataHooks::Get().Menu_SetTextAP();
    }
}

// Restores a plot without the level clamp, achievement checks or attack recalculation of
// BuildingSetLevel. It clears this plot's own statue flag, which the following season's plot sets
// again, so seasons have to be restored from the oldest to the newest.
void QJGameData_Realty_Stage::SetBuildingData(uint32_t uiLevel, float fTime) {
    m_hwlBuildingLevel = uiLevel;
    m_hwlBuildingTime = fTime;
    m_bIsStatue = false;
    m_bNeedCollect = false;
    // Runs before the time check because the fallback below needs the full cycle length.
    CalcTotalBuildingTime();
    // "NaN" and the infinities read as floats: the first would stop the cycle for good and the
    // second pay a near-endless count of cycles, so such a plot starts a fresh cycle.
    if (!std::isfinite(m_hwlBuildingTime)) {
        engine::Log::Error("QJGameData_Realty_Stage.SetBuildingData error : time not finite. SeasonID = " +
                           std::to_string(m_uiSeason) + " stageID = " + std::to_string(m_uiStage));
        m_hwlBuildingTime = m_hwlTotalBuildingTime;
    }
    if (m_parentStage != nullptr && uiLevel > 0) m_parentStage->SetStatue();
}

void QJGameData_Realty_Stage::SetStatue() {
    m_bIsStatue = true;
    const uint32_t uiLevel =
        QJGameData::Instance != nullptr ? QJGameData::Instance->GetBlessOfPigItem_StatueLevel() : 0;
    // A nonzero statue level from the bless item replaces the building's own level; 0 keeps the
    // level the building had.
    if (uiLevel != 0) m_hwlBuildingLevel = uiLevel;
}

void QJGameData_Realty_Stage::CheckParentStatue() {
    // Clears its own flag and then marks its parent, so a pass over several seasons must go from
    // older to newer or fresh marks are wiped.
    m_bIsStatue = false;
    if (m_parentStage != nullptr && m_hwlBuildingLevel > 0 && !m_parentStage->IsStatue())
        m_parentStage->SetStatue();
}

void QJGameData_Realty_Stage::CalcMaxLevel() {
    const QJGameData* gd = QJGameData::Instance;
    const uint32_t S = gd != nullptr ? gd->DungeonStage() : 1;
    const uint32_t H = gd != nullptr ? gd->Statistics().HighScoreStage() : 1;
    // Each season spans 300 dungeon stages: season 2 starts after stage 300, and dungeon stage 325
    // is its stage 25.
    const uint32_t start = 300u * (m_uiSeason - 1);
    const uint32_t cur = S - start;
    // The high score counts only once it lies beyond this season's start.
    const uint32_t best = H > start ? H - start : cur;
    const uint32_t m = std::max(cur, best);
    // The current dungeon stage, not the best one, decides whether the plot is open. Past this
    // test d is at least 1, so d - 1 below cannot wrap.
    if (cur <= m_uiStage) {
        m_hwlBuildingMaxLevel = 0;
    } else {
        const uint32_t d = m - m_uiStage;
        // Rounds d up to a multiple of ten and caps it at 500. For plot 3 with a best season stage
        // of 40, d = 37 gives 37 + 9 - 6 = 40; d = 40 stays 40 and d = 41 gives 50.
        m_hwlBuildingMaxLevel = std::min(d + 9u - (d - 1u) % 10u, 500u);
    }
    // The cap can fall when the dungeon stage does, and the building's level is cut along with it.
    if (m_hwlBuildingLevel > m_hwlBuildingMaxLevel) m_hwlBuildingLevel = m_hwlBuildingMaxLevel;
}

void QJGameData_Realty_Stage::CalcTotalBuildingTime() {
    // Without QJGameData_Calc the row's plain seconds are used, and without a row 0. The running
    // countdown is not touched here; OnTick trims it if the cycle became shorter.
    m_hwlTotalBuildingTime = m_tableData != nullptr && QJGameData_Calc::Instance != nullptr
                                 ? QJGameData_Calc::Instance->GetBuildingTime(m_hwlBuildingID)
                                 : (m_tableData != nullptr ? m_tableData->m_COLLECTGOLD_SECONDS : 0.0f);
}

void QJGameData_Realty_Stage::OnTick(float fDeltaTime) {
    if (m_tableData == nullptr || m_hwlBuildingLevel == 0 || m_bIsStatue) return;
    if (!m_bNeedCollect) {
        // Written as a negated comparison so that NaN is refused as well.
        if (!(m_tableData->m_COLLECTGOLD_SECONDS > 0)) return;
        m_hwlBuildingTime -= fDeltaTime;
        // After the cycle has shortened, the plot must not wait longer than one new cycle.
        if (m_hwlBuildingTime > m_hwlTotalBuildingTime) m_hwlBuildingTime = m_hwlTotalBuildingTime;
        if (m_hwlBuildingTime > 0) return;
        m_bNeedCollect = true;
    }
    CollectGold(true);
}

ZBBigDouble QJGameData_Realty_Stage::OnTimeSpan(float fDeltaTime) {
    if (m_tableData == nullptr || m_hwlBuildingLevel == 0 || m_bIsStatue ||
        !(m_tableData->m_COLLECTGOLD_SECONDS > 0))
        return ZBBigDouble::Zero;
    // The whole span is taken off at once, so the time can end far below zero; CollectGold
    // converts that overrun into cycles. The skill bonus is left out for such spans.
    m_hwlBuildingTime -= fDeltaTime;
    if (m_hwlBuildingTime > 0) return ZBBigDouble::Zero;
    m_bNeedCollect = true;
    return CollectGold(false);
}

ZBBigDouble QJGameData_Realty_Stage::CollectGold(bool bEffectedBySkill) {
    if (m_tableData == nullptr || m_bIsStatue || !m_bNeedCollect) return ZBBigDouble::Zero;
    // Lowered before any of the exits below, so one expiry is handled once even when it pays
    // nothing.
    m_bNeedCollect = false;
    if (!(m_tableData->m_COLLECTGOLD_SECONDS > 0) || m_hwlBuildingTime > 0) return ZBBigDouble::Zero;
    if (!(m_hwlTotalBuildingTime > 0)) {
        // A cycle of 0 or less (a building-time share of 1 or more) would never end the cycle
        // count; such a plot pays nothing and waits for a sound cycle time.
        if (!m_bLoggedBadCycle) {
            engine::Log::Error("QJGameData_Realty_Stage.CollectGold error : cycle time <= 0. SeasonID = " +
                               std::to_string(m_uiSeason) + " stageID = " + std::to_string(m_uiStage));
            m_bLoggedBadCycle = true;
        }
        m_hwlBuildingTime = 0;
        return ZBBigDouble::Zero;
    }
    ZBBigDouble gold = GetCycleGold(bEffectedBySkill);
    // Every cycle that ran out is paid, counted one cycle at a time in float as the strip always
    // did. A cycle so short against the time away that a million steps would not cover it (the
    // float sum could stop moving) is counted in one double division instead.
    uint64_t ulCycles = 0;
    // Whole cycles in the overrun; the expiry itself is one more. A 10 second cycle with 4 left
    // after a 25 second span stands at -21: floor(2.1) + 1 = 3 cycles, and the loop below also
    // counts 3 and leaves 9 seconds.
    const double dWhole = std::floor(static_cast<double>(-m_hwlBuildingTime) / m_hwlTotalBuildingTime);
    if (dWhole > 1.0e6) {
        // The cap keeps the conversion inside the 64-bit range, beyond which converting a double
        // is undefined.
        ulCycles = static_cast<uint64_t>(std::min(dWhole, 1.0e18)) + 1;
        m_hwlBuildingTime = static_cast<float>(static_cast<double>(m_hwlBuildingTime) +
                                               static_cast<double>(ulCycles) * m_hwlTotalBuildingTime);
        // Rounding to float, or the cap above, can leave the time at zero or below; the plot then
        // starts a full cycle.
        if (!(m_hwlBuildingTime > 0)) m_hwlBuildingTime = m_hwlTotalBuildingTime;
    } else {
        while (m_hwlBuildingTime <= 0) {
            m_hwlBuildingTime += m_hwlTotalBuildingTime;
            ++ulCycles;
        }
    }
    gold = gold * static_cast<double>(ulCycles);
    // The countdown has already moved on, so cycles worth nothing are used up without a credit.
    if (gold <= ZBBigDouble::Zero) return ZBBigDouble::Zero;
    creditGold(gold);
    return gold;
}

// Gold of one cycle. While defender 1002's skill runs, its building factor multiplies it: 100 gold
// at a factor of 1.5 gives 150. The skill is read at payout, so it covers all cycles paid by that
// call.
ZBBigDouble QJGameData_Realty_Stage::GetCycleGold(bool bEffectedBySkill) const {
    ZBBigDouble gold = GetCollectGold();
    const QJGameData* gd = QJGameData::Instance;
    if (bEffectedBySkill && gd != nullptr) {
        const QJGameData_CharacterDefender* d = gd->GetDefenderGameData(1002);
        if (d != nullptr && d->CurrentSkillDuration() > 0)
            gold = gold * static_cast<double>(d->CurrentSkill_BuildingGoldUP());
    }
    return gold;
}

void QJGameData_Realty_Stage::creditGold(const ZBBigDouble& bdGold) {
    QJGameDataHooks& hooks = QJGameDataHooks::Get();
    QJGameData* gd = QJGameData::Instance;
    if (hooks.GameMode() == eGameMode::Battle) {
        // The strip's widget adds the gold (at once or when its coin lands). A season without a
        // widget page would lose the gold, so the player state credits it then.
        if (!hooks.Realty_ShowGetGold(m_uiSeason, m_uiStage, bdGold) && gd != nullptr)
            QJPlotCollect::Credit(*gd, bdGold);
        // Plots of all seasons keep paying, but the coin sound is limited to the season on
        // display.
        if (hooks.Realty_GetCurrentSeason() == static_cast<int32_t>(m_uiSeason)) playSound_CollectCoins();
    } else if (gd != nullptr) {
        QJPlotCollect::Credit(*gd, bdGold);
    }
}

ZBBigDouble QJGameData_Realty_Stage::GetCollectGold() const {
    if (QJGameData_Calc::Instance == nullptr) return ZBBigDouble::Zero;
    return QJGameData_Calc::Instance->GetBuildingCollectGold(m_hwlBuildingID, m_hwlBuildingLevel, m_uiSeason,
                                                             m_uiStage);
}

ZBBigDouble QJGameData_Realty_Stage::GetAddedCollectGold_NextLevel() const {
    if (QJGameData_Calc::Instance == nullptr) return ZBBigDouble::Zero;
    const ZBBigDouble next = QJGameData_Calc::Instance->GetBuildingCollectGold(
        m_hwlBuildingID, m_hwlBuildingLevel + 1, m_uiSeason, m_uiStage);
    // The gain is the difference of two full payouts, so it follows whatever formula
    // GetBuildingCollectGold uses. The level cap is not consulted.
    return next - GetCollectGold();
}

ZBBigDouble QJGameData_Realty_Stage::GetCollectGoldPerSecond() const {
    // The time test guards the division. The rate leaves out the skill bonus that GetCycleGold may
    // add.
    if (!(m_hwlTotalBuildingTime > 0) || m_hwlBuildingLevel == 0 || m_bIsStatue) return ZBBigDouble::Zero;
    return GetCollectGold() / static_cast<double>(m_hwlTotalBuildingTime);
}

float QJGameData_Realty_Stage::GetBuildingAmount() const {
    if (!(m_hwlTotalBuildingTime > 0)) return 0.0f;
    // Share of the cycle already done: 4 of 10 seconds left gives 0.6. The clamp covers an overrun
    // below zero and a countdown longer than a shortened cycle.
    return std::clamp(1.0f - m_hwlBuildingTime / m_hwlTotalBuildingTime, 0.0f, 1.0f);
}

std::string QJGameData_Realty_Stage::GetBuildingTimeString() const {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    const float fLeft = std::clamp(m_hwlBuildingTime, 0.0f, std::max(m_hwlTotalBuildingTime, 0.0f));
    // Half a second is added so that truncation rounds: 3725.6 seconds becomes 3726.1 and shows as
    // 01:02:06.
    const float v = fLeft + 0.5f;
    const int h = static_cast<int>(v / 3600.0f);
    const int m = static_cast<int>(std::fmod(v / 60.0f, 60.0f));
    const int s = static_cast<int>(std::fmod(v, 60.0f));
    return ZBStringFormat::Format("{0:00}:{1:00}:{2:00}", h, m, s);
}

uint32_t QJGameData_Realty_Stage::GetBuildingSubID() const {
    // A plot whose cap is below 2 uses the first look whatever its level. The bounds at 100 and
    // 200 match those in GetBuildingName and GetBuildingDetail and should move with them.
    if (m_hwlBuildingMaxLevel < 2) return 0;
    if (m_hwlBuildingLevel <= 100) return 0;
    if (m_hwlBuildingLevel <= 200) return 1;
    return 2;
}

std::string QJGameData_Realty_Stage::GetBuildingName() const {
    if (m_tableData == nullptr) return {};
    if (m_hwlBuildingLevel <= 100) return std::string(m_tableData->m_TEXT_BUILDINGNAME);
    if (m_hwlBuildingLevel <= 200) return std::string(m_tableData->m_TEXT_BUILDINGNAME2);
    return std::string(m_tableData->m_TEXT_BUILDINGNAME3);
}

std::string QJGameData_Realty_Stage::GetBuildingDetail() const {
    if (m_tableData == nullptr || m_hwlBuildingLevel == 0) return {};
    if (m_hwlBuildingLevel <= 100) return std::string(m_tableData->m_TEXT_DETAIL1);
    if (m_hwlBuildingLevel <= 200) return std::string(m_tableData->m_TEXT_DETAIL2);
    return std::string(m_tableData->m_TEXT_DETAIL3);
}

std::string QJGameData_Realty_Stage::ownerName() const {
    const uint32_t owner = m_tableData != nullptr ? m_tableData->m_OWNER : 0;
    // Owners are looked up among the raiders only; an owner without a raider row yields an empty
    // name.
    const QJPlayerTableData* row = qjstate::RaiderRow(owner);
    return row != nullptr ? std::string(row->m_TEXT_NAME) : std::string();
}

std::string QJGameData_Realty_Stage::GetStatueName() const {
    // Owners above 1000 share one statue text instead of a raider's name, and GetStatueTargetName
    // names the defenders for them by the same test.
    if (m_tableData != nullptr && m_tableData->m_OWNER > 1000) return qjstate::Text("statueofpig");
    return ZBStringFormat::Format(qjstate::Text("statueof"), ownerName());
}

std::string QJGameData_Realty_Stage::GetStatueDesc() const {
    return ZBStringFormat::Format(qjstate::Text("statuedesc"), GetStatueTargetName(), m_hwlBuildingLevel);
}

std::string QJGameData_Realty_Stage::GetStatueTargetName() const {
    if (m_tableData != nullptr && m_tableData->m_OWNER > 1000) return qjstate::Text("defenders");
    return ownerName();
}

std::string QJGameData_Realty_Stage::GetDescString_CollectGold() const {
    if (!(m_hwlTotalBuildingTime > 0)) return {};
    return ZBStringFormat::Format(qjstate::Text("building_effect"),
                                  ZBMath::ToStringFromSecond(m_hwlTotalBuildingTime),
                                  ZBMath::ToAlphabetNumber(GetCollectGold()));
}

// Fills the table of running price totals that GetNeedOrb_To reads. Totals start from the current
// level, so the table has to be rebuilt after the level changes.
void QJGameData_Realty_Stage::CalcArrayLevelAndNeedOrb(uint32_t uiLevelFrom, uint32_t uiLevelTo) {
    m_aLevelAndNeedOrb.fill(cLevelAndNeedOrb());
    const QJGameData_Calc* calc = QJGameData_Calc::Instance;
    auto price = [&](uint32_t l) {
        return calc != nullptr
                   ? calc->GetBuildingPrice(m_hwlBuildingID, l, m_uiSeason, m_uiStage).m_hwlNeedOrb
                   : ZBBigDouble::Zero;
    };
    ZBBigDouble sum = ZBBigDouble::Zero;
    // Levels below the first listed one still have to be bought. At level 3 with a list from 5 to
    // 7, entry 0 holds the prices of 4 and 5, entry 1 adds 6 and entry 2 adds 7.
    for (uint32_t l = m_hwlBuildingLevel + 1; l <= uiLevelFrom; ++l)
        sum += price(l);
    m_aLevelAndNeedOrb[0].m_hwlLevel = uiLevelFrom;
    m_aLevelAndNeedOrb[0].m_hwlNeedOrb = sum;
    // Stops at the array's end or at uiLevelTo, whichever comes first; unused entries keep their
    // defaults.
    for (uint32_t j = 1; j < m_aLevelAndNeedOrb.size() && uiLevelFrom + j <= uiLevelTo; ++j) {
        sum += price(uiLevelFrom + j);
        m_aLevelAndNeedOrb[j].m_hwlLevel = uiLevelFrom + j;
        m_aLevelAndNeedOrb[j].m_hwlNeedOrb = sum;
    }
}

ZBBigDouble QJGameData_Realty_Stage::GetNeedOrb_To(uint32_t uiLevel) const {
    for (const cLevelAndNeedOrb& row : m_aLevelAndNeedOrb)
        if (row.m_hwlLevel == uiLevel) return row.m_hwlNeedOrb;
    // Zero also stands for a level that is not in the table, so it does not prove that the level
    // is free.
    return ZBBigDouble::Zero;
}

void QJGameData_Realty_Stage::playSound_CollectCoins() const {
    QJGameDataHooks::Get().Realty_PlayCollectCoins();
}
