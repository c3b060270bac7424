/*
 * Registers the component and binds its click handler by name; a click starts the settings panel
 * when an instance exists and otherwise does nothing.
 */
#include "ui/menu/QJMenuSettingsButton.h"

#include "engine/TypeInfo.h"
#include "ui/menu/QJBattleSettingsUI.h"

ENGINE_REGISTER_COMPONENT(QJMenuSettingsButton);

void QJMenuSettingsButton::Bind(engine::Binder<QJMenuSettingsButton>& b) {
    b.Method("OnButtonClick", &QJMenuSettingsButton::OnButtonClick);
}

void QJMenuSettingsButton::OnButtonClick(engine::Object*) {
    if (QJBattleSettingsUI* settings = QJBattleSettingsUI::Instance) settings->StartUI();
}
