#pragma once
// The session table, kept in the database: per login its AES key, the vector the next request
// must be enciphered under, the one before it (a client whose reply was lost reverts to it and
// sends again), and the last answered request with its reply. A session is stored in the same
// transaction as the change it answers, so after a restart a resend is still answered from the
// cache and never applied twice.

#include <cstdint>
#include <optional>
#include <string>

#include "server/QJServer_Cipher.h"

class QJServer_Database;

class QJServer_Sessions {
public:
    struct cSession {
        std::string strId;
        int64_t lAccount = 0;
        QJServer_Cipher::Key key{};
        QJServer_Cipher::IV expectedIV{};
        QJServer_Cipher::IV previousIV{};
        bool bHavePrevious = false;
        // The last answered request (its identity: command and keys without the vector, session
        // and pointer position) and the plain text of its reply.
        std::string strLastIdentity;
        std::string strLastCommand;
        std::string strCachedReply;
        int64_t lLastUsed = 0;
    };

    explicit QJServer_Sessions(QJServer_Database& db) : m_db(db) {}

    // Inside the caller's transaction: a new session for the account; the account's older
    // sessions and every idle one end. Empty when it could not be stored.
    std::string Open(int64_t lAccount, const QJServer_Cipher::Key& key, const QJServer_Cipher::IV& iv,
                     int64_t lNow);
    // The session, unless it is unknown or was idle too long.
    std::optional<cSession> Find(const std::string& strSession, int64_t lNow);
    // Inside the caller's transaction: the session's chain, cached reply and last use.
    bool Store(const cSession& session);
    int64_t Count();

    // After an answered request: the chain moves on to the vector the request announced.
    static void Advance(cSession& session, const QJServer_Cipher::IV& usedIV,
                        const QJServer_Cipher::IV& announcedIV);

    static constexpr int64_t kIdleSeconds = 24 * 3600;

private:
    QJServer_Database& m_db;
};
