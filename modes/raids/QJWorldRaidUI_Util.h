#pragma once
// Small helpers the raid tabs, rows, rank window and show share: texts by key, the server clock,
// the raids' date-time texts, bar fills and portraits.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "framework/ZBDateTime.h"

namespace engine {
class Text;
class World;
}  // namespace engine
class ZBButton;

namespace QJWorldRaidUI_Util {

// The raid screens' server requests, the server connection's by default; a test puts its own
// answers in (ResetRequests puts the connection back).
struct cRequests {
    using Dict = nlohmann::ordered_json;
    using Done = std::function<void(bool bSuccess, const Dict* reply)>;
    std::function<void(Done)> raidbig_getlist;
    std::function<void(Done, double dTimeFromLast)> raidsmall_getlist;
    std::function<void(Done, int64_t lRaidID)> raidbig_getrank, raidsmall_getrank, raidbig_getreward,
        raidsmall_getreward;
    std::function<void(Done, int64_t lRaidID, const std::string&strCostume)> raidbig_attack, raidsmall_attack;
    std::function<void(std::function<void(bool)>)> getraidrewardlist;
};
cRequests& Requests();
void ResetRequests();
// A request's completion that reaches its sender (a tab or a row) only while it still exists.
template <class Sender>
cRequests::Done ReplyTo(Sender* sender,
                        void (Sender::*onReply)(bool bSuccess, const cRequests::Dict* reply)) {
    return [self = engine::Handle<Sender>(sender), onReply](bool bSuccess, const cRequests::Dict* reply) {
        if (Sender* s = self.Get()) (s->*onReply)(bSuccess, reply);
    };
}

// The text of a key (the key itself without the text tables).
std::string Text(const std::string& strKey);
bool HaveText(const std::string& strKey);
void SetText(const engine::Handle<engine::Text>& h, const std::string& s);
// Other players' names and raid names from the server: drawn as typed, tags and all.
void SetPlainText(const engine::Handle<engine::Text>& h, const std::string& s);
// A label whose scene text is a key gets the key's text.
void ReplaceKey(const engine::Handle<engine::Text>& h);
void SetActive(engine::Object* o, bool bActive);
void SetActive(const engine::Handle<engine::Object>& h, bool bActive);
void SetButtonActive(const engine::Handle<ZBButton>& h, bool bActive);
void SetButtonEnabled(const engine::Handle<ZBButton>& h, bool bEnabled);

ZBDateTime ServerNow();
// Seconds from "from" to the server's now (a never-set time counts as very long ago).
double SecondsSince(const ZBDateTime& from);
// The raids' date-time texts: every "Z" removed, then read on the server clock's scale. False,
// with the minimum date-time, for a text that does not read as one.
bool ParseServerTime(const std::string& strText, ZBDateTime& result);

// current / maximum as a bar's fill, inside 0..1; a zero maximum or NaN gives 0.
float Fill(int64_t lCurrent, int64_t lMax);
// "{0:n0}": thousands separators, no decimals.
std::string Number(int64_t l);
// The same into a caller's buffer (at least 32 characters), allocating nothing: the text's length.
size_t FormatNumber(char* buffer, size_t size, int64_t l);

// The raid portrait "boss_{monster:0000}_{bg:00}" (background 3 with monster 2002 uses "_xx").
std::string PortraitName(uint32_t uiBGID, uint32_t uiMonsterID);
engine::PictureAsset LoadPortrait(engine::World& world, uint32_t uiBGID, uint32_t uiMonsterID);
// A doll's face picture "face_{face:0000}_{slot:00}".
engine::PictureAsset LoadFace(engine::World& world, uint32_t uiFaceID, uint32_t uiSlot);
// A copy of a row template under the template's parent, at its place and scale, named as the
// template less its last two characters followed by the number in two digits.
engine::Object* CloneRow(engine::Object* rowTemplate, uint32_t uiNumber);
// Copies of a row template until the list holds nCount rows (rows are never destroyed, surplus ones
// are hidden): each new row goes to onNew; the list's trailing object (its refresh row) stays last.
template <class Row, class OnNew>
void GrowRows(std::vector<Row*>& rows, Row* rowTemplate, size_t nCount, engine::Object* trailing,
              OnNew onNew) {
    if (rowTemplate == nullptr) return;
    while (rows.size() < nCount) {
        engine::Object* copy = CloneRow(rowTemplate->GetObject(), static_cast<uint32_t>(rows.size() + 1));
        Row* row = copy != nullptr ? copy->GetComponent<Row>() : nullptr;
        if (row == nullptr) break;
        onNew(*row);
        rows.push_back(row);
    }
    if (trailing != nullptr) trailing->SetAsLastSibling();
}
// A tab's help balloon: shown with its close button on the back-key stack, hidden with it off.
void ShowHelpBalloon(const engine::Handle<engine::Object>& balloon, const engine::Handle<ZBButton>& close,
                     bool& bShown);
void HideHelpBalloon(const engine::Handle<engine::Object>& balloon, const engine::Handle<ZBButton>& close,
                     bool& bShown);
// "RAIDS_Mon_{bg}_{monster}": the boss's name.
std::string MonsterName(uint32_t uiBGID, uint32_t uiMonsterID);

// A refused request's message: the code's own text when the table has "prefix + code", else the
// general text with the code put in.
std::string FailMessage(const std::string& strPrefix, const std::string& strGeneral, int64_t lCode);
// A one-button notice on the network message box.
void ShowNotify(const std::string& strTitleKey, const std::string& strMessage);

// A raid row's answer to its attack or claim request. A failed request or a reply without
// "success" changes nothing; a granted one runs onGranted; a refusal with an "errcode" shows the
// notice "<strFail>_title" with "<strFail>_msg_<code>" (or "<strFail>_msg" with the code put in)
// and runs onRefused, which fetches the tab's list again.
void OnRowReply(bool bSuccess, const cRequests::Dict* reply, const std::string& strFail,
                const std::function<void(const cRequests::Dict&)>& onGranted,
                const std::function<void()>& onRefused);
// The totals of a claim's reply that every raid applies to the mirror, each only when present.
void ApplyRewardTotals(const cRequests::Dict& reply);
// The first lines of a claim's result panel: its title, the raid's level and name, the rank.
void SetRewardHeader(const engine::Handle<engine::Text>& title, const engine::Handle<engine::Text>& name,
                     const engine::Handle<engine::Text>& rank, const std::string& strTitleKey, int64_t lLevel,
                     const std::string& strName, int64_t lRank);
// The attacked raid of the manager's attack record, from the row that sent the attack.
template <class AttackedRaid, class Row>
AttackedRaid AttackedRaidOf(const Row& row) {
    AttackedRaid raid;
    raid.lRaidID = row.GetRaidID();
    raid.uiBGID = row.GetBGID();
    raid.uiMonsterID = row.GetMonsterID();
    raid.lLevel = row.GetLevel();
    raid.strName = row.GetRaidName();
    raid.lMaxHP = row.GetMaxHP();
    raid.lCurrentHP = row.GetCurrentHP();
    raid.lMyTotalPlayedCount = row.GetMyTotalPlayedCount();
    raid.lMyTotalDamage = row.GetMyTotalDamage();
    return raid;
}

}  // namespace QJWorldRaidUI_Util
