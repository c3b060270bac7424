#pragma once
// Where a wrapped line ends. Greedy by characters (Japanese has no spaces to break at), then moved
// back so that Japanese reads by the usual rules: no line starts with closing punctuation, a
// prolonged-sound mark or a small kana, none ends with an opening bracket, and the last line of a
// paragraph never holds one Japanese character alone.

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
