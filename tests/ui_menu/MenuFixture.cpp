/*
 * Builds a logged-in new player from the bottom up: world, tables, network, formulas, player
 * state, settings, overlay and last the server's handler. A test then loads the screen and clicks;
 * Click steps the world until the network queue is empty or the frame limit is reached, so
 * requests and their effects can be checked once it returns. The handler looks up the m_reply
 * functions at each post, so a test may replace one at any point before the request it concerns.
 */
#include "MenuFixture.h"

#include "FakeServer.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_www.h"
#include "tables/QJDataTableManager.h"

MenuTest::MenuTest() {
    m_driver = std::make_unique<engine::TestDriver>();
    QJDataTableManager::LoadDataTableScene();
    m_driver->Step(1);
    QJNetwork_Crypto::GetOrCreate().SetSecretKey("AAECAwQFBgcICQoLDA0ODw==");
    // The network client, logged in at the scripted server.
    QJNetwork& net = QJNetwork::Instance();
    net.InitializeNetwork();
    auto server = std::make_unique<FakeServer>();
    // The move below hands the server over to the client, so the raw pointer is taken first; it is
    // valid only while the client keeps this server.
    m_server = server.get();
    QJNetwork_www::Instance->SetHttpClient(std::move(server));
    QJNetwork_Crypto::GetOrCreate().CreateNewAesKey();
    m_server->AdoptClientSession();
    m_net = QJNetwork_GameData::Instance;
    m_net->Set_session("SessionText-1234567");
    net.SetLoginStatus(QJNetwork::eLoginStatus::LoggedIn);
    m_calc = std::make_unique<QJGameData_Calc>();
    m_calc->Initialize();
    m_gd = std::make_unique<QJGameData>();
    m_gd->InitializeGameData();
    m_gd->LoadGameDataFromServer(QJGameData::SaveDict::object());
    m_gd->InitializeGameData_Load();
    // The shell's settings object over a fresh settings file, as a first start has it.
    QJGameConfig::DestroyInstance();
    m_driver->GetWorld().GetPersistentData().Delete(QJGameConfig::kFileName);
    QJGameConfig::GetOrCreate();

    // The shell's overlay, whose boxes are read as they come up.
    m_reader = shellbox::AddCommonUIWithReader(*m_driver, [this](const shellbox::Shown& shown) {
        m_boxes.push_back({shown.title, shown.msg, shown.twoButtons});
    });
    EXPECT_NE(m_reader, nullptr);
    // The reader gets the address of m_bAutoOk, so a test can change the answer after
    // construction. The null test is needed because gtest's ASSERT macros cannot be used in a
    // constructor and the EXPECT above carries on.
    if (m_reader != nullptr) m_reader->pConfirm = &m_bAutoOk;
    auto ok = [](uint32_t) {
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["success"] = true;
        return d;
    };
    m_replyCostume = m_replyGop = m_replyTimeSlip = m_replyBop = ok;
    m_replyGlory = [](uint32_t) {
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["result"] = true;
        return d;
    };
    m_server->handler = [this](const FakeServer::cPost& post) {
        const QJMenuTotals::Dict& r = post.request;
        const std::string command = r.is_object() ? r.value("command", "") : "";
        // Fields are recorded as JSON text: costumeid 12 gives "buy_costume 12" and a missing key
        // gives "null", while id passes 0 for a missing key.
        auto field = [&r](const char* key) { return r.value(key, QJMenuTotals::Dict()).dump(); };
        auto id = [&r](const char* key) { return r.value(key, uint32_t{0}); };
        // Reads m_lastFields, so each branch must fill it first. The m_reply function runs as the
        // argument, before this body, so it does not yet find its own request in m_requests.
        auto reply = [this, &command](const QJMenuTotals::Dict& payload) {
            m_requests.push_back(command + m_lastFields);
            return FakeServer::cAnswer{.payload = payload};
        };
        m_lastFields.clear();
        if (command == "buy_costume") {
            m_lastFields = " " + field("costumeid");
            return reply(m_replyCostume(id("costumeid")));
        }
        if (command == "buy_gop_lvup") {
            m_lastFields = " " + field("gopid");
            return reply(m_replyGop(id("gopid")));
        }
        if (command == "timeslipnew") {
            m_lastFields = " " + field("type");
            return reply(m_replyTimeSlip(id("type")));
        }
        if (command == "buy_blessofpig") {
            m_lastFields = " " + field("bopid");
            return reply(m_replyBop(id("bopid")));
        }
        if (command == "glorylvup") {
            m_lastFields =
                " " + field("gloryid") + " " + field("level") + " " + field("pignose") + " " + field("ds");
            return reply(m_replyGlory(id("gloryid")));
        }
        // Answered without going through reply, so the ticker's requests do not appear in
        // m_requests.
        if (command == "req_notice") {
            if (m_replyNotice) return FakeServer::cAnswer{.payload = m_replyNotice()};
            return FakeServer::cAnswer{.kind = FakeServer::eKind::Drop};
        }
        return FakeServer::cAnswer{};
    };
}

MenuTest::~MenuTest() {
    // Nothing a player does through the menus should log an error.
    EXPECT_EQ(m_driver->Log().Errors(), std::vector<std::string>{});
    // The driver goes first, while the player state and the formulas still exist for whatever its
    // world tears down; the members' own order would destroy m_gd and m_calc before it. The log is
    // read above because it is reached through the driver.
    m_driver.reset();
    QJGameConfig::DestroyInstance();
    m_gd.reset();
    m_calc.reset();
}

QJGameMain& MenuTest::QuietGameMain() {
    if (QJGameMain* main = QJGameMain::Instance) return *main;
    engine::Object* o = m_driver->GetWorld().CreateObject("GameMain");
    m_driver->GetWorld().KeepAcrossScenes(o);
    o->AddComponent<QJGameMain>()->SetEnabled(false);
    // It reports the slots the menus' tests leave to the shell.
    m_driver->Log().Clear();
    return *QJGameMain::Instance;
}

void MenuTest::LoadScreen() {
    ASSERT_TRUE(m_driver->LoadScene("ui_menu_test/MainScreen"));
    m_driver->Step(2);
}

engine::Object* MenuTest::Find(const std::string& path) const { return m_driver->Find("Canvas/" + path); }

bool MenuTest::Click(const std::string& path) {
    const bool ok = m_driver->Click("Canvas/" + path);
    m_driver->Step(1);
    Drain();
    return ok;
}

// Returns at once with no network object or an empty queue, and stops after n frames without
// reporting a failure.
void MenuTest::Drain(int n) {
    QJNetwork* net = QJNetwork::Find();
    for (int i = 0; i < n && net != nullptr && net->QueueLength() > 0; ++i)
        m_driver->Step(1);
}

std::string MenuTest::TextOf(const std::string& path) const {
    engine::Text* t = Get<engine::Text>(path);
    return t ? t->VisibleText() : std::string("<missing " + path + ">");
}

// A missing object counts as inactive, so a check for false also passes on a misspelt path.
bool MenuTest::Active(const std::string& path) const {
    engine::Object* o = Find(path);
    return o != nullptr && o->ActiveInHierarchy();
}
