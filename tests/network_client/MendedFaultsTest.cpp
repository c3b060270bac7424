// Faults of the request layer that are mended here: each queued upload keeps its own completion and
// change marks, the save before a gem purchase gives up, the login block over the RSA limit, replies
// with missing or mistyped values, and secrets that must never reach a log.
#include <functional>

#include "NetFixture.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "packets/QJNetwork_Packet_001_login.h"

namespace {
using Dict = QJNetwork_Reply::Dict;
// Scripts one answer to a save. The tests below treat "ok" as the only acknowledgement, other
// texts as a failed save; frames sets how long the answer takes.
FakeServer::cAnswer saveReply(const char* data, int frames = 1) {
    return {.payload = {{"data", data}}, .frames = frames};
}
}  // namespace

// Two uploads overlap: the second is queued while the first is unanswered. Each must call its own
// callback, and the answer to the first must not clear a mark set after it was built.
TEST_F(NetTest, EachQueuedUploadKeepsItsOwnCompletionAndItsOwnChangeMarks) {
    MakePlayerState();
    LogInDirectly();
    QJGameData& gd = *QJGameData::Instance;
    gd.SetChanged_ra();
    // Three frames leave time to change the state and queue the second upload before the first is
    // answered.
    Server().script.push_back(saveReply("ok", 3));
    Server().script.push_back(saveReply("ok"));
    std::vector<std::string> calls;
    Net().ImmediatelyAddSendPacket_savegame([&](bool b) { calls.push_back(b ? "first:ok" : "first:fail"); },
                                            true, false);
    // No frame has been stepped yet, so the call itself must have posted the upload.
    ASSERT_EQ(Server().posts.size(), 1u);
    // "savedata" is JSON text inside the JSON request, so it is parsed a second time; "ra" is
    // there because of the mark.
    EXPECT_TRUE(Dict::parse(LastRequest()["savedata"].get<std::string>()).contains("ra"));
    // While the first upload is on its way: the raiders change again, and another dictionary is
    // built (which moves the player state's own last snapshot).
    gd.SetChanged_ra();
    (void)gd.GetSaveString(false);
    Net().ImmediatelyAddSendPacket_savegame([&](bool b) { calls.push_back(b ? "second:ok" : "second:fail"); },
                                            true, false);
    // Read before either answer has arrived, so both acknowledged saves show up as +2 at the end.
    const uint64_t sc0 = QJNetwork_GameData::Instance->GetServerSaveCount();
    // Exactly the frames of the first answer: its callback has run, the second has not.
    Step(3);
    EXPECT_EQ(calls, std::vector<std::string>{"first:ok"});
    EXPECT_TRUE(gd.IsChanged_ra());  // the first upload did not carry the later change
    Drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"first:ok", "second:ok"}));
    ASSERT_EQ(Server().posts.size(), 2u);
    // The later change travelled with the second upload, and only that upload's "ok" may clear the
    // mark.
    EXPECT_TRUE(Dict::parse(LastRequest()["savedata"].get<std::string>()).contains("ra"));
    EXPECT_FALSE(gd.IsChanged_ra());
    EXPECT_EQ(QJNetwork_GameData::Instance->GetServerSaveCount(), sc0 + 2);
}

// First a save answered "busy" twice over, whose marks must survive for a later save; then a save
// after the data was reset, which must fail without a post.
TEST_F(NetTest, AnUnacknowledgedSaveKeepsItsMarksAndAResetGameSendsNothing) {
    MakePlayerState();
    LogInDirectly();
    QJGameData& gd = *QJGameData::Instance;
    gd.SetChanged_ra();
    // Used up by the first upload: its request says offlinemode "1", the one queued right after it
    // "0".
    gd.SetIsOfflineSave(true);
    Server().script.push_back(saveReply("busy"));
    Server().script.push_back(saveReply("busy"));
    // Starts as true, so a false afterwards proves that the callback ran and reported the failure.
    bool ok = true;
    Net().AddSendPacket_savegame_ShowWait([&](bool b) { ok = b; }, true, false);
    Net().ImmediatelyAddSendPacket_savegame(nullptr, true, false);  // only the first carries the mark
    Drain();
    EXPECT_FALSE(ok);
    // "busy" is no acknowledgement, so the change still counts as unsaved although it was sent.
    EXPECT_TRUE(gd.IsChanged_ra());
    ASSERT_EQ(Server().posts.size(), 2u);
    EXPECT_EQ(Server().posts[0].request["offlinemode"], "1");
    EXPECT_EQ(Server().posts[1].request["offlinemode"], "0");
    // From here a save calls back with false and posts nothing, so the count of posts stays at 2.
    gd.SetIsResetData(true);
    ok = true;
    Net().ImmediatelyAddSendPacket_savegame([&](bool b) { ok = b; }, true, false);
    Drain();
    EXPECT_FALSE(ok);
    EXPECT_EQ(Server().posts.size(), 2u);
}

