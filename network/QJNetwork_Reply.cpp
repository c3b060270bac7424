/*
 * Reads typed values out of a decoded JSON reply, so that a missing or mistyped field costs a
 * logged error and a default. A Get call looks its key up through findLogged and then converts:
 * the scalar ones share getValue and a small conversion function, while texts, lists and
 * dictionaries are checked in place. Faults end in LogErrorOnce, which remembers call site and key
 * in one process-wide set, so the caller's source_location has to be passed down unchanged. The
 * last part renders a reply as indented text, masking session and cipher keys on the way.
 */
#include "network/QJNetwork_Reply.h"

#include <array>
#include <limits>
#include <string>
#include <unordered_set>

#include "engine/Log.h"

bool QJNetwork_Reply::s_bDebugLogging = false;

namespace {

using Dict = QJNetwork_Reply::Dict;

// A function-local static is built on first use, so the accessors also work while other statics
// are still being initialized.
std::unordered_set<std::string>& loggedFaults() {
    static std::unordered_set<std::string> set;
    return set;
}

// GetList returns a reference, so its fallback has to be a lasting object; a temporary would
// dangle in the caller.
const Dict& emptyList() {
    static const Dict list = Dict::array();
    return list;
}

const Dict& emptyDict() {
    static const Dict dict = Dict::object();
    return dict;
}

// The value under the key, or null (logging the missing key or a dictionary that is none).
const Dict* findLogged(const Dict& dict, std::string_view key, std::source_location loc) {
    if (!dict.is_object()) {
        QJNetwork_Reply::LogErrorOnce(
            key, "QJNetwork_Reply error : no dictionary to read [" + std::string(key) + "]", loc);
        return nullptr;
    }
    auto it = dict.find(key);
    if (it == dict.end()) {
        QJNetwork_Reply::LogErrorOnce(key, "QJNetwork_Reply error : missing [" + std::string(key) + "]", loc);
        return nullptr;
    }
    return &*it;
}

// type_name() says "number" for integers and floats alike, so 1.5 under an integer key logs "is
// number, expected integer".
void logWrongType(std::string_view key, const Dict& value, const char* szWanted, std::source_location loc) {
    QJNetwork_Reply::LogErrorOnce(key,
                                  "QJNetwork_Reply error : [" + std::string(key) + "] is " +
                                      value.type_name() + ", expected " + szWanted,
                                  loc);
}

// Shared path of the scalar Get calls: look up, convert, or fall back to def. conv returns false
// when the type does not fit, and whatever it left in out is then dropped.
template <typename T, typename Conv>
T getValue(const Dict& dict, std::string_view key, T def, const char* szWanted, std::source_location loc,
           Conv conv) {
    const Dict* value = findLogged(dict, key, loc);
    if (value == nullptr) return def;
    T out{};
    if (!conv(*value, out)) {
        logWrongType(key, *value, szWanted, loc);
        return def;
    }
    return out;
}

}  // namespace

// A null value counts as present, so a Get after Has still logs a type fault on it; ask IsNull as
// well where a key may hold null.
bool QJNetwork_Reply::Has(const Dict& dict, std::string_view key) {
    return dict.is_object() && dict.find(key) != dict.end();
}

bool QJNetwork_Reply::IsNull(const Dict& dict, std::string_view key) {
    if (!dict.is_object()) return false;
    auto it = dict.find(key);
    return it != dict.end() && it->is_null();
}

// The JSON parser stores non-negative whole numbers as unsigned and negative ones as signed, and
// is_number_integer is true for both. Floats are refused, so 3.0 is no integer here.
bool QJNetwork_Reply::AsInt64(const Dict& value, int64_t& lOut) {
    if (value.is_number_unsigned()) {
        lOut = static_cast<int64_t>(value.get<uint64_t>());
        return true;
    }
    if (value.is_number_integer()) {
        lOut = value.get<int64_t>();
        return true;
    }
    return false;
}

bool QJNetwork_Reply::AsUInt64(const Dict& value, uint64_t& ulOut) {
    if (value.is_number_unsigned()) {
        ulOut = value.get<uint64_t>();
        return true;
    }
    if (value.is_number_integer()) {
        ulOut = static_cast<uint64_t>(value.get<int64_t>());
        return true;
    }
    return false;
}

// Cuts after the 64-bit read without reporting a range fault: 4294967301 (2^32 + 5) gives 5, and
// -1 gives 4294967295.
bool QJNetwork_Reply::AsUInt32(const Dict& value, uint32_t& uiOut) {
    uint64_t ul = 0;
    if (!AsUInt64(value, ul)) return false;
    uiOut = static_cast<uint32_t>(ul);
    return true;
}

