/*
 * Compares the name with the part of each path after its last slash, extension included, in list
 * order.
 */
#include "ui/menu/QJMenuIcons.h"

const engine::PictureAsset& QJMenuIcons::Find(const std::vector<engine::PictureAsset>& list,
                                              std::string_view name) {
    // Static because a reference to it is returned and must outlive the call.
    static const engine::PictureAsset none{};
    for (const engine::PictureAsset& p : list) {
        const size_t slash = p.path.find_last_of('/');
        // For "ui/icon_a" the slash is at 2, so "icon_a" is compared; a path without a slash is
        // compared whole.
        if (std::string_view(p.path).substr(slash == std::string::npos ? 0 : slash + 1) == name) return p;
    }
    return list.empty() ? none : list.front();
}
