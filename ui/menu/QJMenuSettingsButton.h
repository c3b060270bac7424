#pragma once
// The menu button of a top bar: opens the settings panel wherever it is placed.

#include "engine/Component.h"
#include "engine/Fields.h"

class QJMenuSettingsButton : public engine::Component {
public:
    void OnButtonClick(engine::Object* sender);
    static void Bind(engine::Binder<QJMenuSettingsButton>& b);
};
