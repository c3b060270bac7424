// Where wrapped text breaks: Japanese by the usual rules, Latin greedily by characters.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/LineBreak.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;

namespace {

// Every line of `text` wrapped at `chars` full-width characters, joined by " / ". A full-width
// character is 10 px wide and a half-width one 5 px, as the headless estimate has them.
std::string Wrap(std::string_view text, int chars, float startX = 0.0f) {
    const auto measure = [](std::string_view t) { return TextMetrics::Estimate(t, 10); };
    std::string out;
    float x = startX;
    while (!text.empty()) {
        const size_t cut = LineBreakCut(text, x, chars * 10.0f, true, measure);
        out += std::string(text.substr(0, cut));
        text.remove_prefix(cut);
        if (!text.empty()) out += " / ";
        x = 0.0f;
    }
    return out;
}

TEST(LineBreakTest, JapaneseFollowsTheLineBreakingRules) {
    const struct {
        const char* text;
        int chars;
        const char* lines;
    } cases[] = {
        {"あいうえおかき", 3, "あいう / えお / かき"},  // 「き」 does not stay alone
        {"あいうえおか", 3, "あいう / えおか"},
        {"できます", 3, "でき / ます"},
        {"ありがとう。", 5, "ありがと / う。"},  // 「。」 does not start a line
        {"あいう、えおかき", 3, "あい / う、え / おかき"},
        {"すごいパワーです", 5, "すごいパ / ワーです"},
        {"あいきょう", 3, "あい / きょう"},
        {"あいうっていう", 3, "あい / うって / いう"},
        {"ぼくは「ブー」だよ", 4, "ぼくは / 「ブー」 / だよ"},
        {"あいう（えお）", 4, "あいう / （えお）"},
        {"これで準備はばっちりだブー！", 7, "これで準備は / ばっちりだ / ブー！"},
        {"ほんとう！？", 5, "ほんと / う！？"},
        // When the rules leave nothing on an empty line, the width decides.
        {"。。。。", 2, "。。 / 。。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Wrap(c.text, c.chars), c.lines) << c.text << " at " << c.chars;
}

TEST(LineBreakTest, LatinWrapsGreedilyByCharacters) {
    const struct {
        const char* text;
        int chars;
        const char* lines;
    } cases[] = {
        {"abcdefg", 3, "abcdef / g"},  // a lone Latin character stays where the width puts it
        {"Lv.100 (x)", 2, "Lv.1 / 00 ( / x)"},
        {"short", 10, "short"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Wrap(c.text, c.chars), c.lines) << c.text << " at " << c.chars;
}

TEST(LineBreakTest, ALineAlreadyHoldingTextMayGiveUpItsTurn) {
    const auto measure = [](std::string_view t) { return TextMetrics::Estimate(t, 10); };
    // After 20 px of an earlier run only 「あ」 fits, and 「。」 may not start the next line.
    EXPECT_EQ(LineBreakCut("あ。", 20.0f, 30.0f, true, measure), 0u);
    // On an empty line one character always goes, however narrow the width.
    EXPECT_EQ(LineBreakCut("あい", 0.0f, 4.0f, true, measure), 3u);
    // A lone character is left where it is when more text follows on its paragraph.
    EXPECT_EQ(LineBreakCut("できます", 0.0f, 30.0f, false, measure), 9u);
}

}  // namespace
