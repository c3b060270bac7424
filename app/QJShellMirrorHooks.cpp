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
#include "battle/QJBattleMain.h"
#include "battle/QJBattleMenuSeam.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"

void QJShellMirrorHooks::Ads_SetServerAdsEnabled(const QJNetwork_Reply::Dict& value) {
    std::vector<int64_t> list;
    if (QJAds::ReadAdsList(value, list, "SetLoginData")) QJAds::GetOrCreate().SetServerAdsEnabled(list);
}

void QJShellMirrorHooks::Counter_OnGemChanged() {
    if (QJBattleMain::Instance == nullptr) return;
    QJBattleMenuSeam::Get().Counters_SetTextGem();
    QJBattleMain::Instance->OnGemChanged();
}

void QJShellMirrorHooks::Counter_OnPignoseChanged() {
    if (QJBattleMain::Instance == nullptr) return;
    QJBattleMenuSeam::Get().Counters_SetTextPignose();
    QJBattleMain::Instance->OnPignoseChanged();
}

namespace {

QJUI_WaitServer* wait() {
    QJCommonUI* c = QJCommonUI::Instance;
    return c ? c->m_WaitServerUI.Get() : nullptr;
}

void quitApp() {
    if (QJGameMain::Instance) return QJGameMain::Instance->ForceQuit();
    if (QJTitle::Instance) return QJTitle::Instance->ForceQuit();
    if (engine::World* w = engine::World::Current()) w->RequestQuit();
}

// The account as the help mail names it: the nickname and the login type, never the guest
// credential.
std::string accountName() {
    std::string name =
        QJNetwork_GameData::Instance ? QJNetwork_GameData::Instance->Nickname() : std::string();
    const int type = QJGameConfig::Instance ? static_cast<int>(QJGameConfig::Instance->LoginType()) : 0;
    if (type == 1 || type == 2) {
        if (QJGameService::Instance) name += " (" + QJGameService::Instance->GetUserID() + ")";
    } else if (type == 3) {
        if (QJFaceBook::Instance) name += " (" + QJFaceBook::Instance->GetUserID() + ")";
    } else {
        name += " (Guest)";
    }
    return name;
}

void showBanned(QJNetwork_ShellHooks::Action quit) {
    QJCommonUI* c = QJCommonUI::Instance;
    if (!c) return quit();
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

QJNetwork_ShellHooks QJShellMirrorHooks::ShellHooks() {
    QJNetwork_ShellHooks h;
    h.ShowWaitServer = [] {
        if (QJUI_WaitServer* w = wait()) w->ShoawWaitServer();
    };
    h.HideWaitServer = [] {
        if (QJUI_WaitServer* w = wait()) w->HideWaitServer();
    };
    h.ShowWaitServer_GameService = [](QJNetwork_ShellHooks::Action cancel) {
        if (QJUI_WaitServer* w = wait()) w->ShoawWaitServer_GameService(std::move(cancel));
    };
    h.ShowWaitServer_FaceBook = [](QJNetwork_ShellHooks::Action cancel) {
        if (QJUI_WaitServer* w = wait()) w->ShoawWaitServer_FaceBook(std::move(cancel));
    };
    h.ShowMessageBox_NetworkRetry_Auto = [](QJNetwork_ShellHooks::Action retry,
                                            QJNetwork_ShellHooks::Action quit) {
        if (QJCommonUI* c = QJCommonUI::Instance) return c->ShowMessageBox_NetworkRetry_Auto(retry, quit);
        retry();
    };
    h.ShowMessageBox_LoginFailed = [](int code, QJNetwork_ShellHooks::Action ok) {
        if (QJCommonUI* c = QJCommonUI::Instance) return c->ShowMessageBox_Network_LoginFail(code, ok);
        ok();
    };
    h.ShowMessageBox_ClientVersion = [](QJNetwork_ShellHooks::Action go, QJNetwork_ShellHooks::Action quit) {
        if (QJCommonUI* c = QJCommonUI::Instance) return c->ShowMessageBox_DifferentClientVersion(go, quit);
        quit();
    };
    // The banned box's mail is the shell's: the account is named without its guest credential.
    h.ShowMessageBox_BannedUser = [](QJNetwork_ShellHooks::Action, QJNetwork_ShellHooks::Action quit) {
        showBanned(std::move(quit));
    };
    h.RestartGame = [](int code) {
        if (QJGameMain::Instance) return QJGameMain::Instance->RestartGame(code);
        // On the title there is nothing to restart: the login box there ends it.
        if (QJCommonUI* c = QJCommonUI::Instance) c->ShowMessageBox_Network_GameServerError(code, quitApp);
    };
    h.IsRestarting = [] {
        return QJGameMain::Instance && QJGameMain::Instance->GameMode() == eGameMode::Restart;
    };
    h.ForceQuit = quitApp;
    h.LoginType = [] {
        return QJGameConfig::Instance ? static_cast<int32_t>(QJGameConfig::Instance->LoginType()) : 0;
    };
    // The device texts go to the server (the new account's "description", the anti-macro
    // report's "device"): the model and the operating system, never the machine's own name.
    h.PlatformWord = [] { return engine::Device::Platform(); };
    h.DeviceModel = [] { return engine::Device::Model(); };
    h.OperatingSystem = [] { return engine::Device::OperatingSystem(); };
    h.IsNetworkReachable = [] {
        return engine::Device::NetworkReachability() != engine::Device::Reachability::NotReachable;
    };
    h.PointerPosition = [](float& x, float& y) {
        const engine::Vec2 p = engine::Input::PointerPosition();
        x = p.x;
        y = p.y;
    };
    h.OpenURL = [](const std::string& url) { engine::Device::OpenURL(url); };
    h.TrackEvent = [](const std::string& e) {
        if (QJAdjust::Instance) QJAdjust::Instance->TrackEvent(e);
    };
    h.GameService_IsAuthenticated = [] {
        return QJGameService::Instance && QJGameService::Instance->IsAuthenticated();
    };
    h.GameService_UserID = [] {
        return QJGameService::Instance ? QJGameService::Instance->GetUserID() : std::string();
    };
    h.GameService_Login = [](std::function<void(bool)> done) {
        QJGameService::GetOrCreate().LoginGameService(done);
    };
    h.FaceBook_IsLoggedIn = [] { return QJFaceBook::Instance && QJFaceBook::Instance->IsLoggedIn(); };
    h.FaceBook_UserID = [] {
        return QJFaceBook::Instance ? QJFaceBook::Instance->GetUserID() : std::string();
    };
    h.FaceBook_Email = [] { return QJFaceBook::Instance ? QJFaceBook::Instance->GetEmail() : std::string(); };
    h.FaceBook_Login = [](std::function<void(bool)> done) { QJFaceBook::GetOrCreate().Login(done); };
    return h;
}
