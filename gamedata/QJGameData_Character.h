#pragma once
// The game-data record of one fighter of any kind: level, hit points, attack stats in three layers
// (level, upgrade tree, total), DPS, next-level price, the ten-row level-up preview and costumes.
// Subclasses bind it to their table row and fill the level layer.
//
// What the records call on the player state (QJGameData::Instance, tested for null):
//   double GetGraceOfPigVal_{r,d}_attackdamage_percent(), _{r,d}_criticaldamage_percent(),
//          _dropgold_percent(), _buildinggold_percent();  float _{r,d}_attackspeed_percent(),
//          _{r,d}_criticalprobability();  bool CanUseCP2CD();  bool HaveBlessOfPigItemType(eType);
//   void CalcBlessOfPigAttackStats(QJGameData_Character*, QJGameData::eGameModeForBOP {storymode,
//        paralleldevildom});  void CalcSkillAttackStats_forRaider(uint32_t) / _forDefender(uint32_t);
//   double GetGloryStoryAttack(uint32_t), GetGloryParallelLevel(uint32_t);
//   float BuffTime_Attack(), BuffTime_MoveSpeed();  ListRealty_Season() (iterable of season pointers);
//   GetGameData_RealtyStage(season, plot) -> const QJGameData_Realty_Stage*;
//   void CalcAllCharactersAttackDamages();  void CheckAchievementComplete(eAchievementType);
//   void AddAchievementDailyProgress(eAchievementDailyType);  void ResetStatisticsShowTime();
//   void SetChanged_ra(), _df(), _Achievement(), _AchievementOs(), _AchievementDaily(), _Story(), _Seal();
//   uint32_t DungeonStage(), GetCurrentTotalStage(), GetCurrentSeasonID_Real();
//   QJGameData_Statistics& Statistics();  ListRaider(), ListDefender() (iterables of record pointers);
//   GetRaiderGameData(uint32_t), GetDefenderGameData(uint32_t) -> record pointer or null.
// A recompute may run many times a frame and must allocate nothing after its first call
// (bench/gamedata_records counts it); every call above sits inside it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ZBBigDouble.h"

class QJGameData_Character {
public:
    enum class eCharacterType : int32_t { Raider = 0, Defender = 1, Monster = 2, NPC = 3, Pet = 4 };

    // One row of the level-up preview.
    struct cLevelAndNeedGold {
        uint64_t m_ulLevel = 0;
        ZBBigDouble m_bdNeedGold = ZBBigDouble::Zero;
        ZBBigDouble m_bdIncDPS = ZBBigDouble::Zero;
    };
    static constexpr int kPreviewRows = 10;

    QJGameData_Character() = default;
    virtual ~QJGameData_Character() = default;
    QJGameData_Character(const QJGameData_Character&) = delete;
    QJGameData_Character& operator=(const QJGameData_Character&) = delete;

