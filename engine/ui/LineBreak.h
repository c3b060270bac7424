#pragma once
// Where a wrapped line ends. Japanese has no spaces, so a line may end almost anywhere; to read
// well it ends where a phrase does. Within the characters that fit, the last break in the line's
// last third is taken, first after a punctuation mark (、。！？」 …), else where a phrase plausibly
// begins (a run of hiragana into kanji, katakana or a Latin word, around brackets, after a space or
// a middle dot); failing both, the same in the line's second half. Only when none lies there does
// the line end at the last allowed break. Every break keeps the usual rules: no line starts with
// closing punctuation, a prolonged-sound mark or a small kana, none ends with an opening bracket,
// a Latin word stays whole unless it alone is wider than the line, and the last line of a
// paragraph never holds one Japanese character alone (with the marks that close it).

#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

bool CannotStartLine(char32_t c);
bool CannotEndLine(char32_t c);

// Bytes of `text` that go on the current line, which already holds `x` pixels of `width`. `measure`
// gives the width of a piece of text. `endsParagraph` says nothing follows `text` on its
// paragraph. Returns text.size() when all fits; 0 only when x > 0 (start a new line first).
size_t LineBreakCut(std::string_view text, float x, float width, bool endsParagraph,
                    const std::function<float(std::string_view)>& measure);

}  // namespace engine
