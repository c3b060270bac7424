// Every fault the server can inject, against a purchase and against a save, as the game's client
// meets it: silent resends, the retry box, or a restart by code; afterwards nothing is lost and
// the purchase is applied once.

#include <algorithm>

#include "LoopbackFixture.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"
#include "network/QJNetwork_Settings.h"

namespace {

enum class eReaction { Silent, RetryBox, Restart, MissingKey };

struct cCase {
    const char* name;
    const char* rules;  // attempts=fault of the fault script
    eReaction reaction;
    int code;  // of the restart
};

const cCase kCases[] = {
    {"noanswer", "1=noanswer", eReaction::Silent, 0},
    {"drop", "1=drop", eReaction::Silent, 0},
    {"late", "1=late", eReaction::Silent, 0},
    {"code5_twice", "1-2=code5", eReaction::Silent, 0},
    {"code5_thrice", "1-3=code5", eReaction::Restart, 5},
    {"noanswer_thrice", "1-3=noanswer", eReaction::RetryBox, 0},
    {"code1000", "1=code1000", eReaction::Restart, 1000},
    {"code10", "1=code10", eReaction::Restart, 10},
    {"code777", "1=code777", eReaction::Restart, 777},
    {"notjson", "1=notjson", eReaction::Restart, -20},
    {"array", "1=array", eReaction::Restart, -20},
    {"noerror", "1=noerror", eReaction::Restart, -20},
    {"nopayload", "1=nopayload", eReaction::Restart, -22},
    {"badpayload", "1=badpayload", eReaction::Restart, -21},
    {"missingkey", "1=missing:KEY", eReaction::MissingKey, 0},
};

void PrintTo(const cCase& c, std::ostream* os) { *os << c.name; }

class ClientFaultTest : public LoopbackTest, public ::testing::WithParamInterface<cCase> {
protected:
    void StartWithFault(const char* command, const char* key) {
        std::string rules = GetParam().rules;
        if (auto p = rules.find("KEY"); p != std::string::npos) rules.replace(p, 3, key);
        ASSERT_NO_FATAL_FAILURE(Start(
            {"--validate", "strict", "--late-ms", "4000", "--faults", std::string(command) + ":" + rules}));
        LoginNewGuest();
    }

    // The faulted request runs with a shorter time-out (2 s of real time, as the game counts it),
    // so the late answer (4 s) is late; everything else keeps the game's 60 s.
    static void setTimeOut(float seconds) {
        auto v = QJNetwork_Settings::Values();
        v.fTimeOutSeconds = seconds;
        QJNetwork_Settings::SetValues(v);
    }

    // Runs until the request's callback ran or the game restarts (which drops the request without
    // an answer), pressing Retry once when the box shows.
    void awaitReaction(const int& calls) {
        setTimeOut(2.0f);
        StepUntil([&] { return calls > 0 || retryBoxes > 0 || !restarts.empty(); });
        if (retryBoxes > 0 && lastRetry) {
            auto retry = std::move(lastRetry);
            lastRetry = nullptr;
            retry();
        }
        StepUntil([&] { return calls > 0 || !restarts.empty(); });
        setTimeOut(60.0f);
    }

