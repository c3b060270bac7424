/*
 * Implements the story-mode character: it loads the rows, derives attack stats from level and
 * bonuses, and runs the skill timers. InitializeCharacter sets a clean state, after which
 * setAttackStat_Level can rebuild the stats from the table values as often as needed. Bonus
 * sources take turns in one shared scratch record, so each must be applied before the next one
 * clears it. Starting or ending a skill triggers a recalculation of all characters. Subclasses
 * provide the row lookup, statues, skill collection and save flag.
 */
#include "gamedata/QJGameData_CharacterStory.h"

#include <limits>

#include "engine/Log.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJRecordTables.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"

namespace {

using StatType = QJStatBonusType;

// Null when the calculator does not exist, so test the result before use. The record is shared by
// all characters, and nothing in it should be expected to survive another character's calculation.
QJGameData_Calc::cAttackStats* scratch() {
    return QJGameData_Calc::Instance != nullptr ? &QJGameData_Calc::Instance->m_AttackStats : nullptr;
}

// The bonuses every source shares: a percentage multiplies ATK, ASPD, CD and MSPD by `fBonus`,
// CP and MT add `fValue`. Returns false for any other type, which the caller handles.
bool applyBattleStat(QJGameData_Calc::cAttackStats& s, StatType type, float fValue, float fBonus) {
    // Two ATK bonuses of 10 multiply by 1.1 * 1.1 = 1.21, while two CP bonuses of 10 add 20.
    switch (type) {
        case StatType::ATK:
            s.m_fATK *= fBonus;
            return true;
        case StatType::ASPD:
            s.m_ASPD *= fBonus;
            return true;
        case StatType::CD:
            s.m_CD *= fBonus;
            return true;
        case StatType::MSPD:
            s.m_MSPD *= fBonus;
            return true;
        case StatType::CP:
            s.m_CP += fValue;
            return true;
        case StatType::MT:
            s.m_MT += fValue;
            return true;
        default:
            return false;
    }
}

}  // namespace

void QJGameData_CharacterStory::InitializeCharacter(uint32_t uiID, uint64_t ulLevel) {
    m_characterType = kindForID(uiID);
    m_bIsParallelMode = false;
    // The rows come first because the level cap, the radius and the attack range below read them.
    m_PlayerTableData = findRow(uiID);
    m_SkillTableData = qjrecords::SkillStoryRow(uiID);
    if (m_PlayerTableData == nullptr) {
        engine::Log::Error("InitializeCharacter error : no table row for ID " + std::to_string(uiID));
    }

    m_ulLevel = ulLevel;
    // Only the upper end is limited. Without a row the level is kept as given.
    if (m_PlayerTableData != nullptr && m_ulLevel > m_PlayerTableData->m_MAX_LEVEL) {
        m_ulLevel = m_PlayerTableData->m_MAX_LEVEL;
    }
    // Clearing the cached pair makes the next calculation start from level 0 with zero damage, not
    // from the previous character's values.
    m_ulOldLevel = 0;
    m_bdOldAttackDamage = ZBBigDouble::Zero;
    // The backup is cleared too, so restore_oldAD cannot bring back damage from before this call.
    m_ulBackupOldLevel = 0;
    m_bdBackupOldAttackDamage = ZBBigDouble::Zero;
    makePreviewRows();
    CalcNeedGold_ToNextLevel();

    m_bdHP_Max = ZBBigDouble(100.0);
    m_bdHP_Current = m_bdHP_Max;
    m_dDefence = 0.0;
    m_dHPSteal = 0.0;
    m_dHPRegen = 0.0;

    m_fScale = 1.0f;
    m_fSizeRadius = m_PlayerTableData != nullptr ? m_PlayerTableData->m_SIZERADIUS : 0.0f;
    m_fAttackRange = m_PlayerTableData != nullptr ? m_PlayerTableData->m_ATTACKRANGE : 0.0f;
    m_fViewRange = 2000.0f;
    m_dParallelLevel = 1.0;

    // Both timers at zero mean the skill is idle, and OnSkillTick then changes nothing.
    m_fCurrentSkillCoolTime = 0.0f;
    m_fCurrentSkillDuration = 0.0f;
    m_fSkillMultiplier_CoolTime = 1.0f;
    m_fSkilllMultiplier_Duration = 1.0f;
    m_fSkilllMultiplier_PowerUp = 1.0f;
    resetSkillFactors();

    CalcAttackStat();
}

