// The easing curves behind cutscene key interpolation.

#include <gtest/gtest.h>

#include "framework/HWLEasing.h"

using HWLEasing::Easing;
using HWLEasing::EasingType;
using HWLEasing::InterpolationType;

TEST(Easing, EvaluateByInterpolationKind) {
    struct Case {
        float s;
        InterpolationType type;
        float expected;
    };
    const Case cases[] = {
        {0.25f, InterpolationType::EaseInOut, 0.0625f}, {0.75f, InterpolationType::EaseInOut, 0.9375f},
        {0.5f, InterpolationType::EaseIn, 0.125f},      {0.5f, InterpolationType::EaseOut, 0.875f},
        {0.7f, InterpolationType::None, 0.0f},          {0.3f, InterpolationType::Linear, 0.3f},
        {0.0f, InterpolationType::EaseInOut, 0.0f},     {1.0f, InterpolationType::EaseInOut, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.s, c.type), c.expected)
            << c.s << " kind " << static_cast<int>(c.type);
    }
}

TEST(Easing, CurveFamilies) {
    // Step jumps at the half way mark in all three forms.
    EXPECT_EQ(Easing::EaseIn(0.49f, EasingType::Step), 0.0f);
    EXPECT_EQ(Easing::EaseOut(0.5f, EasingType::Step), 1.0f);
    // Even powers use k = -1: quadratic ease-out is 1 - (s - 1)^2, ease-in-out mirrors at 0.5.
    EXPECT_FLOAT_EQ(Easing::EaseOut(0.5f, EasingType::Quadratic), 0.75f);
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.75f, EasingType::Quadratic), 0.875f);
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.75f, EasingType::Quartic), 1.0f - 0.5f * 0.0625f);
    EXPECT_FLOAT_EQ(Easing::EaseIn(0.5f, EasingType::Quintic), 0.03125f);
    EXPECT_FLOAT_EQ(Easing::EaseOut(0.5f, EasingType::Quintic), 1.0f - 0.03125f);
    EXPECT_NEAR(Easing::EaseIn(0.5f, EasingType::Sine), 1.0f - 0.70710678f, 1e-6f);
    EXPECT_NEAR(Easing::EaseOut(0.5f, EasingType::Sine), 0.70710678f, 1e-6f);
    EXPECT_NEAR(Easing::EaseInOut(0.25f, EasingType::Sine), 0.14644661f, 1e-6f);
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.3f, EasingType::Linear), 0.3f);
    // An unknown family is linear.
    EXPECT_FLOAT_EQ(Easing::EaseIn(0.3f, static_cast<EasingType>(42)), 0.3f);
}

TEST(Easing, MixedAndAcceleratedForms) {
    // In curve below the half way mark, out curve from it.
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.25f, EasingType::Cubic, EasingType::Linear), 0.0625f);
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.75f, EasingType::Cubic, EasingType::Linear), 0.75f);
    // Ease blends s toward the in or out curve by |acceleration|.
    EXPECT_FLOAT_EQ(Easing::Ease(0.5f, 1.0f, EasingType::Cubic), 0.125f);
    EXPECT_FLOAT_EQ(Easing::Ease(0.5f, -0.5f, EasingType::Cubic), 0.5f + (0.875f - 0.5f) * 0.5f);
    EXPECT_FLOAT_EQ(Easing::Ease(0.5f, 0.0f, EasingType::Cubic), 0.5f);
    EXPECT_FLOAT_EQ(HWLEasing::MathHelper::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
}
