#include "framework/ZBTween.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "framework/ZBTweenManager.h"

void ZBTween::setOwner(engine::Object* owner) { m_GO_Owner = engine::Handle<engine::Object>(owner); }

void ZBTween::ResetTween() {
    clearSegments();
    m_fCurrentRatio = 0.0f;
    calcCurrentValue();
    m_State = eState::Stop;
}

void ZBTween::onSegmentAdded(float duration, bool repeat) {
    cTweenData& seg = lastSegment();
    seg.m_fDuration = duration;
    // A zero duration gives an infinite rate on purpose: the segment ends on its first tick.
    seg.m_fTimeMult = duration >= 0.0f ? 1.0f / duration : 1.0f;
    seg.m_bRepeat = repeat;
    if (m_State == eState::Playing) return;

    m_fCurrentRatio = 0.0f;
    calcCurrentValue();
    if (duration <= 0.0f) {
        // A zero-length segment on a stopped tween only sets the start value.
        removeLast();
        return;
    }
    m_State = eState::Playing;
    if (ZBTweenManager* manager = m_manager.Get()) manager->wake(this);
}

float ZBTween::ratioForValue() const { return std::clamp(m_fCurrentRatio, 0.0f, 1.0f); }

void ZBTween::OnTick(float dt) {
    // Segments of no length (queued while playing), or so short that their rate is infinite, finish
    // at once and pass the whole step on; the counter keeps a queue made only of them from spinning
    // forever within one frame.
    std::size_t instantRun = 0;
    while (m_State == eState::Playing) {
        if (segmentCount() == 0) {
            m_State = eState::Stop;
            return;
        }
        cTweenData& head = headSegment();
        bool finished = false;
        if (head.m_fDuration <= 0.0f || !std::isfinite(head.m_fTimeMult)) {
            if (++instantRun > segmentCount()) return;
            m_fCurrentRatio = 1.0f;
            finished = true;
        } else {
            instantRun = 0;
            m_fCurrentRatio += dt * head.m_fTimeMult;
            dt = 0.0f;
            if (m_fCurrentRatio >= 1.0f) {
                dt = std::min((m_fCurrentRatio - 1.0f) * head.m_fDuration, 0.999f * head.m_fDuration);
                m_fCurrentRatio = 1.0f;
                finished = true;
            }
        }
        calcCurrentValue();
        if (!finished) return;

        if (head.m_bRepeat) {
            moveHeadToEnd();
        } else {
            removeHead();
        }
        m_fCurrentRatio = 0.0f;
    }
}
