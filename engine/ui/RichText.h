#pragma once
// Splits a text with <color=#RRGGBBAA>..</color> and <size=N>..</size> tags into runs of one style.
// Tags nest; a tag that is malformed, unknown or unbalanced is kept as literal text, so a player's name
// with angle brackets still shows as typed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct RichTextRun {
    std::string text;
    Color color;
    int size = 0;
    bool tagged = false;  // inside a colour tag: its colour replaces the text's own, alpha still fades
};

class RichText {
public:
    // Replaces *out with the runs of text; empty runs are dropped. Reuses out's storage.
    static void Parse(std::string_view text, const Color& baseColor, int baseSize,
                      std::vector<RichTextRun>* out);
    // The text without its recognised tags.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
