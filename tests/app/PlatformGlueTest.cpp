// The platform stand-ins: adverts reward only when watched to the reward event, the game service
// signs in once per request and keeps achievements and the best score, the help mail link.
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <thread>

#include "AppFixture.h"
#include "app/QJAds.h"
#include "app/QJCommonUI.h"
#include "app/QJFaceBook.h"
#include "app/QJGameConfig.h"
#include "app/QJGameService.h"
#include "app/QJHelpMail.h"
#include "app/QJUI_MessageBox.h"
#include "app/QJUI_WaitServer.h"
#include "engine/World.h"
#include "engine/render/Device.h"
#include "gamedata/QJGameDataHooks.h"
#include "network/QJNetwork.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Settings.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJDataTable_Achievement_os.h"
#include "tables/QJGPGSIds.h"

#ifdef ZB_HAVE_GAME_SERVER
#include "ServerProcess.h"
#endif

namespace {

// Runs the advert, game service, social sign-in and help mail code through its public calls and
// checks the answers, the log and the last opened link. The services come from GetOrCreate or
// Instance, while the advert screen switch, network settings and achievement ids are static, so
// tests set what they depend on and put changed settings back. The game service tests build only
// with ZB_HAVE_GAME_SERVER and talk to a local server process, so they wait in real time as well
// as stepping frames.
class Adverts : public AppTest {
protected:
    QJAds& Ads() { return QJAds::GetOrCreate(); }
};

TEST_F(Adverts, AnAdvertClosedBeforeItsRewardGivesNoReward) {
    QJAds::SetShowAdvertScreen(true);
    int rewarded = 0, calls = 0;
    Ads().PlayAdsAuto("store", 0, [&](bool ok, int) {
        ++calls;
        // Adding the bool counts only successful answers, while calls counts every answer. An
        // early close therefore gives 1 call and 0 rewards.
        rewarded += ok;
    });
    ASSERT_TRUE(Ads().IsShowingAdvert());
    D().StepSeconds(2.0f);
    Ads().OnButtonClick(D().Find("AdvertScreen/Button_Close"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rewarded, 0);

    Ads().PlayAdsAuto("store", 0, [&](bool ok, int) {
        ++calls;
        rewarded += ok;
    });
    // Half a second past the advert's length the reward is earned, but the caller hears of it only
    // when the screen is closed.
    D().StepSeconds(QJAds::kAdvertSeconds + 0.5f);
    EXPECT_EQ(calls, 1);  // still showing until it is closed
    Ads().OnButtonClick(D().Find("AdvertScreen/Button_Close"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(rewarded, 1);
    QJAds::SetShowAdvertScreen(false);
}

TEST_F(Adverts, HeadlessAdvertsCompleteAtOnceAndTheServerDecidesWhatMayPlay) {
    QJAds::SetShowAdvertScreen(false);
    bool got = false;
    Ads().PlayAdsAuto("boss", 0, [&](bool ok, int type) { got = ok && type == 0; });
    // No frame is stepped before this check: without the screen the callback has to run inside
    // PlayAdsAuto itself.
    EXPECT_TRUE(got);
    EXPECT_EQ(Ads().CanPlayAds("x"), 0);
    EXPECT_EQ(Ads().CanPlayAds("x"), 0);  // whichever type was tried last
    // The list names the advert types the server permits. With only type 1 permitted nothing can
    // play here and the answer is -1; adding type 0 below brings back 0.
    Ads().SetServerAdsEnabled({1});
    EXPECT_EQ(Ads().CanPlayAds("x"), -1);
    bool failed = true;
    Ads().PlayAdsAuto("boss", 0, [&](bool ok, int) { failed = !ok; });
    EXPECT_TRUE(failed);
    Ads().SetServerAdsEnabled({0, 1});
    EXPECT_EQ(Ads().CanPlayAds("x"), 0);
    // Starts true, so the check below holds only if the callback really ran and answered false.
    bool typeOne = true;
    Ads().PlayAdsAuto("boss", 1, [&](bool ok, int) { typeOne = ok; });
    EXPECT_FALSE(typeOne);
}

TEST_F(Adverts, TheLoginReplysAdvertSwitchesReachTheAdvertService) {
    QJAds::SetShowAdvertScreen(false);
    QJNetwork::Instance();
    ASSERT_NE(QJNetwork_GameData::Instance, nullptr);
    // Takes the advert switches as JSON text, so a test can also send a value of the wrong shape
    // through the same login path.
    auto login = [](const char* ads) {
        QJNetwork_Reply::Dict reply = {{"session", "s"}};
        reply["ads"] = QJNetwork_Reply::Dict::parse(ads);
        QJNetwork_GameData::Instance->SetLoginData(reply);
    };
    login("[]");
    EXPECT_EQ(Ads().CanPlayAds("x"), -1);
    EXPECT_EQ(Ads().CanPlayAds("x"), -1);
    login("[1, 0]");
    // Successive calls may try different types, and one of them may answer -1. Only two refusals
    // add up to -2, so any other sum means that at least one type can play.
    EXPECT_NE(Ads().CanPlayAds("x") + Ads().CanPlayAds("x"), -2);
    // A broken value is logged and leaves the switches as they were.
    login("\"0\"");
    EXPECT_NE(Ads().CanPlayAds("x") + Ads().CanPlayAds("x"), -2);
    EXPECT_FALSE(D().Log().Errors().empty());
}

#ifdef ZB_HAVE_GAME_SERVER
// The game service keeps its achievements and scores at the local game server.
class GameServiceAtServer : public AppTest {
protected:
    // The server has to start first, because its database path, port and CA file are all taken
    // from it. The present settings are stored in m_saved before a changed copy is put in place.
    void SetUp() override {
        ASSERT_TRUE(m_server.Start());
        // The tester's game account, which logs in with the game service id: scores are checked
        // against its high stage.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_server.Database().c_str(), &db), SQLITE_OK);
        // The server process uses the same database, so the insert waits up to 5000 ms for a lock
        // instead of failing at once with SQLITE_BUSY.
        sqlite3_busy_timeout(db, 5000);
        // The stored high stage of 150 is the limit for later reports: 120 is accepted, a huge
        // number is not. EXPECT rather than ASSERT lets a failed insert still reach sqlite3_close.
        EXPECT_EQ(
            sqlite3_exec(db,
                         "INSERT INTO accounts(account_type, account_id, secret_key, created, high_stage) "
                         "VALUES('android', 'desktop-tester', 'k', 0, 150)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        m_saved = QJNetwork_Settings::Values();
        QJNetwork_Settings::cValues v = m_saved;
        v.strBaseURL = "https://127.0.0.1:" + std::to_string(m_server.Port()) + "/";
        v.strCAFile = m_server.CaFile().string();
        QJNetwork_Settings::SetValues(v);
    }
    // The settings are static and would otherwise still point at this test's server when the next
    // test runs.
    void TearDown() override { QJNetwork_Settings::SetValues(m_saved); }
    // Steps until done() holds (false when it never does within a few seconds of real time).
    bool StepUntil(const std::function<bool()>& done, int frames = 1000) {
        // Each pass runs one frame and sleeps 5 ms, because the server answers in real time and
        // stepped frames alone would race past it. 1000 frames give it at least 5 seconds, 100
        // frames at least half a second.
        for (int i = 0; i < frames && !done(); ++i) {
            D().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asks once more, so a condition met by the very last frame still counts.
        return done();
    }
    ServerProcess m_server;
    QJNetwork_Settings::cValues m_saved;
};

TEST_F(GameServiceAtServer, SignsInOnceAndACancelWinsThenKeepsAchievementsAndTheBestScore) {
    LoadCommonUI();
    QJGameService& gs = QJGameService::GetOrCreate();
    int answers = 0;
    bool result = true;
    gs.LoginGameService([&](bool ok) {
        ++answers;
        result = ok;
    });
    EXPECT_TRUE(QJCommonUI::Instance->m_WaitServerUI->HasCancel());
    // No frame is stepped between the request and this click, so the cancel comes before any
    // answer is handled and the callback gets false at once.
    D().Click("CommonUI/WaitServer/Panel/Button_Cancel");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result);
    // Gives the cancelled sign-in time to be answered. That answer must not call the callback a
    // second time.
    D().StepSeconds(1.0f);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(gs.IsAuthenticated());  // the late answer is signed out again

    gs.LoginGameService([&](bool ok) {
        ++answers;
        result = ok;
    });
    // Waits for the achievement request and not just for the sign-in callback, since the
    // achievement list is used right below.
    ASSERT_TRUE(StepUntil([&] { return gs.IsAchievementRequestFinished(); })) << m_server.Log();
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(result);
    EXPECT_EQ(gs.GetUserName(), "tester");
    EXPECT_EQ(gs.FindSocialAchievementIdx("achievement_018"), 1);
    // An unknown entry gives -1, which must not be used as an index into Achievements().
    EXPECT_EQ(gs.FindSocialAchievementIdx("nothing"), -1);
    gs.ReportAchievementComplete(1);
    gs.ReportAchievementComplete(1);
    EXPECT_TRUE(gs.Achievements()[1].m_bCompleted);
    gs.ReportHighStage(120);
    ASSERT_TRUE(StepUntil([&] { return gs.LeaderboardScore() == 120u; }));
    // Lower than the 120 already kept, so the best score must stay as it is.
    gs.ReportHighStage(80);
    gs.ReportHighStage(999999999999999999u);  // above the account's own high stage: refused
    // The condition is never true, which turns the call into a plain wait. Without it the score
    // would be checked before the two reports could have had any effect.
    StepUntil([] { return false; }, 100);
    EXPECT_EQ(gs.LeaderboardScore(), 120u);
    gs.Logout();
    EXPECT_FALSE(gs.IsAchievementRequestFinished());

    // Another sign-in finds at the server what was reported.
    gs.LoginGameService([](bool) {});
    // The finished flag was cleared by Logout, so this waits for a fresh list. Index 1 comes back
    // completed and index 0 does not, which shows that only the reported one was stored.
    ASSERT_TRUE(StepUntil([&] { return gs.IsAchievementRequestFinished(); }));
    ASSERT_EQ(gs.Achievements().size(), 3u);
    EXPECT_FALSE(gs.Achievements()[0].m_bCompleted);
    EXPECT_TRUE(gs.Achievements()[1].m_bCompleted);
}

// The player state's report of a new high stage goes through its slot to the leaderboard.
TEST_F(GameServiceAtServer, ThePlayerStatesHighStageReachesTheLeaderboard) {
    LoadCommonUI();
    QJGameService& gs = QJGameService::GetOrCreate();
    gs.LoginGameService([](bool) {});
    ASSERT_TRUE(StepUntil([&] { return gs.IsAchievementRequestFinished(); })) << m_server.Log();
    QJGameDataHooks::Get().GameService_ReportHighStage(120);
    EXPECT_TRUE(StepUntil([&] { return gs.LeaderboardScore() == 120u; }));
}

TEST_F(GameServiceAtServer, AReportThatDoesNotArriveIsMadeAgainLater) {
    LoadCommonUI();
    QJGameService& gs = QJGameService::GetOrCreate();
    gs.LoginGameService([](bool) {});
    ASSERT_TRUE(StepUntil([&] { return gs.IsAchievementRequestFinished(); })) << m_server.Log();
    // Stopped only after the sign-in has finished, so it is the reports that fail and not the
    // login.
    ASSERT_TRUE(m_server.Stop());
    gs.ReportAchievementComplete(0);
    EXPECT_TRUE(gs.Achievements()[0].m_bCompleted);
    // The report marks the achievement completed at once, and the mark is taken back when the
    // request fails. Were it left set, the achievement would look done although the server never
    // heard of it.
    ASSERT_TRUE(StepUntil([&] { return !gs.Achievements()[0].m_bCompleted; }));
    EXPECT_TRUE(D().Log().Contains("ReportAchievementComplete(0)"));
    gs.ReportHighStage(50);  // dropped, logged, nothing else
    StepUntil([] { return false; }, 100);
    EXPECT_EQ(gs.LeaderboardScore(), 0u);
}

TEST_F(Adverts, WithoutAServerTheGameServiceSignInFails) {
    const QJNetwork_Settings::cValues saved = QJNetwork_Settings::Values();
    QJNetwork_Settings::cValues v = saved;
    // An empty base URL stands for having no server. The sign-in must still answer, with false, by
    // the next frame.
    v.strBaseURL.clear();
    QJNetwork_Settings::SetValues(v);
    bool result = true;
    QJGameService::GetOrCreate().LoginGameService([&](bool ok) { result = ok; });
    D().Step();
    EXPECT_FALSE(result);
    EXPECT_FALSE(QJGameService::GetOrCreate().IsAuthenticated());
    QJNetwork_Settings::SetValues(saved);
}

TEST_F(GameServiceAtServer, AchievedPlatformRowsReportThroughTheServiceUnderTheBuildsIds) {
    LoadTables();
    LoadCommonUI();
    // Another build's identifiers: the table still names its rows by entry.
    QJGPGSIds::cSettings ids = QJGPGSIds::DefaultSettings();
    ids.achievement_018 = "CgkIplatform018xyz";
    QJGPGSIds::SetSettings(ids);
    QJGameService& gs = QJGameService::GetOrCreate();
    bool signedIn = false;
    gs.LoginGameService([&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(StepUntil([&] { return gs.IsAchievementRequestFinished(); }));
    ASSERT_TRUE(signedIn);
    const QJDataTable_Achievement_os* table = QJDataTableManager::Instance()->AchievementOsTable();
    ASSERT_NE(table, nullptr);
    const QJDataTable_Achievement_os::QJAchievementOsTableData* row = nullptr;
    // row is borrowed from the pointer the table holds, so it is valid only as long as the table
    // keeps its rows.
    for (const auto& r : table->ListAchievementTableData())
        if (r->m_ACHIEVEMENT_ID == "achievement_018") row = r.get();
    ASSERT_NE(row, nullptr);
    // This index ties the table row to the service's list: entry achievement_018 leads to
    // Achievements()[1], whatever platform id that element carries.
    EXPECT_EQ(row->m_nSocialAchievementIdx, 1);
    EXPECT_EQ(gs.Achievements()[1].m_strID, "CgkIplatform018xyz");
    row->ReportAchievementComplete();
    EXPECT_TRUE(gs.Achievements()[1].m_bCompleted);
    // The ids are static as well, so the defaults are put back for the tests that follow.
    QJGPGSIds::SetSettings(QJGPGSIds::DefaultSettings());
}
#endif

TEST_F(Adverts, TheSocialSignInSharesNoAddress) {
    QJFaceBook& fb = QJFaceBook::GetOrCreate();
    bool ok = false;
    fb.Login([&](bool b) { ok = b; });
    D().Step();
    EXPECT_TRUE(ok);
    // The sign-in succeeds, yet the only address it offers is the fixed placeholder.
    EXPECT_EQ(fb.GetEmail(), QJFaceBook::kPlaceholderEmail);
}

TEST(HelpMail, OnlyOnePlainAddressGoesIntoTheLink) {
    struct Case {
        const char* address;
        bool plain;
    };
    // The refused addresses hold characters with a meaning of their own in a link or mail header:
    // ? and & begin further fields, a comma adds a recipient, a line break starts a new header and
    // % introduces an escape. Two @ signs, a domain without a dot and an empty text are refused
    // too.
    const Case cases[] = {
        {"help@pig.example", true},
        {"a.b-c_d+e@pig.example", true},
        {"help@pig.example?cc=x@evil", false},
        {"help@pig.example&bcc=x", false},
        {"help%40pig.example", false},
        {"help@pig.example\r\nBcc: x", false},
        {"help@pig.example\n", false},
        {"a@b@c.example", false},
        {"help@localhost", false},
        {"", false},
        {"help@pig.example,x@evil.example", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(QJHelpMail::IsPlainMailAddress(c.address), c.plain);
        // The link must be empty exactly when the address is refused: for a plain one, empty() and
        // !c.plain are both false.
        EXPECT_EQ(QJHelpMail::BuildMailto(c.address, "s", "b").empty(), !c.plain);
    }
    // Subject and body are percent-encoded as UTF-8, so "id: a&b" becomes id%3A%20a%26b and its &
    // cannot begin another field.
    EXPECT_EQ(QJHelpMail::BuildMailto("help@pig.example", "お問い合わせ", "id: a&b"),
              "mailto:help@pig.example?subject=%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B&body="
              "id%3A%20a%"
              "26b");
}

}  // namespace

namespace {

class BannedBox : public AppTest {};

TEST_F(BannedBox, TheHelpMailNamesTheAccountWithoutItsGuestCredential) {
    LoadCommonUI();
    // A recognisable value is planted as the stored guest id, so the link and the log can be
    // searched for it afterwards.
    D().GetWorld().GetPreferences().SetString("guestID", "guest-secret-4711");
    QJNetwork::Instance();
    ASSERT_NE(QJNetwork_GameData::Instance, nullptr);
    QJGameConfig::GetOrCreate().ChangeLoginType(eLoginType::Guest);

    QJNetwork_GameData::Instance->SetHelpAddress("help@pig.example");
    int quits = 0;
    QJNetworkHooks::Get().ShowMessageBox_BannedUser([] {}, [&] { ++quits; });
    ASSERT_TRUE(QJCommonUI::Instance->m_MessageBoxUI_Network->IsShowing());
    D().Click("CommonUI/MessageBox_Network/Panel/TwoButton/Button_Ok");  // "send e-mail"
    const std::string url = engine::Device::LastOpenedUrl();
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(url.rfind("mailto:help@pig.example?subject=", 0), 0u) << url;
    EXPECT_EQ(url.find("guest-secret-4711"), std::string::npos);
    EXPECT_TRUE(QJCommonUI::Instance->m_MessageBoxUI_Network->IsShowing());  // shown again

    // An address that would add recipients or headers makes no link at all.
    QJNetwork_GameData::Instance->SetHelpAddress("help@pig.example?bcc=evil@x.example");
    D().Click("CommonUI/MessageBox_Network/Panel/TwoButton/Button_Ok");
    // An unchanged last URL shows that the second click opened nothing.
    EXPECT_EQ(engine::Device::LastOpenedUrl(), url);
    D().Click("CommonUI/MessageBox_Network/Panel/TwoButton/Button_Cancel");
    EXPECT_EQ(quits, 1);
    // The guest id must stay out of the log as well, so every entry written during the test is
    // searched.
    for (const auto& e : D().Log().Entries())
        EXPECT_EQ(e.message.find("guest-secret-4711"), std::string::npos);
}

}  // namespace

namespace {

class DeviceTexts : public AppTest {};

TEST_F(DeviceTexts, TheServerIsToldTheDeviceModelAndSystemNeverTheMachinesName) {
    QJGameConfig::GetOrCreate().ChangeLoginType(eLoginType::Guest);
    QJNetwork::Instance().AddSendPacket_flogin([](int) {}, "ぶた");
    // The login packet is only queued until the exchange has been run, so the recorded posts are
    // read after this.
    AppServer::Drain(D());
    // Exactly one command was sent, so the last post is the login.
    ASSERT_EQ(m_net.Commands(), std::vector<std::string>{"flogin"});
    const FakeServer::cPost& login = m_net.m_server->posts.back();
    EXPECT_EQ(login.request.value("p", ""), "pc");
    EXPECT_EQ(login.account.value("description", ""), engine::Device::Model());
    EXPECT_NE(login.account.value("description", ""), engine::Device::Name());
    // The help mail names the model and the system, not the machine.
    QJNetwork_GameData::Instance->SetHelpAddress("help@pig.example");
    const std::string mail = QJNetwork::Instance().BuildHelpMailURL();
    // The link holds escaped text, so the system and machine names are escaped the same way before
    // searching. An unescaped name with a space, for example, would never be found, and the check
    // for its absence would prove nothing.
    EXPECT_NE(mail.find(QJNetwork::myEscapeURL(engine::Device::OperatingSystem())), std::string::npos);
    EXPECT_EQ(mail.find(QJNetwork::myEscapeURL(engine::Device::Name())), std::string::npos);
}

}  // namespace
