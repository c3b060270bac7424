/*
 * Turns a character's level into combat stats, and keeps its hit points and costumes consistent.
 * CalcAttackStat is the hub: it adds an upgrade-tree share to each level value, then derives
 * critical damage, attack delay and DPS from the sums. The level-up previews reuse it by putting a
 * trial level into m_ulLevel, running it, reading m_bdDPS, then putting the real level back and
 * running it again. That final run matters, because the trial runs overwrite the live stats.
 */
#include "gamedata/QJGameData_Character.h"

#include "engine/Log.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJRecordTables.h"
#include "network/QJNetwork_GameData.h"

namespace {

// Upgrade-tree values of one side, read as the kind's getters give them.
struct GraceValues {
    double dAttackDamage = 0.0;
    float fAttackSpeed = 0.0f;
    float fCriticalProbability = 0.0f;
    double dCriticalDamage = 0.0;
};

// With no game data all values stay 0, so the additional stats come out as 0 too. Every type other
// than Defender gets the r values, so CalcAttackStat checks the type before calling.
GraceValues graceValuesFor(QJGameData_Character::eCharacterType type) {
    GraceValues v;
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return v;
    if (type == QJGameData_Character::eCharacterType::Defender) {
        v.dAttackDamage = gd->GetGraceOfPigVal_d_attackdamage_percent();
        v.fAttackSpeed = gd->GetGraceOfPigVal_d_attackspeed_percent();
        v.fCriticalProbability = gd->GetGraceOfPigVal_d_criticalprobability();
        v.dCriticalDamage = gd->GetGraceOfPigVal_d_criticaldamage_percent();
    } else {
        v.dAttackDamage = gd->GetGraceOfPigVal_r_attackdamage_percent();
        v.fAttackSpeed = gd->GetGraceOfPigVal_r_attackspeed_percent();
        v.fCriticalProbability = gd->GetGraceOfPigVal_r_criticalprobability();
        v.dCriticalDamage = gd->GetGraceOfPigVal_r_criticaldamage_percent();
    }
    return v;
}

// False without game data; critical chance above 100 is then simply cut off.
bool canUseCP2CD() { return QJGameData::Instance != nullptr && QJGameData::Instance->CanUseCP2CD(); }

ZBBigDouble levelUpGold(uint64_t ulLevel) {
    if (QJGameData_Calc::Instance == nullptr) return ZBBigDouble::Zero;
    return QJGameData_Calc::Instance->GetLevelUpGoldByLevel(ulLevel);
}

}  // namespace

float QJGameData_Character::GetMoveSpeed_OnePunch() const {
    float f = GetMoveSpeed() * 3.0f;
    if (QJNetwork_GameData::Instance != nullptr) f *= QJNetwork_GameData::Instance->PetOnePunchSpeed();
    return f;
}

// Scales from the original radius, not the current one, so repeated calls don't compound.
void QJGameData_Character::SetParallelScale(float fScale) {
    m_fScale = fScale;
    m_fSizeRadius = getOrgSizeRadius() * fScale;
}

void QJGameData_Character::AddHP_Current(double dAdd) {
    m_bdHP_Current = m_bdHP_Current + dAdd;
    if (m_bdHP_Current > m_bdHP_Max) m_bdHP_Current = m_bdHP_Max;
}

// Returns the HP really removed, not the amount asked for: a hit of 50 on 30 HP returns 30 and
// leaves zero.
ZBBigDouble QJGameData_Character::SubtractHP_Current(const ZBBigDouble& bdSubtract) {
    ZBBigDouble bdRemoved = bdSubtract;
    if (m_bdHP_Current < bdSubtract) {
        bdRemoved = m_bdHP_Current;
        m_bdHP_Current = ZBBigDouble::Zero;
    } else {
        m_bdHP_Current = m_bdHP_Current - bdSubtract;
    }
    if (m_bdHP_Current < ZBBigDouble::Zero) m_bdHP_Current = ZBBigDouble::Zero;
    return bdRemoved;
}

