/*
 * Turns a raider or defender row into a side-mode player whose strength hangs on one number, the
 * parallel level. setAttackStat_Level fills speed, critical probability, movement and skill
 * multipliers, and makeParallelStats sums the level from the player's bonuses and derives hit
 * points, damage and defence from it. StartSkill and OnSkillTick run the skill's duration and cool
 * time, and a change goes out through the hooks. MakeParallelSkillStats then rebuilds the stats
 * and lays running skills on top. The bonus sources share one scratch block, so each result must
 * be used before the next source is gathered.
 */
#include "gamedata/QJGameData_CharacterParallelPlayer.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/Log.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJRecordTables.h"
#include "network/QJNetwork_GameDataEquip.h"

namespace {

using StatType = QJStatBonusType;

// Hands out the one shared block, not a copy, so a pointer held across another gathering call sees
// that call's values. Null when there is no calculator.
QJGameData_Calc::cAttackStats* scratch() {
    return QJGameData_Calc::Instance != nullptr ? &QJGameData_Calc::Instance->m_AttackStats : nullptr;
}

using Stats = QJGameData_Calc::cAttackStats;

// How a bonus of one type lands on the scratch stats: a percentage multiplies the stat by
// 1 + value/100, a flat bonus adds the value.
struct StatRule {
    StatType type;
    float Stats::*member;
    bool bPercent;
};

// Each source reads its own types: costumes count PMT as multi-target here, skills count MT.
constexpr StatRule kCostumeRules[] = {
    {StatType::ATK, &Stats::m_fATK, true}, {StatType::ASPD, &Stats::m_ASPD, true},
    {StatType::CD, &Stats::m_CD, true},    {StatType::MSPD, &Stats::m_MSPD, true},
    {StatType::CP, &Stats::m_CP, false},   {StatType::PMT, &Stats::m_MT, false},
};
// These are the types that feed the parallel level: makeParallelStats takes ATK and CD by
// logarithm and adds PLV directly.
constexpr StatRule kCostumeParallelRules[] = {
    {StatType::ATK, &Stats::m_fATK, true},
    {StatType::CD, &Stats::m_CD, true},
    {StatType::PLV, &Stats::m_PLV, false},
};
// TAUNT and NODAMAGE are summed like flat bonuses but read later as switches, on when above 0.
// HEAL is left out because StartSkill pays it once.
constexpr StatRule kSkillRules[] = {
    {StatType::ATK, &Stats::m_fATK, true},
    {StatType::ASPD, &Stats::m_ASPD, true},
    {StatType::DEF, &Stats::m_DEF, true},
    {StatType::CP, &Stats::m_CP, false},
    {StatType::MT, &Stats::m_MT, false},
    {StatType::TAUNT, &Stats::m_TAUNT, false},
    {StatType::NODAMAGE, &Stats::m_NODAMAGE, false},
};

// Returns false where the rules do not name the type.
bool applyStatRule(std::span<const StatRule> rules, Stats& s, StatType type, float fValue) {
    for (const StatRule& rule : rules) {
        if (rule.type != type) continue;
        if (rule.bPercent) {
            // Percentages compound: 20 and then 10 on a stat at 1 give 1.2 * 1.1 = 1.32.
            s.*rule.member *= 1.0f + fValue / 100.0f;
        } else {
            s.*rule.member += fValue;
        }
        return true;
    }
    return false;
}

// Every stat of every bought costume, worn or not.
template <typename Fn>
void forEachCostumeStat(const std::vector<uint32_t>& listCostume, Fn fn) {
    // An ID without a row is skipped, and an ID listed twice would count twice.
    for (uint32_t uiCostumeID : listCostume) {
        const auto* costume = qjrecords::CostumeRow(uiCostumeID);
        if (costume == nullptr) continue;
        for (const auto& stat : costume->m_aSTAT)
            fn(stat);
    }
}

}  // namespace

