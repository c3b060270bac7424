/*
 * Builds the world each network test runs in: a headless driver, hooks that record what the client
 * asks of the shell, and a scripted server behind the client's transport. The constructor puts the
 * hooks and the test key in place before it initializes the client, then hands the server over and
 * keeps a raw pointer to it. A test may then log in or make the player state, queue requests and
 * step frames until they are answered.
 */
#include "NetFixture.h"

#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_www.h"
#include "tables/QJDataTableManager.h"

struct NetTest::PlayerState {
    std::unique_ptr<QJGameData_Calc> calc;
    std::unique_ptr<QJGameData> gd;
};

NetTest::NetTest() {
    m_driver = std::make_unique<engine::TestDriver>();
    m_hooks.on.ShowWaitServer = [this] {
        waitShown = true;
        ++waitShows;
    };
    m_hooks.on.HideWaitServer = [this] { waitShown = false; };
    m_hooks.on.ShowMessageBox_NetworkRetry_Auto = [this](QJNetworkHooks::Action retry,
                                                         QJNetworkHooks::Action) {
        ++retryBoxes;
        lastRetry = std::move(retry);
    };
    m_hooks.on.RestartGame = [this](int n) { restarts.push_back(n); };
    m_hooks.on.IsRestarting = [this] { return restarting; };
    m_hooks.on.ShowMessageBox_LoginFailed = [this](int n, QJNetworkHooks::Action) {
        loginFailedBoxes.push_back(n);
    };
    m_hooks.on.ShowMessageBox_ClientVersion = [this](QJNetworkHooks::Action, QJNetworkHooks::Action) {
        ++versionBoxes;
    };
    m_hooks.on.ShowMessageBox_BannedUser = [this](QJNetworkHooks::Action mail, QJNetworkHooks::Action) {
        ++bannedBoxes;
        lastRetry = std::move(mail);
    };
    m_hooks.on.ForceQuit = [this] { ++quits; };
    m_hooks.on.LoginType = [this] { return loginType; };
    engine::Device::SetUrlOpener([this](const std::string& s) {
        openedURLs.push_back(s);
        return true;
    });
    // The last touch, which the requests that carry a position send.
    engine::Input::InjectPointerDown({540.0f, 960.5f});
    engine::Input::InjectPointerUp({540.0f, 960.5f});
    QJNetworkHooks::Install(&m_hooks);
    FakeServer::InstallTestRsaKey();
    m_net = &QJNetwork::Instance();
    m_net->InitializeNetwork();
    auto server = std::make_unique<FakeServer>();
    // The pointer is taken before the move, which leaves server null; from then on the transport
    // holds the object.
    m_server = server.get();
    QJNetwork_www::Instance->SetHttpClient(std::move(server));
}

NetTest::~NetTest() {
    // The player state goes first, gd before calc, while the driver and the hooks are still there.
    if (m_state) {
        m_state->gd.reset();
        m_state->calc.reset();
    }
    m_driver.reset();
    // The hooks and the URL opener capture this fixture, so both are taken out before its members
    // go.
    QJNetworkHooks::Install(nullptr);
    engine::Device::SetUrlOpener(nullptr);
    engine::Input::Reset();
}

void NetTest::LogInDirectly() {
    QJNetwork_Crypto::GetOrCreate().CreateNewAesKey();
    // Adopts the key made just above, so the two calls can't change places.
    m_server->AdoptClientSession();
    QJNetwork_GameData::Instance->Set_session("SessionText-1234567");
    m_net->SetLoginStatus(QJNetwork::eLoginStatus::LoggedIn);
}

void NetTest::MakePlayerState() {
    QJDataTableManager::LoadDataTableScene();
    Step(1);
    m_state = std::make_unique<PlayerState>();
    m_state->calc = std::make_unique<QJGameData_Calc>();
    m_state->calc->Initialize();
    m_state->gd = std::make_unique<QJGameData>();
    m_state->gd->InitializeGameData();
}

void NetTest::Drain(int n) {
    // The frame limit ends the loop on a request that hangs, so a test that needs an empty queue
    // checks QueueLength itself.
    for (int i = 0; i < n && m_net->QueueLength() > 0; ++i)
        Step(1);
}
