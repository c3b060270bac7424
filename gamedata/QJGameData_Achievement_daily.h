#pragma once
// One daily mission: a counter of one kind of play event, reset every server day; saved as one
// character of the "ad" token after the day stamp.

#include <cstdint>
#include <string>

#include "tables/QJDataTable_Achievement_daily.h"

class QJGameData_Achievement_daily {
public:
    enum class eAchievementDailyState : int32_t { NotCompleted = 0, Completed = 1, Rewarded = 2 };
    using eAchievementDailyType = QJDataTable_Achievement_daily::eAchievementDailyType;
    using Row = QJDataTable_Achievement_daily::QJAchievementDailyTableData;

    void InitializeAchievementOsGameData(uint32_t uiID);

    const Row* GetCurrentTableData() const { return m_tableData; }
    uint32_t GetCurrentID() const;
    eAchievementDailyState GetAchievementState() const { return m_currentState; }
    uint32_t GetRewardGemAmount() const;
    uint32_t GetProgress() const { return m_uiProgress; }
    void ClearAchievementState();
    std::string GetProgressText() const;
    float GetProgressRate() const;
    void AddProgress(eAchievementDailyType addType);
    void setAchievementState_Completed();
    void SetAchievementState_Rewarded();
    void CheckFinishDaily(int32_t nCompleteCount);

    char GetSaveStringChar() const;
    void SetLoadString(char cVal);

private:
    uint32_t target() const;

    const Row* m_tableData = nullptr;
    eAchievementDailyState m_currentState = eAchievementDailyState::NotCompleted;
    uint32_t m_uiProgress = 0;
};
