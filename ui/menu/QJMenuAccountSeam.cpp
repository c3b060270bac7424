/*
 * Sends each request to an installed hook or, where that slot is empty, to the real service. The
 * choice is made anew on every call, so hooks can be installed or reset at any time. When the
 * service does not exist, questions answer false, None or an empty string, and plain actions do
 * nothing. The sign-ins and the account binding request report failure through their callback
 * instead, so a waiting caller still gets an answer.
 */
#include "ui/menu/QJMenuAccountSeam.h"

#include "app/QJCommonUI.h"
#include "app/QJFaceBook.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "app/QJGameService.h"
#include "app/QJSoundManager.h"
#include "app/QJUI_MessageBox.h"
#include "battle/QJBattleMain.h"
#include "engine/World.h"
#include "engine/render/Device.h"
#include "network/QJNetwork.h"

// One set of hooks serves the whole program. It is created on first use and returned by reference,
// so assigning to a member installs that hook directly.
QJMenuAccountSeam::Hooks& QJMenuAccountSeam::Get() {
    static Hooks s;
    return s;
}

namespace {
// The platform services live on the kept network object, which needs a running world.
bool haveWorld() { return engine::World::Current() != nullptr; }
// Null when there is no common UI or its box handle is empty. Showing and cancelling the binding
// box both come through here and so act on the same box.
QJUI_MessageBox* standardBox() {
    QJCommonUI* c = QJCommonUI::Instance;
    return c != nullptr ? c->m_MessageBoxUI.Get() : nullptr;
}
}  // namespace

// None is also the answer while no config exists, so it does not prove that the settings hold
// None.
eLoginType QJMenuAccountSeam::LoginType() {
    if (Get().loginType) return Get().loginType();
    return QJGameConfig::Instance ? QJGameConfig::Instance->LoginType() : eLoginType::None;
}

void QJMenuAccountSeam::ChangeLoginType(eLoginType type) {
    // Returning the void call ends the method here: a hook replaces the service and does not run
    // beside it. The same holds for the other methods.
    if (Get().changeLoginType) return Get().changeLoginType(type);
    if (QJGameConfig::Instance) QJGameConfig::Instance->ChangeLoginType(type);
}

bool QJMenuAccountSeam::GameServiceSignedIn() {
    if (Get().gameServiceSignedIn) return Get().gameServiceSignedIn();
    return QJGameService::Instance != nullptr && QJGameService::Instance->IsAuthenticated();
}

// Signing in may create the service, unlike the queries and the logout, which only use an existing
// one. Without a world the callback runs with false before this method returns, so the caller must
// be ready for the answer when it makes the call.
void QJMenuAccountSeam::GameServiceSignIn(Done done) {
    if (Get().gameServiceSignIn) return Get().gameServiceSignIn(std::move(done));
    if (!haveWorld()) {
        if (done) done(false);
        return;
    }
    QJGameService::GetOrCreate().LoginGameService(std::move(done));
}

std::string QJMenuAccountSeam::GameServiceUserID() {
    if (Get().gameServiceUserID) return Get().gameServiceUserID();
    return QJGameService::Instance ? QJGameService::Instance->GetUserID() : std::string();
}

void QJMenuAccountSeam::ShowAchievements() {
    if (Get().showAchievements) return Get().showAchievements();
    if (QJGameService::Instance) QJGameService::Instance->ShowAchievementUI();
}

void QJMenuAccountSeam::ShowLeaderboard() {
    if (Get().showLeaderboard) return Get().showLeaderboard();
    if (QJGameService::Instance) QJGameService::Instance->ShowLeaderboardUI();
}

void QJMenuAccountSeam::GameServiceLogout() {
    if (Get().gameServiceLogout) return Get().gameServiceLogout();
    if (QJGameService::Instance) QJGameService::Instance->Logout();
}

bool QJMenuAccountSeam::FaceBookSignedIn() {
    if (Get().faceBookSignedIn) return Get().faceBookSignedIn();
    return QJFaceBook::Instance != nullptr && QJFaceBook::Instance->IsLoggedIn();
}

// Follows the same pattern as the game service sign-in, including the immediate false without a
// world.
void QJMenuAccountSeam::FaceBookSignIn(Done done) {
    if (Get().faceBookSignIn) return Get().faceBookSignIn(std::move(done));
    if (!haveWorld()) {
        if (done) done(false);
        return;
    }
    QJFaceBook::GetOrCreate().Login(std::move(done));
}

