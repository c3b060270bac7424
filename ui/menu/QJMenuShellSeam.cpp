#include "ui/menu/QJMenuShellSeam.h"

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "ui/menu/QJMenuBackKeyStack.h"

QJMenuShellSeam::Hooks& QJMenuShellSeam::Get() {
    static Hooks s;
    return s;
}

// While the shell runs, its back-key stack is the one the device's back key reads: a menu's close
// button kept anywhere else would leave the window open and bring up the exit prompt instead.
void QJMenuShellSeam::AddBackButton(ZBButton* button) {
    if (Get().addBackButton) return Get().addBackButton(button);
    if (QJGameMain::Instance != nullptr) return QJBackButtonManager::Instance().AddBackButton(button);
    QJMenuBackKeyStack::Default().AddBackButton(button);
}

void QJMenuShellSeam::RemoveBackButton(ZBButton* button) {
    if (Get().removeBackButton) return Get().removeBackButton(button);
    if (QJBackButtonManager* shell = QJBackButtonManager::Existing()) shell->RemoveBackButton(button);
    QJMenuBackKeyStack::Default().RemoveBackButton(button);
}

void QJMenuShellSeam::ShowMessageBox(const std::string& title, const std::string& msg, Action ok,
                                     Action cancel) {
    if (Get().showMessageBox) return Get().showMessageBox(title, msg, std::move(ok), std::move(cancel));
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(title, msg, std::move(ok), std::move(cancel));
}

void QJMenuShellSeam::ShowMessageBox_Notify(const std::string& title, const std::string& msg) {
    if (Get().showMessageBox_Notify) return Get().showMessageBox_Notify(title, msg);
    if (QJCommonUI* common = QJCommonUI::Instance) common->ShowMessageBox_Notify(title, msg);
}

void QJMenuShellSeam::FadeOut_All(float seconds, Action done) {
    if (Get().fadeOut_All) return Get().fadeOut_All(seconds, std::move(done));
    if (QJCommonUI* common = QJCommonUI::Instance)
        return common->FadeOut_All(engine::Color::White(), seconds, std::move(done));
    if (done) done();
}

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
    if (done) done(true);
}

void QJMenuShellSeam::WaitSavePacket() {
    if (Get().waitSavePacket) return Get().waitSavePacket();
    if (QJGameMain* main = QJGameMain::Instance) main->WaitSavePacket();
}

void QJMenuShellSeam::FinishWaitSavePacket() {
    if (Get().finishWaitSavePacket) return Get().finishWaitSavePacket();
    if (QJGameMain* main = QJGameMain::Instance) main->FinishWaitSavePacket();
}

namespace {
bool g_aSwitch[7] = {true, true, true, true, true, false, false};
}

bool QJMenuShellSeam::GetSwitch(int nSwitch) {
    if (Get().getSwitch) return Get().getSwitch(nSwitch);
    if (const QJGameConfig* cfg = QJGameConfig::Instance) {
        switch (nSwitch) {
            case 0:
                return cfg->IsOnSoundBGM();
            case 1:
                return cfg->IsOnSoundFX();
            case 2:
                return cfg->IsOnSoundBattleFX();
            case 3:
                return cfg->IsEffectHigh();
            case 4:
                return cfg->IsOnShowLines();
            case 5:
                return cfg->IsEnergySave();
            case 6:
                return cfg->IsScreenSave();
            default:
                return false;
        }
    }
    return nSwitch >= 0 && nSwitch < 7 && g_aSwitch[nSwitch];
}

void QJMenuShellSeam::ToggleSwitch(int nSwitch) {
    if (Get().toggleSwitch) return Get().toggleSwitch(nSwitch);
    // The settings object's toggles take effect at once (music, frame rate, screen saver).
    if (QJGameConfig* cfg = QJGameConfig::Instance) {
        switch (nSwitch) {
            case 0:
                return cfg->ToggleSoundBGM();
            case 1:
                return cfg->ToggleSoundFX();
            case 2:
                return cfg->ToggleSoundBattleFX();
            case 3:
                return cfg->ToggleEffectHigh();
            case 4:
                return cfg->ToggleShowLines();
            case 5:
                return cfg->ToggleEnergySave();
            case 6:
                return cfg->ToggleScreenSave();
            default:
                return;
        }
    }
    if (nSwitch >= 0 && nSwitch < 7) g_aSwitch[nSwitch] = !g_aSwitch[nSwitch];
}

void QJMenuShellSeam::SaveConfig() {
    if (Get().saveConfig) return Get().saveConfig();
    // Writes the file only when a setting changed since the last write.
    if (QJGameConfig* cfg = QJGameConfig::Instance) cfg->SaveConfig();
}

std::string QJMenuShellSeam::Version() { return Get().version ? Get().version() : std::string("1.0.0"); }
