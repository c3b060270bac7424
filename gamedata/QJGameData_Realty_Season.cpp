/*
 * Builds one season's plots and fans ticks, time spans and totals out to them. Initialization
 * links each plot to the previous season's plot with the same owner, and those links are plain
 * pointers into the parent season's array. The parent season must therefore be initialized first
 * and stay at its address.
 */
#include "gamedata/QJGameData_Realty_Season.h"

void QJGameData_Realty_Season::InitializeRealtySeason(uint32_t uiSeason,
                                                      QJGameData_Realty_Season* parentSeason) {
    m_uiSeason = uiSeason;
    for (uint32_t k = 0; k < kStageCount; ++k) {
        QJGameData_Realty_Stage& stage = m_aStage[k];
        stage.InitializeRealtyStage(uiSeason, k + 1);
        // InitializeRealtyStage has already cleared the parent, so skipping here leaves the plot
        // without one.
        if (parentSeason == nullptr || stage.GetDataTable() == nullptr) continue;
        // The parent is the previous season's plot of the same owner; the last match wins.
        QJGameData_Realty_Stage* parent = nullptr;
        for (uint32_t j = 1; j <= kStageCount; ++j) {
            QJGameData_Realty_Stage* candidate = parentSeason->GetStage(j);
            if (candidate->GetDataTable() != nullptr &&
                candidate->GetDataTable()->m_OWNER == stage.GetDataTable()->m_OWNER)
                parent = candidate;
        }
        stage.SetParentStage(parent);
    }
}

QJGameData_Realty_Stage* QJGameData_Realty_Season::GetStage(uint32_t uiStage) {
    // Plots count from 1 while the array counts from 0; plot 0 gives null instead of wrapping.
    return uiStage >= 1 && uiStage <= kStageCount ? &m_aStage[uiStage - 1] : nullptr;
}

const QJGameData_Realty_Stage* QJGameData_Realty_Season::GetStage(uint32_t uiStage) const {
    return uiStage >= 1 && uiStage <= kStageCount ? &m_aStage[uiStage - 1] : nullptr;
}

void QJGameData_Realty_Season::OnTick(float fDeltaTime) {
    for (QJGameData_Realty_Stage& stage : m_aStage)
        stage.OnTick(fDeltaTime);
}

ZBBigDouble QJGameData_Realty_Season::OnTimeSpan(float fDeltaTime) {
    ZBBigDouble sum = ZBBigDouble::Zero;
    // Each plot credits its own gold while it is being summed. The total is for reporting, and
    // crediting it again would pay twice.
    for (QJGameData_Realty_Stage& stage : m_aStage)
        sum += stage.OnTimeSpan(fDeltaTime);
    return sum;
}

void QJGameData_Realty_Season::CalcTotalBuildingTime() {
    for (QJGameData_Realty_Stage& stage : m_aStage)
        stage.CalcTotalBuildingTime();
}

ZBBigDouble QJGameData_Realty_Season::GetCollectGoldPerSecond() const {
    ZBBigDouble sum = ZBBigDouble::Zero;
    for (const QJGameData_Realty_Stage& stage : m_aStage)
        sum += stage.GetCollectGoldPerSecond();
    return sum;
}
