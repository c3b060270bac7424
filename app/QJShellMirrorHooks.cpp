/*
 * Passes the server connection's calls on to whichever shell objects are alive: the counters, the
 * wait overlay, the message boxes, restart, quit and the sign-ins. Most calls test an Instance
 * pointer at the moment they run, so they can arrive before that object exists and then fall back
 * to doing nothing, to an empty or zero answer, or to a callback run directly. The two logins and
 * the advert switches create their service on demand instead. The unnamed namespace holds the
 * overlay lookup, the quit order and the banned-user box.
 */
#include "app/QJShellMirrorHooks.h"

#include <vector>

#include "app/QJAdjust.h"
#include "app/QJAds.h"
#include "app/QJCommonUI.h"
#include "app/QJFaceBook.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "app/QJGameService.h"
#include "app/QJHelpMail.h"
#include "app/QJTitle.h"
#include "app/QJUI_WaitServer.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"
#include "engine/World.h"
#include "network/QJNetwork_GameData.h"

void QJShellMirrorHooks::Ads_SetServerAdsEnabled(const QJNetwork_Reply::Dict& value) {
    std::vector<int64_t> list;
    // When the reply yields no readable list, the advert service is neither created nor changed,
    // so its earlier switches stay.
    if (QJAds::ReadAdsList(value, list, "SetLoginData")) QJAds::GetOrCreate().SetServerAdsEnabled(list);
}

void QJShellMirrorHooks::Counter_OnGemChanged() {
    // Outside a battle scene there is nothing to redraw, so the change is dropped here.
    if (QJBattleMain::Instance == nullptr) return;
    QJBattleHooks::Get().Counters_SetTextGem();
    QJBattleMain::Instance->OnGemChanged();
}

void QJShellMirrorHooks::Counter_OnPignoseChanged() {
    if (QJBattleMain::Instance == nullptr) return;
    QJBattleHooks::Get().Counters_SetTextPignose();
    QJBattleMain::Instance->OnPignoseChanged();
}

void QJShellMirrorHooks::GameMain_OnDollEquipChanged() {
    if (QJGameMain::Instance) QJGameMain::Instance->OnDollEquipChanged();
}

namespace {

QJUI_WaitServer* wait() {
    QJCommonUI* c = QJCommonUI::Instance;
    // Null when the common overlay is missing or its wait panel is not set; each caller tests for
    // it.
    return c ? c->m_WaitServerUI.Get() : nullptr;
}

void quitApp() {
    // The first live owner takes the quit: the running game, then the title, then the bare world.
    // The early returns keep a single quit from being asked for twice.
    if (QJGameMain::Instance) return QJGameMain::Instance->ForceQuit();
    if (QJTitle::Instance) return QJTitle::Instance->ForceQuit();
    if (engine::World* w = engine::World::Current()) w->RequestQuit();
}

// The account as the help mail names it: the nickname and the login type, never the guest
// credential.
std::string accountName() {
    std::string name =
        QJNetwork_GameData::Instance ? QJNetwork_GameData::Instance->Nickname() : std::string();
    // Missing settings give type 0, which ends in the guest branch below.
    const int type = QJGameConfig::Instance ? static_cast<int>(QJGameConfig::Instance->LoginType()) : 0;
    if (type == 1 || type == 2) {
        // With nickname Mina and id 42 the result is "Mina (42)"; if the service object does not
        // exist, the bare nickname is returned.
        if (QJGameService::Instance) name += " (" + QJGameService::Instance->GetUserID() + ")";
    } else if (type == 3) {
        if (QJFaceBook::Instance) name += " (" + QJFaceBook::Instance->GetUserID() + ")";
    } else {
        name += " (Guest)";
    }
    return name;
}

void showBanned(QJNetworkHooks::Action quit) {
    QJCommonUI* c = QJCommonUI::Instance;
    // With no box to show, the player is still not let through: quit runs at once.
    if (!c) return quit();
    // The mail button opens the mail and then shows the box again, so quit is the only choice that
    // leaves it. The lambda holds its own copy of quit, which keeps the action alive after this
    // function has returned.
    c->ShowMessageBox_BannedUser(
        [quit] {
            const std::string address =
                QJNetwork_GameData::Instance ? QJNetwork_GameData::Instance->HelpAddress() : std::string();
            QJHelpMail::OpenHelpMail(address, accountName());
            showBanned(quit);
        },
        quit);
}

}  // namespace

