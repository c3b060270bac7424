#pragma once
// The maths of UI rectangles: where an object's rectangle lies inside its parent's from its anchors,
// pivot, anchored position and size, and how a canvas scales its reference resolution to the screen.

#include "engine/RectData.h"
#include "engine/render/Rect.h"

namespace engine {

class RectLayout {
public:
    // The rectangle in the parent's space (same units as parent). scale multiplies the size about
    // the pivot (the object's own local scale, for press pulses and pop-ins).
    static Rect Place(const Rect& parent, const RectData& rect, Vec2 scale = {1.0f, 1.0f});
    // The anchored position that puts the pivot at `point` (parent space).
    static Vec2 AnchoredPositionFor(const Rect& parent, const RectData& rect, Vec2 point);

    // Canvas units per screen pixel are 1 / ScaleFactor. match 0 follows the width, 1 the height,
    // in between a blend in log space (so a screen twice as wide and half as tall keeps scale 1).
    static float ScaleFactor(Vec2 screen, Vec2 reference, float match);
};

}  // namespace engine
