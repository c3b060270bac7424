/*
 * Accepts TLS connections and answers form-encoded POST requests from a table that maps a path to
 * a handler. An admitted socket becomes a connection object that goes through handshake, wait,
 * header, body, dispatch and send, then waits again if the client keeps the connection. Each step
 * is an asynchronous operation whose callback starts the next on the connection's own strand, so
 * its fields need no lock. Connections share the route table, a handler lock and, under group
 * commit, a list of answers held until the commit. The order of use is construct, add routes and
 * database, Bind, then Listen, which blocks until Stop.
 */
#include "server/QJServer_Http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include <openssl/ssl.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "engine/Log.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_GameService.h"
#include "server/QJServer_Keys.h"
#include "server/QJServer_Protocol.h"

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

namespace {

using Answer = QJServer_Protocol::cAnswer;
using Handler = std::function<Answer(const QJServer_Http::Form&, const std::string& strAddress)>;

// Gives 0 to 15, or -1 for a character that is not a hex digit, which decodeComponent tests before
// using the value. 'F' gives 70 - 65 + 10 = 15.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "a%20b+c" becomes "a b c". A percent sign without two hex digits after it is kept as text, so
// "100%" stays "100%" and broken input is not an error.
std::string decodeComponent(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// Connections and the accept loop reach this object by plain reference, so it must stay in place
// while Listen runs.
struct QJServer_Http::cImpl {
    cImpl(QJServer_Protocol& p, cLimits l) : protocol(p), limits(l) {}

    QJServer_Protocol& protocol;
    cLimits limits;
    net::io_context ioc;
    ssl::context tls{ssl::context::tls_server};
    tcp::acceptor acceptor{ioc};
    bool bValid = false;
    std::map<std::string, Handler> routes;
    std::mutex handlerMutex;  // the protocol and the database: one request at a time
    // Group commit (when a database is given): answers wait, under the handler lock, for the one
    // commit that puts their request on disk; the last handler of a burst makes it.
    QJServer_Database* pGroupDb = nullptr;
    // Raised before a handler takes the lock and lowered right after. A lock holder that reads
    // more than 0 therefore knows another handler will follow and can make the commit.
    std::atomic<int> nWaitingHandlers{0};
    // Guarded by handlerMutex. Each entry holds a shared pointer to its connection, which keeps
    // the connection alive until its answer is delivered.
    std::vector<std::function<void(bool bCommitted)>> pendingAnswers;

    // Separate from handlerMutex, so admitting and releasing connections does not wait for a
    // running handler.
    std::mutex countMutex;
    std::map<net::ip::address, int> perAddress;
    int nConnections = 0;

    // Under the handler lock: the log is shared with the handlers.
    void log(bool bError, const std::string& s) {
        std::lock_guard<std::mutex> lock(handlerMutex);
        if (bError)
            engine::Log::Error(s);
        else
            engine::Log::Warning(s);
    }

    // With nPerAddress at 32, the 33rd open connection from one address finds n at 32 and is
    // refused. A refusal changes neither count. Each true result must be matched by one release,
    // which the connection's destructor makes.
    bool admit(const net::ip::address& a) {
        std::lock_guard<std::mutex> lock(countMutex);
        if (nConnections >= limits.nMaxConnections) return false;
        int& n = perAddress[a];
        if (n >= limits.nPerAddress) return false;
        ++n;
        ++nConnections;
        return true;
    }
    void release(const net::ip::address& a) {
        std::lock_guard<std::mutex> lock(countMutex);
        --nConnections;
        // The entry goes when its count reaches zero, so the map does not keep addresses that have
        // no connection left.
        auto it = perAddress.find(a);
        if (it != perAddress.end() && --it->second <= 0) perAddress.erase(it);
    }

    void accept();
};

namespace {

// Owned only by the callbacks in flight: each captures a shared pointer to it, and it is destroyed
// when the last one is gone. A step that starts no further operation and leaves no stored callback
// ends the connection.
class cConnection : public std::enable_shared_from_this<cConnection> {
public:
    // The address comes from the caller because admit counted it under that value and release must
    // use the same one. Members are initialised in the order of their declaration, so m_stream
    // must stay above m_delay and m_addr above m_strAddress.
    cConnection(QJServer_Http::cImpl& srv, tcp::socket&& socket, net::ip::address addr)
        : m_srv(srv),
          m_stream(std::move(socket), srv.tls),
          m_addr(std::move(addr)),
          m_strAddress(m_addr.to_string()),
          m_delay(m_stream.get_executor()) {}
    ~cConnection() { m_srv.release(m_addr); }

    void Start() {
        lowest().expires_after(ms(m_srv.limits.nRequestMs));
        m_stream.async_handshake(ssl::stream_base::server, [self = shared_from_this()](beast::error_code ec) {
            if (ec) return self->close();
            self->waitForRequest();
        });
    }

private:
    static std::chrono::milliseconds ms(int n) { return std::chrono::milliseconds(n); }
    beast::tcp_stream& lowest() { return beast::get_lowest_layer(m_stream); }

    // Between requests only the idle time runs; the request's deadline starts at its first byte.
    void waitForRequest() {
        // Bytes of a next request may have arrived together with the last one. They are parsed at
        // once, as waiting for the socket could stall on data already here.
        if (m_buffer.size() > 0) return readHeader();
        lowest().expires_after(ms(m_srv.limits.nIdleMs));
        m_stream.async_read_some(m_buffer.prepare(4096),
                                 [self = shared_from_this()](beast::error_code ec, size_t n) {
                                     if (ec) return self->close();
                                     self->m_buffer.commit(n);
                                     self->readHeader();
                                 });
    }

    void readHeader() {
        lowest().expires_after(ms(m_srv.limits.nRequestMs));
        // A parser handles a single message, so each request gets a new one. The limits must be
        // set before the read starts, as the read enforces them.
        m_parser.emplace();
        m_parser->header_limit(static_cast<uint32_t>(m_srv.limits.nMaxHeaderBytes));
        m_parser->body_limit(m_srv.limits.nMaxBody);
        http::async_read_header(
            m_stream, m_buffer, *m_parser,
            [self = shared_from_this()](beast::error_code ec, size_t) { self->onHeader(ec); });
    }

    void onHeader(beast::error_code ec) {
        if (ec == http::error::header_limit) return refuse(http::status::request_header_fields_too_large);
        // A Content-Length above the limit is noticed as soon as the header is parsed. A chunked
        // body has no length up front, so onBody makes the same check.
        if (ec == http::error::body_limit) return refuse(http::status::payload_too_large);
        if (ec) return parseFailed(ec);
        const auto& req = m_parser->get();
        // Counts fields, with repeated names counted separately: 64 pass under the default limit
        // and 65 are refused.
        const size_t nHeaders = static_cast<size_t>(std::distance(req.begin(), req.end()));
        if (nHeaders > m_srv.limits.nMaxHeaders) return refuse(http::status::request_header_fields_too_large);
        if (req.method() != http::verb::post) return refuse(http::status::method_not_allowed);
        // The deadline set in readHeader is deliberately left running here, so header and body
        // share one time allowance.
        http::async_read(m_stream, m_buffer, *m_parser,
                         [self = shared_from_this()](beast::error_code e, size_t) { self->onBody(e); });
    }

    void onBody(beast::error_code ec) {
        if (ec == http::error::body_limit) return refuse(http::status::payload_too_large);
        if (ec) return parseFailed(ec);
        // The request is complete, so its deadline ends. Waiting for the lock, the commit or a
        // held-back answer does not count against the client, and send sets a new deadline.
        lowest().expires_never();
        dispatch();
    }

    void parseFailed(beast::error_code ec) {
        // A client that went away or ran out of time gets no answer; a broken request does.
        const bool bBroken = ec.category() == http::make_error_code(http::error::bad_target).category() &&
                             ec != http::error::end_of_stream && ec != http::error::partial_message;
        if (!bBroken) return close();
        refuse(http::status::bad_request);
    }

    void dispatch() {
        const auto& req = m_parser->get();
        std::string target(req.target());
        // Routes match the path alone, so "/cl?x=1" finds "/cl". Values in the query string are
        // dropped, not merged into the form.
        if (const size_t q = target.find('?'); q != std::string::npos) target.resize(q);
        auto route = m_srv.routes.find(target);
        if (route == m_srv.routes.end()) return refuse(http::status::not_found);
        const auto type = req[http::field::content_type];
        // The compared prefix is exactly 33 characters long, so a suffix such as "; charset=utf-8"
        // is accepted. A request without a content type is accepted too.
        if (!type.empty() && !beast::iequals(type.substr(0, 33), "application/x-www-form-urlencoded"))
            return refuse(http::status::unsupported_media_type);
        Answer a;
        // Parsed before the lock is taken, so a large body does not hold up the other handlers.
        const QJServer_Http::Form form = QJServer_Http::ParseForm(req.body());
        m_bKeepAlive = req.keep_alive();
        std::vector<std::function<void(bool bCommitted)>> committed;
        bool bCommitted = true;
        bool bAlone = true;
        {
            ++m_srv.nWaitingHandlers;
            std::lock_guard<std::mutex> lock(m_srv.handlerMutex);
            --m_srv.nWaitingHandlers;
            try {
                a = route->second(form, m_strAddress);
            } catch (const std::exception& e) {
                // Logs directly because this thread already holds handlerMutex, which is not
                // recursive; cImpl's log method would lock it again.
                engine::Log::Error(std::string("game-server: a request failed: ") + e.what());
                a = Answer{R"({"error":5})", false, 0};
            }
            QJServer_Database* db = m_srv.pGroupDb;
            // Without a group database, or with no group open after the handler, nothing has to
            // reach the disk first and the answer goes out directly.
            bAlone = db == nullptr || !db->HaveOpenGroup();
            if (!bAlone) {
                // Delivered on each connection's own strand, after the commit.
                auto self = shared_from_this();
                m_srv.pendingAnswers.emplace_back([self, a = std::move(a)](bool bOk) mutable {
                    net::post(self->m_stream.get_executor(), [self, a = std::move(a), bOk]() mutable {
                        self->deliver(bOk ? std::move(a) : Answer{R"({"error":5})", false, 0});
                    });
                });
                // The last handler of a burst commits; a long burst commits every so many.
                constexpr size_t kMaxGroup = 64;
                // Of three requests that arrive together, the first sees two waiting and returns,
                // the second sees one and returns, and the third sees none and commits for all
                // three. The size cap keeps steady traffic from delaying the early answers without
                // end.
                if (m_srv.nWaitingHandlers.load() > 0 && m_srv.pendingAnswers.size() < kMaxGroup) return;
                bCommitted = db->FlushGroup();
                // The list is taken under the lock and run after it is released, so the next
                // handler can start a new group meanwhile.
                committed.swap(m_srv.pendingAnswers);
            }
        }
        if (bAlone) return deliver(std::move(a));
        for (auto& answer : committed)
            answer(bCommitted);
    }

    void deliver(Answer a) {
        if (a.nDelayMs <= 0) return send(std::move(a));
        // A held-back answer waits on a timer, so the workers go on serving the others.
        m_delay.expires_after(ms(a.nDelayMs));
        // The captured shared pointer keeps the connection alive during the wait. No read is
        // pending then, so the next request is not looked at until this answer is sent.
        m_delay.async_wait([self = shared_from_this(), a = std::move(a)](beast::error_code) mutable {
            self->send(std::move(a));
        });
    }

    void send(Answer a) {
        lowest().expires_after(ms(m_srv.limits.nWriteMs));
        if (a.bCut) {
            // The headers go out, then the connection closes without the body: a broken transfer.
            m_raw = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 64\r\n\r\n";
            net::async_write(m_stream, net::buffer(m_raw),
                             [self = shared_from_this()](beast::error_code, size_t) { self->close(); });
            return;
        }
        // The write only refers to the response, so its callback shares ownership and keeps it
        // alive until the write ends.
        auto res =
            std::make_shared<http::response<http::string_body>>(http::status::ok, m_parser->get().version());
        res->set(http::field::content_type, "application/json");
        res->keep_alive(m_bKeepAlive);
        res->body() = std::move(a.strBody);
        res->prepare_payload();
        http::async_write(m_stream, *res, [self = shared_from_this(), res](beast::error_code ec, size_t) {
            if (ec || !self->m_bKeepAlive) return self->close();
            self->waitForRequest();
        });
    }

    void refuse(http::status status) {
        lowest().expires_after(ms(m_srv.limits.nWriteMs));
        // Uses a fixed HTTP/1.1 version, as the parser may have failed before it read one. The
        // connection closes afterwards because an unread body would otherwise be taken for the
        // next request.
        auto res = std::make_shared<http::response<http::string_body>>(status, 11);
        res->set(http::field::content_type, "application/json");
        res->set(http::field::connection, "close");
        res->body() = R"({"error":1001})";
        res->prepare_payload();
        http::async_write(m_stream, *res,
                          [self = shared_from_this(), res](beast::error_code, size_t) { self->close(); });
    }

    void close() {
        // A short TLS goodbye; the socket closes when the last handler lets go.
        lowest().expires_after(ms(1000));
        m_stream.async_shutdown([self = shared_from_this()](beast::error_code) {
            // Reached whether the goodbye succeeded, failed or timed out. Errors are ignored, as
            // the peer may already be gone.
            beast::error_code ignored;
            self->lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
            self->lowest().close();
        });
    }

    QJServer_Http::cImpl& m_srv;
    beast::ssl_stream<beast::tcp_stream> m_stream;
    net::ip::address m_addr;
    std::string m_strAddress;
    net::steady_timer m_delay;
    beast::flat_buffer m_buffer{64u << 10};
    std::optional<http::request_parser<http::string_body>> m_parser;
    std::string m_raw;
    bool m_bKeepAlive = false;
};

}  // namespace

void QJServer_Http::cImpl::accept() {
    // One accept is pending at a time, and its callback starts the next. Each socket gets its own
    // strand, so one connection's callbacks do not overlap although several threads run the
    // io_context.
    acceptor.async_accept(net::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
        if (ec == net::error::operation_aborted) return;
        if (!ec) {
            beast::error_code e2;
            const auto peer = socket.remote_endpoint(e2);
            // admit runs last in the test, so a socket whose peer address cannot be read is not
            // counted. From here the connection object owns the count.
            if (!e2 && admit(peer.address())) {
                // Replies go out at once, not held back waiting for the client's acknowledgement.
                socket.set_option(tcp::no_delay(true), e2);
                std::make_shared<cConnection>(*this, std::move(socket), peer.address())->Start();
            } else {
                // Over the limit: closed at once, before any TLS work.
                socket.close(e2);
            }
        }
        accept();
    });
}

QJServer_Http::QJServer_Http(QJServer_Protocol& protocol, const QJServer_Keys& keys, cLimits limits)
    : m_impl(std::make_unique<cImpl>(protocol, limits)) {
    SSL_CTX* ctx = m_impl->tls.native_handle();
    m_impl->tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                            ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    // A constructor cannot return a failure, so the result is kept and Bind reports it. The last
    // check makes sure that the certificate and the private key belong together.
    m_impl->bValid =
        SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION) == 1 && keys.ServerCert() != nullptr &&
        keys.ServerKey() != nullptr && SSL_CTX_use_certificate(ctx, keys.ServerCert()) == 1 &&
        SSL_CTX_use_PrivateKey(ctx, keys.ServerKey()) == 1 && SSL_CTX_check_private_key(ctx) == 1;
    auto route = [this](const char* path, auto call) {
        m_impl->routes[path] = [this, call](const Form& form, const std::string& addr) {
            return call(m_impl->protocol, form, addr);
        };
    };
    route("/loginnew",
          [](QJServer_Protocol& p, const Form& f, const std::string& a) { return p.Login(false, f, a); });
    route("/floginnew",
          [](QJServer_Protocol& p, const Form& f, const std::string& a) { return p.Login(true, f, a); });
    route("/command",
          [](QJServer_Protocol& p, const Form& f, const std::string& a) { return p.Command(f, a); });
    route("/cl", [](QJServer_Protocol& p, const Form& f, const std::string& a) { return p.ClientLog(f, a); });
}

