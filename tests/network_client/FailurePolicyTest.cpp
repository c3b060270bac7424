// The transport's failure policy: silent resends, the retry box or failure to the request, the
// restart by code, the envelope errors, the frame-time time-out, and the login's own rules.
#include "NetFixture.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_www.h"

namespace {
using Dict = QJNetwork_Reply::Dict;
using Kind = FakeServer::eKind;
// A lost reply: the post reaches the server and is recorded, then its poll reports a connection
// error.
FakeServer::cAnswer drop() { return {.kind = Kind::Drop}; }
FakeServer::cAnswer code(int n) { return {.code = n}; }
// Sent as it stands, past the server's own envelope and cipher, to reach the client's parsing.
FakeServer::cAnswer body(const char* s) { return {.kind = Kind::Body, .body = s}; }
}  // namespace

// Runs one request per case from its first post to its final reaction. Drops and code 5 are resent
// silently up to three posts in all; then a drop shows the box or fails the request, and code 5
// restarts. The other codes restart after the first post.
TEST_F(NetTest, CommandFailuresEndInTheirReaction) {
    struct Case {
        const char* name;
        std::vector<FakeServer::cAnswer> answers;
        bool bRetryBox;  // attendance has it; view_ads3 has not
        int posts;       // posts made
        int boxes;       // retry boxes shown
        int restart;     // restart code, 0 for none
        int callbacks;   // times the callback ran (never for a request dropped by a restart)
        bool ok;         // the callback's success flag
    };
    // The negative restart codes are the client's own: -20 for an envelope it cannot read, -21 for
    // a payload that does not turn into an object, -22 for a payload that is missing. They come
    // after a single post.
    const std::vector<Case> cases = {
        {"two drops absorbed", {drop(), drop()}, true, 3, 0, 0, 1, true},
        {"three drops: box", {drop(), drop(), drop()}, true, 3, 1, 0, 0, false},
        {"three drops, no box: failure", {drop(), drop(), drop()}, false, 3, 0, 0, 1, false},
        {"two code 5 absorbed", {code(5), code(5)}, true, 3, 0, 0, 1, true},
        {"three code 5: restart 5", {code(5), code(5), code(5)}, true, 3, 0, 5, 0, false},
        {"drop and code 5 share the count", {drop(), code(5), code(5)}, true, 3, 0, 5, 0, false},
        {"1000", {code(1000)}, true, 1, 0, 1000, 0, false},
        {"10", {code(10)}, true, 1, 0, 10, 0, false},
        {"any code", {code(4321)}, true, 1, 0, 4321, 0, false},
        {"not JSON", {body("<html>busy</html>")}, true, 1, 0, -20, 0, false},
        {"JSON array", {body("[1,2]")}, true, 1, 0, -20, 0, false},
        {"no error key", {body("{\"data\":\"x\"}")}, true, 1, 0, -20, 0, false},
        {"error not a number", {body("{\"error\":\"0\"}")}, true, 1, 0, -20, 0, false},
        // Codes the 32-bit code cannot hold: cut down they would read as 0 (success) and 5.
        {"error 2^32 beside a payload",
         {{.code = 4294967296, .payload = {{"success", true}}, .bPayloadWithCode = true}},
         true,
         1,
         0,
         -20,
         0,
         false},
        {"error 2^32 + 5", {{.code = 4294967301}}, true, 1, 0, -20, 0, false},
        {"error 2^64 - 1", {body("{\"error\":18446744073709551615}")}, true, 1, 0, -20, 0, false},
        {"no payload", {{.bNoPayload = true}}, true, 1, 0, -22, 0, false},
        {"payload does not decipher", {{.bBadPayload = true}}, true, 1, 0, -21, 0, false},
        {"payload not an object", {{.payload = Dict::array({1})}}, true, 1, 0, -21, 0, false},
        {"compressed payload", {{.payload = {{"success", true}}, .bDataz = true}}, true, 1, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogInDirectly();
        Server().posts.clear();
        retryBoxes = 0;
        restarts.clear();
        // When these run out the server answers with a plain success: two drops are followed by a
        // good third reply, which gives 3 posts and one callback with true.
        for (const auto& a : c.answers)
            Server().script.push_back(a);
        int calls = 0;
        bool ok = false;
        auto done = [&](bool b, const Dict* p) {
            ++calls;
            ok = b && p != nullptr;
        };
        if (c.bRetryBox) {
            Net().AddSendPacket_attendance(done);
        } else {
            Net().AddSendPacket_view_ads3(done, true, 0);
        }
        Step(20);
        EXPECT_EQ(static_cast<int>(Server().posts.size()), c.posts);
        EXPECT_EQ(retryBoxes, c.boxes);
        EXPECT_EQ(restarts.empty() ? 0 : restarts.front(), c.restart);
        EXPECT_EQ(calls, c.callbacks);
        EXPECT_EQ(ok, c.ok);
        // Answers left unused would go to the next case, and a request waiting behind its retry
        // box would still be in the queue.
        Server().script.clear();
        Net().ClearPacketQueue();
        Step(2);
    }
}

// Of the four drops, three use up the silent posts and show the box, and the fourth meets the
// Retry. If Retry began a new count, that drop would be resent silently, the fifth post would
// succeed and the box would show only once.
TEST_F(NetTest, RetryFromTheBoxKeepsTheCountAndAResendCarriesANewIV) {
    LogInDirectly();
    for (int i = 0; i < 4; ++i)
        Server().script.push_back(drop());
    bool ok = false;
    Net().AddSendPacket_buy_costume([&](bool b, const Dict*) { ok = b; }, 5);
    Step(10);
    ASSERT_EQ(retryBoxes, 1);
    ASSERT_EQ(Server().posts.size(), 3u);
    // Every resend is the same request with a fresh IV, so its "z" differs; "s" and "v" do not.
    const auto& p0 = Server().posts[0];
    // Both references point into the posts vector, so they are used only before lastRetry() makes
    // it grow.
    const auto& p1 = Server().posts[1];
    EXPECT_NE(p0.request["IV"], p1.request["IV"]);
    EXPECT_NE(FakeServer::Field(p0.form, "z"), FakeServer::Field(p1.form, "z"));
    EXPECT_EQ(FakeServer::Field(p0.form, "s"), FakeServer::Field(p1.form, "s"));
    EXPECT_EQ(FakeServer::Field(p0.form, "v"), "1.0.0");
    EXPECT_EQ(p0.request["costumeid"], p1.request["costumeid"]);
    lastRetry();  // the fourth post fails too: the box again, at once
    Step(5);
    EXPECT_EQ(Server().posts.size(), 4u);
    EXPECT_EQ(retryBoxes, 2);
    lastRetry();  // answered now
    Step(5);
    EXPECT_TRUE(ok);
}

TEST_F(NetTest, TimeOutCountsRealSecondsAndTheLateAnswerIsIgnored) {
    LogInDirectly();
    // Declared before the clock scope, whose function reads it by reference, so it outlives that
    // scope.
    double now = 1000.0;
    QJNetwork_www::cTransportClockScope clock([&] { return now; });
    Server().script.push_back({.kind = Kind::Hang});
    int calls = 0;
    Net().AddSendPacket_attendance([&](bool, const Dict*) { ++calls; });
    Step(1);
    // An unpaced headless run: two minutes of frames pass in no real time, and the post waits on.
    m_driver->StepSeconds(120.0f);
    EXPECT_EQ(Server().posts.size(), 1u);
    EXPECT_FALSE(Log().Contains("web timeout"));
    // The limit is bracketed: 59.0 seconds on the test clock must not trip it, and 60.5 must.
    now += 59.0;
    Step(1);
    EXPECT_EQ(Server().posts.size(), 1u);
    now += 1.5;
    Step(1);
    EXPECT_EQ(Server().posts.size(), 2u);  // timed out and resent silently
    // Cancelling removes the hung post from the server's pending list, so the one callback checked
    // below can come only from the second post.
    EXPECT_EQ(Server().cancelled, 1);
    EXPECT_TRUE(Log().Contains("web timeout"));
    Step(3);
    EXPECT_EQ(calls, 1);
}

// The server reads the first request but its reply is lost, so the chain must not move: the resend
// goes out under the old IV, and the two requests behind it follow from the resend's IV.
TEST_F(NetTest, TheIVChainStaysInStepThroughALostReply) {
    LogInDirectly();
    std::vector<bool> results;
    Server().script.push_back(drop());  // the first reply is lost
    Net().AddSendPacket_buy_costume([&](bool b, const Dict*) { results.push_back(b); }, 1);
    Net().AddSendPacket_buy_costume([&](bool b, const Dict*) { results.push_back(b); }, 2);
    Net().AddSendPacket_attendance([&](bool b, const Dict*) { results.push_back(b); });
    Drain();
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
    ASSERT_EQ(Server().posts.size(), 4u);
    // The server answers even what it cannot decipher and leaves such a request null, so the
    // callbacks alone would not prove that the chain held.
    for (const auto& p : Server().posts)
        EXPECT_TRUE(p.request.is_object());  // every one read by the server
    EXPECT_TRUE(restarts.empty());
}

// Three drops use up the silent posts, but here the failure reaches the caller as a success with
// no entries, and no retry box shows.
TEST_F(NetTest, ReqPopupNoticeFailureCountsAsAnEmptyList) {
    LogInDirectly();
    for (int i = 0; i < 3; ++i)
        Server().script.push_back(drop());
    int calls = 0;
    bool ok = false;
    // A start value that turns to 0 only when the callback gets a reply object whose list is
    // empty.
    size_t notices = 99;
    Net().AddSendPacket_req_popupnotice([&](bool b, const Dict* p) {
        ++calls;
        ok = b;
        if (p != nullptr) notices = QJNetwork_Reply::GetList(*p, "result").size();
    });
    Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(notices, 0u);
    EXPECT_EQ(retryBoxes, 0);
}

TEST_F(NetTest, LoginReactionsByCode) {
    struct Case {
        FakeServer::cAnswer answer;
        int callbackCode;  // -999: not called
        int loginFailed;   // the code in the login-failed box, 0 for none
        int version, banned;
    };
    // Codes 0, 700 and 720 go to the callback; the others end in a box and leave the callback
    // uncalled. The client's own codes are -10, -11 and -12 here, where a command has -20, -21 and
    // -22 for the same faults in a reply.
    const std::vector<Case> cases = {
        {code(0), 0, 0, 0, 0},
        {code(700), 700, 0, 0, 0},
        {code(720), 720, 0, 0, 0},
        {code(999), -999, 0, 0, 1},
        {code(10), -999, 0, 1, 0},
        {code(5), -999, 5, 0, 0},
        {code(1000), -999, 1000, 0, 0},
        {body("[]"), -999, -10, 0, 0},
        {{.code = 4294967296, .payload = {{"session", "sess-beyond-32-bits"}}, .bPayloadWithCode = true},
         -999,
         -10,
         0,
         0},
        {{.bBadPayload = true}, -999, -11, 0, 0},
        {{.bNoPayload = true}, -999, -12, 0, 0},
    };
    // Without a stored guest id the client answers 700 itself and posts nothing, so the scripted
    // answers would stay unused.
    m_driver->GetWorld().GetPreferences().SetString("guestID", "guest-id-secret-42");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.code);
        loginFailedBoxes.clear();
        versionBoxes = bannedBoxes = 0;
        FakeServer::cAnswer a = c.answer;
        // The "[]" body and the two payload cases also have code 0, so the test on kind and flags
        // keeps the good payload to the plain success.
        if (a.code == 0 && a.kind == Kind::Reply && !a.bBadPayload && !a.bNoPayload)
            a.payload = {{"session", "sess-from-login"}, {"secretKey", "AAECAwQFBgcICQoLDA0ODw=="}};
        if (a.code == 999) a.payload = Dict::object();
        Server().script.push_back(a);
        int got = -999;
        Net().AddSendPacket_login([&](int n) { got = n; });
        Step(4);
        EXPECT_EQ(got, c.callbackCode);
        EXPECT_EQ(loginFailedBoxes.empty() ? 0 : loginFailedBoxes.front(), c.loginFailed);
        EXPECT_EQ(versionBoxes, c.version);
        EXPECT_EQ(bannedBoxes, c.banned);
        // The first case logs in, so the later ones also check that a failed login does not leave
        // the client logged in from before.
        EXPECT_EQ(Net().IsLoggedIn(), c.callbackCode == 0);
        Net().ClearPacketQueue();
        Step(1);
    }
    // Only the first case may set the session. The 2^32 case carries one too, which would stand
    // here if its code were cut to 32 bits and read as 0.
    EXPECT_EQ(QJNetwork_GameData::Instance->session(), "sess-from-login");
}

