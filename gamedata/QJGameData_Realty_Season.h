#pragma once
// One real-estate season: the ten building plots that open as the dungeon passes their number in
// that season, with their parents in the previous season.

#include <array>
#include <cstdint>

#include "framework/ZBBigDouble.h"
#include "gamedata/QJGameData_Realty_Stage.h"

class QJGameData_Realty_Season {
public:
    static constexpr uint32_t kStageCount = 10;

    void InitializeRealtySeason(uint32_t uiSeason, QJGameData_Realty_Season* parentSeason);

    uint32_t GetSeasonID() const { return m_uiSeason; }
    // Plot 1 to 10; null for any other number.
    QJGameData_Realty_Stage* GetStage(uint32_t uiStage);
    const QJGameData_Realty_Stage* GetStage(uint32_t uiStage) const;

    void OnTick(float fDeltaTime);
    ZBBigDouble OnTimeSpan(float fDeltaTime);
    void CalcTotalBuildingTime();
    bool IsAutoCollect() const { return true; }
    ZBBigDouble GetCollectGoldPerSecond() const;

private:
    uint32_t m_uiSeason = 0;
    std::array<QJGameData_Realty_Stage, kStageCount> m_aStage{};
};
