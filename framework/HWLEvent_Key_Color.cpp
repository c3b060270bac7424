/*
 * Sets the colour of the target's graphic, either as the key holds it or blended toward the next
 * key, and records what was set in the scratch key. A target without a graphic changes neither.
 */
#include "framework/HWLEvent_Key_Color.h"

#include "engine/Object.h"
#include "engine/ui/Graphic.h"

HWLEvent_Key_Color HWLEvent_Key_Color::CreateKey(int frame, const engine::Color& color,
                                                 HWLEasing::InterpolationType interpolation) {
    HWLEvent_Key_Color k;
    k.SetFrame(frame);
    k.SetColor(color, interpolation);
    return k;
}

void HWLEvent_Key_Color::record(HWLEvent_Key& scratch, const engine::Color& color) const {
    if (auto* s = dynamic_cast<HWLEvent_Key_Color*>(&scratch)) {
        s->m_Color = color;
        s->m_Interpolation = m_Interpolation;
    }
}

void HWLEvent_Key_Color::ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int) {
    engine::Graphic* graphic = target ? target->GetComponent<engine::Graphic>() : nullptr;
    if (!graphic) return;
    graphic->SetColor(m_Color);
    record(scratch, m_Color);
}

void HWLEvent_Key_Color::ApplyToTarget_Interp(engine::Object* target, const HWLEvent_Key& next, float ratio,
                                              HWLEvent_Key& scratch, int frame) {
    const auto* n = dynamic_cast<const HWLEvent_Key_Color*>(&next);
    // A next key of another kind has no colour to blend toward, so this key's colour is held.
    if (!n) return ApplyToTarget(target, scratch, frame);
    engine::Graphic* graphic = target ? target->GetComponent<engine::Graphic>() : nullptr;
    if (!graphic) return;
    // The earlier key's interpolation shapes the whole stretch. With EaseInOut a ratio of 0.25
    // becomes 0.0625; None gives 0 and so holds this colour.
    const float t = HWLEasing::Easing::Evaluate(ratio, m_Interpolation);
    const engine::Color& a = m_Color;
    const engine::Color& b = n->m_Color;
    const float u = 1.0f - t;
    // Alpha blends like the other channels. A red of 0.2 going to 0.6 is 0.4 at t 0.5.
    const engine::Color c{u * a.r + t * b.r, u * a.g + t * b.g, u * a.b + t * b.b, u * a.a + t * b.a};
    graphic->SetColor(c);
    // The scratch key gets the blended colour, not the one stored in this key.
    record(scratch, c);
}

void HWLEvent_Key_Color::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_Color*>(from)) {
        m_Color = k->m_Color;
        m_Interpolation = k->m_Interpolation;
    }
}
