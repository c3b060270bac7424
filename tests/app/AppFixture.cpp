/*
 * Runs the shell against a game server played in the same process. A request the connection sends
 * reaches AppServer::answer, which names it, takes a scripted answer if one is left and otherwise
 * builds one from the public fields, so a test steers the server by setting those fields before it
 * steps the world. The transport's record of posts is what Commands, Count, First and Last read
 * back. AppTest puts the world, the shell's slots, the fake battle and this server together in a
 * fixed order and takes them down again.
 */
#include "AppFixture.h"

#include <algorithm>
#include <filesystem>

#include "app/QJAppComponents.h"
#include "app/QJGameConfig.h"
#include "app/QJGameService.h"
#include "app/QJShellBattle.h"
#include "app/QJShellBattleLink.h"
#include "battle/QJBattleShellSeam.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBFrameworkHooks.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "gamedata/QJGameDataHooks.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_CurlClient.h"
#include "network/QJNetwork_Settings.h"
#include "network/QJNetwork_www.h"
#include "tables/QJDataTableManager.h"

// A new player at the tests' clock (2026-01-01 00:00 UTC): nothing bought, nothing held.
AppServer::AppServer()
    : gamedata({{"gem", 0},
                {"pignose", 0},
                {"piglandcount", 0},
                {"gop_10101", 0},
                {"gop_10102", 0},
                {"gop_10103", 0},
                {"gop_10104", 0},
                {"attendanceCount", 0},
                {"canAttendance", false},
                {"now", "2026-01-01T00:00:00Z"},
                {"ads1_remainseconds", 0},
                {"ads2_remainseconds", 0},
                {"crystalfullDateTime", "2026-01-01T00:00:00Z"},
                {"crystalmax", 5},
                {"crystalstepseconds", 600}}) {}

// The two logins are told by their address, the rest by the command in the body. "floginnew" also
// ends with "loginnew", so the longer ending has to be tested first or a first login would count
// as "login".
std::string AppServer::nameOf(const FakeServer::cPost& post) {
    if (post.url.ends_with("floginnew")) return "flogin";
    if (post.url.ends_with("loginnew")) return "login";
    if (!post.request.is_object()) return "<unreadable>";
    const std::string command = post.request.value("command", "");
    if (command == "clientlog") return "clientlog:" + post.request.value("clientlog", "");
    return command;
}

AppServer::Answer AppServer::reply(Dict payload) {
    Answer a;
    a.payload = std::move(payload);
    return a;
}

// The connection takes ownership of the fake transport and m_server only points at it. The handler
// holds this object's address, so the AppServer must stay in place while requests can still
// arrive.
void AppServer::Attach() {
    FakeServer::InstallTestRsaKey();
    QJNetwork& net = QJNetwork::Instance();
    net.InitializeNetwork();
    auto server = std::make_unique<FakeServer>();
    m_server = server.get();
    m_server->handler = [this](const FakeServer::cPost& post) { return answer(post); };
    QJNetwork_www::Instance->SetHttpClient(std::move(server));
}

void AppServer::Detach() {
    // Cleared before the client is replaced, as the fake belongs to the connection; from here on
    // the queries report nothing read.
    m_server = nullptr;
    if (QJNetwork_www* www = QJNetwork_www::Instance) {
        www->SetHttpClient(std::make_unique<QJNetwork_CurlClient>(QJNetwork_Settings::Values().strCAFile));
        www->SetGameServerAdress();
    }
}

// Scripted answers come first, one per request; an emptied list falls back to the rules below.
// With two answers scripted for "loadgame", the third load is served from loadReplies, then
// loadReply. A scripted "savegame" also bypasses the merge into saved.
AppServer::Answer AppServer::answer(const FakeServer::cPost& post) {
    const std::string name = nameOf(post);
    if (auto it = scripted.find(name); it != scripted.end() && !it->second.empty()) {
        Answer a = it->second.front();
        it->second.erase(it->second.begin());
        return a;
    }
    // A session, and the key the local save file is enciphered with.
    const char* secret = "AAECAwQFBgcICQoLDA0ODw==";
    if (name == "login") {
        if (loginError != 0) return {.code = loginError};
        return reply({{"session", "app-session-0001"}, {"secretKey", secret}});
    }
    if (name == "flogin") {
        // The server now counts the player as named, so a later getpointdata returns point data
        // even if the test had cleared the flag.
        haveNickname = true;
        return reply({{"session", "app-session-0002"},
                      {"secretKey", secret},
                      {"guestID", "guest-made-by-the-server"}});
    }
    if (name == "getgamedata") {
        return reply({{"result", true},
                      {"gamedata", gamedata},
                      {"costumes", Dict::array()},
                      {"blessofpigitems", Dict::array()}});
    }
    const Dict points = {{"nickname", "ぶた"}, {"point", 0},        {"pointtoday", 0},   {"pointtoday_1", 0},
                         {"pointtoday_2", 0},  {"pointtoday_3", 0}, {"pointtoday_4", 0}, {"pointweekly", 0},
                         {"pointmonthly", 0},  {"pointmax", 1}};
    if (name == "getpointdata")
        return reply(haveNickname ? Dict{{"result", true}, {"pointData", points}} : Dict{{"result", false}});
    if (name == "makenewpointdata") {
        haveNickname = true;
        Dict made = points;
        // The chosen name goes into this reply only; a later getpointdata still carries the fixed
        // nickname from points.
        made["nickname"] = post.request.value("nickname", "");
        return reply({{"errno", 0}, {"pointData", made}});
    }
    if (name == "getparalleldata" || name == "getequipdata2" || name == "getraiddata")
        return reply({{"result", false}});
    if (name == "getraidrewardlist")
        return reply({{"reward", Dict::array()}, {"doll_damage", Dict::array()}});
    if (name == "loadgame") {
        if (loadReplies.empty()) return reply(loadReply);
        Dict d = loadReplies.front();
        loadReplies.erase(loadReplies.begin());
        return reply(d);
    }
    if (name == "req_popupnotice") return reply(popupReply);
    if (name == "savegame") {
        // A held save is not merged into saved, and ReleaseSave only sends the acknowledgement, so
        // saved stays unchanged even when it is released with ok.
        if (holdSaves) return {.kind = FakeServer::eKind::Held};
        if (saveSucceeds) {
            // As the server keeps it: each upload's entries over the ones before.
            const Dict upload = Dict::parse(post.request.value("savedata", ""), nullptr, false);
            // The merge is by top-level key: {a:1, b:2} followed by {b:3} leaves {a:1, b:3}.
            // Parsing does not throw; an upload that is no JSON object is skipped yet still
            // acknowledged.
            if (upload.is_object()) saved.update(upload);
        }
        return reply({{"data", saveSucceeds ? "ok" : "refused"}});
    }
    // Commands without a rule, client logs among them, get an empty object.
    return reply(Dict::object());
}

