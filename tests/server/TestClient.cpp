#include "TestClient.h"

#include <csignal>
#include <fstream>
#include <sstream>

#include <httplib.h>

namespace {

std::string readPemBody(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("-----", 0) != 0) out += line;
    return out;
}

}  // namespace

struct TestClient::cConnection {
    std::unique_ptr<httplib::SSLClient> cli;
};

TestClient::TestClient(int nPort, const std::filesystem::path& caFile, const std::filesystem::path& loginPub,
                       const std::string& strHost)
    : m_nPort(nPort), m_strHost(strHost), m_caFile(caFile) {
    // A server killed mid-reply must show as a failed request, not end the test run.
    std::signal(SIGPIPE, SIG_IGN);
    QJNetwork_Crypto::cSettings s = QJNetwork_Crypto::DefaultSettings();
    s.strServerPublicKeyBase64 = readPemBody(loginPub);
    QJNetwork_Crypto::SetSettings(s);
    m_crypto.Initialize();
}

TestClient::~TestClient() = default;

void TestClient::SetKeepAlive(bool b) {
    if (!b)
        m_conn.reset();
    else if (!m_conn)
        m_conn = std::make_unique<cConnection>();
}

TestClient::cReply TestClient::post(const char* path,
                                    const std::vector<std::pair<std::string, std::string>>& form,
                                    bool bLogin) {
    std::unique_ptr<httplib::SSLClient> own;
    if (!m_conn || !m_conn->cli) {
        own = std::make_unique<httplib::SSLClient>(m_strHost, m_nPort);
        own->set_ca_cert_path(m_caFile.c_str());
        own->enable_server_certificate_verification(true);
        own->set_connection_timeout(0, m_nTimeoutMs * 1000);
        own->set_keep_alive(m_conn != nullptr);
        own->set_tcp_nodelay(true);  // as libcurl does
        if (m_conn) m_conn->cli = std::move(own);
    }
    httplib::SSLClient& cli = m_conn && m_conn->cli ? *m_conn->cli : *own;
    cli.set_read_timeout(m_nTimeoutMs / 1000, (m_nTimeoutMs % 1000) * 1000);
    httplib::Params params;
    for (const auto& [k, v] : form)
        params.emplace(k, v);
    auto res = cli.Post(path, params);
    cReply r;
    if (!res) {
        r.bTransport = true;
        return r;
    }
    r.strBody = res->body;
    r.envelope = Json::parse(r.strBody, nullptr, false);
    if (r.envelope.is_discarded()) r.envelope = Json();
    if (r.envelope.is_object() && r.envelope.contains("error") && r.envelope["error"].is_number_integer())
        r.nError = r.envelope["error"].get<int>();
    if (r.nError == 0 && r.envelope.is_object()) {
        std::optional<std::string> text;
        if (r.envelope.contains("data") && r.envelope["data"].is_string()) {
            r.bHavePayload = true;
            text = m_crypto.DecodeAesString(r.envelope["data"].get<std::string>());
        } else if (r.envelope.contains("dataz") && r.envelope["dataz"].is_string()) {
            r.bHavePayload = true;
            text = m_crypto.DecodeCompressedAesString(r.envelope["dataz"].get<std::string>());
        }
        if (text) {
            r.payload = Json::parse(*text, nullptr, false);
            if (r.payload.is_discarded()) r.payload = Json();
        }
    }
    (void)bLogin;
    return r;
}

TestClient::cReply TestClient::login(bool bCreate, const std::string& strNickname) {
    m_crypto.CreateNewAesKey();
    Json block = Json::object();
    block["aT"] = "guest";
    block["aI"] = m_strGuestId.empty() ? "guest" : m_strGuestId;
    block["p"] = "pc";
    block["Key"] = m_crypto.GetAesKey();
    block["IV"] = m_crypto.GetAesIV();
    std::vector<std::pair<std::string, std::string>> form;
    form.emplace_back("data", m_crypto.EncodeRsaString(block.dump()).value_or(""));
    if (bCreate) {
        Json nick = Json::object();
        nick["nickname"] = strNickname;
        nick["description"] = "test machine";
        form.emplace_back("data2", m_crypto.EncodeAesString(nick.dump()).value_or(""));
    }
    form.emplace_back("v", m_strVersion);
    cReply r = post(bCreate ? "/floginnew" : "/loginnew", form, true);
    if (r.IsOk()) {
        m_strSession = r.payload.value("session", "");
        if (r.payload.contains("guestID")) m_strGuestId = r.payload["guestID"];
    }
    return r;
}

TestClient::cReply TestClient::Login() { return login(false, {}); }
TestClient::cReply TestClient::CreateGuest(const std::string& strNickname) {
    return login(true, strNickname);
}

TestClient::cReply TestClient::Send(const std::string& strCommand, const Json& keys, const Json& afterKeys) {
    Json req = Json::object();
    req["command"] = strCommand;
    for (auto it = keys.begin(); it != keys.end(); ++it)
        req[it.key()] = it.value();
    req["IV"] = "@IV";
    req["s"] = "@S";
    for (auto it = afterKeys.begin(); it != afterKeys.end(); ++it)
        req[it.key()] = it.value();
    return SendRaw(req.dump());
}

TestClient::cReply TestClient::SendRaw(const std::string& strTemplate) {
    std::string text = strTemplate;
    const std::string iv = m_crypto.GetNewAesIV();
    if (auto p = text.find("@IV"); p != std::string::npos) text.replace(p, 3, iv);
    if (auto p = text.find("@S"); p != std::string::npos) text.replace(p, 2, m_strSession);
    const std::string z = m_crypto.EncodeCompressedAesString(text).value_or("");
    cReply r = post("/command", {{"s", m_strSession}, {"z", z}, {"v", m_strVersion}}, false);
    if (r.bTransport || r.nError == 5) m_crypto.RevertNewAesIV();
    return r;
}
