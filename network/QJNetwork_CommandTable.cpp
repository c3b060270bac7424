/*
 * Holds the table of server requests, one row for each, and checks request JSON against it.
 * makeRows builds the rows through the short key and row helpers; Rows keeps the one built table,
 * and both lookups walk it from the front and hand out pointers into it. ValidateRequest reads the
 * command from the first key, finds its form and lays out the expected keys: the command, the
 * form's first list, IV, s, then its second list. checkKeys then compares names, order and types.
 * The login and account blocks go through the same checker with key lists of their own.
 */
#include "network/QJNetwork_CommandTable.h"

namespace {

using T = QJNetwork_CommandTable;
using K = T::cKey;
using KT = T::eKeyType;
using Src = T::eSource;
using CB = T::eCallbackKind;
constexpr auto TT = T::eMapKind::TextToText;
constexpr auto TV = T::eMapKind::TextToValue;
constexpr auto CMD = T::ePath::Command;

// The number is the zero-based place among the request's own arguments, not the place of the key
// on the wire. These four helpers differ only in the JSON type they demand, and in a text-to-text
// row that type gives way to string.
K I(const char* s, int8_t n) { return {s, KT::Integer, Src::Arg, n}; }
K S(const char* s, int8_t n) { return {s, KT::String, Src::Arg, n}; }
K B(const char* s, int8_t n) { return {s, KT::Boolean, Src::Arg, n}; }
K F(const char* s, int8_t n) { return {s, KT::Number, Src::Arg, n}; }
// This key and the ones below take no argument, hence -1 where the argument number would stand.
K StoreVersion() { return {"store_version", KT::Integer, Src::StoreVersion, -1}; }
K Pos() { return {"pos", KT::String, Src::PointerPos, -1}; }
// The two raid getrank rows use this key, so their page is fixed at zero, while getrank takes its
// page from argument 1.
K Page0() { return {"page", KT::Integer, Src::Zero, -1}; }
K HookS(const char* s) { return {s, KT::String, Src::Hook, -1}; }
K HookI(const char* s) { return {s, KT::Integer, Src::Hook, -1}; }

// A row with the usual flags: wait overlay and retry box on, nothing held over a restart.
T::cRow R(int n, const char* cls, T::eMapKind kind, CB cb, const char* cmd, std::vector<K> before,
          bool bMirror = false) {
    // The empty last list means R can only describe keys that stand before IV. A row with keys
    // after s, such as req_notice, savegame or loadgame, has to be written out in full, where the
    // flags go by position: wait overlay, retry box, callback kind, held over a restart, mirror.
    return {n, cls, CMD, kind, true, true, cb, false, bMirror, {{cmd, std::move(before), {}}}};
}

std::vector<T::cRow> makeRows() {
    std::vector<T::cRow> v;
    // 66 is the exact row count: numbers 1 to 65 without 4 and 18 make 63, and 100, 101 and 999
    // complete it. A new row only costs a reallocation if this is not raised.
    v.reserve(66);
    // The login posts its own form; its "keys" are those of the RSA block.
    v.push_back({1,
                 "login",
                 T::ePath::Login,
                 TT,
                 true,
                 true,
                 CB::CompleteError,
                 false,
                 true,
                 {{"", {HookS("aT"), HookS("aI"), HookS("p"), HookS("Key"), HookS("IV")}, {}}}});
    v.push_back(R(2, "checksession", TT, CB::Complete, "checksession", {Pos()}));
    v.push_back(R(3, "getgamedata", TT, CB::Complete, "getgamedata", {}, true));
    v.push_back(R(5, "buy_costume", TV, CB::CompleteDict, "buy_costume", {I("costumeid", 0)}));
    // The row's name and its command may differ, and FindByCommand compares only the command:
    // "buy_gop_lvup" finds this row, "buy_goplvup" finds none. The same holds for timeslip_new,
    // achievement_daily, getequipdata, selldoll and the pigshop rows.
    v.push_back(R(6, "buy_goplvup", TV, CB::CompleteDict, "buy_gop_lvup", {I("gopid", 0)}));
    v.push_back(R(7, "buy_exchangegemto", TV, CB::CompleteDict, "buy_exchangegemto",
                  {StoreVersion(), I("storeid", 0)}));
    {
        T::cRow r = R(8, "view_ads", TV, CB::CompleteDict, "view_ads",
                      {I("storeid", 0), B("viewsuccess", 1), I("adstype", 2), Pos()});
        // Only this row and view_ads3 are held over a restart. R has no parameter for the flag, so
        // it is set on the finished row before the move into the table.
        r.bCheckRestart = true;
        v.push_back(std::move(r));
    }
    v.push_back(R(9, "attendance", TV, CB::CompleteDict, "attendance", {}));
    v.push_back(R(10, "achievement", TV, CB::CompleteDict, "achievement", {I("achievementid", 0)}));
    v.push_back(R(11, "storybook", TV, CB::CompleteDict, "storybook", {I("storybookid", 0), I("share", 1)}));
    v.push_back(R(12, "sealbook", TV, CB::CompleteDict, "sealbook", {I("sealbookid", 0), I("share", 1)}));
    // Both keys stand after s here, so the wire order is command, IV, s, checkMailBox,
    // store_version. In req_mailbox the same store_version stands before IV; moving it in either
    // row makes checkKeys refuse the request.
    v.push_back(
        {13,
         "req_notice",
         CMD,
         TV,
         false,
         false,
         CB::CompleteDict,
         false,
         false,
         {{"req_notice", {}, {{"checkMailBox", KT::Boolean, Src::NeedCheckMails, -1}, StoreVersion()}}}});
    v.push_back(R(14, "req_mailbox", TV, CB::CompleteDict, "req_mailbox", {StoreVersion()}));
    {
        T::cRow r =
            R(15, "read_mailbox", TV, CB::CompleteDict, "read_mailbox", {StoreVersion(), I("mailid", 0)});
        // A second command on the same row shares its number, flags, map kind and callback, and
        // differs only in its keys. Argument 0 goes out as checkid here and as mailid in the first
        // form. FindByCommand returns the same row for both, so a caller needs the form pointer to
        // tell them apart.
        r.listForms.push_back({"read_mailbox_daily", {StoreVersion(), I("checkid", 0), S("target", 1)}, {}});
        v.push_back(std::move(r));
    }
    v.push_back(
        R(16, "timeslip_new", TV, CB::CompleteDict, "timeslipnew",
          {I("type", 0), HookI("DungeonStage"), HookI("DungeonDistTarget"), Pos(), HookS("savedata")}));
    v.push_back(R(17, "achievement_daily", TV, CB::CompleteDict, "dailymission", {I("dailymissionid", 0)}));
    v.push_back({19,
                 "view_ads3",
                 CMD,
                 TV,
                 false,
                 false,
                 CB::CompleteDict,
                 true,
                 false,
                 {{"view_ads3", {B("viewsuccess", 0), I("adstype", 1)}, {}}}});
    v.push_back(R(20, "getpointdata", TT, CB::Complete, "getpointdata", {}, true));
    v.push_back(
        R(21, "makenewpointdata", TT, CB::CompleteDict, "makenewpointdata", {S("nickname", 0)}, true));
    v.push_back(R(22, "earnpoint", TT, CB::Complete, "earnpoint", {S("pointtype", 0)}, true));
    v.push_back(R(23, "usecrystal", TT, CB::CompleteDict, "usecrystal", {}, true));
    v.push_back(R(24, "getpointshoplist", TV, CB::CompleteDict, "getpointshoplist", {I("previd", 0)}));
    v.push_back(R(25, "usepoint", TV, CB::CompleteDict, "usepoint", {I("pointshoplistid", 0), I("id", 1)}));
    v.push_back(R(26, "buy_blessofpig", TV, CB::CompleteDict, "buy_blessofpig", {I("bopid", 0)}));
    v.push_back(R(27, "getrank", TV, CB::CompleteDict, "getrank", {S("ranktype", 0), I("page", 1)}));
    v.push_back(R(28, "getparalleldata", TT, CB::Complete, "getparalleldata", {}, true));
    // Shared by the start and the sweep, which send the same keys. R takes its list by value, so
    // each call moves from its own copy and this one stays whole for the second use.
    const std::vector<K> stageStart = {I("stageid", 0), I("ds", 1), S("partychanged", 2),
                                       S("characterdata", 3)};
    v.push_back(R(29, "startparalleldevildom", TV, CB::CompleteDict, "startparalleldevildom", stageStart));
    v.push_back(R(
        30, "finishparalleldevildom", TV, CB::CompleteDict, "finishparalleldevildom",
        {I("stageid", 0), I("startedcheckid", 1), I("success", 2), F("playtime", 3), S("characterdata", 4)}));
    v.push_back(R(31, "getequipdata", TT, CB::Complete, "getequipdata2", {}, true));
    v.push_back(
        R(32, "buyequipslot", TV, CB::CompleteDict, "buyequipslot", {I("characterid", 0), I("ds", 1)}));
    v.push_back(R(33, "equipdoll", TV, CB::CompleteDict, "equipdoll", {I("characterid", 0), I("doll", 1)}));
    v.push_back(
        R(34, "unequipdoll", TV, CB::CompleteDict, "unequipdoll", {I("characterid", 0), I("doll", 1)}));
    v.push_back(R(35, "selldoll", TV, CB::CompleteDict, "selldoll_2", {I("doll", 0)}));
    v.push_back(R(36, "getinvaderreward", TV, CB::CompleteDict, "getinvaderreward", {}));
    v.push_back(R(37, "evolvedoll", TV, CB::CompleteDict, "evolvedoll",
                  {I("doll_host", 0), I("doll_material", 1), I("ds", 2)}));
    v.push_back(R(38, "changepartyparalleldevildom", TV, CB::CompleteDict, "changepartyparalleldevildom",
                  {S("partychanged", 0)}));
    v.push_back(R(39, "sweepparalleldevildom", TV, CB::CompleteDict, "sweepparalleldevildom", stageStart));
    // Several ids travel as one string: a JSON array under doll_materials fails the type check.
    // evolvedoll has a single doll_material, which is an integer.
    v.push_back(R(40, "powerupdoll", TV, CB::CompleteDict, "powerupdoll",
                  {I("doll_host", 0), S("doll_materials", 1), I("ds", 2), I("power", 3)}));
    v.push_back(R(41, "glorylvup", TV, CB::CompleteDict, "glorylvup",
                  {I("gloryid", 0), I("level", 1), I("pignose", 2), I("ds", 3)}));
    v.push_back(R(42, "changedoll", TV, CB::CompleteDict, "changedoll",
                  {I("doll", 0), I("doll_id_from", 1), I("doll_id_to", 2), I("ds", 3)}));
    v.push_back(R(43, "connectaccount", TV, CB::CompleteDict, "connectaccount",
                  {HookS("aT"), HookS("aI"), HookS("emailID")}));
    v.push_back(R(44, "usecoupon", TV, CB::CompleteDict, "usecoupon", {S("code", 0)}));
    v.push_back(R(45, "getraiddata", TT, CB::Complete, "getraiddata", {}, true));
    v.push_back(R(46, "getraidrewardlist", TT, CB::Complete, "getraidrewardlist", {}, true));
    v.push_back(R(47, "raidbig_getlist", TT, CB::CompleteDict, "raidbig_getlist", {}));
    v.push_back(
        R(48, "raidbig_getrank", TV, CB::CompleteDict, "raidbig_getrank", {I("raid_id", 0), Page0()}));
    v.push_back(R(49, "raidbig_attack", TV, CB::CompleteDict, "raidbig_attack",
                  {I("raid_id", 0), S("costume_data", 1)}));
    v.push_back(R(50, "raidbig_getreward", TV, CB::CompleteDict, "raidbig_getreward", {I("raid_id", 0)}));
    // Argument 0 follows pos, which takes up no argument number. The row is text-to-text, so time
    // must be sent as a string although its key is declared a number: "12.5" passes, while a bare
    // 12.5 gives "is number, expected string (text-to-text map)".
    v.push_back(R(51, "raidsmall_getlist", TT, CB::CompleteDict, "raidsmall_getlist", {Pos(), F("time", 0)}));
    v.push_back(
        R(52, "raidsmall_getrank", TV, CB::CompleteDict, "raidsmall_getrank", {I("raid_id", 0), Page0()}));
    v.push_back(R(53, "raidsmall_attack", TV, CB::CompleteDict, "raidsmall_attack",
                  {I("raid_id", 0), S("costume_data", 1), Pos()}));
    v.push_back(R(54, "raidsmall_getreward", TV, CB::CompleteDict, "raidsmall_getreward", {I("raid_id", 0)}));
    v.push_back(R(55, "pigshop_getitemlist", TT, CB::CompleteDict, "pigshop2_getitemlist", {}));
    v.push_back(R(56, "pigshop_getshoplist", TT, CB::CompleteDict, "pigshop2_getshoplist", {}));
    v.push_back(R(57, "pigshop_forcerefresh", TV, CB::CompleteDict, "pigshop2_forcerefresh",
                  {I("shopid", 0), I("ds", 1)}));
    v.push_back(R(58, "pigshop_play", TV, CB::CompleteDict, "pigshop2_play",
                  {I("shopid", 0), I("playcount", 1), I("pigcoin", 2)}));
    {
        T::cRow r = R(59, "req_popupnotice", TV, CB::CompleteDict, "req_popupnotice", {});
        // Only the retry box is switched off; the wait overlay stays on as R set it.
        r.bRetryBox = false;
        v.push_back(std::move(r));
    }
    v.push_back(R(60, "evolvedoll_kkuri", TV, CB::CompleteDict, "evolvedoll_kkuri",
                  {I("doll_host", 0), S("doll_materials", 1), I("ds", 2), I("grade", 3)}));
    v.push_back(R(61, "selldoll_multi", TV, CB::CompleteDict, "selldoll_multi", {S("dolls", 0), I("ds", 1)}));
    // The one row with the Basic callback: its completion receives neither a success flag nor a
    // dictionary.
    v.push_back(R(62, "macrocheck", TV, CB::Basic, "macrocheck",
                  {S("type", 0), S("title", 1), S("reason", 2), HookS("device")}));
    v.push_back(R(63, "pet_getlist", TT, CB::Complete, "pet_getlist", {}, true));
    v.push_back(R(64, "pet_levelup", TV, CB::CompleteDict, "pet_levelup", {I("petid", 0)}));
    v.push_back(
        R(65, "pigshop_changecoin", TV, CB::CompleteDict, "pigshop2_changecoin", {I("raidtoken", 0)}));
    // The save's overlay and retry box are chosen per variant; these are the plain save's.
    v.push_back({100,
                 "savegame",
                 CMD,
                 TT,
                 false,
                 true,
                 CB::Complete,
                 false,
                 true,
                 {{"savegame", {}, {HookS("savedata"), HookS("forcesave"), HookS("offlinemode")}}}});
    // Unlike savegame, this map is text-to-value, so lastsaveid after s has to be a JSON integer,
    // not digits in a string.
    v.push_back({101,
                 "loadgame",
                 CMD,
                 TV,
                 true,
                 true,
                 CB::CompleteDict,
                 false,
                 false,
                 {{"loadgame", {}, {I("lastsaveid", 0)}}}});
    // No callback kind, as the entry point for the log takes no completion.
    v.push_back({999,
                 "clientlog",
                 CMD,
                 TV,
                 false,
                 true,
                 CB::None,
                 false,
                 false,
                 {{"clientlog", {S("clientlog", 0)}, {}}}});
    return v;
}

// Number also accepts whole numbers, so 3 passes for playtime. Integer accepts signed and unsigned
// values but refuses 3.0, which JSON parsing keeps as a floating-point value.
bool typeMatches(const nlohmann::ordered_json& v, KT type) {
    switch (type) {
        case KT::Integer:
            return v.is_number_integer();
        case KT::Number:
            return v.is_number();
        case KT::Boolean:
            return v.is_boolean();
        case KT::String:
            return v.is_string();
    }
    return false;
}

const char* jsonTypeName(const nlohmann::ordered_json& v) {
    // The library's type_name says "number" for every numeric value, so integers are named here
    // first. Without this, an error could not show whether a whole number or a fraction was sent.
    if (v.is_number_unsigned() || v.is_number_integer()) return "integer";
    return v.type_name();
}

// Exactly these keys in this order, with these types (every value a string when bAllText).
bool checkKeys(const nlohmann::ordered_json& obj, const std::vector<std::pair<std::string, KT>>& expected,
               bool bAllText, const std::string& strWhat, std::string& strError) {
    // Walks the object in the order its keys were inserted, which ordered_json preserves; the
    // plain json type would sort them and make the order check meaningless. It stops at the first
    // mismatch, so strError describes one problem, and on success strError is left as it was.
    size_t i = 0;
    for (auto it = obj.begin(); it != obj.end(); ++it, ++i) {
        // Has to come before expected[i] is read, as an object with extra keys would otherwise
        // index past the end of the list.
        if (i >= expected.size()) {
            strError = strWhat + ": unexpected key \"" + it.key() + "\" at position " + std::to_string(i);
            return false;
        }
        const auto& [name, type] = expected[i];
        if (it.key() != name) {
            strError = strWhat + ": key " + std::to_string(i) + " is \"" + it.key() + "\", expected \"" +
                       name + "\"";
            return false;
        }
        // A text-to-text map overrides the declared type of each key, not just those declared as
        // strings.
        const KT want = bAllText ? KT::String : type;
        if (!typeMatches(it.value(), want)) {
            strError = strWhat + ": \"" + name + "\" is " + jsonTypeName(it.value()) + ", expected " +
                       T::KeyTypeName(want) + (bAllText ? " (text-to-text map)" : "");
            return false;
        }
    }
    // After the loop i equals the number of keys present, all of them matched, so expected[i] is
    // the first one absent from the end. A key left out in the middle is reported earlier, as a
    // wrong name at that position.
    if (i < expected.size()) {
        strError = strWhat + ": missing key \"" + expected[i].first + "\"";
        return false;
    }
    return true;
}

}  // namespace

