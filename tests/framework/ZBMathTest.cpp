/*
 * Checks the number and duration texts of ZBMath against fixed strings, and the parser that reads
 * letter units back into a ZBBigDouble. Units are powers of 1000 lettered like spreadsheet
 * columns: A is 1000, Z is 1000^26, AA is 1000^27. The first argument of ZBBigDouble counts
 * factors of 1e150 on top of the value. Duration words come from the installed ZBFrameworkHooks,
 * shared state that the fixture sets before its test and clears afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/ZBFrameworkHooks.h"
#include "framework/ZBMath.h"

namespace {

TEST(ZBMath, LetterUnits) {
    struct Case {
        double value;
        const char* text;
    };
    // Ties go to the even digit: 2.5 gives "2", 1250 gives "1.2A" and 1350 gives "1.4A". Rounding
    // can carry into the next unit: 999960 is 999.96A, which would round to 1000.0A and so becomes
    // "1.0B".
    const Case cases[] = {
        {0.0, "0"},       {0.0005, "0"},       {0.5, "0"},         {0.7, "1"},       {999.4, "999"},
        {1234, "1.2A"},   {1250, "1.2A"},      {1350, "1.4A"},     {1450, "1.4A"},   {999940, "999.9A"},
        {999960, "1.0B"}, {12345678, "12.3B"}, {2e81, "2.0AA"},    {-1234, "-1.2A"}, {1000, "1.0A"},
        {2.5, "2"},       {1e78, "1.0Z"},      {1.5e156, "1.5AZ"}, {1e159, "1.0BA"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZBMath::ToAlphabetNumber(c.value), c.text) << c.value;
    EXPECT_EQ(ZBMath::ToAlphabetNumber(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(ZBMath::ToAlphabetNumber(std::nan("")), "0");
    // 1e150 is 1000^50, and 50 = 26 + 24 gives A followed by the 24th letter, X.
    EXPECT_EQ(ZBMath::ToAlphabetNumber(ZBBigDouble(1, 1.0)), "1.0AX");
    EXPECT_EQ(ZBMath::ToAlphabetNumber(uint32_t{1234}), "1.2A");
    EXPECT_EQ(ZBMath::ToAlphabetNumber(uint64_t{999}), "999");
    EXPECT_EQ(ZBMath::AlphabetUnit(702), "ZZ");
    EXPECT_EQ(ZBMath::AlphabetUnit(703), "[A");  // past ZZ in character order
    EXPECT_EQ(ZBMath::AlphabetUnit(27), "AA");
    EXPECT_EQ(ZBMath::AlphabetUnit(52), "AZ");
    EXPECT_EQ(ZBMath::AlphabetUnit(53), "BA");
}

TEST(ZBMath, CommaForms) {
    EXPECT_EQ(ZBMath::ToCommaNumber(12.25), "12.25");
    // Here the tie rounds away from zero, unlike in the letter form, and the fraction is dropped;
    // 12.25 keeps its decimals.
    EXPECT_EQ(ZBMath::ToCommaNumber(1000.5), "1,001");
    EXPECT_EQ(ZBMath::ToCommaNumber(12.0), "12");
    EXPECT_EQ(ZBMath::ToCommaNumber(uint64_t{1234567}), "1,234,567");
    EXPECT_EQ(ZBMath::ToCommaNumberOrAlphabetNum(9999999.0), "9,999,999");
    // The switch to letters comes at exactly 10,000,000; the Big form below waits until
    // 1,000,000,000,000.
    EXPECT_EQ(ZBMath::ToCommaNumberOrAlphabetNum(10000000.0), "10.0B");
    EXPECT_EQ(ZBMath::ToCommaNumberOrAlphabetNum(uint64_t{9999999}), "9,999,999");
    EXPECT_EQ(ZBMath::ToCommaNumberOrAlphabetNum(uint64_t{10000000}), "10.0B");
    EXPECT_EQ(ZBMath::ToCommaNumberOrAlphabetNum(ZBBigDouble(9999999.0)), "9,999,999");
    EXPECT_EQ(ZBMath::ToCommaNumberOrAlphabetNum(ZBBigDouble(1, 1.0)), "1.0AX");
    EXPECT_EQ(ZBMath::ToCommaNumberOrAlphabetNumBig(999999999999.0), "999,999,999,999");
    EXPECT_EQ(ZBMath::ToCommaNumberOrAlphabetNumBig(1000000000000.0), "1.0D");
    EXPECT_EQ(ZBMath::ToIntNumber(12.9), "12");
    // Rounds down rather than towards zero. With a nonzero multiplier, as in the next line, the
    // result is scientific text instead.
    EXPECT_EQ(ZBMath::ToIntNumber(-0.5), "-1");
    EXPECT_EQ(ZBMath::ToIntNumber(ZBBigDouble(1, 2.5)), "2.5E+150");
    EXPECT_EQ(ZBMath::ToIntNumber(ZBBigDouble(12345678.9)), "12345678");
}

class ZBMathDuration : public ::testing::Test {
protected:
    // The tables' duration words.
    struct Units : ZBFrameworkHooks {
        std::string GetText(std::string_view key) override {
            if (key == "HOUR") return "h";
            if (key == "MINUTE") return "m";
            if (key == "SECOND") return "s";
            return "";
        }
    } m_units;
    void SetUp() override { ZBFrameworkHooks::Install(&m_units); }
    // Must run before m_units is destroyed with the fixture, or the hooks would point to a dead
    // object. It also lets DurationWordsDefaultToTheirKeys see the defaults.
    void TearDown() override { ZBFrameworkHooks::Install(nullptr); }
};

// Fractions of a second are cut, and the short form skips zero parts unless the whole time is
// zero. The saturated value is 2147483647 seconds: 596523 hours leave 847 seconds, or 14m 7s. The
// full forms keep zero parts below the largest unit, and the _2 form pads seconds to two digits.
// 7300 seconds shows only its hours as a buff time.
TEST_F(ZBMathDuration, Texts) {
    EXPECT_EQ(ZBMath::ToStringFromSecond(3725.0f), "1h 2m 5s");
    EXPECT_EQ(ZBMath::ToStringFromSecond(3600.0f), "1h");
    EXPECT_EQ(ZBMath::ToStringFromSecond(59.9f), "59s");
    EXPECT_EQ(ZBMath::ToStringFromSecond(0.4f), "0s");
    EXPECT_EQ(ZBMath::ToStringFromSecond(-5.0f), "");
    EXPECT_EQ(ZBMath::ToStringFromSecond(1e20f), "596523h 14m 7s");  // saturated, not undefined
    EXPECT_EQ(ZBMath::ToFullStringFromSecond(3600.0f), "1h 0m 0s");
    EXPECT_EQ(ZBMath::ToFullStringFromSecond(65.0f), "1m 5s");
    EXPECT_EQ(ZBMath::ToFullStringFromSecond(0.0f), "0s");
    EXPECT_EQ(ZBMath::ToFullStringFromSecond_2(3605.0f), "1h 0m 05s");
    EXPECT_EQ(ZBMath::ToStringFromSecond_BuffTime(125.0f), "02:05");
    EXPECT_EQ(ZBMath::ToStringFromSecond_BuffTime(7300.0f), "2h");
}

TEST(ZBMath, DurationWordsDefaultToTheirKeys) {
    EXPECT_EQ(ZBMath::ToStringFromSecond(61.0f), "1MINUTE 1SECOND");
}

TEST(ZBMath, ReadsLetterUnits) {
    struct Case {
        const char* text;
        bool ok;
        int32_t mult;
        double value;
    };
    // 3AX is 3e150, so it moves into the multiplier as 1 with value 3. Letters must be capitals
    // and need a number in front.
    const Case cases[] = {
        {"1.5A", true, 0, 1500.0}, {"2.5", true, 0, 2.5},   {"1,500", true, 0, 1500.0},
        {"3AX", true, 1, 3.0},     {"none", false, 0, 0.0}, {"AA", false, 0, 0.0},
        {"A", false, 0, 0.0},      {"1.5a", false, 0, 0.0}, {"", false, 0, 0.0},
    };
    for (const Case& c : cases) {
        // Starts at One so that the failing cases prove the output is overwritten with zero.
        ZBBigDouble v = ZBBigDouble::One;
        EXPECT_EQ(ZBMath::TryParseAlphabetNumber(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v.GetMult(), c.mult) << c.text;
        EXPECT_DOUBLE_EQ(v.GetValue(), c.value) << c.text;
    }
    ZBBigDouble v;
    ASSERT_TRUE(ZBMath::TryParseAlphabetNumber("12AB", v));
    EXPECT_DOUBLE_EQ(v.GetValue(), 1.2e85);
    // CY is unit 3 * 26 + 25 = 103. The parse still returns true, so success does not promise a
    // finite value.
    ASSERT_TRUE(ZBMath::TryParseAlphabetNumber("1CY", v));  // 1000^103 is infinite as a double
    EXPECT_TRUE(std::isinf(v.GetValue()));
}

}  // namespace
