#include "framework/ZBNumberFormat.h"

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

Digits FromDouble(double v, int precision) {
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
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
    // buf: d.ddddde[+-]xx
    int k = 0;
    const char* p = buf;
    for (; *p != 0 && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') n.dig[k++] = *p;
    }
    n.dig[k] = 0;
    int exp = 0;
    if (*p == 'e') exp = std::atoi(p + 1);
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

// The 15-digit decimal form d (10^14 <= d < 10^15) and decimal exponent x of a finite non-zero
// magnitude, as the runtime computes it, but through one scaling by a power of ten. The scaled value
// is within 0.25 of the exact one, so d is off by at most one in its last digit; that only matters
// when it moves a 7-digit tie, which the caller checks. False when the short cut does not apply.
bool FifteenDigits(double a, uint64_t& d, int& x) {
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0) return false;  // subnormal
    int e2 = biased - 1023;         // a = f * 2^e2 with f in [1, 2)
    // floor(e2 * log10(2)) by a fixed-point product; the shift floors negative values too.
    x = (e2 * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int k = 14 - x;
        double q;
        if (k >= 0) {
            if (k > 308) return false;
            q = a * kPowersOfTen[k];
        } else {
            if (-k > 308) return false;
            q = a / kPowersOfTen[-k];
        }
        if (!(q < 1e15 - 0.5)) {
            x++;
            continue;
        }
        if (q < 1e14 - 0.5) return false;
        d = static_cast<uint64_t>(q + 0.5);
        if (d >= 1000000000000000ull) {
            d = 100000000000000ull;
            x++;
        }
        if (d < 100000000000000ull) d = 100000000000000ull;
        return true;
    }
    return false;
}

}  // namespace

size_t ZBNumberFormat::WriteG7(double value, char* buf, size_t& ePos, int& exponent) {
    exponent = 0;
    uint64_t d = 0;
    int x = 0;
    bool fast = std::isfinite(value) && value != 0.0 && FifteenDigits(std::fabs(value), d, x);
    if (fast) {
        uint64_t rest = d % 100000000ull;
        // A 15-digit form ending in 49999999 or 50000000 sits at a 7-digit tie: its last digit must
        // be exact, so such values take the digit-by-digit path.
        if (rest == 49999999ull || rest == 50000000ull) fast = false;
    }
    if (!fast) {
        std::string s = FormatDouble(value, 15, "G7");
        size_t n = std::min(s.size(), size_t{31});
        std::memcpy(buf, s.data(), n);
        buf[n] = 0;
        size_t e = s.find('E');
        ePos = e == std::string::npos ? n : e;
        if (e != std::string::npos) exponent = std::atoi(s.c_str() + e + 1);
        return n;
    }
    uint64_t d7 = (d + 50000000ull) / 100000000ull;  // half away from zero on the digit string
    if (d7 >= 10000000ull) {
        d7 = 1000000ull;
        x++;
    }
    char dig[8];
    for (int i = 6; i >= 0; --i) {
        dig[i] = static_cast<char>('0' + d7 % 10);
        d7 /= 10;
    }
    int nd = 7;
    while (nd > 1 && dig[nd - 1] == '0')
        nd--;
    size_t n = 0;
    if (value < 0) buf[n++] = '-';
    if (x >= 7 || x < -4) {
        buf[n++] = dig[0];
        if (nd > 1) {
            buf[n++] = '.';
            for (int i = 1; i < nd; ++i)
                buf[n++] = dig[i];
        }
        ePos = n;
        exponent = x;
        buf[n++] = 'E';
        int ax = x < 0 ? -x : x;
        buf[n++] = x < 0 ? '-' : '+';
        if (ax >= 100) buf[n++] = static_cast<char>('0' + ax / 100);
        buf[n++] = static_cast<char>('0' + (ax / 10) % 10);
        buf[n++] = static_cast<char>('0' + ax % 10);
    } else if (x >= 0) {
        for (int i = 0; i <= x; ++i)
            buf[n++] = i < nd ? dig[i] : '0';
        if (nd > x + 1) {
            buf[n++] = '.';
            for (int i = x + 1; i < nd; ++i)
                buf[n++] = dig[i];
        }
        ePos = n;
    } else {
        buf[n++] = '0';
        buf[n++] = '.';
        for (int i = 0; i < -x - 1; ++i)
            buf[n++] = '0';
        for (int i = 0; i < nd; ++i)
            buf[n++] = dig[i];
        ePos = n;
    }
    buf[n] = 0;
    return n;
}

std::string ZBNumberFormat::FormatReference(double value, std::string_view format) {
    return FormatDouble(value, 15, format);
}

std::string ZBNumberFormat::ToString(double value) { return FormatDouble(value, 15, {}); }
std::string ZBNumberFormat::ToString(float value) { return FormatDouble(static_cast<double>(value), 7, {}); }
std::string ZBNumberFormat::Format(double value, std::string_view format) {
    if (format == "G7") {
        char buf[40];
        size_t ePos;
        int exponent;
        return std::string(buf, WriteG7(value, buf, ePos, exponent));
    }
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
