/*
 * Holds a single flag that cannot be blended: ApplyToTarget_Interp is not overridden, so the base
 * version applies m_Active whatever the ratio.
 */
#pragma once
// An activity key: shows or hides the track's target from its frame on.

#include "framework/HWLEvent_Key.h"

class HWLEvent_Key_Active : public HWLEvent_Key {
public:
    bool m_Active = true;

    static HWLEvent_Key_Active CreateKey(int frame, bool active);
    void SetActive(bool active) { m_Active = active; }

    HWLEvent_Define::eKeyType GetKeyType() const override { return HWLEvent_Define::eKeyType::Active; }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    static void Bind(engine::Binder<HWLEvent_Key_Active>& b) {
        // Brings in m_nFrameIdx, which the base class binds.
        b.template Base<HWLEvent_Key>();
        b.Field("m_Active", &HWLEvent_Key_Active::m_Active);
    }
};
