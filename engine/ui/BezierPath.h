#pragma once
// A path of cubic Bezier segments through the object's local space (the building strip's map
// cursor walks along it): points are anchor, control, control, anchor, control, control, anchor...

#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"

namespace engine {

class BezierPath : public Component {
public:
    std::vector<Vec3> m_aPoints;
    bool m_bWorldSpace = false;  // points already in world space

    static void Bind(Binder<BezierPath>& b);

    int SegmentCount() const;
    // t from 0 (first anchor) to 1 (last anchor), spread evenly over the segments.
    Vec3 GetPoint(float t) const;
    Vec3 GetPointOnSegment(int segment, float t) const;
    // The point at t in world space.
    Vec3 GetWorldPoint(float t) const;
    // Length along the path, by sampling each segment.
    float ApproximateLength(int samplesPerSegment = 16) const;
};

}  // namespace engine
