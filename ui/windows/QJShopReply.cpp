/*
 * Pulls single keys out of a parsed JSON reply and reports whether a usable value was found. Each
 * reader asks present for the value, leaves quietly when there is none, then checks the type and
 * hands a mismatch to wrongType, which logs through Error. Nothing is kept between calls.
 */
#include "ui/windows/QJShopReply.h"

#include "engine/Log.h"

namespace {

// The result points into d, so it is usable only while d lives unchanged. A d that is no object
// reads as having no keys at all, without a log line. A key holding JSON null does count as
// present, so Bool, Text, List and Object log it as a wrong type.
const QJShopReply::Dict* present(const QJShopReply::Dict& d, const char* key) {
    if (!d.is_object()) return nullptr;
    auto it = d.find(key);
    return it == d.end() ? nullptr : &*it;
}

// Returns false in every case, which lets a reader log and fail in one statement.
bool wrongType(const char* szReply, const char* key) {
    QJShopReply::Error(szReply, std::string("'") + key + "' has the wrong type");
    return false;
}

}  // namespace

void QJShopReply::Error(const char* szReply, const std::string& strWhat) {
    engine::Log::Error(std::string(szReply) + " reply error : " + strWhat);
}

bool QJShopReply::Bool(const Dict& d, const char* key, bool& out, const char* szReply) {
    const Dict* v = present(d, key);
    if (v == nullptr) return false;
    if (!v->is_boolean()) return wrongType(szReply, key);
    // Written only after the type check, so a default the caller put in out survives a failed
    // read.
    out = v->get<bool>();
    return true;
}

bool QJShopReply::Int(const Dict& d, const char* key, int64_t& out, const char* szReply) {
    const Dict* v = present(d, key);
    if (v == nullptr) return false;
    if (!QJNetwork_Reply::AsInt64(*v, out)) return wrongType(szReply, key);
    return true;
}

bool QJShopReply::Double(const Dict& d, const char* key, double& out, const char* szReply) {
    const Dict* v = present(d, key);
    if (v == nullptr) return false;
    if (!QJNetwork_Reply::AsDouble(*v, out)) return wrongType(szReply, key);
    return true;
}

bool QJShopReply::Text(const Dict& d, const char* key, std::string& out, const char* szReply) {
    const Dict* v = present(d, key);
    if (v == nullptr) return false;
    if (!v->is_string()) return wrongType(szReply, key);
    out = v->get<std::string>();
    return true;
}

const QJShopReply::Dict* QJShopReply::List(const Dict& d, const char* key, const char* szReply) {
    const Dict* v = present(d, key);
    if (v == nullptr) return nullptr;
    // wrongType gives a bool, not a pointer; the comma drops it and yields null.
    if (!v->is_array()) return wrongType(szReply, key), nullptr;
    return v;
}

const QJShopReply::Dict* QJShopReply::Object(const Dict& d, const char* key, const char* szReply) {
    const Dict* v = present(d, key);
    if (v == nullptr) return nullptr;
    if (!v->is_object()) return wrongType(szReply, key), nullptr;
    return v;
}
