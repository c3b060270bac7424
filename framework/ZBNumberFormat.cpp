#include "framework/ZBNumberFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"

namespace {

// A number as decimal digits: value = 0.d1 d2 d3 ... × 10^scale (no trailing zeros kept), the form
// the original runtime rounded and formatted from.
struct Digits {
    char dig[48] = {};
    int scale = 0;
    bool negative = false;
    bool isNaN = false;
    bool isInf = false;
    int precision = 15;  // the digits the default "G" shows

    bool IsZero() const { return dig[0] == 0; }
};

void StripTrailingZeros(Digits& n) {
    int len = static_cast<int>(std::strlen(n.dig));
    while (len > 0 && n.dig[len - 1] == '0')
        n.dig[--len] = 0;
    if (len == 0) {
        n.scale = 0;
        n.negative = false;
    }
}

// The first precision significant digits of |v| (at most 17), rounded half away from zero on the
// exact binary value, as the runtime does: the C library rounds exact ties to even instead. A few
// digits beyond those kept show whether v can be a tie at all; only then is the exact expansion
// (at most 767 significant digits) written out to decide.
Digits FromDouble(double v, int precision) {
    precision = std::clamp(precision, 1, 17);
    Digits n;
    n.precision = precision;
    if (std::isnan(v)) {
        n.isNaN = true;
        return n;
    }
    if (std::isinf(v)) {
        n.isInf = true;
        n.negative = v < 0;
        return n;
    }
    if (v == 0.0) return n;
    n.negative = v < 0;
    constexpr int kExtra = 8;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision + kExtra - 1, std::fabs(v));
    // buf: d.ddddde[+-]xx
    char all[32] = {};
    int k = 0;
    const char* p = buf;
    for (; *p != 0 && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') all[k++] = *p;
    }
    int exp = 0;
    if (*p == 'e') exp = std::atoi(p + 1);
    bool up = all[precision] >= '5';
    bool maybeTie = all[precision] == '5';
    for (int i = precision + 1; i < k && maybeTie; ++i)
        maybeTie = all[i] == '0';
    if (maybeTie) {
        // The extra digits read 5000...: v lies within half their last place of a tie. The exact
        // digit decides (a tie goes up, away from zero; a value just below, rounded up into the
        // pattern, goes down). The kept digits are the same in both forms: a carry from the extra
        // digits stops at the 4 that became that 5.
        char exact[800];
        std::snprintf(exact, sizeof exact, "%.*e", 780, std::fabs(v));
        int j = 0;
        for (const char* q = exact; *q != 0 && *q != 'e'; ++q) {
            if (*q < '0' || *q > '9') continue;
            if (j++ == precision) {
                up = *q >= '5';
                break;
            }
        }
    }
    std::memcpy(n.dig, all, static_cast<size_t>(precision));
    n.dig[precision] = 0;
    if (up) {
        int i = precision - 1;
        while (i >= 0 && n.dig[i] == '9')
            n.dig[i--] = '0';
        if (i >= 0) {
            n.dig[i]++;
        } else {
            n.dig[0] = '1';
            exp++;
        }
    }
    n.scale = exp + 1;
    StripTrailingZeros(n);
    return n;
}

Digits FromUnsigned(uint64_t v, bool negative, int precision) {
    Digits n;
    n.precision = precision;
    if (v == 0) return n;
    char buf[32];
    int len = std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(v));
    std::memcpy(n.dig, buf, static_cast<size_t>(len) + 1);
    n.scale = len;
    n.negative = negative;
    StripTrailingZeros(n);
    n.scale = len;
    return n;
}

