// The rich-text tags as texts use them, and names from other players that must show as typed.

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

std::string Describe(const std::vector<RichTextRun>& runs) {
    std::string s;
    for (const auto& r : runs) {
        s += "[" + r.text + "|" + std::to_string(r.color.R8()) + "," + std::to_string(r.color.A8()) + "|" +
             std::to_string(r.size) + "]";
    }
    return s;
}

TEST(RichTextTest, TagsSplitIntoStyledRuns) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "[plain|255,255|20]"},
        {"a<color=#80A3F5FF>b</color>c", "[a|255,255|20][b|128,255|20][c|255,255|20]"},
        {"<color=#FF000080>half</color>", "[half|255,128|20]"},
        {"<color=#00FF00>rgb</color>", "[rgb|0,255|20]"},
        {"<size=30>big<color=#000000FF>dark</color></size>", "[big|255,255|30][dark|0,255|30]"},
        {"<color=#FF0000FF><color=#000000FF>in</color>out</color>", "[in|0,255|20][out|255,255|20]"},
        // Kept as typed: bad colour, unknown tag, lone closers, unterminated tag.
        {"<color=red>x</color>", "[<color=red>x</color>|255,255|20]"},
        {"<b>x</b>", "[<b>x</b>|255,255|20]"},
        {"a</color>b", "[a</color>b|255,255|20]"},
        {"1 < 2 <color=#", "[1 < 2 <color=#|255,255|20]"},
        {"<size=0>x</size>", "[<size=0>x</size>|255,255|20]"},
        {"<size=9999999999>x</size>", "[<size=9999999999>x</size>|255,255|20]"},
        // An unclosed colour runs to the end.
        {"<color=#000000FF>rest", "[rest|0,255|20]"},
        {"", ""},
    };
    std::vector<RichTextRun> runs;
    for (const auto& c : cases) {
        RichText::Parse(c.in, Color::White(), 20, &runs);
        EXPECT_EQ(Describe(runs), c.out) << c.in;
    }
    EXPECT_EQ(RichText::Strip("ゴールド <color=#FFD700FF>1,234A</color>"), "ゴールド 1,234A");
    // A tagged run keeps its own colour when drawn, so even a white tag stays a run of its own.
    RichText::Parse("a<color=#FFFFFFFF>b</color>", Color::White(), 20, &runs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FALSE(runs[0].tagged);
    EXPECT_TRUE(runs[1].tagged);
}

TEST(RichTextTest, PlainTextShowsAPlayersTagsAsTyped) {
    Text t;
    t.SetText("<color=#FF0000FF>Boss</color>");
    EXPECT_EQ(t.VisibleText(), "Boss");
    const uint64_t v = t.Version();
    t.SetPlainText("<color=#FF0000FF>Boss</color>");
    EXPECT_EQ(t.VisibleText(), "<color=#FF0000FF>Boss</color>");
    EXPECT_GT(t.Version(), v);
    // Colour is applied when drawing: changing it does not ask for the text to be drawn again.
    const uint64_t v2 = t.Version();
    t.SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(t.Version(), v2);
    t.SetText("<color=#FF0000FF>Boss</color>");  // same text
    EXPECT_EQ(t.Version(), v2);
    t.m_nFontSize = 40;  // fields set directly count too
    EXPECT_GT(t.Version(), v2);
}

TEST(RichTextTest, PreferredWidthCountsWideAndNarrowCharacters) {
    Text t;
    t.m_nFontSize = 20;
    t.SetText("ab");
    EXPECT_FLOAT_EQ(t.PreferredWidth(), 20.0f);
    t.SetText("体力");
    EXPECT_FLOAT_EQ(t.PreferredWidth(), 40.0f);
    t.SetText("ab\n体力の");  // the widest line
    EXPECT_FLOAT_EQ(t.PreferredWidth(), 60.0f);
    t.SetText("<size=40>体</size>a");
    EXPECT_FLOAT_EQ(t.PreferredWidth(), 50.0f);
}

}  // namespace