TEST_F(NetTest, LoginTransportFailureAsksAtOnceAndRetryMakesANewKey) {
    m_driver->GetWorld().GetPreferences().SetString("guestID", "guest-id-secret-42");
    // One drop is enough: a login has no silent resends, so the box shows after the first post.
    Server().script.push_back(drop());
    int got = -999;
    Net().AddSendPacket_login([&](int n) { got = n; });
    Step(3);
    EXPECT_EQ(retryBoxes, 1);
    EXPECT_EQ(Server().posts.size(), 1u);
    const std::string key1 = Server().posts[0].request["Key"];
    lastRetry();
    Step(3);
    ASSERT_EQ(Server().posts.size(), 2u);
    EXPECT_NE(Server().posts[1].request["Key"], key1);
    EXPECT_EQ(Server().posts[1].request["aI"], "guest-id-secret-42");
    EXPECT_EQ(got, 0);
}

TEST_F(NetTest, GuestWithoutIdGets700WithoutARequestAndTypeNoneGets0) {
    int got = -999;
    Net().AddSendPacket_login([&](int n) { got = n; });
    Drain();
    EXPECT_EQ(got, 700);
    loginType = 0;
    Net().AddSendPacket_login([&](int n) { got = n; });
    Drain();
    // A code of 0 does not mean logged in here: with login type 0 the status stays none.
    EXPECT_EQ(got, 0);
    EXPECT_EQ(Net().LoginStatus(), QJNetwork::eLoginStatus::none);
    EXPECT_TRUE(Server().posts.empty());
}

