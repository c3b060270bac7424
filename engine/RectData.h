#pragma once
// The UI rectangle of an object: anchors, pivot, anchored position and size. Layout and drawing
// live elsewhere; this is only the data, with the lower-left / upper-right offsets derived from it.

#include "engine/Vector.h"

namespace engine {

struct RectData {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec3 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    // Offset of the lower-left corner from the lower-left anchor.
    Vec2 OffsetMin() const {
        return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
    }
    // Offset of the upper-right corner from the upper-right anchor.
    Vec2 OffsetMax() const {
        return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x),
                anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
    }
    // Moves the lower-left corner and keeps the upper-right one where it is.
    void SetOffsetMin(Vec2 v) {
        const Vec2 max = OffsetMax();
        sizeDelta = {max.x - v.x, max.y - v.y};
        anchoredPosition.x = v.x + sizeDelta.x * pivot.x;
        anchoredPosition.y = v.y + sizeDelta.y * pivot.y;
    }
    // Moves the upper-right corner and keeps the lower-left one where it is.
    void SetOffsetMax(Vec2 v) {
        const Vec2 min = OffsetMin();
        sizeDelta = {v.x - min.x, v.y - min.y};
        anchoredPosition.x = min.x + sizeDelta.x * pivot.x;
        anchoredPosition.y = min.y + sizeDelta.y * pivot.y;
    }
};

}  // namespace engine
