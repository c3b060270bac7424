#pragma once
// The game's form posts over libcurl's multi interface, advanced only when polled (once a frame on
// the game's one thread). HTTPS only; the certificate chain and the host name are always verified,
// against the configured authority file or the system's.

#include <map>
#include <memory>
#include <string>

#include "network/QJNetwork_HttpClient.h"

class QJNetwork_CurlClient : public QJNetwork_HttpClient {
public:
    // strCAFile empty: the system's trusted authorities.
    explicit QJNetwork_CurlClient(std::string strCAFile);
    ~QJNetwork_CurlClient() override;

    uint64_t StartPost(const std::string& strURL, const Form& form) override;
    bool Poll(uint64_t id, cResult& result) override;
    void Cancel(uint64_t id) override;

    // The largest reply kept: far above any real one (a save is well under a megabyte).
    static constexpr size_t kMaxReplyBytes = size_t{32} << 20;

    // The urlencoded body of a form (fields in order).
    static std::string EncodeForm(const Form& form);

private:
    struct cPost;
    static size_t writeBody(char* data, size_t size, size_t count, void* user);
    void perform();

    void* m_multi = nullptr;
    std::string m_strCAFile;
    uint64_t m_nextId = 1;
    std::map<uint64_t, std::unique_ptr<cPost>> m_posts;
};
