#pragma once
// A picture's pixel size read from its file header (PNG or JPEG), without decoding it, so native
// sizes are the same headless and in the window. Missing or unreadable pictures have the stand-in
// size. Sizes are cached by file name.

#include <string>

#include "engine/Vector.h"

namespace engine {

class PictureInfo {
public:
    static constexpr float kStandInSize = 100.0f;
    // The size of the picture in the file; false (and the stand-in size) when it cannot be read.
    static bool Size(const std::string& file, Vec2* size);
    static void ClearCache();
};

}  // namespace engine
