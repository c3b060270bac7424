/*
 * Turns a drag or a page request into a target page, then eases the sibling ScrollView's content
 * towards it. GoToPage and OnEndDrag only choose m_page and raise m_moving; Update does the
 * travelling, frame by frame, and lowers the flag on arrival. OnBeginDrag lowers it too, so the
 * finger and the snap never pull at once. Positions come from targetX, which reads canvas
 * rectangles, so Start lays the tree out before its first jump.
 */
#include "engine/ui/PageList.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(PageList);

void PageList::Bind(Binder<PageList>& b) {
    b.Field("m_nStartingPage", &PageList::m_nStartingPage);
    b.Field("m_fTransitionSpeed", &PageList::m_fTransitionSpeed);
    b.Field("m_fSwipeThreshold", &PageList::m_fSwipeThreshold);
}

ScrollView* PageList::scroll() const { return GetComponent<ScrollView>(); }

int PageList::PageCount() const {
    const ScrollView* s = scroll();
    if (!s || !s->m_Content) return 0;
    int n = 0;
    for (const Object* c : s->m_Content->Children())
        if (c->ActiveSelf()) ++n;
    return n;
}

float PageList::pageWidth() const { return GetObject() ? UiSystem::CanvasRectOf(GetObject()).w : 0.0f; }

// Example: view at x 0 and 400 wide, content at x -400 with position -400. Page 2 gives -400 + 400
// - 800 = -800.
float PageList::targetX(int page) const {
    ScrollView* s = scroll();
    if (!s || !s->m_Content) return 0.0f;
    // Shift the content so its left edge sits page widths to the left of the view's left edge.
    const Rect view = UiSystem::CanvasRectOf(GetObject());
    const Rect content = UiSystem::CanvasRectOf(s->m_Content);
    return s->ContentPosition().x + (view.x - content.x) - page * view.w;
}

void PageList::GoToPage(int page) {
    const int count = PageCount();
    if (count <= 0) return;
    const int clampedPage = std::clamp(page, 0, count - 1);
    if (ScrollView* s = scroll()) s->StopMovement();
    // Set even when the page stays the same, so content left off its place still travels back; the
    // callback fires for a real change only.
    m_moving = true;
    if (clampedPage != m_page) {
        m_page = clampedPage;
        if (onPageChanged) onPageChanged(m_page);
    }
}

void PageList::Start() {
    // A starting page of 5 among 3 pages becomes 2, and an empty list gives 0. No callback is sent
    // for this first page.
    m_page = std::clamp(m_nStartingPage, 0, std::max(0, PageCount() - 1));
    if (ScrollView* s = scroll()) {
        UiSystem::LayoutTreeOf(GetObject());
        Vec2 p = s->ContentPosition();
        p.x = targetX(m_page);
        s->SetContentPosition(p);
    }
}

void PageList::Update(float dt) {
    ScrollView* s = scroll();
    if (!m_moving || !s || s->IsDragging()) return;
    // The snap replaces the list's own glide, whichever of the two heard the release first.
    s->StopMovement();
    Vec2 p = s->ContentPosition();
    const float goal = targetX(m_page);
    // Capped at 1 so that a long frame lands on the goal instead of passing it. At speed 7.5 and
    // dt 0.02 the step is 0.15 of the remaining way.
    const float k = std::clamp(m_fTransitionSpeed * dt, 0.0f, 1.0f);
    p.x += (goal - p.x) * k;
    // Easing by a share only creeps closer, so the last half unit is closed in one go and the
    // motion ends.
    if (std::fabs(goal - p.x) < 0.5f) {
        p.x = goal;
        m_moving = false;
    }
    s->SetContentPosition(p);
}

void PageList::OnBeginDrag(const PointerEvent&) {
    m_moving = false;
    m_dragStartPage = m_page;
    if (ScrollView* s = scroll()) m_dragStartX = s->ContentPosition().x;
}

void PageList::OnEndDrag(const PointerEvent&) {
    ScrollView* s = scroll();
    const float w = pageWidth();
    if (!s || w <= 0.0f) return;
    s->StopMovement();
    const float moved = s->ContentPosition().x - m_dragStartX;  // > 0: dragged right, back a page
    int page = m_dragStartPage;
    // Example: width 400 and threshold 0.2 need 80 units. Moving -100 turns to the next page;
    // moving -60 leaves the start page.
    if (std::fabs(moved) >= m_fSwipeThreshold * w) page += moved < 0.0f ? 1 : -1;
    // A long drag may cross several pages: take the nearest to where the content was left.
    const int travelled = static_cast<int>(std::lround(-moved / w));
    // Example: -700 at width 400 rounds 1.75 to 2 pages, which replaces the single swipe step.
    if (std::abs(travelled) > 1) page = m_dragStartPage + travelled;
    m_moving = true;
    const int count = PageCount();
    page = std::clamp(page, 0, std::max(0, count - 1));
    if (page != m_page) {
        m_page = page;
        if (onPageChanged) onPageChanged(m_page);
    }
}

}  // namespace engine
