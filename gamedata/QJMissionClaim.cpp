/*
 * Applies claims to the records once the payment is confirmed. An achievement is changed only
 * while it is Completed, whereas a daily mission is set to Rewarded without that test.
 */
#include "gamedata/QJMissionClaim.h"

#include "gamedata/QJGameData.h"

bool QJMissionClaim::CanClaim(const QJGameData_Achievement& a) {
    return a.GetAchievementState() == QJGameData_Achievement::eAchievementState::Completed;
}

bool QJMissionClaim::CanClaim(const QJGameData_Achievement_daily& m) {
    return m.GetAchievementState() == QJGameData_Achievement_daily::eAchievementDailyState::Completed;
}

void QJMissionClaim::Execute(QJGameData_Achievement& a) {
    if (CanClaim(a)) a.setAchievementState_current_Rewarded();
}

void QJMissionClaim::Execute(QJGameData& gd, QJGameData_Achievement_daily& m, bool bPaidBefore) {
    m.SetAchievementState_Rewarded();
    const auto* row = m.GetCurrentTableData();
    // A mission without a table row counts as not being the finish-daily one, so it leads to the
    // recount.
    const bool bFinishDaily =
        row != nullptr &&
        row->m_ENUM_TYPE == QJDataTable_Achievement_daily::eAchievementDailyType::finish_daily;
    // The recount has to follow the change to Rewarded above, so that it can include this mission.
    if (bPaidBefore || !bFinishDaily) gd.CheckAchievementDaily_FinishDailyProgress();
}
