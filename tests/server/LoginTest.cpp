// Login: new guests, returning guests, the refusal codes, and the certificate checks.

#include <sqlite3.h>

#include <fstream>

#include "ServerTest.h"
#include "network/QJNetwork_Crypto.h"

namespace {

// Runs a server for each test and talks to it through TestClient, checking reply codes, payload
// types and which session is still accepted. Where a reply can't show the result, the tests go to
// the server's own directory: they edit its database to ban an account, and read its key files and
// their permissions.
class LoginTest : public ServerTest {};

TEST_F(LoginTest, NewGuestGetsSessionSecretAndGuestIdThenLogsInAgain) {
    StartServer();
    // No account exists yet, so a plain login is answered with 700 and the guest has to be created
    // first.
    auto unknown = client->Login();
    EXPECT_EQ(unknown.nError, 700) << unknown.strBody;

    auto r = client->CreateGuest("Alice");
    ASSERT_TRUE(r.IsOk()) << r.strBody;
    EXPECT_TRUE(r.payload["session"].is_string());
    ASSERT_TRUE(r.payload["secretKey"].is_string());
    auto key = QJNetwork_Crypto::FromBase64(r.payload["secretKey"].get<std::string>());
    // An ASSERT, because the next line dereferences the decoded key; its 16 bytes are counted
    // after Base64 decoding.
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->size(), 16u);
    EXPECT_TRUE(r.payload["guestID"].is_string());
    EXPECT_TRUE(r.payload["ua_id"].is_number_integer());
    EXPECT_TRUE(r.payload["ads"].is_array());
    EXPECT_TRUE(r.payload["help"].is_string());
    // Copied now, since the login below replaces the client's session.
    const std::string oldSession = client->Session();
    const std::string secret = r.payload["secretKey"];

    // The game keeps the guest id and signs in with it: same account, same save-file key.
    auto again = client->Login();
    ASSERT_TRUE(again.IsOk()) << again.strBody;
    EXPECT_EQ(again.payload["secretKey"], secret);
    EXPECT_NE(client->Session(), oldSession);
    EXPECT_TRUE(client->Send("getgamedata").IsOk());

    // The earlier session ended with the new login.
    auto stale = NewClient();
    // Sharing the guest id makes this a second login to the same account, so the first client's
    // session is the one that ends.
    stale->SetGuestId(client->GuestId());
    ASSERT_TRUE(stale->Login().IsOk());
    EXPECT_EQ(client->Send("getgamedata").nError, 1000);
}

TEST_F(LoginTest, RefusalsByCode) {
    StartServer();
    LoginNewGuest("Taken");
    auto other = NewClient();
    EXPECT_EQ(other->CreateGuest("Taken").nError, 720);
    EXPECT_EQ(other->CreateGuest("").nError, 720);
    // Set after the name checks, as from here on this client is answered with 10. It has no
    // session either, yet the command gets 10 and not the 1000 seen at the end of this test, so
    // the version is judged first.
    other->SetVersion("0.9.0");
    EXPECT_EQ(other->CreateGuest("Fresh").nError, 10);
    EXPECT_EQ(other->Send("getgamedata").nError, 10);

    // A banned account: 999 with the support address.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(server.Database().c_str(), &db), SQLITE_OK);
    // The server is running on the same database, so the update waits up to two seconds for a lock
    // instead of failing at once.
    sqlite3_busy_timeout(db, 2000);
    // No WHERE is needed: the one account created so far is the one that client logs in to.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE accounts SET banned = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    auto banned = client->Login();
    EXPECT_EQ(banned.nError, 999) << server.Log();
    EXPECT_TRUE(banned.envelope["errorMsgSub"].is_string());

    // A session the server never issued.
    auto nobody = NewClient();
    EXPECT_EQ(nobody->Send("getgamedata").nError, 1000);
}

TEST_F(LoginTest, CertificateOfAnotherAuthorityIsRefused) {
    StartServer();
    // The login key is the right one and just the trusted authority differs, so the connection
    // fails on the certificate and no reply code arrives.
    TestClient stranger(server.Port(), ServerProcess::OtherAuthorityDir() / "ca.pem",
                        server.Dir() / "login.pub");
    auto r = stranger.CreateGuest("Mallory");
    EXPECT_TRUE(r.bTransport);
    // The name on the certificate covers both loopback names.
    TestClient byName(server.Port(), server.CaFile(), server.Dir() / "login.pub", "localhost");
    EXPECT_TRUE(byName.CreateGuest("ByName").IsOk());
}

TEST_F(LoginTest, KeysAreKeptAcrossStartsAndPrivateFilesAreOwnerOnly) {
    StartServer();
    const auto pub = server.Dir() / "login.pub";
    std::ifstream a(pub);
    const std::string before((std::istreambuf_iterator<char>(a)), {});
    server.Stop();
    // Starts again on the same directory; a newly made login key pair would change the public file
    // compared below.
    StartServer();
    std::ifstream b(pub);
    const std::string after((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(before, after);
    for (const char* f : {"ca.key", "server.key", "login.key"}) {
        const auto perms = std::filesystem::status(server.Dir() / f).permissions();
        // Masks out the owner's bits, so mode 0600 passes while 0640 leaves the group's read bit
        // and fails.
        EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none)
            << f;
    }
}

}  // namespace
