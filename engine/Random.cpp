/*
 * Expands a 64-bit seed into two state words and draws every number through NextU32, which Value
 * and both Range functions map to their intervals. The same seed with the same order of calls
 * gives the same results, so an added draw shifts all later ones.
 */
#include "engine/Random.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    // Each call advances `seed`, so the two words come from different inputs. splitmix maps
    // different inputs to different outputs, so they are never both zero, a state the generator
    // could not leave.
    m_state[0] = splitmix(seed);
    m_state[1] = splitmix(seed);
}

// xoroshiro128+, upper 32 bits.
uint32_t Random::NextU32() {
    const uint64_t s0 = m_state[0];
    uint64_t s1 = m_state[1];
    const uint64_t result = s0 + s1;
    s1 ^= s0;
    m_state[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
    m_state[1] = rotl(s1, 37);
    return static_cast<uint32_t>(result >> 32);
}

float Random::Value() {
    // 24 bits over 2^24 - 1 steps, so both 0 and 1 come out.
    const uint32_t bits = NextU32() >> 8;
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

float Random::Range(float a, float b) {
    const float u = Value();
    // Rounding in the formula below could miss b slightly, so the upper end is returned directly.
    if (u >= 1.0f) return b;
    return a + (b - a) * u;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Widened first, since b - a can overflow an int. For a span of 10 the limit below is
    // 4294967290, and the six draws from there up are repeated; they would favour the remainders 0
    // to 5.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t r;
    do {
        r = NextU32();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(r % span));
}

}  // namespace engine
