#pragma once
// Shows the skeleton figure of its object inside its UI rectangle (a fighter in a menu panel, the
// wait overlay's mascot): feet at the bottom centre, scaled to fit. The SkeletonAnimation beside it
// still plays the animations; it is then not drawn in the world.

#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
public:
    static void Bind(Binder<SkeletonGraphic>& b);
    void Draw(DrawList& list, const Rect& screenRect, float canvasScale) const override;
};

}  // namespace engine
