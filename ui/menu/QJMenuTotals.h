#pragma once
// The server-held totals the menus show (gems, pig noses, pig coins, raid tokens, tickets), read from
// and written to the server-state mirror (QJNetwork_GameData), and the readers of the optional keys
// of the menus' replies. The menus send their requests through QJNetwork itself.

#include <cstdint>

#include "network/QJNetwork_Reply.h"

class QJMenuTotals {
public:
    using Dict = QJNetwork_Reply::Dict;

    // 0 without the mirror.
    static uint64_t Gem();
    static uint64_t Pignose();
    static uint64_t PigCoin();
    static uint64_t RaidToken();
    static uint64_t STTicket();
    static uint64_t UTTicket();
    // Each setter refreshes the counters of its kind and tells the open tab (through the mirror's
    // hooks); without the mirror nothing is kept.
    static void SetTotalGem(uint64_t ul);
    static void SetTotalPignose(uint64_t ul);
    static void SetSTTicket(uint64_t ul);
    static void SetUTTicket(uint64_t ul);
    // Applies the reply's "totalGem", "totalPignose", "totalSTTicket" and "totalUTTicket" present.
    static void ApplyTotals(const Dict& dictData);

    // A reply as the menus' handlers read it: an empty object for a failed request.
    static const Dict& ReplyOf(const Dict* pDict);

    // Reply helpers: a present key of the right kind, else the default.
    static bool DictBool(const Dict& d, const char* key, bool& out);
    static bool DictInt(const Dict& d, const char* key, int64_t& out);
};
