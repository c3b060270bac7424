// The request queue: one request in flight, start and removal timing, the wait overlay, the
// immediate save, the restart hold, and requests that leave the queue without an answer.
#include "NetFixture.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Packet.h"

namespace {
using Dict = QJNetwork_Reply::Dict;
using Status = QJNetwork_Packet::ePacketStatus;
}  // namespace

// Pins the timing by counting posts after each tick: 1 after the first, still 1 after the second,
// which only removes the finished head, and 2 after the third. Each callback adds its own number,
// so the order of the answers shows as well.
TEST_F(NetTest, OneRequestInFlightAndTheNextStartsOneTickAfterTheRemoval) {
    LogInDirectly();
    std::vector<int> order;
    Net().AddSendPacket_attendance([&](bool b, const Dict* p) {
        EXPECT_TRUE(b);
        EXPECT_NE(p, nullptr);
        order.push_back(1);
    });
    Net().AddSendPacket_attendance([&](bool b, const Dict*) {
        EXPECT_TRUE(b);
        order.push_back(2);
    });
    EXPECT_TRUE(waitShown);
    EXPECT_TRUE(Server().posts.empty());  // built on the wire only when it reaches the head
    Step();  // starts the first; the transport polls it in the same frame and it completes
    EXPECT_EQ(Server().posts.size(), 1u);
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(Net().HeadPacket()->PacketStatus(), Status::Finished);
    EXPECT_TRUE(waitShown);  // a finished head still holds the overlay
    Step();                  // removed; the second does not start in the same tick
    EXPECT_EQ(Server().posts.size(), 1u);
    EXPECT_EQ(Net().HeadPacket()->PacketStatus(), Status::Initialized);
    Step();
    EXPECT_EQ(Server().posts.size(), 2u);
    Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(waitShown);
}

TEST_F(NetTest, ImmediateSavePostsInTheSameCallOnlyWhenTheQueueIsEmpty) {
    LogInDirectly();
    // No Step comes before the count, so the post must have gone out inside this call.
    Net().ImmediatelyAddSendPacket_savegame(nullptr, false, false);
    EXPECT_EQ(Server().posts.size(), 1u);
    EXPECT_FALSE(waitShown);  // the plain save shows no overlay
    // The first save is still in the queue here, so this one lines up behind it and the post count
    // stays at 1 until Drain.
    Net().ImmediatelyAddSendPacket_savegame(nullptr, false, false);
    EXPECT_EQ(Server().posts.size(), 1u);  // waits its turn
    EXPECT_TRUE(Net().IsSendingSavePacket());
    Drain();
    EXPECT_EQ(Server().posts.size(), 2u);
}

TEST_F(NetTest, BackupKeepsOnlyUnstartedRequestsAndTheDroppedNeverCallBack) {
    LogInDirectly();
    // The hanging answer keeps the first request at the head in Processing, so the backup meets
    // one started request and two that have not started.
    Server().script.push_back({.kind = FakeServer::eKind::Hang});
    int inFlight = 0;
    // Turns false only if the callback comes with neither success nor a reply, the form a failed
    // transport takes.
    bool inFlightOk = true;
    std::vector<int> later;
    Net().AddSendPacket_buy_costume(
        [&](bool b, const Dict* p) {
            ++inFlight;
            inFlightOk = b || p != nullptr;
        },
        1);
    Net().AddSendPacket_attendance([&](bool, const Dict*) { later.push_back(1); });
    Net().AddSendPacket_req_mailbox([&](bool, const Dict*) { later.push_back(2); });
    Step(3);
    ASSERT_EQ(Net().HeadPacket()->PacketStatus(), Status::Processing);
    Net().BackupPacketQueue();
    EXPECT_EQ(inFlight, 0);  // dropped: never told, so its caller's failure path does not run
    EXPECT_EQ(Net().BackupLength(), 2u);
    // The queue itself is empty by now, so IsCommandQueued must look through the backup list too.
    // It finds attendance there, but not the dropped buy_costume.
    EXPECT_TRUE(Net().IsCommandQueued("attendance"));
    EXPECT_FALSE(Net().IsCommandQueued("buy_costume"));
    EXPECT_EQ(Net().QueueLength(), 0u);
    EXPECT_EQ(Server().cancelled, 1);
    Step(5);
    EXPECT_EQ(inFlight, 0);
    LogInDirectly();  // the restart logs in again (a new cipher chain) before the held requests go
    Net().RestoreBackupPacketQueue();
    Drain();
    // No restart means the server accepted the held requests under the new session; their order is
    // the one they were queued in.
    EXPECT_TRUE(restarts.empty());
    EXPECT_EQ(later, (std::vector<int>{1, 2}));
    EXPECT_EQ(inFlight, 0);
    EXPECT_TRUE(inFlightOk);
    EXPECT_FALSE(Net().IsCommandQueued("attendance"));
}