// The save ahead of a purchase is tried again after a failure, three times at most, and reports
// once at the end, however many tries it took.
TEST_F(NetTest, SaveBeforeAPurchaseIsTriedABoundedNumberOfTimesAndGivesUp) {
    MakePlayerState();
    LogInDirectly();
    struct Case {
        const char* name;
        std::vector<const char*> replies;
        // Raises the restart flag while the first answer is still on its way.
        bool restartAfterFirst;
        bool loggedIn;
        size_t posts;
        int calls;
        bool result;
    };
    // The row that always fails scripts five refusals but expects three posts, so the limit comes
    // from the client and not from a script that ran out. Without a login nothing is posted, yet
    // the callback still comes, with false.
    const std::vector<Case> cases = {
        {"succeeds at once", {"ok"}, false, true, 1, 1, true},
        {"succeeds on the second try", {"no", "ok"}, false, true, 2, 1, true},
        {"fails every time", {"no", "no", "no", "no", "no"}, false, true, 3, 1, false},
        {"restart after a failure", {"no", "no"}, true, true, 1, 1, false},
        {"not logged in", {}, false, false, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some rows leave answers unused, for example two of the five refusals, and these would
        // otherwise answer the next row's saves.
        Server().posts.clear();
        Server().script.clear();
        // The restart row sets this flag, and it would end the tries of any row after it.
        restarting = false;
        Net().SetLoginStatus(c.loggedIn ? QJNetwork::eLoginStatus::LoggedIn : QJNetwork::eLoginStatus::none);
        // The restart row needs two frames per answer, so that after one step the reply is still
        // outstanding.
        for (const char* r : c.replies)
            Server().script.push_back(saveReply(r, c.restartAfterFirst ? 2 : 1));
        int calls = 0;
        bool result = false;
        Net().AddSendPacket_savegame_BeforePurchase([&](bool b) {
            // Counted, not just noted, so a callback for each try would show as 2 or 3.
            ++calls;
            result = b;
        });
        // The first post is out and unanswered when the flag goes up. When its "no" arrives, no
        // second try may follow: one post, one callback with false.
        if (c.restartAfterFirst) {
            Step(1);
            restarting = true;
        }
        Drain();
        EXPECT_EQ(Server().posts.size(), c.posts);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(result, c.result);
    }
}

// A login block too long to encrypt must be noticed before sending: no post goes out, the player
// sees a box with its own error code, and the queue is not left blocked.
TEST_F(NetTest, LoginBlockOverTheRsaLimitFailsWithAClearMessage) {
    loginType = 3;  // the social login, whose user id the platform hands over
    m_hooks.on.FaceBook_IsLoggedIn = [] { return true; };
    // The 200 characters alone are below the 214 that the log message names; what the login adds
    // around them takes the block over it.
    m_hooks.on.FaceBook_UserID = [] { return std::string(200, '7'); };
    int calls = 0;
    Net().AddSendPacket_login([&](int) { ++calls; });
    Drain();
    EXPECT_TRUE(Server().posts.empty());
    EXPECT_EQ(loginFailedBoxes, std::vector<int>{QJNetwork_Packet_001_login::kErrorLoginBlockTooLong});
    EXPECT_TRUE(Log().Contains("more than the 214"));
    EXPECT_EQ(Net().LoginStatus(), QJNetwork::eLoginStatus::FailedGameServer);
    EXPECT_EQ(Net().QueueLength(), 0u);  // the request finished; the queue goes on
    (void)calls;
}

// Values that are missing or of the wrong type count as absent: each request still calls back with
// true, no restart is asked for, and the requests behind it are served.
TEST_F(NetTest, RepliesWithMissingOrMistypedValuesStillFinishEveryRequest) {
    LogInDirectly();
    // Answers by command and not from a script, so the order of the requests does not matter. A
    // command without a line below gets the default answer.
    Server().handler = [](const FakeServer::cPost& p) {
        // The empty default keeps a request without "command" from throwing inside the server.
        const std::string cmd = p.request.value("command", "");
        FakeServer::cAnswer a;
        if (cmd == "getparalleldata")
            a.payload = {{"result", true}, {"parallelData", {{"invaderlevel", "high"}}}};
        if (cmd == "getraiddata") a.payload = {{"result", true}};  // no "raidData"
        if (cmd == "getgamedata") a.payload = {{"gamedata", "not an object"}};
        if (cmd == "getpointdata") a.payload = {{"result", "yes"}, {"pointData", 5}};
        if (cmd == "getraidrewardlist") a.payload = {{"reward", {{"x", 1}}}, {"doll_damage", "many"}};
        if (cmd == "pet_getlist") a.payload = {{"petdata", {1, 2}}};
        // AddSendPacket_getequipdata sends this command name, with the 2 at the end.
        if (cmd == "getequipdata2") a.payload = {{"result", true}, {"dolls", "none"}};
        if (cmd == "earnpoint") a.payload = {{"result", true}};
        return a;
    };
    int calls = 0;
    // Shared by the eight requests below, so the count of 8 shows that none was dropped on account
    // of its reply.
    auto done = [&](bool b) {
        EXPECT_TRUE(b);
        ++calls;
    };
    Net().AddSendPacket_getgamedata(done);
    Net().AddSendPacket_getpointdata(done);
    Net().AddSendPacket_getparalleldata(done);
    Net().AddSendPacket_getequipdata(done);
    Net().AddSendPacket_getraiddata(done);
    Net().AddSendPacket_getraidrewardlist(done);
    Net().AddSendPacket_pet_getlist(done);
    Net().AddSendPacket_earnpoint(done, "pigclick");
    Drain();
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(Net().QueueLength(), 0u);
    EXPECT_TRUE(restarts.empty());
    // A wrong type is logged, not thrown.
    EXPECT_GT(Log().CountErrors(), 0);
}

// Good replies first fill the client's copy of the server data. Then each command gets a reply
// with a part of the wrong type, which must be logged and must leave the earlier values standing.
TEST_F(NetTest, AMistypedPartOfAReplyKeepsWhatTheMirrorHeld) {
    LogInDirectly();
    struct Case {
        const char* command;
        // Wrapped in a function because every row calls a different method of the client.
        std::function<void()> send;
        Dict good, broken;
    };
    QJNetwork& n = Net();
    // In the last row the two replies differ only in "dollevolutionprice", so the rest of the
    // reply is sound and only that part may be refused.
    const std::vector<Case> cases = {
        {"getraidrewardlist",
         [&n] { n.AddSendPacket_getraidrewardlist(nullptr); },
         {{"reward", {{{"id", 5}, {"rankreward", {{{"rank", 1}, {"reward", {{{"t", "pn"}, {"a", 10}}}}}}}}}},
          {"doll_damage", {7, 8}}},
         {{"reward", nullptr}, {"doll_damage", "many"}}},
        {"getraiddata",
         [&n] { n.AddSendPacket_getraiddata(nullptr); },
         {{"result", true},
          {"raidData",
           {{"raidtoken", 1},
            {"pigcoin", 2},
            {"stticket", 3},
            {"utticket", 4},
            {"crackpiece_lv", 5},
            {"crackpiece_today", 6},
            {"crackpiece_max_perday", 7},
            {"checkmacroconfig",
             {{"checkMacroPos_Count", 3},
              {"checkMacroPos_HistoryCount", 9},
              {"listCheckMacroTime", {{{"time", 1}, {"minute", 2}}}}}}}}},
         {{"result", true}, {"raidData", {1, 2}}}},
        {"getparalleldata",
         [&n] { n.AddSendPacket_getparalleldata(nullptr); },
         {{"result", true},
          {"startDS", 50},
          {"sweepStageBefore", 5},
          {"specialtime", Dict::array()},
          {"invaderreward", {100}},
          {"dollevolutionprice",
           {{"evolve_normal", {10, 20}},
            {"evolve_forced", {30}},
            {"evolve_bypig", {1}},
            {"powerup_pig", {1, 1}},
            {"powerup_ds", {50, 60}}}},
          {"parallelData", Dict::object()}},
         {{"result", true},
          {"startDS", 50},
          {"sweepStageBefore", 5},
          {"specialtime", Dict::array()},
          {"invaderreward", {100}},
          {"dollevolutionprice", "none"},
          {"parallelData", Dict::object()}}},
    };
    const QJNetwork_GameData& m = *QJNetwork_GameData::Instance;
    // Writes the watched values into one string, so a single comparison shows whether any of them
    // moved. An empty reward list gives 0, as front() needs an element.
    auto held = [&m] {
        std::string s;
        for (const auto& [id, rows] : m.DictRaidRewards())
            s += std::to_string(id) + ":" + std::to_string(rows.size()) + ":" +
                 std::to_string(rows.empty() ? 0 : rows.front().pignose) + " ";
        for (int64_t l : m.RaidDollDamages())
            s += std::to_string(l) + " ";
        s += std::to_string(m.CheckMacroPos_Count()) + " " +
             std::to_string(m.ListCheckMacroTimeConfig().size());
        for (uint64_t ul : m.DollEvolutionPrice_normal())
            s += " " + std::to_string(ul);
        for (uint64_t ul : m.DollPowerUp_pig())
            s += " " + std::to_string(ul);
        return s;
    };
    // Answers are scripted in the order in which the requests are queued, so each request gets its
    // own.
    for (const Case& c : cases) {
        Server().script.push_back({.payload = c.good});
        c.send();
    }
    Drain();
    const std::string before = held();
    // Read from the left: reward id 5 with one row of 10, the damages 7 and 8, macro count 3 with
    // one time entry, the normal prices 10 and 20, the power-up prices 1 and 1. This also proves
    // that the good replies were taken in, without which the comparison below would be empty.
    EXPECT_EQ(before, "5:1:10 7 8 3 1 10 20 1 1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The log and the record of errors already reported are both emptied, so the count below
        // belongs to this row alone.
        Log().Clear();
        QJNetwork_Reply::ForgetLoggedErrors();
        Server().script.push_back({.payload = c.broken});
        c.send();
        Drain();
        // The whole string is compared, so a broken raid reply may not disturb the rewards or
        // prices either.
        EXPECT_EQ(held(), before);
        EXPECT_GT(Log().CountErrors(), 0);
    }
    EXPECT_EQ(Net().QueueLength(), 0u);
}

// Runs a login, a client log and an error reply with debug logging on, then searches every
// collected log line for the four secret texts.
TEST_F(NetTest, NoSessionKeyGuestIdOrSecretReachesALogLineOrAClientLog) {
    const std::string guest = "guest-id-secret-4242";
    const std::string session = "session-text-secret-99";
    const std::string secret = "AAECAwQFBgcICQoLDA0ODw==";
    // Stored before the login, so the login starts from an existing guest id.
    m_driver->GetWorld().GetPreferences().SetString("guestID", guest);
    // Makes the reply layer write more, which puts more lines under the search. It is switched off
    // again below because the setting is not tied to this test's objects.
    QJNetwork_Reply::SetDebugLogging(true);
    Server().script.push_back({.payload = {{"session", session}, {"secretKey", secret}, {"guestID", guest}}});
    Net().AddSendPacket_login([](int) {});
    Net().AddSendPacket_attendance(nullptr);
    Drain();
    ASSERT_TRUE(Net().IsLoggedIn());
    // Makes sure the session was really taken over; a search for a text the client never held
    // would always pass.
    ASSERT_EQ(QJNetwork_GameData::Instance->session(), session);
    // A log line that happens to carry them goes out blanked.
    const std::string key = QJNetwork_Crypto::GetOrCreate().GetAesKey();
    // This text goes to the server, not only to the local log, so the three values must be blanked
    // in the request itself.
    Net().AddSendPacket_clientlog("oops " + session + " " + guest + " " + key);
    Drain();
    EXPECT_EQ(Server().posts.back().request["clientlog"], "oops [hidden] [hidden] [hidden]");
    // An error ending logs the envelope's texts, and a restart follows.
    Server().script.push_back({.code = 4321});
    Net().AddSendPacket_attendance(nullptr);
    Drain();
    EXPECT_EQ(restarts, std::vector<int>{4321});
    QJNetwork_Reply::SetDebugLogging(false);
    // The log is not cleared on the way, so lines from the login onward are searched too.
    for (const auto& e : Log().Entries()) {
        for (const std::string& s : {guest, session, secret, key})
            EXPECT_EQ(e.message.find(s), std::string::npos) << e.message;
    }
}

// The upload at start-up sends the saved copy as it was read, not a dictionary newly built from
// the player state, so its "ok" must not clear marks set since.
TEST_F(NetTest, TheStartUpUploadSendsTheLocalCopyUnchangedAndKeepsTheMarks) {
    MakePlayerState();
    LogInDirectly();
    QJGameData& gd = *QJGameData::Instance;
    // "zz" stands for an entry that a rebuilt save would hardly contain; finding it in the upload
    // shows that the copy was passed on.
    const Dict local = Dict::parse(R"({"sc":7,"gd":"1_2_3","zz":"kept as read"})");
    gd.LoadGameDataFromServer(local);
    // Set after loading, so the state now differs from the copy; an ordinary save would add "ra".
    gd.SetChanged_ra();
    bool ok = false;
    Net().AddSendPacket_savegame_StartSave([&](bool b) { ok = b; });
    EXPECT_FALSE(waitShown);
    Drain();
    EXPECT_TRUE(ok);
    // Compared as text, so an added, missing or changed entry fails, a raised "sc" included: it
    // must still be 7.
    EXPECT_EQ(LastRequest()["savedata"], local.dump());
    EXPECT_EQ(LastRequest()["forcesave"], "0");
    EXPECT_TRUE(gd.IsChanged_ra());  // the marked entries were not part of that upload
}
