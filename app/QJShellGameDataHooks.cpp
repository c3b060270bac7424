/*
 * Answers the player state's questions and requests from the shell's live objects. Each function
 * tests the instance it needs at the moment of the call: a missing object makes a command do
 * nothing and a query return a neutral value. The tutorial step is the exception, as it also
 * involves the base class's own answer.
 */
#include "app/QJShellGameDataHooks.h"

#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "app/QJGameService.h"
#include "app/QJTutorialManager.h"

eGameMode QJShellGameDataHooks::GameMode() {
    return QJGameMain::Instance ? static_cast<eGameMode>(QJGameMain::Instance->GameMode()) : eGameMode::None;
}
void QJShellGameDataHooks::GameMain_SaveData(bool bCheckInterval, bool bShowWait, bool bShowRetry,
                                             bool bForce) {
    if (QJGameMain::Instance)
        QJGameMain::Instance->SaveData(bCheckInterval, bShowWait, bShowRetry, bForce, nullptr);
}
void QJShellGameDataHooks::GameMain_WaitSavePacket() {
    // Each half of the hold tests the instance for itself, so a game main that goes away in
    // between simply misses the finish call.
    if (QJGameMain::Instance) QJGameMain::Instance->WaitSavePacket();
}
void QJShellGameDataHooks::GameMain_FinishWaitSavePacket() {
    if (QJGameMain::Instance) QJGameMain::Instance->FinishWaitSavePacket();
}
void QJShellGameDataHooks::GameMain_StartOfflineCalcMode() {
    if (QJGameMain::Instance) QJGameMain::Instance->StartOfflineCalcMode();
}
void QJShellGameDataHooks::GameMain_EndOfflineCalcMode() {
    if (QJGameMain::Instance) QJGameMain::Instance->EndOfflineCalcMode();
}
void QJShellGameDataHooks::Tutorial_SetTutorialStep(int32_t nStep) {
    // The base gets the step whether or not a tutorial manager exists; the manager is told
    // afterwards. Reading prefers the manager and asks the base only without one, so both must be
    // given each new step.
    QJGameDataHooks::Tutorial_SetTutorialStep(nStep);
    if (QJTutorialManager::Instance) QJTutorialManager::Instance->SetTutorialStep(nStep);
}
eTutorialStep QJShellGameDataHooks::Tutorial_GetTutorialStep() {
    if (QJTutorialManager::Instance)
        return static_cast<eTutorialStep>(QJTutorialManager::Instance->GetTutorialStep());
    return QJGameDataHooks::Tutorial_GetTutorialStep();
}
void QJShellGameDataHooks::CommonUI_ShowMessageBox_NotifyAuto(const std::string& strTitle,
                                                              const std::string& strMsg, float fSeconds) {
    if (QJCommonUI::Instance) QJCommonUI::Instance->ShowMessageBox_NotifyAuto(strTitle, strMsg, fSeconds);
}
void QJShellGameDataHooks::CommonUI_FadeIn_All(float fSeconds) {
    // Fades with opaque black and passes no callback, so the player state is not told when the
    // fade ends.
    if (QJCommonUI::Instance) QJCommonUI::Instance->FadeIn_All(engine::Color(0, 0, 0, 1), fSeconds, nullptr);
}
bool QJShellGameDataHooks::GameService_IsAchievementRequestFinished() {
    // True only once the service's request state is Succeeded. A missing service, a request not
    // yet made, one still running and a failed one all give false, so false does not mean that an
    // answer is on its way.
    return QJGameService::Instance && QJGameService::Instance->IsAchievementRequestFinished();
}
