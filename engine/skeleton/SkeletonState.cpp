/*
 * Holds what one skeleton shows and plays: the attachment in each slot, the worn skin and a single
 * animation track. Update moves the track's time and calls event and completion listeners on the
 * way. A listener may change the animation or model in the middle of that, so such changes raise
 * m_generation, and Fire reports the difference up through FireEvents to Update, which then stops
 * working on the old track.
 */
#include "engine/skeleton/SkeletonState.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
// These two are returned by reference when there is nothing to show, so they must outlive the
// calls.
const std::string kEmpty;
const std::vector<std::string> kNoAttachments;
// A frame longer than this many loops of one animation is cut short rather than spun through.
constexpr int kMaxLoopsPerUpdate = 64;
}  // namespace

const std::string& SkeletonState::TrackEntry::Name() const { return animation ? animation->name : kEmpty; }

// Skin and track point into the old model, so both are reset along with it. Listeners are kept.
// Null data leaves the state with no slots.
void SkeletonState::SetData(std::shared_ptr<const SkeletonData> data) {
    m_data = std::move(data);
    m_skin = nullptr;
    m_track = TrackEntry();
    ++m_generation;
    m_slots.assign(m_data ? m_data->Slots().size() : 0, Slot());
    if (!m_data) return;
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i].attachment = m_data->Slots()[i].setupAttachment;
    // A model with a default skin wears it from the start.
    if (const auto* def = m_data->FindSkin("default")) {
        std::string ignored;
        SetSkin(def->name, &ignored);
    }
}

// On an unknown name the current skin and attachments stay as they were. Slots the new skin does
// not cover also keep what they show.
bool SkeletonState::SetSkin(std::string_view name, std::string* error) {
    const SkeletonData::Skin* skin = m_data ? m_data->FindSkin(name) : nullptr;
    if (!skin) {
        if (error) *error = "Skin not found: " + std::string(name);
        return false;
    }
    m_skin = skin;
    // Each slot the skin covers that is shown in the set-up pose shows the skin's first attachment;
    // slots hidden in the set-up pose (a hurt face) stay hidden until code sets them.
    for (const auto& entry : skin->entries) {
        if (m_data->Slots()[entry.slot].setupAttachment.empty()) continue;
        m_slots[entry.slot].attachment =
            entry.attachments.empty() ? std::string() : entry.attachments.front();
    }
    return true;
}

const std::vector<std::string>& SkeletonState::SkinAttachments(int slot) const {
    if (!m_skin) return kNoAttachments;
    for (const auto& entry : m_skin->entries)
        if (entry.slot == slot) return entry.attachments;
    return kNoAttachments;
}

const std::string& SkeletonState::Attachment(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(m_slots.size())) return kEmpty;
    return m_slots[slot].attachment;
}

// The name is not checked against the skin; an empty one hides the slot.
bool SkeletonState::SetAttachment(int slot, std::string_view attachment) {
    if (slot < 0 || slot >= static_cast<int>(m_slots.size())) return false;
    m_slots[slot].attachment.assign(attachment);
    return true;
}

// Starts from the beginning even if the same animation is already playing. The returned entry is
// the state's own track, overwritten by the next successful call; on failure the current track
// plays on.
SkeletonState::TrackEntry* SkeletonState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track != 0) {
        Log::Error("Skeleton: only track 0 is supported");
        return nullptr;
    }
    const SkeletonData::Animation* anim = m_data ? m_data->FindAnimation(name) : nullptr;
    if (!anim) {
        Log::Error("Skeleton: animation not found: " + std::string(name) +
                   (m_data ? " in " + m_data->Name() : std::string()));
        return nullptr;
    }
    m_track = TrackEntry();
    m_track.animation = anim;
    m_track.loop = loop;
    m_loop = loop;
    ++m_generation;
    return &m_track;
}

