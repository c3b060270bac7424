#pragma once
// A UI raw image that loads its picture by resource path, so cutscenes can name pictures
// in their keys; the old picture is let go when the path changes.

#include <string>
#include <string_view>

#include "engine/Fields.h"
#include "engine/ui/RawImage.h"

class HWLResource_RawImage : public engine::RawImage {
public:
    std::string m_AssetPath;

    // Shows the texture at path (none for an empty path); the same path again costs nothing.
    void HWLLoadResource(std::string_view path);

    static void Bind(engine::Binder<HWLResource_RawImage>& b) {
        b.template Base<engine::RawImage>();
        b.Field("m_AssetPath", &HWLResource_RawImage::m_AssetPath);
    }
};
