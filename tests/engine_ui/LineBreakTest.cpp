// Where wrapped text breaks: Japanese where a phrase ends, within the usual rules; Latin words whole.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/LineBreak.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;

namespace {

float Width(std::string_view t) { return TextMetrics::Estimate(t, 10); }

// The first and the last code point of well-formed UTF-8.
char32_t Decode(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len && i + k < s.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}
char32_t First(std::string_view s) { return Decode(s, 0); }
char32_t Last(std::string_view s) {
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) >> 6) == 2)
        --i;
    return Decode(s, i);
}

// The lines of one paragraph wrapped at `chars` full-width characters.
std::vector<std::string_view> Lines(std::string_view text, int chars) {
    std::vector<std::string_view> lines;
    for (const size_t most = text.size(); !text.empty() && lines.size() < most;) {
        const size_t cut = LineBreakCut(text, 0.0f, chars * 10.0f, true, Width);
        lines.push_back(text.substr(0, cut));
        text.remove_prefix(cut);
    }
    return lines;
}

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
        {"ありがとう。", 5, "ありが / とう。"},  // 「。」 does not start a line, nor 「う。」 stay alone
        {"あいう、えおかき", 3, "あい / う、 / えお / かき"},
        {"すごいパワーです", 5, "すごい / パワーです"},
        {"あいきょう", 3, "あい / きょう"},
        {"あいうっていう", 3, "あい / うって / いう"},
        {"ぼくは「ブー」だよ", 4, "ぼくは / 「ブー」 / だよ"},
        {"あいう（えお）", 4, "あいう / （えお）"},
        {"これで準備はばっちりだブー！", 7, "これで準備は / ばっちりだ / ブー！"},
        {"ほんとう！？", 5, "ほん / とう！？"},
        // When the rules leave nothing on an empty line, the width decides.
        {"。。。。", 2, "。。 / 。。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Wrap(c.text, c.chars), c.lines) << c.text << " at " << c.chars;
}

