#pragma once
// How colours and rectangles are written in scene files: a colour is "#RRGGBB[AA]" or [r, g, b, a]
// with channels from 0 to 1; a rectangle is [x, y, w, h].

#include "engine/Fields.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

template <>
struct FieldTraits<Color> {
    static void Read(Color& f, const FieldValue& v, FieldReader& r);
    static void Copy(Color& d, const Color& s, const Remap&) { d = s; }
};

template <>
struct FieldTraits<Rect> {
    static void Read(Rect& f, const FieldValue& v, FieldReader& r);
    static void Copy(Rect& d, const Rect& s, const Remap&) { d = s; }
};

}  // namespace engine
