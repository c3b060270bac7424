#pragma once
// A camera onto the 2D world: orthographic (half the view's height in world units) or perspective
// (vertical field of view), looking along +z from its position, drawing into a normalised viewport
// rectangle of the screen. Several cameras split the screen into the battle strips.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera : public Component {
public:
    bool m_bOrthographic = true;
    float m_fOrthographicSize = 6.4f;
    float m_fFieldOfView = 60.0f;  // degrees, vertical
    Rect m_Viewport{0.0f, 0.0f, 1.0f, 1.0f};
    float m_fDepth = 0.0f;
    bool m_bClear = true;
    Color m_BackgroundColor{0.1f, 0.1f, 0.12f, 1.0f};

    Camera();
    ~Camera() override;
    static void Bind(Binder<Camera>& b);

    // The camera tagged "MainCamera" in the current world, else the first active one.
    static Camera* Main();

    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // Screen point (pixels, origin lower left) with z = the world point's distance along the view.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // screen.z is the distance from the camera (ignored by orthographic cameras, whose z is kept 0).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // World units per screen pixel at a distance.
    float UnitsPerPixel(float distance) const;
};

}  // namespace engine