std::string QJGameData_CharacterStory::GetCharacterName() const {
    return m_PlayerTableData != nullptr ? std::string(m_PlayerTableData->m_TEXT_NAME) : std::string();
}

std::string QJGameData_CharacterStory::GetCharacterPrefabName() const {
    return std::string(prefabFolder()) +
           std::string(m_PlayerTableData != nullptr ? m_PlayerTableData->m_PREFAB_NAME : std::string_view());
}

std::string QJGameData_CharacterStory::GetProjectilePrefabName() const {
    // The table marks a character without a projectile by the word "none"; callers get the same
    // empty string as for a missing row.
    if (m_PlayerTableData == nullptr || m_PlayerTableData->m_PREFAB_PROJECTILE == "none") return {};
    return std::string(m_PlayerTableData->m_PREFAB_PROJECTILE);
}

uint32_t QJGameData_CharacterStory::GetID() const {
    return m_PlayerTableData != nullptr ? m_PlayerTableData->m_ID : 0;
}

uint32_t QJGameData_CharacterStory::GetFaceID() const {
    return m_PlayerTableData != nullptr ? m_PlayerTableData->m_FACE_ID : 0;
}

std::string QJGameData_CharacterStory::GetCharacterID() const {
    return m_PlayerTableData != nullptr ? std::string(m_PlayerTableData->m_CHARACTER_ID) : std::string();
}

bool QJGameData_CharacterStory::IsMaxLevel() const {
    // Without a row this is false, which agrees with AddLevel, where the cap is then the largest
    // 64-bit value.
    return m_PlayerTableData != nullptr && m_ulLevel >= m_PlayerTableData->m_MAX_LEVEL;
}

float QJGameData_CharacterStory::getOrgSizeRadius() const {
    return m_PlayerTableData != nullptr ? m_PlayerTableData->m_SIZERADIUS : 20.0f;
}

// Level and damage are saved together because the damage is valid only for its level. There is one
// slot, so a second call overwrites the first.
void QJGameData_CharacterStory::backup_oldAD() {
    m_ulBackupOldLevel = m_ulOldLevel;
    m_bdBackupOldAttackDamage = m_bdOldAttackDamage;
}

// Restores only the cached pair. The level and the finished stats stay as they are until the next
// recalculation.
void QJGameData_CharacterStory::restore_oldAD() {
    m_ulOldLevel = m_ulBackupOldLevel;
    m_bdOldAttackDamage = m_bdBackupOldAttackDamage;
}

