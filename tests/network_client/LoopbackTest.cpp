// The client itself (queue, libcurl transport, ciphers, requests) against the local game server on
// loopback HTTPS with verification on: a new guest, game data, a save and its load by save count, a
// purchase, and a server whose certificate comes from another authority.
#ifdef ZB_HAVE_GAME_SERVER

#include <algorithm>
#include <chrono>
#include <thread>

#include "ClientAtServer.h"
#include "ServerProcess.h"
#include "engine/TestDriver.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_CurlClient.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Settings.h"
#include "network/QJNetwork_www.h"
#include "tables/QJDataTableManager.h"
#include "tests/common/ScriptedNetworkHooks.h"

#include <gtest/gtest.h>

namespace {

using Dict = QJNetwork_Reply::Dict;

// Fixture for the tests that talk to a real server process. TearDown takes the parts down by hand,
// because members die in reverse order of declaration: left to that, m_hooks would be gone before
// m_driver while still installed.
class Loopback : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here makes gtest skip the test body but still run TearDown, so
        // TearDown must cope with a driver and player state that were never made; resetting an
        // empty unique_ptr does nothing.
        ASSERT_TRUE(m_server.Start());
        ASSERT_TRUE(m_client.Point(m_server));
        m_hooks.on.LoginType = [] { return 4; };
        // Only counts the box and calls neither action, so nothing here asks for another try or
        // gives the request up.
        m_hooks.on.ShowMessageBox_NetworkRetry_Auto = [this](QJNetworkHooks::Action, QJNetworkHooks::Action) {
            ++m_retryBoxes;
        };
        // Notes the restart code instead of restarting, so a test goes on with the same client and
        // logs in again itself.
        m_hooks.on.RestartGame = [this](int n) { m_restarts.push_back(n); };
        // Installed before the driver and the network are set up, so their start already runs
        // against these hooks. The pointer is to a member, hence the uninstall in TearDown.
        QJNetworkHooks::Install(&m_hooks);
        m_driver = std::make_unique<engine::TestDriver>();
        QJDataTableManager::LoadDataTableScene();
        m_driver->Step(1);
        m_net = &QJNetwork::Instance();
        m_net->InitializeNetwork();
    }
    // The game state and the driver go first, while the hooks are still installed; only then are
    // the hooks taken away and the client's settings put back.
    void TearDown() override {
        m_gd.reset();
        m_calc.reset();
        m_driver.reset();
        QJNetworkHooks::Install(nullptr);
        m_client.Restore();
    }
    // Frames with a little real time each, so that loopback answers arrive well inside the
    // 60 s of frame time.
    bool stepUntil(const std::function<bool()>& done, int frames = 3000) {
        // The condition is asked before each step, so one that already holds costs no frame. The
        // default limit of 3000 frames at 2 ms sleep gives an answer at least 6 s of real time.
        for (int i = 0; i < frames && !done(); ++i) {
            m_driver->Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more because the last permitted step may have fulfilled it.
        return done();
    }
    // Builds the player state that the save requests are made from, the calculation object first;
    // TearDown drops the two in the opposite order.
    void makePlayerState() {
        m_calc = std::make_unique<QJGameData_Calc>();
        m_calc->Initialize();
        m_gd = std::make_unique<QJGameData>();
        m_gd->InitializeGameData();
    }

    ServerProcess m_server;
    ClientAtServer m_client;
    std::unique_ptr<engine::TestDriver> m_driver;
    std::unique_ptr<QJGameData_Calc> m_calc;
    std::unique_ptr<QJGameData> m_gd;
    QJNetwork* m_net = nullptr;
    ScriptedNetworkHooks<> m_hooks;
    // Never set back within a test, so a check for 0 covers everything since SetUp.
    int m_retryBoxes = 0;
    std::vector<int> m_restarts;
};

}  // namespace

