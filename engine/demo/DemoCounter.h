#pragma once
// Demonstration: counts clicks by sender name and presses its own button every few seconds.

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {

class DemoCounter : public Component {
public:
    Object* m_Button = nullptr;
    float m_fPressEvery = 2.0f;
    int m_nClicks = 0;
    std::string m_strLastSender;

    void Start() override;
    void OnButtonClick(Object* sender);
    void press();

    static void Bind(Binder<DemoCounter>& b) {
        b.Field("m_Button", &DemoCounter::m_Button);
        b.Field("m_fPressEvery", &DemoCounter::m_fPressEvery);
        b.Method("OnButtonClick", &DemoCounter::OnButtonClick);
        b.Method("press", &DemoCounter::press);
    }
};

}  // namespace engine
