// The desktop game service's paths: a sign-in's token is the only key to its user's achievements
// and scores, a new sign-in retires the old token, and boards and achievements keep the best.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "server/QJServer_Database.h"
#include "server/QJServer_GameService.h"

namespace {

using Json = nlohmann::json;

// Calls the service object in-process, with no server running: requests are forms of strings, and
// replies are JSON text that the tests parse. Signing in yields a token, and the later calls pass
// it beside the user's id. Achievements need nothing more, while a score also needs a row in the
// accounts table whose account_id is that user id, because the stage stored there limits what can
// be posted. gtest builds a new fixture for each test, so the database, the tokens and the
// remembered proofs start empty.
class GameService : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "gs-service-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer; m_dir takes the
        // string only after the real name is in it.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        std::string err;
        ASSERT_TRUE(m_db.Open(m_dir / "game.db", err)) << err;
    }
    // gtest destroys the fixture after TearDown, so m_db still exists while its directory is
    // removed; POSIX allows files that are open to be unlinked.
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    // Signs the user in with the proof its first sign-in was given.
    std::string SignIn(const std::string& user, const std::string& name) {
        QJServer_GameService::Form form = {{"user", user}, {"name", name}};
        // The first sign-in of a user sends no proof because none is known yet; later ones must
        // send it or be refused.
        if (m_proofs.count(user) != 0) form["proof"] = m_proofs[user];
        const Json r = Json::parse(m_gs.SignIn(form));
        EXPECT_TRUE(r["ok"].get<bool>()) << r.dump();
        // A reply without a proof leaves the stored one in place, so it goes on serving further
        // sign-ins.
        if (r.contains("proof")) m_proofs[user] = r["proof"];
        // A refused sign-in gives an empty string here, since a helper that returns a value can't
        // use ASSERT to stop the test.
        return r.value("token", std::string());
    }
    // The game account that logs in with this game service id, at a high stage.
    void AddAccount(const std::string& user, int64_t highStage) {
        QJServer_Statement& q = m_db.Query(
            "INSERT INTO accounts(account_type, account_id, secret_key, created, high_stage) "
            "VALUES('android', ?1, 'k', 0, ?2)");
        // The account is tied to the service's user by this id, so it must equal the "user" field
        // of the later requests.
        q.Bind(1, user).Bind(2, highStage);
        ASSERT_TRUE(q.Run());
    }
    std::map<std::string, std::string> m_proofs;
    std::filesystem::path m_dir;
    QJServer_Database m_db;
    // Must stay declared after m_db, which it is constructed from; at that point the database
    // isn't open yet, as SetUp opens it later.
    QJServer_GameService m_gs{m_db};
};

TEST_F(GameService, OnlyTheUsersOwnTokenReadsAndReports) {
    const std::string a = SignIn("desktop-ann", "ann");
    const std::string b = SignIn("desktop-bob", "bob");
    ASSERT_FALSE(a.empty());
    ASSERT_NE(a, b);
    struct Case {
        const char* user;
        std::string token;
        bool ok;
    };
    // Besides the right pair: another user's valid token, no token, a valid token under an unknown
    // user, and the right token with one character added, which a comparison by prefix would let
    // through.
    const Case cases[] = {{"desktop-ann", a, true},
                          {"desktop-ann", b, false},
                          {"desktop-ann", "", false},
                          {"desktop-nobody", a, false},
                          {"desktop-ann", a + "x", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " " + c.token);
        const Json r = Json::parse(m_gs.ReportAchievement(
            {{"user", c.user}, {"token", c.token}, {"id", "ach_010"}, {"percent", "100"}}));
        EXPECT_EQ(r["ok"].get<bool>(), c.ok);
    }
    const Json list = Json::parse(m_gs.Achievements({{"user", "desktop-ann"}, {"token", a}}));
    // One entry shows that just the first case was stored; its percent went in as the text "100"
    // and comes back as a number.
    ASSERT_EQ(list["achievements"].size(), 1u);
    EXPECT_EQ(list["achievements"][0]["percent"], 100);
    // Bob's token was used in a refused report under Ann's id, and that must not have landed on
    // Bob's own list either.
    EXPECT_TRUE(
        Json::parse(m_gs.Achievements({{"user", "desktop-bob"}, {"token", b}}))["achievements"].empty());

    // A new sign-in retires the old token.
    const std::string a2 = SignIn("desktop-ann", "ann");
    EXPECT_FALSE(Json::parse(m_gs.Achievements({{"user", "desktop-ann"}, {"token", a}}))["ok"].get<bool>());
    EXPECT_TRUE(Json::parse(m_gs.Achievements({{"user", "desktop-ann"}, {"token", a2}}))["ok"].get<bool>());
}

