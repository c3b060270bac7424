#pragma once
// Seeded random source with its own uniform mapping, so results are the same on every library.
// Range(float a, float b) includes both ends; Range(int a, int b) excludes b.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform in [0, 1], both ends included.
    float Value();
    float Range(float a, float b);
    // Uniform in [a, b); a when b <= a.
    int Range(int a, int b);

private:
    uint64_t m_state[2];
};

}  // namespace engine