void QJGameData_CharacterStory::setAttackStat_Level() {
    // 1. Base attack damage, continued from the cached (level, damage) pair.
    ZBBigDouble bdBase = m_bdOldAttackDamage;
    // Going from level 10 to 12 passes 12, 10 and the damage cached for 10, so the calculator can
    // continue from there. An unchanged level reuses the cached value.
    if (m_ulLevel != m_ulOldLevel) {
        if (QJGameData_Calc::Instance != nullptr) {
            bdBase = QJGameData_Calc::Instance->GetAttackDamageByLevel(m_ulLevel, m_ulOldLevel,
                                                                       m_bdOldAttackDamage);
        } else {
            bdBase = ZBBigDouble::Zero;
        }
        m_ulOldLevel = m_ulLevel;
        // Cached before the row factor and bonuses are applied; caching the finished damage would
        // compound them at each level change.
        m_bdOldAttackDamage = bdBase;
    }
    const QJPlayerTableData* row = m_PlayerTableData;
    // The row's damage value is a factor on the level damage, so a missing row gives zero attack.
    m_bdAttackDamage_Level = bdBase * static_cast<double>(row != nullptr ? row->m_V_DAMAGE : 0.0f);

    // 2. Table values.
    m_fAttackSpeed_Level = row != nullptr ? row->m_V_ATTACKSPEED : 0.0f;
    m_fCriticalProbability_Level = row != nullptr ? row->m_V_CRITICAL_PROB : 0.0f;
    m_bdCriticalDamage_Level =
        ZBBigDouble(static_cast<double>(row != nullptr ? row->m_V_CRITICAL_DAMAGE : 0.0f));
    m_fMoveSpeed_Level = row != nullptr ? row->m_V_MOVESPEED : 0.0f;
    m_fMultiTarget = row != nullptr ? row->m_V_MULTITARGET : 0.0f;

    // 3. Skill multipliers back to neutral; the costume pass sets them again.
    m_fSkillMultiplier_CoolTime = 1.0f;
    m_fSkilllMultiplier_Duration = 1.0f;
    m_fSkilllMultiplier_PowerUp = 1.0f;
    resetSkillFactors();

    QJGameData* gd = QJGameData::Instance;
    QJGameData_Calc::cAttackStats* s = scratch();
    // Captures the pointer, not the values, so each call reads what the latest pass left in the
    // scratch record.
    auto apply = [this, s]() {
        if (s != nullptr) multAttackStat_Level(s->m_fATK, s->m_ASPD, s->m_CP, s->m_CD, s->m_MSPD, s->m_MT);
    };

    // 4. Bless-of-pig items.
    if (gd != nullptr && s != nullptr) {
        gd->CalcBlessOfPigAttackStats(this, QJGameData::eGameModeForBOP::storymode);
        apply();
        // The flat speed bonus is not an argument of multAttackStat_Level, so it is added
        // separately, before the later passes are applied.
        m_fMoveSpeed_Level += s->m_addMSPD;
    }

    // 5. Every bought costume, worn or not.
    if (s != nullptr) {
        // Drops the item bonuses already applied in step 4, which would otherwise count again with
        // the costumes.
        s->ClearDatas();
        for (uint32_t uiCostumeID : m_listBoughtCostume) {
            const auto* costume = qjrecords::CostumeRow(uiCostumeID);
            // An ID without a row is skipped, and the remaining costumes still count.
            if (costume == nullptr) continue;
            for (const auto& stat : costume->m_aSTAT) {
                const float v = stat.m_fValue;
                const float b = 1.0f + v / 100.0f;
                if (applyBattleStat(*s, stat.m_Type, v, b)) continue;
                switch (stat.m_Type) {
                    case StatType::SKILL_COOLTIME_DOWN:
                        // Reductions compound: two of 20 give 0.8 * 0.8 = 0.64, not 0.6. These
                        // skill multipliers are kept on the character and bypass the scratch
                        // record.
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
            }
        }
        apply();

        // 6. Statues.
        if (gd != nullptr) {
            calcRealtyStatueAttackStats();
        } else {
            // Without this, the apply below would add the costume bonuses a second time.
            s->ClearDatas();
        }
        apply();

        // 7. Running skills.
        if (gd != nullptr) {
            // Must follow the costume pass, because addRunningSkillStats scales this character's
            // own skill by the power-up multiplier set there.
            collectSkillStats();
            apply();
        }
    }

    // 8. Glory.
    if (gd != nullptr) m_bdAttackDamage_Level = m_bdAttackDamage_Level * gd->GetGloryStoryAttack(GetID());

    // 9. Dolls.
    if (const QJNetwork_GameDataEquip* equip = QJNetwork_GameDataEquip::Instance) {
        // Separate factors compound: 1.1 and 1.2 raise attack by 1.32.
        m_bdAttackDamage_Level = m_bdAttackDamage_Level * equip->StoryATK();
        m_bdAttackDamage_Level = m_bdAttackDamage_Level * equip->StoryCollectionATK();
        m_bdCriticalDamage_Level = m_bdCriticalDamage_Level * equip->StoryCD();
    }

    // 10. Pets.
    if (const QJNetwork_GameData* net = QJNetwork_GameData::Instance) {
        m_bdAttackDamage_Level = m_bdAttackDamage_Level * net->PetATK();
    }

    // 11. Buffs.
    if (gd != nullptr && buffsApply()) {
        // The buff is baked into the stored stat, so its end takes effect only when this method
        // runs again.
        if (gd->BuffTime_Attack() > 0.0f) m_bdAttackDamage_Level = m_bdAttackDamage_Level * 3.0;
        if (gd->BuffTime_MoveSpeed() > 0.0f) m_fMoveSpeed_Level *= 2.0f;
    }
}

// Contributes only while the skill is running, and only to this character itself unless the row
// targets all players. It adds to the scratch record without clearing it, so several characters'
// skills can stack.
void QJGameData_CharacterStory::addRunningSkillStats(uint32_t uiTargetID) {
    if (m_SkillTableData == nullptr || m_fCurrentSkillDuration <= 0.0f) return;
    if (uiTargetID != GetID() &&
        m_SkillTableData->m_STAT_TARGET != QJDataTable_Skill::eStatTarget::allplayers) {
        return;
    }
    QJGameData_Calc::cAttackStats* s = scratch();
    if (s == nullptr) return;
    for (const auto& stat : m_SkillTableData->m_aSTAT) {
        // The power-up scales the percentage, not the final factor: a stat of 50 with a multiplier
        // of 1.2 gives v = 60 and b = 1.6.
        const float v = stat.m_fValue * m_fSkilllMultiplier_PowerUp;
        const float b = 1.0f + v / 100.0f;
        // Types that applyBattleStat does not handle go to applyOwnSkillStat as a factor.
        if (!applyBattleStat(*s, stat.m_Type, v, b)) applyOwnSkillStat(static_cast<int32_t>(stat.m_Type), b);
    }
}

float QJGameData_CharacterStory::GetSkillCoolTimeFull() const {
    if (m_SkillTableData == nullptr) return 0.0f;
    // The table holds minutes and the result is in seconds: 10 minutes with a multiplier of 0.8
    // gives 480.
    return m_fSkillMultiplier_CoolTime * static_cast<float>(m_SkillTableData->m_COOLTIME) * 60.0f;
}

float QJGameData_CharacterStory::GetSkillDurationFull() const {
    if (m_SkillTableData == nullptr) return 0.0f;
    // The table value is already in seconds, so there is no factor of 60 as in the cooldown.
    return m_fSkilllMultiplier_Duration * static_cast<float>(m_SkillTableData->m_DURATION);
}

std::string QJGameData_CharacterStory::GetSkillName() const {
    return m_SkillTableData != nullptr ? std::string(m_SkillTableData->m_TEXT_NAME) : std::string();
}

std::string QJGameData_CharacterStory::GetSkillDesc() const {
    if (m_SkillTableData == nullptr) return {};
    const auto& stats = m_SkillTableData->m_aSTAT;
    const float p = m_fSkilllMultiplier_PowerUp;
    // Uses the same scaling as addRunningSkillStats, so the text shows the boosted values. A row
    // without stats shows 0, and stats after the second are not passed to the text.
    const float f1 = stats.empty() ? 0.0f : stats[0].m_fValue * p;
    if (stats.size() >= 2) {
        return ZBStringFormat::Format(m_SkillTableData->m_TEXT_DESC, GetSkillDurationFull(), f1,
                                      stats[1].m_fValue * p);
    }
    return ZBStringFormat::Format(m_SkillTableData->m_TEXT_DESC, GetSkillDurationFull(), f1);
}

std::string QJGameData_CharacterStory::GetSkillCoolTimeDesc() const {
    if (m_SkillTableData == nullptr) return {};
    return ZBStringFormat::Format(qjrecords::Text("SKILL_COOLTIME"),
                                  ZBMath::ToStringFromSecond(GetSkillCoolTimeFull()));
}

// A skill row of zero length reads as ratio 0 rather than a NaN that the gauges would cast.
float QJGameData_CharacterStory::GetCurrentSkillCoolTimeRatio() const {
    const float fFull = GetSkillCoolTimeFull();
    // After a skill runs out this starts below 1, since the cooldown excludes the time the skill
    // ran: 600 seconds full and 60 seconds of skill give 540 / 600 = 0.9.
    return fFull > 0.0f ? m_fCurrentSkillCoolTime / fFull : 0.0f;
}

float QJGameData_CharacterStory::GetCurrentSkillDurationRatio() const {
    // The full length uses the current multiplier, so a costume that changes it during a skill
    // shifts the ratio while the remaining time stays the same.
    const float fFull = GetSkillDurationFull();
    return fFull > 0.0f ? m_fCurrentSkillDuration / fFull : 0.0f;
}

// Does not test whether the skill is ready; the caller decides that. A call during the cooldown
// cancels it and starts a full duration.
void QJGameData_CharacterStory::StartSkill() {
    if (m_SkillTableData == nullptr) return;
    m_fCurrentSkillCoolTime = 0.0f;
    m_fCurrentSkillDuration = GetSkillDurationFull();
    markSaveChanged();
    // Comes after the timers are set, because the recalculation counts a skill only if its
    // remaining duration is above zero.
    onSkillStatChanged();
}

void QJGameData_CharacterStory::OnSkillTick(float fDeltaTime) {
    if (m_SkillTableData == nullptr) return;
    // The cooldown takes precedence, and at most one timer counts down per tick.
    if (m_fCurrentSkillCoolTime > 0.0f) {
        m_fCurrentSkillDuration = 0.0f;
        m_fCurrentSkillCoolTime -= fDeltaTime;
        // No recalculation is needed here: the bonuses already ended when the duration ran out.
        if (m_fCurrentSkillCoolTime <= 0.0f) {
            m_fCurrentSkillCoolTime = 0.0f;
            m_fCurrentSkillDuration = 0.0f;
        }
        markSaveChanged();
    } else if (m_fCurrentSkillDuration > 0.0f) {
        m_fCurrentSkillCoolTime = 0.0f;
        m_fCurrentSkillDuration -= fDeltaTime;
        // A skill of 60 seconds with a cooldown of 600 leaves 540 to wait. If both are equal,
        // nothing remains and the skill is ready at once. Time past the end of the skill is not
        // taken off the cooldown.
        if (m_fCurrentSkillDuration <= 0.0f) {
            // The cooldown counts from the skill's start.
            m_fCurrentSkillCoolTime = GetSkillCoolTimeFull() - GetSkillDurationFull();
            m_fCurrentSkillDuration = 0.0f;
            // The duration is already zero at this point, so the recalculation leaves this skill's
            // bonuses out.
            onSkillStatChanged();
        }
        markSaveChanged();
    }
}

void QJGameData_CharacterStory::onSkillStatChanged() {
    // All characters are recalculated because a skill that targets all players changes more than
    // its owner. The menu hooks follow so that they run after the new stats exist.
    if (QJGameData::Instance != nullptr) QJGameData::Instance->CalcAllCharactersAttackDamages();
    QJGameDataHooks::Get().Menu_OnSkillStatChanged();
    QJGameDataHooks::Get().Menu_SetTextAP();
}

void QJGameData_CharacterStory::AddLevel(uint64_t ulAddLevel) {
    markSaveChanged();
    // Read before the level changes, for the comparison at the end.
    const int32_t nGrade = GetLevelGrade();
    const uint64_t ulMax =
        m_PlayerTableData != nullptr ? m_PlayerTableData->m_MAX_LEVEL : std::numeric_limits<uint64_t>::max();
    // Compares without forming the sum, which could overflow. With a cap of 100 and level 95,
    // adding 10 tests 95 > 90 and gives 100. The first test keeps ulMax - ulAddLevel from wrapping
    // when the added amount exceeds the cap.
    m_ulLevel = (ulAddLevel > ulMax || m_ulLevel > ulMax - ulAddLevel) ? ulMax : m_ulLevel + ulAddLevel;
    CalcAttackStat();
    // The achievement check runs only when the grade changes, so a level gain within one grade
    // skips it.
    if (nGrade != GetLevelGrade() && QJGameData::Instance != nullptr) {
        QJGameData::Instance->CheckAchievementComplete(
            QJDataTable_Achievement::eAchievementType::check_maxnick);
    }
}
