#pragma once
// Demonstration: on a click, calls a method by name on a target object with this object as the
// sender, the way the game's buttons do.

#include <string>

#include "engine/ClickTarget.h"
#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {

class DemoButton : public Component, public ClickTarget {
public:
    Object* m_Target = nullptr;
    std::string m_strMethod = "OnButtonClick";

    void OnClick() override;

    static void Bind(Binder<DemoButton>& b) {
        b.Field("m_Target", &DemoButton::m_Target);
        b.Field("m_strMethod", &DemoButton::m_strMethod);
    }
};

}  // namespace engine
