#pragma once
// Base of everything drawn on a canvas (images, raw images, texts): a colour with alpha, whether it
// catches pointer presses, and the rectangle the last layout gave it. Widgets keep all their state
// here and in their fields, so tests read it without drawing.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"

namespace engine {

class Graphic : public Component {
public:
    Color m_Color = Color::White();
    bool m_bRaycastTarget = true;

    static void Bind(Binder<Graphic>& b);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& c) { m_Color = c; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float a) { m_Color.a = a; }

    // Canvas units, from the canvas's lower-left corner; and screen pixels. Valid after a layout.
    const Rect& LayoutRect() const { return m_layoutRect; }
    const Rect& ScreenRect() const { return m_screenRect; }
    void SetLayoutRects(const Rect& canvasRect, const Rect& screenRect) {
        m_layoutRect = canvasRect;
        m_screenRect = screenRect;
    }

    // Adds this graphic's commands; color is m_Color already multiplied by the parents' group alpha.
    virtual void Draw(DrawList& list, const Rect& screenRect, float canvasScale) const = 0;
    // Preferred size in canvas units for layout groups; negative when it has none of its own.
    virtual Vec2 PreferredSize() const { return {-1.0f, -1.0f}; }

private:
    Rect m_layoutRect;
    Rect m_screenRect;
};

}  // namespace engine
