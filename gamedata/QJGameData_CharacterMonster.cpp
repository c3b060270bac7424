/*
 * Builds a monster's record from its table row and level, then lets a mode call reshape it.
 * InitializeCharacter has to run first, because it resets the boss flag, the parallel flag and the
 * hit points that SetBoss, SetParallelMode and SetRaidMode change afterwards. A plain monster
 * takes its hit points from the shared level formula, while makeParallelStats puts its own level
 * formulas in place of hit points and damage. A missing row is logged, and later reads fall back
 * to defaults.
 */
#include "gamedata/QJGameData_CharacterMonster.h"

#include <cmath>

#include "engine/Log.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJRecordTables.h"

namespace {

ZBBigDouble hpByLevel(uint64_t ulLevel) {
    if (QJGameData_Calc::Instance == nullptr) return ZBBigDouble::Zero;
    return QJGameData_Calc::Instance->GetHPByLevel(ulLevel);
}

}  // namespace

void QJGameData_CharacterMonster::InitializeCharacter(uint32_t uiID, uint64_t ulLevel) {
    m_characterType = eCharacterType::Monster;
    m_bIsParallelMode = false;
    m_MonsterTableData = qjrecords::MonsterRow(uiID);
    if (m_MonsterTableData == nullptr) {
        engine::Log::Error("InitializeCharacter error : no monster row for ID " + std::to_string(uiID));
    }
    m_ulLevel = ulLevel;
    // Hit points depend on the level and not on the row, so a record without a row still gets
    // them.
    m_bdHP_Max = ZBBigDouble::Floor(hpByLevel(m_ulLevel));
    m_bdHP_Current = m_bdHP_Max;
    m_dDefence = 0.0;
    m_dHPSteal = 0.0;
    m_dHPRegen = 0.0;
    const auto* row = m_MonsterTableData;
    m_fScale = row != nullptr ? row->m_SCALE : 1.0f;
    m_fSizeRadius = row != nullptr ? row->m_SIZERADIUS : 0.0f;
    m_fAttackRange = row != nullptr ? row->m_ATTACKRANGE : 0.0f;
    m_fViewRange = row != nullptr ? row->m_VIEWRANGE : 0.0f;
    m_dParallelLevel = 1.0;
    CalcAttackStat();
    m_bIsBoss = false;
}

std::string QJGameData_CharacterMonster::GetCharacterName() const {
    return m_MonsterTableData != nullptr ? std::string(m_MonsterTableData->m_TEXT_NAME) : std::string();
}

std::string QJGameData_CharacterMonster::GetCharacterPrefabName() const {
    return "prefab/monsters/" +
           (m_MonsterTableData != nullptr ? std::string(m_MonsterTableData->m_PREFAB_NAME) : std::string());
}

std::string QJGameData_CharacterMonster::GetProjectilePrefabName() const {
    if (m_MonsterTableData == nullptr || m_MonsterTableData->m_PREFAB_PROJECTILE == "none") return {};
    return std::string(m_MonsterTableData->m_PREFAB_PROJECTILE);
}

uint32_t QJGameData_CharacterMonster::GetID() const {
    return m_MonsterTableData != nullptr ? m_MonsterTableData->m_ID : 0;
}

uint32_t QJGameData_CharacterMonster::GetFaceID() const {
    return m_MonsterTableData != nullptr ? m_MonsterTableData->m_FACE_ID : 0;
}

// This is the row's value and is independent of m_bIsBoss, which SetBoss and SetIsBoss change.
uint32_t QJGameData_CharacterMonster::GetTableDataBoss() const {
    return m_MonsterTableData != nullptr ? m_MonsterTableData->m_BOSS : 0;
}

std::string QJGameData_CharacterMonster::GetCharacterID() const {
    return m_MonsterTableData != nullptr ? std::string(m_MonsterTableData->m_CHARACTER_ID) : std::string();
}

float QJGameData_CharacterMonster::getOrgSizeRadius() const {
    return m_MonsterTableData != nullptr ? m_MonsterTableData->m_SIZERADIUS : 20.0f;
}

