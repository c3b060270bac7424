// Load bench of the real local game server: N clients, each its own guest account on its own
// kept-alive HTTPS connection, upload enciphered saves as fast as the server answers. Reports
// requests a second and the p50/p99 latency at 1, 8, 32 and 128 clients.
//   server_load_bench [--seconds S] [--new-connection] [--sync full|normal]
// --new-connection opens a TLS connection per request instead (how the game server was measured
// before it kept connections alive).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "ServerProcess.h"
#include "TestClient.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = TestClient::Json;

struct cResult {
    int nClients = 0;
    size_t nRequests = 0;
    size_t nErrors = 0;
    double dSeconds = 0;
    double dP50 = 0, dP99 = 0;
};

double percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(i), v.end());
    return v[i];
}

// A save of about 12 KB, as a game in its first hours uploads.
Json saveForm(int n) {
    Json save = {{"gamedata", {{"n", n}, {"stage", 40 + n % 7}}}, {"blob", std::string(12000, 'x')}};
    return {{"savedata", save.dump()}, {"forcesave", "0"}, {"offlinemode", "0"}};
}

cResult run(std::vector<std::unique_ptr<TestClient>>& clients, int n, double seconds) {
    std::vector<std::vector<double>> lat(static_cast<size_t>(n));
    std::atomic<size_t> errors{0};
    std::atomic<bool> go{false};
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> threads;
    for (int i = 0; i < n; ++i)
        threads.emplace_back([&, i] {
            TestClient& c = *clients[static_cast<size_t>(i)];
            std::this_thread::sleep_until(start);
            for (int k = 0; Clock::now() < end; ++k) {
                const auto t0 = Clock::now();
                const auto r = c.Send("savegame", {}, saveForm(k));
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                if (!r.IsOk()) {
                    ++errors;
                    if (r.nError != 5 && !r.bTransport) c.Login();
                    continue;
                }
                lat[static_cast<size_t>(i)].push_back(ms);
            }
        });
    for (auto& t : threads)
        t.join();
    std::vector<double> all;
    for (auto& v : lat)
        all.insert(all.end(), v.begin(), v.end());
    cResult r;
    r.nClients = n;
    r.nRequests = all.size();
    r.nErrors = errors;
    r.dSeconds = seconds;
    r.dP50 = percentile(all, 0.50);
    r.dP99 = percentile(all, 0.99);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5;
    bool bKeepAlive = true;
    std::string sync = "full";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::max(0.5, std::atof(argv[++i]));
        else if (!std::strcmp(argv[i], "--sync") && i + 1 < argc)
            sync = argv[++i];
        else if (!std::strcmp(argv[i], "--new-connection"))
            bKeepAlive = false;
    }
    ServerProcess server;
    // The bench's 128 clients share one address and make their accounts at once.
    if (!server.Start(
            {"--validate", "log", "--per-address", "512", "--rate-limits", "off", "--sync", sync})) {
        std::fprintf(stderr, "server_load_bench: the server did not start\n%s", server.Log().c_str());
        return 1;
    }
    const int kLevels[] = {1, 8, 32, 128};
    std::vector<std::unique_ptr<TestClient>> clients;
    for (int i = 0; i < 128; ++i) {
        auto c = std::make_unique<TestClient>(server.Port(), server.CaFile(), server.Dir() / "login.pub");
        c->SetReadTimeoutMs(30000);
        c->SetKeepAlive(bKeepAlive);
        if (!c->CreateGuest("Bench" + std::to_string(i)).IsOk()) {
            std::fprintf(stderr, "server_load_bench: account %d was not made\n", i);
            return 1;
        }
        clients.push_back(std::move(c));
    }
    std::printf("savegame of ~12 KB, %s, synchronous=%s, %.1f s per level\n",
                bKeepAlive ? "one kept-alive connection per client" : "a new connection per request",
                sync.c_str(), seconds);
    std::printf("%8s %10s %10s %10s %10s %8s\n", "clients", "requests", "req/s", "p50 ms", "p99 ms",
                "errors");
    for (int n : kLevels) {
        const cResult r = run(clients, n, seconds);
        std::printf("%8d %10zu %10.0f %10.1f %10.1f %8zu\n", r.nClients, r.nRequests,
                    static_cast<double>(r.nRequests) / r.dSeconds, r.dP50, r.dP99, r.nErrors);
        std::fflush(stdout);
    }
    server.Stop();
    return 0;
}
