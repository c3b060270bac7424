/*
 * Runs one sign-in, from the platform account to the game server's answer. ProcessPacket picks the
 * route by account type; platform routes pass through onPlatformLoggedIn, while a guest goes
 * straight to sendWWWForm. The transport then answers through OnCompletWWW, or calls sendWWWForm
 * again for a resend. One of the two InitializeData forms must run first, since it sets the
 * callback and decides between plain login and account creation. The account type is read anew
 * from the hooks at each step, not stored in the packet.
 */
#include "packets/QJNetwork_Packet_001_login.h"

#include <utility>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Device.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Settings.h"
#include "network/QJNetwork_www.h"

namespace {

using LoginType = eLoginType;

LoginType loginType() { return static_cast<LoginType>(QJNetworkHooks::Get().LoginType()); }

// Leaves strOut untouched when it returns false. sendWWWForm relies on this: with no stored id,
// its preset "guest" stays as the account id.
bool storedGuestID(std::string& strOut) {
    engine::World* w = engine::World::Current();
    if (w == nullptr || !w->GetPreferences().HasKey("guestID")) return false;
    strOut = w->GetPreferences().GetString("guestID");
    return true;
}

}  // namespace

// Also puts the shared login status back to none, so a new attempt starts without the state of an
// earlier one.
void QJNetwork_Packet_001_login::InitializeData(QJNetwork::CompleteDelegate_error done) {
    m_completeDelegate = std::move(done);
    m_bIsFLogin = false;
    m_strNickName.clear();
    m_packetStatus = ePacketStatus::Initialized;
    QJNetwork::Instance().SetLoginStatus(QJNetwork::eLoginStatus::none);
}

void QJNetwork_Packet_001_login::InitializeData_CreateAccount(QJNetwork::CompleteDelegate_error done,
                                                              const std::string& strNickName) {
    // Must come first: it clears the creation flag and the nickname, and would wipe them if they
    // were set before it.
    InitializeData(std::move(done));
    m_bIsFLogin = true;
    m_strNickName = strNickName;
}

void QJNetwork_Packet_001_login::ProcessPacket() {
    const LoginType type = loginType();
    if (type == LoginType::None) {
        // With no account type there is nothing to sign in to: the callback gets 0, nothing is
        // sent, and the login status stays at none.
        onFinished(0);
        return;
    }
    m_packetStatus = ePacketStatus::Processing;
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    // The platform login may answer after this packet is gone. The weak pointer expires together
    // with m_life, so a late answer does nothing instead of using a dead "this".
    std::weak_ptr<int> life = m_life;
    auto platformDone = [this, life](bool) {
        if (!life.expired()) onPlatformLoggedIn();
    };
    switch (type) {
        case LoginType::GooglePlayGame:
        case LoginType::AppleGameCenter:
            if (hooks.GameService_IsAuthenticated()) {
                onPlatformLoggedIn();
            } else {
                QJNetwork::Instance().SetLoginStatus(QJNetwork::eLoginStatus::TryingGameCenter);
                hooks.GameService_Login(platformDone);
            }
            break;
        case LoginType::FaceBook:
            if (hooks.FaceBook_IsLoggedIn()) {
                onPlatformLoggedIn();
            } else {
                QJNetwork::Instance().SetLoginStatus(QJNetwork::eLoginStatus::TryingGameCenter);
                hooks.FaceBook_Login(platformDone);
            }
            break;
        default: {
            std::string strGuest;
            // Creating an account needs no stored id. A plain guest login without one ends here
            // with 700 and no request, the same number onFinished logs as the cue to create an
            // account.
            if (m_bIsFLogin || storedGuestID(strGuest)) {
                sendWWWForm();
            } else {
                onFinished(700);
            }
            break;
        }
    }
}

// Asks the hooks again whether the user is signed in, as the flag passed to the platform callback
// is ignored. A failed or cancelled sign-in ends with -777 before anything is sent to the game
// server.
void QJNetwork_Packet_001_login::onPlatformLoggedIn() {
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    const LoginType type = loginType();
    const bool bSignedIn =
        type == LoginType::FaceBook ? hooks.FaceBook_IsLoggedIn() : hooks.GameService_IsAuthenticated();
    if (!bSignedIn) {
        QJNetwork::Instance().SetLoginStatus(QJNetwork::eLoginStatus::FailedGameCenter);
        onFinished(-777);
        return;
    }
    QJNetwork::Instance().SetLoginStatus(QJNetwork::eLoginStatus::TryingGameServer);
    sendWWWForm();
}

