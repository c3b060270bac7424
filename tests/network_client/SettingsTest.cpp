// Where the server is and how it is trusted: the command-line options, the key file forms, and the
// libcurl client that only speaks verified HTTPS.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_CurlClient.h"
#include "network/QJNetwork_Settings.h"

namespace {

// Keeps a copy of both process-wide settings and writes them back when the test ends, also when an
// ASSERT leaves it early. It must be made before the first change, or it would restore the changed
// values.
struct SettingsScope {
    QJNetwork_Settings::cValues net = QJNetwork_Settings::Values();
    QJNetwork_Crypto::cSettings crypto = QJNetwork_Crypto::Settings();
    ~SettingsScope() {
        QJNetwork_Settings::SetValues(net);
        QJNetwork_Crypto::SetSettings(crypto);
    }
};

std::string writeTemp(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("zb_net_" + name);
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // path is handed out. The same name overwrites the file of an earlier run.
    std::ofstream(path) << text;
    return path.string();
}

// Polls a post until it is done (loopback answers at once; a refused port fails at once).
QJNetwork_HttpClient::cResult waitFor(QJNetwork_CurlClient& c, uint64_t id) {
    QJNetwork_HttpClient::cResult r;
    // When the 2000 polls run out, r goes back as it stands; the callers check bDone for that
    // case.
    for (int i = 0; i < 2000 && !c.Poll(id, r); ++i) {
    }
    return r;
}

}  // namespace

TEST(NetworkSettings, CommandLineOptionsAreTakenOutAndApplied) {
    SettingsScope scope;
    const std::string der = QJNetwork_Crypto::Settings().strServerPublicKeyBase64;
    std::string pem = "-----BEGIN PUBLIC KEY-----\n";
    // PEM lines hold 64 characters and the last takes the rest: a key of 100 characters gives
    // lines of 64 and 36. Reading the file must join them into the same text again.
    for (size_t i = 0; i < der.size(); i += 64)
        pem += der.substr(i, 64) + "\n";
    pem += "-----END PUBLIC KEY-----\n";
    const std::string keyFile = writeTemp("key.pem", pem);
    const std::string caFile =
        writeTemp("ca.pem", "-----BEGIN CERTIFICATE-----\nAA==\n-----END CERTIFICATE-----\n");
    std::vector<std::string> args = {"--headless",   "--server", "https://127.0.0.1:8443",
                                     "--server-key", keyFile,    "--server-ca",
                                     caFile,         "--frames", "3"};
    std::string err;
    ASSERT_TRUE(QJNetwork_Settings::TakeArguments(args, err)) << err;
    // Each of the three options goes together with its value, so 3 of the 9 entries remain, in
    // their old order, for whoever reads the arguments next.
    EXPECT_EQ(args, (std::vector<std::string>{"--headless", "--frames", "3"}));
    // The address was given without a slash at the end; the setting adds it.
    EXPECT_EQ(QJNetwork_Settings::Values().strBaseURL, "https://127.0.0.1:8443/");
    EXPECT_EQ(QJNetwork_Settings::Values().strCAFile, caFile);
    EXPECT_EQ(QJNetwork_Crypto::Settings().strServerPublicKeyBase64, der);

    struct Bad {
        std::vector<std::string> args;
        const char* reason;
    };
    // Each case names only a piece of the expected message, so the rest of the wording may change.
    const std::vector<Bad> bad = {
        {{"--server", "http://127.0.0.1/"}, "https://"},
        {{"--server"}, "needs a value"},
        {{"--server-key", "/nonexistent/key.pem"}, "public key"},
        {{"--server-key",
          writeTemp("junk.pem", "-----BEGIN PUBLIC KEY-----\n#!\n-----END PUBLIC KEY-----\n")},
         "public key"},
        {{"--server-ca", writeTemp("notcert.pem", "hello")}, "certificate"},
    };
    for (const Bad& b : bad) {
        // TakeArguments edits the list it is given, so it gets a copy of the const case.
        std::vector<std::string> a = b.args;
        EXPECT_FALSE(QJNetwork_Settings::TakeArguments(a, err));
        EXPECT_NE(err.find(b.reason), std::string::npos) << err;
    }
}

TEST(NetworkSettings, TheDefaultsAreTheShippedConfiguration) {
    EXPECT_EQ(QJNetwork_Settings::DefaultValues().strBaseURL.rfind("https://", 0), 0u);
    EXPECT_EQ(QJNetwork_Settings::DefaultValues().strBaseURL.back(), '/');
    EXPECT_TRUE(QJNetwork_Settings::DefaultValues().strCAFile.empty());
    EXPECT_EQ(QJNetwork_Settings::DefaultValues().fTimeOutSeconds, 60.0f);
}

TEST(CurlClient, OnlyHttpsAndFailuresAreTransportErrors) {
    QJNetwork_CurlClient c("");
    // A form reader takes a bare plus as a space and an equals sign as a separator, so base64 text
    // survives only when both are escaped. The dots of a version stay as they are.
    EXPECT_EQ(QJNetwork_CurlClient::EncodeForm({{"s", "a b"}, {"z", "x+/="}, {"v", "1.0.0"}}),
              "s=a%20b&z=x%2B%2F%3D&v=1.0.0");
    // Plain HTTP is never spoken, not even to a local address.
    auto r = waitFor(c, c.StartPost("http://127.0.0.1:9/command", {{"a", "b"}}));
    // A refused address still counts as done, so a caller that polls is not left waiting.
    EXPECT_TRUE(r.bDone);
    EXPECT_TRUE(r.bError);
    // Nothing listens on port 9 of the loopback: a transport error, not a reply.
    r = waitFor(c, c.StartPost("https://127.0.0.1:9/command", {{"a", "b"}}));
    EXPECT_TRUE(r.bDone);
    EXPECT_TRUE(r.bError);
    EXPECT_FALSE(r.strError.empty());
}
