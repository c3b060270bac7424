/*
 * Logs where a press meets a flat rectangle around this object, facing the camera along z. Update
 * spots the press and Raycast does the geometry.
 */
#include "app/QJTestCamera.h"

#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void QJTestCamera::Bind(engine::Binder<QJTestCamera>& b) {
    b.Field("m_vPlaneSize", &QJTestCamera::m_vPlaneSize);
}

bool QJTestCamera::Raycast(engine::Vec2 screen, engine::Vec3& hit) const {
    const engine::Camera* cam = engine::Camera::Main();
    if (!cam || !cam->GetObject()) return false;
    const engine::Vec3 eye = cam->GetObject()->WorldPosition();
    const engine::Vec3 centre = GetObject()->WorldPosition();
    // The camera looks along +z: the plane lies t units in front of it.
    const float t = centre.z - eye.z;
    // A plane level with the camera or behind it cannot be hit: eye z 5 and plane z 3 give t = -2.
    if (t <= 0.0f) return false;
    engine::Vec3 p = cam->ScreenToWorldPoint({screen.x, screen.y, t});
    p.z = centre.z;
    // Orthographic rays run parallel, so distance is measured straight back from the point, not
    // from the eye.
    const engine::Vec3 from = cam->m_bOrthographic ? engine::Vec3{p.x, p.y, eye.z} : eye;
    const float dx = p.x - from.x, dy = p.y - from.y, dz = p.z - from.z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) > kMaxDistance) return false;
    // The size is the full width and height: 10 allows 5 to either side of the centre.
    if (std::fabs(p.x - centre.x) > m_vPlaneSize.x * 0.5f ||
        std::fabs(p.y - centre.y) > m_vPlaneSize.y * 0.5f)
        return false;
    hit = p;
    return true;
}

void QJTestCamera::Update(float) {
    const bool down = engine::Input::IsPointerDown();
    // True only on the frame the pointer goes down, so holding it logs once.
    const bool pressed = down && !m_bWasDown;
    m_bWasDown = down;
    engine::Vec3 hit;
    if (!pressed || !Raycast(engine::Input::PointerPosition(), hit)) return;
    char text[96];
    std::snprintf(text, sizeof text, "QJTestCamera hit (%.2f, %.2f, %.2f)", hit.x, hit.y, hit.z);
    engine::Log::Info(text);
}
