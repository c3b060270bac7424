#pragma once
// The root of a UI tree: lays its reference resolution (720 x 1280 for this portrait game) over the
// screen, so everything below it is placed in canvas units and scaled to the window. Canvases are
// drawn over the world in their sorting order.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas : public Component {
public:
    Vec2 m_vReferenceResolution{720.0f, 1280.0f};
    float m_fMatchWidthOrHeight = 0.5f;  // 0 follows width, 1 height
    int m_nSortingOrder = 0;

    Canvas();
    ~Canvas() override;
    static void Bind(Binder<Canvas>& b);

    // Lays its tree out at the end of every frame, headless too, so rectangles read by code after
    // a frame match what is drawn.
    void LateUpdate(float dt) override;

    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // The canvas's own rectangle in canvas units: (0, 0) to the screen size / ScaleFactor.
    Rect CanvasRect() const;
};

}  // namespace engine
