#pragma once
// A token bucket per key (an account or an address): a burst, then a steady rate. Kept in memory:
// a restart forgets the buckets, which only hands a flooder one more burst.

#include <cstddef>
#include <string>
#include <unordered_map>

class QJServer_RateLimit {
public:
    QJServer_RateLimit(double dBurst, double dPerSecond) : m_dBurst(dBurst), m_dPerSecond(dPerSecond) {}

    // True (and one token taken) when key may go on at dNow (seconds on a steady clock).
    bool Allow(const std::string& strKey, double dNow);

private:
    struct cBucket {
        double dTokens = 0;
        double dAt = 0;
    };
    static constexpr size_t kMaxKeys = 100000;
    double m_dBurst;
    double m_dPerSecond;
    std::unordered_map<std::string, cBucket> m_buckets;
};
