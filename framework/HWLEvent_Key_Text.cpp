/*
 * Shows a key's string on the target's text component. A string with the "Text:" prefix is a
 * reference that shownText resolves through ZBFrameworkHooks and keeps; the scratch key gets the
 * unresolved string.
 */
#include "framework/HWLEvent_Key_Text.h"

#include <string_view>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/ZBFrameworkHooks.h"

HWLEvent_Key_Text HWLEvent_Key_Text::CreateKey(int frame, const std::string& value) {
    HWLEvent_Key_Text k;
    k.SetFrame(frame);
    k.SetText(value);
    return k;
}

const std::string& HWLEvent_Key_Text::shownText() {
    constexpr std::string_view kPrefix = "Text:";
    if (!std::string_view(m_Text).starts_with(kPrefix)) return m_Text;
    // m_Text is public and can change at any time, so the kept result counts only for the string
    // it was looked up for. "Text:intro" asks for "intro".
    if (!m_lookedUp || m_lookedUpFor != m_Text) {
        m_lookedUpFor = m_Text;
        m_shown = ZBFrameworkHooks::Get().GetEventText(std::string_view(m_Text).substr(kPrefix.size()));
        m_lookedUp = true;
    }
    return m_shown;
}

void HWLEvent_Key_Text::ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int) {
    engine::Text* text = target ? target->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    const std::string& shown = shownText();
    // Applied on each frame the key holds, so an unchanged string is not set again.
    if (text->GetText() != shown) text->SetText(shown);
    if (auto* s = dynamic_cast<HWLEvent_Key_Text*>(&scratch); s && s != this && s->m_Text != m_Text) {
        s->m_Text = m_Text;
    }
}

void HWLEvent_Key_Text::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_Text*>(from)) m_Text = k->m_Text;
}
