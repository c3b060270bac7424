#pragma once
// A resource key: the resource-path image loads the picture at this path from the key's frame on.

#include <string>
#include "framework/HWLEvent_Key.h"

class HWLEvent_Key_Resource : public HWLEvent_Key {
public:
    std::string m_Resource;

    static HWLEvent_Key_Resource CreateKey(int frame, const std::string& value);
    void SetResource(const std::string& value) { m_Resource = value; }

    HWLEvent_Define::eKeyType GetKeyType() const override { return HWLEvent_Define::eKeyType::Resource; }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    static void Bind(engine::Binder<HWLEvent_Key_Resource>& b) {
        b.template Base<HWLEvent_Key>();
        b.Field("m_Resource", &HWLEvent_Key_Resource::m_Resource);
    }

private:
    // The path loaded for m_Resource (other languages' folders read from the Japanese one), kept so
    // that holding the key costs nothing per frame.
    const std::string& shownPath();
    std::string m_shownFor;
    std::string m_shown;
    bool m_bShownSet = false;
};
