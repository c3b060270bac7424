/*
 * Moves a content object under a fixed view by changing its anchored position. A drag places the
 * content relative to where it started, while Update measures its speed; after release, Update
 * spends that speed as a glide. Drag, glide and wheel all pass through clamped, which gets its
 * limits from bounds, whereas SetContentPosition itself checks no limits. Heights grow upwards, so
 * a larger y moves the content up and shows what lies lower.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollView);

void ScrollView::Bind(Binder<ScrollView>& b) {
    b.Field("m_Content", &ScrollView::m_Content);
    b.Field("m_bHorizontal", &ScrollView::m_bHorizontal);
    b.Field("m_bVertical", &ScrollView::m_bVertical);
    b.Field("m_bInertia", &ScrollView::m_bInertia);
    b.Field("m_fDecelerationRate", &ScrollView::m_fDecelerationRate);
    b.Field("m_fScrollSensitivity", &ScrollView::m_fScrollSensitivity);
}

Vec2 ScrollView::ContentPosition() const {
    if (!m_Content) return {};
    return {m_Content->Rect().anchoredPosition.x, m_Content->Rect().anchoredPosition.y};
}

void ScrollView::SetContentPosition(Vec2 p) {
    if (!m_Content) return;
    m_Content->Rect().anchoredPosition.x = p.x;
    m_Content->Rect().anchoredPosition.y = p.y;
}

// Example: a view 0..100 high and content 300 high with its top aligned, so -200..100. The y
// offsets are 0 to 200: it may move up by 200 and not down.
void ScrollView::bounds(Vec2* lo, Vec2* hi) const {
    *lo = {0.0f, 0.0f};
    *hi = {0.0f, 0.0f};
    if (!m_Content || !GetObject()) return;
    const Rect view = UiSystem::CanvasRectOf(GetObject());
    const Rect content = UiSystem::CanvasRectOf(m_Content);
    // Offsets that keep the content covering the view; a content smaller than the view stays at its
    // top (or left) edge.
    const float topGap = view.yMax() - content.yMax();  // > 0: content top below view top
    const float bottomGap = view.y - content.y;         // < 0: content bottom below view bottom
    if (content.h <= view.h) {
        lo->y = hi->y = topGap;
    } else {
        lo->y = topGap;
        hi->y = bottomGap;
    }
    // Horizontally the signs turn round: with the left edges aligned, 300 wide content in a 100
    // wide view may move from -200 to 0.
    const float leftGap = view.x - content.x;
    const float rightGap = view.xMax() - content.xMax();
    if (content.w <= view.w) {
        lo->x = hi->x = leftGap;
    } else {
        lo->x = rightGap;
        hi->x = leftGap;
    }
}

// bounds gives offsets from the present place, so the current position is added to get absolute
// limits. An axis that is switched off keeps its current value whatever is asked.
Vec2 ScrollView::clamped(Vec2 p) const {
    Vec2 lo, hi;
    bounds(&lo, &hi);
    const Vec2 cur = ContentPosition();
    Vec2 out = p;
    out.x =
        m_bHorizontal ? std::clamp(p.x, cur.x + std::min(lo.x, hi.x), cur.x + std::max(lo.x, hi.x)) : cur.x;
    out.y = m_bVertical ? std::clamp(p.y, cur.y + std::min(lo.y, hi.y), cur.y + std::max(lo.y, hi.y)) : cur.y;
    return out;
}

Vec2 ScrollView::NormalizedPosition() const {
    // With no content, or nothing to scroll on an axis, the answer is the left or top end.
    if (!m_Content || !GetObject()) return {0.0f, 1.0f};
    const Rect view = UiSystem::CanvasRectOf(GetObject());
    const Rect content = UiSystem::CanvasRectOf(m_Content);
    const float rangeX = content.w - view.w;
    const float rangeY = content.h - view.h;
    const float nx = rangeX > 0.0f ? (view.x - content.x) / rangeX : 0.0f;
    const float ny = rangeY > 0.0f ? (view.y - content.y) / rangeY : 1.0f;
    return {std::clamp(nx, 0.0f, 1.0f), std::clamp(ny, 0.0f, 1.0f)};
}

// Velocity is left alone, so a running glide carries on from the new place unless StopMovement is
// called.
void ScrollView::SetNormalizedPosition(Vec2 n) {
    if (!m_Content || !GetObject()) return;
    const Rect view = UiSystem::CanvasRectOf(GetObject());
    const Rect content = UiSystem::CanvasRectOf(m_Content);
    Vec2 p = ContentPosition();
    const float rangeX = content.w - view.w;
    const float rangeY = content.h - view.h;
    if (rangeX > 0.0f) p.x += (view.x - std::clamp(n.x, 0.0f, 1.0f) * rangeX) - content.x;
    // Example: 300 high content in a 100 high view has a range of 200. At 0.25 its bottom goes 50
    // below the view's bottom.
    if (rangeY > 0.0f) p.y += (view.y - std::clamp(n.y, 0.0f, 1.0f) * rangeY) - content.y;
    SetContentPosition(p);
}

void ScrollView::ScrollToTop() {
    StopMovement();
    if (!m_Content || !GetObject()) return;
    // The rectangles read next depend on the layout, so it is brought up to date first.
    UiSystem::LayoutTreeOf(GetObject());
    const Rect view = UiSystem::CanvasRectOf(GetObject());
    const Rect content = UiSystem::CanvasRectOf(m_Content);
    Vec2 p = ContentPosition();
    p.y += view.yMax() - content.yMax();
    SetContentPosition(p);
}

void ScrollView::Update(float dt) {
    if (m_dragging) {
        // The speed of the drag over the last frame carries on as a glide after release.
        const Vec2 p = ContentPosition();
        // 8 units in 0.016 s give 500 units per second. A pointer held still for a frame brings
        // this to 0, so releasing it then starts no glide.
        if (dt > 0.0f) m_velocity = {(p.x - m_framePosition.x) / dt, (p.y - m_framePosition.y) / dt};
        m_framePosition = p;
        return;
    }
    if (!m_bInertia || !(dt > 0.0f)) return;
    if (m_velocity.x == 0.0f && m_velocity.y == 0.0f) return;
    const Vec2 before = ContentPosition();
    const Vec2 target = clamped({before.x + m_velocity.x * dt, before.y + m_velocity.y * dt});
    SetContentPosition(target);
    // Raising the rate to the power dt makes the slowing independent of frame rate: at 0.135, half
    // a second keeps about 0.37, and two such steps keep 0.135.
    const float keep = std::pow(std::clamp(m_fDecelerationRate, 0.0f, 1.0f), dt);
    m_velocity = {m_velocity.x * keep, m_velocity.y * keep};
    // Stopped by a bound on an axis, or slow enough to be still.
    if (target.x == before.x) m_velocity.x = 0.0f;
    // Each axis is cleared separately, so hitting a side edge does not end a vertical glide.
    if (target.y == before.y) m_velocity.y = 0.0f;
    if (std::fabs(m_velocity.x) < 1.0f && std::fabs(m_velocity.y) < 1.0f) m_velocity = {0.0f, 0.0f};
}

void ScrollView::OnDisable() {
    // Without this, Update would still take the list as held once enabled again, and OnDrag would
    // go on from an old start point.
    m_dragging = false;
    StopMovement();
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    m_dragging = true;
    m_velocity = {0.0f, 0.0f};
    m_dragStartContent = ContentPosition();
    // The press point, not the present one, so the distance covered before the drag was recognised
    // counts too.
    m_dragStartPointer = e.pressPosition;
    m_framePosition = m_dragStartContent;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    if (!m_dragging) return;
    // Pointer positions are in screen pixels and content positions in canvas units: 30 pixels at
    // scale 2 move the content 15. A scale of 0 falls back to 1 to avoid dividing by it.
    const float s = e.canvasScale > 0.0f ? e.canvasScale : 1.0f;
    const Vec2 want{m_dragStartContent.x + (e.position.x - m_dragStartPointer.x) / s,
                    m_dragStartContent.y + (e.position.y - m_dragStartPointer.y) / s};
    // Worked out from the drag's start each time, so a pointer that went 50 units past an edge
    // must come back 50 before the content follows.
    const Vec2 moved = clamped(want);
    SetContentPosition(moved);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
    // With inertia on, the velocity from the last Update is kept and becomes the glide.
    if (!m_bInertia) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& e) {
    // Ends a glide first, so the wheel step is not carried further by old speed.
    StopMovement();
    const Vec2 p = ContentPosition();
    SetContentPosition(clamped(
        {p.x - e.scrollDelta.x * m_fScrollSensitivity, p.y - e.scrollDelta.y * m_fScrollSensitivity}));
}

}  // namespace engine
