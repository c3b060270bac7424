#pragma once
// A development aid with no role in the game: on a press of the primary pointer it casts a ray
// from the main camera through the pointer into its own plane (the object's z, a rectangle of
// m_vPlaneSize around it, at most 100 units away) and logs the hit point.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"

class QJTestCamera : public engine::Component {
public:
    static constexpr float kMaxDistance = 100.0f;

    engine::Vec2 m_vPlaneSize{10.0f, 10.0f};

    // The point where a ray through the screen point meets the plane; false when it misses.
    bool Raycast(engine::Vec2 screen, engine::Vec3& hit) const;

    void Update(float dt) override;
    static void Bind(engine::Binder<QJTestCamera>& b);

private:
    bool m_bWasDown = false;
};
