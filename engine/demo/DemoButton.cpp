/*
 * Turns a click into a named message; without a target nothing happens.
 */
#include "engine/demo/DemoButton.h"

#include "engine/Object.h"

namespace engine {

void DemoButton::OnClick() {
    if (m_Target) m_Target->SendMessage(m_strMethod, GetObject());
}

}  // namespace engine
