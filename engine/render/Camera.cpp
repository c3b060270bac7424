/*
 * Converts points between world, viewport and screen pixels for a camera, and picks the main
 * camera of the current world. The screen conversions go through the viewport ones and PixelRect,
 * so the view size is worked out in viewport space. Only the object's position enters the maths,
 * not a rotation, and the view's height sets the scale while its width follows from the aspect.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/World.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiFields.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

// The instance list lets Main find cameras without walking the world; leaving it in the destructor
// keeps dead pointers out.
Camera::Camera() { InstanceList<Camera>::Add(this); }
Camera::~Camera() { InstanceList<Camera>::Remove(this); }

void Camera::Bind(Binder<Camera>& b) {
    b.Field("m_bOrthographic", &Camera::m_bOrthographic);
    b.Field("m_fOrthographicSize", &Camera::m_fOrthographicSize);
    b.Field("m_fFieldOfView", &Camera::m_fFieldOfView);
    b.Field("m_Viewport", &Camera::m_Viewport);
    b.Field("m_fDepth", &Camera::m_fDepth);
    b.Field("m_bClear", &Camera::m_bClear);
    b.Field("m_BackgroundColor", &Camera::m_BackgroundColor);
}

Camera* Camera::Main() {
    World* w = World::Current();
    Camera* first = nullptr;
    for (Camera* c : InstanceList<Camera>::All()) {
        const Object* o = c->GetObject();
        // The list can hold cameras of other worlds, so the world is compared as well as the
        // active state. Depth plays no part: without a tagged camera the first usable one in list
        // order wins, and null means there is none.
        if (!o || o->GetWorld() != w || !o->ActiveInHierarchy() || !c->IsEnabled() || c->IsDestroyPending())
            continue;
        if (o->Tag() == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    return Rect(m_Viewport.x * w, m_Viewport.y * h, m_Viewport.w * w, m_Viewport.h * h);
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().w)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().h)); }

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.h > 0.0f ? r.w / r.h : 1.0f;
}

float Camera::UnitsPerPixel(float distance) const {
    const float h = PixelRect().h;
    // Written as a negation so that NaN is caught along with zero. For example, an orthographic
    // size of 6.4 on 1280 pixels gives 12.8 / 1280 = 0.01 units per pixel.
    if (!(h > 0.0f)) return 1.0f;
    const float halfHeight = m_bOrthographic
                                 ? m_fOrthographicSize
                                 : distance * std::tan(m_fFieldOfView * 0.5f * 3.14159265f / 180.0f);
    return 2.0f * halfHeight / h;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Object* o = GetObject();
    const Vec3 cam = o ? o->WorldPosition() : Vec3{};
    const float distance = world.z - cam.z;
    // The absolute distance keeps points behind the camera from being mirrored; the returned z
    // keeps its sign, so callers can tell them apart.
    const float halfH = m_bOrthographic
                            ? m_fOrthographicSize
                            : std::fabs(distance) * std::tan(m_fFieldOfView * 0.5f * 3.14159265f / 180.0f);
    const float halfW = halfH * Aspect();
    // A perspective point level with the camera has no view height to divide by, so it maps to the
    // centre.
    if (!(halfH > 0.0f)) return {0.5f, 0.5f, distance};
    return {0.5f + (world.x - cam.x) / (2.0f * halfW), 0.5f + (world.y - cam.y) / (2.0f * halfH), distance};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 vp) const {
    const Object* o = GetObject();
    const Vec3 cam = o ? o->WorldPosition() : Vec3{};
    const float halfH =
        m_bOrthographic ? m_fOrthographicSize : vp.z * std::tan(m_fFieldOfView * 0.5f * 3.14159265f / 180.0f);
    const float halfW = halfH * Aspect();
    // Perspective treats vp.z as a distance ahead of the camera; orthographic puts the result on
    // the z = 0 plane.
    const float z = m_bOrthographic ? 0.0f : cam.z + vp.z;
    return {cam.x + (vp.x - 0.5f) * 2.0f * halfW, cam.y + (vp.y - 0.5f) * 2.0f * halfH, z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 vp = WorldToViewportPoint(world);
    const Rect r = PixelRect();
    return {r.x + vp.x * r.w, r.y + vp.y * r.h, vp.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect r = PixelRect();
    // An empty viewport falls back to its centre instead of dividing by zero.
    const Vec3 vp{r.w > 0.0f ? (screen.x - r.x) / r.w : 0.5f, r.h > 0.0f ? (screen.y - r.y) / r.h : 0.5f,
                  screen.z};
    return ViewportToWorldPoint(vp);
}

}  // namespace engine