std::vector<std::string> AppServer::Commands() const {
    std::vector<std::string> out;
    if (m_server)
        for (const FakeServer::cPost& p : m_server->posts)
            out.push_back(nameOf(p));
    return out;
}

// Matches the whole name, so a client log is counted only by its full "clientlog:<text>".
int AppServer::Count(const std::string& command) const {
    const std::vector<std::string> all = Commands();
    return static_cast<int>(std::count(all.begin(), all.end(), command));
}

// The result points into the transport's record, so it must not be used after Forget or Detach.
const AppServer::Dict* AppServer::First(const std::string& command) const {
    if (!m_server) return nullptr;
    for (const FakeServer::cPost& p : m_server->posts)
        if (nameOf(p) == command) return &p.request;
    return nullptr;
}

const AppServer::Dict* AppServer::Last(const std::string& command) const {
    if (!m_server) return nullptr;
    for (auto it = m_server->posts.rbegin(); it != m_server->posts.rend(); ++it)
        if (nameOf(*it) == command) return &it->request;
    return nullptr;
}

void AppServer::Forget() {
    if (m_server) m_server->posts.clear();
}

void AppServer::ReleaseSave(bool ok) {
    if (m_server) m_server->ReleaseHeld(reply({{"data", ok ? "ok" : "refused"}}));
}

// Find does not create a connection, so without one this returns at once. Running out of frames is
// not reported; a test that depends on an empty queue has to check it.
void AppServer::Drain(engine::TestDriver& d, int n) {
    QJNetwork* net = QJNetwork::Find();
    for (int i = 0; i < n && net && net->QueueLength() > 0; ++i)
        d.Step();
}

int FakeBattle::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Input, audio and reachability are static engine state that an earlier test may have changed, so
// they are set before the world is made. The fake battle has to be installed after ShellSlots, or
// the production answer would replace it.
AppTest::AppTest() {
    engine::Input::Reset();
    engine::Audio::Reset();
    engine::Device::SetNetworkReachability(engine::Device::Reachability::ViaLocalArea);
    QJGameService::SetDesktopUser("desktop-tester", "tester");
    m_driver = std::make_unique<engine::TestDriver>();
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    // The shell's production answers, with the fake battle screen over them; the connection is
    // the real one, its transport the scripted server.
    m_slots = std::make_unique<ShellSlots>();
    m_menuSlots = std::make_unique<MenuSlots>();
    QJShellBattle::Install(&m_battle);
    m_net.Attach();
}

// The world goes first, while the config, the slots, the fake battle and the server its components
// may call still exist. The slots then go in the reverse of the order they were made.
AppTest::~AppTest() {
    m_driver.reset();
    QJGameConfig::DestroyInstance();
    m_menuSlots.reset();
    m_slots.reset();
    engine::Input::Reset();
}

void AppTest::SignInAsGuest() {
    D().GetWorld().GetPreferences().SetString("guestID", "guest-of-the-tests");
    QJGameConfig::GetOrCreate().ChangeLoginType(eLoginType::Guest);
}

// ASSERT_ leaves only the helper it stands in. A failure here in SetUp keeps the test body from
// running, but a test that calls a helper itself goes on after it.
void AppTest::LoadCommonUI() {
    ASSERT_NE(D().Instantiate("prefab/app/CommonUI"), nullptr);
    D().Step();
}

bool AppTest::HaveGameScene() {
    return std::filesystem::exists(engine::TestDriver::DefaultDataDir() +
                                   "/scenes/Scene_01_Castle.scene.json");
}

// The real battle takes the fake's place before the scene loads, so m_battle.calls records nothing
// from here on. Sign-in and tables also come first, ready for the scene's first frames.
void AppTest::StartGameScene(float fSeconds) {
    engine::RegisterUiComponents();
    QJShellBattle::Install(&QJShellBattleLink::Battle());
    SignInAsGuest();
    LoadTables();
    D().Step();
    ASSERT_TRUE(D().LoadScene("Scene_01_Castle"));
    D().StepSeconds(fSeconds);
}

void AppTest::LoadTables() {
    QJDataTableManager::LoadDataTableScene();
    ASSERT_NE(QJDataTableManager::Instance(), nullptr);
}
