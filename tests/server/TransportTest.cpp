// What one hostile client can take from the HTTPS listener: header floods, slow clients, bodies at
// and over the limits, too many connections, old TLS versions; and keep-alive for the game.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ServerTest.h"

namespace {

using Clock = std::chrono::steady_clock;

// A TLS connection of our own, so a test can send what no well-behaved client would.
class RawTls {
public:
    // maxVersion: the newest TLS version the client offers (0: any).
    RawTls(int port, const std::filesystem::path& ca, int maxVersion = 0) {
        m_ctx = SSL_CTX_new(TLS_client_method());
        SSL_CTX_load_verify_locations(m_ctx, ca.c_str(), nullptr);
        SSL_CTX_set_verify(m_ctx, SSL_VERIFY_PEER, nullptr);
        if (maxVersion != 0) {
            // Let this client offer versions the system policy forbids, to see the server refuse them.
            SSL_CTX_set_security_level(m_ctx, 0);
            SSL_CTX_set_min_proto_version(m_ctx, TLS1_VERSION);
            SSL_CTX_set_max_proto_version(m_ctx, maxVersion);
        }
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_bConnected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    }
    ~RawTls() {
        if (m_ssl != nullptr) SSL_free(m_ssl);
        if (m_fd >= 0) ::close(m_fd);
        SSL_CTX_free(m_ctx);
    }
    bool Handshake() {
        if (!m_bConnected) return false;
        m_ssl = SSL_new(m_ctx);
        SSL_set_fd(m_ssl, m_fd);
        SSL_set1_host(m_ssl, "127.0.0.1");
        const bool ok = SSL_connect(m_ssl) == 1;
        ERR_clear_error();
        return ok;
    }
    bool Write(const std::string& s) {
        size_t done = 0;
        while (done < s.size()) {
            const int n = SSL_write(m_ssl, s.data() + done,
                                    static_cast<int>(std::min<size_t>(s.size() - done, 1 << 20)));
            if (n <= 0) {
                ERR_clear_error();
                return false;
            }
            done += static_cast<size_t>(n);
        }
        return true;
    }
    // The reply's status code: -1 when the connection closed (or nothing came within ms).
    int ReadStatus(int ms = 5000) {
        std::string got;
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (got.find("\r\n\r\n") == std::string::npos) {
            if (SSL_pending(m_ssl) == 0) {
                pollfd p{m_fd, POLLIN, 0};
                const int left = static_cast<int>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
                if (left <= 0 || ::poll(&p, 1, left) <= 0) return -1;
            }
            char buf[4096];
            const int n = SSL_read(m_ssl, buf, sizeof(buf));
            if (n <= 0) {
                ERR_clear_error();
                return -1;
            }
            got.append(buf, static_cast<size_t>(n));
        }
        m_strLastReply = got;
        return got.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(got.c_str() + 9) : -1;
    }
    // True when the server has closed the connection (read returns end or an error) within ms.
    bool ClosedWithin(int ms) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return false;
        char buf[256];
        const int n = m_ssl != nullptr ? SSL_read(m_ssl, buf, sizeof(buf))
                                       : static_cast<int>(::recv(m_fd, buf, sizeof(buf), 0));
        ERR_clear_error();
        return n <= 0;
    }
    const std::string& LastReply() const { return m_strLastReply; }

private:
    SSL_CTX* m_ctx = nullptr;
    SSL* m_ssl = nullptr;
    int m_fd = -1;
    bool m_bConnected = false;
    std::string m_strLastReply;
};

