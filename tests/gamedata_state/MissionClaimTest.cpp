// An achievement's and a daily mission's claim asked and applied through the player state: only a
// completed record is claimed, an achievement moves on to its chain's next step, and the
// finish-daily mission recounts the rewarded daily missions.
#include "StateFixture.h"
#include "gamedata/QJMissionClaim.h"

namespace {

using DailyState = QJGameData_Achievement_daily::eAchievementDailyState;
using DailyType = QJDataTable_Achievement_daily::eAchievementDailyType;

QJGameData_Achievement_daily* missionOf(QJGameData& gd, bool bFinishDaily) {
    for (const auto& a : gd.ListAchievementDaily()) {
        const auto* row = a->GetCurrentTableData();
        if (row != nullptr && (row->m_ENUM_TYPE == DailyType::finish_daily) == bFinishDaily) return a.get();
    }
    return nullptr;
}

}  // namespace

TEST_F(StateTest, AnAchievementIsClaimedOnlyWhenCompletedAndMovesOnToItsNextStep) {
    QJGameData_Achievement* chain = nullptr;
    for (const auto& a : GD().ListAchievement())
        if (a->GetStepCount() >= 2) {
            chain = a.get();
            break;
        }
    ASSERT_NE(chain, nullptr);
    EXPECT_FALSE(QJMissionClaim::CanClaim(*chain));
    QJMissionClaim::Execute(*chain);  // not completed: nothing happens
    EXPECT_EQ(chain->GetStepState(0), QJGameData_Achievement::eAchievementState::NotCompleted);
    chain->setAchievementState_current_Completed();
    ASSERT_TRUE(QJMissionClaim::CanClaim(*chain));
    QJMissionClaim::Execute(*chain);
    EXPECT_EQ(chain->GetStepState(0), QJGameData_Achievement::eAchievementState::Rewarded);
    EXPECT_EQ(chain->GetCurrentSubIdx(), 1) << "the chain's next step";
    EXPECT_FALSE(QJMissionClaim::CanClaim(*chain));
}

TEST_F(StateTest, AClaimedDailyMissionIsRewardedAndTheFinishDailyMissionRecountsByTheRule) {
    QJGameData_Achievement_daily* finish = missionOf(GD(), true);
    QJGameData_Achievement_daily* other = missionOf(GD(), false);
    ASSERT_NE(finish, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(QJMissionClaim::CanClaim(*other));
    other->setAchievementState_Completed();
    ASSERT_TRUE(QJMissionClaim::CanClaim(*other));
    ASSERT_EQ(finish->GetProgress(), 0u);
    QJMissionClaim::Execute(GD(), *other, false);
    EXPECT_EQ(other->GetAchievementState(), DailyState::Rewarded);
    EXPECT_FALSE(QJMissionClaim::CanClaim(*other));
    EXPECT_EQ(finish->GetProgress(), 1u) << "one rewarded mission counted";

    // The finish-daily mission itself: recounted only when the server had paid it before.
    for (const bool paidBefore : {false, true}) {
        finish->setAchievementState_Completed();
        const uint32_t before = finish->GetProgress();
        QJMissionClaim::Execute(GD(), *finish, paidBefore);
        EXPECT_EQ(finish->GetAchievementState(), DailyState::Rewarded) << paidBefore;
        if (paidBefore) {
            EXPECT_GT(finish->GetProgress(), before) << "recounted, a rewarded finish-daily shows its target";
        } else {
            EXPECT_EQ(finish->GetProgress(), before) << "no recount";
        }
    }
}
