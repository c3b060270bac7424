/*
 * Reads a colour field from a hex string or an integer array, assigning it only after the whole
 * value has passed its checks.
 */
#include "framework/ZBColor32.h"

void engine::FieldTraits<ZBColor32>::Read(ZBColor32& f, const FieldValue& v, FieldReader& r) {
    if (v.IsString()) {
        engine::Color c;
        if (!engine::Color::FromHex(v.AsString(), &c)) return detail::ExpectedError(r, "a colour", v);
        f = ZBColor32::FromColor(c);
        return;
    }
    if (!v.IsArray() || (v.Size() != 3 && v.Size() != 4)) return detail::ExpectedError(r, "a colour", v);
    // With three channels alpha keeps its 255: [10, 20, 30] becomes (10, 20, 30, 255).
    uint8_t c[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < v.Size(); ++i) {
        if (!v[i].IsInteger() || v[i].IsNegative() || v[i].AsUint64() > 255)
            return detail::ExpectedError(r, "a colour of channels 0 to 255", v);
        c[i] = static_cast<uint8_t>(v[i].AsUint64());
    }
    f = {c[0], c[1], c[2], c[3]};
}
