#pragma once
// The balance formulas of the idle economy: the balance constants with their built-in values, and
// every monster HP, attack damage, level-up price, reward, land value and pig-show figure as big
// numbers. Also the shared scratch record through which one bonus source reaches a fighter.

#include <array>
#include <cstdint>
#include <string>

#include "framework/ZBBigDouble.h"
#include "gamedata/QJGameData_Realty_Stage.h"
#include "tables/QJStatBonus.h"

class QJGameData_Calc {
public:
    using eStatBonusType = QJStatBonusType;
    using cStatBonus = QJStatBonus;

    // One bonus source's factors (neutral 1) and additions (neutral 0), summed for one fighter.
    class cAttackStats {
    public:
        cAttackStats() { ClearDatas(); }
        void ClearDatas();

        float m_fATK = 1;
        float m_ASPD = 1;
        float m_CP = 0;
        float m_CD = 1;
        float m_MSPD = 1;
        float m_addMSPD = 0;
        float m_MT = 0;
        float m_DEF = 1;
        float m_TAUNT = 0;
        float m_NODAMAGE = 0;
        float m_addATK = 0;
        float m_addHP = 0;
        float m_addDEF = 0;
        float m_PLV = 0;
    };

    // The balance constants; each field is read from the balance dictionary under its own name.
    class cCalcValues {
    public:
        double hp_1 = 100;
        std::array<double, 10> hp_arg{1.15, 1.1, 1.08, 1.07, 1.07, 1.05, 1.05, 1.05, 1.05, 1.05};
        double hp_bossmult = 15;
        double attackdamage_1 = 34;
        uint64_t attackdamage_levelmult = 3;
        std::array<double, 10> attackdamage_arg{1.14, 1.09, 1.08, 1.06, 1.06, 1.04, 1.04, 1.04, 1.04, 1.04};
        double levelupgold_1 = 200;
        double levelupgold_arg = 1.404928;
        uint64_t levelupgold_ex_start = 1000;
        uint64_t levelupgold_ex_step = 1000;
        double levelupgold_ex_addarg = 0.03;
        double monsterdropgold_1 = 300;
        double monsterdropgold_arg = 1.056;
        float monsterdropgold_multmin = 2;
        float monsterdropgold_multmax = 4;
        std::array<int32_t, 4> orb_ratio{50, 30, 15, 5};
        double orb_1 = 1;
        double orb_arg = 1.086;
        float orb_multmin = 1;
        float orb_multmax = 2;
        double broker_commission = 1.2;
        double landvalue_1 = 1;
        double landvalue_orb_arg = 1.42;
        double landvalue_orb_arg_300 = 1.56;
        double landvalue_orb_arg_400 = 1.7;
        double landvalue_gold_arg = 1.5;
        double pigtail_100 = 200;
        std::array<double, 10> pigtail_arg{1.02, 1.02, 1.02, 1.02, 1.01, 1.005, 1.005, 1.004, 1.004, 1.004};
        uint64_t pigtail_boss = 8;
        uint64_t pigtail_lastboss = 20;
        float pigshow_time = 180;
        int32_t pigshow_percent_gold = 60;
        int32_t pigshow_percent_pigtail = 40;
        double pigshow_gold_1 = 2000;
        double pigshow_gold_arg = 1.116;
        double pigshow_pigtail_1 = 2;
        std::array<double, 10> pigshow_pigtail_arg{1.02,  1.02,  1.02,  1.02,  1.01,
                                                   1.005, 1.005, 1.004, 1.004, 1.004};
        float boss_timelimit = 60;
        uint32_t boss_timeover_returndist = 2;
    };

    // Set by Initialize; null before the game scene made one.
    static QJGameData_Calc* Instance;

    QJGameData_Calc();
    ~QJGameData_Calc();
    QJGameData_Calc(const QJGameData_Calc&) = delete;
    QJGameData_Calc& operator=(const QJGameData_Calc&) = delete;

    // Publishes the instance, clears the scratch record and reads the constants.
    void Initialize();
    void makeCalcValues();

    const cCalcValues& CalcValues() const { return m_calcValues; }
    // Tests and tools: the constants as the formulas see them.
    cCalcValues& MutableCalcValues() { return m_calcValues; }

    double GetBossHPMult() const { return m_calcValues.hp_bossmult; }
    float GetMonsterDropGold_MultMin() const { return m_calcValues.monsterdropgold_multmin; }
    float GetMonsterDropGold_MultMax() const { return m_calcValues.monsterdropgold_multmax; }
    float GetOrb_MultMin() const { return m_calcValues.orb_multmin; }
    float GetOrb_MultMax() const { return m_calcValues.orb_multmax; }
    float GetBoss_TimeLimit() const { return m_calcValues.boss_timelimit; }
    uint32_t GetBoss_TimeOver_ReturnDist() const { return m_calcValues.boss_timeover_returndist; }

