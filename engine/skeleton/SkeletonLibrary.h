#pragma once
// Loads skeleton models by resource path ("<path>.skeleton.json" under the data folder) and keeps
// each one while anything uses it. A model that cannot be read logs one error naming the file.

#include <memory>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class Resources;

class SkeletonLibrary {
public:
    static std::shared_ptr<const SkeletonData> Load(Resources& resources, std::string_view path);
    // Drops models no skeleton holds.
    static void UnloadUnused();
};

}  // namespace engine
