#pragma once
// A UI image that loads its picture by resource path, so cutscenes can name pictures
// in their keys; the old picture is let go when the path changes.

#include <string>
#include <string_view>

#include "engine/Fields.h"
#include "engine/ui/Image.h"

class HWLResource_Image : public engine::Image {
public:
    std::string m_AssetPath;

    // Shows the sprite at path (none for an empty path); the same path again costs nothing.
    void HWLLoadResource(std::string_view path);

    static void Bind(engine::Binder<HWLResource_Image>& b) {
        b.template Base<engine::Image>();
        b.Field("m_AssetPath", &HWLResource_Image::m_AssetPath);
    }
};
