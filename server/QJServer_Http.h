#pragma once
// The HTTPS listener: Boost.Beast over OpenSSL (TLS 1.2 and newer) on 127.0.0.1. Connections are
// served asynchronously by a few threads, so a slow or idle client holds a little memory, never a
// worker. The handlers run one at a time under one lock, in arrival order (the session chains need
// nothing more), and a burst of them shares one commit to disk. What one client can take is bounded: the
// header count and total header size, one body limit for every request, a deadline for the TLS handshake and
// for each whole request (not restarted by each byte), an idle time between kept-alive requests, and
// connections per address.

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class QJServer_Database;
class QJServer_GameService;
class QJServer_Keys;
class QJServer_Protocol;

class QJServer_Http {
public:
    struct cLimits {
        size_t nMaxHeaderBytes = 16u << 10;  // the request line and every header together
        size_t nMaxHeaders = 64;
        size_t nMaxBody = 16u << 20;  // every body, whatever its form
        int nRequestMs = 10000;       // the TLS handshake, and each request from its first byte
        int nIdleMs = 30000;          // waiting for the next request on a kept-alive connection
        int nWriteMs = 10000;         // sending one reply
        int nPerAddress = 32;
        int nMaxConnections = 1024;
        int nThreads = 0;  // 0: from the machine's cores, between 2 and 8
    };

    QJServer_Http(QJServer_Protocol& protocol, const QJServer_Keys& keys, cLimits limits);
    QJServer_Http(QJServer_Protocol& protocol, const QJServer_Keys& keys)
        : QJServer_Http(protocol, keys, cLimits()) {}
    ~QJServer_Http();

    // Requests handled while others wait share one durable commit of db, and each is answered
    // once that commit is on disk (a failed commit answers all of them with code 5).
    void UseGroupCommit(QJServer_Database& db);
    // The desktop game service's paths ("gs/..."), served under the same lock.
    void AddGameService(QJServer_GameService& service);
    // Binds to 127.0.0.1:port (0 = a free port); the bound port, or -1.
    int Bind(int nPort);
    // Serves until Stop; false when the listener failed. A Stop that came first is kept.
    bool Listen();
    void Stop();

    using Form = std::map<std::string, std::string>;
    // An application/x-www-form-urlencoded body; the first of repeated keys is kept.
    static Form ParseForm(const std::string& strBody);

    struct cImpl;  // the listener's state, shared with its connections

private:
    std::unique_ptr<cImpl> m_impl;
};
