/*
 * Turns pointer presses and drags into a value: the pointer's x within the slider's screen
 * rectangle gives a fraction, which is scaled to the limits, clamped and stored, then written back
 * as anchors of the fill and the handle. Both setters go through clampValue and showValue, but
 * only SetValue reports a change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider);

void Slider::Bind(Binder<Slider>& b) {
    b.Field("m_fMinValue", &Slider::m_fMinValue);
    b.Field("m_fMaxValue", &Slider::m_fMaxValue);
    b.Field("m_fValue", &Slider::m_fValue);
    b.Field("m_bWholeNumbers", &Slider::m_bWholeNumbers);
    b.Field("m_FillRect", &Slider::m_FillRect);
    b.Field("m_HandleRect", &Slider::m_HandleRect);
}

float Slider::clampValue(float v) const {
    if (std::isnan(v)) v = m_fMinValue;
    // The limits may be given in reverse, while std::clamp needs them in order.
    const float lo = std::min(m_fMinValue, m_fMaxValue);
    const float hi = std::max(m_fMinValue, m_fMaxValue);
    v = std::clamp(v, lo, hi);
    return m_bWholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // The sign is kept, so reversed limits work: from 10 to 0, a value of 8 gives -2 / -10 = 0.2.
    const float range = m_fMaxValue - m_fMinValue;
    return range != 0.0f ? std::clamp((m_fValue - m_fMinValue) / range, 0.0f, 1.0f) : 0.0f;
}

void Slider::SetValueWithoutNotify(float v) {
    m_fValue = clampValue(v);
    showValue();
}

void Slider::SetValue(float v) {
    const float nv = clampValue(v);
    // A drag that stays on one whole number ends here, without a callback.
    if (nv == m_fValue) return;
    m_fValue = nv;
    showValue();
    if (onValueChanged) onValueChanged(m_fValue);
}

void Slider::showValue() {
    const float n = NormalizedValue();
    if (m_FillRect) {
        m_FillRect->Rect().anchorMin.x = 0.0f;
        m_FillRect->Rect().anchorMax.x = n;
    }
    if (m_HandleRect) {
        m_HandleRect->Rect().anchorMin.x = n;
        m_HandleRect->Rect().anchorMax.x = n;
    }
}

void Slider::fromPointer(const PointerEvent& e) {
    if (!GetObject()) return;
    const Rect r = UiSystem::ScreenRectOf(GetObject());
    if (!(r.w > 0.0f)) return;
    const float n = std::clamp((e.position.x - r.x) / r.w, 0.0f, 1.0f);
    SetValue(m_fMinValue + (m_fMaxValue - m_fMinValue) * n);
}

void Slider::OnPointerDown(const PointerEvent& e) { fromPointer(e); }
void Slider::OnDrag(const PointerEvent& e) { fromPointer(e); }

}  // namespace engine