std::string QJMenuAccountSeam::FaceBookUserID() {
    if (Get().faceBookUserID) return Get().faceBookUserID();
    return QJFaceBook::Instance ? QJFaceBook::Instance->GetUserID() : std::string();
}

void QJMenuAccountSeam::FaceBookLogout() {
    if (Get().faceBookLogout) return Get().faceBookLogout();
    if (QJFaceBook::Instance) QJFaceBook::Instance->Logout();
}

void QJMenuAccountSeam::ShowExitGameMessageBox() {
    if (Get().showExitGameMessageBox) return Get().showExitGameMessageBox();
    if (QJGameMain::Instance) QJGameMain::Instance->ShowExitGameMessageBox();
}

void QJMenuAccountSeam::ExitGameByUser() {
    if (Get().exitGameByUser) return Get().exitGameByUser();
    if (QJGameMain::Instance) QJGameMain::Instance->ExitGameByUser();
}

bool QJMenuAccountSeam::OpenURL(const std::string& url) {
    if (Get().openURL) return Get().openURL(url);
    return engine::Device::OpenURL(url);
}

// The callback always receives a dictionary, never a null one. Without a network object it gets
// false and an empty object at once, inside this call.
void QJMenuAccountSeam::Send_connectaccount(eLoginType nLoginType, DictDelegate done) {
    if (Get().connectaccount) return Get().connectaccount(nLoginType, std::move(done));
    QJNetwork* net = QJNetwork::Find();
    if (net == nullptr) {
        if (done) done(false, QJNetwork_Reply::Dict::object());
        return;
    }
    // The reply may come without a dictionary, so a null pointer becomes an empty object. The
    // reference handed on is to a temporary that ends with the call; a callback that needs the
    // data later must copy it.
    net->AddSendPacket_connectaccount(
        [done = std::move(done)](bool ok, const QJNetwork_Reply::Dict* d) {
            if (done) done(ok, d != nullptr ? *d : QJNetwork_Reply::Dict::object());
        },
        nLoginType);
}

void QJMenuAccountSeam::ShowBindingBox(const std::string& title, const std::string& msg,
                                       const std::string& button, std::function<void()> cancel) {
    if (Get().showBindingBox) return Get().showBindingBox(title, msg, button, std::move(cancel));
    if (QJUI_MessageBox* box = standardBox()) {
        box->ShowMessageBox_OneButton(title, msg, button, std::move(cancel));
        // This setting is changed on the shared standard box, so a binding box has to be ended
        // through CancelBindingBox, which turns it on again for later messages.
        box->ChangeUseImageBlackButton(false);
    }
}

void QJMenuAccountSeam::CancelBindingBox() {
    if (Get().cancelBindingBox) return Get().cancelBindingBox();
    if (QJUI_MessageBox* box = standardBox()) {
        // The setting is put back before the box is cancelled, so it is already restored if
        // cancelling leads to another message.
        box->ChangeUseImageBlackButton(true);
        box->CancelMessageBox();
    }
}

void QJMenuAccountSeam::ShowLoginFail(eLoginType nLoginType) {
    if (Get().showLoginFail) return Get().showLoginFail(nLoginType);
    if (QJCommonUI::Instance)
        QJCommonUI::Instance->ShowMessageBox_Network_LoginFail_Ok(static_cast<int>(nLoginType), nullptr);
}

void QJMenuAccountSeam::PauseBattle() {
    if (Get().pauseBattle) return Get().pauseBattle();
    if (QJBattleMain* b = QJBattleMain::Instance) b->PauseBattle();
}

void QJMenuAccountSeam::ResumeBattle() {
    if (Get().resumeBattle) return Get().resumeBattle();
    if (QJBattleMain* b = QJBattleMain::Instance) b->ResumeBattle();
}

void QJMenuAccountSeam::StopBGM() {
    if (Get().stopBGM) return Get().stopBGM();
    if (QJSoundManager* s = QJSoundManager::Existing()) s->StopBGM();
}

// Starting and stopping take different routes: stopping needs only an existing sound manager,
// while starting goes through the battle, so without a battle no music begins.
void QJMenuAccountSeam::PlayBGM() {
    if (Get().playBGM) return Get().playBGM();
    if (QJBattleMain* b = QJBattleMain::Instance) b->PlayBGM();
}

std::string QJMenuAccountSeam::DeviceModel() {
    return Get().deviceModel ? Get().deviceModel() : engine::Device::Model();
}

std::string QJMenuAccountSeam::OperatingSystem() {
    return Get().operatingSystem ? Get().operatingSystem() : engine::Device::OperatingSystem();
}
