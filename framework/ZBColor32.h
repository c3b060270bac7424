#pragma once
// A colour of four 8-bit channels (r, g, b, a): the value of colour tweens and button tints.

#include <cstdint>

#include "engine/Fields.h"
#include "engine/render/Color.h"

struct ZBColor32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr ZBColor32() = default;
    constexpr ZBColor32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    static ZBColor32 FromColor(const engine::Color& c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }
    engine::Color ToColor() const { return engine::Color::FromBytes(r, g, b, a); }
    friend bool operator==(const ZBColor32&, const ZBColor32&) = default;
};

// Stored as [r, g, b, a] with channels from 0 to 255, or as "#RRGGBB[AA]".
template <>
struct engine::FieldTraits<ZBColor32> {
    static void Read(ZBColor32& f, const FieldValue& v, FieldReader& r);
    static void Copy(ZBColor32& d, const ZBColor32& s, const Remap&) { d = s; }
};
