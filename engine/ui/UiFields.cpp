/*
 * Reads colours and rectangles from scene values; input of the wrong form is reported through the
 * reader and ends the read.
 */
#include "engine/ui/UiFields.h"

namespace engine {

namespace {
bool ReadFloats(const FieldValue& v, float* out, size_t n) {
    // The count must match exactly: a colour array of three numbers is refused, not given a
    // default alpha.
    if (!v.IsArray() || v.Size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].IsNumber()) return false;
        out[i] = static_cast<float>(v[i].AsDouble());
    }
    return true;
}
}  // namespace

void FieldTraits<Color>::Read(Color& f, const FieldValue& v, FieldReader& r) {
    if (v.IsString()) {
        if (Color::FromHex(v.AsString(), &f)) return;
    } else {
        // ReadFloats may fail after filling some elements, so a local array keeps the field from
        // being half written.
        float c[4];
        if (ReadFloats(v, c, 4)) {
            f = Color(c[0], c[1], c[2], c[3]);
            return;
        }
    }
    detail::ExpectedError(r, "a colour (\"#RRGGBBAA\" or [r, g, b, a])", v);
}

void FieldTraits<Rect>::Read(Rect& f, const FieldValue& v, FieldReader& r) {
    float c[4];
    if (ReadFloats(v, c, 4)) {
        f = Rect(c[0], c[1], c[2], c[3]);
        return;
    }
    detail::ExpectedError(r, "a rectangle [x, y, w, h]", v);
}

}  // namespace engine