TEST_F(Loopback, NewGuestGameDataSaveLoadAndAPurchase) {
    // -999 marks "not called back yet"; the codes expected here are 700 and 0, so any change of
    // the value means the callback ran.
    int code = -999;
    m_net->AddSendPacket_login([&](int n) { code = n; });
    ASSERT_TRUE(stepUntil([&] { return code != -999; }));
    EXPECT_EQ(code, 700);  // no guest id yet
    code = -999;
    // Registers the new guest. Code 0 is success, and the guest id must then be in the
    // preferences, which is what the login above lacked.
    m_net->AddSendPacket_flogin([&](int n) { code = n; }, "loopback");
    ASSERT_TRUE(stepUntil([&] { return code != -999; })) << m_server.Log();
    ASSERT_EQ(code, 0) << m_server.Log();
    EXPECT_TRUE(m_net->IsLoggedIn());
    EXPECT_TRUE(m_driver->GetWorld().GetPreferences().HasKey("guestID"));

    int done = 0;
    // Success adds 1 and failure 100, so the wait ends either way and the check for 1 also catches
    // a second call, which would give 2.
    m_net->AddSendPacket_getgamedata([&](bool b) { done += b ? 1 : 100; });
    ASSERT_TRUE(stepUntil([&] { return done != 0; }));
    EXPECT_EQ(done, 1);
    // Copied before the purchase as the upper bound for the total that comes back with it.
    const uint64_t gems = QJNetwork_GameData::Instance->gem();

    makePlayerState();
    bool saved = false;
    m_net->ImmediatelyAddSendPacket_savegame([&](bool b) { saved = b; }, true, false);
    // A failed save leaves saved at false, so the emptied queue has to end the wait too; otherwise
    // it would run through all the frames.
    ASSERT_TRUE(stepUntil([&] { return saved || m_net->QueueLength() == 0; }));
    // The callback can come while the request is still queued; the save count is read only once
    // the queue is empty.
    stepUntil([&] { return m_net->QueueLength() == 0; });
    EXPECT_TRUE(saved) << m_server.Log();
    EXPECT_EQ(QJNetwork_GameData::Instance->GetServerSaveCount(), 1u);

    Dict load;
    bool loaded = false;
    // Asks for save count 1, the save just made, and the reply must carry the same number in "sc".
    m_net->AddSendPacket_loadgame(
        [&](bool b, const Dict* p) {
            loaded = b;
            if (p != nullptr) load = *p;
        },
        1);
    ASSERT_TRUE(stepUntil([&] { return loaded; }));
    EXPECT_EQ(QJNetwork_Reply::GetUInt64(load, "sc"), 1u);
    EXPECT_TRUE(load.contains("gd"));

    // A purchase: the reply carries the new total whatever "success" says.
    Dict buy;
    // Only the callback's flag is waited for. Whether the costume was really bought stays open: a
    // refusal leaves the total equal to gems, a purchase lowers it, and both pass the comparison.
    bool bought = false;
    m_net->AddSendPacket_buy_costume(
        [&](bool b, const Dict* p) {
            bought = b;
            if (p != nullptr) buy = *p;
        },
        1);
    ASSERT_TRUE(stepUntil([&] { return bought; }));
    EXPECT_TRUE(buy.contains("success"));
    EXPECT_TRUE(buy.contains("totalGem"));
    EXPECT_LE(QJNetwork_Reply::GetUInt64(buy, "totalGem"), gems);
    EXPECT_TRUE(m_restarts.empty());
    EXPECT_EQ(m_retryBoxes, 0);
}

TEST_F(Loopback, AServerCertificateFromAnotherAuthorityIsRefused) {
    // The server stays as it is; the client is given the other authority's certificate to trust,
    // so the handshake with this server fails.
    QJNetwork_www::Instance->SetHttpClient(
        std::make_unique<QJNetwork_CurlClient>((ServerProcess::OtherAuthorityDir() / "ca.pem").string()));
    int code = -999;
    m_net->AddSendPacket_flogin([&](int n) { code = n; }, "other");
    // The result is not asserted here, since the count below fails anyway if no box came within
    // the limit.
    stepUntil([&] { return m_retryBoxes > 0; });
    EXPECT_EQ(m_retryBoxes, 1);  // a transport failure, never a reply
    EXPECT_EQ(code, -999);
    EXPECT_FALSE(m_net->IsLoggedIn());
}

