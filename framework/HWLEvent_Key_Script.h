#pragma once
// A script key: text lines the cutscene player runs when its frame is reached ("wait 2", "tuto 3",
// "hideslot name"). Applying it changes no target.

#include <string>

#include "framework/HWLEvent_Key.h"

class HWLEvent_Key_Script : public HWLEvent_Key {
public:
    std::string m_Script;

    static HWLEvent_Key_Script CreateKey(int frame, const std::string& script);
    void SetScript(const std::string& script) { m_Script = script; }

    HWLEvent_Define::eKeyType GetKeyType() const override { return HWLEvent_Define::eKeyType::Script; }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    static void Bind(engine::Binder<HWLEvent_Key_Script>& b) {
        b.template Base<HWLEvent_Key>();
        b.Field("m_Script", &HWLEvent_Key_Script::m_Script);
    }
};
