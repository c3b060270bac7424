/*
 * Posts commands to the game server one at a time and turns the answer into a completion call, a
 * retry or an error message. A Send call stores its completion and retry delegates and calls post;
 * Update polls the client until an answer or the deadline, and finishPost passes the result to the
 * matching onSend handler. Commands and logins then have their JSON envelope checked and its
 * payload deciphered. Delegates are moved out of their members before they run, because they may
 * send the next request from inside the call.
 */
#include "network/QJNetwork_www.h"

#include <chrono>
#include <limits>
#include <utility>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Device.h"
#include "network/QJNetwork.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_CurlClient.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Settings.h"

QJNetwork_www* QJNetwork_www::Instance = nullptr;

namespace {
// Empty by default, which makes TransportNow use the steady clock.
QJNetwork_www::TransportClock& transportClock() {
    static QJNetwork_www::TransportClock s_clock;
    return s_clock;
}
}  // namespace

// Swaps the new clock in and keeps the old one for the destructor. Scopes can nest, but must end
// in reverse order to restore the right clock.
QJNetwork_www::cTransportClockScope::cTransportClockScope(TransportClock clock)
    : m_previous(std::exchange(transportClock(), std::move(clock))) {}

QJNetwork_www::cTransportClockScope::~cTransportClockScope() { transportClock() = std::move(m_previous); }

double QJNetwork_www::TransportNow() {
    if (const TransportClock& clock = transportClock()) return clock();
    // The steady clock is not moved by changes of the system time. Its origin is arbitrary, so
    // only differences between two readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

using Dict = QJNetwork_Reply::Dict;

// Records where a JSON text stops being JSON, without exceptions.
struct ErrorPosition : nlohmann::json_sax<Dict> {
    size_t position = 0;
    // The handlers return true to keep the parser going; a false here would stop it before it
    // reaches the faulty place.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception&) override {
        position = pos;
        return false;
    }
};

// The envelope's "error" as an integer; false when the body is no envelope.
bool envelopeCode(const std::string& strBody, Dict& envelope, int& nCode) {
    // The false switches exceptions off: a broken text comes back as a discarded value instead.
    envelope = Dict::parse(strBody, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object()) return false;
    auto it = envelope.find("error");
    if (it == envelope.end()) return false;
    // A code is a whole number that fits an int; anything else is no envelope.
    if (!it->is_number_integer()) return false;
    // Unsigned goes first, because 18446744073709551615 read as int64_t would become -1 and pass
    // for a valid code.
    if (it->is_number_unsigned()) {
        const uint64_t ul = it->get<uint64_t>();
        if (ul > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        nCode = static_cast<int>(ul);
        return true;
    }
    const int64_t l = it->get<int64_t>();
    if (l < std::numeric_limits<int>::min() || l > std::numeric_limits<int>::max()) return false;
    nCode = static_cast<int>(l);
    return true;
}

QJNetwork_Crypto& crypto() { return QJNetwork_Crypto::GetOrCreate(); }

// The payload of a successful envelope: 0 and the dictionary, or the client code for a payload
// that does not decipher or parse (nBadPayload) or is missing (nNoPayload).
int decodePayload(const Dict& envelope, Dict& out, int nBadPayload, int nNoPayload) {
    // Stays empty when deciphering fails. "data" wins over "dataz" when both are present, and a
    // "data" of the wrong type is an error, not a reason to try "dataz".
    std::optional<std::string> text;
    if (auto it = envelope.find("data"); it != envelope.end()) {
        if (!it->is_string()) return nBadPayload;
        text = crypto().DecodeAesString(it->get_ref<const std::string&>());
    } else if (auto itz = envelope.find("dataz"); itz != envelope.end()) {
        if (!itz->is_string()) return nBadPayload;
        text = crypto().DecodeCompressedAesString(itz->get_ref<const std::string&>());
    } else {
        return nNoPayload;
    }
    if (!text) return nBadPayload;
    std::string strWhere;
    if (!QJNetwork_www::ParsePayload(*text, out, strWhere)) {
        engine::Log::Warning("json deserialize error at = " + strWhere);
        return nBadPayload;
    }
    return 0;
}

void logEnvelopeTexts(const char* strWho, int nError, const Dict* pEnvelope) {
    engine::Log::Warning(std::string(strWho) + " error : " + std::to_string(nError));
    if (pEnvelope == nullptr) return;
    for (const char* key : {"errorMsg", "errorMsgSub"}) {
        auto it = pEnvelope->find(key);
        if (it == pEnvelope->end()) continue;
        // A value that is no string is written as JSON. By default dump throws on invalid UTF-8;
        // replace puts a substitute character there, so logging an error cannot raise another.
        const std::string v = it->is_string()
                                  ? it->get<std::string>()
                                  : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        engine::Log::Warning(std::string(strWho) + " " + key + " : " + v);
    }
}

}  // namespace

