/*
 * Runs the play cycle of a stage: it checks that the player may enter, takes a crystal or gems,
 * and pays out rewards. A sweep does all this in one request, while a normal start leaves a battle
 * id and a stage on the account, which finish must match before it pays. Both paths meet in
 * giveRewards, which also raises lastclearStage, the record that decides what canPlay allows.
 * start applies the weekly reset before it reads that record.
 */
#include "server/QJServer_CmdStages.h"

#include <algorithm>
#include <random>
#include <string>

#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Replies.h"
#include "server/QJServer_Rules.h"

namespace {

using Json = QJServer_Context::Json;
using R = QJServer_Replies;
using Stages = QJServer_CmdStages;
using PMap = QJDataTable_ParallelVuzezuzo::QJPMapTableData;

constexpr int64_t kFirstSpecial = 10001;
constexpr int64_t kMileageForDoll = 100;

bool isSpecial(int64_t stage) { return stage >= kFirstSpecial; }

// The party text is "id id id" for slots 1 to 3, or "0" for no change.
void savePartyText(QJServer_Context& ctx, const std::string& party) {
    if (party.empty() || party == "0") return;
    int64_t ids[3] = {0, 0, 0};
    size_t i = 0;
    size_t pos = 0;
    // All three ids are parsed before any is stored, so a malformed text leaves the party as it
    // was. "5 0 12" fills the slots, "5 12" stores nothing, and in "5 0 12 7" the fourth id is
    // ignored.
    while (i < 3 && pos <= party.size()) {
        const size_t next = party.find(' ', pos);
        const std::string part =
            party.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        if (part.empty() || part.size() > 9 || part.find_first_not_of("0123456789") != std::string::npos)
            return;
        ids[i++] = std::stoll(part);
        if (next == std::string::npos) break;
        pos = next + 1;
    }
    if (i < 3) return;
    for (size_t k = 0; k < 3; ++k)
        ctx.acc.SetOwned(ctx.db, "party", int64_t(k + 1), ids[k]);
}

// Weeks start on Monday (day 0 of the epoch was a Thursday).
int64_t weekOf(int64_t lNow) { return (QJServer_Context::Day(lNow) + 3) / 7; }

}  // namespace

// Monday's reset, as the client's mirror makes it at its day change: the week's invader levels
// become last week's, the grade drops to the lowest, and the record of cleared stages drops back.
void QJServer_CmdStages::RollWeek(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    const int64_t week = weekOf(ctx.lNow);
    const int64_t seen = a.Owned(ctx.db, "stage_week", 0, -1);
    if (seen == week) return;
    // With no week stored, seen is -1 and only the current week is noted, so a new account loses
    // nothing. After several weeks away the reset still happens just once.
    if (seen >= 0) {
        a.SetOwned(ctx.db, "invader_lastweek", 0, a.invaderLevel);
        a.invaderLevel = 0;
        a.invaderGrade = kInvaderGrades - 1;
        a.lastclearStage = std::max<int64_t>(0, a.lastclearStage - kMondayClearStageMinus);
    }
    a.SetOwned(ctx.db, "stage_week", 0, week);
}

