#pragma once
// A text key: the UI text's string from its frame on. "Text:" and a key shows the cutscene text of that key.

#include <string>
#include "framework/HWLEvent_Key.h"

class HWLEvent_Key_Text : public HWLEvent_Key {
public:
    std::string m_Text;

    static HWLEvent_Key_Text CreateKey(int frame, const std::string& value);
    void SetText(const std::string& value) { m_Text = value; }

    HWLEvent_Define::eKeyType GetKeyType() const override { return HWLEvent_Define::eKeyType::Text; }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    static void Bind(engine::Binder<HWLEvent_Key_Text>& b) {
        b.template Base<HWLEvent_Key>();
        b.Field("m_Text", &HWLEvent_Key_Text::m_Text);
    }

private:
    // The text shown for m_Text, looked up once rather than on every frame the key holds.
    const std::string& shownText();
    std::string m_lookedUpFor;
    std::string m_shown;
    bool m_lookedUp = false;
};
