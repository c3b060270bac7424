#pragma once
// Measures text for layout (preferred widths). The window backend installs the real font's
// measurer; until then (and headless) an estimate is used: full width for CJK and other wide
// characters, half width for the rest, so layouts are the same on every machine.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class TextMetrics {
public:
    // Width in pixels of one line of utf8 at a font size.
    using Measurer = std::function<float(std::string_view utf8, const std::string& font, int size)>;
    static void SetMeasurer(Measurer m);
    static float LineWidth(std::string_view utf8, const std::string& font, int size);
    static float Estimate(std::string_view utf8, int size);
    // Line height in pixels of a font size (before line spacing).
    static float LineHeight(int size) { return static_cast<float>(size) * 1.25f; }
};

}  // namespace engine
