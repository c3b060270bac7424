#include "server/QJServer_Http.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/Log.h"
#include "server/QJServer_GameService.h"
#include "server/QJServer_Keys.h"
#include "server/QJServer_Protocol.h"

namespace {

constexpr size_t kMaxBody = 16u << 20;

QJServer_Protocol::Form formOf(const httplib::Request& req) {
    QJServer_Protocol::Form form;
    for (const auto& [k, v] : req.params)
        form.emplace(k, v);
    for (const auto& [k, f] : req.files)
        form.emplace(k, f.content);
    return form;
}

void answer(const QJServer_Protocol::cAnswer& a, httplib::Response& res) {
    if (a.nDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.nDelayMs));
    if (a.bCut) {
        // A provider that fails at once: the headers go out, then the connection is closed
        // without a body, which the client sees as a broken transfer.
        res.set_content_provider(64, "application/json",
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    res.set_content(a.strBody, "application/json");
}

}  // namespace

QJServer_Http::QJServer_Http(QJServer_Protocol& protocol, const QJServer_Keys& keys) : m_protocol(protocol) {
    m_server = std::make_unique<httplib::SSLServer>(keys.ServerCert(), keys.ServerKey());
    // Two workers, but the protocol runs under one lock: only a held-back answer (the late fault)
    // waits outside it, so a resend can be served meanwhile.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(2); };
    m_server->set_keep_alive_max_count(1);
    m_server->set_payload_max_length(kMaxBody);
    m_server->set_read_timeout(10, 0);
    m_server->set_write_timeout(10, 0);
    auto route = [this](const char* path, auto handler) {
        m_server->Post(path, [handler, this](const httplib::Request& req, httplib::Response& res) {
            QJServer_Protocol::cAnswer a;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                a = handler(m_protocol, formOf(req));
            }
            answer(a, res);
        });
    };
    route("/loginnew", [](QJServer_Protocol& p, const auto& f) { return p.Login(false, f); });
    route("/floginnew", [](QJServer_Protocol& p, const auto& f) { return p.Login(true, f); });
    route("/command", [](QJServer_Protocol& p, const auto& f) { return p.Command(f); });
    route("/cl", [](QJServer_Protocol& p, const auto& f) { return p.ClientLog(f); });
    m_server->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        engine::Log::Error("game-server: a request failed with an exception");
        res.status = 500;
        res.set_content(R"({"error":5})", "application/json");
    });
}

QJServer_Http::~QJServer_Http() = default;

void QJServer_Http::AddGameService(QJServer_GameService& service) {
    using Call = std::string (QJServer_GameService::*)(const QJServer_GameService::Form&);
    auto route = [this, &service](const char* path, Call call) {
        m_server->Post(path, [this, &service, call](const httplib::Request& req, httplib::Response& res) {
            std::string body;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                body = (service.*call)(formOf(req));
            }
            res.set_content(body, "application/json");
        });
    };
    route("/gs/signin", &QJServer_GameService::SignIn);
    route("/gs/achievements", &QJServer_GameService::Achievements);
    route("/gs/achievement", &QJServer_GameService::ReportAchievement);
    route("/gs/score", &QJServer_GameService::SubmitScore);
    route("/gs/leaderboard", &QJServer_GameService::Leaderboard);
}

int QJServer_Http::Bind(int nPort) {
    if (!m_server->is_valid()) return -1;
    if (nPort == 0) return m_server->bind_to_any_port("127.0.0.1");
    return m_server->bind_to_port("127.0.0.1", nPort) ? nPort : -1;
}

bool QJServer_Http::Listen() { return m_server->listen_after_bind(); }

void QJServer_Http::Stop() { m_server->stop(); }
