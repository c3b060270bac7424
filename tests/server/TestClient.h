#pragma once
// A small client for the server tests, built from the game's own cipher class: it logs in, sends
// commands with the game's vector chain (reverting after a failure as the game does) and reads
// the envelope. Verification of the server's certificate and host name is always on.

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "network/QJNetwork_Crypto.h"

class TestClient {
public:
    using Json = nlohmann::ordered_json;

    struct cReply {
        bool bTransport = false;  // no reply: connection failed, cut or timed out
        std::string strBody;
        Json envelope;    // the parsed body (null when not JSON)
        int nError = -1;  // "error", or -1 when there is none
        bool bHavePayload = false;
        Json payload;  // the deciphered payload (null when it does not decipher)
        bool IsOk() const { return !bTransport && nError == 0 && payload.is_object(); }
    };

    TestClient(int nPort, const std::filesystem::path& caFile, const std::filesystem::path& loginPub,
               const std::string& strHost = "127.0.0.1");
    ~TestClient();

    void SetReadTimeoutMs(int ms) { m_nTimeoutMs = ms; }
    // One connection kept alive for every request (as the game's), instead of one per request.
    void SetKeepAlive(bool b);
    // The server came back on another port (after a restart); the session and chain stay.
    void SetPort(int nPort) { m_nPort = nPort; }

    // loginnew with the stored guest id ("guest" when none), or floginnew with a nickname.
    cReply Login();
    cReply CreateGuest(const std::string& strNickname);

    // A command: "command", keys, "IV", "s", then the after-keys. On a transport failure or code 5
    // the vector is reverted, as the game does, so the next Send is its resend.
    cReply Send(const std::string& strCommand, const Json& keys = Json::object(),
                const Json& afterKeys = Json::object());
    // The same with a plain text of the caller's (for the validation tests); "IV" and "s" are
    // added where the text holds the markers "@IV" and "@S".
    cReply SendRaw(const std::string& strTemplate);

    const std::string& Session() const { return m_strSession; }
    const std::string& GuestId() const { return m_strGuestId; }
    void SetGuestId(const std::string& id) { m_strGuestId = id; }
    const std::string& Version() const { return m_strVersion; }
    void SetVersion(const std::string& v) { m_strVersion = v; }

    // A form posted as it is (for broken requests).
    cReply Post(const char* path, const std::vector<std::pair<std::string, std::string>>& form) {
        return post(path, form, false);
    }

private:
    cReply post(const char* path, const std::vector<std::pair<std::string, std::string>>& form, bool bLogin);
    cReply login(bool bCreate, const std::string& strNickname);

    int m_nPort;
    std::string m_strHost;
    std::filesystem::path m_caFile;
    QJNetwork_Crypto m_crypto;
    std::string m_strSession;
    std::string m_strGuestId;
    std::string m_strVersion = "1.0.0";
    int m_nTimeoutMs = 5000;
    struct cConnection;
    std::unique_ptr<cConnection> m_conn;
};
