// The game's client and the local server end to end over loopback HTTPS with verification on.

#include "LoopbackFixture.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"

namespace {

TEST_F(LoopbackTest, NewGuestStartsSavesLoadsAndBuys) {
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest());
    ASSERT_GT(Gems(), 0u);
    // Gems() has just refreshed the mirror, so this is the server's amount and the base for the
    // purchase check at the end.
    const uint64_t gems = QJNetwork_GameData::Instance->gem();
    MakePlayerState();

    // No copy on the server yet: it asks for the local one, which is uploaded, then loaded.
    bool done = false;
    bool asked = false;
    m_net->AddSendPacket_loadgame(
        [&](bool ok, const QJNetwork_Reply::Dict* d) {
            asked = ok && d != nullptr && QJNetwork_Reply::Has(*d, "result");
            done = true;
        },
        0);
    StepUntil([&] { return done; });
    EXPECT_TRUE(asked);

    bool saved = false;
    done = false;
    m_net->AddSendPacket_savegame_ShowWait([&](bool ok) { saved = ok, done = true; }, true, false);
    StepUntil([&] { return done; });
    EXPECT_TRUE(saved) << server.Log();
    // The first acknowledged save brings the count from 0 to 1. The next loadgame passes that 1
    // and expects sc to be 1 as well; sc starts at 0, so a failed load cannot pass.
    EXPECT_EQ(QJNetwork_GameData::Instance->GetServerSaveCount(), 1u);

    done = false;
    uint64_t sc = 0;
    m_net->AddSendPacket_loadgame(
        [&](bool ok, const QJNetwork_Reply::Dict* d) {
            if (ok && d != nullptr) sc = QJNetwork_Reply::GetUInt64(*d, "sc");
            done = true;
        },
        1);
    StepUntil([&] { return done; });
    EXPECT_EQ(sc, 1u);

    done = false;
    bool bought = false;
    m_net->AddSendPacket_buy_costume(
        [&](bool ok, const QJNetwork_Reply::Dict* d) {
            if (ok && d != nullptr) {
                bought = QJNetwork_Reply::GetBool(*d, "success");
                // The check after the wait reads gem() without asking the server again, so it
                // rests on the total stored here: the starting gems less 100.
                QJNetwork_GameData::Instance->SetTotalGem(QJNetwork_Reply::GetInt64(*d, "totalGem"));
            }
            done = true;
        },
        12);
    StepUntil([&] { return done; });
    EXPECT_TRUE(bought);
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), gems - 100);
    EXPECT_TRUE(restarts.empty());
    EXPECT_EQ(retryBoxes, 0);
    EXPECT_EQ(server.Log().find("validation"), std::string::npos) << server.Log();
}

// The client is given another authority's ca.pem, so the server's certificate fails verification
// and no request gets through. The login callback must not run, which leaves code at -99; the
// failure shows as one retry box instead. Nobody presses Retry, so the count stays at 1, and the
// server's log must hold no login.
TEST_F(LoopbackTest, ServerCertificateOfAnotherAuthorityIsRefused) {
    ASSERT_NO_FATAL_FAILURE(Start({}, (ServerProcess::OtherAuthorityDir() / "ca.pem").string()));
    int code = -99;
    m_net->AddSendPacket_flogin([&](int c) { code = c; }, "Stranger");
    StepUntil([&] { return retryBoxes > 0 || code != -99; });
    EXPECT_EQ(code, -99);
    EXPECT_EQ(retryBoxes, 1);
    EXPECT_EQ(server.Log().find("logged in"), std::string::npos);
}

}  // namespace
