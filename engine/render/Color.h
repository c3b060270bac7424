#pragma once
// A colour with four channels from 0 to 1, and the parsing of "#RRGGBB[AA]" texts.

#include <cstdint>
#include <string_view>

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

    // "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out). False, and *out untouched, on anything else.
    static bool FromHex(std::string_view text, Color* out);
    // A stable, clearly visible colour made from a name, for the drawn stand-ins of missing pictures.
    static Color FromName(std::string_view name);

    uint8_t R8() const { return ToByte(r); }
    uint8_t G8() const { return ToByte(g); }
    uint8_t B8() const { return ToByte(b); }
    uint8_t A8() const { return ToByte(a); }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

private:
    static uint8_t ToByte(float v);
};

}  // namespace engine
