/*
 * Holds one local position and the easing curve that leads away from it, with the overrides
 * through which a track applies the key.
 */
#pragma once
// A position key: the target's local position, blended toward the next key.

#include "engine/Vector.h"
#include "framework/HWLEasing.h"
#include "framework/HWLEvent_Key.h"

class HWLEvent_Key_Position : public HWLEvent_Key {
public:
    engine::Vec3 m_Position;
    // Shapes the stretch from this key to the next one; the next key's own curve plays no part in
    // it.
    HWLEasing::InterpolationType m_Interpolation = HWLEasing::InterpolationType::EaseInOut;

    static HWLEvent_Key_Position CreateKey(int frame, const engine::Vec3& value,
                                           HWLEasing::InterpolationType interpolation);
    void SetPosition(const engine::Vec3& value, HWLEasing::InterpolationType interpolation) {
        m_Position = value;
        m_Interpolation = interpolation;
    }

    HWLEvent_Define::eKeyType GetKeyType() const override { return HWLEvent_Define::eKeyType::Position; }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void ApplyToTarget_Interp(engine::Object* target, const HWLEvent_Key& next, float ratio,
                              HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    // These names are the ones used in stored cutscene templates, so renaming one here cuts the
    // field off from existing data.
    static void Bind(engine::Binder<HWLEvent_Key_Position>& b) {
        b.template Base<HWLEvent_Key>();
        b.Field("m_Position", &HWLEvent_Key_Position::m_Position);
        b.Field("m_Interpolation", &HWLEvent_Key_Position::m_Interpolation);
    }
};
