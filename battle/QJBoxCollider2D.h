#pragma once
// A rectangle placed on an object (offset from the object's local position, size), used as a walk
// area and as a unit's body box. It takes part in no physics.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"

class QJBoxCollider2D : public engine::Component {
public:
    engine::Vec2 m_vOffset{};
    engine::Vec2 m_vSize{100.0f, 100.0f};

    static void Bind(engine::Binder<QJBoxCollider2D>& b);

    // Centre in the parent's space: the object's local position plus the offset.
    engine::Vec2 Centre() const;
};
