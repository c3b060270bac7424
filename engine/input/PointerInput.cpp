/*
 * Turns raw pointer positions into events for the UI handlers. A shared press record lives from
 * Down through Move to Up, and Down, Move, Up and Scroll lay out the UI before they raycast, so
 * hits match the current rectangles. The graphic hit is resolved to its nearest ancestor that
 * handles pointers, which gets press, click and hover, while drag events go to a drag target
 * chosen once at the press. The helpers at the end play the same Down, Move and Up as pointer 0 at
 * an object's centre.
 */
#include "engine/input/PointerInput.h"

#include <cmath>

#include "engine/ClickTarget.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

struct PressState {
    bool down = false;
    int pointerId = 0;
    Handle<Object> pressed;
    // Fixed at the press and kept until release, so a drag goes on after the pointer has left the
    // object.
    Handle<Object> dragTarget;
    Handle<Object> hovered;
    Vec2 pressPosition;
    // Position of the previous event, from which MakeEvent derives the delta. Move updates it
    // last, so begin and drag events of one Move carry the same delta.
    Vec2 last;
    bool dragging = false;
    float canvasScale = 1.0f;
};

PressState& P() {
    static PressState p;
    return p;
}

// A component that is only a ClickTarget counts too, so a press stops at it. Disabled or dying
// components do not count, and the search goes on to the parent.
bool IsHandlerObject(const Object* o) {
    for (const auto& c : o->Components()) {
        if (c->IsDestroyPending() || !c->IsEnabled()) continue;
        if (dynamic_cast<PointerHandler*>(c.get()) || dynamic_cast<ClickTarget*>(c.get())) return true;
    }
    return false;
}

bool WantsDrag(const Object* o) {
    for (const auto& c : o->Components()) {
        if (c->IsDestroyPending() || !c->IsEnabled()) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->WantsDrag()) return true;
    }
    return false;
}

Object* HandlerAbove(Object* o) {
    for (; o; o = o->Parent())
        if (IsHandlerObject(o)) return o;
    return nullptr;
}

Object* DragTargetAbove(Object* o) {
    for (; o; o = o->Parent())
        if (WantsDrag(o)) return o;
    return nullptr;
}

// Calls f on every enabled pointer handler of o. Handlers may destroy or hide things while they run,
// so each call re-checks the object.
template <class F>
void Each(Object* o, F&& f) {
    if (!o) return;
    const size_t n = o->Components().size();
    // The count is taken up front, so a component that a handler adds does not get this event; the
    // second bound covers a list that shrinks meanwhile.
    for (size_t i = 0; i < n && i < o->Components().size(); ++i) {
        Component* c = o->Components()[i].get();
        if (c->IsDestroyPending() || !c->IsEnabled()) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(c)) f(*h);
    }
}

void Clicks(Object* o, const PointerEvent& e) {
    if (!o) return;
    const size_t n = o->Components().size();
    for (size_t i = 0; i < n && i < o->Components().size(); ++i) {
        Component* c = o->Components()[i].get();
        if (c->IsDestroyPending() || !c->IsEnabled()) continue;
        // A component that implements both interfaces gets OnPointerClick only, so one click never
        // acts twice on it.
        if (auto* h = dynamic_cast<PointerHandler*>(c))
            h->OnPointerClick(e);
        else if (auto* t = dynamic_cast<ClickTarget*>(c))
            t->OnClick();
    }
}

PointerEvent MakeEvent(Vec2 position, Object* current) {
    const PressState& p = P();
    PointerEvent e;
    e.pointerId = p.pointerId;
    e.position = position;
    e.pressPosition = p.pressPosition;
    e.delta = {position.x - p.last.x, position.y - p.last.y};
    e.pressed = p.pressed.Get();
    e.current = current;
    e.dragging = p.dragging;
    e.canvasScale = p.canvasScale;
    return e;
}

Object* HitHandler(Vec2 position, float* scale) {
    const UiSystem::Node* hit = UiSystem::Raycast(position);
    // The scale comes from the graphic hit, even if no handler is found above it.
    if (scale) *scale = hit ? hit->canvasScale : 1.0f;
    return hit ? HandlerAbove(hit->object) : nullptr;
}

void Hover(Object* now, Vec2 position) {
    PressState& p = P();
    Object* before = p.hovered.Get();
    // Staying on the same object sends nothing, so enter and exit mark crossings only. Exit goes
    // out before enter.
    if (before == now) return;
    const PointerEvent e = MakeEvent(position, now);
    if (before) Each(before, [&](PointerHandler& h) { h.OnPointerExit(e); });
    p.hovered = Handle<Object>(now);
    if (now) Each(now, [&](PointerHandler& h) { h.OnPointerEnter(e); });
}

}  // namespace

void PointerInput::Down(World& world, Vec2 position, int pointerId) {
    PressState& p = P();
    if (p.down) return;  // one pointer at a time drives the UI
    UiSystem::Layout(world);
    float scale = 1.0f;
    Object* target = HitHandler(position, &scale);
    // A fresh record keeps the drag state of an earlier press out of this one. With last set to
    // the press point, the down event has a zero delta.
    p = PressState();
    p.down = true;
    p.pointerId = pointerId;
    p.pressPosition = position;
    p.last = position;
    p.canvasScale = scale;
    p.pressed = Handle<Object>(target);
    // A tap anywhere but on the field being edited ends the edit.
    if (InputField* field = InputField::Focused(); field && field->GetObject() != target)
        field->DeactivateInputField();
    Hover(target, position);
    // A press on empty space still holds the record as down, so other pointers are ignored until
    // this one lifts.
    if (!target) return;
    p.dragTarget = Handle<Object>(DragTargetAbove(target));
    const PointerEvent e = MakeEvent(position, target);
    Each(target, [&](PointerHandler& h) { h.OnPointerDown(e); });
    if (Object* d = p.dragTarget.Get()) Each(d, [&](PointerHandler& h) { h.OnInitializePotentialDrag(e); });
}

