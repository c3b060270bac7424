#pragma once
// A tween of one float (fades of alpha, gauges); the owner reads CurrentValue and applies it.

#include <memory>

#include "framework/ZBTweenValue.h"

class ZBTween_float : public ZBTweenValue<float> {
public:
    using cTweenData_Float = cTweenDataValue;

    // Creates the tween for its owner and registers it with the tween manager, resting at 0.
    static std::shared_ptr<ZBTween_float> CreateInstance(engine::Object* owner);

    ZBTween_float() : ZBTweenValue<float>(0.0f) {}

protected:
    float interpolate(const float& a, const float& b, float t) const override { return a + (b - a) * t; }
};