void QJGameData_CharacterParallelPlayer::InitializeCharacter(uint32_t uiID, uint64_t ulLevel) {
    // NPC IDs from 1100 up also become Defender here, unlike in the story record, which decides
    // their prefab folder and which attack bonuses count in makeParallelStats.
    const bool bDefender = uiID >= 1000;
    m_characterType = bDefender ? eCharacterType::Defender : eCharacterType::Raider;
    m_PlayerTableData = bDefender ? qjrecords::DefenderRow(uiID) : qjrecords::RaiderRow(uiID);
    m_bIsParallelMode = true;
    m_SkillTableData = qjrecords::SkillParallelRow(uiID);
    if (m_PlayerTableData == nullptr) {
        engine::Log::Error("InitializeCharacter error : no table row for ID " + std::to_string(uiID));
    }
    const QJPlayerTableData* row = m_PlayerTableData;

    m_ulLevel = ulLevel;
    // The level is capped at the row's maximum but a low level is not raised.
    if (row != nullptr && m_ulLevel > row->m_MAX_LEVEL) m_ulLevel = row->m_MAX_LEVEL;
    // A provisional value; makeParallelStats works out the real maximum, which is why current hit
    // points are filled again after the recompute.
    m_bdHP_Max = ZBBigDouble(100.0);
    m_bdHP_Current = m_bdHP_Max;
    m_dDefence = 0.0;
    m_dHPSteal = 0.0;
    m_dHPRegen = 0.0;

    m_fScale = 1.0f;
    m_fSizeRadius = row != nullptr ? row->m_SIZERADIUS : 0.0f;
    // The cap is kept in a member because SetParallelScale needs it again. A row range of 300
    // becomes 220 for a raider.
    m_fMaxAttackRange = uiID >= 1100 ? 250.0f : 220.0f;
    m_fAttackRange = std::min(row != nullptr ? row->m_ATTACKRANGE : 0.0f, m_fMaxAttackRange);
    m_fViewRange = 2000.0f;

    m_dParallelLevel = 1.0;
    m_fCurrentSkillCoolTime = 0.0f;
    m_fCurrentSkillDuration = 0.0f;
    m_fSkillMultiplier_CoolTime = 1.0f;
    m_fSkilllMultiplier_Duration = 1.0f;
    m_fSkilllMultiplier_PowerUp = 1.0f;
    m_bTaunt = false;
    m_bNodamage = false;

    CalcAttackStat();
    m_bdHP_Current = m_bdHP_Max;
}

std::string QJGameData_CharacterParallelPlayer::GetCharacterName() const {
    return m_PlayerTableData != nullptr ? std::string(m_PlayerTableData->m_TEXT_NAME) : std::string();
}

std::string QJGameData_CharacterParallelPlayer::GetCharacterPrefabName() const {
    const std::string strFolder =
        m_characterType == eCharacterType::Defender ? "prefab/defenders/" : "prefab/raiders/";
    return strFolder +
           (m_PlayerTableData != nullptr ? std::string(m_PlayerTableData->m_PREFAB_NAME) : std::string());
}

std::string QJGameData_CharacterParallelPlayer::GetProjectilePrefabName() const {
    if (m_PlayerTableData == nullptr) return {};
    const std::string_view str = m_PlayerTableData->m_PREFAB_PROJECTILE;
    if (str == "none") return {};
    if (str == "lightning") return "lightning2";
    return std::string(str);
}

uint32_t QJGameData_CharacterParallelPlayer::GetID() const {
    return m_PlayerTableData != nullptr ? m_PlayerTableData->m_ID : 0;
}

uint32_t QJGameData_CharacterParallelPlayer::GetFaceID() const {
    return m_PlayerTableData != nullptr ? m_PlayerTableData->m_FACE_ID : 0;
}

std::string QJGameData_CharacterParallelPlayer::GetCharacterID() const {
    return m_PlayerTableData != nullptr ? std::string(m_PlayerTableData->m_CHARACTER_ID) : std::string();
}

float QJGameData_CharacterParallelPlayer::getOrgSizeRadius() const {
    return m_PlayerTableData != nullptr ? m_PlayerTableData->m_SIZERADIUS : 20.0f;
}

// This is the attack gained per parallel level, not the attack at level 1.
double QJGameData_CharacterParallelPlayer::GetBaseATK() const {
    return m_PlayerTableData != nullptr ? static_cast<double>(m_PlayerTableData->m_P_ATK_ADD) : 0.0;
}

