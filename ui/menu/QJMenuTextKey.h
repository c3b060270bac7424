#pragma once
// A fixed label whose scene text is an interface-text key: switched to that key's text once, when
// it wakes (headings, button captions, balloon texts).

#include "engine/Component.h"
#include "engine/Fields.h"

class QJMenuTextKey : public engine::Component {
public:
    void Awake() override;
    static void Bind(engine::Binder<QJMenuTextKey>& b) { (void)b; }
};