bool QJNetwork_Reply::AsDouble(const Dict& value, double& dOut) {
    if (!value.is_number()) return false;
    dOut = value.get<double>();
    return true;
}

int64_t QJNetwork_Reply::GetInt64(const Dict& dict, std::string_view key, int64_t lDefault,
                                  std::source_location loc) {
    return getValue<int64_t>(dict, key, lDefault, "integer", loc, AsInt64);
}

uint64_t QJNetwork_Reply::GetUInt64(const Dict& dict, std::string_view key, uint64_t ulDefault,
                                    std::source_location loc) {
    return getValue<uint64_t>(dict, key, ulDefault, "integer", loc, AsUInt64);
}

uint32_t QJNetwork_Reply::GetUInt32(const Dict& dict, std::string_view key, uint32_t uiDefault,
                                    std::source_location loc) {
    return getValue<uint32_t>(dict, key, uiDefault, "integer", loc, AsUInt32);
}

int32_t QJNetwork_Reply::GetInt32(const Dict& dict, std::string_view key, int32_t nDefault,
                                  std::source_location loc) {
    // Goes through uint32_t to take the low 32 bits and then rereads them as signed: 4294967295
    // gives -1, 2147483648 gives -2147483648.
    return getValue<int32_t>(dict, key, nDefault, "integer", loc, [](const Dict& v, int32_t& out) {
        uint64_t ul = 0;
        if (!AsUInt64(v, ul)) return false;
        out = static_cast<int32_t>(static_cast<uint32_t>(ul));
        return true;
    });
}

uint32_t QJNetwork_Reply::GetUInt32Saturated(const Dict& dict, std::string_view key, uint32_t uiDefault,
                                             std::source_location loc) {
    return getValue<uint32_t>(dict, key, uiDefault, "integer", loc, [](const Dict& v, uint32_t& out) {
        // Unsigned has to be tested first: 2^63 read as int64_t would turn negative and clamp to 0
        // instead of the maximum. 5000000000 gives 4294967295 here, where GetUInt32 gives
        // 705032704.
        if (v.is_number_unsigned()) {
            const uint64_t ul = v.get<uint64_t>();
            out = ul > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                            : static_cast<uint32_t>(ul);
            return true;
        }
        if (!v.is_number_integer()) return false;
        const int64_t l = v.get<int64_t>();
        if (l < 0) {
            out = 0;
        } else if (l > static_cast<int64_t>(std::numeric_limits<uint32_t>::max())) {
            out = std::numeric_limits<uint32_t>::max();
        } else {
            out = static_cast<uint32_t>(l);
        }
        return true;
    });
}

int32_t QJNetwork_Reply::GetInt32Saturated(const Dict& dict, std::string_view key, int32_t nDefault,
                                           std::source_location loc) {
    return getValue<int32_t>(dict, key, nDefault, "integer", loc, [](const Dict& v, int32_t& out) {
        // Compared as unsigned before narrowing: 3000000000 gives 2147483647, where GetInt32 gives
        // -1294967296.
        if (v.is_number_unsigned()) {
            const uint64_t ul = v.get<uint64_t>();
            out = ul > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                      ? std::numeric_limits<int32_t>::max()
                      : static_cast<int32_t>(ul);
            return true;
        }
        if (!v.is_number_integer()) return false;
        const int64_t l = v.get<int64_t>();
        if (l < std::numeric_limits<int32_t>::min()) {
            out = std::numeric_limits<int32_t>::min();
        } else if (l > std::numeric_limits<int32_t>::max()) {
            out = std::numeric_limits<int32_t>::max();
        } else {
            out = static_cast<int32_t>(l);
        }
        return true;
    });
}

double QJNetwork_Reply::GetDouble(const Dict& dict, std::string_view key, double dDefault,
                                  std::source_location loc) {
    return getValue<double>(dict, key, dDefault, "number", loc, AsDouble);
}

bool QJNetwork_Reply::GetBool(const Dict& dict, std::string_view key, bool bDefault,
                              std::source_location loc) {
    // Nothing is converted: 1 or "true" logs a fault and gives the default.
    return getValue<bool>(dict, key, bDefault, "boolean", loc, [](const Dict& v, bool& out) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
        return true;
    });
}

std::string QJNetwork_Reply::GetString(const Dict& dict, std::string_view key, std::string strDefault,
                                       std::source_location loc) {
    const Dict* value = findLogged(dict, key, loc);
    if (value == nullptr) return strDefault;
    if (!value->is_string()) {
        logWrongType(key, *value, "string", loc);
        return strDefault;
    }
    return value->get<std::string>();
}

