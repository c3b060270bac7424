/*
 * Turns numbers and durations into display text, and letter-unit text back into numbers. The
 * letter forms end in toAlphabetNumber, which scales the value to one group of 1000 and takes its
 * suffix from AlphabetUnit; the comma forms go through ZBNumberFormat. Most duration forms share
 * FromSecond, whose unit words are fetched from the hooks on every call, so the text follows
 * whichever hooks are installed.
 */
#include "framework/ZBMath.h"

#include <cmath>

#include "framework/ZBFrameworkHooks.h"
#include "framework/ZBNumberFormat.h"
#include "framework/ZBParse.h"
#include "framework/ZBRound.h"
#include "framework/ZBString.h"

namespace {

// Appends one UTF-16 code unit as UTF-8 (a lone surrogate half becomes U+FFFD).
void AppendUnit(std::string& out, uint32_t unit) {
    out += ZBString::FromUtf16(std::u16string(1, static_cast<char16_t>(unit & 0xFFFF)));
}

std::string Unit(const char* word) { return ZBFrameworkHooks::Get().GetText(word); }

void AppendPart(std::string& out, int value, const char* word, bool twoDigits = false) {
    out += ' ';
    out += ZBNumberFormat::Format(value, twoDigits ? "00" : "");
    out += Unit(word);
}

// Drops the fraction first, then splits the whole seconds: 3725 gives h = 1, mi = 62 - 60 = 2 and
// se = 5. With full set, 3600 shows its zero minutes and seconds too, while 7 still shows seconds
// only.
std::string FromSecond(float seconds, bool full, bool twoDigitSeconds) {
    int s = ZBRound::TruncToInt32(static_cast<double>(seconds));
    int h = s / 3600;
    int mi = s / 60 - h * 60;
    int se = s % 60;
    // Without this case zero would give an empty text, since each part below is skipped when it is
    // 0.
    if (h == 0 && mi == 0 && se == 0) {
        std::string zero = "0";
        zero += Unit("SECOND");
        return zero;
    }
    std::string out;
    if (h > 0) AppendPart(out, h, "HOUR");
    if (mi > 0 || (full && h > 0)) AppendPart(out, mi, "MINUTE");
    if (se > 0 || (full && (mi > 0 || h > 0))) AppendPart(out, se, "SECOND", twoDigitSeconds);
    // AppendPart puts a blank before each part, so the first one is trimmed off here.
    return ZBString::Trim(out);
}

}  // namespace

// The two-letter code counts from g - 1, so that Z is followed by AA: 28 gives 27 / 26 = 1 and 27
// % 26 = 1, hence "AB". A count of 0 or less gives an empty code.
std::string ZBMath::AlphabetUnit(int64_t g) {
    std::string out;
    if (g <= 0) return out;
    if (g <= 26) {
        out += static_cast<char>(64 + g);
        return out;
    }
    // Past ZZ the codes go on in character order, as 16-bit characters did.
    AppendUnit(out, static_cast<uint32_t>((64 + (g - 1) / 26) & 0xFFFF));
    AppendUnit(out, static_cast<uint32_t>((65 + (g - 1) % 26) & 0xFFFF));
    return out;
}

std::string ZBMath::toAlphabetNumber(double value, int32_t exponentSteps) {
    // The logarithm of zero is minus infinity, so zero leaves by the next line together with
    // infinity and NaN.
    double p = std::floor(std::log10(std::fabs(value)));
    if (std::isinf(p) || std::isnan(p)) return "0";
    double m = value / std::pow(10.0, p);
    if (std::isinf(m) || std::isnan(m)) return "0";
    int pi = static_cast<int>(p);
    // For 1,234,000 the exponent is 6, so g = 2 and c = 1; for 12,340 it is 4, so g = 1 and c =
    // 10, which puts 12.34 before the letter.
    int64_t g = pi / 3;
    double c = std::pow(10.0, pi % 3);
    if (exponentSteps > 0) g += int64_t{exponentSteps} * ZBBigDouble::MultAlpha;
    if (g < 0) return "0";
    if (g == 0) return std::to_string(static_cast<int64_t>(ZBRound::RoundToEven(m * c)));
    // Holds the number in tenths, so that the last digit can be split off as the decimal: 12
    // becomes "1.2".
    int64_t d = static_cast<int64_t>(ZBRound::RoundToEven(m * c * 10.0));
    // Rounding can reach a full 1000 of the unit: 999,960 gives 9999.6 tenths, rounded to 10000,
    // which becomes 10 tenths of the next unit, "1.0B" instead of "1000.0A".
    if (d > 9999) {
        d /= 1000;
        g += 1;
    }
    std::string digits = std::to_string(d);
    std::string out(digits, 0, digits.size() - 1);
    out += '.';
    out += digits.back();
    out += AlphabetUnit(g);
    return out;
}