QJNetwork_www::QJNetwork_www() = default;

QJNetwork_www::~QJNetwork_www() {
    // Compared first, so that an older object going away does not clear the pointer a newer one
    // set in Awake.
    if (Instance == this) Instance = nullptr;
}

void QJNetwork_www::Awake() {
    Instance = this;
    SetGameServerAdress();
    // A client given through SetHttpClient before Awake is kept.
    if (!m_client) m_client = std::make_unique<QJNetwork_CurlClient>(QJNetwork_Settings::Values().strCAFile);
}

void QJNetwork_www::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QJNetwork_www::SetHttpClient(std::unique_ptr<QJNetwork_HttpClient> client) {
    // The id belongs to the old client, so it has to be cancelled there before that client is
    // replaced. Clearing m_bPosting then keeps Update from polling the new client for it.
    if (m_bPosting && m_client) m_client->Cancel(m_postId);
    m_bPosting = false;
    m_client = std::move(client);
}

void QJNetwork_www::SetGameServerAdress() { m_strGameServer = QJNetwork_Settings::Values().strBaseURL; }

bool QJNetwork_www::ParsePayload(const std::string& strText, Dict& out, std::string& strWhere) {
    // This parse does not tell where a text fails, so a discarded one is parsed a second time with
    // ErrorPosition. A valid text such as [1] is refused as well, with "0 (not an object)". On
    // failure out is left as an empty dictionary.
    out = Dict::parse(strText, nullptr, false);
    if (!out.is_discarded() && out.is_object()) return true;
    ErrorPosition sax;
    Dict::sax_parse(strText, &sax);
    strWhere = out.is_discarded() ? std::to_string(sax.position) : "0 (not an object)";
    out = Dict::object();
    return false;
}

void QJNetwork_www::post(const std::string& strPath, const Form& form, CompleteDelegate_str rawComplete) {
    // Completes before post returns. The Send calls therefore have to store their delegates first,
    // or the handler would find the old ones.
    if (engine::Device::NetworkReachability() == engine::Device::Reachability::NotReachable) {
        rawComplete(false, std::string());
        return;
    }
    if (!m_client) m_client = std::make_unique<QJNetwork_CurlClient>(QJNetwork_Settings::Values().strCAFile);
    // Only one post is pending at a time: a new one cancels the old and takes its place, and the
    // old completion is not called.
    if (m_bPosting) m_client->Cancel(m_postId);
    m_delegateWWW = std::move(rawComplete);
    m_timeOutAt = TransportNow() + QJNetwork_Settings::Values().fTimeOutSeconds;
    m_bPosting = true;
    m_postId = m_client->StartPost(m_strGameServer + strPath, form);
}

void QJNetwork_www::Update(float /*dt*/) {
    if (!m_bPosting || !m_client) return;
    QJNetwork_HttpClient::cResult result;
    if (m_client->Poll(m_postId, result)) {
        // Cleared before finishPost, because the completion may post again and set it; clearing it
        // afterwards would lose that new request.
        m_bPosting = false;
        if (result.bError) engine::Log::Warning("web.error=" + result.strError);
        finishPost(!result.bError, result.bError ? std::string() : result.strBody);
        return;
    }
    // The answer comes in real time: a run stepping faster than that waits for it at its pace.
    if (engine::World* world = GetObject()->GetWorld()) world->WaitOnRealTime();
    // Tested after Poll, so an answer that is already there counts even past the deadline. A post
    // started at 100.0 with 60 seconds gives up at the first Update from 160.0 on.
    if (TransportNow() >= m_timeOutAt) {
        engine::Log::Warning("web timeout");
        m_client->Cancel(m_postId);
        m_bPosting = false;
        finishPost(false, std::string());
    }
}

void QJNetwork_www::finishPost(bool bSuccess, const std::string& strBody) {
    // Taken out first: the completion may post again (a resend) and store a new one.
    CompleteDelegate_str done = std::move(m_delegateWWW);
    // A moved-from std::function has no specified content, so it is emptied explicitly, and before
    // done runs, which may store the next one.
    m_delegateWWW = nullptr;
    if (done) done(bSuccess, strBody);
}

