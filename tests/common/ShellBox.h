#pragma once
// The shell's overlay (QJCommonUI) on the scene a test runs, and what its standard message box
// shows. The menus' boxes are the shell's own, so a test reads them where the player sees them.

#include <string>

#include "app/QJAppComponents.h"
#include "app/QJCommonUI.h"
#include "app/QJUI_MessageBox.h"
#include "engine/TestDriver.h"
#include "framework/ZBFrameworkUIComponents.h"

namespace shellbox {

// Puts the shell's overlay on the current scene (a scene load takes it away again); null when its
// template is missing.
inline QJCommonUI* AddCommonUI(engine::TestDriver& driver) {
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    if (driver.Instantiate("prefab/app/CommonUI") == nullptr) return nullptr;
    driver.Step();
    return QJCommonUI::Instance;
}

// The standard box, or the network box (the connection's and the sign-ins' errors).
inline QJUI_MessageBox* Box(bool bNetwork = false) {
    QJCommonUI* common = QJCommonUI::Instance;
    if (common == nullptr) return nullptr;
    return bNetwork ? common->m_MessageBoxUI_Network.Get() : common->m_MessageBoxUI.Get();
}

struct Shown {
    bool showing = false;
    bool twoButtons = false;
    std::string title, msg;
};

// A box as it shows now.
inline Shown Current(bool bNetwork = false) {
    QJUI_MessageBox* box = Box(bNetwork);
    if (box == nullptr || !box->IsShowing()) return {};
    return {true, box->IsTwoButton(), box->TitleText(), box->MessageText()};
}

// Presses a showing box's OK (its one button) or Cancel; false when it does not show.
inline bool Press(engine::TestDriver& driver, bool bOk = true, bool bNetwork = false) {
    const Shown shown = Current(bNetwork);
    if (!shown.showing) return false;
    const std::string panel = bNetwork ? "CommonUI/MessageBox_Network/Panel/" : "CommonUI/MessageBox/Panel/";
    if (!shown.twoButtons) return driver.Click(panel + "OneButton/Button_Ok");
    return driver.Click(panel + (bOk ? "TwoButton/Button_Ok" : "TwoButton/Button_Cancel"));
}

}  // namespace shellbox
