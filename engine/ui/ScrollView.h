#pragma once
// A scrolling list: its own rectangle is the viewport that clips the content object, which a drag
// (on the list, or forwarded by the buttons in it) moves within bounds, with a short glide after
// release. Code reads and sets the content position, or jumps to the top.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Rect.h"

namespace engine {

class ScrollView : public Component, public PointerHandler {
public:
    Object* m_Content = nullptr;
    bool m_bHorizontal = false;
    bool m_bVertical = true;
    bool m_bInertia = true;
    float m_fDecelerationRate = 0.135f;  // share of the speed left after one second
    float m_fScrollSensitivity = 20.0f;  // canvas units per wheel step

    static void Bind(Binder<ScrollView>& b);

    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    // 0..1 on each axis: x 0 left edge, y 1 top edge.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void ScrollToTop();
    void StopMovement() { m_velocity = {0.0f, 0.0f}; }
    Vec2 Velocity() const { return m_velocity; }
    bool IsDragging() const { return m_dragging; }

    void Update(float dt) override;
    void OnDisable() override;

    void OnInitializePotentialDrag(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;
    bool WantsDrag() const override { return true; }

private:
    // How far the content may move from where it is on each axis: [min, max] offsets.
    void bounds(Vec2* lo, Vec2* hi) const;
    Vec2 clamped(Vec2 position) const;

    Vec2 m_dragStartContent;
    Vec2 m_dragStartPointer;
    Vec2 m_framePosition;
    Vec2 m_velocity;
    bool m_dragging = false;
};

}  // namespace engine
