#pragma once
// A scripted game server behind the transport's form-post seam: it reads every request the way the
// real one does (session cipher with the IV chain, the login block under a test RSA key), records
// it, and answers after a number of polls (frames) with what the test scripted.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "network/QJNetwork_HttpClient.h"
#include "network/QJNetwork_Reply.h"

class FakeServer : public QJNetwork_HttpClient {
public:
    using Dict = QJNetwork_Reply::Dict;

    // Held: kept unanswered until the test releases it (ReleaseHeld).
    enum class eKind { Reply, Drop, Hang, Body, Held };
    struct cAnswer {
        eKind kind = eKind::Reply;
        int64_t code = 0;
        Dict payload = Dict::object();
        bool bDataz = false;
        bool bNoPayload = false;
        bool bBadPayload = false;       // a payload that does not decipher
        bool bPayloadWithCode = false;  // a payload beside a non-zero code (a broken envelope)
        std::string body = {};          // eKind::Body: the raw reply body
        int frames = 1;                 // polls before it is answered
    };
    struct cPost {
        std::string url;
        Form form;
        Dict request;  // the deciphered command JSON or login block (null when unreadable)
        Dict account;  // the account block of an account creation
        std::string plain;
    };

    FakeServer();
    ~FakeServer() override;

    uint64_t StartPost(const std::string& strURL, const Form& form) override;
    bool Poll(uint64_t id, cResult& result) override;
    void Cancel(uint64_t id) override;

    // Requests held unanswered, and the oldest one answered now (at its next poll).
    size_t HeldCount() const;
    void ReleaseHeld(const cAnswer& answer);

    // Takes the session key and IV the client holds now (a session made without the login).
    void AdoptClientSession();
    // Puts a new one behind the connection's transport (the connection made if missing), with a
    // session as if logged in; the transport owns it.
    static FakeServer* AttachLoggedIn();
    // The requests of one command read so far, in order.
    std::vector<Dict> Requests(const std::string& strCommand) const;
    // A private key whose public half the client uses for the login block (made once per run).
    static void InstallTestRsaKey();

    // Answers in order; when empty, handler (when set) or a plain success.
    std::deque<cAnswer> script;
    std::function<cAnswer(const cPost&)> handler;
    std::vector<cPost> posts;
    int cancelled = 0;

    static std::string Field(const Form& form, const std::string& key);

private:
    struct cPending {
        cAnswer answer;
        std::array<uint8_t, 16> replyIV{};
        int frames = 0;
    };
    bool decodeCommand(const std::string& z, Dict& out, std::array<uint8_t, 16>& announced);
    std::string encodePayload(const cAnswer& a, const std::array<uint8_t, 16>& iv);

    std::array<uint8_t, 32> m_key{};
    std::array<uint8_t, 16> m_expectIV{};
    std::array<uint8_t, 16> m_lastAnnounced{};
    bool m_bSession = false;
    uint64_t m_nextId = 1;
    std::map<uint64_t, cPending> m_pending;
};
