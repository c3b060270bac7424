#include "server/QJServer_Sessions.h"

#include <openssl/rand.h>

namespace {
std::string randomHex(size_t bytes) {
    static const char* kHex = "0123456789abcdef";
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) return {};
    std::string out;
    for (unsigned char c : raw) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}
}  // namespace

std::string QJServer_Sessions::Open(int64_t lAccount, const QJServer_Cipher::Key& key,
                                    const QJServer_Cipher::IV& iv, int64_t lNow) {
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        const bool bStale = it->second.lAccount == lAccount || lNow - it->second.lLastUsed > kIdleSeconds;
        it = bStale ? m_sessions.erase(it) : std::next(it);
    }
    std::string id = randomHex(24);
    if (id.empty()) return {};
    cSession& s = m_sessions[id];
    s.lAccount = lAccount;
    s.key = key;
    s.expectedIV = iv;
    s.lLastUsed = lNow;
    return id;
}

QJServer_Sessions::cSession* QJServer_Sessions::Find(const std::string& strSession, int64_t lNow) {
    auto it = m_sessions.find(strSession);
    if (it == m_sessions.end()) return nullptr;
    if (lNow - it->second.lLastUsed > kIdleSeconds) {
        m_sessions.erase(it);
        return nullptr;
    }
    it->second.lLastUsed = lNow;
    return &it->second;
}

void QJServer_Sessions::Advance(cSession& session, const QJServer_Cipher::IV& usedIV,
                                const QJServer_Cipher::IV& announcedIV) {
    session.previousIV = usedIV;
    session.bHavePrevious = true;
    session.expectedIV = announcedIV;
}
