/*
 * Reads loosely typed request fields, builds parts of the reply and keeps gem changes together
 * with their ledger entries. Int, UInt, Text and Bool accept a field in several JSON types and
 * fall back quietly when it is absent. ParseObject parses a text only after shallow has limited
 * its nesting.
 */
#include "server/QJServer_Context.h"

#include <charconv>
#include <ctime>

int64_t QJServer_Context::Int(const char* key, int64_t lDefault) const {
    auto it = req.find(key);
    if (it == req.end()) return lDefault;
    // Values above the int64_t range become negative here, and UInt casts them back:
    // 18446744073709551615 passes as -1 and comes out unchanged.
    if (it->is_number_unsigned()) return static_cast<int64_t>(it->get<uint64_t>());
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_number_float()) return static_cast<int64_t>(it->get<double>());
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        int64_t v = 0;
        // Parsing stops at the first other character, so "12abc" gives 12. A number too large for
        // int64_t fails here and is tried again as unsigned.
        if (std::from_chars(s.data(), s.data() + s.size(), v).ec == std::errc()) return v;
        uint64_t u = 0;
        if (std::from_chars(s.data(), s.data() + s.size(), u).ec == std::errc())
            return static_cast<int64_t>(u);
    }
    return lDefault;
}

uint64_t QJServer_Context::UInt(const char* key, uint64_t ulDefault) const {
    return static_cast<uint64_t>(Int(key, static_cast<int64_t>(ulDefault)));
}

std::string QJServer_Context::Text(const char* key) const {
    auto it = req.find(key);
    if (it == req.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // The number 5 becomes "5" and a null becomes "null".
    return it->dump();
}

bool QJServer_Context::Bool(const char* key) const {
    auto it = req.find(key);
    if (it == req.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_string()) return *it == "1" || *it == "true" || *it == "True";
    if (it->is_number()) return it->get<double>() != 0;
    return false;
}

bool QJServer_Context::CheckPrice(const char* key, int64_t lSent, int64_t lExpected) {
    if (lSent == lExpected) return true;
    // The mismatch is only noted; the caller decides what to refuse.
    priceFaults.push_back(std::string("\"") + key + "\" is " + std::to_string(lSent) + ", the price is " +
                          std::to_string(lExpected));
    return false;
}

std::string QJServer_Context::IsoTime(int64_t lUnix) {
    const time_t t = static_cast<time_t>(lUnix);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof(buf), "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

void QJServer_Context::Refuse(const char* flag, const char* codeKey, int64_t code) {
    reply[flag] = false;
    reply[codeKey] = code;
}

void QJServer_Context::SpendGems(int64_t price) {
    // The balance is not checked here, so the caller must do it first. A price of 0 leaves no
    // ledger entry.
    acc.gem -= price;
    if (price != 0) acc.Ledger(db, Text("command"), -price, lNow);
}

void QJServer_Context::AddGems(int64_t amount) {
    acc.gem += amount;
    if (amount != 0) acc.Ledger(db, Text("command"), amount, lNow);
}

void QJServer_Context::AddTotals() {
    reply["totalGem"] = acc.gem;
    reply["totalPignose"] = acc.pignose;
}

namespace {
// Nesting deeper than any request or save has; deeper texts are refused before they are parsed,
// since printing or comparing them would recurse that deep.
constexpr int kMaxDepth = 64;

bool shallow(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string and the
            // brackets after it stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 64 open levels pass and the 65th is refused.
            if (++depth > kMaxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

QJServer_Context::Json QJServer_Context::ParseObject(const std::string& text) {
    if (!shallow(text)) return Json();
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception; that is no object, so it ends as null, as an array or a bare number does.
    Json j = Json::parse(text, nullptr, false);
    return j.is_object() ? j : Json();
}
