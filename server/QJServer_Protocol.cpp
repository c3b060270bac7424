/*
 * Turns form fields into answers for a login, an enciphered command or a plain client log. Login
 * opens the RSA block, takes from it the key and vector that encipher the reply, finds or creates
 * the account and opens a session. Command finds that session, deciphers the request along its
 * vector chain, then runs a handler or answers a resend from the cached reply. Account changes,
 * the moved chain and the cached reply are committed together, so a client that lost an answer can
 * ask again without the work being done twice. Errors go out as plain JSON.
 */
#include "server/QJServer_Protocol.h"

#include <chrono>
#include <ctime>
#include <set>

#include <openssl/rand.h>

#include "engine/Log.h"
#include "network/QJNetwork_CommandTable.h"
#include "network/QJNetwork_Crypto.h"
#include "server/QJServer_Account.h"
#include "server/QJServer_CmdSave.h"
#include "server/QJServer_CmdStartup.h"
#include "server/QJServer_Context.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_Keys.h"
#include "server/QJServer_Rules.h"

namespace {

using Json = QJServer_Protocol::Json;

constexpr size_t kMaxNickname = 48;  // bytes of UTF-8

// Request texts in log lines: printable, and short.
std::string printable(const std::string& s, size_t limit = 64) {
    // Bytes from 0x80 up pass unchanged, so UTF-8 stays as sent, while a line break from a client
    // becomes a question mark and cannot start a log line of its own.
    std::string out;
    for (unsigned char c : s.substr(0, limit))
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return out;
}

Json parseObject(const std::string& text) { return QJServer_Context::ParseObject(text); }

// False for a null Json too, so callers can test the result of a failed decipher without a
// separate check.
bool isTextField(const Json& j, const char* key) { return j.contains(key) && j[key].is_string(); }

// Each random byte gives two digits, its remainder and its quotient by 34, so different bytes give
// different pairs: 200 is 5 * 34 + 30 and becomes "W5". With the leading G an id has 17
// characters. Empty when the random source fails, which Login checks before saving.
std::string newGuestId() {
    unsigned char b[8];
    if (RAND_bytes(b, sizeof(b)) != 1) return {};
    static const char* kDigits = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::string out = "G";
    for (unsigned char c : b) {
        out += kDigits[c % 34];
        out += kDigits[(c / 34) % 34];
    }
    return out;
}

// A steady clock, so neither a change of the system time nor lClockOffset refills or starves the
// rate limit buckets.
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Commands that hand out a reward: rate limited beside their own daily rules and cool-downs.
bool isRewardCommand(const std::string& c) {
    // A command counts against m_rewardLimit only when its name is in this set, so a new reward
    // command has to be added here.
    static const std::set<std::string, std::less<>> kRewards = {
        "view_ads",          "view_ads3",           "attendance", "getinvaderreward",
        "raidbig_getreward", "raidsmall_getreward", "usecoupon"};
    return kRewards.count(c) != 0;
}

bool nicknameAcceptable(const std::string& s) {
    // The size is in bytes: 48 ASCII letters fit, but of characters that take three bytes each no
    // more than 16.
    if (s.empty() || s.size() > kMaxNickname) return false;
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

QJServer_Protocol::QJServer_Protocol(QJServer_Database& db, const QJServer_Rules& rules,
                                     const QJServer_Keys& keys, cOptions options)
    : m_db(db), m_rules(rules), m_keys(keys), m_options(std::move(options)), m_sessions(db) {}

int64_t QJServer_Protocol::Now() const {
    // The offset shifts the time that handlers, sessions and stored rows see, and leaves the rate
    // limits alone.
    return static_cast<int64_t>(std::time(nullptr)) + m_options.lClockOffset;
}

// A missing field reads as an empty string, so callers treat absent and empty alike.
std::string QJServer_Protocol::field(const Form& form, const char* name) {
    auto it = form.find(name);
    return it == form.end() ? std::string() : it->second;
}

// Needs no key, so it can answer before a session or login block is known. Empty texts are left
// out of the object instead of being sent as empty strings.
QJServer_Protocol::cAnswer QJServer_Protocol::error(int nCode, const std::string& strMsg,
                                                    const std::string& strSub) {
    Json j = Json::object();
    j["error"] = nCode;
    if (!strMsg.empty()) j["errorMsg"] = strMsg;
    if (!strSub.empty()) j["errorMsgSub"] = strSub;
    return {j.dump(), false, 0};
}

// Counts and logs, but refuses nothing: in Strict mode the caller returns kCodeValidation itself.
void QJServer_Protocol::validationFault(const std::string& strCommand, const std::string& strReason) {
    ++m_nValidationFaults;
    engine::Log::Error("game-server: validation: " + printable(strCommand) + ": " +
                       printable(strReason, 200));
}

bool QJServer_Protocol::allowed(QJServer_RateLimit& limit, const char* what, int64_t lAccount,
                                const std::string& strAddress) {
    if (!m_options.bRateLimits) return true;
    const double now = steadySeconds();
    // Account 0 and an empty address skip their bucket. The prefixes keep the two kinds of key
    // apart within one limit. The account is asked first, and if it refuses, the address loses no
    // token. Refusals number 1, 101, 201 and so on are logged.
    const bool ok = (lAccount == 0 || limit.Allow("a" + std::to_string(lAccount), now)) &&
                    (strAddress.empty() || limit.Allow("n" + strAddress, now));
    // One line per hundred refusals: a flood must not flood the log as well.
    if (!ok && m_nRefusedByLimit++ % 100 == 0)
        engine::Log::Warning(std::string("game-server: ") + what + ": over the rate limit (" +
                             std::to_string(m_nRefusedByLimit) + " refused so far)");
    return ok;
}

bool QJServer_Protocol::storeClientLog(int64_t lAccount, const std::string& strText) {
    // Longer texts are cut to 8192 bytes before they reach the table, and account 0 is stored as
    // NULL. The caller must hold the transaction.
    std::string text = strText.size() > 8192 ? strText.substr(0, 8192) : strText;
    QJServer_Statement& q = m_db.Query("INSERT INTO client_logs(account, text, at) VALUES(?1, ?2, ?3)");
    if (lAccount != 0)
        q.Bind(1, lAccount);
    else
        q.BindNull(1);
    q.Bind(2, text).Bind(3, Now());
    return q.Run();
}

QJServer_Protocol::cAnswer QJServer_Protocol::envelope(const QJServer_Cipher::Key& key,
                                                       const QJServer_Cipher::IV& iv,
                                                       const std::string& strPayload,
                                                       const QJServer_Faults::cFault& fault) {
    using K = QJServer_Faults::eKind;
    // A missing-key fault works on this copy before it is enciphered, so the session's cached
    // reply stays whole. The other faults change the finished answer further down.
    std::string payload = strPayload;
    if (fault.kind == K::MissingKey) {
        Json j = parseObject(payload);
        j.erase(fault.strKey);
        payload = j.dump();
    }
    // In Alternate mode the first reply is plain data, the second compressed, the third plain
    // again. The counter is shared by all sessions and moves only in that mode.
    const bool bCompress = m_options.replyMode == eReplyMode::Dataz ||
                           (m_options.replyMode == eReplyMode::Alternate && (m_nReplies++ % 2) == 1);
    auto cipher = QJServer_Cipher::Encipher(key, iv, payload, bCompress);
    if (!cipher) return error(kCodeBusy, "reply cipher failed");
    Json j = Json::object();
    j["error"] = 0;
    // The key name tells the client whether to decompress after deciphering, so it must follow
    // bCompress.
    j[bCompress ? "dataz" : "data"] = *cipher;
    cAnswer a{j.dump(), false, 0};
    switch (fault.kind) {
        case K::NoAnswer:
            a.bCut = true;
            break;
        case K::Late:
            a.nDelayMs = m_options.nLateMs;
            break;
        case K::NotJson:
            a.strBody = "<html><body>Service Unavailable</body></html>";
            break;
        case K::Array:
            a.strBody = "[0,1]";
            break;
        case K::NoError:
            // The enciphered payload stays in place; only the error field goes.
            j.erase("error");
            a.strBody = j.dump();
            break;
        case K::NoPayload:
            a.strBody = R"({"error":0})";
            break;
        // The outer shape is that of a good reply, so the client notices the damage only when it
        // works on the payload.
        case K::BadPayload: {
            Json b = Json::object();
            b["error"] = 0;
            b["data"] = QJServer_Cipher::RandomBase64(48);
            a.strBody = b.dump();
            break;
        }
        default:
            break;
    }
    return a;
}

// The result is compared as text, and ordered_json writes keys in the order it holds them, so the
// same fields in another order count as a different request.
std::string QJServer_Protocol::identity(const Json& req) {
    Json j = req;
    j.erase("IV");
    j.erase("s");
    j.erase("pos");
    return j.dump();
}

// The handler's changes, the account and the session succeed or roll back as one. On false,
// strFault holds the reason and reply is untouched. The handler is looked up before Begin, so an
// unknown command opens no transaction.
bool QJServer_Protocol::runHandler(const std::string& strCommand, int64_t lAccount, const Json& req,
                                   Json& reply, std::string& strFault,
                                   const QJServer_Commands::Handler* pHandler,
                                   QJServer_Sessions::cSession* pSession, bool bKeepCachedReply) {
    const QJServer_Commands::Handler* h = pHandler != nullptr ? pHandler : m_commands.Find(strCommand);
    if (h == nullptr) {
        strFault = "unknown command";
        return false;
    }
    if (!m_db.Begin()) {
        strFault = "database busy";
        return false;
    }
    auto acc = QJServer_Account::Load(m_db, lAccount);
    if (!acc) {
        m_db.Rollback();
        strFault = "account gone";
        return false;
    }
    QJServer_Context ctx(m_db, m_rules, *acc, req, Now());
    try {
        (*h)(ctx);
    } catch (const std::exception& e) {
        // A handler bug must not take the server down; the request changes nothing.
        m_db.Rollback();
        strFault = std::string("handler failed: ") + e.what();
        return false;
    }
    // Must come before Store, which writes the session row: the cached reply then commits together
    // with the change it reports.
    if (pSession != nullptr && !bKeepCachedReply) pSession->strCachedReply = ctx.reply.dump();
    // The first step that fails skips the rest, and the rollback also undoes what the handler
    // wrote.
    if (!acc->Save(m_db) || (pSession != nullptr && !m_sessions.Store(*pSession)) || !m_db.Commit()) {
        m_db.Rollback();
        strFault = "database write failed";
        return false;
    }
    // Reported only after the commit, so a request that was rolled back leaves no price faults.
    // They are logged even in Strict mode, without refusing the request.
    if (m_options.validate != eValidate::Off)
        for (const std::string& f : ctx.priceFaults)
            validationFault(strCommand, f);
    reply = std::move(ctx.reply);
    return true;
}

// With bCreate an existing account that is not a guest is simply logged in, while a guest always
// gets a new account. Without bCreate an unknown account ends in code 700. Once Begin has
// succeeded, each refusal has to roll back before it returns.
QJServer_Protocol::cAnswer QJServer_Protocol::Login(bool bCreate, const Form& form,
                                                    const std::string& strAddress) {
    const char* path = bCreate ? "floginnew" : "loginnew";
    const QJServer_Faults::cFault fault = m_faults.Next(path);
    if (fault.kind == QJServer_Faults::eKind::Drop) return {{}, true, 0};
    if (fault.kind == QJServer_Faults::eKind::Code)
        return error(fault.nCode, "injected fault",
                     fault.nCode == 999 ? m_options.strHelpAddress : std::string());
    if (field(form, "v") != m_options.strVersion) return error(10, "client version");

    // The key and vector inside this block encipher the nickname block, the reply and, through the
    // session, later commands.
    auto block = QJServer_Cipher::RsaDecrypt(m_keys.LoginKey(), field(form, "data"));
    Json acct = block ? parseObject(*block) : Json();
    QJServer_Cipher::Key key{};
    QJServer_Cipher::IV iv{};
    if (!isTextField(acct, "aT") || !isTextField(acct, "aI") || !isTextField(acct, "Key") ||
        !isTextField(acct, "IV") || !QJServer_Cipher::FromBase64(acct["Key"].get<std::string>(), key) ||
        !QJServer_Cipher::FromBase64(acct["IV"].get<std::string>(), iv)) {
        engine::Log::Error(std::string("game-server: ") + path + ": the account block does not decipher");
        return error(kCodeBadRequest, "bad login block");
    }
    std::string reason;
    if (m_options.validate != eValidate::Off && !QJNetwork_CommandTable::ValidateLoginBlock(acct, reason)) {
        validationFault(path, reason);
        if (m_options.validate == eValidate::Strict)
            return error(kCodeValidation, "login block does not match");
    }
    const std::string aT = acct["aT"];
    const std::string aI = acct["aI"];
    // Checked whatever the validation mode, since the type decides the lookup and the link flags
    // below.
    if (aT != "guest" && aT != "android" && aT != "iOS" && aT != "facebook") {
        engine::Log::Error(std::string("game-server: ") + path + ": unknown account type");
        return error(kCodeBadRequest, "bad account type");
    }
    const bool bGuest = aT == "guest";

    if (!m_db.Begin()) return error(kCodeBusy, "database busy");
    std::optional<QJServer_Account> acc;
    // A guest that sends the bare word guest as its id names no account yet, so there is nothing
    // to look up.
    if (!bGuest || aI != "guest") acc = QJServer_Account::FindByLogin(m_db, aT, aI);
    if (bCreate && (bGuest || !acc)) {
        // Asked only when an account is about to be made, so logging in to an existing one through
        // floginnew costs nothing. The limit allows a burst of 20 per address, then one account
        // every three seconds. A nickname refused below has still used its token.
        if (!allowed(m_createLimit, "floginnew", 0, strAddress)) {
            m_db.Rollback();
            return error(kCodeTooMany, "too many new accounts");
        }
        auto nick = QJServer_Cipher::Decipher(key, iv, field(form, "data2"), false);
        Json j = nick ? parseObject(*nick) : Json();
        if (!isTextField(j, "nickname")) {
            m_db.Rollback();
            engine::Log::Error("game-server: floginnew: the nickname block does not decipher");
            return error(kCodeBadRequest, "bad nickname block");
        }
        if (m_options.validate != eValidate::Off &&
            !QJNetwork_CommandTable::ValidateAccountBlock(j, reason)) {
            validationFault(path, reason);
            if (m_options.validate == eValidate::Strict) {
                m_db.Rollback();
                return error(kCodeValidation, "account block does not match");
            }
        }
        const std::string nickname = j["nickname"];
        // The name is looked up in the same transaction that saves the account.
        if (!nicknameAcceptable(nickname) || QJServer_Account::NicknameTaken(m_db, nickname)) {
            m_db.Rollback();
            engine::Log::Info("game-server: floginnew: nickname refused");
            return error(720, "nickname refused");
        }
        QJServer_Account a;
        a.strType = aT;
        a.strAccountId = bGuest ? newGuestId() : aI;
        a.strNickname = nickname;
        a.strDescription = isTextField(j, "description") ? j["description"].get<std::string>() : "";
        a.strEmail = isTextField(j, "emailID") ? j["emailID"].get<std::string>() : "";
        a.strSecretKey = QJServer_Cipher::RandomBase64(16);
        a.created = Now();
        a.bAndroidLinked = aT == "android" || aT == "iOS";
        a.bFacebookLinked = aT == "facebook";
        QJServer_Context ctx(m_db, m_rules, a, Json::object(), Now());
        // An empty id or secret key stops the creation before the starting state is given or
        // anything is saved.
        if (a.strAccountId.empty() || a.strSecretKey.empty() ||
            !QJServer_CmdStartup::GiveStartingState(ctx) || !a.Save(m_db)) {
            m_db.Rollback();
            return error(kCodeBusy, "account creation failed");
        }
        acc = a;
        engine::Log::Info("game-server: floginnew: new account " + std::to_string(a.id) + " (" + aT + ")");
    }
    // Reached without an account only through loginnew, as floginnew has created one or returned
    // by now.
    if (!acc) {
        m_db.Rollback();
        return error(700, "no account");
    }
    if (acc->bBanned) {
        m_db.Rollback();
        return error(999, "banned", m_options.strHelpAddress);
    }
    // The session is stored with the account it logs in to, in one transaction.
    const std::string session = m_sessions.Open(acc->id, key, iv, Now());
    if (session.empty()) {
        m_db.Rollback();
        return error(kCodeBusy, "no session");
    }
    if (!m_db.Commit()) return error(kCodeBusy, "database write failed");
    Json reply = Json::object();
    reply["session"] = session;
    reply["secretKey"] = acc->strSecretKey;
    reply["ua_id"] = acc->id;
    reply["ads"] = Json::array({0});
    reply["androidID"] = acc->bAndroidLinked;
    reply["facebookID"] = acc->bFacebookLinked;
    reply["showcoupon"] = true;
    reply["help"] = m_options.strHelpAddress;
    // A guest learns its generated id here and has to send it back as aI to be found at its next
    // login.
    if (bGuest) reply["guestID"] = acc->strAccountId;
    engine::Log::Info(std::string("game-server: ") + path + ": account " + std::to_string(acc->id) +
                      " logged in");
    return envelope(key, iv, reply.dump(), fault);
}

QJServer_Protocol::cAnswer QJServer_Protocol::Command(const Form& form, const std::string& strAddress) {
    if (field(form, "v") != m_options.strVersion) return error(10, "client version");
    std::optional<QJServer_Sessions::cSession> session = m_sessions.Find(field(form, "s"), Now());
    if (!session) return error(kCodeUnknownSession, "unknown session");

    const std::string z = field(form, "z");
    QJServer_Cipher::IV usedIV = session->expectedIV;
    bool bUnderPrevious = false;
    // The expected vector is tried first. A request that opens only under the previous one may be
    // a resend, which is decided further down.
    auto plain = QJServer_Cipher::Decipher(session->key, usedIV, z, true);
    if (!plain && session->bHavePrevious) {
        // The client reverts to the previous vector when it lost our last reply.
        plain = QJServer_Cipher::Decipher(session->key, session->previousIV, z, true);
        usedIV = session->previousIV;
        bUnderPrevious = plain.has_value();
    }
    Json req = plain ? parseObject(*plain) : Json();
    QJServer_Cipher::IV announced{};
    // A failed decipher leaves req null and is caught here as well. The session id inside the
    // enciphered text must equal the one in the form, which binds the request to its session.
    if (!isTextField(req, "command") || !isTextField(req, "IV") || !isTextField(req, "s") ||
        req["s"] != field(form, "s") ||
        !QJServer_Cipher::FromBase64(req["IV"].get<std::string>(), announced)) {
        engine::Log::Error("game-server: command: the request does not decipher or lacks its frame");
        return error(kCodeBadRequest, "bad request");
    }
    const std::string command = req["command"];
    const QJServer_Faults::cFault fault = m_faults.Next(command);
    // Dropped before anything is stored, so the session stays as it was and the handler has not
    // run.
    if (fault.kind == QJServer_Faults::eKind::Drop) return {{}, true, 0};
    if (fault.kind == QJServer_Faults::eKind::Code)
        return error(fault.nCode, "injected fault",
                     fault.nCode == 999 ? m_options.strHelpAddress : std::string());

    if (m_options.validate != eValidate::Off) {
        const std::string reason = QJNetwork_CommandTable::Validate(*plain);
        if (!reason.empty()) {
            validationFault(command, reason);
            if (m_options.validate == eValidate::Strict)
                return error(kCodeValidation, "request does not match");
        }
    }

    const std::string ident = identity(req);
    // The previous vector alone does not make a resend: another command sent under it runs as a
    // new request. For savegame and timeslipnew the same command name is enough, even if the
    // contents differ.
    const bool bResend =
        bUnderPrevious && command == session->strLastCommand &&
        (ident == session->strLastIdentity || command == "savegame" || command == "timeslipnew");
    // The chain moves on in the same transaction as the change the request makes.
    QJServer_Sessions::cSession next = *session;
    // Works on a copy, so a refusal or a failed transaction leaves the stored chain where it was.
    QJServer_Sessions::Advance(next, usedIV, announced);
    next.strLastCommand = command;
    next.strLastIdentity = ident;
    if (bResend && command == "savegame" && ident != session->strLastIdentity) {
        // A resent upload is built anew and may carry newer data: merge it, as the same save.
        static const QJServer_Commands::Handler kMerge = QJServer_CmdSave::MergeResentSave;
        Json ignored;
        std::string strFault;
        // The merge's own reply is discarded and the first one stays cached, so the client gets
        // the answer to its original upload.
        if (!runHandler(command, session->lAccount, req, ignored, strFault, &kMerge, &next, true)) {
            engine::Log::Error("game-server: savegame: " + strFault);
            return error(kCodeBusy, strFault);
        }
    } else if (bResend) {
        // No handler runs here, but the chain has to be stored all the same, because the answer
        // goes out under the newly announced vector.
        if (!m_db.Begin()) return error(kCodeBusy, "database busy");
        if (!m_sessions.Store(next) || !m_db.Commit()) {
            m_db.Rollback();
            return error(kCodeBusy, "database write failed");
        }
    }
    // Resends spend no token, so a client can always fetch a reply it has already earned. A
    // refusal returns before next is stored.
    if (!bResend &&
        ((command == "clientlog" && !allowed(m_logLimit, "clientlog", session->lAccount, strAddress)) ||
         (isRewardCommand(command) &&
          !allowed(m_rewardLimit, command.c_str(), session->lAccount, strAddress))))
        return error(kCodeTooMany, "too many requests");
    if (bResend) {
        engine::Log::Info("game-server: " + printable(command) + ": resend answered from the cache");
    } else {
        Json reply;
        std::string strFault;
        if (!runHandler(command, session->lAccount, req, reply, strFault, nullptr, &next)) {
            engine::Log::Error("game-server: " + printable(command) + ": " + strFault);
            // Compares the text set in runHandler, so the two literals must change together;
            // otherwise an unknown command is answered as busy and the client resends it.
            return error(strFault == "unknown command" ? kCodeBadRequest : kCodeBusy, strFault);
        }
    }
    // Both paths read the reply from next. The work is committed by now, so a reply that is cut or
    // delayed here can be fetched by a resend.
    return envelope(next.key, announced, next.strCachedReply, fault);
}

// Works without a session, so only the address is limited, from the same buckets as the clientlog
// command. Text that is not base64 is refused before it costs a token.
QJServer_Protocol::cAnswer QJServer_Protocol::ClientLog(const Form& form, const std::string& strAddress) {
    auto bytes = QJNetwork_Crypto::FromBase64(field(form, "cl"));
    if (!bytes) return error(kCodeBadRequest, "bad client log");
    if (!allowed(m_logLimit, "cl", 0, strAddress)) return error(kCodeTooMany, "too many client logs");
    if (m_db.Begin()) {
        if (storeClientLog(0, std::string(bytes->begin(), bytes->end())))
            m_db.Commit();
        else
            m_db.Rollback();
    }
    return {R"({"error":0})", false, 0};
}
