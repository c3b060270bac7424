/*
 * Reads and writes the totals directly on the server-state mirror, keeping no copy of its own. A
 * handler turns its reply pointer into a reference with ReplyOf, then reads flags and numbers with
 * DictBool and DictInt. ApplyTotals does this for the four totals and passes each one to its
 * setter.
 */
#include "ui/menu/QJMenuTotals.h"

#include "network/QJNetwork_GameData.h"

namespace {
QJNetwork_GameData* mirror() { return QJNetwork_GameData::Instance; }
}  // namespace

// The mirror is fetched on each call, so 0 can mean either an empty total or no mirror yet.
uint64_t QJMenuTotals::Gem() { return mirror() ? mirror()->gem() : 0; }
uint64_t QJMenuTotals::Pignose() { return mirror() ? mirror()->pignose() : 0; }
uint64_t QJMenuTotals::PigCoin() { return mirror() ? mirror()->pigcoin() : 0; }
uint64_t QJMenuTotals::RaidToken() { return mirror() ? mirror()->raidtoken() : 0; }
uint64_t QJMenuTotals::STTicket() { return mirror() ? mirror()->stticket() : 0; }
uint64_t QJMenuTotals::UTTicket() { return mirror() ? mirror()->utticket() : 0; }

void QJMenuTotals::SetTotalGem(uint64_t ul) {
    // The gem and pignose setters of the mirror take a Dict, unlike the ticket ones, hence the
    // wrapping.
    if (mirror()) mirror()->SetTotalGem(Dict(ul));
}

void QJMenuTotals::SetTotalPignose(uint64_t ul) {
    if (mirror()) mirror()->SetTotalPignose(Dict(ul));
}

void QJMenuTotals::SetSTTicket(uint64_t ul) {
    if (mirror()) mirror()->SetSTTicket(ul);
}

void QJMenuTotals::SetUTTicket(uint64_t ul) {
    if (mirror()) mirror()->SetUTTicket(ul);
}

// The empty object is static, so the returned reference stays valid after the call; otherwise it
// lives only as long as the reply passed in.
const QJMenuTotals::Dict& QJMenuTotals::ReplyOf(const Dict* pDict) {
    static const Dict kNone = Dict::object();
    return pDict != nullptr ? *pDict : kNone;
}

// False means absent or not a boolean; a key holding false returns true and sets out to false.
bool QJMenuTotals::DictBool(const Dict& d, const char* key, bool& out) {
    if (!d.is_object()) return false;
    auto it = d.find(key);
    if (it == d.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool QJMenuTotals::DictInt(const Dict& d, const char* key, int64_t& out) {
    if (!d.is_object()) return false;
    auto it = d.find(key);
    // A total sent as text, such as "30", is refused and out keeps its earlier value.
    if (it == d.end() || !it->is_number_integer()) return false;
    out = it->get<int64_t>();
    return true;
}

// Keys are handled independently: with totalGem at -1 and totalSTTicket at 3, the gems stay
// unchanged and the tickets become 3.
void QJMenuTotals::ApplyTotals(const Dict& dictData) {
    int64_t n = 0;
    if (DictInt(dictData, "totalGem", n) && n >= 0) SetTotalGem(static_cast<uint64_t>(n));
    if (DictInt(dictData, "totalPignose", n) && n >= 0) SetTotalPignose(static_cast<uint64_t>(n));
    if (DictInt(dictData, "totalSTTicket", n) && n >= 0) SetSTTicket(static_cast<uint64_t>(n));
    if (DictInt(dictData, "totalUTTicket", n) && n >= 0) SetUTTicket(static_cast<uint64_t>(n));
}