// The cap uses the current maximum, so a new maximum has to be in place before this call.
void QJGameData_Character::ForceSetHP_Current(const ZBBigDouble& bdHP) {
    m_bdHP_Current = bdHP;
    if (m_bdHP_Current > m_bdHP_Max) m_bdHP_Current = m_bdHP_Max;
}

// Changes the level values in place, so calls stack: two with fMultATK 1.5 give 2.25 times the
// damage. Neutral arguments are 1 for the factors, 0 for fAddP and fAddMT.
void QJGameData_Character::multAttackStat_Level(float fMultATK, float fMultASPD, float fAddP, float fMultCD,
                                                float fMultMSPD, float fAddMT) {
    m_bdAttackDamage_Level = m_bdAttackDamage_Level * static_cast<double>(fMultATK);
    m_fAttackSpeed_Level *= fMultASPD;
    m_fCriticalProbability_Level += fAddP;
    m_bdCriticalDamage_Level = m_bdCriticalDamage_Level * static_cast<double>(fMultCD);
    m_fMoveSpeed_Level *= fMultMSPD;
    m_fMultiTarget += fAddMT;
}

void QJGameData_Character::CalcAttackStat() {
    setAttackStat_Level();

    if (m_characterType == eCharacterType::Raider || m_characterType == eCharacterType::Defender) {
        const GraceValues g = graceValuesFor(m_characterType);
        // The upgrade value acts as a fraction of the level value: 0.5 adds half of it again.
        m_bdAttackDamage_Additional = m_bdAttackDamage_Level * g.dAttackDamage;
        m_fAttackSpeed_Additional = m_fAttackSpeed_Level * g.fAttackSpeed;
        // Added as plain percentage points, not scaled by the level's own chance.
        m_fCriticalProbability_Additional = g.fCriticalProbability;
        m_bdCriticalDamage_Additional = m_bdCriticalDamage_Level * g.dCriticalDamage;
        m_fMoveSpeed_Additional = 0.0f;
    } else {
        m_bdAttackDamage_Additional = ZBBigDouble::Zero;
        m_fAttackSpeed_Additional = 0.0f;
        m_fCriticalProbability_Additional = 0.0f;
        m_bdCriticalDamage_Additional = ZBBigDouble::Zero;
        m_fMoveSpeed_Additional = 0.0f;
    }

    m_bdAttackDamage = m_bdAttackDamage_Level + m_bdAttackDamage_Additional;
    m_fAttackSpeed = m_fAttackSpeed_Level + m_fAttackSpeed_Additional;
    m_fCriticalProbability = m_fCriticalProbability_Level + m_fCriticalProbability_Additional;

    // Critical chance above 100 can become critical damage: 130 leaves an excess of 30, so f is
    // 0.3 and both damage parts grow by 1.3. Scaling both keeps their ratio. This has to run
    // before the two parts are summed, and the excess has to be read before the chance is capped.
    if (m_fCriticalProbability > 100.0f) {
        if (canUseCP2CD()) {
            // The excess is taken in float, then widened before it meets the big numbers.
            const float fExcess = m_fCriticalProbability - 100.0f;
            const double f = static_cast<double>(fExcess) * 0.01;
            m_bdCriticalDamage_Level = m_bdCriticalDamage_Level + m_bdCriticalDamage_Level * f;
            m_bdCriticalDamage_Additional = m_bdCriticalDamage_Additional + m_bdCriticalDamage_Additional * f;
        }
        m_fCriticalProbability = 100.0f;
    }

    m_bdCriticalDamage = m_bdCriticalDamage_Level + m_bdCriticalDamage_Additional;
    m_fMoveSpeed = m_fMoveSpeed_Level + m_fMoveSpeed_Additional;
    m_fAttackDelay = 1.0f / m_fAttackSpeed;
    // Critical damage is a percentage of normal damage: 150 means 1.5 times.
    m_bdAttackDamage_Critical = m_bdAttackDamage * m_bdCriticalDamage * 0.01;

    // Average hit weighted by critical chance: damage 100, chance 25 and critical damage 200 give
    // 75 + 50 = 125, then times attacks per second. The cap at 100 above keeps the non-critical
    // weight from going negative.
    const float fNonCritical = 100.0f - m_fCriticalProbability;
    m_bdDPS = m_bdAttackDamage * static_cast<double>(fNonCritical) * 0.01 +
              m_bdAttackDamage_Critical * static_cast<double>(m_fCriticalProbability) * 0.01;
    m_bdDPS = m_bdDPS * static_cast<double>(m_fAttackSpeed);

    // Each target beyond the first counts half in DPS: 3 targets double it, and the limit of 10
    // gives 5.5 times.
    if (m_fMultiTarget > 10.0f) m_fMultiTarget = 10.0f;
    if (m_fMultiTarget > 1.0f) {
        const float fExtra = m_fMultiTarget - 1.0f;
        m_bdDPS = m_bdDPS + m_bdDPS * static_cast<double>(fExtra) * 0.5;
    }

    makeParallelStats();
}

