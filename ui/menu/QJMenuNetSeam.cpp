#include "ui/menu/QJMenuNetSeam.h"

#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_Counters.h"

namespace {
struct Held {
    uint64_t gem = 0, pignose = 0, pigcoin = 0, raidtoken = 0, stticket = 0, utticket = 0;
};
Held& held() {
    static Held h;
    return h;
}
}  // namespace

QJMenuNetSeam::Hooks& QJMenuNetSeam::Get() {
    static Hooks s;
    return s;
}

void QJMenuNetSeam::Reset() {
    Get() = Hooks{};
    held() = Held{};
}

uint64_t QJMenuNetSeam::Gem() { return Get().gem ? Get().gem() : held().gem; }
uint64_t QJMenuNetSeam::Pignose() { return Get().pignose ? Get().pignose() : held().pignose; }
uint64_t QJMenuNetSeam::PigCoin() { return Get().pigcoin ? Get().pigcoin() : held().pigcoin; }
uint64_t QJMenuNetSeam::RaidToken() { return Get().raidtoken ? Get().raidtoken() : held().raidtoken; }
uint64_t QJMenuNetSeam::STTicket() { return Get().stticket ? Get().stticket() : held().stticket; }
uint64_t QJMenuNetSeam::UTTicket() { return Get().utticket ? Get().utticket() : held().utticket; }

void QJMenuNetSeam::SetTotalGem(uint64_t ul) {
    if (Get().setTotalGem) return Get().setTotalGem(ul);
    held().gem = ul;
    QJBattleUI_Component_Gem::SetTextGem();
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnGemChanged();
}

void QJMenuNetSeam::SetTotalPignose(uint64_t ul) {
    if (Get().setTotalPignose) return Get().setTotalPignose(ul);
    held().pignose = ul;
    QJBattleUI_Component_Pignose::SetTextPignose();
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnPignoseChanged();
}

void QJMenuNetSeam::SetSTTicket(uint64_t ul) {
    if (Get().setSTTicket) return Get().setSTTicket(ul);
    held().stticket = ul;
}

void QJMenuNetSeam::SetUTTicket(uint64_t ul) {
    if (Get().setUTTicket) return Get().setUTTicket(ul);
    held().utticket = ul;
}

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
    if (it == d.end() || !it->is_number_integer()) return false;
    out = it->get<int64_t>();
    return true;
}

void QJMenuNetSeam::ApplyTotals(const Dict& dictData) {
    int64_t n = 0;
    if (DictInt(dictData, "totalGem", n) && n >= 0) SetTotalGem(static_cast<uint64_t>(n));
    if (DictInt(dictData, "totalPignose", n) && n >= 0) SetTotalPignose(static_cast<uint64_t>(n));
    if (DictInt(dictData, "totalSTTicket", n) && n >= 0) SetSTTicket(static_cast<uint64_t>(n));
    if (DictInt(dictData, "totalUTTicket", n) && n >= 0) SetUTTicket(static_cast<uint64_t>(n));
}

void QJMenuNetSeam::Send_buy_costume(uint32_t uiCostumeID, DictDelegate cb) {
    if (Get().buy_costume) return Get().buy_costume(uiCostumeID, std::move(cb));
    if (cb) cb(false, Dict::object());
}

void QJMenuNetSeam::Send_buy_goplvup(uint32_t uiGopID, DictDelegate cb) {
    if (Get().buy_goplvup) return Get().buy_goplvup(uiGopID, std::move(cb));
    if (cb) cb(false, Dict::object());
}

void QJMenuNetSeam::Send_timeslip_new(uint32_t uiType, DictDelegate cb) {
    if (Get().timeslip_new) return Get().timeslip_new(uiType, std::move(cb));
    if (cb) cb(false, Dict::object());
}

void QJMenuNetSeam::Send_glorylvup(uint32_t uiGloryID, uint32_t uiLevel, uint64_t ulPignose, uint64_t ulGem,
                                   DictDelegate cb) {
    if (Get().glorylvup) return Get().glorylvup(uiGloryID, uiLevel, ulPignose, ulGem, std::move(cb));
    if (cb) cb(false, Dict::object());
}

void QJMenuNetSeam::Send_buy_bop(uint32_t uiBopID, uint64_t ulPignose, DictDelegate cb) {
    if (Get().buy_bop) return Get().buy_bop(uiBopID, ulPignose, std::move(cb));
    if (cb) cb(false, Dict::object());
}
