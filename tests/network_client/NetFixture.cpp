#include "NetFixture.h"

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
    QJNetwork_ShellHooks hooks;
    hooks.ShowWaitServer = [this] {
        waitShown = true;
        ++waitShows;
    };
    hooks.HideWaitServer = [this] { waitShown = false; };
    hooks.ShowMessageBox_NetworkRetry_Auto = [this](QJNetwork_ShellHooks::Action retry,
                                                    QJNetwork_ShellHooks::Action) {
        ++retryBoxes;
        lastRetry = std::move(retry);
    };
    hooks.RestartGame = [this](int n) { restarts.push_back(n); };
    hooks.IsRestarting = [this] { return restarting; };
    hooks.ShowMessageBox_LoginFailed = [this](int n, QJNetwork_ShellHooks::Action) {
        loginFailedBoxes.push_back(n);
    };
    hooks.ShowMessageBox_ClientVersion = [this](QJNetwork_ShellHooks::Action, QJNetwork_ShellHooks::Action) {
        ++versionBoxes;
    };
    hooks.ShowMessageBox_BannedUser = [this](QJNetwork_ShellHooks::Action mail,
                                             QJNetwork_ShellHooks::Action) {
        ++bannedBoxes;
        lastRetry = std::move(mail);
    };
    hooks.ForceQuit = [this] { ++quits; };
    hooks.LoginType = [this] { return loginType; };
    hooks.OpenURL = [this](const std::string& s) { openedURLs.push_back(s); };
    hooks.PointerPosition = [](float& x, float& y) {
        x = 540.0f;
        y = 960.5f;
    };
    QJNetwork_ShellHooks::Install(hooks);
    FakeServer::InstallTestRsaKey();
    m_net = &QJNetwork::Instance();
    m_net->InitializeNetwork();
    auto server = std::make_unique<FakeServer>();
    m_server = server.get();
    QJNetwork_www::Instance->SetHttpClient(std::move(server));
}

NetTest::~NetTest() {
    if (m_state) {
        m_state->gd.reset();
        m_state->calc.reset();
    }
    m_driver.reset();
    QJNetwork_ShellHooks::Reset();
}

void NetTest::LogInDirectly() {
    QJNetwork_Crypto::GetOrCreate().CreateNewAesKey();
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
    for (int i = 0; i < n && m_net->QueueLength() > 0; ++i)
        Step(1);
}