float QJGameData_CharacterParallelPlayer::getSkillCoolTime() const {
    if (m_SkillTableData == nullptr) return 0.0f;
    return static_cast<float>(m_SkillTableData->m_COOLTIME) * m_fSkillMultiplier_CoolTime;
}

float QJGameData_CharacterParallelPlayer::getSkillDuration() const {
    if (m_SkillTableData == nullptr) return 0.0f;
    return static_cast<float>(m_SkillTableData->m_DURATION) * m_fSkilllMultiplier_Duration;
}

std::string QJGameData_CharacterParallelPlayer::GetSkillName() const {
    return m_SkillTableData != nullptr ? std::string(m_SkillTableData->m_TEXT_NAME) : std::string();
}

// The format receives the duration, then up to two stat values raised by the power-up factor: a
// value of 30 with a factor of 1.2 shows as 36. Further stats are not passed, and a skill named
// "-" yields just that sign.
std::string QJGameData_CharacterParallelPlayer::formatSkillDesc(std::string_view strFormat) const {
    if (m_SkillTableData == nullptr) return {};
    if (m_SkillTableData->m_TEXT_NAME == "-") return "-";
    const float p = m_fSkilllMultiplier_PowerUp;
    const auto& stats = m_SkillTableData->m_aSTAT;
    const float f1 = stats.empty() ? 0.0f : stats[0].m_fValue * p;
    if (stats.size() >= 2)
        return ZBStringFormat::Format(strFormat, getSkillDuration(), f1, stats[1].m_fValue * p);
    return ZBStringFormat::Format(strFormat, getSkillDuration(), f1);
}

std::string QJGameData_CharacterParallelPlayer::GetSkillDesc() const {
    return m_SkillTableData != nullptr ? formatSkillDesc(m_SkillTableData->m_TEXT_DESC) : std::string();
}

std::string QJGameData_CharacterParallelPlayer::GetSkillDescParallel() const {
    return m_SkillTableData != nullptr ? formatSkillDesc(m_SkillTableData->m_TEXT_DESC_PARALLEL)
                                       : std::string();
}

std::string QJGameData_CharacterParallelPlayer::GetSkillCoolTimeDesc() const {
    if (m_SkillTableData == nullptr) return {};
    if (m_SkillTableData->m_TEXT_NAME == "-") return "-";
    return ZBStringFormat::Format(qjrecords::Text("SKILL_COOLTIME"),
                                  ZBMath::ToStringFromSecond(getSkillCoolTime()));
}

std::string QJGameData_CharacterParallelPlayer::GetSkillCoolTimeDescParallel() const {
    if (m_SkillTableData == nullptr) return {};
    if (m_SkillTableData->m_TEXT_NAME == "-") return "-";
    return ZBStringFormat::Format(qjrecords::Text("PARALLELSKILL_COOLTIME"),
                                  ZBMath::ToStringFromSecond(getSkillCoolTime()));
}

// A skill row of zero length reads as ratio 0 rather than a NaN that the gauges would cast.
float QJGameData_CharacterParallelPlayer::GetCurrentSkillCoolTimeRatio() const {
    // After a skill ends the ratio starts below 1, since the skill's own time is already taken
    // off: 20 s of cool time and 5 s of duration start it at 15 / 20 = 0.75.
    const float fFull = getSkillCoolTime();
    return fFull > 0.0f ? m_fCurrentSkillCoolTime / fFull : 0.0f;
}

float QJGameData_CharacterParallelPlayer::GetCurrentSkillDurationRatio() const {
    const float fFull = getSkillDuration();
    return fFull > 0.0f ? m_fCurrentSkillDuration / fFull : 0.0f;
}

void QJGameData_CharacterParallelPlayer::SetParallelScale(float fScale) {
    m_fScale = fScale;
    const QJPlayerTableData* row = m_PlayerTableData;
    m_fSizeRadius = (row != nullptr ? row->m_SIZERADIUS : 0.0f) * fScale;
    // The cap applies before the scale, so a row range of 300 capped to 220 reaches 440 at scale
    // 2. The full scale counts here, whereas a monster's range gains half of the extra.
    m_fAttackRange = std::min(row != nullptr ? row->m_ATTACKRANGE : 0.0f, m_fMaxAttackRange) * fScale;
}

