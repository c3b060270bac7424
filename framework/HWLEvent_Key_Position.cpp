/*
 * Writes a key's local position to the target, either as it stands or mixed with the next key's.
 * HWLEvent_Track picks the key and decides which apply method runs; both then leave the result in
 * the scratch key, which so mirrors what was last applied.
 */
#include "framework/HWLEvent_Key_Position.h"

#include <algorithm>

#include "engine/Object.h"

HWLEvent_Key_Position HWLEvent_Key_Position::CreateKey(int frame, const engine::Vec3& value,
                                                       HWLEasing::InterpolationType interpolation) {
    HWLEvent_Key_Position k;
    k.SetFrame(frame);
    k.SetPosition(value, interpolation);
    return k;
}

void HWLEvent_Key_Position::ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int) {
    if (!target) return;
    target->GetTransform().localPosition = m_Position;
    if (auto* s = dynamic_cast<HWLEvent_Key_Position*>(&scratch)) {
        s->m_Position = m_Position;
        s->m_Interpolation = m_Interpolation;
    }
}

void HWLEvent_Key_Position::ApplyToTarget_Interp(engine::Object* target, const HWLEvent_Key& next,
                                                 float ratio, HWLEvent_Key& scratch, int frame) {
    const auto* n = dynamic_cast<const HWLEvent_Key_Position*>(&next);
    // A next key of another kind offers no position to blend toward, so this key's value holds.
    if (!n) return ApplyToTarget(target, scratch, frame);
    if (!target) return;
    // Frames before the first real key give a negative ratio; the clamp keeps the result between
    // the two positions.
    const float t = std::clamp(HWLEasing::Easing::Evaluate(ratio, m_Interpolation), 0.0f, 1.0f);
    const engine::Vec3& a = m_Position;
    const engine::Vec3& b = n->m_Position;
    target->GetTransform().localPosition = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                            a.z + (b.z - a.z) * t};
    if (auto* s = dynamic_cast<HWLEvent_Key_Position*>(&scratch)) {
        s->m_Position = target->GetTransform().localPosition;
        s->m_Interpolation = m_Interpolation;
    }
}

// The frame is not copied, so a pasted key keeps its place in the list; null or another kind
// changes nothing.
void HWLEvent_Key_Position::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_Position*>(from)) {
        m_Position = k->m_Position;
        m_Interpolation = k->m_Interpolation;
    }
}
