/*
 * Checks the typed readers of QJNetwork_Reply against small JSON literals parsed in each test:
 * integer conversion, fallback to the caller's default, key order and the masked debug text. The
 * readers are static, and so are the record of errors already logged and the debug switch, so the
 * fixture resets both around each test. Logged errors are counted through an engine::LogCapture
 * that is alive while the reads run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/LogCapture.h"
#include "network/QJNetwork_Reply.h"

namespace {

using R = QJNetwork_Reply;

class ReplyTest : public ::testing::Test {
protected:
    // An error is logged once per call site, so a site that had already reported, as in a repeated
    // run within one process, would stay silent and the counts would fall short.
    void SetUp() override { R::ForgetLoggedErrors(); }
    void TearDown() override { R::SetDebugLogging(false); }
};

TEST_F(ReplyTest, IntegersFollowTheWireRules) {
    const R::Dict d = R::Dict::parse(R"({"neg": -1, "big": 18446744073709551615, "hi": 9223372036854775808,
        "wide": 4294967298, "small": 7, "f": 2.5, "t": "12"})");
    EXPECT_EQ(R::GetInt64(d, "neg"), -1);
    EXPECT_EQ(R::GetUInt64(d, "neg"), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(R::GetUInt64(d, "big"), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(R::GetUInt64(d, "hi"), 9223372036854775808ull);
    // 2^63 does not fit a signed 64-bit integer; its bit pattern is kept, which reads as the
    // minimum.
    EXPECT_EQ(R::GetInt64(d, "hi"), std::numeric_limits<int64_t>::min());
    // 32-bit fields take the low 32 bits; the saturating forms clamp.
    EXPECT_EQ(R::GetUInt32(d, "wide"), 2u);
    EXPECT_EQ(R::GetUInt32(d, "neg"), 0xFFFFFFFFu);
    EXPECT_EQ(R::GetInt32(d, "neg"), -1);
    EXPECT_EQ(R::GetUInt32Saturated(d, "wide"), 0xFFFFFFFFu);
    EXPECT_EQ(R::GetUInt32Saturated(d, "neg"), 0u);
    EXPECT_EQ(R::GetInt32Saturated(d, "big"), std::numeric_limits<int32_t>::max());
    // The clamp has to see the unsigned value: clamping the result of GetInt64, which is negative
    // here, would give the int32 minimum instead.
    EXPECT_EQ(R::GetInt32Saturated(d, "hi"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(R::GetUInt32Saturated(d, "small"), 7u);
    EXPECT_DOUBLE_EQ(R::GetDouble(d, "f"), 2.5);
    EXPECT_DOUBLE_EQ(R::GetDouble(d, "small"), 7.0);
    // A float or a text is not an integer.
    EXPECT_EQ(R::GetInt64(d, "f", 5), 5);
    EXPECT_EQ(R::GetUInt64(d, "t", 9), 9u);
}

TEST_F(ReplyTest, MissingOrWrongTypeKeepsTheDefaultAndLogsOncePerSite) {
    const R::Dict d = R::Dict::parse(R"({"b": true, "s": "x", "n": null, "l": [1], "o": {"a": 1}})");
    engine::LogCapture log;
    // The loop keeps the three reads at one call site; written out as three calls they would be
    // three sites.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(R::GetString(d, "b", "def"), "def");  // one site, three reads: one error
    }
    EXPECT_EQ(log.CountErrors(), 1);
    EXPECT_TRUE(log.Contains("[b] is boolean, expected string"));
    EXPECT_FALSE(R::GetBool(d, "n"));  // null is a wrong type too
    EXPECT_TRUE(R::GetBool(d, "missing", true));
    EXPECT_EQ(log.CountErrors(), 3);
    EXPECT_TRUE(log.Contains("missing [missing]"));
    EXPECT_TRUE(R::GetList(d, "o").empty());
    EXPECT_TRUE(R::GetDict(d, "l").empty());
    EXPECT_EQ(R::GetList(d, "l").size(), 1u);
    EXPECT_EQ(R::GetInt64(R::Dict(), "a", 4), 4);  // no dictionary at all
    // Three earlier errors plus GetList on an object, GetDict on a list and the read from an empty
    // dictionary; the matching GetList adds none.
    EXPECT_EQ(log.CountErrors(), 6);
    // The optional-key forms never log.
    log.Clear();
    EXPECT_EQ(R::FindList(d, "o"), nullptr);
    EXPECT_EQ(R::FindDict(d, "missing"), nullptr);
    EXPECT_NE(R::FindDict(d, "o"), nullptr);
    // Has tests for the key, not for a usable value, so a null entry counts as present.
    EXPECT_TRUE(R::Has(d, "n"));
    EXPECT_TRUE(R::IsNull(d, "n"));
    EXPECT_FALSE(R::IsNull(d, "s"));
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(ReplyTest, DictionariesKeepDocumentOrder) {
    const R::Dict d = R::Dict::parse(R"({"z": 1, "a": 2, "m": 3})");
    std::string order;
    for (auto it = d.begin(); it != d.end(); ++it)
        order += it.key();
    // A container sorted by key would give "amz".
    EXPECT_EQ(order, "zam");
}

TEST_F(ReplyTest, DebugTextMasksSecretsAndIsSilentWhenOff) {
    const R::Dict d =
        R::Dict::parse(R"({"session": "SESSION-TEXT", "n": 3, "inner": {"secretKey": "KEY-TEXT", "ok": true},
        "list": [1, "two"], "nil": null})");
    // The text is built with logging off; the switch only governs DebugDump. Masking also reaches
    // keys in nested dictionaries.
    const std::string text = R::ToDebugText("", d);
    EXPECT_EQ(
        text,
        "session : [hidden]\nn : 3\ninner : \n   secretKey : [hidden]\n   ok : True\nlist : \n  [list] 1\n  "
        "[list] two\nnil : [Type unknown]");
    engine::LogCapture log;
    R::DebugDump(d);
    EXPECT_TRUE(log.Entries().empty());
    R::SetDebugLogging(true);
    R::DebugDump(d);
    // ASSERT stops the test here, because the next lines index the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message.find("SESSION-TEXT"), std::string::npos);
    EXPECT_EQ(log.Entries()[0].message.find("KEY-TEXT"), std::string::npos);
}

}  // namespace