// Another client naming the user without its proof cannot sign in, so the owner's token stays.
TEST_F(GameService, ASignInWithoutTheUsersProofIsRefused) {
    const std::string a = SignIn("desktop-ann", "ann");
    ASSERT_EQ(m_proofs.count("desktop-ann"), 1u);
    for (const char* proof : {"", "guess"}) {
        QJServer_GameService::Form form = {{"user", "desktop-ann"}, {"name", "mallory"}};
        // The empty entry stands for a request with no proof field at all, the other for a wrong
        // proof.
        if (*proof) form["proof"] = proof;
        const Json r = Json::parse(m_gs.SignIn(form));
        EXPECT_FALSE(r["ok"].get<bool>()) << proof;
        EXPECT_FALSE(r.contains("token"));
    }
    EXPECT_TRUE(Json::parse(m_gs.Achievements({{"user", "desktop-ann"}, {"token", a}}))["ok"].get<bool>());
    // The helper sends the stored proof, so the owner still gets in after the refusals. This comes
    // last because it retires the token checked just above.
    EXPECT_FALSE(SignIn("desktop-ann", "ann").empty());
}

TEST_F(GameService, BoardsKeepEachUsersBestAndRankThem) {
    AddAccount("desktop-ann", 150);
    AddAccount("desktop-bob", 300);
    const std::string a = SignIn("desktop-ann", "ann");
    const std::string b = SignIn("desktop-bob", "bob");
    const std::string c = SignIn("desktop-cid", "cid");
    // Scores are passed as text so that malformed numbers can be sent too.
    auto score = [&](const char* user, const std::string& token, const char* s) {
        return Json::parse(
            m_gs.SubmitScore({{"user", user}, {"token", token}, {"board", "lb"}, {"score", s}}));
    };
    EXPECT_EQ(score("desktop-ann", a, "120")["best"], 120);
    // A lower score is not an error: the reply repeats the standing best, 120.
    EXPECT_EQ(score("desktop-ann", a, "80")["best"], 120);
    EXPECT_EQ(score("desktop-bob", b, "300")["best"], 300);
    // Twenty nines overflow 64 bits, while eighteen fit and are refused for exceeding the
    // account's high stage of 150, as 151 is by one. The 150 posted next is accepted, so the limit
    // is inclusive.
    for (const char* bad : {"-5", "12x", "", "99999999999999999999", "151", "999999999999999999"})
        EXPECT_FALSE(score("desktop-ann", a, bad)["ok"].get<bool>()) << bad;
    EXPECT_EQ(score("desktop-ann", a, "150")["best"], 150);
    // A user with no game account has no high stage to post.
    EXPECT_FALSE(score("desktop-cid", c, "1")["ok"].get<bool>());
    const Json board =
        Json::parse(m_gs.Leaderboard({{"user", "desktop-ann"}, {"token", a}, {"board", "lb"}}));
    EXPECT_EQ(board["best"], 150);
    // The third user's score was refused, which leaves two rows: 300 first, then 150.
    ASSERT_EQ(board["top"].size(), 2u);
    EXPECT_EQ(board["top"][0]["name"], "bob");
    EXPECT_EQ(board["top"][1]["score"], 150);
    // A lower percent never takes an achievement back.
    const QJServer_GameService::Form report = {
        {"user", "desktop-ann"}, {"token", a}, {"id", "x"}, {"percent", "100"}};
    m_gs.ReportAchievement(report);
    QJServer_GameService::Form lower = report;
    lower["percent"] = "10";
    m_gs.ReportAchievement(lower);
    EXPECT_EQ(
        Json::parse(m_gs.Achievements({{"user", "desktop-ann"}, {"token", a}}))["achievements"][0]["percent"],
        100);
}

}  // namespace