void SkeletonState::SetAnimationName(std::string_view name) {
    // Unlike SetAnimation, naming the animation that is already on the track does not restart it.
    if (m_track.animation && m_track.animation->name == name) return;
    if (name.empty()) {
        ClearTrack();
        ++m_generation;
        return;
    }
    SetAnimation(0, name, m_loop);
}

const std::string& SkeletonState::AnimationName() const { return m_track.Name(); }

int SkeletonState::Add(std::vector<Entry>& list, Listener fn) {
    const int id = m_nextId++;
    list.push_back(Entry{id, std::move(fn)});
    return id;
}

// Id 0 marks a removed listener. During a dispatch the entry is only marked, because erasing it
// would shift the indices Fire is looping over; Fire skips it and clears it out later.
void SkeletonState::Remove(std::vector<Entry>& list, int id) {
    for (auto& e : list)
        if (e.id == id) e.id = 0;
    if (m_dispatching == 0) std::erase_if(list, [](const Entry& e) { return e.id == 0; });
}

// Returns false when a listener changed the animation or model, which tells the caller to drop its
// old track data.
bool SkeletonState::Fire(std::vector<Entry>& list, const std::string& name) {
    const unsigned generation = m_generation;
    ++m_dispatching;
    // Listeners added during the call wait for the next one.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (list[i].id != 0) {
            Listener fn = list[i].fn;  // the vector may grow while it runs
            fn(name);
        }
    }
    --m_dispatching;
    // Only the outermost dispatch erases, since a listener may itself cause another Fire on the
    // same list.
    if (m_dispatching == 0) std::erase_if(list, [](const Entry& e) { return e.id == 0; });
    return generation == m_generation;
}

// Fires events from `from` up to `to`, leaving out `to` itself unless inclusiveEnd is set. An
// event exactly on a frame boundary thus waits for the next call and fires once. The track must
// have an animation.
bool SkeletonState::FireEvents(float from, float to, bool inclusiveEnd) {
    const SkeletonData::Animation* anim = m_track.animation;
    for (const auto& ev : anim->events) {
        if (ev.time < from) continue;
        if (ev.time > to || (!inclusiveEnd && ev.time == to)) break;
        if (!Fire(m_eventListeners, ev.name)) return false;
    }
    return true;
}

// Splits a step at each loop end. With duration 1.0, time 0.9 and step 0.3, `to` is 1.2: events
// from 0.9 through 1.0 fire, then the completion listeners, then events from 0 up to 0.2, where
// the time stays.
void SkeletonState::Update(float dt) {
    if (!m_track.animation || m_track.complete) return;
    const float step = dt * timeScale * m_track.timeScale;
    if (!(step > 0.0f)) return;
    const float duration = m_track.animation->duration;
    float from = m_track.trackTime;
    float to = from + step;
    for (int loops = 0;; ++loops) {
        if (to < duration) {
            // Set before the events fire, so listeners see the new time and an animation they
            // start is not overwritten afterwards.
            m_track.trackTime = to;
            FireEvents(from, to, false);
            return;
        }
        m_track.trackTime = duration;
        if (!FireEvents(from, duration, true)) return;
        // Marked before the completion listeners run, so they already find the track complete.
        if (!m_track.loop) m_track.complete = true;
        const std::string& name = m_track.animation->name;
        if (!Fire(m_completeListeners, name)) return;
        // A looping animation of duration 0 would never use up the step, so it completes once per
        // Update. At the loop limit the leftover time is dropped and the track restarts at 0.
        if (!m_track.loop || duration <= 0.0f || loops >= kMaxLoopsPerUpdate) {
            if (m_track.loop) m_track.trackTime = 0.0f;
            return;
        }
        // Events at the very start of the next loop fire in the next pass.
        to -= duration;
        from = 0.0f;
        m_track.trackTime = 0.0f;
        // The step ended exactly on the loop end; events at time 0 fire in the next Update, which
        // starts from 0.
        if (to <= 0.0f) {
            return;
        }
    }
}

}  // namespace engine
