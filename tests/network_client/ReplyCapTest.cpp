// The transport's reply size cap, against a tiny loopback HTTPS server that streams as much as it
// is let: past the cap (stated ahead or not) the request fails with a clear error and the game's
// memory stays bounded; a reply at the cap still arrives whole.
#ifdef ZB_HAVE_GAME_SERVER

#include <openssl/ssl.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <thread>

#include "LoopbackHost.h"
#include "ServerProcess.h"
#include "engine/Log.h"
#include "network/QJNetwork_CurlClient.h"

#include <gtest/gtest.h>

namespace {

// Answers each request with a body of `bodyBytes` zeros, its length stated or not.
class StreamingServer {
public:
    StreamingServer(uint64_t bodyBytes, bool bStateLength)
        : m_bodyBytes(bodyBytes), m_bStateLength(bStateLength) {
        const auto& dir = ServerProcess::TemplateDir();
        m_ctx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_chain_file(m_ctx, (dir / "server.pem").c_str());
        SSL_CTX_use_PrivateKey_file(m_ctx, (dir / "server.key").c_str(), SSL_FILETYPE_PEM);
        m_host = std::make_unique<LoopbackHost>([this](int fd) { serve(fd); });
    }
    ~StreamingServer() {
        m_host.reset();
        SSL_CTX_free(m_ctx);
    }
    std::string URL() const { return m_host->URL("https", "/cmd"); }

private:
    void serve(int fd) {
        SSL* ssl = SSL_new(m_ctx);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1) {
            LoopbackHost::ReadHead(
                [ssl](char* buf, size_t size) { return SSL_read(ssl, buf, static_cast<int>(size)); });
            std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
            head += m_bStateLength ? "Content-Length: " + std::to_string(m_bodyBytes) + "\r\n"
                                   : "Connection: close\r\n";
            head += "\r\n";
            bool ok = SSL_write(ssl, head.data(), static_cast<int>(head.size())) > 0;
            const std::string chunk(64 * 1024, '\0');
            for (uint64_t sent = 0; ok && sent < m_bodyBytes;) {
                const size_t n = static_cast<size_t>(std::min<uint64_t>(chunk.size(), m_bodyBytes - sent));
                ok = SSL_write(ssl, chunk.data(), static_cast<int>(n)) > 0;
                sent += n;
            }
            if (ok) SSL_shutdown(ssl);
        }
        SSL_free(ssl);
    }

    const uint64_t m_bodyBytes;
    const bool m_bStateLength;
    SSL_CTX* m_ctx = nullptr;
    std::unique_ptr<LoopbackHost> m_host;  // started once the context is ready
};

long peakRssKB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

QJNetwork_HttpClient::cResult postAndWait(QJNetwork_CurlClient& client, const std::string& strURL) {
    const uint64_t id = client.StartPost(strURL, {{"data", "x"}});
    QJNetwork_HttpClient::cResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!client.Poll(id, result) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return result;
}

}  // namespace

TEST(ReplyCap, PastTheCapTheRequestFailsAndMemoryStaysBounded) {
    // The server's writes to a connection the client cut must not end the test.
    signal(SIGPIPE, SIG_IGN);
    constexpr uint64_t kGB = uint64_t{1} << 30;
    constexpr uint64_t kCap = QJNetwork_CurlClient::kMaxReplyBytes;
    struct Case {
        uint64_t bytes;
        bool bStateLength;
    };
    // Oversized first: the peak memory they leave is what is measured.
    const Case cases[] = {{kGB, true}, {kGB, false}, {kCap + 1, false}};
    QJNetwork_CurlClient client((ServerProcess::TemplateDir() / "ca.pem").string());
    const long before = peakRssKB();
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const int hook =
            engine::Log::AddHook([&](const std::string& m, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(m);
            });
        StreamingServer server(c.bytes, c.bStateLength);
        const auto result = postAndWait(client, server.URL());
        engine::Log::RemoveHook(hook);
        EXPECT_TRUE(result.bDone) << c.bytes;
        EXPECT_TRUE(result.bError) << c.bytes;
        EXPECT_TRUE(result.strBody.empty()) << c.bytes;
        EXPECT_EQ(result.strError, "the reply is larger than 32 MB, its transfer was aborted") << c.bytes;
        ASSERT_EQ(errors.size(), 1u) << c.bytes;
        EXPECT_EQ(errors.front(), "web: " + result.strError);
    }
    // A gigabyte held whole would be over a million KB (twice that while the string grows). The
    // cap keeps the growth to a few times its size; the bound leaves room for a sanitizer's
    // quarantine of freed blocks.
    EXPECT_LT(peakRssKB() - before, static_cast<long>(kGB / 2 / 1024));

    StreamingServer atCap(kCap, true);
    const auto result = postAndWait(client, atCap.URL());
    EXPECT_FALSE(result.bError) << result.strError;
    EXPECT_EQ(result.strBody.size(), kCap);
}

#endif