QJServer_Http::~QJServer_Http() = default;

// Call this and AddGameService before Listen. The workers use the database pointer and the route
// table without any guard against these setup writes.
void QJServer_Http::UseGroupCommit(QJServer_Database& db) {
    db.SetGroupCommit(true);
    m_impl->pGroupDb = &db;
}

void QJServer_Http::AddGameService(QJServer_GameService& service) {
    using Call = std::string (QJServer_GameService::*)(const QJServer_GameService::Form&, const std::string&);
    auto route = [this, &service](const char* path, Call call) {
        // Holds the service by reference, so it must outlive the listener. These answers are
        // neither cut nor delayed.
        m_impl->routes[path] = [&service, call](const Form& form, const std::string& addr) {
            return Answer{(service.*call)(form, addr), false, 0};
        };
    };
    route("/gs/signin", &QJServer_GameService::SignIn);
    route("/gs/achievements", &QJServer_GameService::Achievements);
    route("/gs/achievement", &QJServer_GameService::ReportAchievement);
    route("/gs/score", &QJServer_GameService::SubmitScore);
    route("/gs/leaderboard", &QJServer_GameService::Leaderboard);
}

int QJServer_Http::Bind(int nPort) {
    if (!m_impl->bValid) return -1;
    beast::error_code ec;
    const tcp::endpoint ep(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(nPort));
    auto& a = m_impl->acceptor;
    a.open(ep.protocol(), ec);
    // Each step runs only if the one before it succeeded, so ec keeps the first error.
    if (!ec) a.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) a.bind(ep, ec);
    if (!ec) a.listen(net::socket_base::max_listen_connections, ec);
    if (ec) return -1;
    // Asks the socket for its port, since port 0 lets the system choose one.
    const tcp::endpoint bound = a.local_endpoint(ec);
    return ec ? -1 : bound.port();
}