// Keeps pos digits, rounding half away from zero on the digit string; zero loses its sign.
void RoundNumber(Digits& n, int pos) {
    char* dig = n.dig;
    int i = 0;
    while (i < pos && dig[i] != 0)
        i++;
    if (i == pos && pos >= 0 && dig[i] >= '5') {
        while (i > 0 && dig[i - 1] == '9')
            i--;
        if (i > 0) {
            dig[i - 1]++;
        } else {
            n.scale++;
            dig[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && dig[i - 1] == '0')
            i--;
    }
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    dig[i] = 0;
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", minDigits, value);
    out += buf;
}

void FormatGeneral(std::string& out, Digits& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    const char* dig = n.dig;
    if (digPos > 0) {
        do {
            out += (*dig != 0) ? *dig++ : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (*dig != 0 || digPos < 0) {
        out += '.';
        while (digPos < 0) {
            out += '0';
            digPos++;
        }
        while (*dig != 0)
            out += *dig++;
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

void FormatFixed(std::string& out, const Digits& n, int maxDigits, bool groups) {
    int digPos = n.scale;
    const char* dig = n.dig;
    if (digPos > 0) {
        std::string intPart;
        do {
            intPart += (*dig != 0) ? *dig++ : '0';
        } while (--digPos > 0);
        if (groups) {
            size_t len = intPart.size();
            for (size_t i = 0; i < len; ++i) {
                out += intPart[i];
                size_t left = len - 1 - i;
                if (left > 0 && left % 3 == 0) out += ',';
            }
        } else {
            out += intPart;
        }
    } else {
        out += '0';
    }
    if (maxDigits > 0) {
        out += '.';
        if (digPos < 0 && maxDigits > 0) {
            int zeros = std::min(-digPos, maxDigits);
            out.append(static_cast<size_t>(zeros), '0');
            digPos += zeros;
            maxDigits -= zeros;
        }
        while (maxDigits > 0) {
            out += (*dig != 0) ? *dig++ : '0';
            maxDigits--;
        }
    }
}

void FormatScientific(std::string& out, const Digits& n, int maxDigits, char expChar) {
    const char* dig = n.dig;
    out += (*dig != 0) ? *dig++ : '0';
    if (maxDigits != 1) out += '.';
    while (--maxDigits > 0)
        out += (*dig != 0) ? *dig++ : '0';
    int e = n.dig[0] == 0 ? 0 : n.scale - 1;
    AppendExponent(out, e, expChar, 3, true);
}

// Standard format: one letter and up to two digits; otherwise 0 (custom).
char ParseStandard(std::string_view format, int& digits) {
    digits = -1;
    if (format.empty()) return 'G';
    char ch = format[0];
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return 0;
    size_t i = 1;
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        int v = format[i++] - '0';
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            v = v * 10 + (format[i++] - '0');
            if (v >= 10) break;
        }
        digits = v;
    }
    if (i != format.size()) return 0;
    return ch;
}

size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t i = 0;
    while (i < format.size()) {
        char ch = format[i++];
        if (ch == '\'' || ch == '"') {
            while (i < format.size() && format[i++] != ch) {
            }
        } else if (ch == '\\') {
            if (i < format.size()) i++;
        } else if (ch == ';') {
            if (--section != 0) continue;
            if (i < format.size() && format[i] != ';') return i;
            return 0;
        }
    }
    return 0;
}

bool SectionEnd(std::string_view format, size_t i) { return i >= format.size() || format[i] == ';'; }

std::string FormatCustom(Digits n, std::string_view format) {
    int digitCount, decimalPos, firstDigit, lastDigit, scaleAdjust, thousandPos, thousandCount;
    bool thousandSeps, scientific;
    size_t section = FindSection(format, n.IsZero() ? 2 : (n.negative ? 1 : 0));
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        size_t i = section;
        while (!SectionEnd(format, i)) {
            char ch = format[i++];
            switch (ch) {
                case '#':
                    digitCount++;
                    break;
                case '0':
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    digitCount++;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                thousandCount++;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (i < format.size() && format[i++] != ch) {
                    }
                    break;
                case '\\':
                    if (i < format.size()) i++;
                    break;
                case 'E':
                case 'e':
                    if (i < format.size() &&
                        (format[i] == '0' || ((format[i] == '+' || format[i] == '-') &&
                                              i + 1 < format.size() && format[i + 1] == '0'))) {
                        i++;
                        while (i < format.size() && format[i] == '0')
                            i++;
                        scientific = true;
                    }
                    break;
                default:
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!n.IsZero()) {
            n.scale += scaleAdjust;
            int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.IsZero()) {
                size_t s2 = FindSection(format, 2);
                if (s2 != section) {
                    section = s2;
                    continue;
                }
            }
        } else {
            n.scale = 0;
            n.negative = false;
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }

    std::string out;
    if (n.negative && section == 0) out += '-';
    bool decimalWritten = false;
    const char* dig = n.dig;
    auto groupAfter = [&](int pos) { return thousandSeps && pos > 1 && (pos - 1) % 3 == 0; };
    size_t i = section;
    while (!SectionEnd(format, i)) {
        char ch = format[i++];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += (*dig != 0) ? *dig++ : '0';
                if (groupAfter(digPos)) out += ',';
                digPos--;
                adjust--;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                if (adjust < 0) {
                    adjust++;
                    c = digPos <= firstDigit ? '0' : 0;
                } else {
                    c = (*dig != 0) ? *dig++ : (digPos > lastDigit ? '0' : 0);
                }
                if (c != 0) {
                    out += c;
                    if (groupAfter(digPos)) out += ',';
                }
                digPos--;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                if (lastDigit < 0 || (decimalPos < digitCount && *dig != 0)) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (i < format.size() && format[i] != ch)
                    out += format[i++];
                if (i < format.size()) i++;
                break;
            case '\\':
                if (i < format.size()) out += format[i++];
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int minDigits = 0;
                if (scientific) {
                    if (i < format.size() && format[i] == '0') {
                        minDigits++;
                    } else if (i + 1 < format.size() && format[i] == '+' && format[i + 1] == '0') {
                        positiveSign = true;
                    } else if (i + 1 < format.size() && format[i] == '-' && format[i + 1] == '0') {
                    } else {
                        out += ch;
                        break;
                    }
                    while (++i < format.size() && format[i] == '0')
                        minDigits++;
                    if (minDigits > 10) minDigits = 10;
                    int e = n.IsZero() ? 0 : n.scale - decimalPos;
                    AppendExponent(out, e, ch, minDigits, positiveSign);
                    scientific = false;
                } else {
                    out += ch;
                    if (i < format.size() && (format[i] == '+' || format[i] == '-')) out += format[i++];
                    while (i < format.size() && format[i] == '0')
                        out += format[i++];
                }
                break;
            }
            default:
                out += ch;
                break;
        }
    }
    return out;
}

