/*
 * Turns a progress s, normally 0 to 1, into an eased progress. Evaluate maps a key's interpolation
 * kind to a cubic curve or to s itself, while the overloads that take a family pick step, sine or
 * a power and hand s back unchanged for Linear. No state is kept and s is not clamped, so a value
 * outside 0..1 is carried through the formulas as it is.
 */
#include "framework/HWLEasing.h"

#include <cmath>

namespace HWLEasing {
namespace {

// Integer power by repeated float products, so the usual points (0.5^3) stay exact.
float powi(float s, int power) {
    float r = 1.0f;
    for (int i = 0; i < power; ++i)
        r *= s;
    return r;
}

// Quadratic to Quintic map to powers 2 to 5; 0 for the other families.
int powerOf(EasingType type) {
    switch (type) {
        case EasingType::Quadratic:
            return 2;
        case EasingType::Cubic:
            return 3;
        case EasingType::Quartic:
            return 4;
        case EasingType::Quintic:
            return 5;
        default:
            return 0;
    }
}

float step(float s) { return s < 0.5f ? 0.0f : 1.0f; }

}  // namespace

float Easing::Evaluate(float s, InterpolationType type) {
    switch (type) {
        case InterpolationType::EaseInOut:
            return EaseInOut(s, EasingType::Cubic);
        case InterpolationType::Linear:
            return s;
        case InterpolationType::EaseIn:
            return EaseIn(s, EasingType::Cubic);
        case InterpolationType::EaseOut:
            return EaseOut(s, EasingType::Cubic);
        case InterpolationType::None:
            return 0.0f;
    }
    // Reached only by a number that matches no enumerator; it plays as linear.
    return s;
}

float Easing::EaseIn(float s, EasingType type) {
    if (type == EasingType::Step) return step(s);
    if (type == EasingType::Sine) return Sine::EaseIn(s);
    // For Linear powerOf gives 0, so the condition fails and s is returned below.
    if (const int p = powerOf(type)) return Power::EaseIn(s, p);
    return s;
}

float Easing::EaseOut(float s, EasingType type) {
    if (type == EasingType::Step) return step(s);
    if (type == EasingType::Sine) return Sine::EaseOut(s);
    if (const int p = powerOf(type)) return Power::EaseOut(s, p);
    return s;
}

float Easing::EaseInOut(float s, EasingType type) {
    if (type == EasingType::Step) return step(s);
    if (type == EasingType::Sine) return Sine::EaseInOut(s);
    if (const int p = powerOf(type)) return Power::EaseInOut(s, p);
    return s;
}

float Easing::EaseInOut(float s, EasingType inType, EasingType outType) {
    // Sine, linear and power curves pass through 0.5 at the half way mark, so two of them meet
    // there without a jump.
    return s < 0.5f ? EaseInOut(s, inType) : EaseInOut(s, outType);
}

float Easing::Ease(float s, float acceleration, EasingType type) {
    float e = s;
    if (acceleration > 0.0f) {
        e = EaseIn(s, type);
    } else if (acceleration < 0.0f) {
        e = EaseOut(s, type);
    }
    // Acceleration 0 leaves s, 1 gives the full curve. Quadratic with s 0.5 and acceleration 0.5:
    // e is 0.25, the result 0.375. A magnitude above 1 goes beyond the curve.
    return s + (e - s) * std::fabs(acceleration);
}

float Easing::Sine::EaseIn(float s) { return std::sin(s * MathHelper::HalfPi - MathHelper::HalfPi) + 1.0f; }

float Easing::Sine::EaseOut(float s) { return std::sin(s * MathHelper::HalfPi); }

float Easing::Sine::EaseInOut(float s) {
    return (std::sin(s * MathHelper::Pi - MathHelper::HalfPi) + 1.0f) * 0.5f;
}

float Easing::Power::EaseIn(float s, int power) { return powi(s, power); }

float Easing::Power::EaseOut(float s, int power) {
    // An even power loses the sign of s - 1, and k restores it. At s 0.5, power 2 gives -1 * (0.25
    // - 1) = 0.75 and power 3 gives -0.125 + 1 = 0.875.
    const float k = (power % 2 == 0) ? -1.0f : 1.0f;
    return k * (powi(s - 1.0f, power) + k);
}

float Easing::Power::EaseInOut(float s, int power) {
    const float k = (power % 2 == 0) ? -1.0f : 1.0f;
    const float u = s * 2.0f;
    if (u < 1.0f) return powi(u, power) * 0.5f;
    // Here u - 2 runs from -1 to 0. With power 2, u 1 gives -0.5 * (1 - 2) = 0.5, where the first
    // half ends, and u 2 gives 1.
    return k * 0.5f * (powi(u - 2.0f, power) + 2.0f * k);
}

}  // namespace HWLEasing