TEST_F(NetTest, BannedUserTakesTheHelpAddressFromTheReply) {
    m_driver->GetWorld().GetPreferences().SetString("guestID", "guest-id-secret-42");
    Server().handler = [](const FakeServer::cPost&) {
        return FakeServer::cAnswer{.kind = Kind::Body,
                                   .body = R"({"error":999,"errorMsgSub":"ban@example.com"})"};
    };
    Net().AddSendPacket_login([](int) {});
    Step(3);
    EXPECT_EQ(bannedBoxes, 1);
    EXPECT_EQ(QJNetwork_GameData::Instance->HelpAddress(), "ban@example.com");
    lastRetry();  // "BanEmail": the mail opens and the box shows again
    EXPECT_EQ(openedURLs.size(), 1u);
    EXPECT_EQ(openedURLs[0].rfind("mailto:ban@example.com?subject=", 0), 0u);
    EXPECT_EQ(bannedBoxes, 2);
}

TEST_F(NetTest, PlainClientLogBeforeLoginAndItsRetryBox) {
    Server().script.push_back(drop());
    Net().AddSendPacket_clientlog("early error");
    Step(3);
    EXPECT_EQ(retryBoxes, 1);  // at once, no silent resend
    lastRetry();
    Drain();
    ASSERT_EQ(Server().posts.size(), 2u);
    EXPECT_TRUE(Server().posts[1].url.ends_with("/cl"));
    // Before a login there is no session to encipher with, so the log travels as plain base64 in
    // "cl".
    auto raw = QJNetwork_Crypto::FromBase64(FakeServer::Field(Server().posts[1].form, "cl"));
    ASSERT_TRUE(raw);
    EXPECT_EQ(std::string(raw->begin(), raw->end()), "pc_  early error");
    // Queued before the login, sent after it: the enciphered command.
    Net().AddSendPacket_clientlog("late");
    LogInDirectly();
    Drain();
    EXPECT_TRUE(Server().posts.back().url.ends_with("/command"));
    EXPECT_EQ(Server().posts.back().request["clientlog"], "late");
}

