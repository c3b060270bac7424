#pragma once
// The session table: per login its AES key, the vector the next request must be enciphered under,
// the one before it (a client whose reply was lost reverts to it and sends again), and the last
// answered request with its reply, so a resend is answered from the cache and never applied twice.

#include <cstdint>
#include <map>
#include <string>

#include "server/QJServer_Cipher.h"

class QJServer_Sessions {
public:
    struct cSession {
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

    // A new session for the account; the account's older sessions end.
    std::string Open(int64_t lAccount, const QJServer_Cipher::Key& key, const QJServer_Cipher::IV& iv,
                     int64_t lNow);
    cSession* Find(const std::string& strSession, int64_t lNow);
    size_t Count() const { return m_sessions.size(); }

    // After an answered request: the chain moves on to the vector the request announced.
    static void Advance(cSession& session, const QJServer_Cipher::IV& usedIV,
                        const QJServer_Cipher::IV& announcedIV);

    static constexpr int64_t kIdleSeconds = 24 * 3600;

private:
    std::map<std::string, cSession> m_sessions;
};
