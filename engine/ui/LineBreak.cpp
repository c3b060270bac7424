#include "engine/ui/LineBreak.h"

namespace engine {

namespace {

constexpr std::u32string_view kNoStart =
    U"、。，．・：；？！゛゜ヽヾゝゞ々〻ー―‐～…‥）］｝〕〉》」』】〙〗〟"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ｧｨｩｪｫｯｬｭｮｰ､｡｣";
constexpr std::u32string_view kNoEnd = U"（［｛〔〈《「『【〘〖〝｢";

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

bool BadBreak(std::string_view s, size_t cut) {
    return CannotStartLine(At(s, cut)) || CannotEndLine(At(s, Prev(s, cut)));
}

}  // namespace

bool CannotStartLine(char32_t c) { return kNoStart.find(c) != std::u32string_view::npos; }
bool CannotEndLine(char32_t c) { return kNoEnd.find(c) != std::u32string_view::npos; }

size_t LineBreakCut(std::string_view text, float x, float width, bool endsParagraph,
                    const std::function<float(std::string_view)>& measure) {
    if (text.empty() || width <= 0.0f || x + measure(text) <= width) return text.size();
    size_t fit = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t next = Next(text, i);
        if (x + measure(text.substr(0, next)) > width) break;
        fit = next;
        i = next;
    }
    if (fit == 0) return x > 0.0f ? 0 : Next(text, 0);  // one character always fits an empty line
    const auto keepRules = [&](size_t cut) {
        while (cut > 0 && BadBreak(text, cut))
            cut = Prev(text, cut);
        return cut;
    };
    const size_t cut = keepRules(fit);
    // When the rules leave nothing, a new line may help; on an empty one the width wins.
    if (cut == 0) return x > 0.0f ? 0 : fit;
    // A lone Japanese character on the paragraph's last line takes the one before it along.
    if (endsParagraph && Next(text, cut) == text.size() && At(text, cut) >= 0x80) {
        const size_t widowless = keepRules(Prev(text, cut));
        if (widowless > 0) return widowless;
    }
    return cut;
}

}  // namespace engine
