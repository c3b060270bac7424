#pragma once
// A tween of a three-float vector (scale pulses, positions); the owner reads CurrentValue.

#include <memory>

#include "engine/Vector.h"
#include "framework/ZBTweenValue.h"

// One segment of a vector tween: its two end points.
struct ZBTweenData_Vector3 : ZBTween::cTweenData {
    engine::Vec3 m_vFrom{};
    engine::Vec3 m_vTo{};
};

class ZBTween_Vector3 : public ZBTweenValue<engine::Vec3, ZBTweenData_Vector3, &ZBTweenData_Vector3::m_vFrom,
                                            &ZBTweenData_Vector3::m_vTo> {
public:
    using cTweenData_Vector3 = ZBTweenData_Vector3;

    // Creates the tween for its owner and registers it with the tween manager, resting at zero.
    static std::shared_ptr<ZBTween_Vector3> CreateInstance(engine::Object* owner);

    ZBTween_Vector3() : ZBTweenValue(engine::Vec3{}) {}

protected:
    engine::Vec3 interpolate(const engine::Vec3& a, const engine::Vec3& b, float t) const override {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};
