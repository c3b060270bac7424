/*
 * Takes model and pose from the SkeletonAnimation on the same object and draws them through its
 * DrawFigure.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>

#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Bind(Binder<SkeletonGraphic>& b) { b.Base<Graphic>(); }

void SkeletonGraphic::Draw(DrawList& list, const Rect& r, float) const {
    const SkeletonAnimation* anim = GetComponent<SkeletonAnimation>();
    const SkeletonData* data = anim ? anim->State().Data() : nullptr;
    if (!data) return;
    const Vec2 size = data->Size();
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) return;
    // The smaller ratio fits both ways: a 100 by 200 model in a 300 by 300 rectangle gets min(3,
    // 1.5) = 1.5.
    const float k = std::min(r.w / size.x, r.h / size.y);
    // Only the sign of the object's x scale counts here, to mirror the figure.
    const float sx = GetObject()->GetTransform().localScale.x < 0.0f ? -k : k;
    anim->DrawFigure(list, {r.x + r.w * 0.5f, r.y}, sx, k);
}

}  // namespace engine
