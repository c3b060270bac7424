#pragma once
// Demonstration: turns its object about z at a set speed.

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {

class DemoSpinner : public Component {
public:
    float m_fDegreesPerSecond = 90.0f;

    void Update(float dt) override;

    static void Bind(Binder<DemoSpinner>& b) {
        b.Field("m_fDegreesPerSecond", &DemoSpinner::m_fDegreesPerSecond);
    }
};

}  // namespace engine