// Builds the whole form from scratch on every call, so a resend carries a new key and a new login
// block.
void QJNetwork_Packet_001_login::sendWWWForm() {
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    const std::string strPlatform = engine::Device::Platform();
    // The model and the operating system go to the server, never the machine's own name.
    const std::string strDevice = engine::Device::Model();
    const LoginType type = loginType();
    std::string aT = "guest";
    std::string aI = "guest";
    switch (type) {
        case LoginType::GooglePlayGame:
            aT = "android";
            aI = hooks.GameService_UserID();
            break;
        case LoginType::AppleGameCenter:
            aT = "iOS";
            aI = hooks.GameService_UserID();
            break;
        case LoginType::FaceBook:
            aT = "facebook";
            aI = hooks.FaceBook_UserID();
            break;
        default:
            storedGuestID(aI);
            break;
    }
    // The account id (a guest id is the account's only credential) is not logged.
    engine::Log::Info("strAccountType = " + aT);

    QJNetwork_Crypto& crypto = QJNetwork_Crypto::GetOrCreate();
    // Has to precede the reads of the key and IV below and the enciphering of "data2": the server
    // learns the key from "data" and needs that same key to open "data2".
    crypto.CreateNewAesKey();
    QJNetwork_Reply::Dict block = QJNetwork_Reply::Dict::object();
    block["aT"] = aT;
    block["aI"] = aI;
    block["p"] = strPlatform;
    block["Key"] = crypto.GetAesKey();
    block["IV"] = crypto.GetAesIV();
    // Compact text, with invalid UTF-8 replaced; the default handler would throw on a malformed
    // id.
    const std::string strBlock = block.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The limit follows from the key size: 256 bytes - 2 * 20 (SHA-1) - 2 = 214. Braces, quotes,
    // commas and the five key names take 41 of them, leaving 173 bytes for the values, less
    // whatever escaping adds.
    if (strBlock.size() > kMaxLoginBlockBytes) {
        // RSA cannot carry it: a clear failure instead of an enciphering error.
        engine::Log::Error("login error : the account block is " + std::to_string(strBlock.size()) +
                           " bytes, more than the " + std::to_string(kMaxLoginBlockBytes) +
                           " the server key can carry (account id too long)");
        QJNetwork::Instance().SetLoginStatus(QJNetwork::eLoginStatus::FailedGameServer);
        // This exit bypasses onFinished: the callback is dropped without being called, and the
        // message box alone reports the outcome.
        m_completeDelegate = nullptr;
        m_packetStatus = ePacketStatus::Finished;
        QJNetwork::Instance().ShowMessage_ServerLoginErrorExitGame(kErrorLoginBlockTooLong);
        return;
    }
    std::optional<std::string> data = crypto.EncodeRsaString(strBlock);
    QJNetwork_HttpClient::Form form;
    form.emplace_back("data", data.value_or(std::string()));
    if (m_bIsFLogin) {
        QJNetwork_Reply::Dict account = QJNetwork_Reply::Dict::object();
        account["nickname"] = m_strNickName;
        if (type == LoginType::FaceBook) account["emailID"] = hooks.FaceBook_Email();
        account["description"] = strDevice;
        std::optional<std::string> data2 =
            crypto.EncodeAesString(account.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        form.emplace_back("data2", data2.value_or(std::string()));
    }
    form.emplace_back("v", QJNetwork_Settings::Values().strClientVersion);
    if (QJNetwork_www::Instance == nullptr) {
        engine::Log::Error("login : no transport");
        onFinished(-1);
        return;
    }
    // Both transport callbacks hold the same guard, so neither a reply nor a resend request
    // reaches a packet that has been destroyed.
    std::weak_ptr<int> life = m_life;
    QJNetwork_www::Instance->SendLoginData(
        m_bIsFLogin, form,
        [this, life](bool b, int n, const QJNetwork_Reply::Dict* p) {
            if (!life.expired()) OnCompletWWW(b, n, p);
        },
        [this, life] {
            if (!life.expired()) sendWWWForm();
        });
}

// The login counts only when the transport succeeded and the error is 0. The reply is stored and
// the status set before onFinished, so the callback already finds the session data in place. A
// server error marks the login as failed; a transport failure leaves the status alone. In every
// case nError goes on to the callback.
void QJNetwork_Packet_001_login::OnCompletWWW(bool bSuccess, int nError, const QJNetwork_Reply::Dict* pDict) {
    QJNetwork& network = QJNetwork::Instance();
    if (bSuccess && nError == 0) {
        if (QJNetwork_GameData::Instance != nullptr && pDict != nullptr)
            QJNetwork_GameData::Instance->SetLoginData(*pDict);
        network.SetLoginStatus(QJNetwork::eLoginStatus::LoggedIn);
        if (m_bIsFLogin) {
            QJNetworkHooks& hooks = QJNetworkHooks::Get();
            const LoginType type = loginType();
            if (type == LoginType::Guest) hooks.TrackEvent("createaccount_guest");
            if (type == LoginType::GooglePlayGame) hooks.TrackEvent("createaccount_google");
            if (type == LoginType::FaceBook) hooks.TrackEvent("createaccount_facebook");
        }
    } else if (bSuccess) {
        network.SetLoginStatus(QJNetwork::eLoginStatus::FailedGameServer);
    }
    onFinished(nError);
}

// The 720 and 700 cases only choose log lines; acting on the number is left to the callback.
void QJNetwork_Packet_001_login::onFinished(int nError) {
    if (m_bIsFLogin && nError == 720) {
        engine::Log::Info("QJNetwork_Packet_001_login.onFinished nError = 720");
        engine::Log::Info("NickName is already exists.");
    } else if (!m_bIsFLogin && nError == 700) {
        engine::Log::Info("QJNetwork_Packet_001_login.onFinished nError = 700");
        engine::Log::Info("Trying to create a new account.");
    }
    // The callback is moved out and the state closed before the call, so the callback may
    // initialise this packet again without its new callback being erased. No member is touched
    // afterwards.
    QJNetwork::CompleteDelegate_error done = std::move(m_completeDelegate);
    m_completeDelegate = nullptr;
    m_packetStatus = ePacketStatus::Finished;
    if (done) done(nError);
}

// Ends the request silently: unlike onFinished, it discards the callback without running it.
void QJNetwork_Packet_001_login::OnDropped() {
    m_completeDelegate = nullptr;
    m_packetStatus = ePacketStatus::Finished;
}
