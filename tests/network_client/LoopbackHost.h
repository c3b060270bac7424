#pragma once
// A listening socket on 127.0.0.1 at a port the system picks, for tests that need a real peer
// (a picture host, a server that streams more than the client lets it): a thread accepts each
// connection and hands it to the test's handler, then closes it, until the host is destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

class LoopbackHost {
public:
    // Serves one accepted connection (its socket); the host closes it afterwards.
    using Serve = std::function<void(int fd)>;

    explicit LoopbackHost(Serve serve) : m_serve(std::move(serve)) {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), len);
        ::listen(m_listen, 4);
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { acceptLoop(); });
    }
    // Waits for the connection being served, if any.
    ~LoopbackHost() {
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }
    LoopbackHost(const LoopbackHost&) = delete;
    LoopbackHost& operator=(const LoopbackHost&) = delete;

    uint16_t Port() const { return m_port; }
    std::string URL(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

    // Reads by `read` (bytes read, 0 or less at the end or on an error) up to the end of a request's
    // head; what came so far when the peer stops first.
    static std::string ReadHead(const std::function<long(char*, size_t)>& read) {
        std::string request;
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const long n = read(buf, sizeof(buf));
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        return request;
    }
    // The path of a request line ("GET /a.png HTTP/1.1" gives "/a.png").
    static std::string RequestPath(const std::string& request) {
        const size_t a = request.find(' ');
        if (a == std::string::npos) return {};
        const size_t b = request.find(' ', a + 1);
        return request.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    }

private:
    void acceptLoop() {
        while (!m_stop) {
            pollfd p{m_listen, POLLIN, 0};
            if (::poll(&p, 1, 50) != 1) continue;
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0) continue;
            m_serve(fd);
            ::close(fd);
        }
    }

    Serve m_serve;
    int m_listen = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
