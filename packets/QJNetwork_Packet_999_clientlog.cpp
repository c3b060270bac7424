/*
 * Sends one line of client log, with session values blanked out first. sendWWWForm chooses the
 * route: the ordinary enciphered command when logged in, otherwise a Base64 form that needs no
 * session.
 */
#include "packets/QJNetwork_Packet_999_clientlog.h"

#include "engine/World.h"
#include "engine/render/Device.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_www.h"

// The empty callback means nobody is told the outcome; the text becomes the only argument.
void QJNetwork_Packet_999_clientlog::InitializeData(const std::string& strLog) {
    QJNetwork_PacketCommand::InitializeData(cCallback(), {Dict(strLog)});
}

// For platform "P", user "U" and text "T" the result is "P_U  T", with two spaces before the text.
std::string QJNetwork_Packet_999_clientlog::PlainText(const std::string& strLog) {
    const std::string strPlatform = engine::Device::Platform();
    const std::string strUser = QJNetworkHooks::Get().GameService_UserID();
    return strPlatform + "_" + strUser + "  " + strLog;
}

// Gathers the values at call time, so it hides those in use at the moment of sending.
std::string QJNetwork_Packet_999_clientlog::Scrub(const std::string& strLog) {
    std::vector<std::string> secrets;
    if (QJNetwork_GameData* m = QJNetwork_GameData::Instance) secrets.push_back(m->session());
    if (QJNetwork_Crypto::Instance != nullptr) secrets.push_back(QJNetwork_Crypto::Instance->GetAesKey());
    if (engine::World* w = engine::World::Current(); w != nullptr && w->GetPreferences().HasKey("guestID"))
        secrets.push_back(w->GetPreferences().GetString("guestID"));
    std::string out = strLog;
    for (const std::string& secret : secrets) {
        // Short values ("none", "guest") are no secrets and would blank ordinary words.
        if (secret.size() < 6) continue;
        // The search resumes past the 8 characters of "[hidden]". With "abcdef" in "x abcdef y",
        // the match at 2 gives "x [hidden] y" and the search goes on from 10. Without the skip, a
        // value such as "hidden" would match its own replacement forever.
        for (size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + 8))
            out.replace(at, secret.size(), "[hidden]");
    }
    return out;
}

void QJNetwork_Packet_999_clientlog::sendWWWForm() {
    // Written back to m_args because the base class builds its request from there.
    if (!m_args.empty() && m_args[0].is_string()) m_args[0] = Scrub(m_args[0].get<std::string>());
    // Tested on every call, so a resend after a login takes the command route.
    if (QJNetwork::Instance().IsLoggedIn()) {
        QJNetwork_PacketCommand::sendWWWForm();
        return;
    }
    if (QJNetwork_www::Instance == nullptr) {
        onFinished(false, nullptr);
        return;
    }
    const std::string strLog =
        m_args.empty() || !m_args[0].is_string() ? std::string() : m_args[0].get<std::string>();
    const std::string strText = PlainText(strLog);
    const std::string strB64 =
        QJNetwork_Crypto::ToBase64(reinterpret_cast<const uint8_t*>(strText.data()), strText.size());
    std::weak_ptr<int> life = m_life;
    // This route's completion brings no result, so it ends as a success without a reply.
    QJNetwork_www::Instance->SendCLData(
        {{"cl", strB64}},
        [this, life] {
            if (!life.expired()) onFinished(true, nullptr);
        },
        [this, life] {
            if (!life.expired()) sendWWWForm();
        });
}