namespace {

// Whether the stage may be played now (started, or swept when bSweep).
bool canPlay(QJServer_Context& ctx, const PMap* row, int64_t stage, bool bSweep) {
    const QJServer_Account& a = ctx.acc;
    if (row == nullptr) return false;
    if (isSpecial(stage)) {
        const int64_t maxSpecial = ctx.rules.Parallel().Max_SpecialStageID();
        if (stage > Stages::LastSelectableSpecial(a.lastclearStage, maxSpecial)) return false;
        if (!Stages::InSpecialTime(ctx.lNow)) return false;
    } else if (stage > a.lastclearStage + 1) {
        return false;
    }
    if (!bSweep) return true;
    // The client's rule: special stages 10001, 10002, ... sit at ladder stages 1, 11, 21, ...
    const int64_t offset = isSpecial(stage) ? 10 * stage - 100009 : stage;
    // To sweep stage 5 the record must be at least 15; special stage 10002 counts as ladder stage
    // 11 and needs 21.
    return a.lastclearStage >= Stages::kSweepStageBefore + offset;
}

// One seeded source per request: the rolls differ per account and moment but replay exactly.
std::mt19937_64 rollsFor(const QJServer_Context& ctx) {
    return std::mt19937_64(static_cast<uint64_t>(ctx.acc.id) * 1000003u + static_cast<uint64_t>(ctx.lNow) +
                           static_cast<uint64_t>(ctx.acc.startedCheckId));
}

// A clear's rewards from the table (first clear of a normal stage, else the repeat rewards):
// invader levels, pig noses, and a doll by the row's chance or by a full doll mileage.
void giveRewards(QJServer_Context& ctx, const PMap& row, int64_t stage) {
    QJServer_Account& a = ctx.acc;
    // Must be read before the record is raised below, or a first clear would look like a repeat.
    // Special stages take the repeat rewards each time.
    const bool first = !isSpecial(stage) && stage > a.lastclearStage;
    const int64_t invader = first ? row.m_CLEAR_INVADERLEVEL : row.m_AGAIN_INVADERLEVEL;
    const int64_t pignose = first ? row.m_CLEAR_PIGNOSE : row.m_AGAIN_PIGNOSE;
    const auto& drop = first ? row.m_CLEAR_DOLL : row.m_AGAIN_DOLL;
    a.invaderLevel += invader;
    a.pignose += pignose;
    std::vector<uint32_t> dolls;
    // Empty entries and ids missing from the doll table are dropped; if none remain, neither a
    // doll nor mileage is given.
    for (uint32_t d : drop.m_DOLL)
        if (d != 0 && ctx.rules.Doll().GetDollTableData(d) != nullptr) dolls.push_back(d);
    std::mt19937_64 rolls = rollsFor(ctx);
    // The roll is 0 to 99, so a chance of 30 wins on 0 to 29.
    bool won = !dolls.empty() && std::uniform_int_distribution<int>(0, 99)(rolls) < int(drop.m_PROB);
    int64_t addedMileage = 0;
    // A missed roll earns one mileage point; the point that makes 100 is turned into a doll and
    // the count restarts at 0.
    if (!won && !dolls.empty()) {
        addedMileage = 1;
        a.dollMileage += 1;
        if (a.dollMileage >= kMileageForDoll) {
            a.dollMileage = 0;
            won = true;
        }
    }
    ctx.reply["rewardInvaderLevel"] = invader;
    ctx.reply["rewardPignose"] = pignose;
    ctx.reply["rewardRaidtoken"] = 0;
    ctx.reply["addedDollmileage"] = addedMileage;
    if (won) {
        const uint32_t doll = dolls[std::uniform_int_distribution<size_t>(0, dolls.size() - 1)(rolls)];
        ctx.reply["rewardDoll"] = doll;
        ctx.reply["rewardDoll_ID"] = R::GiveDoll(ctx, doll);
    }
    // max keeps a repeat of a lower stage from pulling the record down. Special ids stay out,
    // since a record of 10001 would open the ladder far ahead.
    if (!isSpecial(stage)) {
        a.lastclearStage = std::max(a.lastclearStage, stage);
        a.highStage = std::max(a.highStage, stage);
    }
}

void start(QJServer_Context& ctx, bool bSweep) {
    Stages::RollWeek(ctx);
    QJServer_Account& a = ctx.acc;
    const int64_t stage = ctx.Int("stageid");
    const int64_t ds = ctx.Int("ds");
    // The range check comes before the cast, which would otherwise wrap a large or negative id
    // onto some other stage.
    const PMap* row =
        stage > 0 && stage <= 0x7fffffff ? ctx.rules.Parallel().GetMapTableData(uint32_t(stage)) : nullptr;
    // Played with a crystal when "ds" is 0, else for the entry price in gems.
    bool ok = canPlay(ctx, row, stage, bSweep);
    if (ok && ds == 0) ok = R::Crystals(ctx) > 0;
    if (ok && ds != 0) ok = ctx.CheckPrice("ds", ds, R::kNeedDS4Play) && a.gem >= ds;
    ctx.reply["result"] = ok;
    if (ok) {
        if (ds == 0) {
            // crystalFull is the time when the crystals are full again, so spending one moves it a
            // step later. If that time has passed, the step counts from now.
            a.crystalFull = std::max(a.crystalFull, ctx.lNow) + R::kCrystalStep;
        } else {
            a.gem -= ds;
            a.Ledger(ctx.db, ctx.Text("command"), -ds, ctx.lNow);
        }
        savePartyText(ctx, ctx.Text("partychanged"));
        if (bSweep) {
            giveRewards(ctx, *row, stage);
        } else {
            // The old id's last three digits are carried on, so two starts in one second differ:
            // at time 1700 an old id of 0 gives 1700001, and that one gives 1700002. A new start
            // replaces a battle still open.
            a.startedCheckId = ctx.lNow * 1000 + (a.startedCheckId % 1000) + 1;
            a.SetOwned(ctx.db, "started_stage", 0, stage);
            ctx.reply["started_checkid"] = a.startedCheckId;
        }
        ctx.reply["earnPointData"] = R::EarnPoints(ctx, 5);
    }
    ctx.reply["crystal"] = R::Crystal(ctx);
    ctx.reply["totalGem"] = a.gem;
    if (bSweep) {
        ctx.reply["totalPignose"] = a.pignose;
        ctx.reply["totalRaidtoken"] = a.raidtoken;
    }
    ctx.reply["parallelData"] = R::ParallelData(ctx);
}

void finish(QJServer_Context& ctx) {
    QJServer_Account& a = ctx.acc;
    const int64_t stage = ctx.Int("stageid");
    const bool won = ctx.Int("success") == 1;
    // Only the battle the last start opened, for the stage it opened, finishes, and only once.
    const bool ok = a.startedCheckId != 0 && ctx.Int("startedcheckid") == a.startedCheckId &&
                    a.Owned(ctx.db, "started_stage", 0) == stage;
    ctx.reply["result"] = ok;
    ctx.reply["failcode"] = ok ? 0 : 1;
    if (ok) {
        // Closed before the payout, win or lose, so the same id cannot be used again.
        a.startedCheckId = 0;
        a.SetOwned(ctx.db, "started_stage", 0, 0);
        const PMap* row = ctx.rules.Parallel().GetMapTableData(uint32_t(stage));
        a.SetOwned(ctx.db, won ? "stage_cleared" : "stage_lost", stage,
                   a.Owned(ctx.db, won ? "stage_cleared" : "stage_lost", stage) + 1);
        if (won && row != nullptr) {
            giveRewards(ctx, *row, stage);
        } else {
            ctx.reply["rewardInvaderLevel"] = 0;
            ctx.reply["rewardPignose"] = 0;
            ctx.reply["rewardRaidtoken"] = 0;
            ctx.reply["addedDollmileage"] = 0;
        }
    }
    ctx.reply["totalPignose"] = a.pignose;
    ctx.reply["totalRaidtoken"] = a.raidtoken;
    ctx.reply["parallelData"] = R::ParallelData(ctx);
    ctx.reply["eventlist"] = Json::array();
}

}  // namespace

