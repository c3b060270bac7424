/*
 * Runs the requests described by the command table: the row found by number gives the keys, the
 * flags and the callback kind, and the entry point gives the arguments. ProcessPacket builds a
 * JSON object from both, enciphers it and posts it through QJNetwork_www. The answer comes back to
 * OnCompletWWW, which may write it to the player mirror first and then calls the stored callback,
 * so the callback sees the mirror already updated. A retry goes back to building the request.
 * Finishing and dropping both clear the callback, so it runs at most once.
 */
#include "packets/QJNetwork_PacketCommand.h"

#include <cstdlib>
#include <utility>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "framework/ZBNumberFormat.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Settings.h"
#include "network/QJNetwork_www.h"
#include "tables/QJDataTable_Store.h"

namespace {

using Dict = QJNetwork_Reply::Dict;
using Table = QJNetwork_CommandTable;
using R = QJNetwork_Reply;

// An unknown number falls back to the first row, so the constructor has a row to read in any case;
// the table must not be empty.
const Table::cRow& rowOf(int nNumber) {
    const Table::cRow* row = Table::FindByNumber(nNumber);
    if (row == nullptr) {
        // Only the entry points make requests, each with its own number; an unknown one is a bug.
        engine::Log::Error("QJNetwork_PacketCommand : no command " + std::to_string(nNumber));
        return Table::Rows().front();
    }
    return *row;
}

// A value of a text-to-text map: numbers as decimal text.
Dict asText(const Dict& v) {
    if (v.is_string()) return v;
    // The unsigned test has to come first, because is_number_integer is also true for unsigned
    // values. Read as signed, 18446744073709551615 would be sent as -1.
    if (v.is_number_unsigned()) return std::to_string(v.get<uint64_t>());
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    if (v.is_number_float()) return ZBNumberFormat::ToString(v.get<double>());
    // The words are capitalised, unlike the true and false of JSON.
    if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
    // Null, lists and objects are sent as their JSON text, so a missing argument becomes "null".
    // The replace handler keeps invalid UTF-8 from throwing.
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An absent key counts as false, so a reply without "result" changes nothing in the cases that
// test it.
bool isTrue(const Dict& reply, const char* key) { return R::Has(reply, key) && R::GetBool(reply, key); }

// An object or list under a key, or null when the key is absent or holds another type (logged
// once): a filler handed an empty one would rebuild its tables from nothing.
const Dict* partAt(const Dict& r, const char* key, bool bList) {
    // Absence is normal and stays silent; only a part of the wrong type is logged.
    if (!R::Has(r, key)) return nullptr;
    if (const Dict* p = bList ? R::FindList(r, key) : R::FindDict(r, key)) return p;
    R::LogErrorOnce(key, std::string("QJNetwork_PacketCommand error : [") + key + "] is not " +
                             (bList ? "a list" : "an object") + ", the mirror keeps its values");
    return nullptr;
}
const Dict* dictAt(const Dict& r, const char* key) { return partAt(r, key, false); }
const Dict* listAt(const Dict& r, const char* key) { return partAt(r, key, true); }

QJNetwork_GameData* mirror() { return QJNetwork_GameData::Instance; }

// The replies that the start-up and point requests write into the mirror before their callback.
void applyToMirror(int nNumber, bool bOk, const Dict* p) {
    QJNetwork_GameData* m = mirror();
    if (m == nullptr) return;
    // These two stand before the success check because the mirror has to hear of a failure too;
    // the pointer may be null then.
    if (nNumber == 20) m->ApplyPointDataReply(bOk, p);
    if (nNumber == 21) m->ApplyNewPointDataReply(bOk, p);
    if (!bOk || p == nullptr) return;
    const Dict& r = *p;
    switch (nNumber) {
        case 3:
            m->SetGameData(p);
            break;
        case 22:
            if (isTrue(r, "result")) m->EarnPoint(dictAt(r, "earnPointData"));
            break;
        case 23:
            if (!R::Has(r, "result")) break;
            // The crystals are taken even from a refused use, so the mirror follows the server's
            // count; the points below need a true result.
            m->SetCrystal(dictAt(r, "crystal"));
            if (isTrue(r, "result")) m->EarnPoint(dictAt(r, "earnPointData"));
            break;
        case 28:
            m->ApplyParallelDataReply(p);
            break;
        case 31:
            if (isTrue(r, "result")) m->SetEquipData(p);
            break;
        case 45:
            if (isTrue(r, "result")) m->SetRaidData(dictAt(r, "raidData"));
            break;
        case 46:
            m->SetRaidRewardData(listAt(r, "reward"));
            m->SetRaidDollDamageData(listAt(r, "doll_damage"));
            break;
        case 63:
            m->SetPetData(p);
            break;
        default:
            break;
    }
}

}  // namespace

// The flags are copied from the row, so they are settled when the request is made, before it gets
// its arguments.
QJNetwork_PacketCommand::QJNetwork_PacketCommand(int nNumber) : m_row(rowOf(nNumber)) {
    m_bShowWaitServer = m_row.bWaitOverlay;
    m_bShowRetryMessage = m_row.bRetryBox;
}

QJNetwork_PacketCommand::~QJNetwork_PacketCommand() = default;

void QJNetwork_PacketCommand::InitializeData(cCallback callback, Args args) {
    m_callback = std::move(callback);
    m_args = std::move(args);
    m_packetStatus = ePacketStatus::Initialized;
}

Dict QJNetwork_PacketCommand::ArgFloat(float f) {
    // The float's own short text ("12.5", "0.1"), not the binary expansion of its double.
    const std::string s = ZBNumberFormat::ToString(f);
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it cannot read, so reaching the terminator means the
    // whole text was a number. Otherwise the widened float is sent, with its longer digits.
    return (end != nullptr && *end == '\0') ? Dict(d) : Dict(static_cast<double>(f));
}

std::string QJNetwork_PacketCommand::JoinIds(const std::vector<uint64_t>& list) {
    std::string s;
    for (uint64_t id : list) {
        // The separator goes in front of every id but the first, so none is left at the end: 7, 8
        // and 9 give "7_8_9".
        if (!s.empty()) s.push_back('_');
        s += std::to_string(id);
    }
    return s;
}

std::string QJNetwork_PacketCommand::PointerPositionText() {
    const engine::Vec2 p = engine::Input::PointerPosition();
    // The two coordinates are joined by a colon: 12.5 and 0.1 give "12.5:0.1".
    return ZBNumberFormat::ToString(p.x) + ":" + ZBNumberFormat::ToString(p.y);
}

// The count and type of the arguments are tested before the text is read, since get_ref throws on
// a value of another type. All other cases use the first form, so a row needs at least one.
const QJNetwork_CommandTable::cForm& QJNetwork_PacketCommand::chooseForm() const {
    // 015: a mail with a target is read through the daily form.
    if (m_row.nNumber == 15 && m_row.listForms.size() > 1 && m_args.size() > 1 && m_args[1].is_string() &&
        !m_args[1].get_ref<const std::string&>().empty())
        return m_row.listForms[1];
    return m_row.listForms.front();
}

// Supplies the keys whose value comes from the running game or platform instead of an argument.
// The name alone is not enough: it is looked up within the command number, so a new hook key needs
// a case here.
Dict QJNetwork_PacketCommand::hookValue(const QJNetwork_CommandTable::cKey& key) {
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    const std::string name = key.strName;
    switch (m_row.nNumber) {
        case 16: {
            QJGameData* gd = QJGameData::Instance;
            // Without game data the request is still built, with 0 for the numbers and an empty
            // text for the save.
            if (name == "DungeonStage") return gd != nullptr ? gd->DungeonStage() : 0u;
            if (name == "DungeonDistTarget") return gd != nullptr ? gd->DungeonDistTarget() : 0u;
            if (name == "savedata") {
                const uint32_t uiType = m_args.empty() ? 0u : m_args[0].get<uint32_t>();
                return gd != nullptr ? gd->GetSaveString_TimeSlip(uiType) : std::string();
            }
            break;
        }
        case 43: {
            const auto type = static_cast<eLoginType>(m_args.empty() ? 0 : m_args[0].get<int32_t>());
            const bool bFaceBook = type == eLoginType::FaceBook;
            if (name == "aT") {
                if (bFaceBook) return "facebook";
                // Every type other than FaceBook and AppleGameCenter is sent as "android".
                return type == eLoginType::AppleGameCenter ? "iOS" : "android";
            }
            if (name == "aI") return bFaceBook ? hooks.FaceBook_UserID() : hooks.GameService_UserID();
            if (name == "emailID") return bFaceBook ? hooks.FaceBook_Email() : std::string("none");
            break;
        }
        case 62:
            if (name == "device") return engine::Device::Model();
            break;
        default:
            break;
    }
    // A name without a case is logged and sent as an empty text, so the key is still present in
    // the request.
    engine::Log::Error("QJNetwork_PacketCommand : no value for \"" + name + "\"");
    return std::string();
}

// Writes the command, the row's first keys, the IV and session, and then the remaining keys, so
// the table decides on which side of the IV a key stands.
Dict QJNetwork_PacketCommand::BuildRequest(const std::string& strIV, const std::string& strSession) {
    const QJNetwork_CommandTable::cForm& form = chooseForm();
    const bool bText = m_row.mapKind == QJNetwork_CommandTable::eMapKind::TextToText;
    Dict req = Dict::object();
    req["command"] = form.strCommand;
    auto add = [&](const QJNetwork_CommandTable::cKey& k) {
        Dict v;
        switch (k.source) {
            case QJNetwork_CommandTable::eSource::Arg:
                // A missing argument leaves the value null instead of reading past the list.
                if (k.nArg >= 0 && static_cast<size_t>(k.nArg) < m_args.size()) v = m_args[k.nArg];
                break;
            case QJNetwork_CommandTable::eSource::StoreVersion:
                v = QJDataTable_Store::GetStoreTableVersion();
                break;
            case QJNetwork_CommandTable::eSource::Zero:
                v = 0;
                break;
            case QJNetwork_CommandTable::eSource::PointerPos:
                v = PointerPositionText();
                break;
            case QJNetwork_CommandTable::eSource::NeedCheckMails:
                v = mirror() != nullptr && mirror()->NeedCheckMails();
                break;
            case QJNetwork_CommandTable::eSource::Hook:
                v = hookValue(k);
                break;
        }
        // In a text map each value is turned into text here: the id 7 is sent as "7" and true as
        // "True". Other maps keep the JSON type.
        req[k.strName] = bText ? asText(v) : std::move(v);
    };
    for (const auto& k : form.listBefore)
        add(k);
    req["IV"] = strIV;
    req["s"] = strSession;
    for (const auto& k : form.listAfter)
        add(k);
    return req;
}

void QJNetwork_PacketCommand::ProcessPacket() {
    m_packetStatus = ePacketStatus::Processing;
    if (m_row.nNumber == 43) {
        // Binding needs a platform account that is signed in now.
        QJNetworkHooks& hooks = QJNetworkHooks::Get();
        const auto type = static_cast<eLoginType>(m_args.empty() ? 0 : m_args[0].get<int32_t>());
        bool bSignedIn = false;
        if (type == eLoginType::GooglePlayGame || type == eLoginType::AppleGameCenter)
            bSignedIn = hooks.GameService_IsAuthenticated();
        else if (type == eLoginType::FaceBook)
            bSignedIn = hooks.FaceBook_IsLoggedIn();
        if (!bSignedIn) {
            // Finishes within this call: the callback gets false and no post is made.
            onFinished(false, nullptr);
            return;
        }
    }
    sendWWWForm();
}

// Also the retry path, so each resend made through it reads the session again and uses a new IV
// instead of repeating the old body.
void QJNetwork_PacketCommand::sendWWWForm() {
    QJNetwork_Crypto& crypto = QJNetwork_Crypto::GetOrCreate();
    const std::string strSession = mirror() != nullptr ? mirror()->session() : std::string("none");
    const std::string strIV = crypto.GetNewAesIV();
    const Dict req = BuildRequest(strIV, strSession);
    // Arguments can hold free text such as a nickname; with the default handler, invalid UTF-8 in
    // it would make dump throw.
    const std::string strJson = req.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::optional<std::string> z = crypto.EncodeCompressedAesString(strJson);
    if (!z) engine::Log::Error("sendWWWForm : the request could not be enciphered");
    postCommandForm({{"s", strSession},
                     {"z", z.value_or(std::string())},
                     {"v", QJNetwork_Settings::Values().strClientVersion}});
}

void QJNetwork_PacketCommand::postCommandForm(const QJNetwork_HttpClient::Form& form) {
    if (QJNetwork_www::Instance == nullptr) {
        engine::Log::Error("sendWWWForm : no transport");
        // Ends the request with a failure, since no reply would ever come to finish it.
        onFinished(false, nullptr);
        return;
    }
    // The callbacks below hold a bare this and can run after the request is gone. They test this
    // token before they touch the object.
    std::weak_ptr<int> life = m_life;
    QJNetwork_www::Instance->SendPostData(
        "command", form,
        [this, life](bool b, int n, const Dict* p) {
            if (!life.expired()) OnCompletWWW(b, n, p);
        },
        [this, life] {
            if (!life.expired()) sendWWWForm();
        },
        m_bShowRetryMessage);
}

void QJNetwork_PacketCommand::OnCompletWWW(bool bSuccess, int nError, const Dict* pDict) {
    // The mirror counts the reply as good only when the server code is 0 as well, and it is
    // updated before the callback that may read it.
    if (m_row.bAppliesMirror) applyToMirror(m_row.nNumber, bSuccess && nError == 0, pDict);
    if (m_row.nNumber == 59 && (!bSuccess || pDict == nullptr)) {
        // The notices are only pictures: a transport failure after the silent resends counts as an
        // empty list instead of ending the start-up chain (which quits on a failed request). A
        // request dropped by a restart does not come here and still reports its failure.
        Dict empty = Dict::object();
        empty["result"] = Dict::array();
        // The dictionary is a local, valid only while the callback runs.
        onFinished(true, &empty);
        return;
    }
    onFinished(bSuccess, pDict);
}

void QJNetwork_PacketCommand::onFinished(bool bSuccess, const Dict* pDict) {
    // The callback is moved out and the status set before it is called, and no member is used
    // afterwards, so the callback may itself cause this request to be destroyed.
    cCallback cb = std::move(m_callback);
    // A moved-from std::function has no specified content, so the member is emptied explicitly; a
    // second finish then finds nothing to call.
    m_callback = cCallback();
    m_packetStatus = ePacketStatus::Finished;
    switch (m_row.callback) {
        case QJNetwork_CommandTable::eCallbackKind::Complete:
            if (cb.complete) cb.complete(bSuccess);
            break;
        case QJNetwork_CommandTable::eCallbackKind::CompleteDict:
            // The dictionary is withheld on failure, so a receiver can take a pointer that is not
            // null as a sign of success.
            if (cb.dict) cb.dict(bSuccess, bSuccess ? pDict : nullptr);
            break;
        case QJNetwork_CommandTable::eCallbackKind::Basic:
            if (cb.basic) cb.basic();
            break;
        default:
            break;
    }
}

// Discards the callback without running it, which also releases whatever it captured.
void QJNetwork_PacketCommand::OnDropped() {
    m_callback = cCallback();
    m_packetStatus = ePacketStatus::Finished;
}
