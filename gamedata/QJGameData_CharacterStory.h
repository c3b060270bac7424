#pragma once
// What the story-mode raider and defender records share: the table row and story skill, the
// story stat pipeline with its cached base attack damage, the skill timers and the level-up.
// The two kinds differ only in the hooks at the bottom.

#include <cstdint>
#include <string>

#include "gamedata/QJGameData_Character.h"
#include "tables/QJDataTable_Skill.h"

class QJPlayerTableData;

class QJGameData_CharacterStory : public QJGameData_Character {
public:
    float CurrentSkillCoolTime() const override { return m_fCurrentSkillCoolTime; }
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
    bool IsMaxLevel() const override;
    std::string GetSkillName() const override;
    std::string GetSkillDesc() const override;
    std::string GetSkillCoolTimeDesc() const override;
    float GetCurrentSkillCoolTimeRatio() const override;
    float GetCurrentSkillDurationRatio() const override;
    void StartSkill() override;
    int32_t GetLevelGrade() const override { return levelGradeOf(); }
    uint32_t getCostumeIdFromCostumeSlotId(uint32_t uiSlotID) const override {
        return lookupCostumeIdFromSlotId(uiSlotID);
    }
    uint32_t getCostumeSlotIdFromCostumeId(uint32_t uiCostumeID) const override {
        return lookupCostumeSlotIdFromId(uiCostumeID);
    }

    const QJPlayerTableData* GetDataTable() const { return m_PlayerTableData; }
    void AddLevel(uint64_t ulAddLevel);
    void OnSkillTick(float fDeltaTime);

    // Full cooldown and duration in seconds, with the costume multipliers.
    float GetSkillCoolTimeFull() const;
    float GetSkillDurationFull() const;

protected:
    void setAttackStat_Level() override;
    void backup_oldAD() override;
    void restore_oldAD() override;
    float getOrgSizeRadius() const override;

    // This record's running skill folds into the scratch record (and the defender's own factors).
    void addRunningSkillStats(uint32_t uiTargetID);

    // What differs between raiders and defenders.
    virtual const QJPlayerTableData* findRow(uint32_t uiID) const = 0;
    virtual eCharacterType kindForID(uint32_t uiID) const = 0;
    virtual const char* prefabFolder() const = 0;
    virtual void resetSkillFactors() {}
    virtual void calcRealtyStatueAttackStats() = 0;
    virtual void collectSkillStats() = 0;
    virtual bool buffsApply() const = 0;
    virtual void markSaveChanged() = 0;
    // A running skill's stat that is not one of the shared six (ORB_UP, BUILDINGGOLD_UP).
    virtual void applyOwnSkillStat(int32_t nType, float fBonus) { (void)nType, (void)fBonus; }

    const QJPlayerTableData* m_PlayerTableData = nullptr;
    const QJDataTable_Skill::QJSkillTableData* m_SkillTableData = nullptr;  // may be absent
    float m_fCurrentSkillCoolTime = 0.0f;
    float m_fCurrentSkillDuration = 0.0f;
    float m_fSkillMultiplier_CoolTime = 1.0f;
    float m_fSkilllMultiplier_Duration = 1.0f;
    float m_fSkilllMultiplier_PowerUp = 1.0f;
    uint64_t m_ulOldLevel = 0;
    uint64_t m_ulBackupOldLevel = 0;
    ZBBigDouble m_bdOldAttackDamage = ZBBigDouble::Zero;
    ZBBigDouble m_bdBackupOldAttackDamage = ZBBigDouble::Zero;

private:
    void onSkillStatChanged();
};
