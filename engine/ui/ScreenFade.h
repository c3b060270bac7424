#pragma once
// Marks a picture laid over the whole screen to blend from one screen to the next (a fade to black
// and back). While one shows (its object active and its colour not fully clear) the screen is
// between two screens, so a replay's picture waits until none does (engine/input/InputScript.h).

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {

class Graphic;
class World;

class ScreenFade : public Component {
public:
    static void Bind(Binder<ScreenFade>&) {}

    // Marks the graphic's object as a screen fade (once; nothing for null).
    static void Mark(Graphic* graphic);
    // The first marked picture that shows, or null once the screen has settled.
    static const Graphic* Showing(const World& world);
};

}  // namespace engine
