#pragma once
// The menus' way to the server connection: the server-held totals (the mirror QJNetwork_GameData
// when it exists, else held here) and the requests the upgrade windows send (through QJNetwork's
// entry points while the network object exists; otherwise they complete at once as failed, and
// the callers change nothing). Tests install a fake server through Get().

#include <cstdint>
#include <functional>
#include <vector>

#include "network/QJNetwork_Reply.h"

class QJMenuNetSeam {
public:
    using Dict = QJNetwork_Reply::Dict;
    using DictDelegate = std::function<void(bool bSuccess, const Dict& dictData)>;
    struct Hooks {
        std::function<uint64_t()> gem, pignose, pigcoin, raidtoken, stticket, utticket;
        std::function<void(uint64_t)> setTotalGem, setTotalPignose, setSTTicket, setUTTicket;
        std::function<void(uint32_t uiCostumeID, DictDelegate)> buy_costume;
        std::function<void(uint32_t uiGopID, DictDelegate)> buy_goplvup;
        std::function<void(uint32_t uiType, DictDelegate)> timeslip_new;
        std::function<void(uint32_t uiGloryID, uint32_t uiLevel, uint64_t ulPignose, uint64_t ulGem,
                           DictDelegate)>
            glorylvup;
        std::function<void(uint32_t uiBopID, DictDelegate)> buy_bop;
        std::function<void(DictDelegate)> req_notice;
        // The advert types the server allows (the advert service's switches).
        std::function<void(const std::vector<int64_t>&)> setServerAdsEnabled;
    };
    static Hooks& Get();
    static void Reset();

    static uint64_t Gem();
    static uint64_t Pignose();
    static uint64_t PigCoin();
    static uint64_t RaidToken();
    static uint64_t STTicket();
    static uint64_t UTTicket();
    // Each setter refreshes the counters of its kind and tells the open tab.
    static void SetTotalGem(uint64_t ul);
    static void SetTotalPignose(uint64_t ul);
    static void SetSTTicket(uint64_t ul);
    static void SetUTTicket(uint64_t ul);
    // Applies the reply's "totalGem", "totalPignose", "totalSTTicket" and "totalUTTicket" present.
    static void ApplyTotals(const Dict& dictData);

    static void Send_buy_costume(uint32_t uiCostumeID, DictDelegate cb);
    static void Send_buy_goplvup(uint32_t uiGopID, DictDelegate cb);
    static void Send_timeslip_new(uint32_t uiType, DictDelegate cb);
    static void Send_glorylvup(uint32_t uiGloryID, uint32_t uiLevel, uint64_t ulPignose, uint64_t ulGem,
                               DictDelegate cb);
    static void Send_buy_bop(uint32_t uiBopID, DictDelegate cb);
    static void Send_req_notice(DictDelegate cb);
    static void SetServerAdsEnabled(const std::vector<int64_t>& list);

    // Reply helpers: a present key of the right kind, else the default.
    static bool DictBool(const Dict& d, const char* key, bool& out);
    static bool DictInt(const Dict& d, const char* key, int64_t& out);
};