// Drops the pending post without calling anything back. Commands, logins and "cl" requests keep
// separate delegate pairs, so all three pairs are released here.
void QJNetwork_www::AbandonRequest() {
    if (m_bPosting && m_client) m_client->Cancel(m_postId);
    m_bPosting = false;
    m_delegateWWW = nullptr;
    m_delegate_Complete = nullptr;
    m_delegate_Retry = nullptr;
    m_delegate_LoginComplete = nullptr;
    m_delegate_LoginRetry = nullptr;
    m_delegate_CLComplete = nullptr;
    m_delegate_CLRetry = nullptr;
}

void QJNetwork_www::SendPostData(const std::string& strCommand, const Form& form,
                                 wwwCompleteDelegate_ErrorAndDict complete, wwwBasicDelegate retry,
                                 bool bShowMessageBox) {
    m_delegate_Complete = std::move(complete);
    m_delegate_Retry = std::move(retry);
    // Decides what follows once the automatic retries are used up: the retry box, or a quiet
    // failure with code -1.
    m_bShowMessageBox = bShowMessageBox;
    post(strCommand, form, [this](bool b, const std::string& s) { onSendPostDataFinished(b, s); });
}

void QJNetwork_www::SendLoginData(bool bIsFLogin, const Form& form, wwwCompleteDelegate_ErrorAndDict complete,
                                  wwwBasicDelegate retry) {
    m_delegate_LoginComplete = std::move(complete);
    m_delegate_LoginRetry = std::move(retry);
    m_bShowMessageBox = true;
    post(bIsFLogin ? "floginnew" : "loginnew", form,
         [this](bool b, const std::string& s) { onSendLoginDataFinished(b, s); });
}

void QJNetwork_www::SendCLData(const Form& form, wwwBasicDelegate complete, wwwBasicDelegate retry) {
    m_delegate_CLComplete = std::move(complete);
    m_delegate_CLRetry = std::move(retry);
    m_bShowMessageBox = true;
    post("cl", form, [this](bool b, const std::string& s) { onSendCLDataFinished(b, s); });
}

void QJNetwork_www::onSendPostDataFinished(bool bSuccess, const std::string& strData) {
    if (!bSuccess) {
        crypto().RevertNewAesIV();
        // Counts 0 and 1 are retried without asking. The branch for code 5 uses the same counter,
        // so one failed transfer and one code 5 together use both retries up.
        if (m_nAutoRetryCount < 2) {
            ++m_nAutoRetryCount;
            onRetry_SendOk();
        } else if (m_bShowMessageBox) {
            checkServerMaintenance([this] { onRetry_SendOk(); });
        } else {
            onRetry_SendCancel();
        }
        return;
    }
    Dict envelope;
    int nCode = 0;
    if (!envelopeCode(strData, envelope, nCode)) {
        errorEnding(-20, nullptr);
        return;
    }
    // Treated like a failed transfer while retries remain; after that it falls through and ends as
    // error 5.
    if (nCode == 5) {
        crypto().RevertNewAesIV();
        if (m_nAutoRetryCount < 2) {
            ++m_nAutoRetryCount;
            onRetry_SendOk();
            return;
        }
    }
    if (nCode != 0) {
        errorEnding(nCode, &envelope);
        return;
    }
    Dict reply;
    const int nPayload = decodePayload(envelope, reply, -21, -22);
    if (nPayload != 0) {
        errorEnding(nPayload, &envelope);
        return;
    }
    // The retry is released with the success. reply is a local, so the completion must copy
    // whatever it wants to keep from the pointer.
    m_delegate_Retry = nullptr;
    wwwCompleteDelegate_ErrorAndDict done = std::move(m_delegate_Complete);
    m_delegate_Complete = nullptr;
    if (done) done(true, 0, &reply);
}

// Ends a command without another retry. The code is the server's own or one set here: -20 for a
// body that is no envelope, -21 for an unreadable payload, -22 for none.
void QJNetwork_www::errorEnding(int nError, const Dict* pEnvelope) {
    logEnvelopeTexts("onSendPostDataFinished", nError, pEnvelope);
    // The request is dropped with the queue; nothing may call back into it afterwards.
    m_delegate_Complete = nullptr;
    m_delegate_Retry = nullptr;
    QJNetwork::Instance().ShowMessage_ServerErrorExitGame(nError);
}

