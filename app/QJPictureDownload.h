#pragma once
// Downloads a notice picture over http(s) without blocking the frame: libcurl's multi interface,
// polled once a frame, certificates and host names always verified, only http and https (also
// on redirects), a size limit and a time-out. One download at a time is all the notices need.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"

class QJPictureDownload : public engine::Component {
public:
    using Done = std::function<void(bool bSuccess, const std::string& bytes, const std::string& error)>;
    static constexpr long kTimeoutSeconds = 30;

    // The downloader on the kept network object.
    static QJPictureDownload& GetOrCreate();

    // Starts the download (an earlier one is abandoned without its answer).
    void Get(const std::string& strURL, size_t maxBytes, Done done);
    void Cancel();

    ~QJPictureDownload() override;
    void Update(float dt) override;
    static void Bind(engine::Binder<QJPictureDownload>&) {}

    // Filled by libcurl's write callback.
    std::string m_body;
    size_t m_maxBytes = 0;
    bool m_bTooLarge = false;

private:
    void* m_multi = nullptr;
    void* m_easy = nullptr;
    Done m_done;
};
