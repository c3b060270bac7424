#pragma once
// The HTTPS listener: cpp-httplib over OpenSSL on 127.0.0.1, with one worker thread so requests
// are handled one at a time in arrival order (the session chains need no locks), and one request
// per connection so a client that keeps its connection open cannot hold the worker.

#include <memory>
#include <string>

class QJServer_Keys;
class QJServer_Protocol;

namespace httplib {
class SSLServer;
}

class QJServer_Http {
public:
    QJServer_Http(QJServer_Protocol& protocol, const QJServer_Keys& keys);
    ~QJServer_Http();

    // Binds to 127.0.0.1:port (0 = a free port); the bound port, or -1.
    int Bind(int nPort);
    // Serves until Stop; false when the listener failed.
    bool Listen();
    void Stop();

private:
    QJServer_Protocol& m_protocol;
    std::unique_ptr<httplib::SSLServer> m_server;
};
