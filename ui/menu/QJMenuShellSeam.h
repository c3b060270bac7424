#pragma once
// What the menus need of the application shell (back-key stack, common message boxes, fades,
// saving). The message boxes, fades, saves and the settings switches go to the shell's own services
// while it runs (QJCommonUI, QJGameMain, QJGameConfig); without the shell boxes show nothing, the
// switches are kept here, fades and saves complete at once and the back key uses
// QJMenuBackKeyStack (the shell's QJBackButtonManager while it runs). Tests install recorders
// through Get().

#include <functional>
#include <string>

class ZBButton;

class QJMenuShellSeam {
public:
    using Action = std::function<void()>;
    struct Hooks {
        std::function<void(ZBButton*)> addBackButton;
        std::function<void(ZBButton*)> removeBackButton;
        // Two buttons: OK and Cancel.
        std::function<void(const std::string& title, const std::string& msg, Action ok, Action cancel)>
            showMessageBox;
        // One button, queued.
        std::function<void(const std::string& title, const std::string& msg)> showMessageBox_Notify;
        std::function<void(float seconds, Action done)> fadeOut_All;  // to white
        std::function<void(float seconds)> fadeIn_All;
        std::function<void(std::function<void(bool)> done)> saveData;
        Action waitSavePacket;
        Action finishWaitSavePacket;
        // The settings file's seven switches (QJBattleSettingsUI::eSwitch order) and its writing.
        std::function<bool(int nSwitch)> getSwitch;
        std::function<void(int nSwitch)> toggleSwitch;
        Action saveConfig;
        std::function<std::string()> version;
    };
    static Hooks& Get();
    static void Reset() { Get() = Hooks{}; }

    static void AddBackButton(ZBButton* button);
    static void RemoveBackButton(ZBButton* button);
    static void ShowMessageBox(const std::string& title, const std::string& msg, Action ok,
                               Action cancel = {});
    static void ShowMessageBox_Notify(const std::string& title, const std::string& msg);
    static void FadeOut_All(float seconds, Action done);
    static void FadeIn_All(float seconds);
    static void SaveData(std::function<void(bool)> done);
    static void WaitSavePacket();
    static void FinishWaitSavePacket();
    // Without the shell the switches are kept here, all on but energy save and the screen saver.
    static bool GetSwitch(int nSwitch);
    static void ToggleSwitch(int nSwitch);
    static void SaveConfig();
    static std::string Version();
};
