/*
 * Runs one daily mission: it counts matching events up to the row's target, then waits for the
 * reward to be taken. Progress and state move together, with progress held at the target once the
 * mission is Completed. Most changes come through AddProgress, while the finish_daily mission
 * takes its count from CheckFinishDaily. The save character stores the count or a reward mark, and
 * loading works out Completed from the target, so the row has to be set first.
 */
#include "gamedata/QJGameData_Achievement_daily.h"

#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJRecordTables.h"

namespace {

void markChanged() {
    if (QJGameData::Instance != nullptr) QJGameData::Instance->SetChanged_AchievementDaily();
}

void refreshBadges() {
    if (QJGameDataHooks::Get().HaveBattleMenu()) QJGameDataHooks::Get().Menu_CheckChallgengeMenuNew();
}

}  // namespace

void QJGameData_Achievement_daily::InitializeAchievementOsGameData(uint32_t uiID) {
    m_tableData = qjrecords::AchievementDailyRow(uiID);
    m_currentState = eAchievementDailyState::NotCompleted;
    m_uiProgress = 0;
}

// Gives 0 without a row, which the rate below treats as no progress and not as a divisor.
uint32_t QJGameData_Achievement_daily::target() const {
    return m_tableData != nullptr ? m_tableData->m_ARG : 0;
}

uint32_t QJGameData_Achievement_daily::GetCurrentID() const {
    return m_tableData != nullptr ? m_tableData->m_ID : 0;
}

uint32_t QJGameData_Achievement_daily::GetRewardGemAmount() const {
    return m_tableData != nullptr ? m_tableData->m_REWARD_GEM : 0;
}

void QJGameData_Achievement_daily::ClearAchievementState() {
    m_currentState = eAchievementDailyState::NotCompleted;
    m_uiProgress = 0;
}

std::string QJGameData_Achievement_daily::GetProgressText() const {
    return ZBStringFormat::Format("{0} / {1}", m_uiProgress, target());
}

float QJGameData_Achievement_daily::GetProgressRate() const {
    const uint32_t uiTarget = target();
    return uiTarget > 0 ? static_cast<float>(m_uiProgress) / static_cast<float>(uiTarget) : 0.0f;
}

void QJGameData_Achievement_daily::AddProgress(eAchievementDailyType addType) {
    if (m_tableData == nullptr || addType != m_tableData->m_ENUM_TYPE) return;
    // Events after completion are ignored, so the count cannot pass the target and the notice is
    // not repeated.
    if (m_currentState != eAchievementDailyState::NotCompleted) return;
    m_uiProgress += 1;
    markChanged();
    if (m_uiProgress >= target()) {
        // Set before completing, so that the saved count equals the target.
        m_uiProgress = target();
        setAchievementState_Completed();
    }
}

void QJGameData_Achievement_daily::setAchievementState_Completed() {
    m_currentState = eAchievementDailyState::Completed;
    QJGameDataHooks::Get().ShowNotify(
        qjrecords::Text("ACHIEVEMENTDAILY_NOTI"),
        m_tableData != nullptr ? std::string(m_tableData->m_TEXT_NAME) : std::string(),
        QJGameDataHooks::eNotifyKind::AchievementDaily);
    markChanged();
    refreshBadges();
}

void QJGameData_Achievement_daily::SetAchievementState_Rewarded() {
    m_currentState = eAchievementDailyState::Rewarded;
    markChanged();
    refreshBadges();
}

// Sets progress to the given count instead of adding to it, so a falling count can take a
// Completed mission back to NotCompleted. With a target of 5, a count of 3 stores 3 and a count of
// 5 completes it. Negative counts are read as 0.
void QJGameData_Achievement_daily::CheckFinishDaily(int32_t nCompleteCount) {
    if (m_tableData == nullptr || m_tableData->m_ENUM_TYPE != eAchievementDailyType::finish_daily) return;
    // A reward already taken is final: the count no longer changes the state.
    if (m_currentState == eAchievementDailyState::Rewarded) {
        m_uiProgress = target();
        return;
    }
    const uint32_t uiCount = nCompleteCount > 0 ? static_cast<uint32_t>(nCompleteCount) : 0;
    // An unchanged count stops here, so it neither marks a change nor shows the notice again.
    if (uiCount == m_uiProgress) return;
    m_uiProgress = uiCount;
    if (m_uiProgress < target()) {
        m_currentState = eAchievementDailyState::NotCompleted;
        markChanged();
    } else {
        m_uiProgress = target();
        setAchievementState_Completed();
    }
}

// Counts of 10 to 34 become 'a' to 'y', which keeps them apart from the 'z' of a taken reward.
// Completed has no mark of its own, as its count equals the target.
char QJGameData_Achievement_daily::GetSaveStringChar() const {
    if (m_currentState == eAchievementDailyState::Rewarded) return 'z';
    if (m_uiProgress <= 9) return static_cast<char>('0' + m_uiProgress);
    return static_cast<char>(m_uiProgress + 87);
}

void QJGameData_Achievement_daily::SetLoadString(char cVal) {
    m_currentState = eAchievementDailyState::NotCompleted;
    m_uiProgress = 0;
    if (cVal == 'z') {
        m_currentState = eAchievementDailyState::Rewarded;
        m_uiProgress = target();
        return;
    }
    // Taken as an unsigned number, so a character below '0' reads as a huge count.
    const uint32_t p = (cVal >= '0' && cVal <= '9')
                           ? static_cast<uint32_t>(cVal - '0')
                           : static_cast<uint32_t>(static_cast<unsigned char>(cVal)) - 87u;
    // With a target of 10, '7' restores a count of 7, while 'a' gives 10 and so Completed. No
    // notice is shown on this path.
    if (p < target()) {
        m_uiProgress = p;
    } else {
        m_currentState = eAchievementDailyState::Completed;
        m_uiProgress = target();
    }
}
