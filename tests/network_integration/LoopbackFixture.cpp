/*
 * Runs the network client against a started server process and records what the client asks of the
 * shell. Start has to come first, because it sets m_net, which the logins and Gems use. Requests
 * only make progress while frames are stepped, so each helper that sends one passes a callback
 * that sets a local and then steps until that local changes. The database helpers go around the
 * client and read the server's SQLite file directly.
 */
#include "LoopbackFixture.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "engine/Object.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Settings.h"
#include "tables/QJDataTableManager.h"

// The header only declares this type, so the constructor and destructor, which need it complete
// for the unique_ptr, are defined below it.
struct LoopbackTest::PlayerState {
    std::unique_ptr<QJGameData_Calc> calc;
    std::unique_ptr<QJGameData> gd;
};

LoopbackTest::LoopbackTest() { m_driver = std::make_unique<engine::TestDriver>(); }

// The player state goes first, gd before calc, the reverse of how MakePlayerState built them and
// while the driver still exists. The hooks are uninstalled here because the installed pointer may
// lead to m_hooks, a member about to die. Restoring the default settings keeps a time-out changed
// by one test from reaching the next.
LoopbackTest::~LoopbackTest() {
    if (m_state) {
        m_state->gd.reset();
        m_state->calc.reset();
    }
    m_driver.reset();
    QJNetworkHooks::Install(nullptr);
    QJNetwork_Settings::SetValues(QJNetwork_Settings::DefaultValues());
}

void LoopbackTest::Start(const std::vector<std::string>& args, const std::string& caFile) {
    ASSERT_TRUE(server.Start(args)) << server.Log();
    ASSERT_TRUE(m_client.Point(server, caFile));

    m_hooks.on.ShowMessageBox_NetworkRetry_Auto = [this](QJNetworkHooks::Action retry,
                                                         QJNetworkHooks::Action) {
        ++retryBoxes;
        lastRetry = std::move(retry);
    };
    m_hooks.on.RestartGame = [this](int n) { restarts.push_back(n); };
    m_hooks.on.ShowMessageBox_LoginFailed = [this](int n, QJNetworkHooks::Action) {
        loginFailed.push_back(n);
    };
    m_hooks.on.ForceQuit = [this] { ++quits; };
    m_hooks.on.LoginType = [] { return 4; };  // guest
    // A fixture that answers the mirror installed its own set over these entries already.
    if (!QJNetworkHooks::IsInstalled()) QJNetworkHooks::Install(&m_hooks);
    m_net = &QJNetwork::Instance();
    m_net->InitializeNetwork();
}

// Returns silently when the n frames are used up, so callers must check the outcome themselves.
// The default 20000 frames are about 333 s of game time but at least 10 s of real time.
void LoopbackTest::StepUntil(const std::function<bool()>& done, int n) {
    for (int i = 0; i < n && !done(); ++i) {
        m_driver->Step(1);
        // The transfers need real time: half a millisecond per frame of 1/60 s.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

void LoopbackTest::LoginNewGuest(const std::string& nickname) {
    // -99 stands for a callback that has not run; if the frames run out, the check against 0 fails
    // with it.
    int code = -99;
    m_net->AddSendPacket_flogin([&](int c) { code = c; }, nickname);
    StepUntil([&] { return code != -99; });
    ASSERT_EQ(code, 0) << server.Log();
    ASSERT_TRUE(m_net->IsLoggedIn());
}

void LoopbackTest::LoginAgain() {
    int code = -99;
    m_net->AddSendPacket_login([&](int c) { code = c; });
    StepUntil([&] { return code != -99; });
    ASSERT_EQ(code, 0) << server.Log();
}

void LoopbackTest::MakePlayerState() {
    QJDataTableManager::LoadDataTableScene();
    m_driver->Step(1);
    m_state = std::make_unique<PlayerState>();
    m_state->calc = std::make_unique<QJGameData_Calc>();
    m_state->calc->Initialize();
    m_state->gd = std::make_unique<QJGameData>();
    m_state->gd->InitializeGameData();
}

int64_t LoopbackTest::LedgerRows(const std::string& command) {
    sqlite3* db = nullptr;
    int64_t n = -1;
    if (sqlite3_open_v2(server.Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM ledger WHERE command = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, command.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

// Also gives -1 for a statement that fails to prepare or yields no row. Waits up to 2 s for a lock
// the server holds.
int64_t LoopbackTest::Query(const std::string& sql) {
    sqlite3* db = nullptr;
    int64_t n = -1;
    if (sqlite3_open(server.Database().c_str(), &db) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

bool LoopbackTest::Active(const std::string& path) {
    engine::Object* o = m_driver->Find("Canvas/" + path);
    return o != nullptr && o->ActiveInHierarchy();
}

// Asks the server first, then reads the mirror; without an answer the result is the mirror's
// earlier value.
uint64_t LoopbackTest::Gems() {
    bool done = false;
    m_net->AddSendPacket_getgamedata([&](bool) { done = true; });
    StepUntil([&] { return done; });
    return QJNetwork_GameData::Instance->gem();
}
