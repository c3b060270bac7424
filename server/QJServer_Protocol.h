#pragma once
// The wire protocol of the game server: the login paths, the enciphered command path with the
// session's vector chain and the resend cache, the plain client log, the reply envelope, the
// validation switch and the fault switch. Independent of HTTP: it takes form fields and answers
// a body (or a cut connection), so tests can drive it in-process.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/QJServer_Cipher.h"
#include "server/QJServer_Commands.h"
#include "server/QJServer_Faults.h"
#include "server/QJServer_RateLimit.h"
#include "server/QJServer_Sessions.h"

class QJServer_Database;
class QJServer_Keys;
class QJServer_Rules;
class QJServer_Account;

class QJServer_Protocol {
public:
    using Json = nlohmann::ordered_json;
    using Form = std::map<std::string, std::string>;

    enum class eValidate { Off, Log, Strict };
    enum class eReplyMode { Data, Dataz, Alternate };

    struct cOptions {
        std::string strVersion = "1.0.0";
        eValidate validate = eValidate::Log;
        eReplyMode replyMode = eReplyMode::Alternate;
        int nLateMs = 1500;
        std::string strHelpAddress = "support@localhost";
        int64_t lClockOffset = 0;
        bool bRateLimits = true;  // off only for load benches
    };

    struct cAnswer {
        std::string strBody;
        bool bCut = false;  // close the connection without a reply
        int nDelayMs = 0;
    };

    // Error codes the server answers beside the game's own.
    static constexpr int kCodeBadRequest = 1001;      // a request that breaks the protocol
    static constexpr int kCodeValidation = 1002;      // a request that does not match its command's row
    static constexpr int kCodeUnknownSession = 1000;  // the client logs in again
    static constexpr int kCodeBusy = 5;               // the database refused: the client resends
    static constexpr int kCodeTooMany = 1003;         // over a rate limit (a flood, never the game)

    QJServer_Protocol(QJServer_Database& db, const QJServer_Rules& rules, const QJServer_Keys& keys,
                      cOptions options);

    QJServer_Faults& Faults() { return m_faults; }
    QJServer_Sessions& Sessions() { return m_sessions; }
    int64_t Now() const;

    // strAddress: the client's network address (for the per-address limits).
    cAnswer Login(bool bCreate, const Form& form, const std::string& strAddress = {});
    cAnswer Command(const Form& form, const std::string& strAddress = {});
    cAnswer ClientLog(const Form& form, const std::string& strAddress = {});

    // Validation faults seen so far (the switch in Log or Strict mode), for the log and tests.
    int ValidationFaults() const { return m_nValidationFaults; }

private:
    static std::string field(const Form& form, const char* name);
    static cAnswer error(int nCode, const std::string& strMsg, const std::string& strSub = {});
    cAnswer envelope(const QJServer_Cipher::Key& key, const QJServer_Cipher::IV& iv,
                     const std::string& strPayload, const QJServer_Faults::cFault& fault);
    // The request without its vector, session and pointer position: equal for a resend.
    static std::string identity(const Json& req);
    // One request in one transaction; pHandler instead of the command's own handler when given.
    // pSession, when given, is stored in the same transaction (with reply as its cached reply
    // unless bKeepCachedReply).
    bool runHandler(const std::string& strCommand, int64_t lAccount, const Json& req, Json& reply,
                    std::string& strFault, const QJServer_Commands::Handler* pHandler = nullptr,
                    QJServer_Sessions::cSession* pSession = nullptr, bool bKeepCachedReply = false);
    void validationFault(const std::string& strCommand, const std::string& strReason);
    // Both the account's and the address's bucket must allow it; logs the refusal.
    bool allowed(QJServer_RateLimit& limit, const char* what, int64_t lAccount,
                 const std::string& strAddress);
    bool storeClientLog(int64_t lAccount, const std::string& strText);

    QJServer_Database& m_db;
    const QJServer_Rules& m_rules;
    const QJServer_Keys& m_keys;
    cOptions m_options;
    QJServer_Commands m_commands;
    QJServer_Faults m_faults;
    QJServer_Sessions m_sessions;  // after m_db: it keeps its sessions there
    int m_nValidationFaults = 0;
    int m_nReplies = 0;
    // Floods: account creation per address, client logs and reward commands per account and address.
    QJServer_RateLimit m_createLimit{20, 1.0 / 3};
    QJServer_RateLimit m_logLimit{30, 1};
    QJServer_RateLimit m_rewardLimit{30, 1};
    int64_t m_nRefusedByLimit = 0;
};
