/*
 * Holds one platform achievement as a flag that CheckComplete turns on when the row's condition is
 * met. Turning it on marks the player state as changed and reports to the platform at once.
 * Loading restores the flag without reporting, and ReportIfCompleted can send it afterwards. The
 * row must be set before any check, since a check without one does nothing.
 */
#include "gamedata/QJGameData_Achievement_os.h"

#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Statistics.h"
#include "gamedata/QJRecordTables.h"
#include "network/QJNetwork_GameData.h"

void QJGameData_Achievement_os::InitializeAchievementOsGameData(uint32_t uiID) {
    m_tableData = qjrecords::AchievementOsRow(uiID);
    m_currentState = eAchievementOsState::NotCompleted;
}

uint32_t QJGameData_Achievement_os::GetCurrentID() const {
    return m_tableData != nullptr ? m_tableData->m_ID : 0;
}

void QJGameData_Achievement_os::CheckComplete(eAchievementOsType checkType) {
    // Completed is final for checks, so the tests and the report below are not repeated for it.
    // MAX checks whatever type the row has.
    if (m_currentState == eAchievementOsState::Completed || m_tableData == nullptr) return;
    if (checkType != eAchievementOsType::MAX && checkType != m_tableData->m_ENUM_TYPE) return;
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;

    bool bHolds = false;
    switch (m_tableData->m_ENUM_TYPE) {
        case eAchievementOsType::check_stageclear:
            // The comparison is strict: an argument of 10 needs a high score of 11.
            bHolds = m_tableData->m_ARG < gd->Statistics().HighScoreStage();
            break;
        case eAchievementOsType::check_timeslip:
            // Without the network data the condition counts as not met, and a later check can try
            // again. The argument is widened to 64 bits for the comparison.
            bHolds = QJNetwork_GameData::Instance != nullptr &&
                     uint64_t{m_tableData->m_ARG} < QJNetwork_GameData::Instance->piglandcount();
            break;
        case eAchievementOsType::check_buildinglevel: {
            const uint32_t uiSeasons = gd->GetCurrentSeasonID_Real();
            // Walks seasons from 1 and plots 1 to 10, and the first plot holding the building
            // settles the result. A level too low there is not made up for by a later plot.
            for (uint32_t season = 1; season <= uiSeasons; ++season) {
                bool bFound = false;
                for (uint32_t plot = 1; plot <= 10; ++plot) {
                    const auto* stage = gd->GetGameData_RealtyStage(season, plot);
                    if (stage == nullptr || stage->GetBuildingID() != m_tableData->m_ARG) continue;
                    bHolds = stage->GetBuildingLevel() >= m_tableData->m_ARG2;
                    bFound = true;
                    break;
                }
                // The inner break leaves just the plot loop; without this one a later season could
                // overwrite the result.
                if (bFound) break;
            }
            break;
        }
        default:
            break;
    }
    if (bHolds) setAchievementState_Completed();
}

void QJGameData_Achievement_os::setAchievementState_Completed() {
    m_currentState = eAchievementOsState::Completed;
    if (QJGameData::Instance != nullptr) QJGameData::Instance->SetChanged_AchievementOs();
    report();
}

void QJGameData_Achievement_os::report() const {
    // The row skips the report while its platform index is unresolved.
    if (m_tableData != nullptr) m_tableData->ReportAchievementComplete();
}

void QJGameData_Achievement_os::ReportIfCompleted() const {
    if (m_currentState == eAchievementOsState::Completed) report();
}

void QJGameData_Achievement_os::SetLoadString(char cVal) {
    // Any character other than '1' reads as NotCompleted.
    m_currentState = cVal == '1' ? eAchievementOsState::Completed : eAchievementOsState::NotCompleted;
}