void QJGameData_CharacterParallelPlayer::ResetInstanceDatas() {
    // The recompute comes before the refill so that current hit points match the new maximum.
    CalcAttackStat();
    m_bdHP_Current = m_bdHP_Max;
    m_fCurrentSkillCoolTime = 0.0f;
    m_fCurrentSkillDuration = 0.0f;
    m_bTaunt = false;
    m_bNodamage = false;
}

void QJGameData_CharacterParallelPlayer::setAttackStat_Level() {
    const QJPlayerTableData* row = m_PlayerTableData;
    // Attack and critical damage set here are provisional, as makeParallelStats overwrites both.
    // Attack speed, critical probability, movement and multi-target are not touched there.
    m_bdAttackDamage_Level = ZBBigDouble(1.0);
    m_fAttackSpeed_Level = row != nullptr ? row->m_P_ASPD : 0.0f;
    m_fCriticalProbability_Level = row != nullptr ? row->m_V_CRITICAL_PROB : 0.0f;
    m_bdCriticalDamage_Level =
        ZBBigDouble(static_cast<double>(row != nullptr ? row->m_V_CRITICAL_DAMAGE : 0.0f));
    m_fMoveSpeed_Level = GetID() >= 1100 ? 55.0f : (row != nullptr ? row->m_V_MOVESPEED : 0.0f);
    m_fMultiTarget = row != nullptr ? row->m_V_MULTITARGET : 0.0f;

    // calcCostumeAttackStats multiplies onto these three, so without the reset each recompute
    // would apply the costumes once more.
    m_fSkillMultiplier_CoolTime = 1.0f;
    m_fSkilllMultiplier_Duration = 1.0f;
    m_fSkilllMultiplier_PowerUp = 1.0f;

    QJGameData_Calc::cAttackStats* s = scratch();
    if (s == nullptr) return;
    if (QJGameData::Instance != nullptr) {
        // This source has to be applied before calcCostumeAttackStats clears the same scratch
        // block.
        QJGameData::Instance->CalcBlessOfPigAttackStats(this, QJGameData::eGameModeForBOP::paralleldevildom);
        multAttackStat_Level(s->m_fATK, s->m_ASPD, s->m_CP, s->m_CD, s->m_MSPD, s->m_MT);
        // The flat part goes in after this source's factor but before the costume factor: 50 * 1.1
        // + 5 = 60, and a costume factor of 1.2 then makes it 72.
        m_fMoveSpeed_Level += s->m_addMSPD;
    }
    calcCostumeAttackStats();
    multAttackStat_Level(s->m_fATK, s->m_ASPD, s->m_CP, s->m_CD, s->m_MSPD, s->m_MT);
}

void QJGameData_CharacterParallelPlayer::calcCostumeAttackStats() {
    QJGameData_Calc::cAttackStats* s = scratch();
    if (s == nullptr) return;
    s->ClearDatas();
    forEachCostumeStat(m_listBoughtCostume, [this, s](const auto& stat) {
        const float v = stat.m_fValue;
        // Types named in the rules end here; the switch below handles the skill types, which land
        // on the record instead of the scratch block.
        if (applyStatRule(kCostumeRules, *s, stat.m_Type, v)) return;
        const float b = 1.0f + v / 100.0f;
        switch (stat.m_Type) {
            case StatType::SKILL_COOLTIME_DOWN:
                // Reductions compound and so approach zero: two of 10 percent leave 0.9 * 0.9 =
                // 0.81 of the cool time.
                m_fSkillMultiplier_CoolTime *= 1.0f - v / 100.0f;
                break;
            case StatType::SKILL_DURATION_UP:
                m_fSkilllMultiplier_Duration *= b;
                break;
            case StatType::SKILL_POWER_UP:
                m_fSkilllMultiplier_PowerUp *= b;
                break;
            default:
                break;
        }
    });
}

