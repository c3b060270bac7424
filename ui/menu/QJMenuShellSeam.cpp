/*
 * Sends fades and saves to an installed hook first, then to the running shell object. If neither
 * exists, the completion callback is called directly, so a menu sequence that continues in its
 * callback does not stall.
 */
#include "ui/menu/QJMenuShellSeam.h"

#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"

QJMenuShellSeam::Hooks& QJMenuShellSeam::Get() {
    static Hooks s;
    return s;
}

// The callback is moved only on the paths that return, so the last line still holds it and runs it
// before the method returns.
void QJMenuShellSeam::FadeOut_All(float seconds, Action done) {
    if (Get().fadeOut_All) return Get().fadeOut_All(seconds, std::move(done));
    if (QJCommonUI* common = QJCommonUI::Instance)
        return common->FadeOut_All(engine::Color::White(), seconds, std::move(done));
    if (done) done();
}

// Takes no completion callback, so without a hook or shell it simply does nothing.
void QJMenuShellSeam::FadeIn_All(float seconds) {
    if (Get().fadeIn_All) return Get().fadeIn_All(seconds);
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->FadeIn_All(engine::Color::White(), seconds, nullptr);
}

void QJMenuShellSeam::SaveData(std::function<void(bool)> done) {
    if (Get().saveData) return Get().saveData(std::move(done));
    // An upload at once, behind the wait overlay, with the retry box on failure.
    if (QJGameMain* main = QJGameMain::Instance)
        return main->SaveData(false, true, true, false, std::move(done));
    // Reports success although nothing was saved, so callers take their normal path when no shell
    // is running.
    if (done) done(true);
}

// The two wait calls have no callback; without a hook or shell they have no effect.
void QJMenuShellSeam::WaitSavePacket() {
    if (Get().waitSavePacket) return Get().waitSavePacket();
    if (QJGameMain* main = QJGameMain::Instance) main->WaitSavePacket();
}

void QJMenuShellSeam::FinishWaitSavePacket() {
    if (Get().finishWaitSavePacket) return Get().finishWaitSavePacket();
    if (QJGameMain* main = QJGameMain::Instance) main->FinishWaitSavePacket();
}
