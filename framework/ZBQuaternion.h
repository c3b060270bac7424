#pragma once
// A rotation as a unit quaternion (x, y, z, w), as cutscene rotation keys store it. Objects here
// turn about z only, so it converts to and from an angle about z in degrees.

#include "engine/Fields.h"

struct ZBQuaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static ZBQuaternion FromAngleZ(float degrees);
    // The angle about z of this rotation, in degrees from -180 to 180.
    float AngleZ() const;
    // Blends a toward b by t (limited to 0..1) along the shorter way, then normalises.
    static ZBQuaternion Lerp(const ZBQuaternion& a, const ZBQuaternion& b, float t);
    friend bool operator==(const ZBQuaternion&, const ZBQuaternion&) = default;
};

// Stored as [x, y, z, w] or {"x": .., "y": .., "z": .., "w": ..}.
template <>
struct engine::FieldTraits<ZBQuaternion> {
    static void Read(ZBQuaternion& f, const FieldValue& v, FieldReader& r);
    static void Copy(ZBQuaternion& d, const ZBQuaternion& s, const Remap&) { d = s; }
};
