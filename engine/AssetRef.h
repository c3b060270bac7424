#pragma once
// Stand-ins for assets that only a drawing or sound backend can decode: the resource path that
// was asked for and the file it resolved to (empty when nothing was found). Headless runs never
// decode them; the window backend loads the file on first use.

#include <string>

namespace engine {

struct AssetRef {
    std::string path;  // resource path as written in data ("Localize/jpn/title/title")
    std::string file;  // full file name on disk, empty when missing
    bool Found() const { return !file.empty(); }
    explicit operator bool() const { return Found(); }
    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

// A picture (sprite or texture) by resource path: ".png", ".jpg" or ".jpeg" are tried.
struct PictureAsset : AssetRef {};
// A sound clip by resource path: ".wav", ".ogg" or ".mp3" are tried.
struct SoundAsset : AssetRef {};

}  // namespace engine