void LogBadFormat(std::string_view format) {
    std::string msg = "ZBNumberFormat error : format is not valid for the value : ";
    msg += format;
    engine::Log::Error(msg);
}

// Everything but D and X, for any digits form.
std::string FormatDigits(Digits n, std::string_view format, bool isInteger) {
    if (n.isNaN) return "NaN";
    if (n.isInf) return n.negative ? "-Infinity" : "Infinity";
    int digits = -1;
    char fmt = ParseStandard(format, digits);
    if (fmt == 0) return FormatCustom(n, format);
    std::string out;
    switch (fmt) {
        case 'G':
        case 'g': {
            int maxDigits = digits < 1 ? n.precision : digits;
            RoundNumber(n, maxDigits);
            if (n.negative) out += '-';
            FormatGeneral(out, n, maxDigits, fmt == 'G' ? 'E' : 'e');
            return out;
        }
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            if (digits < 0) digits = 2;
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '-';
            FormatFixed(out, n, digits, fmt == 'N' || fmt == 'n');
            return out;
        }
        case 'E':
        case 'e': {
            if (digits < 0) digits = 6;
            digits++;
            RoundNumber(n, digits);
            if (n.negative) out += '-';
            FormatScientific(out, n, digits, fmt);
            return out;
        }
        case 'P':
        case 'p': {
            if (digits < 0) digits = 2;
            if (!n.IsZero()) n.scale += 2;
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '-';
            FormatFixed(out, n, digits, true);
            out += " %";
            return out;
        }
        default:
            break;
    }
    (void)isInteger;
    LogBadFormat(format);
    Digits d = n;
    RoundNumber(d, d.precision);
    if (d.negative) out += '-';
    FormatGeneral(out, d, d.precision, 'E');
    return out;
}

