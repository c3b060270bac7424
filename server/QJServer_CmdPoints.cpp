/*
 * Travel points come in through R::EarnPoints, for clicks on the pig and for crystals, and go out
 * through usepoint, which trades them for gems or pig noses. The offers are a fixed table, and the
 * day number serves both as list id and as sale switch, so the shop needs no stored state.
 * Rankings and the weekly reward rest on QJServer_Invaders; both handlers call RollWeek before
 * they read any score or reward.
 */
#include "server/QJServer_CmdPoints.h"

#include <algorithm>

#include "server/QJServer_Commands.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Invaders.h"
#include "server/QJServer_Replies.h"
#include "server/QJServer_Rules.h"

namespace {

using Json = QJServer_Context::Json;
using R = QJServer_Replies;
using I = QJServer_Invaders;

constexpr int64_t kPigClickPoints = 10;
constexpr int64_t kClicksPerPiece = 10;

// The point shop: a new list every server day (its id is the day), gem and pig-nose offers whose
// prices turn with the list.
struct cOffer {
    int64_t id;
    // Picks the currency handed out, the array the offer is listed in and the key its amount goes
    // under.
    bool bGem;
    int64_t amount;
    int64_t price;
};
// Ids must stay distinct across both currencies, since usepoint finds an offer by id alone.
constexpr cOffer kOffers[] = {{1, true, 10, 100},
                              {2, true, 50, 450},
                              {3, true, 120, 1000},
                              {101, false, 5, 150},
                              {102, false, 20, 550}};

int64_t shopListId(const QJServer_Context& ctx) { return QJServer_Context::Day(ctx.lNow); }

// Every third list is a sale: prices a fifth off.
int64_t offerPrice(const QJServer_Context& ctx, const cOffer& o) {
    // Multiplied before dividing, because 4 / 5 alone is 0 in whole numbers: 450 becomes 1800 / 5
    // = 360.
    return shopListId(ctx) % 3 == 0 ? o.price * 4 / 5 : o.price;
}

Json pointShop(const QJServer_Context& ctx) {
    Json gems = Json::array();
    Json pignoses = Json::array();
    for (const cOffer& o : kOffers) {
        Json e = {{"id", o.id}, {o.bGem ? "dedudavudo" : "pignose", o.amount}, {"point", offerPrice(ctx, o)}};
        (o.bGem ? gems : pignoses).push_back(e);
    }
    return {{"pointshoplistid", shopListId(ctx)}, {"dedudavudo", gems}, {"pignose", pignoses}};
}

// Clicking the pig finds travel points and, every tenth click that earns any, a piece of a pet
// (the pets in table order, in turn).
void earnpoint(QJServer_Context& ctx) {
    const bool ok = ctx.Text("pointtype") == "pigclick";
    ctx.reply["result"] = ok;
    if (!ok) return;
    const Json earned = R::EarnPoints(ctx, kPigClickPoints, R::ePointSource::Pig);
    ctx.reply["earnPointData"] = earned;
    // A click that added no points today ends here and does not count towards a pet piece.
    if (earned.value("pointtoday_added", int64_t(0)) == 0) return;
    const int64_t clicks = ctx.acc.Owned(ctx.db, "pig_clicks", 0) + 1;
    ctx.acc.SetOwned(ctx.db, "pig_clicks", 0, clicks);
    const auto& pets = ctx.rules.Pet().ListPetTableData();
    if (clicks % kClicksPerPiece != 0 || pets.empty()) return;
    // Click 10 gives index 0, click 20 index 1, and the remainder starts over after the last pet:
    // with three pets, click 40 gives 3 % 3 = 0, the first again.
    const int64_t pet = pets[static_cast<size_t>(clicks / kClicksPerPiece - 1) % pets.size()]->m_ID;
    ctx.acc.SetOwned(ctx.db, "petpiece", pet, ctx.acc.Owned(ctx.db, "petpiece", pet) + 1);
    // The first piece enters the pet at level 0. The test keeps a pet already raised from being
    // set back.
    if (!ctx.acc.HasOwned(ctx.db, "pet", pet)) ctx.acc.SetOwned(ctx.db, "pet", pet, 0);
    ctx.reply["petdata"] = R::PetData(ctx);
}

void usecrystal(QJServer_Context& ctx) {
    const bool ok = R::Crystals(ctx) > 0;
    // crystalFull is the time at which the crystals are full again, so using one moves it a step
    // later. The max matters after a long rest: with now at 1000 and crystalFull at 400 the wait
    // must start at 1000, or the step would be partly over already.
    if (ok) ctx.acc.crystalFull = std::max(ctx.acc.crystalFull, ctx.lNow) + R::kCrystalStep;
    ctx.reply["result"] = ok;
    ctx.reply["crystal"] = R::Crystal(ctx);
    if (ok) ctx.reply["earnPointData"] = R::EarnPoints(ctx, 10, R::ePointSource::Parallel);
}

void usepoint(QJServer_Context& ctx) {
    // The id is compared before any price is used, so the client pays what its list showed. A list
    // from a sale day asks 80 points for the first offer, the next day's list 100.
    if (ctx.Int("pointshoplistid") != shopListId(ctx)) {
        // An outdated list: answer the current one.
        ctx.reply["pointshop"] = pointShop(ctx);
        return;
    }
    const cOffer* offer = nullptr;
    for (const cOffer& o : kOffers)
        if (o.id == ctx.Int("id")) offer = &o;
    // The null test guards the price lookup behind it, so an unknown id is refused like a lack of
    // points.
    const bool ok = offer != nullptr && ctx.acc.point >= offerPrice(ctx, *offer);
    if (ok) {
        ctx.acc.point -= offerPrice(ctx, *offer);
        if (offer->bGem) {
            ctx.acc.gem += offer->amount;
            // Gems gained are also entered in the ledger; pig noses are not.
            ctx.acc.Ledger(ctx.db, "usepoint", offer->amount, ctx.lNow);
            ctx.reply["addedGem"] = offer->amount;
        } else {
            ctx.acc.pignose += offer->amount;
            ctx.reply["addedPignose"] = offer->amount;
        }
    }
    ctx.reply["result"] = ok;
    ctx.reply["pointData"] = R::PointData(ctx);
    ctx.AddTotals();
}

// Ten rows a page of ranks 1 to 100; ranks and "myrank" counted from 0, -1 for a player without
// a score.
void getrank(QJServer_Context& ctx) {
    I::RollWeek(ctx);
    const bool invader = ctx.Text("ranktype") == "invader";
    // Pages count from 0, and a page outside the range is moved to the nearest valid one. Page 2
    // shows board places 20 to 29, or fewer if the board ends sooner.
    const int64_t page = std::clamp<int64_t>(ctx.Int("page"), 0, I::kPages - 1);
    const std::vector<I::cEntry> board = I::Board(ctx, invader, I::Week(ctx.lNow));
    Json list = Json::array();
    for (int64_t i = page * I::kPageRows; i < std::min<int64_t>((page + 1) * I::kPageRows, board.size());
         ++i) {
        const I::cEntry& e = board[static_cast<size_t>(i)];
        // The rank follows from the score and not from the row's index, so equal scores get the
        // same rank.
        const int64_t rank = I::RankOf(board, e.lScore);
        Json row = {{"rank", rank}, {"score", e.lScore}};
        if (invader) row["grade"] = I::GradeOfRank(rank);
        row["nickname"] = e.strNickname;
        list.push_back(row);
    }
    const int64_t mine = invader ? ctx.acc.invaderLevel : ctx.acc.highStage;
    // With no score the rank is -1, and the invader branch passes that to GradeOfRank as well.
    const int64_t myrank = mine > 0 ? I::RankOf(board, mine) : -1;
    ctx.reply["rankList"] = list;
    ctx.reply["myrank"] = myrank;
    if (invader) {
        // Reading the invader ranking also updates the grade kept in the account.
        ctx.acc.invaderGrade = I::GradeOfRank(myrank);
        ctx.reply["mygrade"] = ctx.acc.invaderGrade;
    }
    ctx.reply["now_servertime"] = QJServer_Context::IsoTime(ctx.lNow);
}

// Last week's reward, once: dolls and gems by the grade the week ended with.
void getinvaderreward(QJServer_Context& ctx) {
    I::RollWeek(ctx);
    const I::cReward reward = I::PendingReward(ctx);
    ctx.reply["result"] = reward.bPending;
    if (reward.bPending) {
        // The grade is an index into both reward lists, so each needs an entry for every grade
        // that can be pending.
        const size_t grade = static_cast<size_t>(reward.lGrade);
        const auto [first, count] = R::GiveDolls(ctx, I::kRewardDoll, I::RewardDolls()[grade]);
        const int64_t gems = I::RewardGems()[grade];
        ctx.acc.gem += gems;
        if (gems) ctx.acc.Ledger(ctx.db, "getinvaderreward", gems, ctx.lNow);
        // Clearing the stored reward makes the next call find nothing pending. The local copy
        // still serves the reply below.
        I::ClearReward(ctx);
        ctx.reply["rewardRank"] = reward.lRank;
        ctx.reply["rewardDoll"] = I::kRewardDoll;
        ctx.reply["rewardDoll_ID"] = first;
        ctx.reply["rewardCount"] = count;
        ctx.reply["addedGem"] = gems;
    }
    ctx.reply["totalGem"] = ctx.acc.gem;
}

}  // namespace

// getpointshoplist needs no checks, so it is written in place.
void QJServer_CmdPoints::Register(QJServer_Commands& c) {
    c.Add("earnpoint", earnpoint);
    c.Add("usecrystal", usecrystal);
    c.Add("getpointshoplist", [](QJServer_Context& ctx) {
        ctx.reply["result"] = true;
        ctx.reply["pointshop"] = pointShop(ctx);
    });
    c.Add("usepoint", usepoint);
    c.Add("getrank", getrank);
    c.Add("getinvaderreward", getinvaderreward);
}