    // Virtual operations, in slot order.
    virtual float CurrentSkillCoolTime() const { return 0.0f; }
    virtual void SetCurrentSkillCoolTime(float fValue) { (void)fValue; }
    virtual float CurrentSkillDuration() const { return 0.0f; }
    virtual void SetCurrentSkillDuration(float fValue) { (void)fValue; }
    virtual void InitializeCharacter(uint32_t uiID, uint64_t ulLevel) = 0;
    virtual std::string GetCharacterName() const = 0;
    virtual std::string GetCharacterPrefabName() const = 0;
    virtual std::string GetProjectilePrefabName() const = 0;
    virtual uint32_t GetID() const = 0;
    virtual uint32_t GetFaceID() const = 0;
    virtual uint32_t GetTableDataBoss() const { return 0; }
    virtual std::string GetCharacterID() const = 0;

protected:
    virtual void setAttackStat_Level() = 0;

public:
    virtual bool IsMaxLevel() const { return false; }
    virtual float GetAttackRange() const { return m_fAttackRange; }
    virtual float GetMoveSpeed() const { return m_fMoveSpeed; }
    virtual float GetMoveSpeed_OnePunch() const;
    virtual bool IsNoDamage() const { return true; }
    virtual bool IsSkillNoDamage() const { return false; }
    virtual bool IsTaunt() const { return false; }
    virtual std::string GetSkillName() const { return {}; }
    virtual std::string GetSkillDesc() const { return {}; }
    virtual std::string GetSkillCoolTimeDesc() const { return {}; }
    virtual float GetCurrentSkillCoolTimeRatio() const { return 0.0f; }
    virtual float GetCurrentSkillDurationRatio() const { return 0.0f; }
    virtual void StartSkill() {}
    virtual int32_t GetLevelGrade() const { return 0; }
    virtual uint32_t getCostumeIdFromCostumeSlotId(uint32_t uiSlotID) const {
        (void)uiSlotID;
        return 1;
    }
    virtual uint32_t getCostumeSlotIdFromCostumeId(uint32_t uiCostumeID) const {
        (void)uiCostumeID;
        return 1;
    }

protected:
    virtual void backup_oldAD() {}
    virtual void restore_oldAD() {}
    virtual void makeParallelStats() { m_dParallelLevel = 1.0; }

public:
    virtual void SetParallelScale(float fScale);

protected:
    virtual float getOrgSizeRadius() const { return 20.0f; }

public:
    // Plain reads.
    uint64_t GetLevel() const { return m_ulLevel; }
    eCharacterType GetCharacterType() const { return m_characterType; }
    const ZBBigDouble& GetHP_Max() const { return m_bdHP_Max; }
    const ZBBigDouble& GetHP_Current() const { return m_bdHP_Current; }
    float GetScale() const { return m_fScale; }
    float GetSizeRadius() const { return m_fSizeRadius; }
    float GetViewRange() const { return m_fViewRange; }
    const ZBBigDouble& GetAttackDamage() const { return m_bdAttackDamage; }
    const ZBBigDouble& GetAttackDamage_Level() const { return m_bdAttackDamage_Level; }
    const ZBBigDouble& GetAttackDamage_Additional() const { return m_bdAttackDamage_Additional; }
    const ZBBigDouble& GetAttackDamage_Critical() const { return m_bdAttackDamage_Critical; }
    float GetAttackDelay() const { return m_fAttackDelay; }
    float GetAttackSpeed() const { return m_fAttackSpeed; }
    float GetAttackSpeed_Level() const { return m_fAttackSpeed_Level; }
    float GetAttackSpeed_Additional() const { return m_fAttackSpeed_Additional; }
    float GetCriticalProbability() const { return m_fCriticalProbability; }
    float GetCriticalProbability_Level() const { return m_fCriticalProbability_Level; }
    float GetCriticalProbability_Additional() const { return m_fCriticalProbability_Additional; }
    const ZBBigDouble& GetCriticalDamage() const { return m_bdCriticalDamage; }
    const ZBBigDouble& GetCriticalDamage_Level() const { return m_bdCriticalDamage_Level; }
    const ZBBigDouble& GetCriticalDamage_Additional() const { return m_bdCriticalDamage_Additional; }
    float GetMoveSpeed_Level() const { return m_fMoveSpeed_Level; }
    float GetMoveSpeed_Additional() const { return m_fMoveSpeed_Additional; }
    float GetMultiTarget() const { return m_fMultiTarget; }
    double GetDefence() const { return m_dDefence; }
    double GetHPSteal() const { return m_dHPSteal; }
    double GetHPRegen() const { return m_dHPRegen; }
    double GetParallelLevel() const { return m_dParallelLevel; }
    const ZBBigDouble& GetDPS() const { return m_bdDPS; }
    const ZBBigDouble& GetNeedGold_ToNextLevel() const { return m_bdNeedGold_ToNextLevel; }
    const ZBBigDouble& GetIncDPS_ToNextLevel() const { return m_bdIncDPS_NextLevel; }
    uint32_t GetCurrentCostumeSlotID() const { return m_uiCurrentCostumeSlotID; }
    const std::vector<uint32_t>& GetBoughtCostumeList() const { return m_listBoughtCostume; }
    int32_t GetBoughtCostumeCount() const { return static_cast<int32_t>(m_listBoughtCostume.size()); }
    bool IsCalcArrayLevelAndNeedGold() const { return m_bCalcArrayLevelAndNeedGold; }
    bool IsParallelMode() const { return m_bIsParallelMode; }
    void SetIsParallelMode(bool bValue) { m_bIsParallelMode = bValue; }

    // Hit points.
    void AddHP_Current(double dAdd);
    ZBBigDouble SubtractHP_Current(const ZBBigDouble& bdSubtract);
    void ForceSetHP_Current(const ZBBigDouble& bdHP);

