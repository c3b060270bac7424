#pragma once
// Names of enum members, for the tables' enum cells and for texts built from member names. An enum
// type opts in by declaring, beside it (found by argument-dependent lookup, so a friend function in
// the enclosing class works for a nested enum):
//     std::span<const ZBEnumEntry> ZBEnumEntries(eMyEnum);
// The ZB_ENUM_ENTRIES macro writes that function from a list of { "name", value } pairs.

#include <concepts>
#include <span>
#include <string>
#include <string_view>

struct ZBEnumEntry {
    std::string_view name;
    int value;
};

template <typename T>
concept ZBNamedEnum = std::is_enum_v<T> && requires(T t) {
    { ZBEnumEntries(t) } -> std::convertible_to<std::span<const ZBEnumEntry>>;
};

class ZBEnum {
public:
    // The runtime's enum parse: blanks around ignored; a member name (letter case ignored when asked);
    // or a decimal number, optionally signed, taken as the value itself even when no member has it.
    static bool TryParse(std::span<const ZBEnumEntry> entries, std::string_view text, bool ignoreCase,
                         int& result);
    // The first member with the value, or its decimal digits when none has it.
    static std::string Name(std::span<const ZBEnumEntry> entries, int value);
    // A member name matched exactly, letter case included; no numbers.
    static bool FindExact(std::span<const ZBEnumEntry> entries, std::string_view name, int& result);

    template <ZBNamedEnum T>
    static bool TryParse(std::string_view text, bool ignoreCase, T& result) {
        int v = 0;
        bool ok = TryParse(ZBEnumEntries(T{}), text, ignoreCase, v);
        result = static_cast<T>(v);
        return ok;
    }
    template <ZBNamedEnum T>
    static std::string Name(T value) {
        return Name(ZBEnumEntries(T{}), static_cast<int>(value));
    }
};

// Inside the class that holds a nested enum:
//     ZB_ENUM_ENTRIES(eStatBonusType, {"ATK", 0}, {"ASPD", 1})
#define ZB_ENUM_ENTRIES(EnumType, ...)                            \
    friend std::span<const ZBEnumEntry> ZBEnumEntries(EnumType) { \
        static constexpr ZBEnumEntry kEntries[] = {__VA_ARGS__};  \
        return std::span<const ZBEnumEntry>(kEntries);            \
    }
// Beside an enum at namespace scope.
#define ZB_ENUM_ENTRIES_AT_NAMESPACE(EnumType, ...)               \
    inline std::span<const ZBEnumEntry> ZBEnumEntries(EnumType) { \
        static constexpr ZBEnumEntry kEntries[] = {__VA_ARGS__};  \
        return std::span<const ZBEnumEntry>(kEntries);            \
    }