// A second pass over the same costumes, this time for the parallel level. It leaves the skill
// multipliers alone, so they are not applied twice.
void QJGameData_CharacterParallelPlayer::calcCostumeAttackStats_Parallel() {
    QJGameData_Calc::cAttackStats* s = scratch();
    if (s == nullptr) return;
    s->ClearDatas();
    forEachCostumeStat(m_listBoughtCostume, [s](const auto& stat) {
        applyStatRule(kCostumeParallelRules, *s, stat.m_Type, stat.m_fValue);
    });
}

// Works in two halves: first every bonus is gathered into the level P, which starts at 1, and into
// flat additions; then the stats are derived from them. A new level bonus must be added before
// m_dParallelLevel is stored, or the stats below will miss it.
void QJGameData_CharacterParallelPlayer::makeParallelStats() {
    const QJPlayerTableData* row = m_PlayerTableData;
    QJGameData* gd = QJGameData::Instance;
    QJGameData_Calc::cAttackStats* s = scratch();

    double P = 1.0;
    if (gd != nullptr) {
        // The logarithm flattens huge story bonuses: a value of 9 adds one level and 99 adds two.
        // Adding 1 inside makes a zero bonus add nothing.
        if (m_characterType == eCharacterType::Defender) {
            P += std::log10(1.0 + gd->GetGraceOfPigVal_d_attackdamage_percent()) +
                 std::log10(1.0 + gd->GetGraceOfPigVal_d_criticaldamage_percent());
        } else {
            P += std::log10(1.0 + gd->GetGraceOfPigVal_r_attackdamage_percent()) +
                 std::log10(1.0 + gd->GetGraceOfPigVal_r_criticaldamage_percent());
        }
        P += std::log10(1.0 + gd->GetGraceOfPigVal_dropgold_percent()) +
             std::log10(1.0 + gd->GetGraceOfPigVal_buildinggold_percent());
    }

    double dBonusATK = 0.0;
    double dBonusHP = 0.0;
    double dBonusDEF = 0.0;
    const double dAtkAdd = row != nullptr ? static_cast<double>(row->m_P_ATK_ADD) : 0.0;
    if (s != nullptr) {
        // These logarithms are single precision; their float sum is added to the double level.
        calcCostumeAttackStats_Parallel();
        // Factors of 2 and 5 with a PLV of 3 add log10(2) + log10(5) + 3 = 4 levels. The sum must
        // be taken before the next call reuses the block.
        const float fCostume = std::log10(s->m_fATK) + std::log10(s->m_CD) + s->m_PLV;
        P += static_cast<double>(fCostume);
        if (gd != nullptr) {
            gd->CalcBlessOfPigAttackStats(this, QJGameData::eGameModeForBOP::paralleldevildom);
            const float fBless = std::log10(s->m_fATK) + std::log10(s->m_CD);
            P += static_cast<double>(fBless);
        }
        // Added attack counts in steps of the row's gain per level: 3 steps with a gain of 2 give
        // 6.
        dBonusATK = static_cast<double>(s->m_addATK) * dAtkAdd;
        dBonusHP = static_cast<double>(s->m_addHP);
        dBonusDEF = static_cast<double>(s->m_addDEF);
    }
    if (gd != nullptr) P += gd->GetGloryParallelLevel(GetID());

    double dSteal = 0.0;
    double dRegen = 0.0;
    // Equipment is the one source of steal and regeneration here, so both stay 0 without it. Its
    // attack is counted in the same steps as above, and its level joins P.
    if (const QJNetwork_GameDataEquip* equip = QJNetwork_GameDataEquip::Instance) {
        const QJNetwork_GameDataEquip::stParallelStatData d = equip->GetParallelStats(GetID());
        dBonusHP += d.uiHp;
        dBonusDEF += d.uiDef;
        dBonusATK += static_cast<double>(d.uiAtk) * dAtkAdd;
        P += d.uiLevel;
        dSteal = d.uiHPSteal;
        dRegen = d.uiHPRegen;
    }
    m_dParallelLevel = P;

    const double dHP1 = row != nullptr ? row->m_P_HP_1 : 0.0;
    const double dHPAdd = row != nullptr ? row->m_P_HP_ADD : 0.0;
    // P may be fractional; the floor covers the level part alone. With 100 at level 1, a gain of
    // 10, P = 3.55 and a bonus of 7, it is floor(125.5) + 7 = 132.
    m_bdHP_Max = ZBBigDouble(std::floor(dHP1 + dHPAdd * (P - 1.0)) + dBonusHP);

    double dAtk = (row != nullptr ? static_cast<double>(row->m_P_ATK_1) : 0.0) + dAtkAdd * (P - 1.0);
    // The melee factor leaves the flat bonus out: 20 at level 1, a gain of 2 and P = 11 make 40,
    // melee makes it 60, and a bonus of 6 gives 66.
    if (row != nullptr && row->m_P_TYPE == QJPlayerTableData::eParallelType::melee) dAtk *= 1.5;
    m_bdAttackDamage_Level = ZBBigDouble(dAtk + dBonusATK);
    m_bdAttackDamage_Additional = ZBBigDouble::Zero;
    m_bdAttackDamage = m_bdAttackDamage_Level;

    // Critical damage is fixed at 150 percent, replacing the row and bonus values, which makes a
    // hit of 66 a critical of 99. Critical damage bonuses count through the level instead.
    m_bdCriticalDamage_Level = ZBBigDouble(150.0);
    m_bdCriticalDamage_Additional = ZBBigDouble::Zero;
    m_bdCriticalDamage = ZBBigDouble(150.0);
    m_bdAttackDamage_Critical = m_bdAttackDamage * m_bdCriticalDamage * 0.01;

    const double dDef1 = row != nullptr ? row->m_P_DEF_1 : 0.0;
    const double dDefAdd = row != nullptr ? row->m_P_DEF_ADD : 0.0;
    m_dDefence = dDef1 + dDefAdd * (P - 1.0) + dBonusDEF;
    m_dHPSteal = dSteal;
    m_dHPRegen = dRegen;
}

