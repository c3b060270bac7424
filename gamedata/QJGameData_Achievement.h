#pragma once
// One achievement chain: the steps sharing one main id, a state per step and the current step.
// Saved as one character of the "a" token.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/QJDataTable_Achievement.h"

class QJGameData_Achievement {
public:
    enum class eAchievementState : int32_t { NotCompleted = 0, Completed = 1, Rewarded = 2 };
    using eAchievementType = QJDataTable_Achievement::eAchievementType;
    using Row = QJDataTable_Achievement::QJAchievementTableData;

    void InitializeAchievementGameData(uint32_t uiMainID);
    void ClearAchievementState();

    uint32_t GetMainID() const { return m_uiMainID; }
    uint32_t GetCurrentID() const;
    const Row* GetCurrentTableData() const;
    std::string GetAchievementName() const;
    std::string GetAchievementDesc() const;
    uint32_t GetRewardGemAmount() const;
    eAchievementState GetAchievementState() const;
    int32_t GetCurrentSubIdx() const { return m_nCurrentSubIdx; }
    int32_t GetStepCount() const { return static_cast<int32_t>(m_aState.size()); }
    eAchievementState GetStepState(int32_t nIdx) const { return m_aState[static_cast<size_t>(nIdx)]; }

    bool IsProgressType() const;
    std::string GetProgressText() const;
    float GetProgressRate() const;

    void CheckComplete(eAchievementType checkType);
    void setAchievementState_current_Completed();
    void setAchievementState_current_Rewarded();
    void setAchievementState_Rewarded(uint32_t uiSubID);

    char GetSaveStringChar() const;
    void SetLoadString(char cVal);

private:
    void recalcCurrentSubIdx();
    bool testCurrent(eAchievementType checkType) const;
    // The costume count of check_costume: defenders' (1000), raiders' (0) or one fighter's.
    uint32_t costumeCount(uint32_t uiCharacterID) const;

    uint32_t m_uiMainID = 0;
    std::vector<const Row*> m_aTableData;
    int32_t m_nCurrentSubIdx = 0;
    std::vector<eAchievementState> m_aState;
};
