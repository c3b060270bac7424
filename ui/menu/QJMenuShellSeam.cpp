#include "ui/menu/QJMenuShellSeam.h"

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "ui/menu/QJMenuBackKeyStack.h"

QJMenuShellSeam::Hooks& QJMenuShellSeam::Get() {
    static Hooks s;
    return s;
}

void QJMenuShellSeam::AddBackButton(ZBButton* button) {
    if (Get().addBackButton) return Get().addBackButton(button);
    QJMenuBackKeyStack::Default().AddBackButton(button);
}

void QJMenuShellSeam::RemoveBackButton(ZBButton* button) {
    if (Get().removeBackButton) return Get().removeBackButton(button);
    QJMenuBackKeyStack::Default().RemoveBackButton(button);
}

void QJMenuShellSeam::ShowMessageBox(const std::string& title, const std::string& msg, Action ok,
                                     Action cancel) {
    if (Get().showMessageBox) Get().showMessageBox(title, msg, std::move(ok), std::move(cancel));
}

void QJMenuShellSeam::ShowMessageBox_Notify(const std::string& title, const std::string& msg) {
    if (Get().showMessageBox_Notify) Get().showMessageBox_Notify(title, msg);
}

void QJMenuShellSeam::FadeOut_All(float seconds, Action done) {
    if (Get().fadeOut_All) return Get().fadeOut_All(seconds, std::move(done));
    if (done) done();
}

void QJMenuShellSeam::FadeIn_All(float seconds) {
    if (Get().fadeIn_All) Get().fadeIn_All(seconds);
}

void QJMenuShellSeam::SaveData(std::function<void(bool)> done) {
    if (Get().saveData) return Get().saveData(std::move(done));
    if (done) done(true);
}

void QJMenuShellSeam::WaitSavePacket() {
    if (Get().waitSavePacket) Get().waitSavePacket();
}

void QJMenuShellSeam::FinishWaitSavePacket() {
    if (Get().finishWaitSavePacket) Get().finishWaitSavePacket();
}

namespace {
bool g_aSwitch[7] = {true, true, true, true, true, false, false};
}

bool QJMenuShellSeam::GetSwitch(int nSwitch) {
    if (Get().getSwitch) return Get().getSwitch(nSwitch);
    return nSwitch >= 0 && nSwitch < 7 && g_aSwitch[nSwitch];
}

void QJMenuShellSeam::ToggleSwitch(int nSwitch) {
    if (Get().toggleSwitch) return Get().toggleSwitch(nSwitch);
    if (nSwitch >= 0 && nSwitch < 7) g_aSwitch[nSwitch] = !g_aSwitch[nSwitch];
}

void QJMenuShellSeam::SaveConfig() {
    if (Get().saveConfig) Get().saveConfig();
}

std::string QJMenuShellSeam::Version() { return Get().version ? Get().version() : std::string("1.0.0"); }
