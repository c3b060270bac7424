#pragma once
// An animation key: the skeleton's looping flag, then its current animation by name. Keys apply on
// every frame, and naming the animation that already plays leaves it running.

#include <string>

#include "framework/HWLEvent_Key.h"

class HWLEvent_Key_ChangeAnimation : public HWLEvent_Key {
public:
    std::string m_Animation;
    bool m_Loop = true;

    static HWLEvent_Key_ChangeAnimation CreateKey(int frame, const std::string& animation, bool loop);
    void SetAnimation(const std::string& animation, bool loop) {
        m_Animation = animation;
        m_Loop = loop;
    }

    HWLEvent_Define::eKeyType GetKeyType() const override {
        return HWLEvent_Define::eKeyType::ChangeAnimation;
    }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    static void Bind(engine::Binder<HWLEvent_Key_ChangeAnimation>& b) {
        b.template Base<HWLEvent_Key>();
        b.Field("m_Animation", &HWLEvent_Key_ChangeAnimation::m_Animation);
        b.Field("m_Loop", &HWLEvent_Key_ChangeAnimation::m_Loop);
    }

private:
    // Keys apply on every frame; a broken one is reported once, not ten times a second.
    bool m_bReported = false;
};
