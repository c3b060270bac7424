#pragma once
// A fixed label whose scene text is an interface-text key: switched to that key's text once, when
// it wakes (headings, button captions, balloon texts).

#include <string>
#include "engine/Component.h"

#include "engine/Fields.h"

class QJMenuTextKey : public engine::Component {
public:
    // The key, taken from the label's scene text on the first wake; copies of a row keep it, so
    // their labels are not looked up again by their already translated text.
    std::string m_strKey;

    void Awake() override;
    static void Bind(engine::Binder<QJMenuTextKey>& b) { b.Field("m_strKey", &QJMenuTextKey::m_strKey); }
};
