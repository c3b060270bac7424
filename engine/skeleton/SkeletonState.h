#pragma once
// The playing state of one skeleton: its skin, its slots' attachments, the animation on track 0 and the
// listeners for named events and completions. Pure model: the window backend draws from it and the
// headless backend only advances it, so events and completions fire at the same times in both.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonState {
public:
    // The animation playing on a track. Track time counts in animation seconds (real seconds x time
    // scales); a looping entry wraps at its end, a one-shot entry holds its last pose.
    struct TrackEntry {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        float trackTime = 0.0f;
        float timeScale = 1.0f;
        bool complete = false;  // one-shot entry that has reached its end

        const std::string& Name() const;
        float AnimationEnd() const { return animation ? animation->duration : 0.0f; }
    };
    using Listener = std::function<void(const std::string& name)>;

    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return m_data.get(); }
    bool HasData() const { return m_data != nullptr; }

    // Skins. An unknown name is an invalid argument: false, *error says so, the old skin stays.
    // Setting a skin shows its first attachment in each of its slots that the set-up pose shows.
    bool SetSkin(std::string_view name, std::string* error);
    const SkeletonData::Skin* Skin() const { return m_skin; }
    int FindSlot(std::string_view name) const { return m_data ? m_data->FindSlot(name) : -1; }
    // The attachments the current skin holds for a slot (empty when none or no skin).
    const std::vector<std::string>& SkinAttachments(int slot) const;
    const std::string& Attachment(int slot) const;
    // Empty name clears the slot. False for a slot index out of range.
    bool SetAttachment(int slot, std::string_view attachment);

    // Starts an animation on track 0 from its beginning. Null (with a logged error) for an unknown
    // name or another track; the current entry then goes on.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Sets the playing animation by name: the same name keeps running; a new one starts with the loop
    // flag last given to SetLoop.
    void SetAnimationName(std::string_view name);
    const std::string& AnimationName() const;
    void SetLoop(bool loop) { m_loop = loop; }
    bool Loop() const { return m_loop; }
    TrackEntry* Current(int track) { return track == 0 && m_track.animation ? &m_track : nullptr; }
    void ClearTrack() { m_track = TrackEntry(); }

    float timeScale = 1.0f;
    Color tint = Color::White();  // alpha is tint.a

    int AddEventListener(Listener listener) { return Add(m_eventListeners, std::move(listener)); }
    void RemoveEventListener(int id) { Remove(m_eventListeners, id); }
    int AddCompleteListener(Listener listener) { return Add(m_completeListeners, std::move(listener)); }
    void RemoveCompleteListener(int id) { Remove(m_completeListeners, id); }

    // Advances track 0 by dt real seconds, firing the events passed and each completion in time order.
    void Update(float dt);

private:
    struct Slot {
        std::string attachment;
    };
    struct Entry {
        int id = 0;
        Listener fn;
    };
    int Add(std::vector<Entry>& list, Listener fn);
    void Remove(std::vector<Entry>& list, int id);
    // Returns false when a listener replaced the track entry.
    bool Fire(std::vector<Entry>& list, const std::string& name);
    bool FireEvents(float from, float to, bool inclusiveEnd);

    std::shared_ptr<const SkeletonData> m_data;
    const SkeletonData::Skin* m_skin = nullptr;
    std::vector<Slot> m_slots;
    TrackEntry m_track;
    unsigned m_generation = 0;  // bumped when the track entry is replaced
    bool m_loop = true;
    int m_nextId = 1;
    int m_dispatching = 0;
    std::vector<Entry> m_eventListeners;
    std::vector<Entry> m_completeListeners;
};

}  // namespace engine
