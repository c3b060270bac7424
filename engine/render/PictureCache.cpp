/*
 * Records a release request as a flag for the backend plus a running count, and has the skeleton
 * library unload directly.
 */
#include "engine/render/PictureCache.h"

#include "engine/skeleton/SkeletonLibrary.h"

namespace engine {

namespace {
bool g_pending = false;
int g_count = 0;
}  // namespace

void PictureCache::ReleaseUnused() {
    g_pending = true;
    ++g_count;
    SkeletonLibrary::UnloadUnused();
}

// Requests made before a take merge into one true.
bool PictureCache::TakeReleaseRequest() {
    const bool p = g_pending;
    g_pending = false;
    return p;
}

int PictureCache::RequestCount() { return g_count; }

}  // namespace engine
