#include "AppFixture.h"

#include <algorithm>
#include <filesystem>

#include "app/QJAppComponents.h"
#include "app/QJGameConfig.h"
#include "app/QJGameService.h"
#include "battle/QJBattleHooks.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBFrameworkHooks.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "gamedata/QJGameDataHooks.h"
#include "network/QJNetwork_ShellHooks.h"
#include "tables/QJDataTableManager.h"

void FakeNetwork::simple(const std::string& name, const CompleteDelegate& cb) {
    calls.push_back(name);
    cb(requestsSucceed);
}

void FakeNetwork::AddSendPacket_login(CompleteDelegate_error cb) {
    calls.push_back("login");
    if (loginSucceeds) loggedIn = true;
    cb(loginSucceeds ? 0 : loginError);
}

void FakeNetwork::AddSendPacket_flogin(CompleteDelegate_error cb, const std::string& nick) {
    calls.push_back("flogin:" + nick);
    loggedIn = true;
    haveNickname = true;
    cb(0);
}

void FakeNetwork::AddSendPacket_makenewpointdata(CompleteDelegate_dict cb, const std::string& nick) {
    calls.push_back("makenewpointdata:" + nick);
    haveNickname = true;
    Dict d = Dict::object();
    cb(true, &d);
}

void FakeNetwork::AddSendPacket_req_popupnotice(CompleteDelegate_dict cb) {
    calls.push_back("req_popupnotice");
    cb(requestsSucceed, &popupReply);
}

void FakeNetwork::AddSendPacket_loadgame(CompleteDelegate_dict cb, uint64_t sc) {
    calls.push_back("loadgame:" + std::to_string(sc));
    if (!loadReplies.empty()) {
        Dict reply = loadReplies.front();
        loadReplies.erase(loadReplies.begin());
        cb(requestsSucceed, &reply);
        return;
    }
    cb(requestsSucceed, &loadReply);
}

void FakeNetwork::save(const std::string& name, const CompleteDelegate& cb) {
    calls.push_back(name);
    // As the real request: an acknowledged save advances the server's count before the caller hears.
    CompleteDelegate done = [this, cb](bool ok) {
        if (ok) ++saveCount;
        cb(ok);
    };
    if (answerSaves) {
        done(saveSucceeds);
    } else {
        pendingSaves.push_back(done);
    }
}

void FakeNetwork::AddSendPacket_savegame_ShowWait(CompleteDelegate cb, bool retry, bool) {
    lastSaveRetryBox = retry;
    save("savegame_wait", cb);
}
void FakeNetwork::ImmediatelyAddSendPacket_savegame(CompleteDelegate cb, bool, bool) { save("savegame", cb); }

int FakeNetwork::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

AppTest::AppTest() {
    engine::Input::Reset();
    engine::Audio::Reset();
    engine::Device::SetNetworkReachability(engine::Device::Reachability::ViaLocalArea);
    QJGameService::SetDesktopUser("desktop-tester", "tester");
    m_driver = std::make_unique<engine::TestDriver>();
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    // The shell's production answers, with the fake connection over them.
    m_slots = std::make_unique<ShellSlots>();
    m_menuSlots = std::make_unique<MenuSlots>();
    m_battleSlot = std::make_unique<BattleHooksSlot>();
    QJShellNetwork::Install(&m_net);
}

AppTest::~AppTest() {
    m_driver.reset();
    QJGameConfig::DestroyInstance();
    m_battleSlot.reset();
    m_menuSlots.reset();
    m_slots.reset();
    engine::Input::Reset();
}

void AppTest::LoadCommonUI() {
    ASSERT_NE(D().Instantiate("prefab/app/CommonUI"), nullptr);
    D().Step();
}

bool AppTest::HaveGameScene() {
    return std::filesystem::exists(engine::TestDriver::DefaultDataDir() +
                                   "/scenes/Scene_01_Castle.scene.json");
}

void AppTest::StartGameScene(float fSeconds) {
    engine::RegisterUiComponents();
    LoadTables();
    D().Step();
    ASSERT_TRUE(D().LoadScene("Scene_01_Castle"));
    D().StepSeconds(fSeconds);
}

void AppTest::LoadTables() {
    QJDataTableManager::LoadDataTableScene();
    ASSERT_NE(QJDataTableManager::Instance(), nullptr);
}
