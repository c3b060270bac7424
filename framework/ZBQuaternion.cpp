/*
 * Builds, reads and blends rotations held as quaternions, and loads them from stored fields.
 * Angles go in and out in degrees, while the trigonometry works on half the angle in radians.
 */
#include "framework/ZBQuaternion.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

ZBQuaternion ZBQuaternion::FromAngleZ(float degrees) {
    // A quaternion holds the sine and cosine of half the angle: 90 degrees gives z and w of about
    // 0.7071 each.
    const float half = degrees * kDegToRad * 0.5f;
    return {0.0f, 0.0f, std::sin(half), std::cos(half)};
}

float ZBQuaternion::AngleZ() const {
    // The z part of the rotation only; tilt about x or y cannot be shown by a flat object.
    if (z == 0.0f && w == 0.0f) return 0.0f;
    return 2.0f * std::atan2(z, w) / kDegToRad;
}

ZBQuaternion ZBQuaternion::Lerp(const ZBQuaternion& a, const ZBQuaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation, so a negative dot product flips b to
    // take the shorter way. Blending w = 1 with w = -1 at t = 0.5 then gives 1 instead of
    // cancelling to 0.
    const float sb = dot < 0.0f ? -t : t;
    const float sa = 1.0f - t;
    ZBQuaternion q{sa * a.x + sb * b.x, sa * a.y + sb * b.y, sa * a.z + sb * b.z, sa * a.w + sb * b.w};
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Written as a negated test so that a NaN length also ends in the identity rotation.
    if (!(len > 0.0f)) return ZBQuaternion{};
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

void engine::FieldTraits<ZBQuaternion>::Read(ZBQuaternion& f, const FieldValue& v, FieldReader& r) {
    // Starts as the identity, so a part that reads as null in the object form keeps its identity
    // value.
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (v.IsArray() && v.Size() == 4) {
        for (size_t i = 0; i < 4; ++i) {
            if (!v[i].IsNumber()) return detail::ExpectedError(r, "a quaternion [x, y, z, w]", v);
            c[i] = static_cast<float>(v[i].AsDouble());
        }
    } else if (v.IsObject()) {
        const char* names[4] = {"x", "y", "z", "w"};
        for (size_t i = 0; i < 4; ++i) {
            const FieldValue part = v.Get(names[i]);
            if (part.IsNull()) continue;
            if (!part.IsNumber()) return detail::ExpectedError(r, "a quaternion [x, y, z, w]", v);
            c[i] = static_cast<float>(part.AsDouble());
        }
    } else {
        return detail::ExpectedError(r, "a quaternion [x, y, z, w]", v);
    }
    // Reached only when the whole value was accepted; each error path returns earlier and leaves
    // the target as it was.
    f = {c[0], c[1], c[2], c[3]};
}
