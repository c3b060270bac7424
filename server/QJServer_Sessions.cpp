/*
 * Keeps login sessions as database rows, with keys and vectors written as hexadecimal text. Open
 * creates a row and Find turns one into a cSession copy. Advance and the new last-use time change
 * just that copy, so nothing lasts until the caller hands it to Store.
 */
#include "server/QJServer_Sessions.h"

#include <openssl/rand.h>

#include "server/QJServer_Database.h"

namespace {

std::string toHex(const uint8_t* p, size_t n) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += kHex[p[i] >> 4];
        out += kHex[p[i] & 15];
    }
    return out;
}

template <size_t N>
bool fromHex(const std::string& s, std::array<uint8_t, N>& out) {
    // Accepts exactly what toHex writes: two lower-case digits per byte, so "1f" becomes 1 * 16 +
    // 15 = 31. After a failure out may be partly filled and must be dropped, as Find does.
    if (s.size() != N * 2) return false;
    auto nibble = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    for (size_t i = 0; i < N; ++i) {
        const int hi = nibble(s[2 * i]), lo = nibble(s[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return true;
}

std::string randomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    // An empty result signals that no random bytes were available; Open then creates no session.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) return {};
    return toHex(reinterpret_cast<const uint8_t*>(raw.data()), bytes);
}

}  // namespace

std::string QJServer_Sessions::Open(int64_t lAccount, const QJServer_Cipher::Key& key,
                                    const QJServer_Cipher::IV& iv, int64_t lNow) {
    // The old rows go before the new one is stored, so when Open answers with an empty id, the
    // caller has to roll back to keep them.
    QJServer_Statement& end = m_db.Query("DELETE FROM sessions WHERE account = ?1 OR last_used < ?2");
    end.Bind(1, lAccount).Bind(2, lNow - kIdleSeconds);
    if (!end.Run()) return {};
    cSession s;
    s.strId = randomHex(24);
    if (s.strId.empty()) return {};
    s.lAccount = lAccount;
    s.key = key;
    s.expectedIV = iv;
    s.lLastUsed = lNow;
    return Store(s) ? s.strId : std::string();
}

std::optional<QJServer_Sessions::cSession> QJServer_Sessions::Find(const std::string& strSession,
                                                                   int64_t lNow) {
    QJServer_Statement& q = m_db.Query(
        "SELECT account, key, expected_iv, previous_iv, last_identity, last_command, cached_reply, last_used "
        "FROM sessions WHERE id = ?1");
    q.Bind(1, strSession);
    if (!q.Step()) return std::nullopt;
    cSession s;
    s.strId = strSession;
    s.lAccount = q.Int(0);
    s.bHavePrevious = !q.IsNull(3);
    s.strLastIdentity = q.Text(4);
    s.strLastCommand = q.Text(5);
    s.strCachedReply = q.Text(6);
    s.lLastUsed = q.Int(7);
    if (!fromHex(q.Text(1), s.key) || !fromHex(q.Text(2), s.expectedIV) ||
        (s.bHavePrevious && !fromHex(q.Text(3), s.previousIV)))
        return std::nullopt;
    // Reset ends the current row, so every column has to be read before it.
    q.Reset();
    // Exactly kIdleSeconds of idling still passes, matching the strict < in Open's DELETE. An
    // expired row is refused here but not removed.
    if (lNow - s.lLastUsed > kIdleSeconds) return std::nullopt;
    s.lLastUsed = lNow;
    return s;
}

bool QJServer_Sessions::Store(const cSession& s) {
    // One statement serves both new and known sessions. On a known id, account and key are not
    // among the updated columns, so they stay as first stored.
    QJServer_Statement& q = m_db.Query(
        "INSERT INTO sessions(id, account, key, expected_iv, previous_iv, last_identity, last_command, "
        "cached_reply, last_used) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
        "ON CONFLICT(id) DO UPDATE SET expected_iv = excluded.expected_iv, previous_iv = "
        "excluded.previous_iv, "
        "last_identity = excluded.last_identity, last_command = excluded.last_command, "
        "cached_reply = excluded.cached_reply, last_used = excluded.last_used");
    q.Bind(1, s.strId)
        .Bind(2, s.lAccount)
        .Bind(3, toHex(s.key.data(), s.key.size()))
        .Bind(4, toHex(s.expectedIV.data(), s.expectedIV.size()));
    // NULL is how Find recognises a session that has not advanced yet.
    if (s.bHavePrevious)
        q.Bind(5, toHex(s.previousIV.data(), s.previousIV.size()));
    else
        q.BindNull(5);
    q.Bind(6, s.strLastIdentity).Bind(7, s.strLastCommand).Bind(8, s.strCachedReply).Bind(9, s.lLastUsed);
    return q.Run();
}

int64_t QJServer_Sessions::Count() {
    QJServer_Statement& q = m_db.Query("SELECT COUNT(*) FROM sessions");
    return q.Step() ? q.Int(0) : 0;
}

void QJServer_Sessions::Advance(cSession& session, const QJServer_Cipher::IV& usedIV,
                                const QJServer_Cipher::IV& announcedIV) {
    // The caller names the vector the request really came under; it is not taken from expectedIV.
    session.previousIV = usedIV;
    session.bHavePrevious = true;
    session.expectedIV = announcedIV;
}