std::string request(const std::string& path, const std::string& body, const std::string& extraHeaders = {},
                    const char* type = "application/x-www-form-urlencoded") {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

constexpr size_t kMaxBody = 16u << 20;

class TransportTest : public ServerTest {
protected:
    void SetUp() override { StartServer({"--request-ms", "1500"}); }
    // One request on a new connection; its status.
    int Post(const std::string& raw) {
        RawTls c(server.Port(), server.CaFile());
        if (!c.Handshake() || !c.Write(raw)) return -1;
        return c.ReadStatus();
    }
};

TEST_F(TransportTest, HeaderCountAndSizeAreCapped) {
    auto headers = [](int n, size_t len) {
        std::string h;
        for (int i = 0; i < n; ++i)
            h += "X-" + std::to_string(i) + ": " + std::string(len, 'a') + "\r\n";
        return h;
    };
    // A small client log body: the path answers 200 when the request itself is accepted.
    const std::string body = "cl=aGVsbG8%3D";
    // Past the size cap the server stops reading: its 431 may be lost to the reset of the unread
    // rest, so a cut connection is the same answer there.
    struct cCase {
        int n;
        size_t len;
        int status;
        bool bCutIsRefusal;
    };
    const cCase cases[] = {{50, 10, 200, false},
                           {200, 10, 431, true},
                           {1, 8000, 200, false},
                           {3, 8000, 431, true},
                           {5000, 1, 431, true}};
    for (const cCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " headers of " + std::to_string(c.len));
        const int status = Post(request("/cl", body, headers(c.n, c.len)));
        if (c.bCutIsRefusal && status == -1) continue;
        EXPECT_EQ(status, c.status);
    }
    // A flood that never ends is cut off at the size cap, not read into memory.
    RawTls flood(server.Port(), server.CaFile());
    ASSERT_TRUE(flood.Handshake());
    ASSERT_TRUE(flood.Write("POST /cl HTTP/1.1\r\nHost: x\r\n"));
    bool bStopped = false;
    for (int i = 0; i < 2000 && !bStopped; ++i)
        bStopped = !flood.Write("X-Flood: " + std::string(8000, 'b') + "\r\n");
    EXPECT_TRUE(bStopped || flood.ReadStatus() == 431);
    EXPECT_EQ(Post(request("/cl", body)), 200) << "the server still answers";
}

TEST_F(TransportTest, OneBodyLimitForEveryBodyForm) {
    // Two bodies of 16 MB each: more than the others' 1.5 s to send under a sanitizer on a busy
    // machine, so this server gives each request longer.
    ASSERT_NO_FATAL_FAILURE(StartServer({"--request-ms", "20000"}));
    const std::string prefix = "cl=";
    const std::string atLimit = prefix + std::string(kMaxBody - prefix.size(), 'A');
    EXPECT_EQ(Post(request("/cl", atLimit)), 200);
    // Refused from its length alone, before the body is read.
    EXPECT_EQ(
        Post("POST /cl HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(kMaxBody + 1) + "\r\n\r\n"),
        413);
    // Chunked bodies are counted the same way.
    auto chunked = [](size_t n, bool bWhole) {
        char size[32];
        std::snprintf(size, sizeof(size), "%zx", n + 3);
        std::string r =
            "POST /cl HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Transfer-Encoding: chunked\r\n\r\n" +
            std::string(size) + "\r\n";
        if (bWhole) r += "cl=" + std::string(n, 'A') + "\r\n0\r\n\r\n";
        return r;
    };
    EXPECT_EQ(Post(chunked(kMaxBody - 3, true)), 200);
    EXPECT_EQ(Post(chunked(kMaxBody - 2, false)), 413);
    // Forms of another kind are not read at all.
    EXPECT_EQ(Post(request("/cl", "--b\r\n\r\n", {}, "multipart/form-data; boundary=b")), 415);
    EXPECT_EQ(Post("GET /cl HTTP/1.1\r\nHost: x\r\n\r\n"), 405);
    EXPECT_EQ(Post(request("/nowhere", "a=b")), 404);
    EXPECT_EQ(Post("POST /cl HTTP/1.1\r\nHost: x\r\nContent-Length: nope\r\n\r\n"), 400);
}

TEST_F(TransportTest, ASaveAtTheSaveLimitIsStoredAndOneByteOverIsRefused) {
    LoginNewGuest();
    // The save limit counts the save text itself; the request around it stays under the body limit.
    constexpr size_t kMaxSave = 8u << 20;
    auto saveOf = [](size_t size) {
        const std::string head = R"({"gamedata":{"n":1},"pad":")";
        return head + std::string(size - head.size() - 2, 'x') + "\"}";
    };
    client->SetReadTimeoutMs(30000);
    auto ok = client->Send("savegame", {},
                           {{"savedata", saveOf(kMaxSave)}, {"forcesave", "0"}, {"offlinemode", "0"}});
    ASSERT_TRUE(ok.IsOk()) << ok.strBody;
    EXPECT_EQ(ok.payload["data"], "ok");
    auto over = client->Send("savegame", {},
                             {{"savedata", saveOf(kMaxSave + 1)}, {"forcesave", "0"}, {"offlinemode", "0"}});
    ASSERT_TRUE(over.IsOk()) << over.strBody;
    EXPECT_EQ(over.payload["data"], "refused");
}