void PointerInput::Move(World& world, Vec2 position, int pointerId) {
    PressState& p = P();
    // During a press only the pressing pointer counts; with none in progress any pointer may
    // hover.
    if (p.down && pointerId != p.pointerId) return;
    UiSystem::Layout(world);
    Object* under = HitHandler(position, nullptr);
    Hover(under, position);
    if (!p.down) {
        p.last = position;
        return;
    }
    Object* drag = p.dragTarget.Get();
    if (!p.dragging && drag) {
        const float dx = position.x - p.pressPosition.x;
        const float dy = position.y - p.pressPosition.y;
        // Measured straight from the press point, not along the path: an offset of (6, 8) is
        // exactly 10 pixels and starts the drag.
        if (std::sqrt(dx * dx + dy * dy) >= kDragThreshold) {
            p.dragging = true;
            const PointerEvent e = MakeEvent(position, under);
            Each(drag, [&](PointerHandler& h) { h.OnBeginDrag(e); });
        }
    }
    // The Move that begins a drag also sends its first OnDrag. The target is read again because
    // OnBeginDrag may have destroyed it.
    if (p.dragging && (drag = p.dragTarget.Get())) {
        const PointerEvent e = MakeEvent(position, under);
        Each(drag, [&](PointerHandler& h) { h.OnDrag(e); });
    }
    p.last = position;
}

void PointerInput::Up(World& world, Vec2 position, int pointerId) {
    PressState& p = P();
    if (!p.down || pointerId != p.pointerId) return;
    UiSystem::Layout(world);
    Object* under = HitHandler(position, nullptr);
    const PointerEvent e = MakeEvent(position, under);
    Object* pressed = p.pressed.Get();
    if (pressed) Each(pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
    // Handlers may have hidden or destroyed things: look again before the click.
    pressed = p.pressed.Get();
    // The object under the pointer was found before OnPointerUp ran, so the active check is what
    // stops a click on something that handler has just hidden.
    if (pressed && !p.dragging && under == pressed && pressed->ActiveInHierarchy()) Clicks(pressed, e);
    if (p.dragging) {
        if (Object* d = p.dragTarget.Get()) Each(d, [&](PointerHandler& h) { h.OnEndDrag(e); });
    }
    // Cleared before the last Hover, so the exit event reports no drag, no pressed object and a
    // zero delta.
    p.down = false;
    p.dragging = false;
    p.pressed.Reset();
    p.dragTarget.Reset();
    p.last = position;
    // A finger that lifts leaves whatever it was over.
    Hover(nullptr, position);
}

void PointerInput::Scroll(World& world, Vec2 position, Vec2 delta) {
    UiSystem::Layout(world);
    const UiSystem::Node* hit = UiSystem::Raycast(position);
    // The wheel goes to the nearest ancestor that wants drags, not to the nearest handler, so it
    // passes through a button to the list around it. The press record stays unchanged.
    Object* target = hit ? DragTargetAbove(hit->object) : nullptr;
    if (!target) return;
    PointerEvent e = MakeEvent(position, target);
    e.scrollDelta = delta;
    Each(target, [&](PointerHandler& h) { h.OnScroll(e); });
}

// The hovered object is forgotten too, without an exit event. A later Up of the cancelled press
// finds nothing down and returns.
void PointerInput::Cancel() { P() = PressState(); }

Object* PointerInput::HandlerAt(World& world, Vec2 position) {
    UiSystem::Layout(world);
    return HitHandler(position, nullptr);
}

namespace {
bool CentreOf(World& world, Object* object, Vec2* centre) {
    if (!object || !object->ActiveInHierarchy()) return false;
    UiSystem::Layout(world);
    const Rect r = UiSystem::ScreenRectOf(object);
    *centre = r.Center();
    Object* handler = HitHandler(*centre, nullptr);
    // The handler may be an ancestor: a label inside a button passes because the button takes the
    // press. An object whose centre is covered by an unrelated handler fails.
    return handler && (handler == object || object->IsChildOf(handler));
}
}  // namespace

bool PointerInput::Click(World& world, Object* object) {
    Vec2 c;
    if (!CentreOf(world, object, &c)) return false;
    Down(world, c, 0);
    Up(world, c, 0);
    return true;
}

bool PointerInput::TapPoint(World& world, Object* object, Vec2* point) {
    return CentreOf(world, object, point);
}

bool PointerInput::Press(World& world, Object* object) {
    Vec2 c;
    if (!CentreOf(world, object, &c)) return false;
    Down(world, c, 0);
    return true;
}

bool PointerInput::Release(World& world, Object* object) {
    if (!object) return false;
    UiSystem::Layout(world);
    // No hit test here: the finger lifts wherever the object's centre is now, and Up decides
    // whether that makes a click.
    Up(world, UiSystem::ScreenRectOf(object).Center(), 0);
    return true;
}

bool PointerInput::Drag(World& world, Object* object, Vec2 delta, int steps) {
    Vec2 c;
    if (!CentreOf(world, object, &c)) return false;
    Down(world, c, 0);
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i) {
        // Moves are evenly spaced: a delta of (0, -300) in 8 steps goes 37.5 pixels a step, so the
        // first one already begins the drag. A total below the threshold stays a press and may
        // click.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Move(world, {c.x + delta.x * t, c.y + delta.y * t}, 0);
    }
    Up(world, {c.x + delta.x, c.y + delta.y}, 0);
    return true;
}

}  // namespace engine
