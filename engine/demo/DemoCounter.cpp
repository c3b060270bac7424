/*
 * A repeating timer calls press, which clicks the button's components; a button aimed back at this
 * object then reaches OnButtonClick, where the count rises.
 */
#include "engine/demo/DemoCounter.h"

#include <string>

#include "engine/ClickTarget.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

void DemoCounter::Start() {
    // press uses m_Button unchecked, so the timer starts only when one is set.
    if (m_Button) InvokeRepeating("press", m_fPressEvery, m_fPressEvery);
}

void DemoCounter::OnButtonClick(Object* sender) {
    ++m_nClicks;
    m_strLastSender = sender ? sender->Name() : std::string();
    Log::Info("demo: click " + std::to_string(m_nClicks) + " from '" + m_strLastSender + "'");
}

void DemoCounter::press() {
    for (const auto& c : m_Button->Components())
        if (auto* target = dynamic_cast<ClickTarget*>(c.get())) target->OnClick();
}

}  // namespace engine