void QJNetwork_www::onSendLoginDataFinished(bool bSuccess, const std::string& strData) {
    if (!bSuccess) {
        // Logins have no automatic retries; the first failed transfer already opens the box.
        checkServerMaintenance([this] { onRetry_LoginOk(); });
        return;
    }
    Dict envelope;
    int nCode = 0;
    if (!envelopeCode(strData, envelope, nCode)) nCode = -10;
    if (nCode == 0) {
        Dict reply;
        nCode = decodePayload(envelope, reply, -11, -12);
        if (nCode == 0) {
            wwwCompleteDelegate_ErrorAndDict done = std::move(m_delegate_LoginComplete);
            m_delegate_LoginComplete = nullptr;
            m_delegate_LoginRetry = nullptr;
            if (done) done(true, 0, &reply);
            return;
        }
    }
    // These two codes go back to the sender of the login, with false and no reply, instead of
    // ending in a message box.
    if (nCode == 700 || nCode == 720) {
        wwwCompleteDelegate_ErrorAndDict done = std::move(m_delegate_LoginComplete);
        m_delegate_LoginComplete = nullptr;
        m_delegate_LoginRetry = nullptr;
        if (done) done(false, nCode, nullptr);
        return;
    }
    const bool bEnvelope = nCode != -10;
    logEnvelopeTexts("onSendLoginDataFinished", nCode, bEnvelope ? &envelope : nullptr);
    m_delegate_LoginComplete = nullptr;
    m_delegate_LoginRetry = nullptr;
    QJNetwork& network = QJNetwork::Instance();
    if (nCode == 999) {
        // The type is tested before get, which throws on a value that is no string.
        if (bEnvelope && envelope.contains("errorMsgSub") && envelope["errorMsgSub"].is_string() &&
            QJNetwork_GameData::Instance != nullptr)
            QJNetwork_GameData::Instance->SetHelpAddress(envelope["errorMsgSub"].get<std::string>());
        network.ShowMessage_BannedUser();
    } else if (nCode == 10) {
        network.ShowMessage_DifferentClientVersion();
    } else {
        network.ShowMessage_ServerLoginErrorExitGame(nCode);
    }
}

void QJNetwork_www::onSendCLDataFinished(bool bSuccess, const std::string& strData) {
    (void)strData;
    // Only the transfer counts: a body with an error code in it still completes as a success.
    if (!bSuccess) {
        checkServerMaintenance([this] { onRetry_CLOk(); });
        return;
    }
    m_delegate_CLRetry = nullptr;
    wwwBasicDelegate done = std::move(m_delegate_CLComplete);
    m_delegate_CLComplete = nullptr;
    if (done) done();
}

// Asks the server nothing; it opens the retry box, with retry behind one button and quitting
// behind the other.
void QJNetwork_www::checkServerMaintenance(wwwBasicDelegate retry) {
    QJNetworkHooks::Get().ShowMessageBox_NetworkRetry_Auto(std::move(retry), [] { forceQuit(); });
}

void QJNetwork_www::onRetry_SendOk() {
    if (!m_delegate_Retry) {
        engine::Log::Error("onRetry_SendOk Error : m_delegate_Retry = null");
        return;
    }
    // Copied, not moved: the retry may call SendPostData, which overwrites the member while the
    // function is still running, and the member has to stay filled for a further failure.
    wwwBasicDelegate retry = m_delegate_Retry;
    retry();
}

void QJNetwork_www::onRetry_SendCancel() {
    if (!m_delegate_Complete) {
        engine::Log::Error("onRetry_SendCancel Error : m_delegate_Complete = null");
        return;
    }
    // The sender learns of the failure through its completion, with -1 and a null reply, so it
    // must test the flag before reading the dictionary.
    wwwCompleteDelegate_ErrorAndDict done = std::move(m_delegate_Complete);
    m_delegate_Complete = nullptr;
    m_delegate_Retry = nullptr;
    done(false, -1, nullptr);
}

void QJNetwork_www::onRetry_LoginOk() {
    if (!m_delegate_LoginRetry) {
        engine::Log::Error("onRetry_LoginOk Error : m_delegate_LoginRetry = null");
        return;
    }
    // Run from a copy for the same reason as in onRetry_SendOk.
    wwwBasicDelegate retry = m_delegate_LoginRetry;
    retry();
}

void QJNetwork_www::onRetry_CLOk() {
    if (!m_delegate_CLRetry) {
        engine::Log::Error("onRetry_CLOk Error : m_delegate_CLRetry = null");
        return;
    }
    wwwBasicDelegate retry = m_delegate_CLRetry;
    retry();
}

void QJNetwork_www::forceQuit() {
    // Does nothing when there is no current world.
    if (engine::World* w = engine::World::Current()) w->RequestQuit();
}
