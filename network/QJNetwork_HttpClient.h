#pragma once
// The form post the transport needs, as a seam: the game uses libcurl (QJNetwork_CurlClient),
// tests replace it with a scripted fake driven frame by frame.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QJNetwork_HttpClient {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    struct cResult {
        bool bDone = false;
        bool bError = false;  // a transport error (no connection, refused certificate, HTTP error)
        std::string strError;
        std::string strBody;
    };

    virtual ~QJNetwork_HttpClient() = default;
    // Starts a form post (fields urlencoded in this order); the id names it in Poll and Cancel.
    virtual uint64_t StartPost(const std::string& strURL, const Form& form) = 0;
    // Called once a frame; fills the result and answers true once the post is done (then the id
    // is forgotten).
    virtual bool Poll(uint64_t id, cResult& result) = 0;
    // Abandons a post (time-out); a late answer is never reported.
    virtual void Cancel(uint64_t id) = 0;
};
