#pragma once
// A picture looked up in a later frame: the world polls it once, and its completion then holds
// the picture (not found: an empty one, as with Resources::LoadPicture). Decoding stays with the
// drawing backend, which loads the file on first use.

#include <string>

#include "engine/AssetRef.h"
#include "engine/AsyncOperation.h"

namespace engine {

class Resources;

class PictureLoadOperation : public AsyncOperation {
public:
    PictureLoadOperation(Resources& resources, std::string path);
    bool Poll() override;
    const PictureAsset& Picture() const { return m_picture; }
    const std::string& Path() const { return m_path; }

private:
    Resources& m_resources;
    std::string m_path;
    PictureAsset m_picture;
};

}  // namespace engine
