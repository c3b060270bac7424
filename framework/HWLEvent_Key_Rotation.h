/*
 * Stores a rotation as a quaternion together with the curve toward the next key, although applying
 * it sets only the Z angle of the target.
 */
#pragma once
// A rotation key: the target's local rotation, blended toward the next key.

#include "framework/HWLEasing.h"
#include "framework/HWLEvent_Key.h"
#include "framework/ZBQuaternion.h"

class HWLEvent_Key_Rotation : public HWLEvent_Key {
public:
    ZBQuaternion m_Rotation;
    // Used from this key up to the next; the last key's curve matters only when the player blends
    // across the loop end.
    HWLEasing::InterpolationType m_Interpolation = HWLEasing::InterpolationType::EaseInOut;

    static HWLEvent_Key_Rotation CreateKey(int frame, const ZBQuaternion& rotation,
                                           HWLEasing::InterpolationType interpolation);
    void SetRotation(const ZBQuaternion& rotation, HWLEasing::InterpolationType interpolation) {
        m_Rotation = rotation;
        m_Interpolation = interpolation;
    }

    HWLEvent_Define::eKeyType GetKeyType() const override { return HWLEvent_Define::eKeyType::Rotation; }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void ApplyToTarget_Interp(engine::Object* target, const HWLEvent_Key& next, float ratio,
                              HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    // The strings must match the names in stored templates; the base part is bound along with the
    // two fields declared here.
    static void Bind(engine::Binder<HWLEvent_Key_Rotation>& b) {
        b.template Base<HWLEvent_Key>();
        b.Field("m_Rotation", &HWLEvent_Key_Rotation::m_Rotation);
        b.Field("m_Interpolation", &HWLEvent_Key_Rotation::m_Interpolation);
    }
};
