#pragma once
// An object's placement relative to its parent: position, rotation about z (degrees) and scale.

#include "engine/Vector.h"

namespace engine {

struct Transform {
    Vec3 localPosition;
    float localRotationZ = 0.0f;
    Vec3 localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
