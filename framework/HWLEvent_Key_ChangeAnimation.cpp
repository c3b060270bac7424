/*
 * Sets a skeleton's loop flag and animation from a key, and may be called again and again with the
 * same key. All checks come before the first change, so a key that fails leaves both the skeleton
 * and the scratch key as they were.
 */
#include "framework/HWLEvent_Key_ChangeAnimation.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"

HWLEvent_Key_ChangeAnimation HWLEvent_Key_ChangeAnimation::CreateKey(int frame, const std::string& animation,
                                                                     bool loop) {
    HWLEvent_Key_ChangeAnimation k;
    k.SetFrame(frame);
    k.SetAnimation(animation, loop);
    return k;
}

void HWLEvent_Key_ChangeAnimation::ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int) {
    if (!target) {
        if (!m_bReported) engine::Log::Error("go = null");
        // One flag serves all three errors and is not cleared here, so a key logs only the first
        // problem it meets.
        m_bReported = true;
        return;
    }
    if (m_Animation.empty()) {
        if (!m_bReported) engine::Log::Error("m_Animation = null");
        m_bReported = true;
        return;
    }
    auto* skeleton = target->GetComponent<engine::SkeletonAnimation>();
    // A skeleton not loaded yet is no error: the key returns quietly and can succeed when it is
    // applied again.
    if (!skeleton || !skeleton->IsLoaded()) return;
    engine::SkeletonState& state = skeleton->State();
    if (!state.Data()->FindAnimation(m_Animation)) {
        if (!m_bReported) {
            engine::Log::Error("HWLEvent_Key_ChangeAnimation animation not found : " + m_Animation);
        }
        m_bReported = true;
        return;
    }
    // The loop flag first: a newly started animation takes it; the one already playing runs on.
    state.SetLoop(m_Loop);
    state.SetAnimationName(m_Animation);
    // The test against this skips the copy when the scratch key itself is being applied.
    if (auto* s = dynamic_cast<HWLEvent_Key_ChangeAnimation*>(&scratch); s && s != this) {
        if (s->m_Animation != m_Animation) s->m_Animation = m_Animation;
        s->m_Loop = m_Loop;
    }
}

void HWLEvent_Key_ChangeAnimation::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_ChangeAnimation*>(from)) {
        m_Animation = k->m_Animation;
        m_Loop = k->m_Loop;
    }
}