std::string FormatDouble(double value, int precision, std::string_view format) {
    int digits = -1;
    char fmt = ParseStandard(format, digits);
    if (fmt == 'R' || fmt == 'r') {
        std::string s = FormatDigits(FromDouble(value, precision), "G", false);
        if (precision == 15) {
            char* end = nullptr;
            if (std::isfinite(value) && std::strtod(s.c_str(), &end) != value) {
                return FormatDigits(FromDouble(value, 17), "G17", false);
            }
        } else if (std::isfinite(value) &&
                   static_cast<float>(std::strtod(s.c_str(), nullptr)) != static_cast<float>(value)) {
            return FormatDigits(FromDouble(value, 9), "G9", false);
        }
        return s;
    }
    if (fmt == 'D' || fmt == 'd' || fmt == 'X' || fmt == 'x') {
        LogBadFormat(format);
        return FormatDigits(FromDouble(value, precision), "G", false);
    }
    int p = precision;
    if (precision == 15) {
        if ((fmt == 'E' || fmt == 'e') && digits > 14) p = 17;
        if ((fmt == 'G' || fmt == 'g') && digits > 15) p = 17;
    } else {
        if ((fmt == 'E' || fmt == 'e') && digits > 6) p = 9;
        if ((fmt == 'G' || fmt == 'g') && digits > 7) p = 9;
    }
    Digits n = FromDouble(value, p);
    n.precision = precision;
    return FormatDigits(n, format, false);
}

std::string FormatInteger(uint64_t magnitude, bool negative, uint64_t twosComplement, int bits,
                          std::string_view format) {
    int digits = -1;
    char fmt = ParseStandard(format, digits);
    if (fmt == 'D' || fmt == 'd') {
        char buf[32];
        int len = std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(magnitude));
        std::string out;
        if (negative) out += '-';
        if (digits > len) out.append(static_cast<size_t>(digits - len), '0');
        out.append(buf, static_cast<size_t>(len));
        return out;
    }
    if (fmt == 'X' || fmt == 'x') {
        uint64_t v = twosComplement;
        if (bits < 64) v &= (uint64_t{1} << bits) - 1;
        char buf[32];
        int len =
            std::snprintf(buf, sizeof buf, fmt == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(v));
        std::string out;
        if (digits > len) out.append(static_cast<size_t>(digits - len), '0');
        out.append(buf, static_cast<size_t>(len));
        return out;
    }
    int precision = bits <= 32 ? 10 : (negative || bits < 64 ? 19 : 20);
    if (fmt == 'G' || fmt == 'g') {
        if (digits < 1) {
            // The plain decimal text; no rounding applies.
            char buf[32];
            std::snprintf(buf, sizeof buf, "%s%llu", negative ? "-" : "",
                          static_cast<unsigned long long>(magnitude));
            return buf;
        }
    }
    return FormatDigits(FromUnsigned(magnitude, negative, precision), format, true);
}

}  // namespace

