#pragma once
// The kinds of cutscene track (what the target is) and of key, and which key kinds each track
// kind plays, in the order they are applied within a frame.

#include <string_view>
#include <vector>

namespace engine {
class Object;
}

class HWLEvent_Define {
public:
    enum class eTrackType {
        None = 0,
        MainScript = 1,
        RectTransform = 2,
        Image = 3,
        RawImage = 4,
        Text = 5,
        ResourceImage = 6,
        ResourceRawImage = 7,
        Transform = 8,
        SkeletonAnimation = 9,
    };

    enum class eKeyType {
        None = 0,
        Script = 1,
        Active = 2,
        Rotation = 3,
        Scale = 4,
        RectTransform = 5,
        Sprite = 6,
        Texture = 7,
        Text = 8,
        Resource = 9,
        Color = 10,
        Position = 11,
        ChangeAnimation = 12,
    };

    // The key kinds a track of this kind plays, in apply order (None entries only group the list).
    // An unknown track kind plays nothing.
    static const std::vector<eKeyType>& GetAvailableKeyTypes(eTrackType trackType);

    // Authoring helpers.
    // The track kind for an object, by the first component it carries.
    static eTrackType FindTrackType(const engine::Object* obj);
    // The name of the component kind a track edits ("RectTransform", "Image", "RawImage", "Text",
    // "Transform"), or empty for the kinds that edit none directly.
    static std::string_view GetTrackClassTypeOf(eTrackType trackType);
    // Script and Resource lists may lose their first real key.
    static bool CanRemoveFirstFrame(eKeyType keyType);
};