// Built on the first call and never changed afterwards, so the row and form pointers returned by
// the lookups stay valid and may be kept. The language guarantees that concurrent first calls
// build it once.
const std::vector<QJNetwork_CommandTable::cRow>& QJNetwork_CommandTable::Rows() {
    static const std::vector<cRow> kRows = makeRows();
    return kRows;
}

// Numbers have gaps, so they cannot serve as an index into the table: 4 and 18 give null, and 100
// is found only by the search.
const QJNetwork_CommandTable::cRow* QJNetwork_CommandTable::FindByNumber(int nNumber) {
    for (const cRow& r : Rows()) {
        if (r.nNumber == nNumber) return &r;
    }
    return nullptr;
}

const QJNetwork_CommandTable::cRow* QJNetwork_CommandTable::FindByCommand(std::string_view strCommand,
                                                                          const cForm** ppForm) {
    // The login form carries an empty command, so an empty text must not reach the comparison; the
    // login row is also skipped by its path below.
    if (strCommand.empty()) return nullptr;
    for (const cRow& r : Rows()) {
        if (r.path == ePath::Login) continue;
        for (const cForm& f : r.listForms) {
            if (strCommand == f.strCommand) {
                // Written only on a match. After a null return the caller's form pointer still
                // holds whatever it held before.
                if (ppForm != nullptr) *ppForm = &f;
                return &r;
            }
        }
    }
    return nullptr;
}

