/*
 * Gives the raid screens a replaceable table of server requests and a set of stateless helpers. A
 * screen sends through Requests() and hands its reply to OnRowReply, which either runs the granted
 * callback or builds the refusal notice out of FailMessage and ShowNotify. The label, button and
 * balloon helpers accept empty handles and then skip the widget, so callers need no checks of
 * their own. Texts come from the table manager, and times and reward totals go through the game
 * data singleton; where either is absent, a plain fallback is used or nothing happens.
 */
#include "modes/raids/QJWorldRaidUI_Util.h"

#include <cmath>
#include <cstdio>

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "app/QJUI_MessageBox.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTableManager.h"

namespace QJWorldRaidUI_Util {

namespace {

// Each entry looks up QJNetwork::Instance() when it is called, not when the table is built. That
// matters because g_requests is built during static initialisation, before the program has started
// anything.
cRequests serverRequests() {
    cRequests r;
    r.raidbig_getlist = [](cRequests::Done d) {
        QJNetwork::Instance().AddSendPacket_raidbig_getlist(std::move(d));
    };
    r.raidsmall_getlist = [](cRequests::Done d, double t) {
        QJNetwork::Instance().AddSendPacket_raidsmall_getlist(std::move(d), t);
    };
    r.raidbig_getrank = [](cRequests::Done d, int64_t id) {
        QJNetwork::Instance().AddSendPacket_raidbig_getrank(std::move(d), id);
    };
    r.raidsmall_getrank = [](cRequests::Done d, int64_t id) {
        QJNetwork::Instance().AddSendPacket_raidsmall_getrank(std::move(d), id);
    };
    r.raidbig_getreward = [](cRequests::Done d, int64_t id) {
        QJNetwork::Instance().AddSendPacket_raidbig_getreward(std::move(d), id);
    };
    r.raidsmall_getreward = [](cRequests::Done d, int64_t id) {
        QJNetwork::Instance().AddSendPacket_raidsmall_getreward(std::move(d), id);
    };
    r.raidbig_attack = [](cRequests::Done d, int64_t id, const std::string& c) {
        QJNetwork::Instance().AddSendPacket_raidbig_attack(std::move(d), id, c);
    };
    r.raidsmall_attack = [](cRequests::Done d, int64_t id, const std::string& c) {
        QJNetwork::Instance().AddSendPacket_raidsmall_attack(std::move(d), id, c);
    };
    r.getraidrewardlist = [](std::function<void(bool)> d) {
        QJNetwork::Instance().AddSendPacket_getraidrewardlist(std::move(d));
    };
    return r;
}

cRequests g_requests = serverRequests();

}  // namespace

cRequests& Requests() { return g_requests; }

// Replaces the whole table in place, so references obtained from Requests() stay valid and see the
// new entries.
void ResetRequests() { g_requests = serverRequests(); }

std::string Text(const std::string& strKey) {
    const QJDataTableManager* t = QJDataTableManager::Instance();
    return t != nullptr ? t->GetText(strKey) : strKey;
}

bool HaveText(const std::string& strKey) {
    const QJDataTableManager* t = QJDataTableManager::Instance();
    return t != nullptr && t->HaveText(strKey);
}

void SetText(const engine::Handle<engine::Text>& h, const std::string& s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}

void SetPlainText(const engine::Handle<engine::Text>& h, const std::string& s) {
    if (engine::Text* t = h.Get()) t->SetPlainText(s);
}

// The label's current text is used as the key, so this works once per label: a second call would
// look up the already translated text.
void ReplaceKey(const engine::Handle<engine::Text>& h) {
    if (engine::Text* t = h.Get()) t->SetText(Text(t->GetText()));
}

void SetActive(engine::Object* o, bool bActive) {
    if (o != nullptr) o->SetActive(bActive);
}

void SetActive(const engine::Handle<engine::Object>& h, bool bActive) { SetActive(h.Get(), bActive); }

// Switches the button's whole object on or off, whereas SetButtonEnabled leaves the object's
// active state alone and only changes whether the button is enabled.
void SetButtonActive(const engine::Handle<ZBButton>& h, bool bActive) {
    if (ZBButton* b = h.Get()) b->GetObject()->SetActive(bActive);
}

void SetButtonEnabled(const engine::Handle<ZBButton>& h, bool bEnabled) {
    if (ZBButton* b = h.Get()) b->SetButtonEnableDisable(bEnabled);
}

ZBDateTime ServerNow() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    return net != nullptr ? net->ServerNow() : ZBDateTime();
}

