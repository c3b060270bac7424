/*
 * Turns text into numbers and bools, reporting failure through the return value and leaving a zero
 * or false result. The four integer parsers share one digit loop that yields a sign and a
 * magnitude, each passing its own limits and then applying the sign. The double parser first
 * copies the accepted characters into a plain string and hands that to the C library, and the
 * float parser narrows what the double parser gives.
 */
#include "framework/ZBParse.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "framework/ZBString.h"

namespace {

// Returns a view into the caller's text, so nothing is copied; text of white space alone gives an
// empty view.
std::string_view TrimNumberWhite(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && ZBParse::IsNumberWhite(s[b]))
        b++;
    while (e > b && ZBParse::IsNumberWhite(s[e - 1]))
        e--;
    return s.substr(b, e - b);
}

// Sign and magnitude of an integer text; false when it is not one or exceeds limit.
bool ParseInteger(std::string_view text, uint64_t limitPositive, uint64_t limitNegative, bool& negative,
                  uint64_t& magnitude) {
    std::string_view s = TrimNumberWhite(text);
    negative = false;
    magnitude = 0;
    size_t i = 0;
    // At most one sign is taken, so in "--5" the second sign reaches the digit loop and fails. A
    // lone sign fails on the next line.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= s.size()) return false;
    uint64_t limit = negative ? limitNegative : limitPositive;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c < '0' || c > '9') return false;
        uint64_t d = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so the magnitude cannot wrap. With limit 2147483647 and
        // magnitude 214748364, digit 7 passes because (limit - 7) / 10 is 214748364, while digit 8
        // gives 214748363 and fails. The first test keeps limit - d from wrapping when the limit
        // is 0.
        if (d > limit || magnitude > (limit - d) / 10) return false;
        magnitude = magnitude * 10 + d;
    }
    return true;
}

// Created on first use and kept for the life of the process, so later calls share it.
locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

}  // namespace

bool ZBParse::TryParseInt32(std::string_view text, int32_t& result) {
    bool neg;
    uint64_t m;
    result = 0;
    if (!ParseInteger(text, 2147483647ull, 2147483648ull, neg, m)) return false;
    // Negated in 64 bits because the magnitude 2147483648 of the lowest int has no positive
    // int32_t form.
    result = neg ? static_cast<int32_t>(-static_cast<int64_t>(m)) : static_cast<int32_t>(m);
    return true;
}

bool ZBParse::TryParseUInt32(std::string_view text, uint32_t& result) {
    bool neg;
    uint64_t m;
    result = 0;
    // A negative limit of 0 lets "-0" through and rejects "-1" at its first digit.
    if (!ParseInteger(text, 4294967295ull, 0, neg, m)) return false;
    result = static_cast<uint32_t>(m);
    return true;
}

bool ZBParse::TryParseInt64(std::string_view text, int64_t& result) {
    bool neg;
    uint64_t m;
    result = 0;
    if (!ParseInteger(text, 9223372036854775807ull, 9223372036854775808ull, neg, m)) return false;
    // Two's complement negation done unsigned: for 9223372036854775808 a signed negation would
    // overflow, while this gives the lowest int64_t.
    result = neg ? static_cast<int64_t>(~m + 1) : static_cast<int64_t>(m);
    return true;
}

bool ZBParse::TryParseUInt64(std::string_view text, uint64_t& result) {
    bool neg;
    uint64_t m;
    result = 0;
    if (!ParseInteger(text, 18446744073709551615ull, 0, neg, m)) return false;
    result = m;
    return true;
}

bool ZBParse::TryParseDouble(std::string_view text, double& result) {
    result = 0.0;
    std::string_view s = TrimNumberWhite(text);
    std::string clean;
    clean.reserve(s.size());
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') clean += '-';
        i++;
    }
    bool digits = false;
    bool ok = true;
    // Group widths are not checked: "1,234" and "12,34" both become "1234". A comma before the
    // first digit ends the loop, and the text then fails.
    while (i < s.size()) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            clean += c;
            digits = true;
        } else if (c == ',' && digits) {
            // a group separator: dropped
        } else {
            break;
        }
        i++;
    }
    // Digits on one side of the point are enough, so ".5" and "5." pass but "." does not.
    if (i < s.size() && s[i] == '.') {
        clean += '.';
        i++;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            clean += s[i++];
            digits = true;
        }
    }
    if (!digits) ok = false;
    // The exponent is added only once a digit is found in it. For "1e+" the index stays on the
    // "e", so the check for leftover text below rejects it.
    if (ok && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            while (j < s.size() && s[j] >= '0' && s[j] <= '9')
                exp += s[j++];
            clean += exp;
            i = j;
        }
    }
    if (ok && i != s.size()) ok = false;
    if (!ok) {
        std::string_view t = ZBString::TrimView(text);
        if (t == "Infinity") {
            result = HUGE_VAL;
            return true;
        }
        if (t == "-Infinity") {
            result = -HUGE_VAL;
            return true;
        }
        if (t == "NaN") {
            result = std::nan("");
            return true;
        }
        return false;
    }
    // The cleaned string holds only digits, a sign, a point and an exponent, so the library's hex
    // and "inf" forms cannot get in. The C locale fixes "." as the decimal point.
    double v = strtod_l(clean.c_str(), nullptr, CLocale());
    // Digits too large for a double, such as "1e400", come back infinite and fail; only the word
    // forms above may yield infinity.
    if (std::isinf(v)) return false;
    result = v;
    return true;
}

bool ZBParse::TryParseFloat(std::string_view text, float& result) {
    result = 0.0f;
    double d;
    if (!TryParseDouble(text, d)) return false;
    // Beyond the float range (past the rounding half-step above the largest float) fails; the cast
    // of such a value would be undefined.
    const double maxFloat = static_cast<double>(std::numeric_limits<float>::max());
    // Floats just below the maximum are 2^104 apart, so 2^103 is half a step. "3.4028235E+38" lies
    // slightly above the largest float but within that half step, and becomes the largest float.
    const double halfStep = std::ldexp(1.0, 103);
    if (!std::isinf(d) && !std::isnan(d) && std::fabs(d) >= maxFloat + halfStep) return false;
    if (!std::isinf(d) && !std::isnan(d) && std::fabs(d) > maxFloat) d = d < 0 ? -maxFloat : maxFloat;
    result = static_cast<float>(d);
    return true;
}

bool ZBParse::TryParseBool(std::string_view text, bool& result) {
    // Both "false" and a failed parse leave false here; only the return value tells them apart.
    result = false;
    std::string_view t = ZBString::TrimView(text);
    if (ZBString::EqualsIgnoreCase(t, "true")) {
        result = true;
        return true;
    }
    return ZBString::EqualsIgnoreCase(t, "false");
}
