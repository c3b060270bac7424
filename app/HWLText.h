#pragma once
// Localises a text element when it starts: sets the design tables' font and, when asked, replaces
// the text by the interface text of a key (its tag, or the key the element shows).

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"

class HWLText : public engine::Component {
public:
    bool m_UseTextAsTag = false;
    std::string m_Tag;
    bool m_UseSystemFont = false;

    void Start() override;
    static void Bind(engine::Binder<HWLText>& b);
};
