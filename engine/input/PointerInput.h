#pragma once
// Routes pointer presses to the UI: finds the graphic under the pointer, the handler object above
// it, and sends down, up, click, enter, exit and the drag events by the rules in PointerHandler.
// A press turns into a drag once it moves more than the drag threshold; a drag never clicks.
// Components that only implement ClickTarget get OnClick where a PointerHandler would get the click.

#include "engine/Vector.h"

namespace engine {

class Object;
class World;

class PointerInput {
public:
    static constexpr float kDragThreshold = 10.0f;  // screen pixels

    static void Down(World& world, Vec2 position, int pointerId);
    static void Move(World& world, Vec2 position, int pointerId);
    static void Up(World& world, Vec2 position, int pointerId);
    static void Scroll(World& world, Vec2 position, Vec2 delta);
    // Forgets the press in progress (scene change, focus loss) without sending events.
    static void Cancel();

    // Test helpers: press and release on the centre of an object's rectangle; false when it is not
    // on screen, hidden, or another graphic covers it.
    static bool Click(World& world, Object* object);
    static bool Press(World& world, Object* object);
    static bool Release(World& world, Object* object);
    // The screen point a tap on the object lands at (its rectangle's centre); false as for Click.
    static bool TapPoint(World& world, Object* object, Vec2* point);
    // Presses on the object, moves by delta (screen pixels) in steps, releases.
    static bool Drag(World& world, Object* object, Vec2 delta, int steps = 8);
    // The handler object that would take a press at a screen point after a fresh layout.
    static Object* HandlerAt(World& world, Vec2 position);
};

}  // namespace engine
