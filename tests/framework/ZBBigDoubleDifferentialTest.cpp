// The quick paths of the save text and of the orderings against the plain rules they short-cut: the
// digit-by-digit text with the exponent folded in afterwards, and orderings that line the exponents
// up on a copy every time.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "framework/ZBBigDouble.h"
#include "framework/ZBNumberFormat.h"

namespace {

struct Rng {
    uint64_t s = 0x2545F4914F6CDD1Dull;
    uint64_t Next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
};

// The text the plain path gives: the 7-digit text of the mantissa, the exponent folded in afterwards.
std::string ReferenceText(const ZBBigDouble& v) {
    return v.ToString_strvalue(ZBNumberFormat::FormatReference(v.GetValue(), "G7"));
}

// Doubles where a 7-digit text is easy to get wrong: every decimal exponent, next to powers of ten,
// next to 7-digit ties and to the carry of 9999999.5, subnormals, random patterns; both signs.
std::vector<double> HardMantissas() {
    std::vector<double> out;
    Rng rng;
    auto around = [&out](double v) {
        double lo = v, hi = v;
        for (int i = 0; i < 3; ++i) {
            out.push_back(lo);
            out.push_back(hi);
            lo = std::nextafter(lo, 0.0);
            hi = std::nextafter(hi, std::numeric_limits<double>::infinity());
        }
    };
    for (int e = -330; e <= 308; ++e) {
        double p = std::pow(10.0, e);
        around(p);
        around(9.9999995 * p);
        around(1.0000005 * p);
        around(1.2345665 * p);
        out.push_back(static_cast<double>(rng.Below(9000000) + 1000000) * p * 1e-6);
        out.push_back(static_cast<double>(rng.Below(9000000) + 1000000) * 1e-6 * p);
    }
    for (int i = 0; i < 4000; ++i) {
        uint64_t bits = rng.Next();
        if (i % 2 == 0) bits &= 0x800FFFFFFFFFFFFFull;  // subnormal (or zero)
        double v;
        std::memcpy(&v, &bits, sizeof v);
        out.push_back(v);
    }
    out.push_back(std::numeric_limits<double>::max());
    out.push_back(std::numeric_limits<double>::min());
    out.push_back(std::numeric_limits<double>::denorm_min());
    out.push_back(std::numeric_limits<double>::infinity());
    out.push_back(std::numeric_limits<double>::quiet_NaN());
    out.push_back(0.0);
    size_t n = out.size();
    for (size_t i = 0; i < n; ++i)
        out.push_back(-out[i]);
    return out;
}

TEST(ZBBigDoubleDifferential, SaveTextMatchesDigitByDigitPath) {
    int checked = 0;
    for (double m : HardMantissas()) {
        ASSERT_EQ(ZBNumberFormat::Format(m, "G7"), ZBNumberFormat::FormatReference(m, "G7")) << m;
        for (int32_t mult : {0, 1, 2, 7, 2147483647}) {
            ZBBigDouble v(mult, m);
            ASSERT_EQ(v.ToString_G7(), ReferenceText(v)) << mult << " " << m;
            checked++;
        }
    }
    EXPECT_GT(checked, 50000);
}

// Values as read from texts keep mantissas below 1, negative ones and long exponents; their save
// text folds the exponent in the same way.
TEST(ZBBigDoubleDifferential, SaveTextOfReadValuesMatches) {
    Rng rng;
    for (int i = 0; i < 20000; ++i) {
        std::string text = rng.Below(3) == 0 ? "-" : "";
        int zeros = rng.Below(8);
        text += zeros > 0 ? "0." + std::string(static_cast<size_t>(zeros - 1), '0') : "";
        text += std::to_string(rng.Below(9000000) + 1000000);
        if (rng.Below(4) == 0) text += "5";  // a tie in the 8th digit
        text += "E+" + std::to_string(rng.Below(2) == 0 ? rng.Below(1000) : rng.Below(2000000000));
        ZBBigDouble v;
        ASSERT_TRUE(ZBBigDouble::TryParse(text, v)) << text;
        ASSERT_EQ(v.ToString_G7(), ReferenceText(v)) << text;
    }
}

// The orderings as the plain rules state them: the exponents lined up on a copy (the smaller side
// divided by 1e150 once) when they are at most one apart; NaN equal to NaN and below all else in
// the three-way comparison.
int ReferenceCompare(const ZBBigDouble& a, const ZBBigDouble& b, double& x, double& y) {
    x = a.GetValue();
    y = b.GetValue();
    int64_t d = int64_t{a.GetMult()} - b.GetMult();
    if (d >= 2) return 1;
    if (d <= -2) return -1;
    if (d == 1) y /= ZBBigDouble::MultBase;
    if (d == -1) x /= ZBBigDouble::MultBase;
    return 0;
}

int ReferenceCompareTo(const ZBBigDouble& a, const ZBBigDouble& b) {
    double x, y;
    if (int s = ReferenceCompare(a, b, x, y); s != 0) return s;
    if (std::isnan(x)) return std::isnan(y) ? 0 : -1;
    if (std::isnan(y)) return 1;
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::vector<ZBBigDouble> OrderingValues() {
    std::vector<ZBBigDouble> out;
    Rng rng;
    const double below150 = std::nextafter(ZBBigDouble::MultBase, 0.0);
    const double edgeMantissas[] = {0.0,
                                    1.0,
                                    std::nextafter(1.0, 2.0),
                                    0.5,
                                    1e149,
                                    std::nextafter(1e149, 0.0),
                                    1e148,
                                    2e149,
                                    below150,
                                    -1.0,
                                    -2e150,
                                    5e-324,
                                    1e-300,
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN()};
    for (int32_t mult : {0, 1, 2, 3, 5, 2147483646, 2147483647}) {
        for (double m : edgeMantissas)
            out.emplace_back(mult, m);
    }
    for (int i = 0; i < 200; ++i) {
        double m = std::ldexp(static_cast<double>(rng.Next() >> 11), -53) * std::pow(10.0, rng.Below(152));
        out.emplace_back(rng.Below(4), rng.Below(5) == 0 ? -m : m);
    }
    // Read, not normalised: mantissas below 1 and negative ones above exponent 0.
    for (const char* text : {"0.5E+150", "0.00001E+300", "-5E+150", "-0.5E+450", "1E+150", "1E+149",
                             "0.999999E+150", "NaNE+150", "0E+300", "1e+151", "-1E+300"}) {
        ZBBigDouble v;
        if (ZBBigDouble::TryParse(text, v)) out.push_back(v);
    }
    return out;
}

TEST(ZBBigDoubleDifferential, OrderingsMatchLinedUpRules) {
    const std::vector<ZBBigDouble> values = OrderingValues();
    ASSERT_GT(values.size(), 300u);
    for (const ZBBigDouble& a : values) {
        for (const ZBBigDouble& b : values) {
            double x, y;
            int s = ReferenceCompare(a, b, x, y);
            bool gt = s != 0 ? s > 0 : x > y;
            bool ge = s != 0 ? s > 0 : x >= y;
            bool lt = s != 0 ? s < 0 : x < y;
            bool le = s != 0 ? s < 0 : x <= y;
            ASSERT_EQ(a.CompareTo(b), ReferenceCompareTo(a, b))
                << a.ToString_G7() << " vs " << b.ToString_G7();
            ASSERT_EQ(a > b, gt) << a.ToString_G7() << " > " << b.ToString_G7();
            ASSERT_EQ(a >= b, ge) << a.ToString_G7() << " >= " << b.ToString_G7();
            ASSERT_EQ(a < b, lt) << a.ToString_G7() << " < " << b.ToString_G7();
            ASSERT_EQ(a <= b, le) << a.ToString_G7() << " <= " << b.ToString_G7();
        }
    }
}

// Add and Subtract as the plain rules state them, step by step with branches: same exponent, one
// apart (the lower side divided by 1e150 once), two or more apart (one side unchanged, or zero).
ZBBigDouble ReferenceAddSub(ZBBigDouble a, const ZBBigDouble& b, bool subtract) {
    const int64_t d = int64_t{a.GetMult()} - b.GetMult();
    double x = a.GetValue();
    double y = b.GetValue();
    int32_t mult = a.GetMult();
    if (d >= 2) return a;
    if (d <= -2) return subtract ? ZBBigDouble::Zero : b;
    if (d == 1) y /= ZBBigDouble::MultBase;
    if (d == -1) {
        mult++;
        x /= ZBBigDouble::MultBase;
    }
    return ZBBigDouble(mult, subtract ? x - y : x + y);  // the constructor normalises
}

bool SameValue(const ZBBigDouble& a, const ZBBigDouble& b) {
    if (a.GetMult() != b.GetMult()) return false;
    if (std::isnan(a.GetValue())) return std::isnan(b.GetValue());
    return std::bit_cast<uint64_t>(a.GetValue()) == std::bit_cast<uint64_t>(b.GetValue());
}

// Every pair of the ordering values (normalised and read ones, zeros of both signs, infinities,
// NaN, exponents far apart and at the top of the range), both ways round.
TEST(ZBBigDoubleDifferential, AddAndSubtractMatchThePlainRules) {
    std::vector<ZBBigDouble> values = OrderingValues();
    for (const char* text : {"-0", "-0E+150", "-0E+450"}) {
        ZBBigDouble v;
        if (ZBBigDouble::TryParse(text, v)) values.push_back(v);
    }
    for (const ZBBigDouble& a : values) {
        for (const ZBBigDouble& b : values) {
            const ZBBigDouble sum = a + b;
            const ZBBigDouble want = ReferenceAddSub(a, b, false);
            ASSERT_TRUE(SameValue(sum, want))
                << a.GetMult() << ":" << a.GetValue() << " + " << b.GetMult() << ":" << b.GetValue()
                << " gives " << sum.GetMult() << ":" << sum.GetValue();
            const ZBBigDouble diff = a - b;
            const ZBBigDouble wantDiff = ReferenceAddSub(a, b, true);
            ASSERT_TRUE(SameValue(diff, wantDiff))
                << a.GetMult() << ":" << a.GetValue() << " - " << b.GetMult() << ":" << b.GetValue()
                << " gives " << diff.GetMult() << ":" << diff.GetValue();
            ZBBigDouble inPlace = a;
            inPlace += b;
            ASSERT_TRUE(SameValue(inPlace, want));
            ZBBigDouble self = a;
            self.Add(self);  // both sides the same object
            ASSERT_TRUE(SameValue(self, ReferenceAddSub(a, a, false)));
        }
    }
}

}  // namespace
