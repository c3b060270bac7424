#pragma once
// The release of pictures and skeleton models that nothing uses any more (after a background is
// replaced, or a scene unloads). Headless runs hold no pixels, so only the request is kept; the
// window backend frees the textures that were not drawn in the frame after the request.

namespace engine {

class PictureCache {
public:
    static void ReleaseUnused();
    // True once per request (the backend takes it).
    static bool TakeReleaseRequest();
    static int RequestCount();
};

}  // namespace engine
