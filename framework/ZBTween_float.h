#pragma once
// A tween of one float (fades of alpha, gauges); the owner reads CurrentValue and applies it.

#include <memory>

#include "framework/ZBTweenValue.h"

// One segment of a float tween: its two end points.
struct ZBTweenData_Float : ZBTween::cTweenData {
    float m_fFrom = 0.0f;
    float m_fTo = 0.0f;
};

class ZBTween_float
    : public ZBTweenValue<float, ZBTweenData_Float, &ZBTweenData_Float::m_fFrom, &ZBTweenData_Float::m_fTo> {
public:
    using cTweenData_Float = ZBTweenData_Float;

    // Creates the tween for its owner and registers it with the tween manager, resting at 0.
    static std::shared_ptr<ZBTween_float> CreateInstance(engine::Object* owner);

    ZBTween_float() : ZBTweenValue(0.0f) {}

protected:
    float interpolate(const float& a, const float& b, float t) const override { return a + (b - a) * t; }
};
