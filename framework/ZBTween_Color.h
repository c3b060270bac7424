#pragma once
// A tween of an 8-bit-per-channel colour (button tints, fades); the owner reads CurrentValue.

#include <cstdint>
#include <memory>

#include "framework/ZBColor32.h"
#include "framework/ZBTweenValue.h"

// One segment of a colour tween: its two end points.
struct ZBTweenData_Color : ZBTween::cTweenData {
    ZBColor32 m_ColorFrom{};
    ZBColor32 m_ColorTo{};
};

class ZBTween_Color : public ZBTweenValue<ZBColor32, ZBTweenData_Color, &ZBTweenData_Color::m_ColorFrom,
                                          &ZBTweenData_Color::m_ColorTo> {
public:
    using cTweenData_Color = ZBTweenData_Color;

    // Creates the tween for its owner and registers it with the tween manager, resting at white.
    static std::shared_ptr<ZBTween_Color> CreateInstance(engine::Object* owner);

    ZBTween_Color() : ZBTweenValue(ZBColor32{255, 255, 255, 255}) {}

protected:
    ZBColor32 interpolate(const ZBColor32& a, const ZBColor32& b, float t) const override {
        return {channel(a.r, b.r, t), channel(a.g, b.g, t), channel(a.b, b.b, t), channel(a.a, b.a, t)};
    }

private:
    // The fraction is dropped, as the byte colour lerp does.
    static uint8_t channel(uint8_t a, uint8_t b, float t) {
        const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
        return static_cast<uint8_t>(v);
    }
};
