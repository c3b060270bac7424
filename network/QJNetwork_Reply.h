#pragma once
// The decoded reply dictionary of a server command and its typed accessors.
//
// A reply is nlohmann::ordered_json: objects keep the server's key order, because several fillers
// iterate a dictionary and multiply factors in that order.
//
// Integers arrive as signed 64-bit values (the decoder keeps values above 2^63 - 1 as unsigned):
// - GetInt64: the signed value; an unsigned value above 2^63 - 1 keeps its bits (wraps).
// - GetUInt64: the 64 bits unchanged: doll ids up to 2^64 - 1 as sent, -1 as 2^64 - 1.
// - GetUInt32, GetInt32: the low 32 bits of the 64-bit value (the wire rule of 32-bit fields).
// - GetUInt32Saturated, GetInt32Saturated: clamped to the 32-bit range instead; use them only where
//   a wrapped value would be plainly wrong (counts, totals) and say so at the call.
// GetDouble takes integers and floats; GetBool only booleans; GetString only texts.
//
// Every Get takes a default and returns it when the dictionary is not an object, the key is missing
// or the value has another type (null included). Such a fault is logged as an error once per call
// site and key, so a reply read every second does not flood the log. Read optional keys through
// Has (or the Find variants, which never log) first.
//
// Value conversions (AsInt64, ...) apply the same rules to a list element and report success
// without logging; the caller logs its own fixed text.
//
// Debug dump: DebugDump writes the reply's text form (keys in order, nested dictionaries and lists
// indented) at info level, only while SetDebugLogging(true) is on; when it is off the call is a
// single test and builds nothing. Session texts and cipher keys ("session", "secretKey", "s",
// "guestID", "IV", "key") are shown as "[hidden]" at every depth.

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class QJNetwork_Reply {
public:
    using Dict = nlohmann::ordered_json;

    static bool Has(const Dict& dict, std::string_view key);
    // True when the key is present with a null value.
    static bool IsNull(const Dict& dict, std::string_view key);

    static int64_t GetInt64(const Dict& dict, std::string_view key, int64_t lDefault = 0,
                            std::source_location loc = std::source_location::current());
    static uint64_t GetUInt64(const Dict& dict, std::string_view key, uint64_t ulDefault = 0,
                              std::source_location loc = std::source_location::current());
    static uint32_t GetUInt32(const Dict& dict, std::string_view key, uint32_t uiDefault = 0,
                              std::source_location loc = std::source_location::current());
    static int32_t GetInt32(const Dict& dict, std::string_view key, int32_t nDefault = 0,
                            std::source_location loc = std::source_location::current());
    static uint32_t GetUInt32Saturated(const Dict& dict, std::string_view key, uint32_t uiDefault = 0,
                                       std::source_location loc = std::source_location::current());
    static int32_t GetInt32Saturated(const Dict& dict, std::string_view key, int32_t nDefault = 0,
                                     std::source_location loc = std::source_location::current());
    static double GetDouble(const Dict& dict, std::string_view key, double dDefault = 0.0,
                            std::source_location loc = std::source_location::current());
    static bool GetBool(const Dict& dict, std::string_view key, bool bDefault = false,
                        std::source_location loc = std::source_location::current());
    static std::string GetString(const Dict& dict, std::string_view key, std::string strDefault = {},
                                 std::source_location loc = std::source_location::current());
    // The list or dictionary under the key, or an empty one (never null).
    static const Dict& GetList(const Dict& dict, std::string_view key,
                               std::source_location loc = std::source_location::current());
    static const Dict& GetDict(const Dict& dict, std::string_view key,
                               std::source_location loc = std::source_location::current());
    // The same for optional keys: null when absent or of another type, nothing logged.
    static const Dict* FindList(const Dict& dict, std::string_view key);
    static const Dict* FindDict(const Dict& dict, std::string_view key);

    // One value (a list element, a dictionary entry being iterated).
    static bool AsInt64(const Dict& value, int64_t& lOut);
    static bool AsUInt64(const Dict& value, uint64_t& ulOut);
    static bool AsUInt32(const Dict& value, uint32_t& uiOut);  // low 32 bits
    static bool AsDouble(const Dict& value, double& dOut);

    // Logs "text" once per call site and key (the accessors use it for their faults).
    static void LogErrorOnce(std::string_view key, const std::string& strText,
                             std::source_location loc = std::source_location::current());
    // Tests start from a clean slate.
    static void ForgetLoggedErrors();

    static void SetDebugLogging(bool bOn) { s_bDebugLogging = bOn; }
    static bool DebugLogging() { return s_bDebugLogging; }
    // Logs the reply's text form with the hidden keys masked; nothing at all while debug logging is off.
    static void DebugDump(const Dict& dict) {
        if (s_bDebugLogging) debugDump(dict);
    }
    // The text form (indent, then "key : value" per entry, entries after the first on new lines).
    static std::string ToDebugText(const std::string& strIndent, const Dict& dict);
    static bool IsHiddenKey(std::string_view key);

private:
    static void debugDump(const Dict& dict);
    static std::string valueText(const std::string& strIndent, const Dict& value);

    static bool s_bDebugLogging;
};