namespace {

// 10^n for n in 0..308; the compiler rounds each literal correctly.
constexpr double kPowersOfTen[309] = {
    1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,
    1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,
    1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40,  1e41,  1e42,  1e43,  1e44,
    1e45,  1e46,  1e47,  1e48,  1e49,  1e50,  1e51,  1e52,  1e53,  1e54,  1e55,  1e56,  1e57,  1e58,  1e59,
    1e60,  1e61,  1e62,  1e63,  1e64,  1e65,  1e66,  1e67,  1e68,  1e69,  1e70,  1e71,  1e72,  1e73,  1e74,
    1e75,  1e76,  1e77,  1e78,  1e79,  1e80,  1e81,  1e82,  1e83,  1e84,  1e85,  1e86,  1e87,  1e88,  1e89,
    1e90,  1e91,  1e92,  1e93,  1e94,  1e95,  1e96,  1e97,  1e98,  1e99,  1e100, 1e101, 1e102, 1e103, 1e104,
    1e105, 1e106, 1e107, 1e108, 1e109, 1e110, 1e111, 1e112, 1e113, 1e114, 1e115, 1e116, 1e117, 1e118, 1e119,
    1e120, 1e121, 1e122, 1e123, 1e124, 1e125, 1e126, 1e127, 1e128, 1e129, 1e130, 1e131, 1e132, 1e133, 1e134,
    1e135, 1e136, 1e137, 1e138, 1e139, 1e140, 1e141, 1e142, 1e143, 1e144, 1e145, 1e146, 1e147, 1e148, 1e149,
    1e150, 1e151, 1e152, 1e153, 1e154, 1e155, 1e156, 1e157, 1e158, 1e159, 1e160, 1e161, 1e162, 1e163, 1e164,
    1e165, 1e166, 1e167, 1e168, 1e169, 1e170, 1e171, 1e172, 1e173, 1e174, 1e175, 1e176, 1e177, 1e178, 1e179,
    1e180, 1e181, 1e182, 1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189, 1e190, 1e191, 1e192, 1e193, 1e194,
    1e195, 1e196, 1e197, 1e198, 1e199, 1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207, 1e208, 1e209,
    1e210, 1e211, 1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219, 1e220, 1e221, 1e222, 1e223, 1e224,
    1e225, 1e226, 1e227, 1e228, 1e229, 1e230, 1e231, 1e232, 1e233, 1e234, 1e235, 1e236, 1e237, 1e238, 1e239,
    1e240, 1e241, 1e242, 1e243, 1e244, 1e245, 1e246, 1e247, 1e248, 1e249, 1e250, 1e251, 1e252, 1e253, 1e254,
    1e255, 1e256, 1e257, 1e258, 1e259, 1e260, 1e261, 1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269,
    1e270, 1e271, 1e272, 1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279, 1e280, 1e281, 1e282, 1e283, 1e284,
    1e285, 1e286, 1e287, 1e288, 1e289, 1e290, 1e291, 1e292, 1e293, 1e294, 1e295, 1e296, 1e297, 1e298, 1e299,
    1e300, 1e301, 1e302, 1e303, 1e304, 1e305, 1e306, 1e307, 1e308,
};

// 10^-n for n in 0..308, the same way.
constexpr double kInversePowersOfTen[309] = {
    1e-0,   1e-1,   1e-2,   1e-3,   1e-4,   1e-5,   1e-6,   1e-7,   1e-8,   1e-9,   1e-10,  1e-11,  1e-12,
    1e-13,  1e-14,  1e-15,  1e-16,  1e-17,  1e-18,  1e-19,  1e-20,  1e-21,  1e-22,  1e-23,  1e-24,  1e-25,
    1e-26,  1e-27,  1e-28,  1e-29,  1e-30,  1e-31,  1e-32,  1e-33,  1e-34,  1e-35,  1e-36,  1e-37,  1e-38,
    1e-39,  1e-40,  1e-41,  1e-42,  1e-43,  1e-44,  1e-45,  1e-46,  1e-47,  1e-48,  1e-49,  1e-50,  1e-51,
    1e-52,  1e-53,  1e-54,  1e-55,  1e-56,  1e-57,  1e-58,  1e-59,  1e-60,  1e-61,  1e-62,  1e-63,  1e-64,
    1e-65,  1e-66,  1e-67,  1e-68,  1e-69,  1e-70,  1e-71,  1e-72,  1e-73,  1e-74,  1e-75,  1e-76,  1e-77,
    1e-78,  1e-79,  1e-80,  1e-81,  1e-82,  1e-83,  1e-84,  1e-85,  1e-86,  1e-87,  1e-88,  1e-89,  1e-90,
    1e-91,  1e-92,  1e-93,  1e-94,  1e-95,  1e-96,  1e-97,  1e-98,  1e-99,  1e-100, 1e-101, 1e-102, 1e-103,
    1e-104, 1e-105, 1e-106, 1e-107, 1e-108, 1e-109, 1e-110, 1e-111, 1e-112, 1e-113, 1e-114, 1e-115, 1e-116,
    1e-117, 1e-118, 1e-119, 1e-120, 1e-121, 1e-122, 1e-123, 1e-124, 1e-125, 1e-126, 1e-127, 1e-128, 1e-129,
    1e-130, 1e-131, 1e-132, 1e-133, 1e-134, 1e-135, 1e-136, 1e-137, 1e-138, 1e-139, 1e-140, 1e-141, 1e-142,
    1e-143, 1e-144, 1e-145, 1e-146, 1e-147, 1e-148, 1e-149, 1e-150, 1e-151, 1e-152, 1e-153, 1e-154, 1e-155,
    1e-156, 1e-157, 1e-158, 1e-159, 1e-160, 1e-161, 1e-162, 1e-163, 1e-164, 1e-165, 1e-166, 1e-167, 1e-168,
    1e-169, 1e-170, 1e-171, 1e-172, 1e-173, 1e-174, 1e-175, 1e-176, 1e-177, 1e-178, 1e-179, 1e-180, 1e-181,
    1e-182, 1e-183, 1e-184, 1e-185, 1e-186, 1e-187, 1e-188, 1e-189, 1e-190, 1e-191, 1e-192, 1e-193, 1e-194,
    1e-195, 1e-196, 1e-197, 1e-198, 1e-199, 1e-200, 1e-201, 1e-202, 1e-203, 1e-204, 1e-205, 1e-206, 1e-207,
    1e-208, 1e-209, 1e-210, 1e-211, 1e-212, 1e-213, 1e-214, 1e-215, 1e-216, 1e-217, 1e-218, 1e-219, 1e-220,
    1e-221, 1e-222, 1e-223, 1e-224, 1e-225, 1e-226, 1e-227, 1e-228, 1e-229, 1e-230, 1e-231, 1e-232, 1e-233,
    1e-234, 1e-235, 1e-236, 1e-237, 1e-238, 1e-239, 1e-240, 1e-241, 1e-242, 1e-243, 1e-244, 1e-245, 1e-246,
    1e-247, 1e-248, 1e-249, 1e-250, 1e-251, 1e-252, 1e-253, 1e-254, 1e-255, 1e-256, 1e-257, 1e-258, 1e-259,
    1e-260, 1e-261, 1e-262, 1e-263, 1e-264, 1e-265, 1e-266, 1e-267, 1e-268, 1e-269, 1e-270, 1e-271, 1e-272,
    1e-273, 1e-274, 1e-275, 1e-276, 1e-277, 1e-278, 1e-279, 1e-280, 1e-281, 1e-282, 1e-283, 1e-284, 1e-285,
    1e-286, 1e-287, 1e-288, 1e-289, 1e-290, 1e-291, 1e-292, 1e-293, 1e-294, 1e-295, 1e-296, 1e-297, 1e-298,
    1e-299, 1e-300, 1e-301, 1e-302, 1e-303, 1e-304, 1e-305, 1e-306, 1e-307, 1e-308,
};

// The 7-digit form d7 (10^6 <= d7 < 10^7) and decimal exponent x of a finite non-zero magnitude, as
// the runtime computes it (15 digits first, then 7, ties away from zero), through one product with a
// power of ten (retried with the next power when the first guess of x was one too small). The scaled value is
// within 3e-9 of the exact one; the 15-digit step can only move the result when the exact value lies within
// 5e-9 of a 7-digit tie, and values within 1e-7 of one are left to the digit-by-digit path. False when the
// short cut does not apply.
bool SevenDigitsCareful(double a, uint64_t& d7, int& x) {
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0) return false;  // subnormal
    int e2 = biased - 1023;         // a = f * 2^e2 with f in [1, 2)
    // floor(e2 * log10(2)) by a fixed-point product (at most one too small); the shift floors
    // negative values too.
    x = (e2 * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int k = 6 - x;
        double q;
        if (k >= 0) {
            if (k > 308) return false;
            q = a * kPowersOfTen[k];
        } else {
            if (-k > 308) return false;
            q = a * kInversePowersOfTen[-k];  // a product rather than a quotient: far quicker
        }
        if (!(q < 1e7)) {
            x++;
            continue;
        }
        if (q < 1e6 - 1e-3) return false;
        uint64_t whole = static_cast<uint64_t>(q);
        double fraction = q - static_cast<double>(whole);
        if (fraction > 0.5 - 1e-7 && fraction < 0.5 + 1e-7) return false;
        d7 = whole + (fraction >= 0.5 ? 1 : 0);
        if (d7 < 1000000ull) d7 = 1000000ull;
        if (d7 >= 10000000ull) {
            d7 = 1000000ull;
            x++;
        }
        return true;
    }
    return false;
}

