/*
 * Holds one shared input state and passes injected events on: pointer events update it and then go
 * to PointerInput under the current world, text and editing keys go to the focused InputField, and
 * Escape or Back marks a frame number. Queries read the state without consuming it. With no
 * current world the pointer state still changes, but nothing is routed.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {
struct State {
    Vec2 position;
    // Counts accepted presses less releases, while fingers holds the number last reported through
    // SetFingerCount.
    int touches = 0;
    int fingers = 0;
    bool down = false;
    long long backFrame = -1;
    bool multiTouch = false;
};
State& S() {
    static State s;
    return s;
}
long long CurrentFrame() {
    World* w = World::Current();
    return w ? w->GetTime().FrameCount() : 0;
}
}  // namespace

Vec2 Input::PointerPosition() { return S().position; }
bool Input::IsPointerDown() { return S().down; }
int Input::TouchCount() {
    // The two counts may describe the same touches, so the larger is taken, not the sum. One press
    // with three reported fingers gives 3 with multi-touch on, and 1 with it off.
    return std::max(S().touches, S().multiTouch ? S().fingers : std::min(S().fingers, 1));
}

void Input::SetFingerCount(int fingers) { S().fingers = fingers < 0 ? 0 : fingers; }
bool Input::MultiTouch() { return S().multiTouch; }
void Input::SetMultiTouch(bool on) { S().multiTouch = on; }

bool Input::BackKeyDown() { return S().backFrame >= 0 && S().backFrame == CurrentFrame(); }

void Input::InjectPointerDown(Vec2 position, int pointerId) {
    State& s = S();
    // Extra fingers are dropped before any state changes; move and up apply the same test, so an
    // ignored press is not matched by a counted release.
    if (pointerId != 0 && !s.multiTouch) return;
    s.position = position;
    s.down = true;
    ++s.touches;
    if (World* w = World::Current()) PointerInput::Down(*w, position, pointerId);
}

void Input::InjectPointerMove(Vec2 position, int pointerId) {
    State& s = S();
    if (pointerId != 0 && !s.multiTouch) return;
    s.position = position;
    if (World* w = World::Current()) PointerInput::Move(*w, position, pointerId);
}

void Input::InjectPointerUp(Vec2 position, int pointerId) {
    State& s = S();
    if (pointerId != 0 && !s.multiTouch) return;
    s.position = position;
    // A release without a press leaves the count at zero, and the pointer stays down until the
    // last counted touch lifts.
    if (s.touches > 0) --s.touches;
    s.down = s.touches > 0;
    if (World* w = World::Current()) PointerInput::Up(*w, position, pointerId);
}

void Input::InjectScroll(Vec2 position, Vec2 delta) {
    if (World* w = World::Current()) PointerInput::Scroll(*w, position, delta);
}

void Input::InjectBackKey() {
    // Between frames the coming frame is the next one; during a frame (a key event handled while
    // components run) it is this one.
    World* w = World::Current();
    // With the frame count at 41, a press between frames marks 42, and one during the frame marks
    // 41.
    S().backFrame = CurrentFrame() + ((w && w->InFrame()) ? 0 : 1);
}

void Input::InjectText(std::string_view utf8) {
    if (InputField* f = InputField::Focused()) f->TypeText(utf8);
}

void Input::InjectKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (InputField* f = InputField::Focused()) f->Backspace();
            break;
        case Key::Return:
            if (InputField* f = InputField::Focused()) f->DeactivateInputField();
            break;
        case Key::Escape:
        case Key::Back:
            InjectBackKey();
            break;
    }
}

void Input::Reset() {
    // A fresh State also turns multi-touch off and forgets a pending back key.
    S() = State();
    PointerInput::Cancel();
}

}  // namespace engine
