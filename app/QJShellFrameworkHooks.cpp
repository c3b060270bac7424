/*
 * Connects the framework's requests to the shell's managers. Tutorial, overlay, game main and
 * title are reached through instance pointers that may be null, so each call tests its own; the
 * back-button and sound managers come from Instance() and are used directly. The Exists queries
 * let the framework tell an absent object from one that merely did nothing.
 */
#include "app/QJShellFrameworkHooks.h"

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "app/QJSoundManager.h"
#include "app/QJTitle.h"
#include "app/QJTutorialManager.h"

void QJShellFrameworkHooks::AddBackButton(ZBButton* button) {
    QJBackButtonManager::Instance().AddBackButton(button);
}
void QJShellFrameworkHooks::RemoveBackButton(ZBButton* button) {
    QJBackButtonManager::Instance().RemoveBackButton(button);
}
bool QJShellFrameworkHooks::TutorialExists() { return QJTutorialManager::Instance != nullptr; }
// No tutorial manager means no wait, so a cutscene is not held up by a tutorial that does not
// exist.
bool QJShellFrameworkHooks::DoesHWLEventNeedToWait() {
    return QJTutorialManager::Instance && QJTutorialManager::Instance->DoesHWLEventNeedToWait();
}
void QJShellFrameworkHooks::OnEventTuto(int step) {
    if (QJTutorialManager::Instance) QJTutorialManager::Instance->OnEventTuto(step);
}
bool QJShellFrameworkHooks::CommonUIExists() { return QJCommonUI::Instance != nullptr; }
void QJShellFrameworkHooks::CancelAllMessageBox() {
    if (QJCommonUI::Instance) QJCommonUI::Instance->CancelAllMessageBox();
}
void QJShellFrameworkHooks::PlayFX(const engine::SoundAsset& clip) {
    QJSoundManager::Instance().PlayFX(clip);
}
void QJShellFrameworkHooks::StopBGM() { QJSoundManager::Instance().StopBGM(); }
bool QJShellFrameworkHooks::GameMainExists() { return QJGameMain::Instance != nullptr; }
// The game main and the title each have their own end call. Neither falls through to the other, so
// the caller has to pick the one that started the event.
void QJShellFrameworkHooks::GameMainEndStandaloneEvent() {
    if (QJGameMain::Instance) QJGameMain::Instance->EndStandaloneEvent();
}
bool QJShellFrameworkHooks::TitleExists() { return QJTitle::Instance != nullptr; }
void QJShellFrameworkHooks::TitleEndStandaloneEvent() {
    if (QJTitle::Instance) QJTitle::Instance->EndStandaloneEvent();
}
