#pragma once
// The weekly invader contest and the best-record board: other players (the world's rivals, whose
// scores follow from their number and the week, and every named account), the grade a rank earns,
// the Monday roll-over that turns this week's level into last week's and leaves a reward waiting.

#include <cstdint>
#include <string>
#include <vector>

#include "server/QJServer_CmdStages.h"

class QJServer_Context;

class QJServer_Invaders {
public:
    static constexpr int64_t kRivals = 120;
    static constexpr int64_t kPageRows = 10;
    static constexpr int64_t kPages = 10;
    // Grades 0 (best) to kGrades - 1, the grade of a player without a rank.
    static constexpr int64_t kGrades = QJServer_CmdStages::kInvaderGrades;
    // The weekly reward of a grade: dolls of kRewardDoll and gems.
    static constexpr uint32_t kRewardDoll = 10001;
    static const std::vector<int64_t>& RewardDolls();
    static const std::vector<int64_t>& RewardGems();

    // Weeks since the epoch, starting on Monday in server time.
    static int64_t Week(int64_t lNow) { return (lNow / 86400 + 3) / 7; }
    // The grade of a rank counted from 0; a negative rank is the last grade.
    static int64_t GradeOfRank(int64_t lRank);

    struct cEntry {
        int64_t lScore = 0;
        std::string strNickname;
    };
    // A board best first: invader levels of the week (for a past week their final values) or
    // best records; players without a score are left out.
    static std::vector<cEntry> Board(QJServer_Context& ctx, bool bInvader, int64_t lWeek);
    // The rank of a score on a board, counted from 0: the entries with a higher score.
    static int64_t RankOf(const std::vector<cEntry>& board, int64_t lScore);

    // On the first request of a new week: last week's level and its reward are kept, this week's
    // level starts at 0 and the ladder's record of cleared stages drops back. Every command that
    // reads or earns invader levels calls it first.
    static void RollWeek(QJServer_Context& ctx);
    // The account's grade from its rank this week.
    static void UpdateGrade(QJServer_Context& ctx);

    struct cReward {
        bool bPending = false;
        int64_t lRank = 0;
        int64_t lGrade = kGrades - 1;
    };
    static cReward PendingReward(QJServer_Context& ctx);
    static void ClearReward(QJServer_Context& ctx);
};
