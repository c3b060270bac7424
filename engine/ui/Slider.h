#pragma once
// A value between a minimum and a maximum that the player drags (the sound settings): the fill
// rectangle and the handle follow the value; the change callback runs when the value moves.

#include <functional>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class Slider : public Component, public PointerHandler {
public:
    float m_fMinValue = 0.0f;
    float m_fMaxValue = 1.0f;
    float m_fValue = 0.0f;
    bool m_bWholeNumbers = false;
    Object* m_FillRect = nullptr;
    Object* m_HandleRect = nullptr;

    std::function<void(float)> onValueChanged;

    static void Bind(Binder<Slider>& b);

    float Value() const { return m_fValue; }
    void SetValue(float v);
    // Without calling onValueChanged (code that sets the value from a setting).
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;

    void Start() override { SetValueWithoutNotify(m_fValue); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool WantsDrag() const override { return true; }

private:
    void fromPointer(const PointerEvent& e);
    float clampValue(float v) const;
    void showValue();
};

}  // namespace engine