TEST(LineBreakTest, LatinWordsStayWholeUnlessOneIsWiderThanTheLine) {
    const struct {
        const char* text;
        int chars;
        const char* lines;
    } cases[] = {
        {"ab cdefg", 3, "ab  / cdefg"},  // the space stays at the end of its line
        {"abcdefg", 3, "abcdef / g"},    // wider than the line: the width decides
        {"Lv.100 (x)", 2, "Lv.1 / 00  / (x)"},
        {"レベルLv.100", 5, "レベル / Lv.100"},
        {"ゴールドがLv.100になる", 8, "ゴールドが / Lv.100になる"},
        {"アイウ12分", 4, "アイウ / 12分"},  // a number goes whole with the last character it takes along
        {"short", 10, "short"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Wrap(c.text, c.chars), c.lines) << c.text << " at " << c.chars;
}

// The game's own texts at the widths of their boxes, in full-width characters: each line ends
// where a reader would pause, not inside a word.
TEST(LineBreakTest, TheGamesTextsBreakWhereAReaderWould) {
    const struct {
        const char* text;
        int chars;
        const char* lines;
    } cases[] = {
        // The account information, at its box's 24 characters and narrower.
        {"ゲストで遊んでいると、端末を変えたときにデータを引き継げません。アカウントでログインしておきましょ"
         "う",
         24,
         "ゲストで遊んでいると、端末を変えたときにデータを / 引き継げません。アカウントで / "
         "ログインしておきましょう"},
        {"ゲストで遊んでいると、端末を変えたときにデータを引き継げません。アカウントでログインしておきましょ"
         "う",
         14,
         "ゲストで遊んでいると、 / 端末を変えたときにデータを / 引き継げません。アカウントで / "
         "ログインしておきましょう"},
        {"お問い合わせのときは、設定画面に出ているIDをお知らせください", 20,
         "お問い合わせのときは、設定画面に出ている / IDをお知らせください"},
        {"お問い合わせのときは、設定画面に出ているIDをお知らせください", 12,
         "お問い合わせのときは、 / 設定画面に出ているIDを / お知らせください"},
        // The time slip's description and confirmation.
        {"ステージ1に戻り、レベル・ゴールド・オーブ・建物を手放して、豚のしっぽをもらいます。", 23,
         "ステージ1に戻り、レベル・ゴールド・オーブ・ / 建物を手放して、豚のしっぽをもらいます。"},
        {"ステージ1に戻り、レベル・ゴールド・オーブ・建物を手放して、豚のしっぽをもらいます。", 20,
         "ステージ1に戻り、レベル・ゴールド・ / オーブ・建物を手放して、 / 豚のしっぽをもらいます。"},
        {"ステージ1に戻ります。しっぽをもらってタイムスリップしますか？", 20,
         "ステージ1に戻ります。しっぽをもらって / タイムスリップしますか？"},
        {"ステージ11まで進むとタイムスリップできます", 16, "ステージ11まで進むと / タイムスリップできます"},
        {"スーパーチケットで、しっぽ2倍のタイムスリップをしますか？", 10,
         "スーパーチケットで、 / しっぽ2倍の / タイムスリップを / しますか？"},
        // The one-punch upgrade's condition.
        {"ワンパンチをレベル101以上にすると購入できます", 20,
         "ワンパンチをレベル101以上にすると / 購入できます"},
        // The tutorials' balloons, 18 characters wide.
        {"豚キング「よく来てくれたブー！ まずはダンジョンを進んでみよう」", 18,
         "豚キング「よく来てくれたブー！  / まずはダンジョンを進んでみよう」"},
        {"その調子だブー！ ボスをたおして次のステージに行くと、建物とお城も使えるようになるブー！", 18,
         "その調子だブー！ ボスをたおして次の / ステージに行くと、建物とお城も / 使えるようになるブー！"},
        {"オーブで建物を建てると、家賃のゴールドが入るブー", 18,
         "オーブで建物を建てると、 / 家賃のゴールドが入るブー"},
        {"ここをタップして、レイダーのレベルを上げるブー！", 18,
         "ここをタップして、レイダーのレベルを / 上げるブー！"},
        {"ディフェンダーはお城でモンスターをたおして、オーブを集めるブー", 18,
         "ディフェンダーはお城でモンスターを / たおして、オーブを集めるブー"},
        {"ディフェンダーはお城でモンスターをたおして、オーブを集めるブー", 10,
         "ディフェンダーは / お城でモンスターを / たおして、オーブを / 集めるブー"},
        {"ゴールドがたまったら、ディフェンダーも雇うブー", 8,
         "ゴールドが / たまったら、 / ディフェンダーも / 雇うブー"},
        // The mailbox's note.
        {"期限が切れたメールは消えてしまいます", 16, "期限が切れたメールは / 消えてしまいます"},
        // A kanji's own ending is no particle (取り出す), and お goes with the word it honours.
        {"ボタンを押して取り出してください", 10, "ボタンを押して / 取り出してください"},
        {"メールをお送りします", 7, "メールを / お送りします"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Wrap(c.text, c.chars), c.lines) << c.text << " at " << c.chars;
}

// Every text of the game, wrapped at narrow to wide boxes: nothing is lost or split inside a
// character, every line fits (but one character, or the spaces a line ends with), and no line
// starts with closing punctuation, ends with an opening bracket or cuts a Latin word that fits.
TEST(LineBreakTest, EveryTextOfTheGameWrapsInsideItsWidthAndKeepsTheRules) {
    const char* dataDir = std::getenv("ZB_DATA_DIR");
    ASSERT_NE(dataDir, nullptr);
    std::vector<std::string> paragraphs;
    for (const char* folder : {"/text", "/table"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::string(dataDir) + folder)) {
            if (entry.path().extension() != ".txt") continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                const size_t eq = line.find('=');
                if (line.starts_with("//") || eq == std::string::npos) continue;
                for (std::string_view rest = std::string_view(line).substr(eq + 1); !rest.empty();) {
                    const size_t nl = rest.find("\\n");
                    // As shown: a number in each placeholder.
                    std::string shown;
                    bool inside = false;
                    for (const char c : rest.substr(0, nl)) {
                        if (c == '{') shown += "123";
                        if (c == '{' || c == '}')
                            inside = c == '{';
                        else if (!inside)
                            shown += c;
                    }
                    if (!shown.empty()) paragraphs.push_back(shown);
                    if (nl == std::string_view::npos) break;
                    rest.remove_prefix(nl + 2);
                }
            }
        }
    }
    ASSERT_GT(paragraphs.size(), 1000u);
    const auto latin = [](char c) { return c > ' ' && c < 0x7F; };
    for (const std::string& text : paragraphs) {
        for (int chars = 5; chars <= 26; ++chars) {
            const auto lines = Lines(text, chars);
            std::string joined;
            for (size_t i = 0; i < lines.size(); ++i) {
                const std::string_view line = lines[i];
                const std::string where =
                    "line " + std::to_string(i) + " of " + text + " at " + std::to_string(chars);
                ASSERT_FALSE(line.empty()) << where;
                joined += line;
                const std::string_view seen = line.substr(0, line.find_last_not_of(' ') + 1);
                const bool oneCharacter = Width(line) <= 10.0f;
                EXPECT_TRUE(oneCharacter || Width(seen) <= chars * 10.0f) << where;
                if (i + 1 == lines.size()) continue;
                const std::string_view next = lines[i + 1];
                EXPECT_FALSE(CannotEndLine(Last(line))) << where;
                EXPECT_FALSE(CannotStartLine(First(next))) << where;
                if (latin(line.back()) && latin(next.front())) {
                    size_t word = 0;
                    for (size_t a = line.size(); a > 0 && latin(line[a - 1]); --a)
                        ++word;
                    for (size_t b = 0; b < next.size() && latin(next[b]); ++b)
                        ++word;
                    EXPECT_GT(word * 5.0f, chars * 10.0f) << where;
                }
            }
            EXPECT_EQ(joined, text) << text << " at " << chars;
        }
    }
}

TEST(LineBreakTest, ALineAlreadyHoldingTextMayGiveUpItsTurn) {
    const auto measure = [](std::string_view t) { return TextMetrics::Estimate(t, 10); };
    // After 20 px of an earlier run only 「あ」 fits, and 「。」 may not start the next line.
    EXPECT_EQ(LineBreakCut("あ。", 20.0f, 30.0f, true, measure), 0u);
    // On an empty line one character always goes, however narrow the width.
    EXPECT_EQ(LineBreakCut("あい", 0.0f, 4.0f, true, measure), 3u);
    // A lone character is left where it is when more text follows on its paragraph.
    EXPECT_EQ(LineBreakCut("できます", 0.0f, 30.0f, false, measure), 9u);
    // A Latin word that does not fit after an earlier run starts the next line whole.
    EXPECT_EQ(LineBreakCut("Lv.100", 30.0f, 40.0f, true, measure), 0u);
}

}  // namespace
