#pragma once
// A tween of a three-float vector (scale pulses, positions); the owner reads CurrentValue.

#include <memory>

#include "engine/Vector.h"
#include "framework/ZBTweenValue.h"

class ZBTween_Vector3 : public ZBTweenValue<engine::Vec3> {
public:
    using cTweenData_Vector3 = cTweenDataValue;

    // Creates the tween for its owner and registers it with the tween manager, resting at zero.
    static std::shared_ptr<ZBTween_Vector3> CreateInstance(engine::Object* owner);

    ZBTween_Vector3() : ZBTweenValue<engine::Vec3>(engine::Vec3{}) {}

protected:
    engine::Vec3 interpolate(const engine::Vec3& a, const engine::Vec3& b, float t) const override {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};
