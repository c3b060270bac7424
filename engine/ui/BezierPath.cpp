/*
 * Evaluates a chain of cubic curves in which neighbouring segments share an anchor, so n segments
 * take 3n + 1 points. GetPoint turns a path-wide t into a segment and a local t, and
 * GetPointOnSegment weighs that segment's four points. Nothing is cached, so edited points count
 * from the next call.
 */
#include "engine/ui/BezierPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(BezierPath);

void BezierPath::Bind(Binder<BezierPath>& b) {
    b.Field("m_aPoints", &BezierPath::m_aPoints);
    b.Field("m_bWorldSpace", &BezierPath::m_bWorldSpace);
}

int BezierPath::SegmentCount() const {
    // Points that don't complete a segment are ignored: 7 points give 2 segments, 9 still give 2,
    // 10 give 3.
    return m_aPoints.size() < 4 ? 0 : static_cast<int>((m_aPoints.size() - 1) / 3);
}

Vec3 BezierPath::GetPointOnSegment(int segment, float t) const {
    const int n = SegmentCount();
    if (n == 0) return m_aPoints.empty() ? Vec3{} : m_aPoints.front();
    segment = std::clamp(segment, 0, n - 1);
    // NaN is caught first because std::clamp would let it through.
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    const Vec3& p0 = m_aPoints[static_cast<size_t>(segment) * 3];
    const Vec3& p1 = m_aPoints[static_cast<size_t>(segment) * 3 + 1];
    const Vec3& p2 = m_aPoints[static_cast<size_t>(segment) * 3 + 2];
    const Vec3& p3 = m_aPoints[static_cast<size_t>(segment) * 3 + 3];
    const float u = 1.0f - t;
    const float a = u * u * u, b = 3.0f * u * u * t, c = 3.0f * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y,
            a * p0.z + b * p1.z + c * p2.z + d * p3.z};
}

Vec3 BezierPath::GetPoint(float t) const {
    const int n = SegmentCount();
    if (n == 0) return m_aPoints.empty() ? Vec3{} : m_aPoints.front();
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    const float scaled = t * static_cast<float>(n);
    // At t = 1 scaled equals n, one past the last segment; the min keeps the last one with local t
    // 1. With n = 2, t = 0.75 gives segment 1 at 0.5.
    const int seg = std::min(n - 1, static_cast<int>(scaled));
    return GetPointOnSegment(seg, scaled - static_cast<float>(seg));
}

Vec3 BezierPath::GetWorldPoint(float t) const {
    const Vec3 p = GetPoint(t);
    const Object* o = GetObject();
    return (m_bWorldSpace || !o) ? p : o->LocalToWorldPoint(p);
}

// Sums straight chords in the points' own space, without the object's transform. More samples
// follow the bends more closely.
float BezierPath::ApproximateLength(int samples) const {
    const int n = SegmentCount();
    samples = std::max(1, samples);
    float len = 0.0f;
    for (int s = 0; s < n; ++s) {
        Vec3 prev = GetPointOnSegment(s, 0.0f);
        for (int i = 1; i <= samples; ++i) {
            const Vec3 p = GetPointOnSegment(s, static_cast<float>(i) / static_cast<float>(samples));
            len += std::sqrt((p.x - prev.x) * (p.x - prev.x) + (p.y - prev.y) * (p.y - prev.y) +
                             (p.z - prev.z) * (p.z - prev.z));
            prev = p;
        }
    }
    return len;
}

}  // namespace engine
