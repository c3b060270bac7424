#pragma once
// The HTTPS listener: cpp-httplib over OpenSSL on 127.0.0.1. Requests are handled one at a time
// under one lock, in arrival order (the session chains need nothing more); one request per
// connection, so a client that keeps its connection open cannot hold a worker.

#include <memory>
#include <mutex>
#include <string>

class QJServer_GameService;
class QJServer_Keys;
class QJServer_Protocol;

namespace httplib {
class SSLServer;
}

class QJServer_Http {
public:
    QJServer_Http(QJServer_Protocol& protocol, const QJServer_Keys& keys);
    ~QJServer_Http();

    // The desktop game service's paths ("gs/..."), served under the same lock.
    void AddGameService(QJServer_GameService& service);
    // Binds to 127.0.0.1:port (0 = a free port); the bound port, or -1.
    int Bind(int nPort);
    // Serves until Stop; false when the listener failed.
    bool Listen();
    void Stop();

private:
    QJServer_Protocol& m_protocol;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::mutex m_mutex;
};