// Finds the price of the next level and its DPS gain by calculating the stats twice, first one
// level up, then at the real level.
void QJGameData_Character::CalcNeedGold_ToNextLevel() {
    const uint64_t ulLevel = m_ulLevel;
    m_bdNeedGold_ToNextLevel = levelUpGold(ulLevel + 1);

    backup_oldAD();
    m_ulLevel = ulLevel + 1;
    CalcAttackStat();
    const ZBBigDouble bdNextDPS = m_bdDPS;

    restore_oldAD();
    m_ulLevel = ulLevel;
    CalcAttackStat();
    m_bdIncDPS_NextLevel = bdNextDPS - m_bdDPS;
}

// Refreshes only the price, skipping both stat passes; m_bdIncDPS_NextLevel keeps its earlier
// value.
void QJGameData_Character::CalcNeedGold_ToNextLevel_forAutoLevelup() {
    m_bdNeedGold_ToNextLevel = levelUpGold(m_ulLevel + 1);
}

void QJGameData_Character::makePreviewRows() {
    m_aLevelAndNeedGold.fill(cLevelAndNeedGold{});
    m_bHaveLevelAndNeedGold = true;
}

// Prices are running totals from the current level. At level 5 with a span of 10 to 12, row 0
// holds the prices of levels 6 to 10, row 1 adds level 11 and row 2 adds level 12.
void QJGameData_Character::CalcArrayLevelAndNeedGold(uint64_t ulLevelFrom, uint64_t ulLevelTo) {
    if (!m_bHaveLevelAndNeedGold) makePreviewRows();
    // Clears all rows, so a shorter span leaves no old levels for the lookups to find.
    for (cLevelAndNeedGold& row : m_aLevelAndNeedGold) {
        row.m_ulLevel = 0;
        row.m_bdNeedGold = ZBBigDouble::Zero;
        row.m_bdIncDPS = ZBBigDouble::Zero;
    }
    // The caller keeps the span within the ten rows; a wider one is cut, never written past.
    if (ulLevelTo > ulLevelFrom + (kPreviewRows - 1)) ulLevelTo = ulLevelFrom + (kPreviewRows - 1);

    const uint64_t ulLevel = m_ulLevel;
    ZBBigDouble bdSum = ZBBigDouble::Zero;
    for (uint64_t v = ulLevel + 1; v <= ulLevelFrom; ++v)
        bdSum = bdSum + levelUpGold(v);
    m_aLevelAndNeedGold[0].m_ulLevel = ulLevelFrom;
    m_aLevelAndNeedGold[0].m_bdNeedGold = bdSum;

    backup_oldAD();
    m_bCalcArrayLevelAndNeedGold = true;
    m_ulLevel = ulLevelFrom;
    CalcAttackStat();
    // Holds the full DPS for now; the last loop turns it into a gain once the real level's DPS is
    // back.
    m_aLevelAndNeedGold[0].m_bdIncDPS = m_bdDPS;

    size_t nRow = 1;
    for (uint64_t v = ulLevelFrom + 1; v <= ulLevelTo; ++v, ++nRow) {
        bdSum = bdSum + levelUpGold(v);
        cLevelAndNeedGold& row = m_aLevelAndNeedGold[nRow];
        row.m_ulLevel = v;
        row.m_bdNeedGold = bdSum;
        m_ulLevel = v;
        CalcAttackStat();
        row.m_bdIncDPS = m_bdDPS;
    }

    restore_oldAD();
    m_ulLevel = ulLevel;
    m_bCalcArrayLevelAndNeedGold = false;
    CalcAttackStat();

    // Stops at nRow, since subtracting from unfilled rows would give them negative gains.
    for (size_t i = 0; i < nRow; ++i) {
        m_aLevelAndNeedGold[i].m_bdIncDPS = m_aLevelAndNeedGold[i].m_bdIncDPS - m_bdDPS;
    }
}

