#pragma once
// One skeleton model as read from its data file "<resource path>.skeleton.json": slots with the shape
// the window backend draws for them, skins (which attachments each slot may show), and animations with
// their durations and timed events. Read-only once loaded; many skeletons share one.
//
// File shape:
//   {"size": [w, h],
//    "slots": [{"name": "slot_face", "attachment": "face_0", "rect": [x, y, w, h], "color": "#RRGGBBAA"}],
//    "skins": {"default": {"slot_face": ["face_0", "face_1"]}, "cos_1": {...}},
//    "animations": {"attack_0": {"duration": 0.8, "events": [{"name": "Attack", "time": 0.4}]}}}

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class SkeletonData {
public:
    struct Slot {
        std::string name;
        std::string setupAttachment;  // shown before any skin says otherwise; empty for none
        Rect rect;                    // in model units, origin at the model's feet
        Color color;
    };
    struct SkinEntry {
        int slot = -1;
        std::vector<std::string> attachments;
    };
    struct Skin {
        std::string name;
        std::vector<SkinEntry> entries;
    };
    struct Event {
        std::string name;
        float time = 0.0f;
    };
    struct Animation {
        std::string name;
        float duration = 0.0f;
        std::vector<Event> events;  // sorted by time
    };

    // Null on a file that cannot be read as a skeleton; *error then says why.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::string_view name,
                                                     std::string* error);

    const std::string& Name() const { return m_name; }
    Vec2 Size() const { return m_size; }
    const std::vector<Slot>& Slots() const { return m_slots; }
    const std::vector<Skin>& Skins() const { return m_skins; }
    const std::vector<Animation>& Animations() const { return m_animations; }

    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

private:
    std::string m_name;
    Vec2 m_size{100.0f, 100.0f};
    std::vector<Slot> m_slots;
    std::vector<Skin> m_skins;
    std::vector<Animation> m_animations;
};

}  // namespace engine
