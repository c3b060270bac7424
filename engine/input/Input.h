#pragma once
// The input state of the current frame: pointer position and fingers on screen, the back key
// (Escape, or the phone's back key), typed text. The window backend feeds it from real events; tests
// feed it through the Inject calls. Pointer presses are routed to the UI by PointerInput.

#include <string>
#include <string_view>

#include "engine/Vector.h"

namespace engine {

class Input {
public:
    enum class Key { Backspace, Return, Escape, Back };

    // Last pointer position in screen pixels (the last touch, or the mouse).
    static Vec2 PointerPosition();
    static bool IsPointerDown();
    // Fingers (or the mouse button) on the screen now.
    static int TouchCount();
    // True during the frame the back key went down in.
    static bool BackKeyDown();
    // Multi-touch on or off; with it off only the first finger counts.
    static bool MultiTouch();
    static void SetMultiTouch(bool on);

    // Pointer events, routed at once to the UI under the current world.
    static void InjectPointerDown(Vec2 position, int pointerId = 0);
    static void InjectPointerMove(Vec2 position, int pointerId = 0);
    static void InjectPointerUp(Vec2 position, int pointerId = 0);
    static void InjectScroll(Vec2 position, Vec2 delta);
    // Fingers on a touch screen, as the window backend counts them (the first finger also drives
    // the pointer); 0 when none.
    static void SetFingerCount(int fingers);
    // The back key counts as down during the next frame the world runs.
    static void InjectBackKey();
    // Typed text and editing keys go to the focused input field.
    static void InjectText(std::string_view utf8);
    static void InjectKey(Key key);

    static void Reset();
};

}  // namespace engine
