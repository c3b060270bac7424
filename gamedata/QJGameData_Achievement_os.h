#pragma once
// One platform achievement: a flag that turns on once its condition holds and is reported to the
// platform game service; saved as one character of the "ao" token.

#include <cstdint>

#include "tables/QJDataTable_Achievement_os.h"

class QJGameData_Achievement_os {
public:
    enum class eAchievementOsState : int32_t { NotCompleted = 0, Completed = 1 };
    using eAchievementOsType = QJDataTable_Achievement_os::eAchievementOsType;
    using Row = QJDataTable_Achievement_os::QJAchievementOsTableData;

    void InitializeAchievementOsGameData(uint32_t uiID);

    const Row* GetCurrentTableData() const { return m_tableData; }
    uint32_t GetCurrentID() const;
    eAchievementOsState GetAchievementState() const { return m_currentState; }
    void CheckComplete(eAchievementOsType checkType);
    void setAchievementState_Completed();
    // Reports a Completed record to the game service again (after a load).
    void ReportIfCompleted() const;

    char GetSaveStringChar() const { return m_currentState == eAchievementOsState::Completed ? '1' : '0'; }
    void SetLoadString(char cVal);

private:
    void report() const;

    const Row* m_tableData = nullptr;
    eAchievementOsState m_currentState = eAchievementOsState::NotCompleted;
};