const std::vector<QJServer_CmdStages::stWindow>& QJServer_CmdStages::SpecialTimes() {
    // {12, 1} is open from 12:00 to 12:59 and {20, 2} from 20:00 to 21:59.
    static const std::vector<stWindow> kWindows = {{12, 1}, {20, 2}};
    return kWindows;
}

bool QJServer_CmdStages::InSpecialTime(int64_t lNow) {
    // Adding a day before the second remainder keeps the hour in 0 to 23 for negative times too:
    // -3600 gives 82800 / 3600 = 23.
    const int64_t hour = (lNow % 86400 + 86400) % 86400 / 3600;
    for (const stWindow& w : SpecialTimes())
        if (hour >= w.lHour && hour < w.lHour + w.lDuration) return true;
    return false;
}

int64_t QJServer_CmdStages::LastSelectableSpecial(int64_t lLastClear, int64_t lMaxSpecial) {
    // Each ten ladder stages open one more special stage: a record of 10 gives 10001, 11 to 20
    // give 10002, and 21 gives 10003.
    const int64_t last = lLastClear <= 10 ? kFirstSpecial : (lLastClear - 1) / 10 + kFirstSpecial;
    // The table's highest special stage is the cap, but the result is never below 10001.
    return std::max(kFirstSpecial, std::min(last, lMaxSpecial));
}

void QJServer_CmdStages::Register(QJServer_Commands& c) {
    c.Add("startparalleldevildom", [](QJServer_Context& ctx) { start(ctx, false); });
    c.Add("sweepparalleldevildom", [](QJServer_Context& ctx) { start(ctx, true); });
    c.Add("finishparalleldevildom", finish);
    c.Add("changepartyparalleldevildom", [](QJServer_Context& ctx) {
        savePartyText(ctx, ctx.Text("partychanged"));
        ctx.reply["result"] = true;
    });
}