void QJGameData_CharacterParallelPlayer::StartSkill() {
    if (m_SkillTableData == nullptr) return;
    // The cool time must be cleared, because OnSkillTick looks at it first and would wipe the new
    // duration. Nothing here tests whether the skill is ready; that is up to the caller.
    m_fCurrentSkillCoolTime = 0.0f;
    m_fCurrentSkillDuration = getSkillDuration();
    for (const auto& stat : m_SkillTableData->m_aSTAT) {
        if (stat.m_Type == StatType::HEAL) {
            QJGameDataHooks::Get().Parallel_OnHeal(stat.m_fValue * m_fSkilllMultiplier_PowerUp);
        }
    }
    // Comes after the duration is set, since CalcSkillAttackStats ignores a skill with no time
    // left.
    onSkillStatChanged();
}

void QJGameData_CharacterParallelPlayer::OnSkillTick(float fDeltaTime) {
    if (m_bdHP_Current <= ZBBigDouble::Zero) {
        // Death ends a running skill so that its bonuses are withdrawn. That call also starts a
        // cool time, so the zeroing below has to follow it.
        if (m_fCurrentSkillDuration > 0.0f) onSkillDurationFinished();
        m_fCurrentSkillCoolTime = 0.0f;
        return;
    }
    // Cool time and duration never count down in the same tick; while the cool time runs, the
    // duration is held at 0.
    if (m_fCurrentSkillCoolTime > 0.0f) {
        m_fCurrentSkillDuration = 0.0f;
        m_fCurrentSkillCoolTime -= fDeltaTime;
        if (m_fCurrentSkillCoolTime <= 0.0f) {
            m_fCurrentSkillCoolTime = 0.0f;
            m_fCurrentSkillDuration = 0.0f;
        }
        return;
    }
    if (m_fCurrentSkillDuration > 0.0f) {
        m_fCurrentSkillCoolTime = 0.0f;
        m_fCurrentSkillDuration -= fDeltaTime;
        // Time beyond the end is dropped: with 0.1 s left and a tick of 0.3 s, the cool time still
        // starts in full.
        if (m_fCurrentSkillDuration <= 0.0f) onSkillDurationFinished();
    }
}