bool QJServer_Http::Listen() {
    if (!m_impl->acceptor.is_open()) return false;
    m_impl->accept();
    int n = m_impl->limits.nThreads;
    // hardware_concurrency may return 0 when the count is unknown, which becomes 2 threads; 16
    // cores become 8.
    if (n <= 0) n = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 8);
    std::vector<std::thread> extra;
    // Starts at 1 because the calling thread is a worker as well: with n at 4, three threads are
    // added.
    for (int i = 1; i < n; ++i)
        extra.emplace_back([this] { m_impl->ioc.run(); });
    m_impl->ioc.run();
    for (auto& t : extra)
        t.join();
    return true;
}

// Can be called from another thread. Handlers already running finish, while queued ones are not
// run.
void QJServer_Http::Stop() { m_impl->ioc.stop(); }

// "a=1&&b&c=x=y" gives a as "1", b as an empty value and c as "x=y". Pairs are split before
// decoding, so an encoded "%26" or "%3D" stays part of its key or value.
QJServer_Http::Form QJServer_Http::ParseForm(const std::string& strBody) {
    Form form;
    std::string_view rest(strBody);
    while (!rest.empty()) {
        const size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        std::string key = decodeComponent(pair.substr(0, eq));
        std::string value =
            eq == std::string_view::npos ? std::string() : decodeComponent(pair.substr(eq + 1));
        form.emplace(std::move(key), std::move(value));
    }
    return form;
}
