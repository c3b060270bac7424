/*
 * Moves a whole UI rectangle between keys. Reading and writing each go through one helper,
 * readBack and setRect, so the five vectors stay together in creation, plain apply and blend
 * alike. After an apply the scratch key holds the rectangle that the target was given, along with
 * the curve of the key that gave it.
 */
#include "framework/HWLEvent_Key_RectTransform.h"

#include <algorithm>

#include "engine/Object.h"

namespace {

// Does not limit t itself; the caller clamps it first. From 100 to 300 with t 0.25 gives 150.
engine::Vec2 lerp2(const engine::Vec2& a, const engine::Vec2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Anchored position, size, minimum anchor, maximum anchor, pivot: the order the rectangle is set in.
void setRect(engine::RectData& rect, const engine::Vec2& apos, const engine::Vec2& size,
             const engine::Vec2& amin, const engine::Vec2& amax, const engine::Vec2& pivot) {
    rect.anchoredPosition.x = apos.x;
    rect.anchoredPosition.y = apos.y;
    rect.sizeDelta = size;
    rect.anchorMin = amin;
    rect.anchorMax = amax;
    rect.pivot = pivot;
}

}  // namespace

HWLEvent_Key_RectTransform HWLEvent_Key_RectTransform::CreateKey(int frame, const engine::RectData& rect,
                                                                 HWLEasing::InterpolationType interpolation) {
    HWLEvent_Key_RectTransform k;
    k.SetFrame(frame);
    k.SetRT(rect, interpolation);
    return k;
}

// Shares readBack with the blend, so a key made from a rectangle and the scratch key take the same
// five values.
void HWLEvent_Key_RectTransform::SetRT(const engine::RectData& rect,
                                       HWLEasing::InterpolationType interpolation) {
    readBack(rect);
    m_Interpolation = interpolation;
}

void HWLEvent_Key_RectTransform::copyValues(const HWLEvent_Key_RectTransform& k) {
    m_APos = k.m_APos;
    m_sizeDelta = k.m_sizeDelta;
    m_AMin = k.m_AMin;
    m_AMax = k.m_AMax;
    m_pivot = k.m_pivot;
    m_Interpolation = k.m_Interpolation;
}

void HWLEvent_Key_RectTransform::readBack(const engine::RectData& rect) {
    m_APos = {rect.anchoredPosition.x, rect.anchoredPosition.y};
    m_sizeDelta = rect.sizeDelta;
    m_AMin = rect.anchorMin;
    m_AMax = rect.anchorMax;
    m_pivot = rect.pivot;
}

void HWLEvent_Key_RectTransform::ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int) {
    if (!target || !target->HasRect()) return;
    setRect(target->Rect(), m_APos, m_sizeDelta, m_AMin, m_AMax, m_pivot);
    // When a list holds only its scratch key, the track passes that key as both this and scratch;
    // the test skips copying it onto itself.
    if (auto* s = dynamic_cast<HWLEvent_Key_RectTransform*>(&scratch); s && s != this) s->copyValues(*this);
}

void HWLEvent_Key_RectTransform::ApplyToTarget_Interp(engine::Object* target, const HWLEvent_Key& next,
                                                      float ratio, HWLEvent_Key& scratch, int frame) {
    const auto* n = dynamic_cast<const HWLEvent_Key_RectTransform*>(&next);
    if (!n) return ApplyToTarget(target, scratch, frame);
    // A target without a rectangle is left alone, and the scratch key keeps its former values.
    if (!target || !target->HasRect()) return;
    const float t = std::clamp(HWLEasing::Easing::Evaluate(ratio, m_Interpolation), 0.0f, 1.0f);
    engine::RectData& rect = target->Rect();
    setRect(rect, lerp2(m_APos, n->m_APos, t), lerp2(m_sizeDelta, n->m_sizeDelta, t),
            lerp2(m_AMin, n->m_AMin, t), lerp2(m_AMax, n->m_AMax, t), lerp2(m_pivot, n->m_pivot, t));
    if (auto* s = dynamic_cast<HWLEvent_Key_RectTransform*>(&scratch)) {
        // Read from the rectangle after it was set, so the scratch key holds the blended values
        // rather than those of either key.
        s->readBack(rect);
        s->m_Interpolation = m_Interpolation;
    }
}

// Takes the values and the curve but not the frame; null or another kind of key is ignored.
void HWLEvent_Key_RectTransform::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_RectTransform*>(from)) copyValues(*k);
}
