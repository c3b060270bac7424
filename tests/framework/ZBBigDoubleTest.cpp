/*
 * Pins the number type that stores a mantissa and a count of 1e150 factors, through its save text,
 * arithmetic, orderings, conversions and parsing. Many expectations pass through two helpers: one
 * builds a value with the normalising constructor, the other compares the stored exponent and
 * mantissa exactly. Parsing can keep a mantissa below 1 above exponent 0, so one ordering case
 * starts from text to reach that state. The cases share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "framework/ZBBigDouble.h"

namespace {

// The stored pair can differ from the arguments: Big(2, -1.0) is held as exponent 0 with mantissa
// -1e300.
ZBBigDouble Big(int32_t mult, double value) { return ZBBigDouble(mult, value); }

// Compares without tolerance, so the expected mantissa must be the very double the operation
// yields; a NaN would fail even against NaN.
void ExpectBig(const ZBBigDouble& v, int32_t mult, double value) {
    EXPECT_EQ(v.GetMult(), mult);
    EXPECT_EQ(v.GetValue(), value);
}

TEST(ZBBigDouble, SaveFormGolden) {
    struct Case {
        int32_t mult;
        double value;
        const char* text;
        // What the text reads back as. Seven digits lose precision: 12345678.0 is saved as
        // 1.234568E+07 and returns as 12345680.0.
        int32_t readMult;
        double readValue;
    };
    const Case cases[] = {
        {0, 0.0, "0", 0, 0.0},
        {0, 1234.5, "1234.5", 0, 1234.5},
        {0, -250.0, "-250", 0, -250.0},
        {0, 12345678.0, "1.234568E+07", 0, 12345680.0},
        {0, 0.00001, "1E-05", 0, 0.00001},
        {1, 1.0, "1E+150", 1, 1.0},
        {1, 1234567.8, "1234568E+150", 1, 1234568.0},
        {1, 2.5e20, "2.5E+170", 1, 2.5e20},
        {2, 3.0, "3E+300", 2, 3.0},
    };
    for (const Case& c : cases) {
        ZBBigDouble v = Big(c.mult, c.value);
        EXPECT_EQ(v.ToString_G7(), c.text);
        ZBBigDouble back;
        ASSERT_TRUE(ZBBigDouble::TryParse(c.text, back)) << c.text;
        ExpectBig(back, c.readMult, c.readValue);
    }
}

TEST(ZBBigDouble, ArithmeticAcrossExponents) {
    // 999e147 + 2e147 carries into the next exponent.
    EXPECT_EQ((Big(0, 999e147) + Big(0, 2e147)).GetMult(), 1);
    // The sum 1001e147 is divided by 1e150 on the carry, and that rounding is why this check needs
    // a tolerance.
    EXPECT_NEAR((Big(0, 999e147) + Big(0, 2e147)).GetValue(), 1.001, 1e-12);
    // Two or more exponents apart, the smaller side is dropped; subtracting the far larger side
    // gives zero, not a negative number.
    ExpectBig(Big(1, 5) - Big(3, 5), 0, 0.0);
    ExpectBig(Big(3, 5) - Big(1, 5), 3, 5.0);
    ExpectBig(Big(1, 5) + Big(3, 7), 3, 7.0);
    ExpectBig(Big(3, 7) + Big(1, 5), 3, 7.0);
    ExpectBig(ZBBigDouble(5.0) - ZBBigDouble(7.0), 0, -2.0);
    // Negative mantissas are brought down to exponent 0: 1 - 3 is -2 at exponent 1, stored as
    // -2e150.
    ExpectBig(Big(1, 1) - Big(1, 3), 0, -2e150);
    // The exponent does not go below 0: 0 - 2 is made up by dividing the mantissa by 1e150 twice.
    ExpectBig(Big(0, 1) / Big(2, 1), 0, 1e-300);
    ExpectBig(Big(0, 1e100) * 1e100, 1, 1e50);
    ExpectBig(1e100 * Big(0, 1e100), 1, 1e50);
    ExpectBig(Big(2, 4) / 2.0, 2, 2.0);
    ExpectBig(Big(2, 6) / Big(1, 3), 1, 2.0);
    // Exponents one apart line up before adding.
    ExpectBig(Big(1, 1) + Big(0, 5e149), 1, 1.5);
    ExpectBig(Big(0, 5e149) + Big(1, 1), 1, 1.5);
    // A double on the right is converted (and normalised) first.
    ExpectBig(Big(1, 1) - 1e150, 0, 0.0);
    ExpectBig(Big(0, 3) + 4.0, 0, 7.0);
    // Infinity and NaN pass through normalisation untouched.
    ZBBigDouble inf = Big(0, 1) / 0.0;
    EXPECT_TRUE(std::isinf(inf.GetValue()));
    EXPECT_EQ(inf.ToString_G7(), "Infinity");
    EXPECT_EQ(Big(1, std::numeric_limits<double>::infinity()).ToString_G7(), "InfinityE+150");
}

TEST(ZBBigDouble, Comparisons) {
    ZBBigDouble half = Big(0, 0);
    ASSERT_TRUE(ZBBigDouble::TryParse("0.5E+150", half));
    ExpectBig(half, 1, 0.5);  // read, not normalised
    EXPECT_TRUE(half > Big(0, 1e149));
    // Equality does not line the exponents up: 0.5 at exponent 1 and 5e149 at exponent 0 are the
    // same amount but count as different.
    EXPECT_FALSE(half == Big(0, 5e149));
    EXPECT_TRUE(half != Big(0, 5e149));
    EXPECT_TRUE(Big(3, 1) > Big(1, 9));
    EXPECT_TRUE(Big(3, 1) >= Big(1, 9));
    EXPECT_FALSE(Big(3, 1) < Big(1, 9));
    EXPECT_TRUE(Big(1, 9) <= Big(3, 1));
    EXPECT_TRUE(Big(1, 2) > Big(1, 1));
    EXPECT_TRUE(ZBBigDouble::Zero < ZBBigDouble::One);
    EXPECT_EQ(Big(1, 2).CompareTo(Big(1, 2)), 0);
    EXPECT_EQ(Big(2, 1).CompareTo(Big(1, 5)), 1);
    EXPECT_EQ(Big(1, 5).CompareTo(Big(3, 1)), -1);
    // One exponent apart, the lower side is scaled first: 2e149 becomes 0.2, which is below 1.
    EXPECT_EQ(Big(1, 1).CompareTo(Big(0, 2e149)), 1);
    EXPECT_TRUE(Big(2, 3).Equals(Big(2, 3)));
    EXPECT_EQ(Big(2, 3).GetHashCode(), Big(2, 3).GetHashCode());
    EXPECT_NE(Big(2, 3).GetHashCode(), Big(1, 3).GetHashCode());
}

TEST(ZBBigDouble, ConversionsAndFloor) {
    EXPECT_EQ(Big(1, 2).ToDouble(), 2e150);
    // From exponent 3 the result is the largest finite double, while at exponent 2 the product is
    // worked out and 1e310 overflows to infinity.
    EXPECT_EQ(Big(3, 7).ToDouble(), std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isinf(Big(2, 1e10).ToDouble()));
    ExpectBig(ZBBigDouble::Floor(Big(0, -1.5)), 0, -2.0);
    // Above exponent 0 the mantissa's fraction is kept, since 1.5e150 is already a whole number.
    ExpectBig(ZBBigDouble::Floor(Big(1, 1.5)), 1, 1.5);
    ExpectBig(ZBBigDouble(2.5f), 0, 2.5);
    // The largest 64-bit integer has no exact double and rounds up to 2^64.
    ExpectBig(ZBBigDouble(uint64_t{18446744073709551615ull}), 0, 18446744073709551616.0);
    ExpectBig(ZBBigDouble(1e300), 2, 1.0);
    EXPECT_EQ(ZBBigDouble(12345678.0).ToString(), "12345678");
    EXPECT_EQ(Big(1, 12345678.0).ToString(), "1.234568E+157");
    // The format applies to the mantissa alone; the exponent is appended after it.
    EXPECT_EQ(Big(1, 1.5).ToString("0.00"), "1.50E+150");
    EXPECT_EQ(Big(0, 1.5).ToString("0.00"), "1.50");
}

TEST(ZBBigDouble, TryParse) {
    ZBBigDouble v = ZBBigDouble::One;
    ASSERT_TRUE(ZBBigDouble::TryParse("2.5e170", v));
    ExpectBig(v, 1, 2.5e20);
    ASSERT_TRUE(ZBBigDouble::TryParse("1E-200", v));
    ExpectBig(v, 0, 1e-200);
    for (const char* bad : {"", "abc", "1E+x", "1E", "E5", "InfinityE+150", "1E+2147483648"}) {
        // Reset to one before each text, so the zero checked below must have been written by the
        // failed parse.
        v = ZBBigDouble::One;
        EXPECT_FALSE(ZBBigDouble::TryParse(bad, v)) << bad;
        ExpectBig(v, 0, 0.0);
    }
    ASSERT_TRUE(ZBBigDouble::TryParse("Infinity", v));
    EXPECT_TRUE(std::isinf(v.GetValue()));
    ASSERT_TRUE(ZBBigDouble::TryParse(" -1,234.5 ", v));
    ExpectBig(v, 0, -1234.5);
}

// Steps that the plain rules loop once per exponent step finish at once, with the same results.
TEST(ZBBigDouble, HugeExponentsDoNotHang) {
    // The clock covers the whole case, so a single operation that loops per exponent step can
    // break the limit at the end.
    auto start = std::chrono::steady_clock::now();
    ZBBigDouble v;
    ASSERT_TRUE(ZBBigDouble::TryParse("1E+2000000000", v));
    // 2000000000 / 150 is 13333333 with 50 left over, which stays in the mantissa as 1e50.
    ExpectBig(v, 13333333, 1e50);
    ExpectBig(Big(2000000000, 0.0), 0, 0.0);
    ExpectBig(Big(2000000000, -1.0), 0, -std::numeric_limits<double>::infinity());
    // Bringing -1 down three steps would need -1e450, beyond a double, hence minus infinity; two
    // steps give -1e300, which still fits.
    ExpectBig(Big(3, -1.0), 0, -std::numeric_limits<double>::infinity());
    ExpectBig(Big(2, -1.0), 0, -1.0 * 1e150 * 1e150);
    ExpectBig(Big(0, 5) / Big(2000000000, 1), 0, 0.0);
    ExpectBig(Big(1, 1) - Big(2000000000, 1), 0, 0.0);
    ExpectBig(Big(5, 1) - Big(5, 3), 0, -std::numeric_limits<double>::infinity());
    // Exponent sums past the 32-bit range saturate instead of wrapping negative.
    ZBBigDouble huge = Big(2000000000, 2) * Big(2000000000, 3);
    EXPECT_EQ(huge.GetMult(), 2147483647);
    EXPECT_TRUE(huge > Big(2000000000, 1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace

namespace {

// Every save text reads back as a normalised value equal to the written one within 7 digits.
TEST(ZBBigDouble, SaveFormRoundTrips) {
    uint64_t seed = 42;
    auto next = [&seed]() {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        // Keeps the upper 53 bits, which a double holds exactly.
        return seed >> 11;
    };
    for (int i = 0; i < 20000; ++i) {
        int32_t mult = static_cast<int32_t>(next() % 5);
        double mantissa =
            std::ldexp(static_cast<double>(next()), -53) * std::pow(10.0, static_cast<int>(next() % 150));
        ZBBigDouble v(mult, mantissa);
        std::string text = v.ToString_G7();
        ZBBigDouble back;
        ASSERT_TRUE(ZBBigDouble::TryParse(text, back)) << text;
        // Zero is checked apart because its logarithm is minus infinity and the difference below
        // would be NaN.
        if (v.GetValue() == 0.0) {
            EXPECT_EQ(back, ZBBigDouble::Zero);
            continue;
        }
        EXPECT_TRUE(back.GetMult() == 0 || (back.GetValue() >= 1.0 && back.GetValue() < 1e150)) << text;
        // Compares logarithms, not fields, because rounding to seven digits can lift a mantissa
        // just under 1e150 into the next exponent.
        double logV = v.GetMult() * 150.0 + std::log10(v.GetValue());
        double logBack = back.GetMult() * 150.0 + std::log10(back.GetValue());
        // Rounding to seven digits shifts a value by at most 5e-7 of itself, about 2.2e-7 in
        // log10.
        EXPECT_NEAR(logV, logBack, 3e-7) << text;
    }
}

}  // namespace