TEST_F(TransportTest, SlowClientsDoNotDelayOthersAndLoseTheirConnectionAtTheDeadline) {
    // Two clients that never finish a request: one idle after its handshake, one trickling bytes.
    RawTls idle(server.Port(), server.CaFile());
    ASSERT_TRUE(idle.Handshake());
    RawTls trickle(server.Port(), server.CaFile());
    ASSERT_TRUE(trickle.Handshake());
    ASSERT_TRUE(trickle.Write("POST /cl HTTP/1.1\r\n"));
    std::atomic<bool> stop{false};
    std::atomic<bool> cut{false};
    std::thread t([&] {
        while (!stop) {
            if (!trickle.Write("X")) {
                cut = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const auto t0 = Clock::now();
    const int status = Post(request("/cl", "cl=aGk%3D"));
    const auto took = Clock::now() - t0;
    EXPECT_EQ(status, 200);
    EXPECT_LT(took, std::chrono::seconds(1));
    // The trickler's whole request has a deadline (1.5 s here), however often a byte comes.
    for (int i = 0; i < 100 && !cut; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
    t.join();
    EXPECT_TRUE(cut);
}

TEST_F(TransportTest, ConnectionsPerAddressAreCapped) {
    std::vector<std::unique_ptr<RawTls>> held;
    for (int i = 0; i < 32; ++i) {
        held.push_back(std::make_unique<RawTls>(server.Port(), server.CaFile()));
        ASSERT_TRUE(held.back()->Handshake()) << i;
    }
    RawTls extra(server.Port(), server.CaFile());
    EXPECT_FALSE(extra.Handshake());
    held.pop_back();
    // The freed place is given back once the server sees the close.
    bool bServed = false;
    for (int i = 0; i < 50 && !bServed; ++i) {
        bServed = Post(request("/cl", "cl=aGk%3D")) == 200;
        if (!bServed) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(bServed);
}

TEST_F(TransportTest, OldTlsVersionsAreRefused) {
    RawTls v11(server.Port(), server.CaFile(), TLS1_1_VERSION);
    EXPECT_FALSE(v11.Handshake());
    RawTls v12(server.Port(), server.CaFile(), TLS1_2_VERSION);
    EXPECT_TRUE(v12.Handshake());
}

TEST_F(TransportTest, AKeptAliveConnectionServesRequestAfterRequest) {
    RawTls c(server.Port(), server.CaFile());
    ASSERT_TRUE(c.Handshake());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(c.Write(request("/cl", "cl=aGk%3D"))) << i;
        EXPECT_EQ(c.ReadStatus(), 200) << i;
    }
    ASSERT_TRUE(c.Write(request("/cl", "cl=aGk%3D", "Connection: close\r\n")));
    EXPECT_EQ(c.ReadStatus(), 200);
    EXPECT_TRUE(c.ClosedWithin(2000));
}

}  // namespace

namespace {

TEST_F(TransportTest, PrivateKeyModesArePutRightAtEveryStart) {
    ASSERT_TRUE(server.Stop());
    for (const char* f : {"ca.key", "server.key", "login.key"})
        std::filesystem::permissions(server.Dir() / f, std::filesystem::perms(0644));
    ASSERT_TRUE(server.Start()) << server.Log();
    for (const char* f : {"ca.key", "server.key", "login.key"})
        EXPECT_EQ(std::filesystem::status(server.Dir() / f).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms(0600))
            << f;
}

}  // namespace