const char* QJNetwork_CommandTable::KeyTypeName(eKeyType type) {
    switch (type) {
        case eKeyType::Integer:
            return "integer";
        case eKeyType::Number:
            return "number";
        case eKeyType::Boolean:
            return "boolean";
        case eKeyType::String:
            return "string";
    }
    return "?";
}

bool QJNetwork_CommandTable::ValidateRequest(std::string_view strJson, std::string& strError) {
    // The false turns parse exceptions off: malformed text comes back as a discarded value, which
    // is turned into an ordinary error here instead of a throw.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(strJson, nullptr, false);
    if (j.is_discarded()) {
        strError = "request is not JSON";
        return false;
    }
    return ValidateRequest(j, strError);
}

bool QJNetwork_CommandTable::ValidateRequest(const nlohmann::ordered_json& request, std::string& strError) {
    if (!request.is_object()) {
        strError = "request is not a JSON object";
        return false;
    }
    // The tests depend on their order: begin() may be dereferenced only once the object is known
    // not to be empty, and the value read as text only once it is known to be a string.
    if (request.empty() || request.begin().key() != "command" || !request.begin().value().is_string()) {
        strError = "request does not begin with the text \"command\"";
        return false;
    }
    const std::string strCommand = request.begin().value().get<std::string>();
    const cForm* pForm = nullptr;
    const cRow* pRow = FindByCommand(strCommand, &pForm);
    if (pRow == nullptr) {
        strError = "unknown command \"" + strCommand + "\"";
        return false;
    }
    // For buy_costume this gives command, costumeid, IV, s. A request that leaves out costumeid
    // fails with: key 1 is "IV", expected "costumeid". pForm is set here, because FindByCommand
    // fills it whenever it returns a row.
    std::vector<std::pair<std::string, KT>> expected;
    expected.emplace_back("command", KT::String);
    for (const cKey& k : pForm->listBefore)
        expected.emplace_back(k.strName, k.type);
    expected.emplace_back("IV", KT::String);
    expected.emplace_back("s", KT::String);
    for (const cKey& k : pForm->listAfter)
        expected.emplace_back(k.strName, k.type);
    return checkKeys(request, expected, pRow->mapKind == eMapKind::TextToText, strCommand, strError);
}

