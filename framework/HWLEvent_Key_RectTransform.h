/*
 * Describes a UI rectangle at one frame and the curve that leads to the next key. The public
 * fields are the key's data, while the two private helpers copy them as a group, from another key
 * or from a live rectangle.
 */
#pragma once
// A UI rectangle key: anchored position, size, anchors and pivot, blended toward the next key.

#include "engine/RectData.h"
#include "engine/Vector.h"
#include "framework/HWLEasing.h"
#include "framework/HWLEvent_Key.h"

class HWLEvent_Key_RectTransform : public HWLEvent_Key {
public:
    engine::Vec2 m_APos;
    // The defaults give a rectangle 100 by 100 with both anchors and the pivot at the middle.
    engine::Vec2 m_sizeDelta{100.0f, 100.0f};
    engine::Vec2 m_AMin{0.5f, 0.5f};
    engine::Vec2 m_AMax{0.5f, 0.5f};
    engine::Vec2 m_pivot{0.5f, 0.5f};
    // Read from the earlier key of a pair when blending; the later key's curve starts to count
    // once that key is reached.
    HWLEasing::InterpolationType m_Interpolation = HWLEasing::InterpolationType::EaseInOut;

    static HWLEvent_Key_RectTransform CreateKey(int frame, const engine::RectData& rect,
                                                HWLEasing::InterpolationType interpolation);
    // Copies the five vectors from a UI rectangle.
    void SetRT(const engine::RectData& rect, HWLEasing::InterpolationType interpolation);

    HWLEvent_Define::eKeyType GetKeyType() const override { return HWLEvent_Define::eKeyType::RectTransform; }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void ApplyToTarget_Interp(engine::Object* target, const HWLEvent_Key& next, float ratio,
                              HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    // A new field needs a line here as well as in copyValues, readBack and setRect, or it is lost
    // on one of those paths.
    static void Bind(engine::Binder<HWLEvent_Key_RectTransform>& b) {
        b.template Base<HWLEvent_Key>();
        b.Field("m_APos", &HWLEvent_Key_RectTransform::m_APos);
        b.Field("m_sizeDelta", &HWLEvent_Key_RectTransform::m_sizeDelta);
        b.Field("m_AMin", &HWLEvent_Key_RectTransform::m_AMin);
        b.Field("m_AMax", &HWLEvent_Key_RectTransform::m_AMax);
        b.Field("m_pivot", &HWLEvent_Key_RectTransform::m_pivot);
        b.Field("m_Interpolation", &HWLEvent_Key_RectTransform::m_Interpolation);
    }

private:
    void copyValues(const HWLEvent_Key_RectTransform& k);
    void readBack(const engine::RectData& rect);
};