// 10^k for k in -308..308, index k + 308: the same doubles as the two tables above, so the products
// below are those the error bound of SevenDigitsCareful speaks of.
constexpr auto kScales = [] {
    std::array<double, 617> t{};
    for (int k = -308; k <= 308; ++k)
        t[static_cast<size_t>(k + 308)] = k >= 0 ? kPowersOfTen[k] : kInversePowersOfTen[-k];
    return t;
}();

// The two characters of 0..99, the tens in the low byte.
constexpr auto kDigitPairs = [] {
    std::array<uint16_t, 100> t{};
    for (int i = 0; i < 100; ++i)
        t[static_cast<size_t>(i)] = static_cast<uint16_t>(('0' + i / 10) | (('0' + i % 10) << 8));
    return t;
}();

// SevenDigitsCareful without its retry loop: both candidate powers are multiplied out and the right
// product picked, so a value costs no branch on its magnitude. Values whose first guess lands outside
// the 7-digit range (next to a power of ten) go the careful way.
bool SevenDigits(double a, uint64_t& d7, int& x) {
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    // Zero and subnormals (0), infinity and NaN (0x7FF) take the digit-by-digit path.
    if (static_cast<unsigned>(biased - 1) >= 0x7FEu) [[unlikely]]
        return false;
    const int guess = ((biased - 1023) * 78913) >> 18;
    const int k = 6 - guess;  // -301..314
    if (k > 308) return false;
    const double q0 = a * kScales[static_cast<size_t>(k + 308)];
    const double q1 = a * kScales[static_cast<size_t>(k + 307)];
    const bool up = !(q0 < 1e7);
    const double q = up ? q1 : q0;
    if (!(q >= 1e6 - 1e-3 && q < 1e7)) [[unlikely]]
        return SevenDigitsCareful(a, d7, x);
    x = guess + (up ? 1 : 0);
    const uint64_t whole = static_cast<uint64_t>(q);
    const double fraction = q - static_cast<double>(whole);
    if (fraction > 0.5 - 1e-7 && fraction < 0.5 + 1e-7) [[unlikely]]
        return false;
    d7 = whole + (fraction >= 0.5 ? 1 : 0);
    // A q just below 10^6 has a fraction of at least 0.999 and rounds up to 10^6; one just below 10^7
    // may round up to 10^7, one digit too many.
    if (d7 >= 10000000ull) [[unlikely]] {
        d7 = 1000000ull;
        x++;
    }
    return true;
}

