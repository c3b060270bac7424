#pragma once
// A list's icon pictures looked up by picture name: the first whose file name matches, else the
// list's first picture (nothing when the list is empty).

#include <string_view>
#include <vector>

#include "engine/AssetRef.h"

class QJMenuIcons {
public:
    static const engine::PictureAsset& Find(const std::vector<engine::PictureAsset>& list,
                                            std::string_view name);
};
