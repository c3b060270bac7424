/*
 * Routes each total and request through a fixed order of targets: an installed hook first, then
 * the live network-side object, then a local fallback. For totals the fallback is a process-wide
 * record, for requests an immediate failed callback. Replies from the connection pass through one
 * adapter, so callbacks get a dictionary reference and never a pointer. ApplyTotals reads a reply
 * with DictInt and stores what it finds through the public setters, so hooks see those writes too.
 */
#include "ui/menu/QJMenuNetSeam.h"

#include "app/QJAds.h"
#include "engine/World.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_Counters.h"

namespace {
// Totals kept while no mirror exists. They are not copied into a mirror that appears later; from
// then on the getters read the mirror instead.
struct Held {
    uint64_t gem = 0, pignose = 0, pigcoin = 0, raidtoken = 0, stticket = 0, utticket = 0;
};
// A function-local static is built on first use, so callers do not depend on the initialisation
// order of other globals.
Held& held() {
    static Held h;
    return h;
}
QJNetwork_GameData* mirror() { return QJNetwork_GameData::Instance; }
// The connection's reply (null on failure) as the menus' callback takes it.
QJNetwork::CompleteDelegate_dict relay(QJMenuNetSeam::DictDelegate cb) {
    // The callback is moved into the returned function, which keeps it alive until the reply
    // arrives.
    return [cb = std::move(cb)](bool ok, const QJNetwork_Reply::Dict* d) {
        // Success without a dictionary counts as failure, so (true, null) arrives as (false, {}).
        // A failed reply that does carry a dictionary still hands it over, and an empty callback
        // is skipped.
        if (cb) cb(ok && d != nullptr, d != nullptr ? *d : QJMenuNetSeam::Dict::object());
    };
}
}  // namespace

// Returns the one shared set by mutable reference, so assigning a member installs that hook.
// Members left empty test false, and their methods take the normal route.
QJMenuNetSeam::Hooks& QJMenuNetSeam::Get() {
    static Hooks s;
    return s;
}

// Clears the hooks and the locally held totals; a mirror's values stay as they are.
void QJMenuNetSeam::Reset() {
    Get() = Hooks{};
    held() = Held{};
}

// The mirror is looked up on each call and not cached, so the source can change between two reads.
// The other five getters follow the same order.
uint64_t QJMenuNetSeam::Gem() {
    if (Get().gem) return Get().gem();
    return mirror() ? mirror()->gem() : held().gem;
}
uint64_t QJMenuNetSeam::Pignose() {
    if (Get().pignose) return Get().pignose();
    return mirror() ? mirror()->pignose() : held().pignose;
}
uint64_t QJMenuNetSeam::PigCoin() {
    if (Get().pigcoin) return Get().pigcoin();
    return mirror() ? mirror()->pigcoin() : held().pigcoin;
}
uint64_t QJMenuNetSeam::RaidToken() {
    if (Get().raidtoken) return Get().raidtoken();
    return mirror() ? mirror()->raidtoken() : held().raidtoken;
}
uint64_t QJMenuNetSeam::STTicket() {
    if (Get().stticket) return Get().stticket();
    return mirror() ? mirror()->stticket() : held().stticket;
}
uint64_t QJMenuNetSeam::UTTicket() {
    if (Get().utticket) return Get().utticket();
    return mirror() ? mirror()->utticket() : held().utticket;
}

// With the mirror its setter refreshes the counters through its hooks; without it the same rule.
void QJMenuNetSeam::SetTotalGem(uint64_t ul) {
    if (Get().setTotalGem) return Get().setTotalGem(ul);
    // The mirror's gem and pignose setters take a Dict, so the number is wrapped; the ticket
    // setters take it plain. Returning here leaves the counter call below to the case without a
    // mirror.
    if (mirror()) return mirror()->SetTotalGem(Dict(ul));
    held().gem = ul;
    QJBattleUI_OnGemChanged();
}

void QJMenuNetSeam::SetTotalPignose(uint64_t ul) {
    if (Get().setTotalPignose) return Get().setTotalPignose(ul);
    if (mirror()) return mirror()->SetTotalPignose(Dict(ul));
    held().pignose = ul;
    QJBattleUI_OnPignoseChanged();
}

void QJMenuNetSeam::SetSTTicket(uint64_t ul) {
    if (Get().setSTTicket) return Get().setSTTicket(ul);
    if (mirror())
        mirror()->SetSTTicket(ul);
    else
        held().stticket = ul;
}

void QJMenuNetSeam::SetUTTicket(uint64_t ul) {
    if (Get().setUTTicket) return Get().setUTTicket(ul);
    if (mirror())
        mirror()->SetUTTicket(ul);
    else
        held().utticket = ul;
}

