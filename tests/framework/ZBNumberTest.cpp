/*
 * Tests ZBNumber, an unsigned decimal number kept in groups of three digits, through in-place
 * arithmetic, text in both directions, conversion and comparison. Values come from the N helper or
 * from text and are read back as an integer or string. The text and conversion tests hold an
 * engine::LogCapture, because a refusal there gives zero and one logged error.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "framework/ZBNumber.h"

namespace {

ZBNumber N(uint64_t v) { return ZBNumber(v); }

TEST(ZBNumber, Arithmetic) {
    // 999 fills one group; adding 1 carries into a second. Subtracting 1 again must drop the
    // emptied top group, or GroupCount would stay at 2.
    ZBNumber a = N(999);
    a.Add(uint64_t{1});
    EXPECT_EQ(a.GroupCount(), 2u);
    EXPECT_EQ(a.GetUint64(), 1000u);
    a.Subtract(uint64_t{1});
    EXPECT_EQ(a.GroupCount(), 1u);
    EXPECT_EQ(a.GetUint64(), 999u);
    ZBNumber b = N(5);
    // 5 - 7 stops at zero instead of wrapping round.
    b.Subtract(uint64_t{7});
    EXPECT_TRUE(b.IsZero());
    ZBNumber c = N(999999);
    c.Multiply(uint64_t{999999});
    EXPECT_EQ(c.GetUint64(), 999998000001u);
    ZBNumber p = N(1000);
    p.Percentage(uint64_t{15});
    EXPECT_EQ(p.GetUint64(), 150u);
    ZBNumber q = N(7);
    // 7 * 15 / 100 is 1.05; the fraction is dropped.
    q.Percentage(uint64_t{15});
    EXPECT_EQ(q.GetUint64(), 1u);
    ZBNumber sum;
    // One more than uint64_t can hold, so the sum is checked as text.
    sum.Initialize_Add(N(18446744073709551615ull), N(1));
    EXPECT_EQ(sum.ToString_FullNumber(true), "18,446,744,073,709,551,616");
}

TEST(ZBNumber, Texts) {
    EXPECT_EQ(N(12034005).ToString_FullNumber(true), "12,034,005");
    EXPECT_EQ(N(12034005).ToString_FullNumber(false), "12034005");
    EXPECT_EQ(N(1500).ToString_Alphabet(), "1.5A");
    // 12.034 million is cut to one decimal, and its zero is still shown.
    EXPECT_EQ(N(12034005).ToString_Alphabet(), "12.0B");
    EXPECT_EQ(N(1500).ToString_Alphabet_3(), "1.500A");
    EXPECT_EQ(N(42).ToString_Alphabet(), "42");
}

TEST(ZBNumber, ReadsText) {
    engine::LogCapture log;
    for (const char* t : {"1.5A", "1.50A", "1.500a"})
        EXPECT_EQ(ZBNumber(std::string_view(t)).GetUint64(), 1500u) << t;
    EXPECT_EQ(ZBNumber(std::string_view("12.345B")).GetUint64(), 12345000u);
    EXPECT_EQ(ZBNumber(std::string_view("999B")).GetUint64(), 999000000u);
    EXPECT_EQ(ZBNumber(std::string_view("0001234")).GetUint64(), 1234u);
    EXPECT_EQ(log.CountErrors(), 0);
    for (const char* t : {"1.5005A", "1234A", "", "12-", "1.A", "A", "1.5.5A"}) {
        // Cleared for each text, so that the count below belongs to this text alone.
        log.Clear();
        EXPECT_TRUE(ZBNumber(std::string_view(t)).IsZero()) << t;
        EXPECT_EQ(log.CountErrors(), 1) << t;
    }
    EXPECT_TRUE(log.Contains("ZBNumber initialize_String error.. : 1.5.5A"));
}

TEST(ZBNumber, ConversionLimits) {
    engine::LogCapture log;
    EXPECT_EQ(N(3999999999u).GetUint32(), 3999999999u);
    EXPECT_EQ(log.CountErrors(), 0);
    // 3,999,999,999 still converts; 4,000,000,000 already gives 0 and an error.
    EXPECT_EQ(N(4000000000u).GetUint32(), 0u);
    EXPECT_TRUE(log.Contains(
        "ZBNumber.GetUint32() error : 4,000,000,000 is greater than GetUint32.MaxValue (4,294,967,295)"));
    EXPECT_EQ(N(18000000000000000000ull).GetUint64(), 0u);
    EXPECT_EQ(log.CountErrors(), 2);
}

TEST(ZBNumber, CompareAndRatio) {
    EXPECT_TRUE(N(1000) > N(999));
    EXPECT_TRUE(N(5) == N(5));
    EXPECT_EQ(ZBNumber::Compare(N(2000), N(2001)), -1);
    EXPECT_EQ(N(7).CompareTo(N(7)), 0);
    EXPECT_EQ(N(7).GetHashCode(), N(7).GetHashCode());
    EXPECT_FLOAT_EQ(N(500).GetRatioOf(N(1000)), 0.5f);
    EXPECT_FLOAT_EQ(N(5).GetRatioOf(N(0)), 1.0f);
    // 5 lies below the top two groups of 1,000,000, so the ratio is 0, not 0.000005.
    EXPECT_FLOAT_EQ(N(5).GetRatioOf(N(1000000)), 0.0f);
    // Only the top two groups of max take part: the 999 below them is not counted (0.5004995 in full).
    EXPECT_FLOAT_EQ(N(1000999).GetRatioOf(N(2000000)), 0.5f);
    EXPECT_FLOAT_EQ(N(999).GetRatioOf(N(2000)), 0.4995f);
    EXPECT_EQ(ZBNumber::getUL_MinNum(0), 1u);
    // The smallest number with three groups, 1,000,000.
    EXPECT_EQ(ZBNumber::getUL_MinNum(3), 1000000u);
    EXPECT_TRUE(ZBNumber(1.5).IsZero());
}

}  // namespace
