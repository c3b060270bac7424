/*
 * Finds enum names and values by scanning an entry table from the front, so the earlier entry wins
 * when two share a name or a value. Both lookups set the result to 0 before searching, and a
 * failed one leaves it so.
 */
#include "framework/ZBEnum.h"

#include "framework/ZBParse.h"
#include "framework/ZBString.h"

bool ZBEnum::TryParse(std::span<const ZBEnumEntry> entries, std::string_view text, bool ignoreCase,
                      int& result) {
    result = 0;
    std::string_view t = ZBString::TrimView(text);
    if (t.empty()) return false;
    char c = t[0];
    // The first character alone picks the numeric path, so text starting with a digit or sign is
    // never tried as a name.
    if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
        int32_t v;
        if (!ZBParse::TryParseInt32(t, v)) return false;
        result = v;
        return true;
    }
    for (const ZBEnumEntry& e : entries) {
        if (ignoreCase ? ZBString::EqualsIgnoreCase(e.name, t) : e.name == t) {
            result = e.value;
            return true;
        }
    }
    return false;
}

std::string ZBEnum::Name(std::span<const ZBEnumEntry> entries, int value) {
    for (const ZBEnumEntry& e : entries) {
        if (e.value == value) return std::string(e.name);
    }
    return std::to_string(value);
}

bool ZBEnum::FindExact(std::span<const ZBEnumEntry> entries, std::string_view name, int& result) {
    result = 0;
    for (const ZBEnumEntry& e : entries) {
        if (e.name == name) {
            result = e.value;
            return true;
        }
    }
    return false;
}
