#pragma once
// One building plot of a real-estate season: its building and level, the collect cycle that pays
// gold without a tap, the statue it becomes when the same owner builds in the next season, and the
// orb price preview of the building menu.

#include <array>
#include <cstdint>
#include <string>

#include "framework/ZBBigDouble.h"
#include "tables/QJDataTable_Building.h"

class QJGameData_Realty_Stage {
public:
    // A target level and the orbs needed to reach it.
    class cLevelAndNeedOrb {
    public:
        uint32_t m_uiLevel() const { return m_hwlLevel; }
        void Set_uiLevel(uint32_t ui) { m_hwlLevel = ui; }
        const ZBBigDouble& m_bdNeedOrb() const { return m_hwlNeedOrb; }
        void Set_bdNeedOrb(const ZBBigDouble& bd) { m_hwlNeedOrb = bd; }

        uint32_t m_hwlLevel = 0;
        ZBBigDouble m_hwlNeedOrb = ZBBigDouble::Zero;
    };
    using Row = QJDataTable_Building::QJBuildingTableData;

    void InitializeRealtyStage(uint32_t uiSeason, uint32_t uiStage);
    void SetParentStage(QJGameData_Realty_Stage* parent) { m_parentStage = parent; }

    uint32_t GetSeasonID() const { return m_uiSeason; }
    uint32_t GetStageID() const { return m_uiStage; }
    uint32_t GetBuildingID() const { return m_hwlBuildingID; }
    uint32_t GetBuildingLevel() const { return m_hwlBuildingLevel; }
    uint32_t GetBuildingMaxLevel() const { return m_hwlBuildingMaxLevel; }
    float GetTotalBuildingTime() const { return m_hwlTotalBuildingTime; }
    float GetBuildingTime() const { return m_hwlBuildingTime; }
    bool GetNeedCollect() const { return m_bNeedCollect; }
    bool IsStatue() const { return m_bIsStatue; }
    QJGameData_Realty_Stage* GetParentStage() const { return m_parentStage; }
    const Row* GetDataTable() const { return m_tableData; }
    bool IsMaxLevel() const;

    void BuildingSetLevel(uint32_t uiNewLevel);
    void SetBuildingData(uint32_t uiLevel, float fTime);
    void SetStatue();
    void CheckParentStatue();
    void CalcMaxLevel();
    void CalcTotalBuildingTime();

    void OnTick(float fDeltaTime);
    ZBBigDouble OnTimeSpan(float fDeltaTime);
    ZBBigDouble CollectGold(bool bEffectedBySkill);

    ZBBigDouble GetCollectGold() const;
    // One cycle's gold, with the building skill's rise when it counts and runs.
    ZBBigDouble GetCycleGold(bool bEffectedBySkill) const;
    ZBBigDouble GetAddedCollectGold_NextLevel() const;
    ZBBigDouble GetCollectGoldPerSecond() const;
    float GetBuildingAmount() const;
    std::string GetBuildingTimeString() const;
    uint32_t GetBuildingSubID() const;
    std::string GetBuildingName() const;
    std::string GetBuildingDetail() const;
    std::string GetStatueName() const;
    std::string GetStatueDesc() const;
    std::string GetStatueTargetName() const;
    std::string GetDescString_CollectGold() const;

    void CalcArrayLevelAndNeedOrb(uint32_t uiLevelFrom, uint32_t uiLevelTo);
    ZBBigDouble GetNeedOrb_To(uint32_t uiLevel) const;
    const std::array<cLevelAndNeedOrb, 10>& GetArrayLevelAndNeedOrb() const { return m_aLevelAndNeedOrb; }

    void playSound_CollectCoins() const;

private:
    std::string ownerName() const;
    void creditGold(const ZBBigDouble& bdGold);

    uint32_t m_uiSeason = 0;
    uint32_t m_uiStage = 0;
    QJGameData_Realty_Stage* m_parentStage = nullptr;
    bool m_bIsStatue = false;
    uint32_t m_hwlBuildingID = 0;
    uint32_t m_hwlBuildingMaxLevel = 0;
    uint32_t m_hwlBuildingLevel = 0;
    float m_hwlTotalBuildingTime = 0;
    float m_hwlBuildingTime = 0;
    bool m_bNeedCollect = false;
    const Row* m_tableData = nullptr;
    std::array<cLevelAndNeedOrb, 10> m_aLevelAndNeedOrb{};
    // One error per plot for a cycle of 0 or less, so a bad row never floods the log.
    bool m_bLoggedBadCycle = false;
};
