#pragma once
// A font named in the data scene. The text widgets map font names onto the installed fonts, so the
// holder keeps only the name; the scene may write it as a text or as {"asset": "font/..."}.

#include <string>

#include "engine/Fields.h"

struct QJFontName {
    std::string m_strName;
    bool operator==(const QJFontName&) const = default;
};

template <>
struct engine::FieldTraits<QJFontName> {
    static void Read(QJFontName& f, const FieldValue& v, FieldReader& r) {
        if (v.IsNull()) {
            f.m_strName.clear();
        } else if (v.IsString()) {
            f.m_strName = v.AsString();
        } else if (!detail::AssetPath(v, r, f.m_strName)) {
            f.m_strName.clear();
        }
    }
    static void Copy(QJFontName& d, const QJFontName& s, const Remap&) { d = s; }
};