void QJShellMirrorHooks::ShowWaitServer() {
    if (QJUI_WaitServer* w = wait()) w->ShoawWaitServer();
}

void QJShellMirrorHooks::HideWaitServer() {
    if (QJUI_WaitServer* w = wait()) w->HideWaitServer();
}

void QJShellMirrorHooks::ShowWaitServer_GameService(Action cancel) {
    // Without the overlay there is no cancel button, so the cancel action is let go without being
    // run.
    if (QJUI_WaitServer* w = wait()) w->ShoawWaitServer_GameService(std::move(cancel));
}

void QJShellMirrorHooks::ShowWaitServer_FaceBook(Action cancel) {
    if (QJUI_WaitServer* w = wait()) w->ShoawWaitServer_FaceBook(std::move(cancel));
}

void QJShellMirrorHooks::ShowMessageBox_NetworkRetry_Auto(Action retry, Action quit) {
    if (QJCommonUI* c = QJCommonUI::Instance) return c->ShowMessageBox_NetworkRetry_Auto(retry, quit);
    // Nobody can be asked without the box, so the answer is taken to be retry.
    retry();
}

void QJShellMirrorHooks::ShowMessageBox_LoginFailed(int nError, Action ok) {
    if (QJCommonUI* c = QJCommonUI::Instance) return c->ShowMessageBox_Network_LoginFail(nError, ok);
    // The caller waits for ok to go on, so it runs even when no box can be shown.
    ok();
}

void QJShellMirrorHooks::ShowMessageBox_ClientVersion(Action go, Action quit) {
    if (QJCommonUI* c = QJCommonUI::Instance) return c->ShowMessageBox_DifferentClientVersion(go, quit);
    // Without the box the fallback is quit, not go, so an outdated client does not carry on
    // unasked.
    quit();
}

// The banned box's mail is the shell's: the account is named without its guest credential.
void QJShellMirrorHooks::ShowMessageBox_BannedUser(Action, Action quit) { showBanned(std::move(quit)); }

void QJShellMirrorHooks::RestartGame(int nError) {
    if (QJGameMain::Instance) return QJGameMain::Instance->RestartGame(nError);
    // On the title there is nothing to restart: the login box there ends it.
    if (QJCommonUI* c = QJCommonUI::Instance) c->ShowMessageBox_Network_GameServerError(nError, quitApp);
}

bool QJShellMirrorHooks::IsRestarting() {
    // False while no game controller exists, so on the title this never reports a restart.
    return QJGameMain::Instance && QJGameMain::Instance->GameMode() == eGameMode::Restart;
}

void QJShellMirrorHooks::ForceQuit() { quitApp(); }

int32_t QJShellMirrorHooks::LoginType() {
    return QJGameConfig::Instance ? static_cast<int32_t>(QJGameConfig::Instance->LoginType()) : 0;
}

void QJShellMirrorHooks::TrackEvent(const std::string& strEvent) {
    if (QJAdjust::Instance) QJAdjust::Instance->TrackEvent(strEvent);
}

bool QJShellMirrorHooks::GameService_IsAuthenticated() {
    return QJGameService::Instance && QJGameService::Instance->IsAuthenticated();
}

std::string QJShellMirrorHooks::GameService_UserID() {
    return QJGameService::Instance ? QJGameService::Instance->GetUserID() : std::string();
}

// Creates the service if needed, while the two queries above only look at an existing one and
// answer false or an empty id.
void QJShellMirrorHooks::GameService_Login(Done done) { QJGameService::GetOrCreate().LoginGameService(done); }

bool QJShellMirrorHooks::FaceBook_IsLoggedIn() {
    return QJFaceBook::Instance && QJFaceBook::Instance->IsLoggedIn();
}

std::string QJShellMirrorHooks::FaceBook_UserID() {
    return QJFaceBook::Instance ? QJFaceBook::Instance->GetUserID() : std::string();
}

std::string QJShellMirrorHooks::FaceBook_Email() {
    return QJFaceBook::Instance ? QJFaceBook::Instance->GetEmail() : std::string();
}

void QJShellMirrorHooks::FaceBook_Login(Done done) { QJFaceBook::GetOrCreate().Login(done); }