std::string ZBMath::ToAlphabetNumber(double value) { return toAlphabetNumber(value, 0); }
std::string ZBMath::ToAlphabetNumber(const ZBBigDouble& value) {
    return toAlphabetNumber(value.GetValue(), value.GetMult());
}
std::string ZBMath::ToAlphabetNumber(uint32_t value) {
    return toAlphabetNumber(static_cast<double>(value), 0);
}
std::string ZBMath::ToAlphabetNumber(uint64_t value) {
    return toAlphabetNumber(static_cast<double>(value), 0);
}

std::string ZBMath::ToCommaNumber(double value) {
    if (value < 1000.0 && value - std::floor(value) > 0) return ZBNumberFormat::Format(value, "n2");
    return ZBNumberFormat::Format(value, "n0");
}
std::string ZBMath::ToCommaNumber(uint64_t value) { return ZBNumberFormat::Format(value, "n0"); }

std::string ZBMath::ToCommaNumberOrAlphabetNum(double value) {
    if (value > 9999999.0) return toAlphabetNumber(value, 0);
    return ToCommaNumber(value);
}
std::string ZBMath::ToCommaNumberOrAlphabetNum(uint64_t value) {
    if (value > 9999999u) return ToAlphabetNumber(value);
    return ToCommaNumber(value);
}
std::string ZBMath::ToCommaNumberOrAlphabetNum(const ZBBigDouble& value) {
    // The stored value is the whole quantity only when the multiplier is 0, so both are tested
    // before the comma form is used.
    if (value.GetMult() == 0 && value.GetValue() <= 9999999.0) return ToCommaNumber(value.GetValue());
    return toAlphabetNumber(value.GetValue(), value.GetMult());
}
std::string ZBMath::ToCommaNumberOrAlphabetNumBig(double value) {
    if (value > 999999999999.0) return toAlphabetNumber(value, 0);
    return ToCommaNumber(value);
}

std::string ZBMath::ToIntNumber(double value) { return ZBNumberFormat::ToString(std::floor(value)); }
std::string ZBMath::ToIntNumber(const ZBBigDouble& value) {
    if (value.GetMult() == 0) return ZBNumberFormat::ToString(std::floor(value.GetValue()));
    return value.ToString_G7();
}

std::string ZBMath::ToStringFromSecond(float seconds) { return FromSecond(seconds, false, false); }
std::string ZBMath::ToFullStringFromSecond(float seconds) { return FromSecond(seconds, true, false); }
std::string ZBMath::ToFullStringFromSecond_2(float seconds) { return FromSecond(seconds, true, true); }

// Minutes stay below 60 in the second form because an hour or more returns earlier: 3599 gives
// "59:59", and 7199 gives one hour with its minutes dropped.
std::string ZBMath::ToStringFromSecond_BuffTime(float seconds) {
    int s = ZBRound::TruncToInt32(static_cast<double>(seconds));
    int h = s / 3600;
    if (s >= 3600) return ZBNumberFormat::Format(h, "") + Unit("HOUR");
    return ZBNumberFormat::Format(s / 60, "00") + ":" + ZBNumberFormat::Format(s % 60, "00");
}

// Tries a plain number first and looks for a unit only when that fails. The result stays zero on
// failure, because the scaled value is copied over at the very end.
bool ZBMath::TryParseAlphabetNumber(std::string_view text, ZBBigDouble& result) {
    result = ZBBigDouble::Zero;
    double d;
    if (ZBParse::TryParseDouble(text, d)) {
        result = ZBBigDouble(d);
        return true;
    }
    if (text.size() < 2) return false;
    auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    char last = text[text.size() - 1];
    char before = text[text.size() - 2];
    int n;
    size_t unitLength;
    if (capital(before) && capital(last)) {
        // Reverses AlphabetUnit: "AB" is 1 * 26 + 2 = 28 groups of 1000. Only capitals count as
        // unit letters.
        n = (before - 64) * 26 + (last - 64);
        unitLength = 2;
    } else if (capital(last)) {
        n = last - 64;
        unitLength = 1;
    } else {
        return false;
    }
    ZBBigDouble value;
    if (!ZBBigDouble::TryParse(text.substr(0, text.size() - unitLength), value)) return false;
    value.Multiply(std::pow(1000.0, n));
    result = value;
    return true;
}