void QJGameData_CharacterParallelPlayer::onSkillDurationFinished() {
    // The cooldown counts from the skill's start.
    m_fCurrentSkillCoolTime = getSkillCoolTime() - getSkillDuration();
    m_fCurrentSkillDuration = 0.0f;
    // The duration is already 0 here, so a recompute finds this skill switched off.
    onSkillStatChanged();
}

void QJGameData_CharacterParallelPlayer::onSkillCoolTimeFinished() {
    m_fCurrentSkillCoolTime = 0.0f;
    m_fCurrentSkillDuration = 0.0f;
}

void QJGameData_CharacterParallelPlayer::onSkillStatChanged() {
    QJGameDataHooks::Get().Parallel_CalcAllCharactersSkillAttackDamages();
    QJGameDataHooks::Get().Parallel_OnStatChanged();
}

// Adds this player's running skill to the stats being gathered for uiPlayerID, who may be someone
// else if the skill targets all players. The block is not cleared here, so several players' skills
// pile up: ATK 50 and 20 give 1.5 * 1.2 = 1.8.
void QJGameData_CharacterParallelPlayer::CalcSkillAttackStats(uint32_t uiPlayerID) {
    if (m_SkillTableData == nullptr || m_fCurrentSkillDuration <= 0.0f) return;
    if (uiPlayerID != GetID() &&
        m_SkillTableData->m_STAT_TARGET != QJDataTable_Skill::eStatTarget::allplayers) {
        return;
    }
    QJGameData_Calc::cAttackStats* s = scratch();
    if (s == nullptr) return;
    for (const auto& stat : m_SkillTableData->m_aSTAT) {
        applyStatRule(kSkillRules, *s, stat.m_Type, stat.m_fValue * m_fSkilllMultiplier_PowerUp);
    }
}

void QJGameData_CharacterParallelPlayer::MakeParallelSkillStats() {
    // Rebuilds the stats without skills first; otherwise the factors below would multiply values
    // that already hold them.
    CalcAttackStat();
    QJGameDataHooks::Get().Parallel_CalcSkillAttackStats(GetID());
    QJGameData_Calc::cAttackStats* s = scratch();
    if (s == nullptr) return;

    m_bdAttackDamage = m_bdAttackDamage * static_cast<double>(s->m_fATK);
    m_fAttackSpeed *= s->m_ASPD;
    // The delay is the reciprocal of the speed and must follow it: 2 attacks per second give 0.5
    // s.
    m_fAttackDelay = 1.0f / m_fAttackSpeed;
    m_fCriticalProbability += s->m_CP;
    m_fMultiTarget += s->m_MT;
    m_dDefence *= static_cast<double>(s->m_DEF);

    // The probability itself stays above 100 here.
    if (m_fCriticalProbability > 100.0f && QJGameData::Instance != nullptr &&
        QJGameData::Instance->CanUseCP2CD()) {
        // The part above 100 raises critical damage: a probability of 130 turns 150 percent into
        // 150 * 1.3 = 195. Both layers are scaled so that the total remains their sum.
        const float fExcess = m_fCriticalProbability - 100.0f;
        const double e = static_cast<double>(fExcess) * 0.01;
        m_bdCriticalDamage_Level = m_bdCriticalDamage_Level + m_bdCriticalDamage_Level * e;
        m_bdCriticalDamage_Additional = m_bdCriticalDamage_Additional + m_bdCriticalDamage_Additional * e;
        m_bdCriticalDamage = m_bdCriticalDamage_Level + m_bdCriticalDamage_Additional;
    }
    // Computed again because both the attack and the critical damage may have changed since the
    // recompute.
    m_bdAttackDamage_Critical = m_bdAttackDamage * m_bdCriticalDamage * 0.01;

    const bool bTaunt = s->m_TAUNT > 0.0f;
    // Monster targets are cleared when taunt switches on or off, not on each recompute. The new
    // state is stored before the hook runs, so the hook can already read it.
    const bool bTauntChanged = bTaunt != m_bTaunt;
    m_bTaunt = bTaunt;
    m_bNodamage = s->m_NODAMAGE > 0.0f;
    if (bTauntChanged) QJGameDataHooks::Get().Parallel_ClearMonsterAttackTargets();
}
