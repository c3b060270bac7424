/*
 * Adds speed times dt to the angle; fmod wraps 370 to 10 and -370 to -10.
 */
#include "engine/demo/DemoSpinner.h"

#include <cmath>

#include "engine/Object.h"

namespace engine {

void DemoSpinner::Update(float dt) {
    float& r = GetObject()->GetTransform().localRotationZ;
    r = std::fmod(r + m_fDegreesPerSecond * dt, 360.0f);
}

}  // namespace engine
