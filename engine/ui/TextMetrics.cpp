/*
 * Line widths come from one process-wide measurer when it is set, otherwise from an estimate that
 * ignores the font.
 */
#include "engine/ui/TextMetrics.h"

#include <cstdint>

namespace engine {

namespace {
TextMetrics::Measurer& M() {
    // Built on first use, so a measurer can be installed even during static initialization.
    static TextMetrics::Measurer m;
    return m;
}
}  // namespace

void TextMetrics::SetMeasurer(Measurer m) { M() = std::move(m); }

float TextMetrics::LineWidth(std::string_view utf8, const std::string& font, int size) {
    if (M()) return M()(utf8, font, size);
    return Estimate(utf8, size);
}

float TextMetrics::Estimate(std::string_view s, int size) {
    float units = 0.0f;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<uint8_t>(s[i]);
        if (c < 0x80) {
            units += 0.5f;
            ++i;
        } else {
            // Lead bytes of 3 and 4 byte sequences are the wide scripts (kana, kanji, full width).
            const size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            units += len >= 3 ? 1.0f : 0.5f;
            // A sequence cut off at the end steps past the size and ends the loop without reading
            // further bytes.
            i += len;
        }
    }
    return units * static_cast<float>(size);
}

}  // namespace engine
