/*
 * Turns the JSON text of a model into an immutable SkeletonData and looks up its parts by name.
 * Parse checks each section as it reads it and gives up at the first fault, so a caller gets a
 * complete model or null. Slots are read before skins because skin entries are stored as slot
 * indices. The playback code relies on what is checked here: slot indices in range, and events
 * sorted and inside their animation's duration.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Leaves *out untouched when it returns false, so a default already there survives.
bool ReadNumber(const nlohmann::json& j, float* out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v)) return false;
    *out = static_cast<float>(v);
    return true;
}
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, std::string_view name,
                                                        std::string* error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is
    // tested below.
    const nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    const auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::shared_ptr<const SkeletonData>();
    };
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");

    auto data = std::make_shared<SkeletonData>();
    data->m_name = std::string(name);

    // Each top-level section is optional; without "size" the model keeps the default 100 by 100.
    // Zero or negative sizes pass here, and SkeletonGraphic draws nothing for them.
    if (auto it = root.find("size"); it != root.end()) {
        if (!it->is_array() || it->size() != 2 || !ReadNumber((*it)[0], &data->m_size.x) ||
            !ReadNumber((*it)[1], &data->m_size.y))
            return fail("\"size\" is not [w, h]");
    }

    if (auto it = root.find("slots"); it != root.end()) {
        if (!it->is_array()) return fail("\"slots\" is not a list");
        for (const auto& js : *it) {
            if (!js.is_object() || !js.contains("name") || !js["name"].is_string())
                return fail("a slot has no name");
            Slot slot;
            slot.name = js["name"].get<std::string>();
            // Skins refer to slots by name, so a second slot of the same name could never be
            // reached through FindSlot.
            if (data->FindSlot(slot.name) >= 0) return fail("slot \"" + slot.name + "\" is listed twice");
            // A missing or non-text attachment is no error: the slot starts hidden.
            if (auto a = js.find("attachment"); a != js.end() && a->is_string()) slot.setupAttachment = *a;
            if (auto r = js.find("rect"); r != js.end()) {
                if (!r->is_array() || r->size() != 4 || !ReadNumber((*r)[0], &slot.rect.x) ||
                    !ReadNumber((*r)[1], &slot.rect.y) || !ReadNumber((*r)[2], &slot.rect.w) ||
                    !ReadNumber((*r)[3], &slot.rect.h))
                    return fail("slot \"" + slot.name + "\" has a bad rect");
            }
            // The colour derived from the name is the fallback; an explicit "color" replaces it,
            // and a malformed one rejects the model.
            slot.color = Color::FromName(slot.name);
            if (auto c = js.find("color"); c != js.end()) {
                if (!c->is_string() || !Color::FromHex(c->get<std::string>(), &slot.color))
                    return fail("slot \"" + slot.name + "\" has a bad colour");
            }
            data->m_slots.push_back(std::move(slot));
        }
    }

    if (auto it = root.find("skins"); it != root.end()) {
        if (!it->is_object()) return fail("\"skins\" is not an object");
        // The JSON library keeps object keys sorted, so skins are stored in name order, not file
        // order. The same holds for animations below.
        for (const auto& [skinName, js] : it->items()) {
            if (!js.is_object()) return fail("skin \"" + skinName + "\" is not an object");
            Skin skin;
            skin.name = skinName;
            for (const auto& [slotName, list] : js.items()) {
                SkinEntry entry;
                // The index stays valid for the model's life, since no slot is added or moved
                // after this point. SkeletonState uses it without a range check.
                entry.slot = data->FindSlot(slotName);
                if (entry.slot < 0)
                    return fail("skin \"" + skinName + "\" names unknown slot \"" + slotName + "\"");
                if (!list.is_array())
                    return fail("skin \"" + skinName + "\" slot \"" + slotName + "\" is not a list");
                // List order matters: SetSkin shows the first attachment. An empty list is
                // accepted and makes the skin hide that slot.
                for (const auto& a : list) {
                    if (!a.is_string()) return fail("skin \"" + skinName + "\" has a non-text attachment");
                    entry.attachments.push_back(a.get<std::string>());
                }
                skin.entries.push_back(std::move(entry));
            }
            data->m_skins.push_back(std::move(skin));
        }
    }

    if (auto it = root.find("animations"); it != root.end()) {
        if (!it->is_object()) return fail("\"animations\" is not an object");
        for (const auto& [animName, js] : it->items()) {
            Animation anim;
            anim.name = animName;
            // A duration of 0 is allowed; SkeletonState::Update handles it as a special case.
            if (!js.is_object() || !js.contains("duration") || !ReadNumber(js["duration"], &anim.duration) ||
                anim.duration < 0.0f)
                return fail("animation \"" + animName + "\" has no valid duration");
            if (auto ev = js.find("events"); ev != js.end()) {
                if (!ev->is_array()) return fail("animation \"" + animName + "\" events are not a list");
                for (const auto& je : *ev) {
                    Event e;
                    // Both ends are allowed: with duration 0.8, an event at 0.8 is accepted and
                    // one at 0.9 rejected. Playback never runs past the duration, so a later event
                    // could not fire.
                    if (!je.is_object() || !je.contains("name") || !je["name"].is_string() ||
                        !je.contains("time") || !ReadNumber(je["time"], &e.time) || e.time < 0.0f ||
                        e.time > anim.duration)
                        return fail("animation \"" + animName + "\" has a bad event");
                    e.name = je["name"].get<std::string>();
                    anim.events.push_back(std::move(e));
                }
                // FireEvents stops at the first event beyond its range, so it needs this order.
                // The stable sort keeps events with equal times in file order.
                std::stable_sort(anim.events.begin(), anim.events.end(),
                                 [](const Event& a, const Event& b) { return a.time < b.time; });
            }
            data->m_animations.push_back(std::move(anim));
        }
    }
    return data;
}

// Returns the index into Slots(), which is also the slot number SkeletonState uses, or -1 when no
// name matches exactly.
int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into this model's own list, so the caller must keep the model alive while
// using it.
const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : m_skins)
        if (s.name == name) return &s;
    return nullptr;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : m_animations)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace engine
