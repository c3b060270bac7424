#pragma once
// The shell's overlay (QJCommonUI) on the scene a test runs, and what its standard message box
// shows. The menus' boxes are the shell's own, so a test reads them where the player sees them.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/QJAppComponents.h"
#include "app/QJCommonUI.h"
#include "app/QJUI_MessageBox.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "framework/ZBFrameworkUIComponents.h"

namespace shellbox {

// Puts the shell's overlay into the world, kept across scene loads as a test's screens come and go;
// null when its template is missing.
inline QJCommonUI* AddCommonUI(engine::TestDriver& driver) {
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    engine::Object* overlay = driver.Instantiate("prefab/app/CommonUI");
    if (overlay == nullptr) return nullptr;
    // The anti-macro window's component belongs to the side modes, which a screen's test may not
    // link: its template's errors are the only ones it leaves.
    const std::vector<std::string> errors = driver.Log().Errors();
    if (!errors.empty() && std::all_of(errors.begin(), errors.end(), [](const std::string& e) {
            return e.find("CommonUI/CheckMacro") != std::string::npos;
        }))
        driver.Log().Clear();
    driver.GetWorld().KeepAcrossScenes(overlay);
    driver.Step();
    // The start-up fade is gone, as once the game's first screen shows.
    QJCommonUI* common = QJCommonUI::Instance;
    if (common != nullptr && common->m_Image_Fade_All)
        common->m_Image_Fade_All->GetObject()->SetActive(false);
    return common;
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
inline bool Press(bool bOk = true, bool bNetwork = false) {
    QJUI_MessageBox* box = Box(bNetwork);
    const Shown shown = Current(bNetwork);
    if (!shown.showing) return false;
    const char* button = !shown.twoButtons ? "Panel/OneButton/Button_Ok"
                         : bOk             ? "Panel/TwoButton/Button_Ok"
                                           : "Panel/TwoButton/Button_Cancel";
    engine::Object* o = box->GetObject()->Find(button);
    if (o == nullptr) return false;
    box->OnButtonClick(o);
    return true;
}

// Reads the standard box and the network box at the end of every frame as a player would: each box
// that comes up is handed to onShown once; while bAnswer holds it is then answered (a two-button box
// with OK while bConfirm holds, else Cancel; a notice with its one button, so a queued one comes up
// next).
class Reader : public engine::Component {
public:
    std::function<void(const Shown&)> onShown;
    bool bAnswer = true;
    bool bConfirm = true;
    const bool* pConfirm = nullptr;  // when set, read instead of bConfirm (a fixture's own switch)

    void LateUpdate(float) override { Read(); }
    // Reads (and answers) what shows now.
    void Read() {
        read(false);
        read(true);
    }
    static void Bind(engine::Binder<Reader>&) {}

private:
    bool confirm() const { return pConfirm != nullptr ? *pConfirm : bConfirm; }
    void read(bool bNetwork) {
        Shown& last = m_last[bNetwork ? 1 : 0];
        bool& seen = m_bSeen[bNetwork ? 1 : 0];
        for (int i = 0; i < 32; ++i) {
            const Shown shown = Current(bNetwork);
            if (!shown.showing) {
                seen = false;
                return;
            }
            if (seen && shown.title == last.title && shown.msg == last.msg &&
                shown.twoButtons == last.twoButtons)
                return;
            seen = true;
            last = shown;
            if (onShown) onShown(shown);
            if (!bAnswer) return;
            Press(confirm(), bNetwork);
            seen = false;  // the next box, even with the same words, is another
        }
    }
    Shown m_last[2];
    bool m_bSeen[2] = {false, false};
};

// The shell's overlay with a reader on it.
inline Reader* AddCommonUIWithReader(engine::TestDriver& driver, std::function<void(const Shown&)> onShown) {
    engine::RegisterComponent<Reader>();
    QJCommonUI* common = AddCommonUI(driver);
    if (common == nullptr) return nullptr;
    Reader* reader = common->GetObject()->AddComponent<Reader>();
    reader->onShown = std::move(onShown);
    return reader;
}

}  // namespace shellbox
