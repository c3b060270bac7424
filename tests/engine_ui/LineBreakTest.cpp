// Where wrapped text breaks: Japanese where a phrase ends, within the usual rules; Latin words whole.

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
