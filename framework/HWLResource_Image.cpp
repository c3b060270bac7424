#include "framework/HWLResource_Image.h"

#include "engine/TypeInfo.h"
#include "engine/World.h"

void HWLResource_Image::HWLLoadResource(std::string_view path) {
    if (m_Sprite.Found() && path == m_AssetPath) return;
    engine::World* world = GetWorld();
    if (m_Sprite.Found()) {
        m_Sprite = engine::PictureAsset();
        if (world) world->GetResources().UnloadUnused();
    }
    m_AssetPath = std::string(path);
    if (m_AssetPath.empty() || !world) return;
    // A path that finds nothing shows nothing; the next call with it looks again.
    engine::PictureAsset picture = world->GetResources().LoadPicture(m_AssetPath);
    if (picture.Found()) m_Sprite = picture;
}

ENGINE_REGISTER_COMPONENT(HWLResource_Image);