// For each row a fresh server injects one fault into a purchase or a save. The test first checks
// the client's immediate reaction, then reads the account back from the server to see what was
// really applied.
TEST_F(Loopback, EveryInjectedFaultEndsInTheClientsReactionWithNothingLostOrAppliedTwice) {
    struct Case {
        const char* command;
        const char* fault;
        int restart;  // 0: the client absorbs it; else the request is dropped and never calls back
        bool ok;      // the callback's success flag
    };
    // The codes show where a reply fails: no usable envelope gives -20, a bad payload -21, a
    // missing one -22, while codes 1000, 10 and 777 reach the restart unchanged. A purchase
    // without "totalGem" still succeeds, but a save without "data" calls back with false and no
    // restart.
    const std::vector<Case> cases = {
        {"buy_costume", "noanswer", 0, true},
        {"buy_costume", "drop", 0, true},
        {"buy_costume", "late", 0, true},
        {"buy_costume", "code5", 0, true},
        {"buy_costume", "code1000", 1000, false},
        {"buy_costume", "code10", 10, false},
        {"buy_costume", "code777", 777, false},
        {"buy_costume", "notjson", -20, false},
        {"buy_costume", "array", -20, false},
        {"buy_costume", "noerror", -20, false},
        {"buy_costume", "nopayload", -22, false},
        {"buy_costume", "badpayload", -21, false},
        {"buy_costume", "missing:totalGem", 0, true},
        {"savegame", "drop", 0, true},
        {"savegame", "late", 0, true},
        {"savegame", "code5", 0, true},
        {"savegame", "code1000", 1000, false},
        {"savegame", "badpayload", -21, false},
        {"savegame", "missing:data", 0, false},
    };
    makePlayerState();
    // A short time-out in frame time for the faulted request only, so the server's late answer
    // (900 ms) comes after it; the logins around it keep the full time-out, since a loaded machine
    // can take longer than two seconds of fast frames for a handshake.
    auto setTimeOut = [](float seconds) {
        // Reads the current values and changes one, so the base URL set for the running case
        // survives.
        QJNetwork_Settings::cValues v = QJNetwork_Settings::Values();
        v.fTimeOutSeconds = seconds;
        QJNetwork_Settings::SetValues(v);
    };
    const float fullTimeOut = QJNetwork_Settings::Values().fTimeOutSeconds;
    // The cheapest costume that costs gems.
    const QJDataTable_Costume::QJCostumeTableData* costume = nullptr;
    // Free costumes are passed over because buying one would not show in the gem total. With
    // prices 0, 300, 100, 100 the first row at 100 is kept, as the comparison is strict.
    for (const auto& row : QJDataTableManager::Instance()->CostumeTable()->ListCostumeTableData()) {
        if (row->m_PRICE > 0 && (costume == nullptr || row->m_PRICE < costume->m_PRICE)) costume = row.get();
    }
    ASSERT_NE(costume, nullptr);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.fault);
        // For the second row the fault argument reads "buy_costume:1=drop".
        ASSERT_TRUE(m_server.Start({"--validate", "strict", "--late-ms", "900", "--faults",
                                    std::string(c.command) + ":1=" + c.fault}));
        // The port is read after the start and the address set again, as a restarted server need
        // not have the old one.
        QJNetwork_Settings::cValues port = QJNetwork_Settings::Values();
        port.strBaseURL = "https://127.0.0.1:" + std::to_string(m_server.Port()) + "/";
        QJNetwork_Settings::SetValues(port);
        QJNetwork_www::Instance->SetGameServerAdress();
        // Without the stored id and with a new name ("fault1", "fault2") every case begins with
        // its own guest, untouched by the purchases of earlier cases.
        m_driver->GetWorld().GetPreferences().DeleteKey("guestID");
        m_restarts.clear();
        int code = -999;
        m_net->AddSendPacket_flogin([&](int r) { code = r; }, "fault" + std::to_string(++n));
        ASSERT_TRUE(stepUntil([&] { return code != -999; }));
        ASSERT_EQ(code, 0);
        bool got = false;
        m_net->AddSendPacket_getgamedata([&](bool) { got = true; });
        ASSERT_TRUE(stepUntil([&] { return got; }));
        const uint64_t gems0 = QJNetwork_GameData::Instance->gem();
        // A guest who could not pay would be refused, and the check for a double charge would
        // prove nothing.
        ASSERT_GE(gems0, costume->m_PRICE);

        int calls = 0;
        bool ok = false;
        setTimeOut(2.0f);
        // Compared as a std::string, since == on two const char* would compare addresses.
        if (std::string(c.command) == "buy_costume") {
            m_net->AddSendPacket_buy_costume(
                [&](bool b, const Dict* p) {
                    ++calls;
                    ok = b && p != nullptr;
                },
                costume->m_ID);
        } else {
            m_net->ImmediatelyAddSendPacket_savegame(
                [&](bool b) {
                    ++calls;
                    ok = b;
                },
                true, false);
        }
        // Waits for the callback or a restart, and for an empty queue as well, so a request still
        // being tried again is not judged too early.
        stepUntil([&] { return (calls > 0 || !m_restarts.empty()) && m_net->QueueLength() == 0; });
        setTimeOut(fullTimeOut);
        EXPECT_EQ(calls, c.restart == 0 ? 1 : 0);
        EXPECT_EQ(ok, c.ok);
        // No restart reads as 0, the same value the table uses for it.
        EXPECT_EQ(m_restarts.empty() ? 0 : m_restarts.front(), c.restart);
        EXPECT_EQ(m_retryBoxes, 0);

        // After the reaction (a new login where the game restarts), the account is whole.
        if (!m_restarts.empty()) {
            // The guest id from flogin is still stored, so the plain login now gives 0 and not the
            // 700 of a client without one.
            code = -999;
            m_net->AddSendPacket_login([&](int r) { code = r; });
            ASSERT_TRUE(stepUntil([&] { return code != -999; }));
            ASSERT_EQ(code, 0);
        }
        got = false;
        // Fetched again because after a lost reply the client's copy may not show what the server
        // did.
        m_net->AddSendPacket_getgamedata([&](bool) { got = true; });
        ASSERT_TRUE(stepUntil([&] { return got; }));
        const uint64_t gems1 = QJNetwork_GameData::Instance->gem();
        const auto& owned = QJNetwork_GameData::Instance->costumes();
        const auto times = std::count(owned.begin(), owned.end(), costume->m_ID);
        EXPECT_LE(times, 1);
        // With a price of 100 and 500 gems, one purchase must leave 400 and none 500; 300 would be
        // a double charge. The subtraction is unsigned, so a total that grew also fails. In the
        // save rows nothing is bought.
        EXPECT_EQ(gems0 - gems1, times == 1 ? costume->m_PRICE : 0u);  // never charged twice
        if (std::string(c.command) == "savegame") {
            // The change marks stay until an acknowledged save; one more save always lands.
            bool saved = false;
            m_net->ImmediatelyAddSendPacket_savegame([&](bool b) { saved = b; }, true, false);
            ASSERT_TRUE(stepUntil([&] { return saved; }));
            Dict load;
            bool loaded = false;
            // Asked with 0 and not with a fixed count, because it is open whether the faulted save
            // was counted.
            m_net->AddSendPacket_loadgame(
                [&](bool b, const Dict* p) {
                    loaded = b;
                    if (p) load = *p;
                },
                0);
            ASSERT_TRUE(stepUntil([&] { return loaded; }));
            // The faulty save and the next one: at most two saves counted, at least the last.
            const uint64_t sc = QJNetwork_Reply::GetUInt64(load, "sc");
            // 1 if the faulted save never landed, 2 if it did and only its answer was lost.
            EXPECT_GE(sc, 1u);
            EXPECT_LE(sc, 2u);
            EXPECT_TRUE(load.contains("gd"));
        }
        // Nothing left over may reach the server of the next case.
        m_net->ClearPacketQueue();
    }
}

#endif