double SecondsSince(const ZBDateTime& from) {
    // A never-set time is answered before any subtraction. The huge value exceeds limits such as
    // the rank window's 300 s and 30 s, so data never fetched counts as expired.
    if (from.IsMinValue()) return 1.0e12;
    return (ServerNow() - from).TotalSeconds();
}

bool ParseServerTime(const std::string& strText, ZBDateTime& result) {
    std::string s;
    s.reserve(strText.size());
    for (char c : strText)
        if (c != 'Z') s += c;
    return ZBDateTime::TryParse(s, result);
}

float Fill(int64_t lCurrent, int64_t lMax) {
    // Both values become float before dividing, since integer division would give 0 for every
    // partly filled bar. A zero maximum then yields infinity or NaN instead of a crash, and the
    // finite check turns both into 0. For example 30 of 120 gives 0.25, 150 of 100 is cut to 1,
    // and a negative result becomes 0.
    const float f = static_cast<float>(lCurrent) / static_cast<float>(lMax);
    if (!std::isfinite(f) || f < 0.0f) return 0.0f;
    return f > 1.0f ? 1.0f : f;
}

std::string Number(int64_t l) { return ZBStringFormat::Format("{0:n0}", l); }

// Digits are collected lowest first and then copied out in reverse with the commas. The longest
// result is a sign, 19 digits and 6 commas, 26 characters plus the terminator, which is why 32 is
// enough. A smaller buffer gets a cut text that is still terminated, but size must be at least 1.
size_t FormatNumber(char* buffer, size_t size, int64_t l) {
    char digits[24];
    size_t n = 0;
    // Negating in unsigned arithmetic keeps the lowest int64_t valid; negating it as a signed
    // value would overflow.
    uint64_t u = l < 0 ? 0 - static_cast<uint64_t>(l) : static_cast<uint64_t>(l);
    // The body runs before the test so that 0 still produces one digit.
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    size_t out = 0;
    if (l < 0 && out + 1 < size) buffer[out++] = '-';
    for (size_t i = n; i > 0 && out + 1 < size; --i) {
        buffer[out++] = digits[i - 1];
        // i - 1 digits are still to come, and a comma belongs wherever that count is a multiple of
        // three. For 1234567 it falls after the 1 (six left) and after the 4 (three left), giving
        // 1,234,567; the i > 1 test prevents a trailing comma.
        if (i > 1 && (i - 1) % 3 == 0 && out + 1 < size) buffer[out++] = ',';
    }
    buffer[out] = '\0';
    return out;
}

// Monster 7 on background 2 gives "boss_0007_02". The widths are minimums, so larger IDs lengthen
// the name, and two full 32-bit numbers still fit the buffer.
std::string PortraitName(uint32_t uiBGID, uint32_t uiMonsterID) {
    char name[48];
    if (uiBGID == 3 && uiMonsterID == 2002)
        std::snprintf(name, sizeof name, "boss_%04u_xx", uiMonsterID);
    else
        std::snprintf(name, sizeof name, "boss_%04u_%02u", uiMonsterID, uiBGID);
    return name;
}

engine::PictureAsset LoadPortrait(engine::World& world, uint32_t uiBGID, uint32_t uiMonsterID) {
    return world.GetResources().LoadPicture("ui/menu/raids/" + PortraitName(uiBGID, uiMonsterID));
}

engine::PictureAsset LoadFace(engine::World& world, uint32_t uiFaceID, uint32_t uiSlot) {
    char name[48];
    std::snprintf(name, sizeof name, "ui/menu/faces/face_%04u_%02u", uiFaceID, uiSlot);
    return world.GetResources().LoadPicture(name);
}

engine::Object* CloneRow(engine::Object* rowTemplate, uint32_t uiNumber) {
    if (rowTemplate == nullptr) return nullptr;
    engine::World* world = rowTemplate->GetWorld();
    engine::Object* copy = world->Instantiate(*rowTemplate, rowTemplate->Parent());
    // Position and scale are copied again from the template after instantiating, so the row
    // matches it whatever parenting did to them.
    copy->GetTransform().localPosition = rowTemplate->GetTransform().localPosition;
    copy->GetTransform().localScale = rowTemplate->GetTransform().localScale;
    std::string name = rowTemplate->Name();
    // A template ending in "_01" and number 2 gives a copy ending in "_02". A name shorter than
    // two characters is dropped entirely, leaving just the digits.
    name.resize(name.size() >= 2 ? name.size() - 2 : 0);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02u", uiNumber);
    copy->SetName(name + digits);
    return copy;
}