// The result tells whether the key was present with a boolean value, not what that value was. On
// false, out is untouched, so a caller's preset default survives.
bool QJMenuNetSeam::DictBool(const Dict& d, const char* key, bool& out) {
    if (!d.is_object()) return false;
    auto it = d.find(key);
    if (it == d.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool QJMenuNetSeam::DictInt(const Dict& d, const char* key, int64_t& out) {
    if (!d.is_object()) return false;
    auto it = d.find(key);
    // Only integer values pass: 5 is accepted, while 5.0 and "5" are refused and leave out
    // unchanged.
    if (it == d.end() || !it->is_number_integer()) return false;
    out = it->get<int64_t>();
    return true;
}

// Totals whose keys are absent stay as they were: {"totalGem": 120} leads to SetTotalGem(120) and
// no other setter.
void QJMenuNetSeam::ApplyTotals(const Dict& dictData) {
    int64_t n = 0;
    // The sign test must come before the cast, since -1 would turn into 18446744073709551615. A
    // failed DictInt ends the condition, so a value left in n by an earlier key is never used.
    if (DictInt(dictData, "totalGem", n) && n >= 0) SetTotalGem(static_cast<uint64_t>(n));
    if (DictInt(dictData, "totalPignose", n) && n >= 0) SetTotalPignose(static_cast<uint64_t>(n));
    if (DictInt(dictData, "totalSTTicket", n) && n >= 0) SetSTTicket(static_cast<uint64_t>(n));
    if (DictInt(dictData, "totalUTTicket", n) && n >= 0) SetUTTicket(static_cast<uint64_t>(n));
}

// The callback is moved only on a path that returns, so it is still intact for the last line.
// There it runs before this method returns, so callers must be ready for a callback during the
// call. The other Send methods work the same way.
void QJMenuNetSeam::Send_buy_costume(uint32_t uiCostumeID, DictDelegate cb) {
    if (Get().buy_costume) return Get().buy_costume(uiCostumeID, std::move(cb));
    if (QJNetwork* net = QJNetwork::Find())
        return net->AddSendPacket_buy_costume(relay(std::move(cb)), uiCostumeID);
    if (cb) cb(false, Dict::object());
}

void QJMenuNetSeam::Send_buy_goplvup(uint32_t uiGopID, DictDelegate cb) {
    if (Get().buy_goplvup) return Get().buy_goplvup(uiGopID, std::move(cb));
    if (QJNetwork* net = QJNetwork::Find())
        return net->AddSendPacket_buy_goplvup(relay(std::move(cb)), uiGopID);
    if (cb) cb(false, Dict::object());
}

void QJMenuNetSeam::Send_timeslip_new(uint32_t uiType, DictDelegate cb) {
    if (Get().timeslip_new) return Get().timeslip_new(uiType, std::move(cb));
    if (QJNetwork* net = QJNetwork::Find())
        return net->AddSendPacket_timeslip_new(relay(std::move(cb)), uiType);
    if (cb) cb(false, Dict::object());
}

void QJMenuNetSeam::Send_glorylvup(uint32_t uiGloryID, uint32_t uiLevel, uint64_t ulPignose, uint64_t ulGem,
                                   DictDelegate cb) {
    // The level and both amounts are passed on unchanged; nothing is compared with the held totals
    // here.
    if (Get().glorylvup) return Get().glorylvup(uiGloryID, uiLevel, ulPignose, ulGem, std::move(cb));
    if (QJNetwork* net = QJNetwork::Find())
        return net->AddSendPacket_glorylvup(relay(std::move(cb)), uiGloryID, uiLevel, ulPignose, ulGem);
    if (cb) cb(false, Dict::object());
}

void QJMenuNetSeam::Send_buy_bop(uint32_t uiBopID, DictDelegate cb) {
    if (Get().buy_bop) return Get().buy_bop(uiBopID, std::move(cb));
    // The hook is called buy_bop, but the connection's entry point for the same request is
    // buy_blessofpig.
    if (QJNetwork* net = QJNetwork::Find())
        return net->AddSendPacket_buy_blessofpig(relay(std::move(cb)), uiBopID);
    if (cb) cb(false, Dict::object());
}

// With no hook, no advert service and no running world, the list is dropped and not kept for
// later.
void QJMenuNetSeam::SetServerAdsEnabled(const std::vector<int64_t>& list) {
    if (Get().setServerAdsEnabled) return Get().setServerAdsEnabled(list);
    // The advert service lives on the kept network object, which needs a running world.
    if (QJAds::Instance != nullptr || engine::World::Current() != nullptr)
        QJAds::GetOrCreate().SetServerAdsEnabled(list);
}

// Carries no arguments but the callback, and completes like the purchase requests.
void QJMenuNetSeam::Send_req_notice(DictDelegate cb) {
    if (Get().req_notice) return Get().req_notice(std::move(cb));
    if (QJNetwork* net = QJNetwork::Find()) return net->AddSendPacket_req_notice(relay(std::move(cb)));
    if (cb) cb(false, Dict::object());
}
