#pragma once
// Text to number in the invariant form every stored text uses, whatever the device's conventions.
// Integers: white space around, one optional sign, decimal digits; out of range fails; an unsigned
// type takes "-0" but no other negative value. Float and double: white space around, a sign, digits
// with "," group separators after the first digit, a "." fraction and an exponent, or exactly
// "Infinity", "-Infinity" or "NaN"; a value beyond the type's range fails (no hex, no "inf").
// Every failure sets the result to 0 (false for bool) and returns false; nothing is logged here.

#include <cstdint>
#include <string_view>

class ZBParse {
public:
    static bool TryParseInt32(std::string_view text, int32_t& result);
    static bool TryParseUInt32(std::string_view text, uint32_t& result);
    static bool TryParseInt64(std::string_view text, int64_t& result);
    static bool TryParseUInt64(std::string_view text, uint64_t& result);
    static bool TryParseDouble(std::string_view text, double& result);
    static bool TryParseFloat(std::string_view text, float& result);
    // "true" or "false" in any letter case, white space around allowed.
    static bool TryParseBool(std::string_view text, bool& result);

    // The white space that the number parsers skip: tab to carriage return, and the blank.
    static bool IsNumberWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
};
