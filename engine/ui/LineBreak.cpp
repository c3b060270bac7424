#include "engine/ui/LineBreak.h"

namespace engine {

namespace {

constexpr std::u32string_view kNoStart =
    U"、。，．・：；？！゛゜ヽヾゝゞ々〻ー―‐～…‥）］｝〕〉》」』】〙〗〟"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ｧｨｩｪｫｯｬｭｮｰ､｡｣";
constexpr std::u32string_view kNoEnd = U"（［｛〔〈《「『【〘〖〝｢";
// A break after these ends a clause or a quoted sentence.
constexpr std::u32string_view kClauseEnds = U"、。，．！？…‥」』";
constexpr std::u32string_view kClosing = U"）］｝〕〉》】〙〗〟｣";
// One hiragana between kanji is a particle only if it is one of these; otherwise it is the kanji's
// own ending (取り出す, 引き継ぐ) and the word goes on.
constexpr std::u32string_view kParticles = U"はがをにでともへやの";

size_t Next(std::string_view s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) >> 6) == 2)
        ++i;
    return i;
}

size_t Prev(std::string_view s, size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && (static_cast<unsigned char>(s[i]) >> 6) == 2)
        --i;
    return i;
}

// The code point starting at byte i; a broken sequence reads as U+FFFD.
char32_t At(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const size_t n = Next(s, i) - i;
    const int len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (len == 0 || static_cast<size_t>(len) != n) return len == 1 ? b : U'\uFFFD';
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool IsKatakana(char32_t c) {  // without the middle dot U+30FB
    return (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F);
}
bool IsKanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           c == U'々' || c == U'〆';
}
bool IsAlnum(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}
bool StartsWord(char32_t c) { return IsKanji(c) || IsKatakana(c) || IsAlnum(c); }
bool IsHonorific(char32_t c) { return c == U'お' || c == U'ご'; }
// A Latin word is a run of printable ASCII without spaces ("Lv.100", "+200").
bool InLatinWord(char32_t c) { return c > 0x20 && c < 0x7F; }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

bool BadBreak(std::string_view s, size_t cut) {
    return CannotStartLine(At(s, cut)) || CannotEndLine(At(s, Prev(s, cut)));
}

// How well a line ending at byte `cut` (0 < cut < size) reads: 2 after a clause, 1 where a
// phrase plausibly begins, 0 anywhere else.
int Preference(std::string_view s, size_t cut) {
    const size_t before = Prev(s, cut);
    const char32_t a = At(s, before);
    const char32_t b = At(s, cut);
    if (IsSpace(b)) return 0;  // a space ends its line, and the break comes after it
    if (IsSpace(a)) return before > 0 && In(kClauseEnds, At(s, Prev(s, before))) ? 2 : 1;
    if (In(kClauseEnds, a)) return 2;
    if (a == U'・' || In(kClosing, a) || CannotEndLine(b)) return 1;
    if (!IsHiragana(a)) return 0;
    const size_t after = Next(s, cut);
    // お and ご belong to the word they honour: break before them, not after.
    if (IsHonorific(b)) return after < s.size() && StartsWord(At(s, after)) ? 1 : 0;
    if (IsHonorific(a)) return 0;
    // What the one hiragana before the break follows.
    const char32_t word = before > 0 ? At(s, Prev(s, before)) : U'\0';
    const bool afterKanji = IsKanji(word);
    // Where hiragana goes on, only a particle that starts no common word ends the phrase: を after
    // any word, が after a katakana or Latin one (after a kanji it is an ending, as in 上がる).
    if (IsHiragana(b)) {
        const bool ends =
            (a == U'を' && StartsWord(word)) || (a == U'が' && (IsKatakana(word) || IsAlnum(word)));
        return ends ? 1 : 0;
    }
    if (!StartsWord(b)) return 0;
    return !afterKanji || In(kParticles, a) ? 1 : 0;
}

}  // namespace

bool CannotStartLine(char32_t c) { return In(kNoStart, c); }
bool CannotEndLine(char32_t c) { return In(kNoEnd, c); }

size_t LineBreakCut(std::string_view text, float x, float width, bool endsParagraph,
                    const std::function<float(std::string_view)>& measure) {
    if (text.empty() || width <= 0.0f || x + measure(text) <= width) return text.size();
    // `fit`: the bytes that fit; `full[k]`: the first cut that fills kFull[k] of the line.
    constexpr float kFull[] = {2.0f / 3.0f, 0.5f};
    size_t fit = 0, full[] = {text.size(), text.size()};
    for (size_t i = 0; i < text.size();) {
        const size_t next = Next(text, i);
        const float w = x + measure(text.substr(0, next));
        if (w > width) break;
        for (size_t k = 0; k < 2; ++k)
            if (full[k] == text.size() && w >= width * kFull[k]) full[k] = next;
        fit = next;
        i = next;
    }
    if (fit == 0) return x > 0.0f ? 0 : Next(text, 0);  // one character always fits an empty line
    if (fit < text.size() && IsSpace(At(text, fit))) fit = Next(text, fit);  // a space may overhang
    if (fit == text.size()) return fit;
    const auto keepRules = [&](size_t cut) {
        while (cut > 0 && BadBreak(text, cut))
            cut = Prev(text, cut);
        return cut;
    };
    // The last clause end in the line's last third, else the last phrase start there; else the
    // same in its second half, which reads better than a break inside a phrase.
    size_t last[2][2] = {};  // [third or half][clause end or phrase start]
    for (size_t c = fit; c > 0 && c >= full[1]; c = Prev(text, c)) {
        const int p = Preference(text, c);
        if (p == 0 || last[1][2 - p] != 0 || BadBreak(text, c)) continue;
        last[1][2 - p] = c;
        if (c >= full[0]) last[0][2 - p] = c;
    }
    size_t cut = 0;
    for (size_t k = 0; k < 4 && cut == 0; ++k)
        cut = last[k / 2][k % 2];
    if (cut > 0) return cut;
    cut = keepRules(fit);
    // When the rules leave nothing, a new line may help; on an empty one the width wins.
    if (cut == 0) return x > 0.0f ? 0 : fit;
    // Where a Latin word that `c` lies inside begins.
    const auto wordStart = [&](size_t c) {
        while (c > 0 && InLatinWord(At(text, c)) && InLatinWord(At(text, Prev(text, c))))
            c = Prev(text, c);
        return c;
    };
    const size_t word = wordStart(cut);
    if (word != cut) {
        const size_t before = keepRules(word);
        if (before > 0) return before;
        if (x > 0.0f) return 0;
    }
    // A lone Japanese character (with the marks that close it) on the paragraph's last line takes
    // the one before it along.
    size_t rest = Next(text, cut);
    while (rest < text.size() && CannotStartLine(At(text, rest)))
        rest = Next(text, rest);
    if (endsParagraph && rest == text.size() && At(text, cut) >= 0x80) {
        const size_t widowless = keepRules(wordStart(Prev(text, cut)));
        if (widowless > 0) return widowless;
    }
    return cut;
}

}  // namespace engine
