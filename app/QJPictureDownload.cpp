/*
 * Fetches one file at a time into memory, a step per frame. Get puts a fresh easy handle on a
 * multi handle that is made once and then reused, Update drives the transfer and delivers its
 * answer, and Cancel drops both handle and callback. onWrite runs inside curl_multi_perform, so it
 * shares Update's thread and the members need no lock.
 */
#include "app/QJPictureDownload.h"

#include <curl/curl.h>

#include "engine/World.h"

namespace {
size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<QJPictureDownload*>(user);
    const size_t n = size * count;
    // With a limit of 100 and 90 bytes held, a chunk of 20 is refused whole. libcurl reports the
    // short return only as a write error, so the flag keeps the real cause for Update.
    if (self->m_body.size() + n > self->m_maxBytes) {
        self->m_bTooLarge = true;
        return 0;  // aborts the transfer
    }
    self->m_body.append(data, n);
    return n;
}
}  // namespace

QJPictureDownload& QJPictureDownload::GetOrCreate() {
    return *engine::World::Current()->GetOrCreatePersistent<QJPictureDownload>("QJNetwork");
}

QJPictureDownload::~QJPictureDownload() {
    // The easy handle must leave the multi handle before that is cleaned up.
    Cancel();
    if (m_multi) curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

void QJPictureDownload::Cancel() {
    if (m_easy) {
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(m_easy));
        curl_easy_cleanup(static_cast<CURL*>(m_easy));
        m_easy = nullptr;
    }
    m_done = nullptr;
}

void QJPictureDownload::Get(const std::string& strURL, size_t maxBytes, Done done) {
    Cancel();
    if (!m_multi) m_multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    if (!m_multi || !easy) {
        if (easy) curl_easy_cleanup(easy);
        // This failure is answered inside Get itself; the other answers come later, from Update.
        if (done) done(false, {}, "the downloader could not start");
        return;
    }
    m_body.clear();
    m_maxBytes = maxBytes;
    m_bTooLarge = false;
    curl_easy_setopt(easy, CURLOPT_URL, strURL.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // A status of 400 or above fails the transfer, so an error page is not delivered as a picture.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Stops a download whose announced size is over the limit; onWrite catches those that announce
    // none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_multi_add_handle(static_cast<CURLM*>(m_multi), easy);
    m_easy = easy;
    m_done = std::move(done);
}

void QJPictureDownload::Update(float) {
    if (!m_easy) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(m_multi), &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(m_multi), &queued)) {
        if (msg->msg != CURLMSG_DONE || msg->easy_handle != m_easy) continue;
        // Copied now, because msg does not outlive the removal of its handle below.
        const CURLcode code = msg->data.result;
        // Callback, handle and body are all taken out of the members before done runs, since done
        // may call Get again and start the next download on this same object.
        Done done = std::move(m_done);
        m_done = nullptr;
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(m_easy));
        curl_easy_cleanup(static_cast<CURL*>(m_easy));
        m_easy = nullptr;
        std::string body = std::move(m_body);
        m_body.clear();
        if (!done) return;
        if (m_bTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            done(false, {}, "the picture is larger than allowed");
        } else if (code != CURLE_OK) {
            done(false, {}, curl_easy_strerror(code));
        } else {
            done(true, body, {});
        }
        return;
    }
}