TEST_F(NetTest, AdvertReportsWaitInTheBackupListWhileTheGameRestarts) {
    LogInDirectly();
    // The client asks the IsRestarting hook when a report is added. While it says true, both
    // reports go straight to the backup list and the queue stays at 0.
    restarting = true;
    int calls = 0;
    Net().AddSendPacket_view_ads3([&](bool, const Dict*) { ++calls; }, true, 0);
    Net().AddSendPacket_view_ads([&](bool, const Dict*) { ++calls; }, 1, true, 0);
    EXPECT_EQ(Net().QueueLength(), 0u);
    EXPECT_EQ(Net().BackupLength(), 2u);
    restarting = false;
    Net().RestoreBackupPacketQueue();
    Drain();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Server().posts.size(), 2u);
}

TEST_F(NetTest, ServerErrorDropsTheQueueAndNoCallbackRuns) {
    LogInDirectly();
    // Only the first reply carries the error; the three requests behind it have not been sent when
    // the queue is dropped.
    Server().script.push_back({.code = 1000});
    // The callbacks and the restart hook write into one list, so a single "restart" entry proves
    // that no callback ran before or after it.
    std::vector<std::string> events;
    Net().AddSendPacket_attendance([&](bool b, const Dict* p) {
        events.push_back(std::string("a:") + (b ? "ok" : "fail") + (p ? "+dict" : ""));
    });
    Net().AddSendPacket_getgamedata(
        [&](bool b) { events.push_back(std::string("g:") + (b ? "ok" : "fail")); });
    Net().AddSendPacket_macrocheck([&] { events.push_back("m"); }, "fail", "t", "r");
    // Dropped, not failed in transport: no empty notice list that would carry the start-up chain on.
    Net().AddSendPacket_req_popupnotice([&](bool b, const Dict* p) {
        events.push_back(std::string("p:") + (b ? "ok" : "fail") + (p ? "+dict" : ""));
    });
    // This replaces the fixture's hook, so it has to fill restarts itself for the check of the
    // code below.
    m_hooks.on.RestartGame = [&](int n) {
        restarts.push_back(n);
        events.push_back("restart");
    };
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"restart"}));
    EXPECT_EQ(restarts, std::vector<int>{1000});
    EXPECT_EQ(Net().LoginStatus(), QJNetwork::eLoginStatus::FailedGameServer);
    EXPECT_EQ(Net().QueueLength(), 0u);
    // More frames give a late callback the chance to show up; the list must still hold one entry.
    Step(5);
    EXPECT_EQ(events.size(), 1u);
}

// Covers a null dict callback, a null plain callback and a request that takes none. The three
// posts show that each was really sent and not just discarded.
TEST_F(NetTest, ARequestWithoutCallbackStillLeavesTheQueue) {
    LogInDirectly();
    Net().AddSendPacket_view_ads3(nullptr, false, -1);
    Net().AddSendPacket_macrocheck(nullptr, "start", "t", "r");
    Net().AddSendPacket_clientlog("x");
    Drain();
    EXPECT_EQ(Net().QueueLength(), 0u);
    EXPECT_EQ(Server().posts.size(), 3u);
}

TEST_F(NetTest, LoggedInIdAndEscaping) {
    loginType = 4;
    EXPECT_EQ(Net().GetLoggedInID(), "Guest ID ???");
    m_driver->GetWorld().GetPreferences().SetString("guestID", "g-77");
    EXPECT_EQ(Net().GetLoggedInID(), "Guest ID g-77");
    loginType = 0;
    EXPECT_EQ(Net().GetLoggedInID(), "Guest ID ?");
    // A space becomes %20 and not a plus sign, and a real plus becomes %2B, so the two can't be
    // mixed up when the text is read back.
    EXPECT_EQ(QJNetwork::myEscapeURL("a b+c&d\n"), "a%20b%2Bc%26d%0A");
}