// The seven digits of d7 (10^6 <= d7 < 10^7) as the bytes of one word, the first digit lowest: the
// two halves of four digits, then pairs, then single digits, split in all lanes at once (each
// quotient by a multiply and shift that is exact in this range).
uint64_t SevenAscii(uint64_t d7) {
    uint64_t x = (d7 / 10000) | ((d7 % 10000) << 32);
    const uint64_t hundreds = ((x * 5243) >> 19) & 0x0000007F0000007Full;
    x = hundreds | ((x - hundreds * 100) << 16);
    const uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000Full;
    x = tens | ((x - tens * 10) << 8);
    // Eight digits with a leading 0; the 0 is shifted out.
    return (x | 0x3030303030303030ull) >> 8;
}

// Writes the eight bytes of w at p, lowest byte first.
void Store8(char* p, uint64_t w) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &w, sizeof w);
    } else {
        for (int i = 0; i < 8; ++i)
            p[i] = static_cast<char>(w >> (8 * i));
    }
}

// Writes v in decimal digits, at least two when twoDigits is set; returns the end. Inlined by force:
// a call costs as much as the digits of a short exponent.
[[gnu::always_inline]] inline char* WriteDecimal(char* p, uint64_t v, bool twoDigits) {
    if (v < 100) [[likely]] {
        if (v >= 10 || twoDigits) {
            p[0] = static_cast<char>(kDigitPairs[v]);
            p[1] = static_cast<char>(kDigitPairs[v] >> 8);
            return p + 2;
        }
        *p = static_cast<char>('0' + v);
        return p + 1;
    }
    if (v < 1000) [[likely]] {
        p[0] = static_cast<char>('0' + v / 100);
        p[1] = static_cast<char>(kDigitPairs[v % 100]);
        p[2] = static_cast<char>(kDigitPairs[v % 100] >> 8);
        return p + 3;
    }
    int len = 3;
    for (uint64_t rest = v / 1000; rest > 0; rest /= 10)
        len++;
    for (int i = len - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    return p + len;
}

// "E+" and the folded exponent, as ToString_strvalue writes it (a negative one after the "+").
[[gnu::always_inline]] inline char* WriteFoldedExponent(char* p, int64_t total) {
    *p++ = 'E';
    *p++ = '+';
    if (total < 0) *p++ = '-';
    return WriteDecimal(p, total < 0 ? static_cast<uint64_t>(-total) : static_cast<uint64_t>(total), false);
}

// The G7 text of value with foldedDigits (0 for none) folded into its exponent, into buf (at least 64
// bytes); returns the length.
// WriteG7 by the digit-by-digit path, for zero, infinity, NaN, subnormals and values next to a
// 7-digit tie. Out of line, so that the quick path keeps its registers to itself.
[[gnu::noinline]] size_t WriteG7Slow(double value, int64_t foldedDigits, char* buf) {
    std::string s = FormatDouble(value, 15, "G7");
    size_t n = std::min(s.size(), size_t{31});
    std::memcpy(buf, s.data(), n);
    if (foldedDigits == 0) return n;
    size_t e = s.find('E');
    int64_t total = foldedDigits;
    if (e < n) {
        total += std::atoi(s.c_str() + e + 1);
        n = e;
    }
    return static_cast<size_t>(WriteFoldedExponent(buf + n, total) - buf);
}

// The G7 text of value with foldedDigits (0 for none) folded into its exponent, into buf (at least 64
// bytes); returns the length.
size_t WriteG7(double value, int64_t foldedDigits, char* buf) {
    uint64_t d7 = 0;
    int x = 0;
    if (!SevenDigits(std::fabs(value), d7, x)) [[unlikely]]
        return WriteG7Slow(value, foldedDigits, buf);
    // The digits are written as whole words, past the end of the text where that is simpler; the
    // length then cuts the text.
    const uint64_t w = SevenAscii(d7);
    // Digits left once trailing zeros are dropped: the highest byte that is not '0', plus one (the
    // first digit is never 0).
    const int nd = (63 - std::countl_zero(w ^ 0x0030303030303030ull)) / 8 + 1;
    buf[0] = '-';
    char* p = buf + (value < 0 ? 1 : 0);
    if (x >= 7 || x < -4) {
        p[0] = static_cast<char>(w);
        p[1] = '.';
        Store8(p + 2, w >> 8);
        char* e = p + (nd > 1 ? nd + 1 : 1);
        if (foldedDigits != 0) return static_cast<size_t>(WriteFoldedExponent(e, foldedDigits + x) - buf);
        *e++ = 'E';
        *e++ = x < 0 ? '-' : '+';
        return static_cast<size_t>(WriteDecimal(e, static_cast<uint64_t>(x < 0 ? -x : x), true) - buf);
    }
    char* end;
    if (x >= 0) {
        const int whole = x + 1;
        Store8(p, w);
        p[whole] = '.';
        Store8(p + whole + 1, w >> (8 * whole));
        end = p + (nd > whole ? nd + 1 : whole);
    } else {
        const int zeros = -x - 1;
        Store8(p, 0x3030303030302E30ull);  // "0.000000"
        Store8(p + 2 + zeros, w);
        end = p + 2 + zeros + nd;
    }
    if (foldedDigits != 0) end = WriteFoldedExponent(end, foldedDigits);
    return static_cast<size_t>(end - buf);
}

}  // namespace

