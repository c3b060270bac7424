#include "ui/menu/QJMenuShellSeam.h"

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
