/*
 * Pairs a colour with the interpolation that leads from this key to the next one, and overrides
 * both ways of applying a key.
 */
#pragma once
// A colour key: the UI graphic's colour, blended toward the next key (not limited to 0..1).

#include "engine/render/Color.h"
#include "engine/ui/UiFields.h"
#include "framework/HWLEasing.h"
#include "framework/HWLEvent_Key.h"

class HWLEvent_Key_Color : public HWLEvent_Key {
public:
    engine::Color m_Color;
    // Shapes the blend only when this key is the earlier of the two; a plain ApplyToTarget just
    // copies it to the scratch key.
    HWLEasing::InterpolationType m_Interpolation = HWLEasing::InterpolationType::EaseInOut;

    static HWLEvent_Key_Color CreateKey(int frame, const engine::Color& color,
                                        HWLEasing::InterpolationType interpolation);
    void SetColor(const engine::Color& color, HWLEasing::InterpolationType interpolation) {
        m_Color = color;
        m_Interpolation = interpolation;
    }

    HWLEvent_Define::eKeyType GetKeyType() const override { return HWLEvent_Define::eKeyType::Color; }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void ApplyToTarget_Interp(engine::Object* target, const HWLEvent_Key& next, float ratio,
                              HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    static void Bind(engine::Binder<HWLEvent_Key_Color>& b) {
        // The frame index is bound by the base class, the two fields below by this one.
        b.template Base<HWLEvent_Key>();
        b.Field("m_Color", &HWLEvent_Key_Color::m_Color);
        b.Field("m_Interpolation", &HWLEvent_Key_Color::m_Interpolation);
    }

private:
    // Shared by both apply methods. It writes to the scratch key only, and does nothing if that is
    // not a colour key.
    void record(HWLEvent_Key& scratch, const engine::Color& color) const;
};
