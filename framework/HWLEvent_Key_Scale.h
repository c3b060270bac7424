/*
 * Keeps a scale for each axis and the curve toward the next key, ready for a track to apply or
 * blend.
 */
#pragma once
// A scale key: the target's local scale, blended toward the next key.

#include "engine/Vector.h"
#include "framework/HWLEasing.h"
#include "framework/HWLEvent_Key.h"

class HWLEvent_Key_Scale : public HWLEvent_Key {
public:
    // Starts at 1 on each axis, so a key whose scale was not set shows the target at its plain
    // size instead of shrinking it to nothing.
    engine::Vec3 m_Scale{1.0f, 1.0f, 1.0f};
    HWLEasing::InterpolationType m_Interpolation = HWLEasing::InterpolationType::EaseInOut;

    static HWLEvent_Key_Scale CreateKey(int frame, const engine::Vec3& value,
                                        HWLEasing::InterpolationType interpolation);
    void SetScale(const engine::Vec3& value, HWLEasing::InterpolationType interpolation) {
        m_Scale = value;
        m_Interpolation = interpolation;
    }

    HWLEvent_Define::eKeyType GetKeyType() const override { return HWLEvent_Define::eKeyType::Scale; }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void ApplyToTarget_Interp(engine::Object* target, const HWLEvent_Key& next, float ratio,
                              HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    // Links the fields to their names in stored data; a changed string no longer finds what was
    // saved under the old one.
    static void Bind(engine::Binder<HWLEvent_Key_Scale>& b) {
        b.template Base<HWLEvent_Key>();
        b.Field("m_Scale", &HWLEvent_Key_Scale::m_Scale);
        b.Field("m_Interpolation", &HWLEvent_Key_Scale::m_Interpolation);
    }
};