std::string ZBNumberFormat::FormatG7(double value, int64_t foldedDigits) {
    char buf[64];
    const size_t n = WriteG7(value, foldedDigits, buf);
    // A short text goes straight into the string's inline storage, with copies of a fixed size.
    std::string out = n <= 15 ? std::string(15, '\0') : std::string(buf, n);
    if (n <= 15) {
        std::memcpy(out.data(), buf, 15);
        out.resize(n);
    }
    return out;
}

std::string ZBNumberFormat::FormatReference(double value, std::string_view format) {
    return FormatDouble(value, 15, format);
}

std::string ZBNumberFormat::ToString(double value) { return FormatDouble(value, 15, {}); }
std::string ZBNumberFormat::ToString(float value) { return FormatDouble(static_cast<double>(value), 7, {}); }
std::string ZBNumberFormat::Format(double value, std::string_view format) {
    if (format == "G7") return FormatG7(value, 0);
    return FormatDouble(value, 15, format);
}
std::string ZBNumberFormat::Format(float value, std::string_view format) {
    return FormatDouble(static_cast<double>(value), 7, format);
}

std::string ZBNumberFormat::FormatSigned(int64_t value, int bits, std::string_view format) {
    bool negative = value < 0;
    uint64_t magnitude = negative ? (~static_cast<uint64_t>(value) + 1) : static_cast<uint64_t>(value);
    return FormatInteger(magnitude, negative, static_cast<uint64_t>(value), bits, format);
}

std::string ZBNumberFormat::FormatUnsigned(uint64_t value, int bits, std::string_view format) {
    return FormatInteger(value, false, value, bits, format);
}