    void expectReaction(int calls, bool ok) {
        const cCase& c = GetParam();
        if (c.reaction == eReaction::Restart)
            EXPECT_EQ(calls, 0) << "a request dropped by the restart never answers";
        else
            EXPECT_EQ(calls, 1) << "the completion runs exactly once";
        switch (c.reaction) {
            case eReaction::Silent:
            case eReaction::MissingKey:
                EXPECT_TRUE(ok);
                EXPECT_EQ(retryBoxes, 0);
                EXPECT_TRUE(restarts.empty());
                break;
            case eReaction::RetryBox:
                EXPECT_TRUE(ok);
                EXPECT_EQ(retryBoxes, 1);
                EXPECT_TRUE(restarts.empty());
                break;
            case eReaction::Restart:
                EXPECT_FALSE(ok);
                EXPECT_EQ(restarts, std::vector<int>{c.code});
                break;
        }
    }
};

TEST_P(ClientFaultTest, Purchase) {
    ASSERT_NO_FATAL_FAILURE(StartWithFault("buy_costume", "totalGem"));
    const uint64_t gems = Gems();
    int calls = 0;
    bool ok = false;
    bool hadTotal = false;
    m_net->AddSendPacket_buy_costume(
        [&](bool b, const QJNetwork_Reply::Dict* d) {
            ++calls;
            ok = b && d != nullptr && QJNetwork_Reply::GetBool(*d, "success");
            hadTotal = d != nullptr && QJNetwork_Reply::Has(*d, "totalGem");
        },
        12);
    awaitReaction(calls);
    expectReaction(calls, ok);
    if (GetParam().reaction == eReaction::MissingKey) {
        EXPECT_FALSE(hadTotal);
    }
    // A reply lost after the purchase was applied: the resend, under the reverted vector, is
    // answered from the server's cache.
    const std::string name = GetParam().name;
    if (name == "noanswer" || name == "late" || name == "noanswer_thrice") {
        EXPECT_NE(server.Log().find("buy_costume: resend answered from the cache"), std::string::npos);
    }

    // After a restart the game logs in again and sees what the server holds.
    if (!restarts.empty()) {
        ASSERT_NO_FATAL_FAILURE(LoginAgain());
    }
    const uint64_t now = Gems();
    const auto& owned = QJNetwork_GameData::Instance->costumes();
    const bool have = std::find(owned.begin(), owned.end(), 12u) != owned.end();
    if (!have) {
        int again = 0;
        m_net->AddSendPacket_buy_costume([&](bool, const QJNetwork_Reply::Dict*) { ++again; }, 12);
        StepUntil([&] { return again > 0; });
    }
    EXPECT_EQ(Gems(), gems - 100);
    EXPECT_EQ(LedgerRows("buy_costume"), 1) << "applied once";
    (void)now;
}

TEST_P(ClientFaultTest, Save) {
    ASSERT_NO_FATAL_FAILURE(StartWithFault("savegame", "data"));
    MakePlayerState();
    int calls = 0;
    bool ok = false;
    m_net->AddSendPacket_savegame_ShowWait([&](bool b) { ++calls, ok = b; }, true, false);
    awaitReaction(calls);
    const cCase& c = GetParam();
    if (c.reaction == eReaction::MissingKey) {
        // Without "data" the upload is not acknowledged; the game saves again later.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(restarts.empty());
    } else {
        expectReaction(calls, ok);
    }
    if (!restarts.empty()) {
        ASSERT_NO_FATAL_FAILURE(LoginAgain());
    }
    // The next save is acknowledged; the game's count and the server's copy stay in step.
    int again = 0;
    bool ok2 = false;
    m_net->AddSendPacket_savegame_ShowWait([&](bool b) { ++again, ok2 = b; }, true, false);
    StepUntil([&] { return again > 0; });
    EXPECT_TRUE(ok2);
    uint64_t sc = 0;
    bool asked = true;
    int loaded = 0;
    m_net->AddSendPacket_loadgame(
        [&](bool b, const QJNetwork_Reply::Dict* d) {
            ++loaded;
            if (b && d != nullptr) {
                asked = QJNetwork_Reply::Has(*d, "result");
                sc = QJNetwork_Reply::GetUInt64(*d, "sc");
            }
        },
        QJNetwork_GameData::Instance->GetServerSaveCount());
    StepUntil([&] { return loaded > 0; });
    EXPECT_FALSE(asked) << "the server's copy is never older than the game's count";
    EXPECT_GE(sc, QJNetwork_GameData::Instance->GetServerSaveCount());
    EXPECT_LE(sc, 2u);
}

INSTANTIATE_TEST_SUITE_P(Faults, ClientFaultTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<cCase>& i) { return std::string(i.param.name); });

}  // namespace
