#pragma once
// Plane arithmetic of the battle units on engine vectors: units, projectiles and effects sit in
// their battle's local plane, and distances between them use x and y only. A zero vector has no
// direction: its unit vector is zero, so nothing is ever moved to NaN by it.

#include <cmath>

#include "engine/Random.h"
#include "engine/Vector.h"
#include "engine/World.h"

namespace qj {

using engine::Vec3;

inline Vec3 Add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 Mul(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float Length(Vec3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
inline float SqrLength(Vec3 a) { return a.x * a.x + a.y * a.y + a.z * a.z; }
inline Vec3 Normalized(Vec3 a) {
    const float n = Length(a);
    return n > 1e-6f && std::isfinite(n) ? Mul(a, 1.0f / n) : Vec3{};
}
inline Vec3 Flat(Vec3 a) { return {a.x, a.y, 0.0f}; }
inline float Distance2D(Vec3 a, Vec3 b) { return Length(Flat(Sub(a, b))); }
inline float SqrDistance2D(Vec3 a, Vec3 b) { return SqrLength(Flat(Sub(a, b))); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Add(a, Mul(Sub(b, a), t)); }
inline bool IsFinite(Vec3 a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }
// A table value that must be a finite number at or above zero; anything else counts as zero.
inline float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

// The seeded random source of the running world (one per test, one per game).
inline engine::Random& Rand() { return engine::World::Current()->GetRandom(); }

}  // namespace qj