TEST_F(NetTest, ARequestDroppedWhileItsRetryBoxShowsNeverCallsBackAndItsRetryDoesNothing) {
    LogInDirectly();
    for (int i = 0; i < 3; ++i)
        Server().script.push_back(drop());
    int calls = 0;
    Net().AddSendPacket_buy_costume(
        [&](bool b, const Dict* p) {
            ++calls;
            EXPECT_FALSE(b);
            EXPECT_EQ(p, nullptr);
        },
        5);
    Step(5);
    ASSERT_EQ(retryBoxes, 1);
    // Drops the request the box belongs to without calling it back; the box's Retry can still be
    // pressed.
    Net().ClearPacketQueue();
    EXPECT_EQ(calls, 0);
    lastRetry();  // the box's Retry after the request is gone
    Step(5);
    // The script is empty by now, so a resend by mistake would succeed and show in both the calls
    // and the posts.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Server().posts.size(), 3u);
}

TEST_F(NetTest, OddReplyBodiesEndInARestartByCodeAndNeverInACrash) {
    struct Case {
        std::string body;
        int restart;
    };
    // Readable JSON with "error":0 gets past the envelope and fails on its payload with -21:
    // "AAAA" is three bytes, less than one 16-byte cipher block. The -5 row shows that text fields
    // of the wrong type do not stop the code from being used. The deeply nested array is
    // well-formed JSON, but its outermost value is no object.
    const std::vector<Case> cases = {
        {"", -20},
        {"null", -20},
        {"\"text\"", -20},
        {R"({"error":null})", -20},
        {R"({"error":0.5})", -20},
        {R"({"error":true})", -20},
        {R"({"error":0,"data":5})", -21},
        {R"({"error":0,"data":"!!!not base64"})", -21},
        {R"({"error":0,"dataz":"AAAA"})", -21},
        {R"({"error":0,"data":null})", -21},
        {R"({"error":18446744073709551615})", -20},
        {R"({"error":4294967296})", -20},
        {R"({"error":-5,"errorMsg":{"nested":[1,2,3]},"errorMsgSub":7})", -5},
        {std::string(5000, '[') + std::string(5000, ']'), -20},
        {"{\"error\":0,\"data\":\"\xff\xfe\"}", -20},  // not UTF-8: not JSON
    };
    for (const Case& c : cases) {
        // Keeps the trace of the 10000-character body short.
        SCOPED_TRACE(c.body.substr(0, 60));
        LogInDirectly();
        restarts.clear();
        Server().script.push_back({.kind = Kind::Body, .body = c.body});
        int calls = 0;
        Net().AddSendPacket_attendance([&](bool, const Dict*) { ++calls; });
        Step(5);
        ASSERT_EQ(restarts.size(), 1u);
        EXPECT_EQ(restarts.front(), c.restart);
        EXPECT_EQ(calls, 0);  // dropped with the queue: never called back
        Step(2);
    }
}
