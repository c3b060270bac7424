/*
 * Joins the shell and the server connection in both directions. Downward, one NetworkLink object
 * forwards the shell's requests to QJNetwork and answers its state questions from the connection
 * or the server mirror. Upward, ShellHooks fills a table of functions through which the connection
 * reaches the overlay, the boxes, the device and the sign-ins. The lambdas in that table capture
 * nothing and look their targets up when called, so the table can be filled before the shell's
 * objects exist.
 */
#include "app/QJShellNetworkLink.h"

#include "app/QJAdjust.h"
#include "app/QJCommonUI.h"
#include "app/QJFaceBook.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "app/QJGameService.h"
#include "app/QJHelpMail.h"
#include "app/QJShellNetwork.h"
#include "app/QJTitle.h"
#include "app/QJUI_WaitServer.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_ShellHooks.h"
#include "tables/QJGameOnOff.h"

namespace {

// Has no fields of its own: the state stays in QJNetwork and the mirror. Requests go through N(),
// while questions and optional calls use Find() or an Instance pointer and accept null. Callbacks
// are moved on, so a method here must not use its callback after forwarding it.
class NetworkLink : public QJShellNetwork {
public:
    QJNetwork& N() { return QJNetwork::Instance(); }
    void InitializeNetwork() override { N().InitializeNetwork(); }
    bool IsLoggedIn() override {
        // Asking must work before there is a connection, so a missing one counts as not logged in.
        QJNetwork* n = QJNetwork::Find();
        return n && n->IsLoggedIn();
    }
    void CheckWaitServer() override {
        // Without a connection there is no pending request to check, so this does nothing.
        if (QJNetwork* n = QJNetwork::Find()) n->CheckWaitServer();
    }
    void AddSendPacket_login(CompleteDelegate_error cb) override { N().AddSendPacket_login(std::move(cb)); }
    void AddSendPacket_flogin(CompleteDelegate_error cb, const std::string& nick) override {
        N().AddSendPacket_flogin(std::move(cb), nick);
    }
    void AddSendPacket_getgamedata(CompleteDelegate cb) override {
        N().AddSendPacket_getgamedata(std::move(cb));
    }
    void AddSendPacket_getpointdata(CompleteDelegate cb) override {
        N().AddSendPacket_getpointdata(std::move(cb));
    }
    void AddSendPacket_makenewpointdata(CompleteDelegate_dict cb, const std::string& nick) override {
        N().AddSendPacket_makenewpointdata(std::move(cb), nick);
    }
    void AddSendPacket_getparalleldata(CompleteDelegate cb) override {
        N().AddSendPacket_getparalleldata(std::move(cb));
    }
    void AddSendPacket_getequipdata(CompleteDelegate cb) override {
        N().AddSendPacket_getequipdata(std::move(cb));
    }
    void AddSendPacket_getraiddata(CompleteDelegate cb) override {
        N().AddSendPacket_getraiddata(std::move(cb));
    }
    void AddSendPacket_getraidrewardlist(CompleteDelegate cb) override {
        N().AddSendPacket_getraidrewardlist(std::move(cb));
    }
    void AddSendPacket_pet_getlist(CompleteDelegate cb) override {
        N().AddSendPacket_pet_getlist(std::move(cb));
    }
    void AddSendPacket_req_popupnotice(CompleteDelegate_dict cb) override {
        N().AddSendPacket_req_popupnotice(std::move(cb));
    }
    void AddSendPacket_loadgame(CompleteDelegate_dict cb, uint64_t sc) override {
        N().AddSendPacket_loadgame(std::move(cb), sc);
    }
    void AddSendPacket_savegame_StartSave(CompleteDelegate cb) override {
        N().AddSendPacket_savegame_StartSave(std::move(cb));
    }
    void AddSendPacket_savegame_ShowWait(CompleteDelegate cb, bool retry, bool force) override {
        N().AddSendPacket_savegame_ShowWait(std::move(cb), retry, force);
    }
    void ImmediatelyAddSendPacket_savegame(CompleteDelegate cb, bool retry, bool force) override {
        N().ImmediatelyAddSendPacket_savegame(std::move(cb), retry, force);
    }
    void AddSendPacket_clientlog(const std::string& text) override {
        // Log text is dropped, not queued, unless the connection exists and is logged in. The
        // caller gets no sign of it.
        if (QJNetwork* n = QJNetwork::Find(); n && n->IsLoggedIn()) n->AddSendPacket_clientlog(text);
    }
    void BackupPacketQueue() override { N().BackupPacketQueue(); }
    void RestoreBackupPacketQueue() override { N().RestoreBackupPacketQueue(); }
    void ShowMessage_DifferentClientVersion() override { N().ShowMessage_DifferentClientVersion(); }
    // The shell asking the connection to quit; the hook of the same name in ShellHooks goes the
    // other way, from the connection to the shell.
    void ForceQuit() override { N().OnOkQuit(); }
    bool HaveNickname() override {
        return QJNetwork_GameData::Instance && QJNetwork_GameData::Instance->HaveNickname();
    }
    bool HaveRaidRewards() override {
        QJNetwork_GameData* m = QJNetwork_GameData::Instance;
        // Both parts must have arrived: a reward list with no doll damages still answers false.
        return m && !m->DictRaidRewards().empty() && !m->RaidDollDamages().empty();
    }
    uint64_t GetServerSaveCount() override {
        // Without a mirror the count is 0, the same answer the base class gives when no connection
        // is linked in.
        return QJNetwork_GameData::Instance ? QJNetwork_GameData::Instance->GetServerSaveCount() : 0;
    }
};

// Looked up anew on each call instead of being kept, so a replaced or destroyed overlay is not
// held on to here.
QJUI_WaitServer* wait() {
    QJCommonUI* c = QJCommonUI::Instance;
    return c ? c->m_WaitServerUI.Get() : nullptr;
}

void quitApp() {
    // Order matters: the game controller goes before the title and the title before the world, and
    // the first one found ends the search. With none of them, and no current world, nothing
    // happens.
    if (QJGameMain::Instance) return QJGameMain::Instance->ForceQuit();
    if (QJTitle::Instance) return QJTitle::Instance->ForceQuit();
    if (engine::World* w = engine::World::Current()) w->RequestQuit();
}

// The account as the help mail names it: the nickname and the login type, never the guest
// credential.
std::string accountName() {
    // Starts from an empty name when there is no mirror, so a guest without one appears as "
    // (Guest)".
    std::string name =
        QJNetwork_GameData::Instance ? QJNetwork_GameData::Instance->Nickname() : std::string();
    const int type = QJGameConfig::Instance ? static_cast<int>(QJGameConfig::Instance->LoginType()) : 0;
    // Types 1 and 2 both take their id from the game service, type 3 from the other sign-in;
    // anything else, including the 0 used for missing settings, is named as a guest.
    if (type == 1 || type == 2) {
        if (QJGameService::Instance) name += " (" + QJGameService::Instance->GetUserID() + ")";
    } else if (type == 3) {
        if (QJFaceBook::Instance) name += " (" + QJFaceBook::Instance->GetUserID() + ")";
    } else {
        name += " (Guest)";
    }
    return name;
}

// Takes quit by value, because the box outlives this call and needs its own copy for both buttons.
void showBanned(QJNetwork_ShellHooks::Action quit) {
    QJCommonUI* c = QJCommonUI::Instance;
    if (!c) return quit();
    c->ShowMessageBox_BannedUser(
        [quit] {
            // Read when the button is pressed, so an address that arrives after the box opened is
            // still used. With no mirror it is empty.
            const std::string address =
                QJNetwork_GameData::Instance ? QJNetwork_GameData::Instance->HelpAddress() : std::string();
            QJHelpMail::OpenHelpMail(address, accountName());
            // Pressing mail closes nothing for good: the box comes back with the same quit action,
            // so the player can mail again or leave.
            showBanned(quit);
        },
        quit);
}

}  // namespace

