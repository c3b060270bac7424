/*
 * Registers the rectangle component, binds its two fields by name and works out its centre, which
 * ignores the object's scale and rotation.
 */
#include "battle/QJBoxCollider2D.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"

ENGINE_REGISTER_COMPONENT(QJBoxCollider2D);

void QJBoxCollider2D::Bind(engine::Binder<QJBoxCollider2D>& b) {
    b.Field("m_Offset", &QJBoxCollider2D::m_vOffset);
    b.Field("m_Size", &QJBoxCollider2D::m_vSize);
}

engine::Vec2 QJBoxCollider2D::Centre() const {
    const engine::Vec3 p = GetObject()->GetTransform().localPosition;
    return {p.x + m_vOffset.x, p.y + m_vOffset.y};
}
