/*
 * Refills a key's bucket for the time since its last call, then takes one token or refuses.
 */
#include "server/QJServer_RateLimit.h"

#include <algorithm>

bool QJServer_RateLimit::Allow(const std::string& strKey, double dNow) {
    if (m_buckets.size() >= kMaxKeys) {
        // Buckets that are full again hold nothing worth keeping.
        for (auto it = m_buckets.begin(); it != m_buckets.end();)
            it = it->second.dTokens + (dNow - it->second.dAt) * m_dPerSecond >= m_dBurst ? m_buckets.erase(it)
                                                                                         : std::next(it);
        // Still full after the sweep, so even known keys are refused.
        if (m_buckets.size() >= kMaxKeys) return false;
    }
    auto [it, bNew] = m_buckets.try_emplace(strKey, cBucket{m_dBurst, dNow});
    cBucket& b = it->second;
    // With burst 30 and rate 1, an empty bucket holds 5 after five seconds and 30 after forty.
    if (!bNew) b.dTokens = std::min(m_dBurst, b.dTokens + std::max(0.0, dNow - b.dAt) * m_dPerSecond);
    b.dAt = dNow;
    if (b.dTokens < 1) return false;
    b.dTokens -= 1;
    return true;
}
