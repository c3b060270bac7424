/*
 * Works out and credits the rewards the game keeps itself from adverts, gem exchanges and mail. In
 * each class a query describes the reward without changing the state, and Execute credits it
 * through QJGameData. Execute does not check affordability or the server's answer, so it must be
 * called only once per confirmed request. Gems are never deducted here.
 */
#include "gamedata/QJStoreRewards.h"

#include "gamedata/QJGameData.h"

namespace {
bool startsWith(std::string_view s, const char* prefix) { return s.starts_with(prefix); }
}  // namespace

// ---- adverts ---------------------------------------------------------------------------------------

QJAdvertReward::cOffer QJAdvertReward::Query(const QJGameData& gd, std::string_view strStoreId) {
    cOffer o;
    o.bGoldRow = strStoreId == "ads_to_gold";
    if (o.bGoldRow) o.bdGold = gd.GetCurrentAdsGold();
    // With a bless bonus of 30 s, the offer shows 120 + 30 = 150 s.
    o.fBuffSeconds = kBuffSeconds + gd.GetBlessOfPig_adsbufftime_up();
    return o;
}

QJAdvertReward::cResult QJAdvertReward::Execute(QJGameData& gd, const cOffer& offer, bool bWatchedToEnd) {
    cResult r;
    if (offer.bGoldRow) {
        // The gold is the offer's own amount, not asked again, so the player gets what was shown.
        // An offer of 500 pays 500 when closed early and 1000 when watched to the end.
        gd.AddGold(offer.bdGold);
        ++r.nGoldCredits;
        if (bWatchedToEnd) {
            gd.AddGold(offer.bdGold);
            ++r.nGoldCredits;
        }
    }
    gd.AddAchievementDailyProgress(QJDataTable_Achievement_daily::eAchievementDailyType::view_ads);
    // The bless bonus as it stands now, which the row's text may have shown earlier.
    r.fBuffSeconds = kBuffSeconds + gd.GetBlessOfPig_adsbufftime_up();
    gd.AddBuffTime_Move(r.fBuffSeconds);
    gd.AddBuffTime_Attack(r.fBuffSeconds);
    return r;
}

// ---- gem exchanges ---------------------------------------------------------------------------------

QJGemExchange::cQuery QJGemExchange::Offer(std::string_view id, uint32_t uiPriceGems) {
    cQuery q;
    q.uiGems = uiPriceGems;
    // The buffs first: their names are read before the exchanges' prefixes.
    if (id == "vita1000" || id == "vita500") {
        q.kind = eKind::MoveBuff;
        q.fBuffSeconds = id == "vita1000" ? 3600.0f : 1800.0f;
    } else if (id == "taurin1000" || id == "taurin500") {
        q.kind = eKind::AttackBuff;
        q.fBuffSeconds = id == "taurin1000" ? 3600.0f : 1800.0f;
    } else if (startsWith(id, "gem_to_gold_")) {
        q.kind = eKind::Gold;  // a row the balance has no amount for pays nothing
    } else if (startsWith(id, "gem_to_orb_")) {
        q.kind = eKind::Orb;
    }
    return q;
}

QJGemExchange::cQuery QJGemExchange::Query(const QJGameData& gd, std::string_view id, uint32_t uiPriceGems,
                                           uint64_t ulGemsOnHand) {
    cQuery q = Offer(id, uiPriceGems);
    if (id == "gem_to_gold_1")
        q.bdValue = gd.GetCurrentExchangeGold_1();
    else if (id == "gem_to_gold_2")
        q.bdValue = gd.GetCurrentExchangeGold_2();
    else if (id == "gem_to_orb_1")
        q.bdValue = gd.GetCurrentExchangeOrb_1();
    else if (id == "gem_to_orb_2")
        q.bdValue = gd.GetCurrentExchangeOrb_2();
    // Set for every kind, since Offer alone leaves eWhy at None and so says nothing about the gems
    // on hand.
    q.eWhy = WhyNot(uiPriceGems, ulGemsOnHand);
    return q;
}

// Pays the amounts stored in the query, so gold shown to the player doesn't shift if the balance
// changes before the reply.
void QJGemExchange::Execute(QJGameData& gd, const cQuery& q) {
    switch (q.kind) {
        case eKind::Gold:
            gd.AddGold(q.bdValue);
            break;
        case eKind::Orb:
            // The gems are already spent: a purchase, which no early-run rule of the orb gains drops.
            gd.AddMonsterOrb_Purchased(q.bdValue);
            break;
        case eKind::MoveBuff:
            gd.AddBuffTime_Move(q.fBuffSeconds);
            break;
        case eKind::AttackBuff:
            gd.AddBuffTime_Attack(q.fBuffSeconds);
            break;
        case eKind::Other:
            // Nothing to credit: these rows give what the server holds.
            break;
    }
}

// ---- mail ------------------------------------------------------------------------------------------

QJMailReward::cQuery QJMailReward::Query(uint8_t byItemType, uint64_t ulAmount) {
    // Item types that match neither test leave both fields at zero, so Local() answers false.
    cQuery q;
    if (byItemType == PigTails) q.bdPigTails = ZBBigDouble(static_cast<double>(ulAmount));
    // A float holds whole seconds exactly up to 16,777,216; larger amounts may be rounded.
    if (byItemType == BuffSeconds) q.fBuffSeconds = static_cast<float>(ulAmount);
    return q;
}

QJMailReward::cQuery QJMailReward::Execute(QJGameData& gd, uint8_t byItemType, uint64_t ulAmount) {
    // Uses the same Query as the preview, so the shown and credited amounts agree.
    const cQuery q = Query(byItemType, ulAmount);
    if (byItemType == PigTails) {
        gd.AddPigTail(q.bdPigTails);
    } else if (byItemType == BuffSeconds) {
        gd.AddBuffTime_Attack(q.fBuffSeconds);
        gd.AddBuffTime_Move(q.fBuffSeconds);
    }
    return q;
}