    // Monster level of the current wave: stage x 10 + target / 10 - 10, 1 when that is 0.
    uint64_t GetCurrentMonsterLevel() const;
    ZBBigDouble GetHPByLevel(uint64_t ulLevel);
    ZBBigDouble GetCurrentMonsterHP();

    ZBBigDouble GetAttackDamageByLevel(uint64_t ulLevel, uint64_t ulOldLevel,
                                       const ZBBigDouble& bdOldAD) const;

    ZBBigDouble GetLevelUpGoldByLevel(uint64_t ulLevel) const;
    ZBBigDouble GetLevelUpGoldByLevel_noGraceOfPig(uint64_t ulLevel) const;

    ZBBigDouble GetMonsterDropGoldByLevel(uint64_t ulLevel) const;
    ZBBigDouble GetMonsterDropGoldByLevel_noGraceOfPig(uint64_t ulLevel) const;
    ZBBigDouble GetCurrentMonsterDropGold() const;

    ZBBigDouble GetCurrentPigTailCount() const;
    ZBBigDouble GetPigTailCountByLevel(uint64_t ulLevel) const;

    ZBBigDouble GetOrbCountByLevel(uint64_t ulLevel) const;
    ZBBigDouble GetOrbCountByLevel_noGraceOfPig(uint64_t ulLevel) const;
    ZBBigDouble GetCurrentOrbCount() const;
    int32_t GetOrbTypeByMonsterID(uint32_t uiMonsterID) const;

    // Level and orb price of one building step (level 0 or 1 costs nothing).
    QJGameData_Realty_Stage::cLevelAndNeedOrb GetBuildingPrice(uint32_t uiBuildingID, uint32_t uiLevel,
                                                               uint32_t uiSeason, uint32_t uiStage) const;
    float GetBuildingTime(uint32_t uiBuildingID) const;
    ZBBigDouble GetBuildingCollectGold(uint32_t uiBuildingID, uint32_t uiLevel, uint32_t uiSeason,
                                       uint32_t uiStage) const;
    ZBBigDouble getLandValueOrb_sub(uint32_t uiStageCount, uint32_t uiSeason) const;
    ZBBigDouble getLandValueGold_sub(uint32_t uiStageCount) const;

    float GetPigshow_Time() const;
    bool ChoicePigShowDrop_DropPigTail() const;
    ZBBigDouble GetPigShow_DropGold() const;
    ZBBigDouble GetPigShow_PigTail() const;
    ZBBigDouble getPigShow_PigTail_sub(uint64_t ulLevel) const;
    ZBBigDouble GetPigTail_Boss() const;
    ZBBigDouble GetPigTail_LastBoss() const;

    // base^exponent as a big number: the double power while it is finite, else computed in
    // big-number space so high seasons never turn into infinity.
    static ZBBigDouble PowBig(double dBase, double dExponent);

    cAttackStats m_AttackStats;

private:
    // The band factor of a ten-entry array for level i.
    static double bandFactor(const std::array<double, 10>& a, uint64_t i);
    // The value at ulLevel of a walk worth dBase up to ulBaseLevel and multiplied by each level's
    // band factor above it; continues from the one-entry cache when that lies at or below ulLevel.
    static ZBBigDouble cachedBandWalk(uint64_t ulLevel, uint64_t ulBaseLevel, double dBase,
                                      const std::array<double, 10>& arg, uint64_t& ulCacheLevel,
                                      ZBBigDouble& bdCacheValue);
    uint32_t buildingStageCount(uint32_t uiLevel, uint32_t uiSeason, uint32_t uiStage) const;

    // Readers of the balance dictionary.
    void setTextCalc_double(double& d, const char* key);
    void setTextCalc_doubleArray(std::array<double, 10>& a, const char* key);
    void setTextCalc_ulong(uint64_t& ul, const char* key);
    void setTextCalc_float(float& f, const char* key);
    void setTextCalc_intArray(std::array<int32_t, 4>& a, const char* key);
    void setTextCalc_int(int32_t& n, const char* key);
    void setTextCalc_uint(uint32_t& ui, const char* key);

    cCalcValues m_calcValues;
    std::array<uint32_t, 4> m_aMonsterID{2001, 2003, 2004, 2002};
    uint64_t m_ulLevel_GetHPByLevel = 0;
    ZBBigDouble m_hwlHP_GetHPByLevel = ZBBigDouble::Zero;
    // One-entry caches of the two pig-tail walks, so repeated asks cost nothing.
    mutable uint64_t m_ulLevel_PigTail = 0;
    mutable ZBBigDouble m_bdPigTail = ZBBigDouble::Zero;
    mutable uint64_t m_ulLevel_PigShow = 0;
    mutable ZBBigDouble m_bdPigShow = ZBBigDouble::Zero;
    mutable bool m_bLoggedZeroStep = false;
};
