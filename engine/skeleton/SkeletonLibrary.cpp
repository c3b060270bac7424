/*
 * Reads and parses each model once and shares the result through a process-wide cache. The cache
 * holds a reference of its own, so a model stays in memory until UnloadUnused runs, even after its
 * last user is gone.
 */
#include "engine/skeleton/SkeletonLibrary.h"

#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonLibrary::Load(Resources& resources, std::string_view path) {
    const std::string file = std::string(path) + ".skeleton.json";
    // The data folder is part of the key, so the same path under two folders gives two models.
    const std::string key = resources.DataDir() + "|" + file;
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::string bytes;
    // Failures are not cached: the next Load of this path tries the file again.
    if (!Resources::IsSafePath(path) || !resources.ReadFile(file, bytes)) {
        Log::Error("Skeleton: cannot read " + file);
        return nullptr;
    }
    std::string error;
    auto data = SkeletonData::Parse(bytes, path, &error);
    if (!data) {
        Log::Error("Skeleton: " + file + ": " + error);
        return nullptr;
    }
    cache.emplace(key, data);
    return data;
}

void SkeletonLibrary::UnloadUnused() {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 means the cache's own reference is the only one left.
        if (it->second.use_count() == 1)
            it = cache.erase(it);
        else
            ++it;
    }
}

}  // namespace engine
