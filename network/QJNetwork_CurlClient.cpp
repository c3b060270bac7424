/*
 * Runs form posts through one libcurl multi handle without blocking the caller. StartPost sets a
 * transfer up and returns an id, perform moves the transfers forward and records which have ended,
 * and Poll hands over an ended post's outcome once and then forgets the id. They share m_posts,
 * whose entries libcurl writes into through raw pointers while a transfer runs. A failed setup
 * also comes out through Poll, so callers have one place to handle errors.
 */
#include "network/QJNetwork_CurlClient.h"

#include <curl/curl.h>

#include <utility>

#include "engine/Log.h"

// libcurl holds raw pointers to this struct and its errorBuffer, so each post sits behind a
// unique_ptr and keeps its address while m_posts changes.
struct QJNetwork_CurlClient::cPost {
    CURL* easy = nullptr;
    std::string strBody;
    // Set when the reply ran past kMaxReplyBytes and the transfer was cut.
    bool bTooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool bDone = false;
    CURLcode code = CURLE_OK;
    // A post that could not even be set up fails at its first poll.
    std::string strSetupError;
};

// Past the cap the transfer stops (a short write makes libcurl abort it), so a hostile or broken
// server cannot make the game hold an unbounded reply.
size_t QJNetwork_CurlClient::writeBody(char* data, size_t size, size_t count, void* user) {
    cPost& post = *static_cast<cPost*>(user);
    const size_t n = size * count;
    // Subtracting from the cap avoids an overflowing sum, and strBody never exceeds the cap, so
    // the difference cannot wrap. With 33,554,000 of the 33,554,432 bytes held, a chunk of 432
    // still fits and one of 433 is refused.
    if (n > kMaxReplyBytes - post.strBody.size()) {
        post.bTooLarge = true;
        return 0;
    }
    post.strBody.append(data, n);
    return n;
}

namespace {

std::string tooLargeError() {
    return "the reply is larger than " + std::to_string(QJNetwork_CurlClient::kMaxReplyBytes >> 20) +
           " MB, its transfer was aborted";
}

void globalInit() {
    // The static's initialiser runs once per process, however many clients or EncodeForm calls
    // come through here.
    static const bool kDone = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)kDone;
}

}  // namespace

QJNetwork_CurlClient::QJNetwork_CurlClient(std::string strCAFile) : m_strCAFile(std::move(strCAFile)) {
    globalInit();
    m_multi = curl_multi_init();
}

QJNetwork_CurlClient::~QJNetwork_CurlClient() {
    for (auto& [id, post] : m_posts) {
        if (post->easy != nullptr) {
            // libcurl wants each easy handle detached, then freed, before the multi handle goes.
            // m_posts outlives this body, so the buffers are still there meanwhile.
            curl_multi_remove_handle(static_cast<CURLM*>(m_multi), post->easy);
            curl_easy_cleanup(post->easy);
        }
    }
    if (m_multi != nullptr) curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

std::string QJNetwork_CurlClient::EncodeForm(const Form& form) {
    globalInit();
    std::string out;
    CURL* e = curl_easy_init();
    for (const auto& [key, value] : form) {
        // Even an empty field leaves its '=' in out, so only the first field goes without a
        // separator: a="x y", b="1&2" gives a=x%20y&b=1%262.
        if (!out.empty()) out.push_back('&');
        char* k = curl_easy_escape(e, key.data(), static_cast<int>(key.size()));
        char* v = curl_easy_escape(e, value.data(), static_cast<int>(value.size()));
        out += k != nullptr ? k : "";
        out.push_back('=');
        out += v != nullptr ? v : "";
        curl_free(k);
        curl_free(v);
    }
    curl_easy_cleanup(e);
    return out;
}

uint64_t QJNetwork_CurlClient::StartPost(const std::string& strURL, const Form& form) {
    const uint64_t id = m_nextId++;
    auto post = std::make_unique<cPost>();
    CURL* e = curl_easy_init();
    if (e == nullptr || m_multi == nullptr) {
        post->strSetupError = "could not start a web request";
        if (e != nullptr) curl_easy_cleanup(e);
        m_posts.emplace(id, std::move(post));
        return id;
    }
    post->easy = e;
    const std::string strFields = EncodeForm(form);
    curl_easy_setopt(e, CURLOPT_URL, strURL.c_str());
    // The COPY variant makes libcurl keep its own copy, as strFields dies when this method
    // returns.
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, strFields.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, post.get());
    // A stated length past the cap is refused before any of the body is read.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxReplyBytes));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, post->errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The session and the saved game travel here: HTTPS only, never redirected, always verified.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_strCAFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, m_strCAFile.c_str());
    if (curl_multi_add_handle(static_cast<CURLM*>(m_multi), e) != CURLM_OK) {
        post->strSetupError = "could not start a web request";
        curl_easy_cleanup(e);
        // Null tells Cancel and the destructor that there is no handle left to release.
        post->easy = nullptr;
    }
    m_posts.emplace(id, std::move(post));
    perform();
    return id;
}

void QJNetwork_CurlClient::perform() {
    if (m_multi == nullptr) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(m_multi), &running);
    int left = 0;
    // Each message is delivered once and may belong to a post other than the one being polled, so
    // its result is stored on the matching entry for a later Poll.
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(m_multi), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        for (auto& [id, post] : m_posts) {
            if (post->easy == msg->easy_handle) {
                post->bDone = true;
                post->code = msg->data.result;
            }
        }
    }
}

bool QJNetwork_CurlClient::Poll(uint64_t id, cResult& result) {
    auto it = m_posts.find(id);
    if (it == m_posts.end()) return false;
    cPost& post = *it->second;
    if (post.strSetupError.empty() && !post.bDone) perform();
    if (post.strSetupError.empty() && !post.bDone) return false;
    result = cResult();
    result.bDone = true;
    // A failed setup may have no easy handle, so it is answered before anything asks libcurl about
    // the transfer.
    if (!post.strSetupError.empty()) {
        result.bError = true;
        result.strError = post.strSetupError;
    } else if (post.bTooLarge || post.code == CURLE_FILESIZE_EXCEEDED) {
        result.bError = true;
        result.strError = tooLargeError();
        engine::Log::Error("web: " + result.strError);
    } else if (post.code != CURLE_OK) {
        result.bError = true;
        result.strError = post.errorBuffer[0] != '\0' ? post.errorBuffer : curl_easy_strerror(post.code);
    } else {
        long status = 0;
        curl_easy_getinfo(post.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < 200 || status >= 300) {
            result.bError = true;
            result.strError = "HTTP " + std::to_string(status);
        }
        // The body is handed over even with an HTTP error status, so a caller can read what the
        // server said.
        result.strBody = std::move(post.strBody);
    }
    // This destroys the entry that post refers to, so nothing may use post afterwards. Later polls
    // of this id return false.
    Cancel(id);
    return true;
}

void QJNetwork_CurlClient::Cancel(uint64_t id) {
    auto it = m_posts.find(id);
    if (it == m_posts.end()) return;
    if (it->second->easy != nullptr) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), it->second->easy);
        curl_easy_cleanup(it->second->easy);
    }
    m_posts.erase(it);
}
