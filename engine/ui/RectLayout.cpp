/*
 * Computes rectangles and scales from its arguments alone, with no stored state. Place and
 * AnchoredPositionFor share the same anchor arithmetic and must change together, since one undoes
 * the other for the pivot point.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Example on one axis: parent 0..400, anchors 0 and 1, sizeDelta -40, pivot 0.5, position 0. The
// width is 360 around 200, so 20..380; scale 0.5 gives 110..290.
Rect RectLayout::Place(const Rect& parent, const RectData& rd, Vec2 scale) {
    const float ax0 = parent.x + parent.w * rd.anchorMin.x;
    const float ay0 = parent.y + parent.h * rd.anchorMin.y;
    const float ax1 = parent.x + parent.w * rd.anchorMax.x;
    const float ay1 = parent.y + parent.h * rd.anchorMax.y;
    const float w = (ax1 - ax0) + rd.sizeDelta.x;
    const float h = (ay1 - ay0) + rd.sizeDelta.y;
    const float px = ax0 + (ax1 - ax0) * rd.pivot.x + rd.anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * rd.pivot.y + rd.anchoredPosition.y;
    const float sw = w * scale.x;
    const float sh = h * scale.y;
    return Rect(px - sw * rd.pivot.x, py - sh * rd.pivot.y, sw, sh);
}

Vec2 RectLayout::AnchoredPositionFor(const Rect& parent, const RectData& rd, Vec2 point) {
    const float ax0 = parent.x + parent.w * rd.anchorMin.x;
    const float ay0 = parent.y + parent.h * rd.anchorMin.y;
    const float ax1 = parent.x + parent.w * rd.anchorMax.x;
    const float ay1 = parent.y + parent.h * rd.anchorMax.y;
    return {point.x - (ax0 + (ax1 - ax0) * rd.pivot.x), point.y - (ay0 + (ay1 - ay0) * rd.pivot.y)};
}

float RectLayout::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
    // Written as negated comparisons so that NaN also ends in scale 1, before the division and the
    // logarithm.
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f) || !(reference.x > 0.0f) || !(reference.y > 0.0f))
        return 1.0f;
    const float m = std::clamp(match, 0.0f, 1.0f);
    const float lw = std::log2(screen.x / reference.x);
    const float lh = std::log2(screen.y / reference.y);
    // Example: ratios 2 and 4 with match 0.5 have logs 1 and 2, so the result is 2 to the power
    // 1.5, about 2.83.
    return std::exp2(lw + (lh - lw) * m);
}

}  // namespace engine
