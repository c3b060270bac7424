#pragma once
// What a command handler works with: the database inside the request's transaction, the design
// rules, the caller's account, the deciphered request and the reply being built.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/QJServer_Account.h"

class QJServer_Database;
class QJServer_Rules;

class QJServer_Context {
public:
    using Json = nlohmann::ordered_json;

    QJServer_Context(QJServer_Database& db, const QJServer_Rules& rules, QJServer_Account& acc,
                     const Json& req, int64_t lNow)
        : db(db), rules(rules), acc(acc), req(req), lNow(lNow) {}

    QJServer_Database& db;
    const QJServer_Rules& rules;
    QJServer_Account& acc;
    const Json& req;
    const int64_t lNow;
    Json reply = Json::object();
    // Prices the client sent that differ from the server's own; the validation switch reports them.
    std::vector<std::string> priceFaults;

    // A request value as an integer, whether the map sent it as a number or as decimal text;
    // lDefault when missing or not a number. Unsigned ids above 2^63 keep their bits.
    int64_t Int(const char* key, int64_t lDefault = 0) const;
    uint64_t UInt(const char* key, uint64_t ulDefault = 0) const;
    std::string Text(const char* key) const;
    bool Bool(const char* key) const;

    // Compares a price the client sent with the server's; false (and a price fault) when they differ.
    bool CheckPrice(const char* key, int64_t lSent, int64_t lExpected);

    // Server time as the game reads it: "YYYY-MM-DDTHH:MM:SSZ".
    static std::string IsoTime(int64_t lUnix);
    // Days since the epoch in server time: the day the daily rules count.
    static int64_t Day(int64_t lUnix) { return lUnix / 86400; }

    // A JSON object from text; null for anything else, and for nesting deeper than any request or
    // save has (deeper texts are refused unparsed: printing them would recurse that deep).
    static Json ParseObject(const std::string& text);

    // The totals every reply that changes a currency carries.
    void AddTotals();
    // A refusal: the reply's flag false and its code under codeKey.
    void Refuse(const char* flag, const char* codeKey, int64_t code);
    // Gems spent or paid, each change a row of the account's ledger under the command's name.
    void SpendGems(int64_t price);
    void AddGems(int64_t amount);
};
