#pragma once
// The rewards of the store's adverts and gem exchanges and of the mailbox's claims that the game
// keeps itself (gold, bought orbs, pig tails, buff time). The server confirms each one and keeps
// the gems and pig noses; what it gives is asked here and credited here, once, in a fixed order.
// The windows send the request, show the message and the top display's gain feedback.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ZBBigDouble.h"

class QJGameData;

class QJAdvertReward {
public:
    // The buff time every watched advert adds to both buffs, before the bless bonus.
    static constexpr float kBuffSeconds = 120.0f;

    struct cOffer {
        bool bGoldRow = false;  // "ads_to_gold" pays gold; the others pay server-held gems
        ZBBigDouble bdGold;     // what one credit of the gold row pays
        float fBuffSeconds = 0.0f;
    };
    struct cResult {
        int nGoldCredits = 0;  // 1 for an advert closed early, 2 watched to its end (the bonus)
        float fBuffSeconds = 0.0f;
    };

    // What a confirmed advert of the store row gives now.
    static cOffer Query(const QJGameData& gd, std::string_view strStoreId);
    // The server confirmed the advert: the offer's gold once, again when it was watched to its end,
    // a daily mission's step, then the bless-lengthened time on both buffs (move, then attack).
    static cResult Execute(QJGameData& gd, const cOffer& offer, bool bWatchedToEnd);
};

class QJGemExchange {
public:
    enum class eKind : int32_t { Other = 0, Gold, Orb, MoveBuff, AttackBuff };
    enum class eWhyNot : int32_t { None = 0, NotEnoughGems };

    struct cQuery {
        eKind kind = eKind::Other;
        ZBBigDouble bdValue;  // the gold or orbs of a Gold or Orb exchange, else 0
        float fBuffSeconds = 0.0f;
        uint32_t uiGems = 0;  // the price
        eWhyNot eWhy = eWhyNot::None;
        bool CanDo() const { return eWhy == eWhyNot::None; }
    };

    // What kind of thing the exchange row gives for its price, without the amounts of gold or orbs.
    static cQuery Offer(std::string_view strStoreId, uint32_t uiPriceGems);
    // What the exchange row gives for its price, and whether the server-held gems cover it.
    static cQuery Query(const QJGameData& gd, std::string_view strStoreId, uint32_t uiPriceGems,
                        uint64_t ulGemsOnHand);
    // Whether the server-held gems cover a price.
    static eWhyNot WhyNot(uint32_t uiPriceGems, uint64_t ulGemsOnHand) {
        return ulGemsOnHand < uiPriceGems ? eWhyNot::NotEnoughGems : eWhyNot::None;
    }
    // The server confirmed the exchange of the query (as shown): gold, bought orbs that no early-run
    // rule drops, or one buff's time. Other rows give nothing the game keeps.
    static void Execute(QJGameData& gd, const cQuery& query);
};

class QJMailReward {
public:
    // A mail's item kinds; the others (gems, pig noses) are the server's.
    enum eItemType : uint8_t { None = 0, BuffSeconds = 2, PigTails = 3 };

    struct cQuery {
        ZBBigDouble bdPigTails;
        float fBuffSeconds = 0.0f;  // on both buffs
        bool Local() const { return fBuffSeconds > 0.0f || bdPigTails > ZBBigDouble::Zero; }
    };

    // What one item of a mail gives that the game keeps.
    static cQuery Query(uint8_t byItemType, uint64_t ulAmount);
    // The server paid the claim: the item is credited (pig tails, or attack then move buff time).
    static cQuery Execute(QJGameData& gd, uint8_t byItemType, uint64_t ulAmount);
};
