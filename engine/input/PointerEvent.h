#pragma once
// One pointer (mouse or finger) event as handlers see it. Positions are screen pixels, origin lower
// left, y up.

#include "engine/Vector.h"

namespace engine {

class Object;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;                 // since the previous event of this pointer
    Vec2 scrollDelta;           // wheel steps, for OnScroll
    Object* pressed = nullptr;  // the object the pointer went down on (its handler object)
    Object* current = nullptr;  // the handler object under the pointer now
    bool dragging = false;
    float canvasScale = 1.0f;  // screen pixels per canvas unit where the press began
};

}  // namespace engine
