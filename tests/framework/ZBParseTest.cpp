/*
 * Tests the ZBParse text-to-value functions, mostly with tables that pair a text with the expected
 * success flag and value. Each function returns whether it accepted the text and writes the value
 * through a reference, so both are checked. A failed numeric parse must leave zero behind. White
 * space around a number is allowed, and grouping commas are accepted for doubles but not for
 * integers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ZBParse.h"

namespace {

TEST(ZBParse, Integers) {
    struct Case {
        const char* text;
        bool ok;
        int64_t value;
    };
    // Both ends of the range are covered: -2147483648 is accepted, while 2147483648 is refused
    // rather than wrapped to a negative number.
    const Case int32Cases[] = {{"12", true, 12},
                               {" -7 ", true, -7},
                               {"+3", true, 3},
                               {"2147483647", true, 2147483647},
                               {"-2147483648", true, -2147483648ll},
                               {"2147483648", false, 0},
                               {"1.5", false, 0},
                               {"", false, 0},
                               {"-", false, 0},
                               {"1 2", false, 0},
                               {"0x10", false, 0},
                               {"1,000", false, 0},
                               {"\t5\r\n", true, 5}};
    for (const Case& c : int32Cases) {
        // Starts at 99 so that a failed parse is seen to write 0 instead of leaving the old value.
        int32_t v = 99;
        EXPECT_EQ(ZBParse::TryParseInt32(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    uint32_t u = 9;
    EXPECT_TRUE(ZBParse::TryParseUInt32("4294967295", u));
    EXPECT_EQ(u, 4294967295u);
    EXPECT_FALSE(ZBParse::TryParseUInt32("4294967296", u));  // no wrap
    EXPECT_FALSE(ZBParse::TryParseUInt32("-1", u));          // no minus for unsigned
    EXPECT_EQ(u, 0u);
    // A minus is accepted here because the value is still zero.
    EXPECT_TRUE(ZBParse::TryParseUInt32("-0", u));
    uint64_t ul = 0;
    EXPECT_TRUE(ZBParse::TryParseUInt64("18446744073709551615", ul));
    EXPECT_EQ(ul, 18446744073709551615ull);
    EXPECT_FALSE(ZBParse::TryParseUInt64("18446744073709551616", ul));
    int64_t l = 0;
    EXPECT_TRUE(ZBParse::TryParseInt64("-9223372036854775808", l));
    EXPECT_EQ(l, INT64_MIN);
    EXPECT_FALSE(ZBParse::TryParseInt64("9223372036854775808", l));
}

TEST(ZBParse, Doubles) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Commas count only after a digit: "1,2,3" reads as 123, but ",5" fails. Too large a value
    // (1e309) fails with 0, while too small a one (1e-400) succeeds as 0. The word Infinity is
    // accepted, inf is not.
    const Case cases[] = {
        {"2.5", true, 2.5},
        {" -2.5 ", true, -2.5},
        {"+1e3", true, 1000.0},
        {"1E-05", true, 1e-05},
        {"1,234.5", true, 1234.5},
        {"1,2,3", true, 123.0},
        {",5", false, 0.0},
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"1e", false, 0.0},
        {"1e+", false, 0.0},
        {"abc", false, 0.0},
        {"0x10", false, 0.0},
        {"inf", false, 0.0},
        {"nan", false, 0.0},
        {"1e309", false, 0.0},
        {"-1e309", false, 0.0},
        {"1e-400", true, 0.0},
        {"", false, 0.0},
        {"1.5.2", false, 0.0},
        {"1 000", false, 0.0},
        {"Infinity", true, HUGE_VAL},
        {"-Infinity", true, -HUGE_VAL},
    };
    for (const Case& c : cases) {
        double v = 99;
        EXPECT_EQ(ZBParse::TryParseDouble(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    // Kept out of the table because NaN is not equal to itself, so EXPECT_EQ could not pass.
    double nan = 0;
    EXPECT_TRUE(ZBParse::TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
    float f = 1;
    EXPECT_TRUE(ZBParse::TryParseFloat("0.1", f));
    EXPECT_EQ(f, 0.1f);
    EXPECT_FALSE(ZBParse::TryParseFloat("1e39", f));  // beyond float: fails
    EXPECT_EQ(f, 0.0f);
    // As a double this text is slightly above the largest float, yet it rounds to it. The range
    // has to be judged after rounding.
    EXPECT_TRUE(ZBParse::TryParseFloat("3.4028235e38", f));
}

TEST(ZBParse, Bool) {
    bool b = false;
    // Letter case and surrounding spaces are ignored; 1 and yes are not taken as true.
    EXPECT_TRUE(ZBParse::TryParseBool(" TRUE ", b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(ZBParse::TryParseBool("false", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(ZBParse::TryParseBool("1", b));
    EXPECT_FALSE(ZBParse::TryParseBool("yes", b));
}

}  // namespace
