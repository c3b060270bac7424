#pragma once
// What the menus need of the server connection: the server-held totals and the requests the
// upgrade windows send. Until the connection fills these, the totals are held here and every
// request completes at once as failed (the callers then change nothing).

#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

class QJMenuNetSeam {
public:
    using Dict = nlohmann::json;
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
        std::function<void(uint32_t uiBopID, uint64_t ulPignose, DictDelegate)> buy_bop;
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
    static void Send_buy_bop(uint32_t uiBopID, uint64_t ulPignose, DictDelegate cb);

    // Reply helpers: a present key of the right kind, else the default.
    static bool DictBool(const Dict& d, const char* key, bool& out);
    static bool DictInt(const Dict& d, const char* key, int64_t& out);
};