void QJGameData_CharacterMonster::setAttackStat_Level() {
    const auto* row = m_MonsterTableData;
    // Damage has no column here and starts at 1; in parallel mode makeParallelStats replaces it.
    m_bdAttackDamage_Level = ZBBigDouble(1.0);
    m_fAttackSpeed_Level = row != nullptr ? row->m_V_ATTACKSPEED : 0.0f;
    m_fCriticalProbability_Level = row != nullptr ? row->m_V_CRITICAL_PROB : 0.0f;
    m_bdCriticalDamage_Level =
        ZBBigDouble(static_cast<double>(row != nullptr ? row->m_V_CRITICAL_DAMAGE : 0.0f));
    m_fMoveSpeed_Level = row != nullptr ? row->m_V_MOVESPEED : 0.0f;
    m_fMultiTarget = row != nullptr ? row->m_V_MULTITARGET : 0.0f;
}

void QJGameData_CharacterMonster::SetBoss() {
    m_bIsBoss = true;
    const double dMult =
        QJGameData_Calc::Instance != nullptr ? QJGameData_Calc::Instance->GetBossHPMult() : 15.0;
    // The maximum is rebuilt from the level, so a second call does not multiply twice. The floor
    // comes after the multiplier: 10.7 * 15 = 160.5 gives 160, not 150.
    m_bdHP_Max = ZBBigDouble::Floor(hpByLevel(m_ulLevel) * dMult);
    m_bdHP_Current = m_bdHP_Max;
}

void QJGameData_CharacterMonster::SetParallelMode() {
    // The flag must be set before the recompute, since makeParallelStats returns at once without
    // it. Hit points are refilled last, from the new maximum.
    m_bIsParallelMode = true;
    m_fViewRange = 2000.0f;
    m_dParallelLevel = static_cast<double>(m_ulLevel);
    CalcAttackStat();
    m_bdHP_Current = m_bdHP_Max;
}

void QJGameData_CharacterMonster::makeParallelStats() {
    if (!m_bIsParallelMode) return;
    m_dParallelLevel = static_cast<double>(m_ulLevel);
    const double L = m_dParallelLevel;
    // Level 1 gives 2000 hit points and level 11 gives 2 * 1200 = 2400.
    m_bdHP_Max = ZBBigDouble(2.0 * std::floor(1000.0 + 20.0 * (L - 1.0)));
    // The monster deals 100 + 2 (L - 1) per second whatever its attack speed.
    m_bdAttackDamage_Level =
        ZBBigDouble(std::floor(static_cast<double>(m_fAttackDelay) * (100.0 + 2.0 * (L - 1.0))));
    m_bdAttackDamage_Additional = ZBBigDouble::Zero;
    m_bdAttackDamage = m_bdAttackDamage_Level;
    m_bdCriticalDamage_Level = ZBBigDouble(100.0);
    m_bdCriticalDamage_Additional = ZBBigDouble::Zero;
    // At 100 percent a critical hit deals the same as a normal one.
    m_bdCriticalDamage = ZBBigDouble(100.0);
    m_bdAttackDamage_Critical = ZBBigDouble::Floor(m_bdAttackDamage * m_bdCriticalDamage * 0.01);
}

void QJGameData_CharacterMonster::SetParallelScale(float fScale) {
    m_fScale = fScale;
    const float fRadius = m_MonsterTableData != nullptr ? m_MonsterTableData->m_SIZERADIUS : 0.0f;
    m_fSizeRadius = fRadius * fScale;
    if (fScale > 1.0f && m_MonsterTableData != nullptr) {
        // Range grows by half of the extra scale: scale 4 gives 1 + 3 * 0.5 = 2.5 times the row's
        // range. Starting from the row keeps repeated calls from compounding; a scale of 1 or less
        // leaves the range as it is.
        m_fAttackRange = m_MonsterTableData->m_ATTACKRANGE * (1.0f + (fScale - 1.0f) * 0.5f);
    }
}

void QJGameData_CharacterMonster::SetRaidMode() {
    SetParallelMode();
    SetParallelScale(4.0f);
    // Set after SetParallelScale, which would otherwise overwrite it with four times the row's
    // radius.
    m_fSizeRadius = 120.0f;
}