// Each bad entry breaks the form in its own way: a query, an extra parameter, a line break,
// nothing at all, no at sign. The answer is then an empty URL, not a repaired address.
TEST_F(NetTest, HelpMailGoesOnlyToOnePlainAddress) {
    for (const char* bad : {"a@b.c?cc=x@y.z", "a@b.c&body=x", "a@b.c\nBcc: x", "", "no-at-sign"}) {
        QJNetwork_GameData::Instance->SetHelpAddress(bad);
        EXPECT_EQ(Net().BuildHelpMailURL(), "") << bad;
    }
    QJNetwork_GameData::Instance->SetHelpAddress("help@example.com");
    const std::string url = Net().BuildHelpMailURL();
    // A search from the end that starts at position 0 can match only at the very start, so this is
    // a prefix check.
    EXPECT_EQ(url.rfind("mailto:help@example.com?subject=", 0), 0u) << url;
    EXPECT_NE(url.find("&body="), std::string::npos);
    EXPECT_EQ(url.find(' '), std::string::npos);

    // The guest id is the account's credential: the mail names a guest without it.
    loginType = 4;
    m_driver->GetWorld().GetPreferences().SetString("guestID", "g-secret-77");
    const std::string guestMail = Net().BuildHelpMailURL();
    EXPECT_EQ(guestMail.find("g-secret-77"), std::string::npos) << guestMail;
    EXPECT_NE(guestMail.find("Guest"), std::string::npos) << guestMail;
}

TEST_F(NetTest, TheNoticePollNeverShowsTheOverlayNorTheRetryBox) {
    LogInDirectly();
    // One dropped answer for each attempt: the post count ends at 3, so the client tries again
    // twice by itself and then reports the failure to the callback.
    for (int i = 0; i < 3; ++i)
        Server().script.push_back({.kind = FakeServer::eKind::Drop});
    bool ok = true;
    // A pointer that is neither null nor ever read through. Like ok, it starts at the opposite of
    // the expected value, so the checks fail if the callback never runs.
    const Dict* seen = reinterpret_cast<const Dict*>(1);
    Net().AddSendPacket_req_notice([&](bool b, const Dict* p) {
        ok = b;
        seen = p;
    });
    EXPECT_FALSE(waitShown);
    Drain();
    EXPECT_EQ(waitShows, 0);
    EXPECT_EQ(retryBoxes, 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(Server().posts.size(), 3u);
}

// The queue holds getgamedata, a save, attendance and a second save. Taking out the saves must
// leave 2, with the hanging head untouched.
TEST_F(NetTest, ClearingTheSavesKeepsTheOtherRequestsInOrder) {
    LogInDirectly();
    Server().script.push_back({.kind = FakeServer::eKind::Hang});
    std::vector<std::string> events;
    Net().AddSendPacket_getgamedata([&](bool b) { events.push_back(b ? "g:ok" : "g:fail"); });
    Net().AddSendPacket_savegame_ShowWait([&](bool b) { events.push_back(b ? "s1:ok" : "s1:fail"); }, true,
                                          false);
    Net().AddSendPacket_attendance([&](bool b, const Dict*) { events.push_back(b ? "a:ok" : "a:fail"); });
    // With other requests ahead, the immediate save is queued like a normal one, so there is a
    // save both before and after attendance to take out.
    Net().ImmediatelyAddSendPacket_savegame([&](bool b) { events.push_back(b ? "s2:ok" : "s2:fail"); }, true,
                                            false);
    Step(2);  // getgamedata is in flight
    EXPECT_TRUE(Net().IsSendingSavePacket());
    Net().ClearSavePacketQueue();
    EXPECT_FALSE(Net().IsSendingSavePacket());
    EXPECT_TRUE(events.empty());  // the saves taken out never call back
    EXPECT_EQ(Net().QueueLength(), 2u);
    EXPECT_EQ(Server().cancelled, 0);  // the request in flight goes on
}

// With 0 points today and a pointmax of 1 the mirror lets the click through: it returns true, one
// request is posted and the callback runs once.
TEST_F(NetTest, ThePigClickOfTheMirrorQueuesEarnpointBelowTodaysCap) {
    LogInDirectly();
    const Dict points = {{"point", 0},        {"pointtoday", 0},   {"pointtoday_1", 0}, {"pointtoday_2", 0},
                         {"pointtoday_3", 0}, {"pointtoday_4", 0}, {"pointweekly", 0},  {"pointmonthly", 0},
                         {"pointmax", 1},     {"nickname", "n"}};
    QJNetwork_GameData::Instance->SetPointData(&points);
    int calls = 0;
    EXPECT_TRUE(QJNetwork_GameData::Instance->AddSendPacket_earnpoint([&](bool) { ++calls; }, "pigclick"));
    Drain();
    EXPECT_EQ(calls, 1);
    // LastRequest reads the back of posts, which must not be empty, so a wrong count ends the test
    // here.
    ASSERT_EQ(Server().posts.size(), 1u);
    EXPECT_EQ(LastRequest()["command"], "earnpoint");
    EXPECT_EQ(LastRequest()["pointtype"], "pigclick");
}
