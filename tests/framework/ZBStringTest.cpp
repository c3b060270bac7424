#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/ZBEnum.h"
#include "framework/ZBRound.h"
#include "framework/ZBString.h"

namespace {

TEST(ZBString, SplitKeepsEmptyFields) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ZBString::Split("", ';'), V{""});
    EXPECT_EQ(ZBString::Split("a;;b", ';'), (V{"a", "", "b"}));
    EXPECT_EQ(ZBString::Split("ATK 5;", ';'), (V{"ATK 5", ""}));
    EXPECT_EQ(ZBString::Split(";", ';'), (V{"", ""}));
    using W = std::vector<std::string_view>;
    EXPECT_EQ(ZBString::SplitView("a = b = c", '=', 2, true), (W{"a ", " b = c"}));
    EXPECT_EQ(ZBString::SplitView("=key", '=', 2, true), (W{"key"}));
    EXPECT_EQ(ZBString::SplitView("key=", '=', 2, true), (W{"key"}));
    EXPECT_EQ(ZBString::SplitView("a==b", '=', 2, true), (W{"a", "b"}));
    EXPECT_EQ(ZBString::SplitView("==", '=', 2, true), W{});
    // A count of 1 is the whole text, whatever the options; 0 is nothing.
    EXPECT_EQ(ZBString::SplitView(";;a", ';', 1, true), W{";;a"});
    EXPECT_EQ(ZBString::SplitView(";;a", ';', 1, false), W{";;a"});
    EXPECT_EQ(ZBString::SplitView(";", ';', 1, true), W{";"});
    EXPECT_EQ(ZBString::SplitView("", ';', 1, false), W{""});
    EXPECT_EQ(ZBString::SplitView("", ';', 1, true), W{});
    EXPECT_EQ(ZBString::SplitView("a;b", ';', 0, false), W{});
    EXPECT_EQ(ZBString::SplitView(";a;;b;c", ';', 2, true), (W{"a", "b;c"}));
    EXPECT_EQ(ZBString::SplitView("a;b;c", ';', 2, false), (W{"a", "b;c"}));
}

TEST(ZBString, TrimUsesUnicodeWhiteSpace) {
    EXPECT_EQ(ZBString::Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(ZBString::Trim("\xE3\x80\x80wide\xE3\x80\x80"), "wide");  // ideographic space
    EXPECT_EQ(ZBString::Trim("\xC2\xA0x\xC2\x85"), "x");                // no-break space, next line
    EXPECT_EQ(ZBString::Trim("\xEF\xBB\xBFx"), "\xEF\xBB\xBFx");        // a byte-order mark is no space
    EXPECT_EQ(ZBString::Trim("   "), "");
    EXPECT_EQ(ZBString::Trim("\xE3\x81\x82"), "\xE3\x81\x82");
}

TEST(ZBString, Utf16Units) {
    EXPECT_EQ(ZBString::Utf16Length("abc"), 3u);
    EXPECT_EQ(ZBString::Utf16Length("\xE3\x81\x82\xE3\x81\x84"), 2u);  // two kana
    EXPECT_EQ(ZBString::Utf16Length("\xF0\x9F\x98\x80"), 2u);          // one emoji: a surrogate pair
    EXPECT_EQ(ZBString::Utf16Substring("\xE3\x81\x82\xE3\x81\x84z", 1, 1), "\xE3\x81\x84");
    EXPECT_EQ(ZBString::Utf16Substring("abc", 1), "bc");
    EXPECT_EQ(ZBString::Utf16Substring("abc", 5, 2), "");
    EXPECT_EQ(ZBString::Utf16Substring("abc", 2, 99), "c");
    EXPECT_EQ(ZBString::FromUtf16(ZBString::ToUtf16("x\xF0\x9F\x98\x80y")), "x\xF0\x9F\x98\x80y");
}

// One U+FFFD per maximal ill-formed subsequence: a truncated character is one, bytes that can never
// start or continue one are one each.
TEST(ZBString, Utf8RepairPerMaximalSubpart) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        const char* bytes;
        std::string expected;
        size_t units;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         "a" + r + "b", 3},
        {"\xE2\x82", r, 1},  // a truncated euro sign, at the end
        {"\xE2\x82"
         "x",
         r + "x", 2},            // and before another character
        {"\xF0\x9F\x98", r, 1},  // a truncated emoji
        {"\xF0\x9F\x98\xE3\x81\x82", r + "\xE3\x81\x82", 2},
        {"\xE0\xA0", r, 1},                      // the lowest three-byte start
        {"\xE0\x80\x80", r + r + r, 3},          // overlong: E0 takes A0..BF only
        {"\xED\xA0\x80", r + r + r, 3},          // a surrogate: ED takes 80..9F only
        {"\xF4\x90\x80\x80", r + r + r + r, 4},  // past U+10FFFF
        {"\xC0\xAF", r + r, 2},                  // C0 and C1 never start a character
        {"\x80\x80", r + r, 2},                  // lone continuation bytes
        {"\xF1\x80\x80"
         "\xE3\x81\x82",
         r + "\xE3\x81\x82", 2},
        {"\xEF\xBF\xBD", r, 1},  // a real U+FFFD stays one
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZBString::DecodeUtf8(c.bytes), c.expected) << c.bytes;
        EXPECT_EQ(ZBString::Utf16Length(c.bytes), c.units) << c.bytes;
        EXPECT_EQ(ZBString::Utf16Length(ZBString::DecodeUtf8(c.bytes)), c.units) << c.bytes;
    }
}