    // Stats and level-up.
    void CalcAttackStat();
    void CalcNeedGold_ToNextLevel();
    void CalcNeedGold_ToNextLevel_forAutoLevelup();
    void CalcArrayLevelAndNeedGold(uint64_t ulLevelFrom, uint64_t ulLevelTo);
    ZBBigDouble GetNeedGold_To(uint64_t ulLevel) const;
    ZBBigDouble GetIncDPS_To(uint64_t ulLevel) const;

    // Costumes.
    void SetCurrentCostumeSlotID(uint32_t uiSlotID) { m_uiCurrentCostumeSlotID = uiSlotID; }
    uint32_t GetCurrentCostumeID() const { return getCostumeIdFromCostumeSlotId(m_uiCurrentCostumeSlotID); }
    void ClearBoughtCostumeList() { m_listBoughtCostume.clear(); }
    void AddBoughtCostume(uint32_t uiCostumeID);
    bool IsBoughtCostume(uint32_t uiCostumeID) const;
    void CheckCostumeValidate();

protected:
    // Costume lookup shared by raiders, defenders and side-mode players (their character's rows).
    uint32_t lookupCostumeIdFromSlotId(uint32_t uiSlotID) const;
    uint32_t lookupCostumeSlotIdFromId(uint32_t uiCostumeID) const;
    // Level grade of raiders and defenders: level / 100, 10 from level 1000.
    int32_t levelGradeOf() const;
    // The ten preview rows, made by the raider and defender set-up.
    void makePreviewRows();
    // Applies one bonus source's factors and additions to the level layer.
    void multAttackStat_Level(float fMultATK, float fMultASPD, float fAddP, float fMultCD, float fMultMSPD,
                              float fAddMT);

    eCharacterType m_characterType = eCharacterType::Raider;
    uint64_t m_ulLevel = 0;
    ZBBigDouble m_bdHP_Max = ZBBigDouble::Zero;
    ZBBigDouble m_bdHP_Current = ZBBigDouble::Zero;
    float m_fScale = 0.0f;
    float m_fSizeRadius = 0.0f;
    float m_fAttackRange = 0.0f;
    float m_fViewRange = 0.0f;
    ZBBigDouble m_bdDPS = ZBBigDouble::Zero;
    ZBBigDouble m_bdAttackDamage = ZBBigDouble::Zero;
    ZBBigDouble m_bdAttackDamage_Level = ZBBigDouble::Zero;
    ZBBigDouble m_bdAttackDamage_Additional = ZBBigDouble::Zero;
    float m_fAttackSpeed = 0.0f;
    float m_fAttackSpeed_Level = 0.0f;
    float m_fAttackSpeed_Additional = 0.0f;
    float m_fAttackDelay = 0.0f;
    double m_dDefence = 0.0;
    double m_dHPSteal = 0.0;
    double m_dHPRegen = 0.0;
    float m_fCriticalProbability = 0.0f;
    float m_fCriticalProbability_Level = 0.0f;
    float m_fCriticalProbability_Additional = 0.0f;
    ZBBigDouble m_bdCriticalDamage = ZBBigDouble::Zero;
    ZBBigDouble m_bdCriticalDamage_Level = ZBBigDouble::Zero;
    ZBBigDouble m_bdCriticalDamage_Additional = ZBBigDouble::Zero;
    ZBBigDouble m_bdAttackDamage_Critical = ZBBigDouble::Zero;
    float m_fMoveSpeed = 0.0f;
    float m_fMoveSpeed_Level = 0.0f;
    float m_fMoveSpeed_Additional = 0.0f;
    float m_fMultiTarget = 0.0f;
    double m_dParallelLevel = 0.0;
    std::vector<uint32_t> m_listBoughtCostume;
    uint32_t m_uiCurrentCostumeSlotID = 1;
    ZBBigDouble m_bdNeedGold_ToNextLevel = ZBBigDouble::Zero;
    ZBBigDouble m_bdIncDPS_NextLevel = ZBBigDouble::Zero;
    // Absent (false) until a raider or defender set-up makes the ten rows.
    bool m_bHaveLevelAndNeedGold = false;
    std::array<cLevelAndNeedGold, kPreviewRows> m_aLevelAndNeedGold{};
    bool m_bIsParallelMode = false;
    bool m_bCalcArrayLevelAndNeedGold = false;
};