QJShellNetwork& QJShellNetworkLink::Network() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the slot it is installed in. Each later call returns the same object.
    static NetworkLink link;
    return link;
}

QJNetwork_ShellHooks QJShellNetworkLink::ShellHooks() {
    QJNetwork_ShellHooks h;
    h.ShowWaitServer = [] {
        // Silently skipped when no overlay is up; the request that asked for it is not affected
        // here.
        if (QJUI_WaitServer* w = wait()) w->ShoawWaitServer();
    };
    h.HideWaitServer = [] {
        if (QJUI_WaitServer* w = wait()) w->HideWaitServer();
    };
    h.ShowWaitServer_GameService = [](QJNetwork_ShellHooks::Action cancel) {
        // The cancel action belongs to the overlay from here on. If there is no overlay it is
        // never run.
        if (QJUI_WaitServer* w = wait()) w->ShoawWaitServer_GameService(std::move(cancel));
    };
    h.ShowWaitServer_FaceBook = [](QJNetwork_ShellHooks::Action cancel) {
        if (QJUI_WaitServer* w = wait()) w->ShoawWaitServer_FaceBook(std::move(cancel));
    };
    h.ShowMessageBox_NetworkRetry_Auto = [](QJNetwork_ShellHooks::Action retry,
                                            QJNetwork_ShellHooks::Action quit) {
        // Both actions go to the box, which decides between them. The return matters: without it
        // retry would also run right behind the open box.
        if (QJCommonUI* c = QJCommonUI::Instance) return c->ShowMessageBox_NetworkRetry_Auto(retry, quit);
        retry();
    };
    h.ShowMessageBox_LoginFailed = [](int code, QJNetwork_ShellHooks::Action ok) {
        if (QJCommonUI* c = QJCommonUI::Instance) return c->ShowMessageBox_Network_LoginFail(code, ok);
        // Runs ok directly when there is no box, so the login flow is not left waiting for a press
        // that cannot come.
        ok();
    };
    h.ShowMessageBox_ClientVersion = [](QJNetwork_ShellHooks::Action go, QJNetwork_ShellHooks::Action quit) {
        if (QJCommonUI* c = QJCommonUI::Instance) return c->ShowMessageBox_DifferentClientVersion(go, quit);
        // Only the box can offer go; without it the game quits.
        quit();
    };
    // The banned box's mail is the shell's: the account is named without its guest credential.
    h.ShowMessageBox_BannedUser = [](QJNetwork_ShellHooks::Action, QJNetwork_ShellHooks::Action quit) {
        showBanned(std::move(quit));
    };
    h.RestartGame = [](int code) {
        // With a game controller the code is handed over and no box is shown from here.
        if (QJGameMain::Instance) return QJGameMain::Instance->RestartGame(code);
        // On the title there is nothing to restart: the login box there ends it.
        if (QJCommonUI* c = QJCommonUI::Instance) c->ShowMessageBox_Network_GameServerError(code, quitApp);
    };
    h.IsRestarting = [] {
        // Tests the controller first, so before the game scene exists the answer is false.
        return QJGameMain::Instance && QJGameMain::Instance->GameMode() == eGameMode::Restart;
    };
    // The helper itself is stored, since its signature already fits; the error box above uses the
    // same one, so both ways out follow one quit order.
    h.ForceQuit = quitApp;
    h.LoginType = [] {
        // The enum crosses to the connection as a plain number, with 0 when there are no settings
        // yet.
        return QJGameConfig::Instance ? static_cast<int32_t>(QJGameConfig::Instance->LoginType()) : 0;
    };
    // The device texts go to the server (the new account's "description", the anti-macro
    // report's "device"): the model and the operating system, never the machine's own name.
    h.PlatformWord = [] { return engine::Device::Platform(); };
    h.DeviceModel = [] { return engine::Device::Model(); };
    h.OperatingSystem = [] { return engine::Device::OperatingSystem(); };
    h.IsNetworkReachable = [] {
        // Only NotReachable counts as offline; any other state the device reports counts as
        // connected.
        return engine::Device::NetworkReachability() != engine::Device::Reachability::NotReachable;
    };
    // Hands the position back through two floats, so the hook's signature needs no engine vector
    // type. Both are written on each call.
    h.PointerPosition = [](float& x, float& y) {
        const engine::Vec2 p = engine::Input::PointerPosition();
        x = p.x;
        y = p.y;
    };
    h.OpenURL = [](const std::string& url) { engine::Device::OpenURL(url); };
    h.TrackEvent = [](const std::string& e) {
        // Events sent before the attribution object exists are dropped, not kept for later.
        if (QJAdjust::Instance) QJAdjust::Instance->TrackEvent(e);
    };
    h.GameService_IsAuthenticated = [] {
        // A mere question must not start the service, so this tests Instance; only the login below
        // uses GetOrCreate.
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
    // The result arrives through done, so a caller must not expect to be signed in when this
    // returns.
    h.FaceBook_Login = [](std::function<void(bool)> done) { QJFaceBook::GetOrCreate().Login(done); };
    return h;
}
