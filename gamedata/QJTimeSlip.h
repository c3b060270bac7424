#pragma once
// The time slip, the prestige reset: asked locally (the pig tails it gives, whether the gems or the
// ticket on hand pay for the kind, why not) and done in the order the server expects: the request's
// own marks before it goes up, and the reset itself once the server has said yes.

#include <cstdint>

#include "framework/ZBBigDouble.h"

class QJGameData;

class QJTimeSlip {
public:
    // The kinds as the server numbers them: normal (free), super and ultra for gems, and super and
    // ultra for a ticket.
    enum eType : uint32_t { Normal = 0, Super = 1, Ultra = 2, SuperTicket = 11, UltraTicket = 12 };
    enum class eWhyNot : int32_t { None = 0, NotEnoughGems, NoTicket };

    struct cHeld {  // the server-held currencies on hand
        uint64_t ulGems = 0, ulSuperTickets = 0, ulUltraTickets = 0;
    };
    struct cQuery {
        ZBBigDouble bdPigTails;  // what the slip gives
        uint64_t ulGems = 0;     // its price in gems (0 for the normal slip and the tickets)
        eWhyNot eWhy = eWhyNot::None;
        bool CanDo() const { return eWhy == eWhyNot::None; }
    };

    static cQuery Query(uint32_t uiType, const cHeld& held);
    // The pig tails a slip of the kind gives now: the normal amount, twice it, three times it.
    static ZBBigDouble PigTails(uint32_t uiType);
    // Just before the request goes up: the daily mission's progress and the play time.
    static void OnRequest(QJGameData& gd);
    // The server said yes. The request carried the save of the state after the slip, which the
    // server counted as an upload: the next upload carries the next count, and the marks it
    // covered are cleared (boss kills not yet sent stay).
    static void OnConfirmed(QJGameData& gd);
    // Once the screen has faded out: the reset itself.
    static void Apply(QJGameData& gd, uint32_t uiType);
};