TEST(ZBRound, TiesToEvenAndSaturatingCasts) {
    EXPECT_EQ(ZBRound::RoundToEven(2.5), 2.0);
    EXPECT_EQ(ZBRound::RoundToEven(3.5), 4.0);
    EXPECT_EQ(ZBRound::RoundToEven(-2.5), -2.0);
    EXPECT_EQ(ZBRound::RoundToInt(7.5f), 8);
    EXPECT_EQ(ZBRound::RoundToInt(2.5f), 2);
    EXPECT_EQ(ZBRound::TruncToInt32(-3.9), -3);
    EXPECT_EQ(ZBRound::TruncToInt32(1e20), 2147483647);
    EXPECT_EQ(ZBRound::TruncToInt32(-1e20), -2147483647 - 1);
    EXPECT_EQ(ZBRound::TruncToInt32(std::nan("")), 0);
    EXPECT_EQ(ZBRound::TruncToUInt32(-5.0), 0u);
    EXPECT_EQ(ZBRound::TruncToUInt64(1e30), 18446744073709551615ull);
    EXPECT_EQ(ZBRound::TruncToInt64(9.3e18), INT64_MAX);
    uint64_t u = 7;
    EXPECT_TRUE(ZBRound::ConvertToUInt64(2.5, u));
    EXPECT_EQ(u, 2u);
    EXPECT_TRUE(ZBRound::ConvertToUInt64(-0.4, u));
    EXPECT_EQ(u, 0u);
    EXPECT_FALSE(ZBRound::ConvertToUInt64(-0.6, u));
    // The game relies on unsigned 32-bit products wrapping.
    uint32_t a = 70000, b = 70000;
    EXPECT_EQ(a * b, 605032704u);
}

enum class eFruit { Apple = 0, check_gold = 1, Pear = 7 };
ZB_ENUM_ENTRIES_AT_NAMESPACE(eFruit, {"Apple", 0}, {"check_gold", 1}, {"Pear", 7})

// A table class declares the names of its nested enum in the class itself.
class TableWithEnum {
public:
    enum class eStoreType { gem = 0, gold = 1 };
    ZB_ENUM_ENTRIES(eStoreType, {"gem", 0}, {"gold", 1})
};

TEST(ZBEnum, NestedEnumNames) {
    TableWithEnum::eStoreType t{};
    EXPECT_TRUE(ZBEnum::TryParse("GOLD", true, t));
    EXPECT_EQ(t, TableWithEnum::eStoreType::gold);
    EXPECT_EQ(ZBEnum::Name(TableWithEnum::eStoreType::gem), "gem");
}

TEST(ZBEnum, ParseAndNames) {
    eFruit f = eFruit::Pear;
    EXPECT_TRUE(ZBEnum::TryParse(" CHECK_Gold ", true, f));
    EXPECT_EQ(f, eFruit::check_gold);
    EXPECT_FALSE(ZBEnum::TryParse("CHECK_Gold", false, f));
    EXPECT_TRUE(ZBEnum::TryParse("12", true, f));  // numbers are taken as they are
    EXPECT_EQ(static_cast<int>(f), 12);
    EXPECT_FALSE(ZBEnum::TryParse("", true, f));
    EXPECT_FALSE(ZBEnum::TryParse("Banana", true, f));
    EXPECT_EQ(ZBEnum::Name(eFruit::Pear), "Pear");
    EXPECT_EQ(ZBEnum::Name(static_cast<eFruit>(3)), "3");
}

}  // namespace
