#pragma once
// Base of the tweens: a queue of timed segments played one after the other, carrying the time left
// over from a finished segment into the next. The value kinds (float, vector, colour) derive from it.

#include <cstddef>
#include <cstdint>

#include "engine/Handle.h"

namespace engine {
class Object;
}

class ZBTweenManager;

class ZBTween {
public:
    enum class eState { Stop = 0, Playing = 1 };

    // Timing of one segment; the value kinds add their two end points.
    struct cTweenData {
        float m_fDuration = 1.0f;
        float m_fTimeMult = 1.0f;  // ratio gained per second
        bool m_bRepeat = false;
    };

    virtual ~ZBTween() = default;

    // Clears the queue, rests at the default value, stopped.
    void ResetTween();
    bool IsPlaying() const { return m_State == eState::Playing; }
    engine::Object* Owner() const { return m_GO_Owner.Get(); }
    bool OwnerAlive() const { return m_GO_Owner.Alive(); }
    eState State() const { return m_State; }
    float CurrentRatio() const { return m_fCurrentRatio; }
    std::size_t SegmentCount() const { return segmentCount(); }

    // Advances the tween; the tween manager calls it once per frame.
    void OnTick(float dt);

protected:
    ZBTween() = default;
    void setOwner(engine::Object* owner);

    // Recomputes the value from the head segment and the ratio, or the default with no segment.
    virtual void calcCurrentValue() = 0;

    // The segment queue is held by the value kind; these give the base its timing.
    virtual std::size_t segmentCount() const = 0;
    virtual cTweenData& headSegment() = 0;
    virtual cTweenData& lastSegment() = 0;
    virtual void removeHead() = 0;
    virtual void removeLast() = 0;
    virtual void moveHeadToEnd() = 0;
    virtual void clearSegments() = 0;

    // Called after the value kind has appended a segment: sets its timing and starts a stopped tween.
    void onSegmentAdded(float duration, bool repeat);

    float ratioForValue() const;

    eState m_State = eState::Stop;
    float m_fCurrentRatio = 0.0f;
    engine::Handle<engine::Object> m_GO_Owner;

private:
    friend class ZBTweenManager;
    engine::Handle<ZBTweenManager> m_manager;  // the one it is registered with, told when it starts
    std::uint64_t m_nSeq = 0;                  // its place in the manager's registration order
    bool m_bListedPlaying = false;             // on the manager's list of playing tweens
};
