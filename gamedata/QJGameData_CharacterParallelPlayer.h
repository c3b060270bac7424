/*
 * Declares a character record that holds its own table row, skill row, skill timers and skill
 * multipliers. It derives directly from QJGameData_Character and not from
 * QJGameData_CharacterStory, so a change to the skill code there does not reach this class.
 * InitializeCharacter, the getters and StartSkill override the base interface and can be reached
 * through it. What a skill grants is read back as state, through two timers and two flags.
 */
#pragma once
// The side-mode record of a raider or defender: stats from a fractional parallel level, a timed
// party skill (taunt, no-damage, heal, buffs), a scale for raid figures and an attack-range cap.

#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/QJGameData_Character.h"
#include "tables/QJDataTable_Skill.h"

class QJPlayerTableData;

class QJGameData_CharacterParallelPlayer : public QJGameData_Character {
public:
    float CurrentSkillCoolTime() const override { return m_fCurrentSkillCoolTime; }
    // Stores the value as given, with no clamp and no recalculation of stats, so the caller must
    // pass a value that fits the other timer.
    void SetCurrentSkillCoolTime(float fValue) override { m_fCurrentSkillCoolTime = fValue; }
    float CurrentSkillDuration() const override { return m_fCurrentSkillDuration; }
    void SetCurrentSkillDuration(float fValue) override { m_fCurrentSkillDuration = fValue; }

    void InitializeCharacter(uint32_t uiID, uint64_t ulLevel) override;
    std::string GetCharacterName() const override;
    std::string GetCharacterPrefabName() const override;
    std::string GetProjectilePrefabName() const override;
    uint32_t GetID() const override;
    uint32_t GetFaceID() const override;
    std::string GetCharacterID() const override;
    // Constant, whatever the skill does. Immunity granted by a skill shows in IsSkillNoDamage
    // instead.
    bool IsNoDamage() const override { return false; }
    bool IsSkillNoDamage() const override { return m_bNodamage; }
    bool IsTaunt() const override { return m_bTaunt; }
    std::string GetSkillName() const override;
    std::string GetSkillDesc() const override;
    std::string GetSkillCoolTimeDesc() const override;
    float GetCurrentSkillCoolTimeRatio() const override;
    float GetCurrentSkillDurationRatio() const override;
    void StartSkill() override;
    uint32_t getCostumeIdFromCostumeSlotId(uint32_t uiSlotID) const override {
        return lookupCostumeIdFromSlotId(uiSlotID);
    }
    uint32_t getCostumeSlotIdFromCostumeId(uint32_t uiCostumeID) const override {
        return lookupCostumeSlotIdFromId(uiCostumeID);
    }
    void SetParallelScale(float fScale) override;

    double GetBaseATK() const;
    std::string GetSkillDescParallel() const;
    std::string GetSkillCoolTimeDescParallel() const;
    // Null until a row has been assigned, so check it before use.
    const QJPlayerTableData* GetDataTable() const { return m_PlayerTableData; }

    void ResetInstanceDatas();
    void OnSkillTick(float fDeltaTime);
    // Folds this record's running skill into the scratch record for party member uiPlayerID.
    void CalcSkillAttackStats(uint32_t uiPlayerID);
    void MakeParallelSkillStats();
    void onSkillCoolTimeFinished();

protected:
    void setAttackStat_Level() override;
    void makeParallelStats() override;
    float getOrgSizeRadius() const override;

private:
    float getSkillCoolTime() const;
    float getSkillDuration() const;
    std::string formatSkillDesc(std::string_view strFormat) const;
    void calcCostumeAttackStats();
    void calcCostumeAttackStats_Parallel();
    void onSkillDurationFinished();
    void onSkillStatChanged();

    // Both rows are borrowed: the pointers are to const data and the class declares no destructor
    // that would free them.
    const QJPlayerTableData* m_PlayerTableData = nullptr;
    const QJDataTable_Skill::QJSkillTableData* m_SkillTableData = nullptr;
    float m_fCurrentSkillCoolTime = 0.0f;
    float m_fCurrentSkillDuration = 0.0f;
    // The three multipliers start at 1, which leaves a multiplied value unchanged.
    float m_fSkillMultiplier_CoolTime = 1.0f;
    float m_fSkilllMultiplier_Duration = 1.0f;
    float m_fSkilllMultiplier_PowerUp = 1.0f;
    // Read through IsTaunt and IsSkillNoDamage. Both start false, so a fresh record reports
    // neither effect.
    bool m_bTaunt = false;
    bool m_bNodamage = false;
    float m_fMaxAttackRange = 220.0f;
};
