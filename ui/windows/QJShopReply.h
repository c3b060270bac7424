#pragma once
// Optional keys of the store's and the pig shop's replies. A missing key changes nothing and logs
// nothing; a key present with the wrong type is one logged error (naming the reply and the key)
// and reads as missing, so a broken reply is dropped field by field instead of trusted.

#include <cstdint>
#include <string>

#include "network/QJNetwork_Reply.h"

class QJShopReply {
public:
    using Dict = QJNetwork_Reply::Dict;

    static bool Bool(const Dict& d, const char* key, bool& out, const char* szReply);
    static bool Int(const Dict& d, const char* key, int64_t& out, const char* szReply);
    static bool Double(const Dict& d, const char* key, double& out, const char* szReply);
    static bool Text(const Dict& d, const char* key, std::string& out, const char* szReply);
    // The list or dictionary under the key, or null (a value of another type is logged).
    static const Dict* List(const Dict& d, const char* key, const char* szReply);
    static const Dict* Object(const Dict& d, const char* key, const char* szReply);
    // One error line for a reply that is not what its reader expects.
    static void Error(const char* szReply, const std::string& strWhat);
};
