/*
 * Turns the target about Z from keys that store quaternions. The track chooses between holding one
 * key and blending two; in both cases the quaternion is reduced to its Z angle before it reaches
 * the transform.
 */
#include "framework/HWLEvent_Key_Rotation.h"

#include "engine/Object.h"

HWLEvent_Key_Rotation HWLEvent_Key_Rotation::CreateKey(int frame, const ZBQuaternion& rotation,
                                                       HWLEasing::InterpolationType interpolation) {
    HWLEvent_Key_Rotation k;
    k.SetFrame(frame);
    k.SetRotation(rotation, interpolation);
    return k;
}

void HWLEvent_Key_Rotation::ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int) {
    if (!target) return;
    target->GetTransform().localRotationZ = m_Rotation.AngleZ();
    if (auto* s = dynamic_cast<HWLEvent_Key_Rotation*>(&scratch)) {
        s->m_Rotation = m_Rotation;
        s->m_Interpolation = m_Interpolation;
    }
}

void HWLEvent_Key_Rotation::ApplyToTarget_Interp(engine::Object* target, const HWLEvent_Key& next,
                                                 float ratio, HWLEvent_Key& scratch, int frame) {
    const auto* n = dynamic_cast<const HWLEvent_Key_Rotation*>(&next);
    // Without a rotation key to blend toward, this key's own rotation holds.
    if (!n) return ApplyToTarget(target, scratch, frame);
    if (!target) return;
    const float t = HWLEasing::Easing::Evaluate(ratio, m_Interpolation);
    // The blend runs on the quaternions, and the angle is taken from the result, not from mixing
    // two angles.
    const ZBQuaternion q = ZBQuaternion::Lerp(m_Rotation, n->m_Rotation, t);
    target->GetTransform().localRotationZ = q.AngleZ();
    if (auto* s = dynamic_cast<HWLEvent_Key_Rotation*>(&scratch)) {
        // Rebuilt from the angle just written, so the scratch key carries the Z turn alone.
        s->m_Rotation = ZBQuaternion::FromAngleZ(target->GetTransform().localRotationZ);
        s->m_Interpolation = m_Interpolation;
    }
}

// Leaves the frame as it is; null or another kind of key has no effect.
void HWLEvent_Key_Rotation::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_Rotation*>(from)) {
        m_Rotation = k->m_Rotation;
        m_Interpolation = k->m_Interpolation;
    }
}