// Knows only the levels of the last preview; any other level gives zero.
ZBBigDouble QJGameData_Character::GetNeedGold_To(uint64_t ulLevel) const {
    if (!m_bHaveLevelAndNeedGold) return ZBBigDouble::Zero;
    for (const cLevelAndNeedGold& row : m_aLevelAndNeedGold) {
        if (row.m_ulLevel == ulLevel) return row.m_bdNeedGold;
    }
    return ZBBigDouble::Zero;
}

ZBBigDouble QJGameData_Character::GetIncDPS_To(uint64_t ulLevel) const {
    if (!m_bHaveLevelAndNeedGold) return ZBBigDouble::Zero;
    for (const cLevelAndNeedGold& row : m_aLevelAndNeedGold) {
        if (row.m_ulLevel == ulLevel) return row.m_bdIncDPS;
    }
    return ZBBigDouble::Zero;
}

// Slot 1 counts as owned without being in the list.
bool QJGameData_Character::IsBoughtCostume(uint32_t uiCostumeID) const {
    if (getCostumeSlotIdFromCostumeId(uiCostumeID) == 1) return true;
    for (uint32_t id : m_listBoughtCostume) {
        if (id == uiCostumeID) return true;
    }
    return false;
}

void QJGameData_Character::AddBoughtCostume(uint32_t uiCostumeID) {
    if (!IsBoughtCostume(uiCostumeID)) m_listBoughtCostume.push_back(uiCostumeID);
}

// Falls back to slot 1, which needs no purchase, when the worn costume isn't owned.
void QJGameData_Character::CheckCostumeValidate() {
    if (m_uiCurrentCostumeSlotID > 1 && !IsBoughtCostume(GetCurrentCostumeID())) m_uiCurrentCostumeSlotID = 1;
}

// An unknown slot is logged and gives the character's first costume row; a character with no rows
// gives 1.
uint32_t QJGameData_Character::lookupCostumeIdFromSlotId(uint32_t uiSlotID) const {
    const auto& rows = qjrecords::CostumeRowsByChar(GetID());
    if (rows.empty()) return 1;
    for (const auto& row : rows) {
        if (row->m_COSTUME_SLOT_ID == uiSlotID) return row->m_ID;
    }
    engine::Log::Error("getCostumeIdFromCostumeSlotId error : could not found Costume of slot " +
                       std::to_string(uiSlotID));
    return rows.front()->m_ID;
}

uint32_t QJGameData_Character::lookupCostumeSlotIdFromId(uint32_t uiCostumeID) const {
    const auto& rows = qjrecords::CostumeRowsByChar(GetID());
    if (rows.empty()) return 1;
    for (const auto& row : rows) {
        if (row->m_ID == uiCostumeID) return row->m_COSTUME_SLOT_ID;
    }
    engine::Log::Error("getCostumeSlotIdFromCostumeId error : could not found Costume " +
                       std::to_string(uiCostumeID));
    return 1;
}

// One grade per 100 levels, capped at 10: 99 gives 0, 250 gives 2, 1000 and above give 10.
int32_t QJGameData_Character::levelGradeOf() const {
    if (m_ulLevel >= 1000) return 10;
    return static_cast<int32_t>(m_ulLevel / 100);
}
