#pragma once
// Command handlers of the stage ladder: starting, sweeping and finishing a stage, and the party.
// Rewards come from the parallel-stage design table; special stages (from 10001) are played only
// inside the daily windows the start-up data announces.

#include <cstdint>
#include <vector>

class QJServer_Commands;
class QJServer_Context;

class QJServer_CmdStages {
public:
    struct stWindow {
        int64_t lHour;
        int64_t lDuration;
    };
    // The daily special-stage windows (server hours), as "getparalleldata" announces them.
    static const std::vector<stWindow>& SpecialTimes();
    // Normal stages cleared before a stage can be swept ("sweepStageBefore").
    static constexpr int64_t kSweepStageBefore = 10;
    // Stages taken off the record at the Monday reset ("mondayLastClearStageID_minus").
    static constexpr int64_t kMondayClearStageMinus = 20;

    // Invader grades 0 (best) to kInvaderGrades - 1, one per entry of "invaderreward".
    static constexpr int64_t kInvaderGrades = 6;

    // At the first request of a new week (Monday, server time).
    static void RollWeek(QJServer_Context& ctx);
    // True while one of the windows is open at lNow (windows end at midnight).
    static bool InSpecialTime(int64_t lNow);
    // The newest special stage a player with lastclear normal stages cleared may choose.
    static int64_t LastSelectableSpecial(int64_t lLastClear, int64_t lMaxSpecial);

    static void Register(QJServer_Commands& commands);
};
