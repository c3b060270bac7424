#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "engine/LogCapture.h"
#include "framework/ZBNumberFormat.h"
#include "framework/ZBStringFormat.h"

namespace {

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(ZBNumberFormat, DoubleGolden) {
    const double inf = std::numeric_limits<double>::infinity();
    const DoubleCase cases[] = {
        // The general format: 15 digits by default, fixed or scientific by the decimal exponent.
        {12345678.0, "G7", "1.234568E+07"},
        {12345678.0, "", "12345678"},
        {1234.5, "G7", "1234.5"},
        {-250.0, "G7", "-250"},
        {0.00001, "G7", "1E-05"},
        {0.0001, "G7", "0.0001"},
        {1234567.0, "G7", "1234567"},
        {1234567.8, "G7", "1234568"},
        {2.5e20, "G7", "2.5E+20"},
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {1e15, "", "1E+15"},
        {123456789012345.0, "", "123456789012345"},
        {1.23456789012346e15, "", "1.23456789012346E+15"},
        {0.0, "G7", "0"},
        {-0.0, "", "0"},
        // Ties judged on the 15-digit decimal form, rounded away from zero.
        {1.0000015, "G7", "1.000002"},
        {1234566.5, "G7", "1234567"},
        {-1234566.5, "G7", "-1234567"},
        {inf, "G7", "Infinity"},
        {-inf, "", "-Infinity"},
        {std::nan(""), "n2", "NaN"},
        // Grouped formats.
        {1234567.0, "n0", "1,234,567"},
        {2.5, "n2", "2.50"},
        {1234.5, "n0", "1,235"},
        {2.675, "n2", "2.68"},
        {-1234.5, "N1", "-1,234.5"},
        {-0.001, "n2", "0.00"},
        {999.995, "n2", "1,000.00"},
        {0.5, "F0", "1"},
        {1.25, "F1", "1.3"},
        {0.125, "0.00", "0.13"},
        // Custom patterns.
        {2.5, "0", "3"},
        {3.14159, "0.00", "3.14"},
        {3.0, "0.0", "3.0"},
        {-3.0, "0.0", "-3.0"},
        {-0.001, "0.00", "0.00"},
        {5.0, "00", "05"},
        {123.0, "00", "123"},
        {0.5, "0.##", "0.5"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.256, "0%", "26%"},
        {12.0, "0'x'", "12x"},
        {-3.0, "0.0;(0.0)", "(3.0)"},
        {0.0, "0.0;(0.0);zero", "zero"},
        {0.001, "0.0;(0.0);zero", "zero"},
        {7.0, "0.0;(0.0);zero", "7.0"},
        {1500.0, "0,", "2"},
        {1.5, "0.0E+00", "1.5E+00"},
        {12345.0, "0.00E+0", "1.23E+4"},
        // Scientific standard format.
        {12345.0, "E2", "1.23E+004"},
        {0.25, "P0", "25 %"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ZBNumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
}

TEST(ZBNumberFormat, FloatUsesSevenDigits) {
    EXPECT_EQ(ZBNumberFormat::ToString(0.1f), "0.1");
    EXPECT_EQ(ZBNumberFormat::ToString(33.333332f), "33.33333");
    EXPECT_EQ(ZBNumberFormat::ToString(12345678.0f), "1.234568E+07");
    EXPECT_EQ(ZBNumberFormat::ToString(2.5f), "2.5");
    EXPECT_EQ(ZBNumberFormat::Format(1.005f, "0.00"), "1.01");  // 7-digit form 1.005000
    EXPECT_EQ(ZBNumberFormat::Format(1.005, "0.00"), "1.01");   // 15-digit form 1.00500000000000
}

TEST(ZBNumberFormat, IntegerGolden) {
    EXPECT_EQ(ZBNumberFormat::Format(5, "00"), "05");
    EXPECT_EQ(ZBNumberFormat::Format(-5, "00"), "-05");
    EXPECT_EQ(ZBNumberFormat::Format(7, "0000"), "0007");
    EXPECT_EQ(ZBNumberFormat::Format(12, "000"), "012");
    EXPECT_EQ(ZBNumberFormat::Format(-1, "D2"), "-01");
    EXPECT_EQ(ZBNumberFormat::Format(123, "D2"), "123");
    EXPECT_EQ(ZBNumberFormat::Format(255, "X2"), "FF");
    EXPECT_EQ(ZBNumberFormat::Format(10, "X2"), "0A");
    EXPECT_EQ(ZBNumberFormat::Format(10, "x"), "a");
    EXPECT_EQ(ZBNumberFormat::Format(-1, "X2"), "FFFFFFFF");
    EXPECT_EQ(ZBNumberFormat::Format(int16_t{-1}, "X"), "FFFF");
    EXPECT_EQ(ZBNumberFormat::Format(uint64_t{18446744073709551615ull}, "n0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(ZBNumberFormat::Format(1234567, "n0"), "1,234,567");
    EXPECT_EQ(ZBNumberFormat::Format(5, "n2"), "5.00");
    EXPECT_EQ(ZBNumberFormat::Format(5, "0.00"), "5.00");
    EXPECT_EQ(ZBNumberFormat::Format(int64_t{-9223372036854775807ll - 1}, ""), "-9223372036854775808");
    EXPECT_EQ(ZBNumberFormat::Format(true, ""), "True");
}

TEST(ZBNumberFormat, FormatNotForFractionsLogsAndFallsBack) {
    engine::LogCapture log;
    EXPECT_EQ(ZBNumberFormat::Format(2.5, "D2"), "2.5");
    EXPECT_EQ(log.CountErrors(), 1);
}

TEST(ZBStringFormat, Composite) {
    EXPECT_EQ(ZBStringFormat::Format("{0}", 5), "5");
    EXPECT_EQ(ZBStringFormat::Format("{1:00}:{0:00}", 7, 3), "03:07");
    EXPECT_EQ(ZBStringFormat::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(ZBStringFormat::Format("[{0,-5}]", "ab"), "[ab   ]");
    EXPECT_EQ(ZBStringFormat::Format("{{{0}}}", "x"), "{x}");
    EXPECT_EQ(ZBStringFormat::Format("x {0:n0}", uint64_t{1234567}), "x 1,234,567");
    EXPECT_EQ(ZBStringFormat::Format("{0}", 2.5f), "2.5");
    EXPECT_EQ(ZBStringFormat::Format("{0}", 0.1 + 0.2), "0.3");
    EXPECT_EQ(ZBStringFormat::Format("{0}", true), "True");
    EXPECT_EQ(ZBStringFormat::Format("{0}{1}", 'x', uint8_t{7}), "x7");
    EXPECT_EQ(ZBStringFormat::Format("{0:0}%", 12.5), "13%");
    EXPECT_EQ(ZBStringFormat::Format("{0}", ZBBigDouble(1, 2.5e20)), "2.5E+170");
    EXPECT_EQ(ZBStringFormat::Format("{0:0.00}", ZBBigDouble(1, 1.5)), "1.50E+150");
    EXPECT_EQ(ZBStringFormat::Format("{0}", ZBBigDouble(12345678.0)), "12345678");
    // Japanese text around the items passes through untouched.
    EXPECT_EQ(ZBStringFormat::Format("\xE3\x83\xAC\xE3\x83\x99\xE3\x83\xAB{0}", 3),
              "\xE3\x83\xAC\xE3\x83\x99\xE3\x83\xAB"
              "3");
}

TEST(ZBStringFormat, BrokenDataTextsNeverStopTheGame) {
    engine::LogCapture log;
    // A text asking for an argument nobody gives: the item stays empty, one error.
    EXPECT_EQ(ZBStringFormat::Format("{0} and {1} and {2}", 10), "10 and  and ");
    EXPECT_EQ(log.CountErrors(), 1);
    log.Clear();
    EXPECT_EQ(ZBStringFormat::Format("a } b", 1), "a } b");
    EXPECT_EQ(ZBStringFormat::Format("a {x} b", 1), "a {x} b");
    EXPECT_EQ(ZBStringFormat::Format("tail {0", 1), "tail {0");
    EXPECT_EQ(ZBStringFormat::Format("{0:00", 1), "{0:00");
    EXPECT_EQ(log.CountErrors(), 4);
    log.Clear();
    // Alignments up to a million pad; a larger one is a broken item.
    const std::string wide = ZBStringFormat::Format("{0,1000000}", 7);
    EXPECT_EQ(wide.size(), 1000000u);
    EXPECT_EQ(wide.back(), '7');
    EXPECT_EQ(wide.find_first_not_of(' '), 999999u);
    EXPECT_EQ(ZBStringFormat::Format("{0,-1000000}", "ab").size(), 1000000u);
    EXPECT_EQ(ZBStringFormat::Format("{0,0001000000}", 7).size(), 1000000u);
    EXPECT_EQ(log.CountErrors(), 0);
    EXPECT_EQ(ZBStringFormat::Format("[{0,1000001}]", 7), "[{0,1000001}]");
    EXPECT_EQ(log.CountErrors(), 1);
}

}  // namespace

namespace {

// The save form takes a short cut around the digit-by-digit path; both must agree everywhere,
// including at 7-digit ties and across the whole exponent range.
TEST(ZBNumberFormat, G7ShortCutAgreesWithDigitPath) {
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    auto next = [&seed]() {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        double v;
        switch (i % 4) {
            case 0: {  // any bit pattern
                uint64_t bits = next();
                std::memcpy(&v, &bits, sizeof v);
                break;
            }
            case 1:  // at and near 7-digit ties, inside and outside the 15-digit rounding
                if (next() % 2) {
                    double off = (static_cast<double>(next() % 2000) - 1000.0) * 1e-11;
                    v = (static_cast<double>(next() % 9000000 + 1000000) + 0.5 + off) *
                        std::pow(10.0, static_cast<int>(next() % 40) - 20);
                    break;
                }
                v = (static_cast<double>(next() % 9000000 + 1000000) + 0.5) *
                    std::pow(10.0, static_cast<int>(next() % 60) - 30);
                break;
            case 2:  // the economy's mantissas
                v = static_cast<double>(next() % 1000000000) * std::pow(10.0, static_cast<int>(next() % 150));
                break;
            default:  // short decimals
                v = static_cast<double>(next() % 100000) / 100.0;
                break;
        }
        if (next() % 2) v = -v;
        ASSERT_EQ(ZBNumberFormat::Format(v, "G7"), ZBNumberFormat::FormatReference(v, "G7")) << v;
        checked++;
    }
    EXPECT_EQ(checked, 200000);
}

}  // namespace

namespace {

// Exact decimal ties at the last digit kept round away from zero, where the C library rounds them to
// even: 15 digits for a double's default text, "n0", "n2" and custom patterns, 7 for a float's, and 17
// or 9 for "G17", "E16", "G9" and "R".
TEST(ZBNumberFormat, ExactTiesRoundAwayFromZero) {
    const DoubleCase doubles[] = {
        {100000000000000.5, "", "100000000000001"},
        {-100000000000000.5, "", "-100000000000001"},
        {100000000000000.5, "n0", "100,000,000,000,001"},
        {100000000000000.5, "n2", "100,000,000,000,001.00"},
        {123456789012344.5, "", "123456789012345"},
        {999999999999999.5, "", "1E+15"},
        {96190528875280.25, "", "96190528875280.3"},
        {96190528875280.25, "0.0", "96190528875280.3"},
        {12345678901234.25, "", "12345678901234.3"},
        {12345678901233.75, "", "12345678901233.8"},
        {10000000000000.25, "#,##0.00", "10,000,000,000,000.30"},
        {1.348297119140625, "", "1.34829711914063"},
        {642005146218105.625, "G17", "642005146218105.63"},
        {642005146218105.625, "E16", "6.4200514621810563E+014"},
        {642005146218105.625, "R", "642005146218105.63"},
        {-642005146218105.625, "G17", "-642005146218105.63"},
        // Not ties: the nearest digit wins either way.
        {123456789012344.25, "", "123456789012344"},
        {100000000000000.515625, "", "100000000000001"},
        {100000000000000.484375, "", "100000000000000"},
        // The save form: the 15-digit text first, then 7 digits, both away from zero.
        {1234566.5, "G7", "1234567"},
        {1234565.5, "G7", "1234566"},
    };
    for (const DoubleCase& c : doubles) {
        EXPECT_EQ(ZBNumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
    EXPECT_EQ(ZBNumberFormat::ToString(100000000000000.5), "100000000000001");

    struct FloatCase {
        float value;
        const char* format;
        const char* expected;
    };
    const FloatCase floats[] = {
        {1234566.5f, "", "1234567"},       {-1234566.5f, "", "-1234567"},
        {1234564.5f, "", "1234565"},       {1048576.125f, "G9", "1048576.13"},
        {1048576.125f, "R", "1048576.13"}, {2097152.25f, "n0", "2,097,152"},
        {8.125f, "0.00", "8.13"},          {1234564.5f, "n0", "1,234,565"},
    };
    for (const FloatCase& c : floats) {
        EXPECT_EQ(ZBNumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
    EXPECT_EQ(ZBNumberFormat::ToString(1234566.5f), "1234567");
}

// The digits of "E14" (15 significant) and "E16" (17) against the exact decimal expansion of each
// value rounded half away from zero by hand, on values made to sit on ties (whole numbers and
// fractions of 2^-k between 1e13 and 1e15), next to them, and anywhere.
TEST(ZBNumberFormat, DigitsFollowTheExactValue) {
    auto expected = [](double v, int digits) {
        char exact[800];
        std::snprintf(exact, sizeof exact, "%.*e", 780, std::fabs(v));
        std::string d;
        const char* e = std::strchr(exact, 'e');
        for (const char* q = exact; q < e; ++q)
            if (*q != '.') d += *q;
        int exp = std::atoi(e + 1);
        std::string kept = d.substr(0, static_cast<size_t>(digits));
        if (d[static_cast<size_t>(digits)] >= '5') {
            int i = digits - 1;
            while (i >= 0 && kept[static_cast<size_t>(i)] == '9')
                kept[static_cast<size_t>(i--)] = '0';
            if (i < 0) {
                kept = "1" + kept.substr(0, static_cast<size_t>(digits - 1));
                exp++;
            } else {
                kept[static_cast<size_t>(i)]++;
            }
        }
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%c.%sE%c%03d", v < 0 ? "-" : "", kept[0], kept.c_str() + 1,
                      exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        return std::string(buf);
    };
    uint64_t seed = 0x2545F4914F6CDD1Dull;
    auto next = [&seed]() {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    int ties = 0;
    for (int i = 0; i < 30000; ++i) {
        double v;
        switch (i % 3) {
            case 0:  // between 1e13 and 1e15 with a fraction of 1/2, 1/4, 3/4 or 1/8 steps
                v = static_cast<double>(next() % 990000000000000ull + 10000000000000ull) +
                    static_cast<double>(next() % 8) / 8.0;
                break;
            case 1: {  // 16 or 18 significant digits ending in 5, where exactly representable
                uint64_t m = (next() % 90000000000000ull + 10000000000000ull) * 10 + 5;
                v = static_cast<double>(m) / static_cast<double>(1ull << (next() % 12));
                break;
            }
            default: {
                uint64_t bits = next() & 0x7FEFFFFFFFFFFFFFull;
                std::memcpy(&v, &bits, sizeof v);
                break;
            }
        }
        if (next() % 2) v = -v;
        if (v == 0.0) continue;
        const std::string e15 = expected(v, 15);
        ASSERT_EQ(ZBNumberFormat::Format(v, "E14"), e15) << std::hexfloat << v;
        ASSERT_EQ(ZBNumberFormat::Format(v, "E16"), expected(v, 17)) << std::hexfloat << v;
        char even[64];
        std::snprintf(even, sizeof even, "%.14e", v);
        if (std::string(even).substr(0, 16) != e15.substr(0, 16)) ties++;
    }
    // The workload does reach ties, where the C library's own rounding differs.
    EXPECT_GT(ties, 100);
}

}  // namespace