std::string QJNetwork_CommandTable::Validate(std::string_view strJson) {
    std::string strError;
    if (ValidateRequest(strJson, strError)) return {};
    // An empty result means the request is valid, so a failure must never return an empty text;
    // the fallback wording keeps that rule even if no reason was written.
    return strError.empty() ? std::string("request does not match its row") : strError;
}

bool QJNetwork_CommandTable::ValidateLoginBlock(const nlohmann::ordered_json& block, std::string& strError) {
    if (!block.is_object()) {
        strError = "login block is not a JSON object";
        return false;
    }
    // Repeats the key list of the login row instead of reading it from the table, so a change to
    // one has to be made in the other too.
    return checkKeys(
        block,
        {{"aT", KT::String}, {"aI", KT::String}, {"p", KT::String}, {"Key", KT::String}, {"IV", KT::String}},
        true, "login block", strError);
}

bool QJNetwork_CommandTable::ValidateAccountBlock(const nlohmann::ordered_json& block,
                                                  std::string& strError) {
    if (!block.is_object()) {
        strError = "account block is not a JSON object";
        return false;
    }
    std::vector<std::pair<std::string, KT>> expected{{"nickname", KT::String}};
    // emailID may be absent, but when present it must stand between the other two. With nickname,
    // description, emailID the check fails at key 1, where it finds description and expects
    // emailID.
    if (block.contains("emailID")) expected.emplace_back("emailID", KT::String);
    expected.emplace_back("description", KT::String);
    return checkKeys(block, expected, true, "account block", strError);
}