std::string MonsterName(uint32_t uiBGID, uint32_t uiMonsterID) {
    return Text(ZBStringFormat::Format("RAIDS_Mon_{0}_{1}", uiBGID, uiMonsterID));
}

std::string FailMessage(const std::string& strPrefix, const std::string& strGeneral, int64_t lCode) {
    // With prefix "x_msg_" and code 12 the key tried first is "x_msg_12". The general text is used
    // only when the table lacks that key, so a new code needs no table entry to show something.
    const std::string own = strPrefix + std::to_string(lCode);
    if (HaveText(own)) return Text(own);
    return ZBStringFormat::Format(Text(strGeneral), lCode);
}

void ShowNotify(const std::string& strTitleKey, const std::string& strMessage) {
    QJCommonUI* common = QJCommonUI::Instance;
    if (common == nullptr) return;
    // The network message box is preferred; the common UI's own notice is the fallback when that
    // handle is empty. Without a common UI the notice is dropped.
    if (QJUI_MessageBox* box = common->m_MessageBoxUI_Network.Get())
        box->ShowMessageBox_Notify(Text(strTitleKey), strMessage);
    else
        common->ShowMessageBox_Notify(Text(strTitleKey), strMessage);
}

void ShowHelpBalloon(const engine::Handle<engine::Object>& balloon, const engine::Handle<ZBButton>& close,
                     bool& bShown) {
    SetActive(balloon, true);
    // bShown guards the back-button registration: showing an open balloon again must not add its
    // close button a second time. The caller owns the flag and must pass the same one to
    // HideHelpBalloon.
    if (!bShown && close) QJBackButtonManager::Instance().AddBackButton(close.Get());
    bShown = true;
}

void HideHelpBalloon(const engine::Handle<engine::Object>& balloon, const engine::Handle<ZBButton>& close,
                     bool& bShown) {
    SetActive(balloon, false);
    if (bShown && close)
        if (QJBackButtonManager* m = QJBackButtonManager::Existing()) m->RemoveBackButton(close.Get());
    bShown = false;
}

void OnRowReply(bool bSuccess, const cRequests::Dict* reply, const std::string& strFail,
                const std::function<void(const cRequests::Dict&)>& onGranted,
                const std::function<void()>& onRefused) {
    using R = QJNetwork_Reply;
    // The null test has to come before Has, which dereferences the reply. A refusal without an
    // "errcode" also ends silently, without running onRefused.
    if (!bSuccess || reply == nullptr || !R::Has(*reply, "success")) return;
    if (R::GetBool(*reply, "success")) {
        onGranted(*reply);
    } else if (R::Has(*reply, "errcode")) {
        ShowNotify(strFail + "_title",
                   FailMessage(strFail + "_msg_", strFail + "_msg", R::GetInt64(*reply, "errcode")));
        onRefused();
    }
}

void ApplyRewardTotals(const cRequests::Dict& reply) {
    using R = QJNetwork_Reply;
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr) return;
    // The pig nose total is handed over as the raw JSON value, while the coin total is read as an
    // unsigned 64-bit number first.
    if (const auto it = reply.find("totalPignose"); it != reply.end()) net->SetTotalPignose(*it);
    if (R::Has(reply, "totalPigcoin")) net->SetPigCoin(R::GetUInt64(reply, "totalPigcoin"));
}

void SetRewardHeader(const engine::Handle<engine::Text>& title, const engine::Handle<engine::Text>& name,
                     const engine::Handle<engine::Text>& rank, const std::string& strTitleKey, int64_t lLevel,
                     const std::string& strName, int64_t lRank) {
    SetText(title, Text(strTitleKey));
    // The format text receives the level as {0} and the name as {1}, so a translation may reorder
    // them but not renumber them.
    SetText(name, ZBStringFormat::Format(Text("RAIDREWARD_Name"), lLevel, strName));
    SetText(rank, ZBStringFormat::Format(Text("RAIDREWARD_Rank"), lRank));
}

}  // namespace QJWorldRaidUI_Util
