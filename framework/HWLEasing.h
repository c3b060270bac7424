#pragma once
// Easing curves of the cutscene keys: the interpolation kind a key names, and the curve families
// (step, linear, sine, powers 2 to 5) behind them.

namespace HWLEasing {

enum class InterpolationType { EaseInOut = 0, Linear = 1, EaseIn = 2, EaseOut = 3, None = 4 };

enum class EasingType { Step = 0, Linear = 1, Sine = 2, Quadratic = 3, Cubic = 4, Quartic = 5, Quintic = 6 };

class MathHelper {
public:
    static constexpr float Pi = 3.1415927f;
    static constexpr float HalfPi = 1.5707964f;
    static float Lerp(float from, float to, float step) { return from + (to - from) * step; }
};

class Easing {
public:
    // The curve a cutscene key's interpolation stands for; None holds the earlier key (0).
    static float Evaluate(float s, InterpolationType type);

    static float EaseIn(float s, EasingType type);
    static float EaseOut(float s, EasingType type);
    static float EaseInOut(float s, EasingType type);
    // The in curve below the half way mark, the out curve from it.
    static float EaseInOut(float s, EasingType inType, EasingType outType);
    // Blends s toward EaseIn (acceleration above 0) or EaseOut (below 0) by |acceleration|.
    static float Ease(float s, float acceleration, EasingType type);

    class Sine {
    public:
        static float EaseIn(float s);
        static float EaseOut(float s);
        static float EaseInOut(float s);
    };

    class Power {
    public:
        static float EaseIn(float s, int power);
        static float EaseOut(float s, int power);
        static float EaseInOut(float s, int power);
    };
};

}  // namespace HWLEasing
