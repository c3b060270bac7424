/*
 * Answers what a cutscene track can do: which key kinds it plays and in what order, which track
 * kind fits an object, and which component name belongs to a kind. The key kinds come from a table
 * indexed by the number of the track kind, so its rows must stay in the order of eTrackType.
 * Nothing changes after the tables are built.
 */
#include "framework/HWLEvent_Define.h"

#include <array>

#include "engine/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/HWLResource_Image.h"
#include "framework/HWLResource_RawImage.h"

namespace {

using K = HWLEvent_Define::eKeyType;

// The key kinds per track kind (the index), built on first use. Activity comes after every value of
// the same frame, the script last.
const std::array<std::vector<K>, 10>& g_dictAvailableKeyTypes() {
    // Ten rows for the values 0 to 9: row 1 is MainScript with scripts only, and rows 8 and 9 use
    // Position where the rows before them use RectTransform. A new track kind needs its row at the
    // index of its value; an enumerator put in the middle shifts all rows after it.
    static const std::array<std::vector<K>, 10> table = {{
        {K::None},
        {K::Script},
        {K::RectTransform, K::Rotation, K::Scale, K::None, K::Active, K::Script},
        {K::RectTransform, K::Rotation, K::Scale, K::None, K::Sprite, K::Color, K::None, K::Active,
         K::Script},
        {K::RectTransform, K::Rotation, K::Scale, K::None, K::Texture, K::Color, K::None, K::Active,
         K::Script},
        {K::RectTransform, K::Rotation, K::Scale, K::None, K::Text, K::Color, K::None, K::Active, K::Script},
        {K::RectTransform, K::Rotation, K::Scale, K::None, K::Resource, K::Color, K::None, K::Active,
         K::Script},
        {K::RectTransform, K::Rotation, K::Scale, K::None, K::Resource, K::Color, K::None, K::Active,
         K::Script},
        {K::Position, K::Rotation, K::Scale, K::None, K::Active, K::Script},
        {K::Position, K::Rotation, K::Scale, K::None, K::ChangeAnimation, K::None, K::Active, K::Script},
    }};
    return table;
}

}  // namespace

const std::vector<HWLEvent_Define::eKeyType>& HWLEvent_Define::GetAvailableKeyTypes(eTrackType trackType) {
    // Static, so the reference returned for an unknown kind stays valid after the call.
    static const std::vector<K> empty;
    const int i = static_cast<int>(trackType);
    // Covers numbers cast to the enum from outside its range; 10, for example, would index past
    // the last row.
    if (i < 0 || i >= static_cast<int>(g_dictAvailableKeyTypes().size())) return empty;
    return g_dictAvailableKeyTypes()[static_cast<std::size_t>(i)];
}

HWLEvent_Define::eTrackType HWLEvent_Define::FindTrackType(const engine::Object* obj) {
    if (!obj) return eTrackType::None;
    // The resource-path images are images too; they are told apart before the plain kinds.
    const bool resourceImage = obj->GetComponent<HWLResource_Image>() != nullptr;
    const bool resourceRawImage = obj->GetComponent<HWLResource_RawImage>() != nullptr;
    // An object with both an Image and an HWLResource_Image passes this test by and ends as
    // ResourceImage, provided it has no plain RawImage and no Text, which are tested earlier.
    if (obj->GetComponent<engine::Image>() && !resourceImage) return eTrackType::Image;
    if (obj->GetComponent<engine::RawImage>() && !resourceRawImage) return eTrackType::RawImage;
    if (obj->GetComponent<engine::Text>()) return eTrackType::Text;
    if (resourceImage) return eTrackType::ResourceImage;
    if (resourceRawImage) return eTrackType::ResourceRawImage;
    // Tested before the skeleton, so a skeleton on an object with a rect becomes a RectTransform
    // track, whose row has no ChangeAnimation keys.
    if (obj->HasRect()) return eTrackType::RectTransform;
    if (obj->GetComponent<engine::SkeletonAnimation>()) return eTrackType::SkeletonAnimation;
    return eTrackType::Transform;
}

std::string_view HWLEvent_Define::GetTrackClassTypeOf(eTrackType trackType) {
    switch (trackType) {
        case eTrackType::RectTransform:
            return "RectTransform";
        case eTrackType::Image:
            return "Image";
        case eTrackType::RawImage:
            return "RawImage";
        case eTrackType::Text:
            return "Text";
        case eTrackType::Transform:
            return "Transform";
        default:
            // Reached by None, MainScript, both resource image kinds and SkeletonAnimation.
            return {};
    }
}

bool HWLEvent_Define::CanRemoveFirstFrame(eKeyType keyType) {
    return keyType == eKeyType::Script || keyType == eKeyType::Resource;
}