// The result refers into dict or to the shared empty list. Use it only while dict lives unchanged;
// it can be iterated without a test.
const Dict& QJNetwork_Reply::GetList(const Dict& dict, std::string_view key, std::source_location loc) {
    const Dict* value = findLogged(dict, key, loc);
    if (value == nullptr) return emptyList();
    if (!value->is_array()) {
        logWrongType(key, *value, "array", loc);
        return emptyList();
    }
    return *value;
}

const Dict& QJNetwork_Reply::GetDict(const Dict& dict, std::string_view key, std::source_location loc) {
    const Dict* value = findLogged(dict, key, loc);
    if (value == nullptr) return emptyDict();
    if (!value->is_object()) {
        logWrongType(key, *value, "object", loc);
        return emptyDict();
    }
    return *value;
}

// The pointer leads into dict, so it must not be kept beyond dict's life or across a change to it.
const Dict* QJNetwork_Reply::FindList(const Dict& dict, std::string_view key) {
    if (!dict.is_object()) return nullptr;
    auto it = dict.find(key);
    return it != dict.end() && it->is_array() ? &*it : nullptr;
}

const Dict* QJNetwork_Reply::FindDict(const Dict& dict, std::string_view key) {
    if (!dict.is_object()) return nullptr;
    auto it = dict.find(key);
    return it != dict.end() && it->is_object() ? &*it : nullptr;
}

void QJNetwork_Reply::LogErrorOnce(std::string_view key, const std::string& strText,
                                   std::source_location loc) {
    // Site and key identify a fault, not its text, as in "file:120:9:gold". The column keeps two
    // reads on one line apart. A site that first misses a key and later finds it with a wrong type
    // logs only the first fault.
    std::string id = loc.file_name();
    id += ':';
    id += std::to_string(loc.line());
    id += ':';
    id += std::to_string(loc.column());
    id += ':';
    id += key;
    if (!loggedFaults().insert(std::move(id)).second) return;
    engine::Log::Error(strText);
}

void QJNetwork_Reply::ForgetLoggedErrors() { loggedFaults().clear(); }

bool QJNetwork_Reply::IsHiddenKey(std::string_view key) {
    // Names match exactly, including case. A new reply field that carries session or cipher
    // material has to be added here, or the dump prints it.
    static constexpr std::array<std::string_view, 6> kHidden = {"session", "secretKey", "s",
                                                                "guestID", "IV",        "key"};
    for (std::string_view hidden : kHidden) {
        if (key == hidden) return true;
    }
    return false;
}

void QJNetwork_Reply::debugDump(const Dict& dict) { engine::Log::Info(ToDebugText("", dict)); }

// With an empty indent, {"a":1,"b":{"c":2}} gives the three lines "a : 1", "b : " and "   c : 2".
std::string QJNetwork_Reply::ToDebugText(const std::string& strIndent, const Dict& dict) {
    std::string text = strIndent;
    if (!dict.is_object()) return text + valueText(strIndent, dict);
    bool bFirst = true;
    for (auto it = dict.begin(); it != dict.end(); ++it) {
        if (!bFirst) {
            text += '\n';
            text += strIndent;
        }
        bFirst = false;
        text += it.key();
        text += " : ";
        // Masked before the value is looked at, so an object or list under a hidden key is hidden
        // whole.
        text += IsHiddenKey(it.key()) ? std::string("[hidden]") : valueText(strIndent, it.value());
    }
    return text;
}

std::string QJNetwork_Reply::valueText(const std::string& strIndent, const Dict& value) {
    switch (value.type()) {
        case Dict::value_t::object:
            // Calls back into ToDebugText three spaces deeper, which is what carries the masking
            // to nested dictionaries.
            return "\n" + ToDebugText(strIndent + "   ", value);
        case Dict::value_t::array: {
            std::string text;
            // [1,2] gives two lines, "  [list] 1" and "  [list] 2"; an empty list adds nothing.
            // Objects among the elements pass through ToDebugText and are masked as well.
            for (const Dict& element : value) {
                text += '\n';
                text += strIndent;
                text += "  [list] ";
                text += valueText(strIndent + "   ", element);
            }
            return text;
        }
        case Dict::value_t::string:
            return value.get<std::string>();
        case Dict::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case Dict::value_t::number_integer:
            return std::to_string(value.get<int64_t>());
        case Dict::value_t::number_unsigned:
            return std::to_string(value.get<uint64_t>());
        case Dict::value_t::number_float:
            return value.dump();
        // Null ends here, as do binary values.
        default:
            return "[Type unknown]";
    }
}
