/*
 * Sets the target's local scale from one key or from a mix of two. The track supplies the keys and
 * the ratio, and the scratch key ends up with the scale that was applied and the curve of the
 * earlier key.
 */
#include "framework/HWLEvent_Key_Scale.h"

#include <algorithm>

#include "engine/Object.h"

HWLEvent_Key_Scale HWLEvent_Key_Scale::CreateKey(int frame, const engine::Vec3& value,
                                                 HWLEasing::InterpolationType interpolation) {
    HWLEvent_Key_Scale k;
    k.SetFrame(frame);
    k.SetScale(value, interpolation);
    return k;
}

void HWLEvent_Key_Scale::ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int) {
    if (!target) return;
    target->GetTransform().localScale = m_Scale;
    if (auto* s = dynamic_cast<HWLEvent_Key_Scale*>(&scratch)) {
        s->m_Scale = m_Scale;
        s->m_Interpolation = m_Interpolation;
    }
}

void HWLEvent_Key_Scale::ApplyToTarget_Interp(engine::Object* target, const HWLEvent_Key& next, float ratio,
                                              HWLEvent_Key& scratch, int frame) {
    const auto* n = dynamic_cast<const HWLEvent_Key_Scale*>(&next);
    // A next key of another kind cannot be blended with, so the scale of this key holds.
    if (!n) return ApplyToTarget(target, scratch, frame);
    if (!target) return;
    // The eased value is clamped so that the scale never leaves the range between the keys. From 1
    // to 3 with t 0.5, each axis becomes 2.
    const float t = std::clamp(HWLEasing::Easing::Evaluate(ratio, m_Interpolation), 0.0f, 1.0f);
    const engine::Vec3& a = m_Scale;
    const engine::Vec3& b = n->m_Scale;
    target->GetTransform().localScale = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    if (auto* s = dynamic_cast<HWLEvent_Key_Scale*>(&scratch)) {
        s->m_Scale = target->GetTransform().localScale;
        s->m_Interpolation = m_Interpolation;
    }
}

// Null or another kind of key changes nothing, and the frame is not taken over.
void HWLEvent_Key_Scale::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_Scale*>(from)) {
        m_Scale = k->m_Scale;
        m_Interpolation = k->m_Interpolation;
    }
}
