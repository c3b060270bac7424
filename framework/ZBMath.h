#pragma once
// Every formatter that turns a quantity or a duration into the text the player sees, and the reader
// of letter-unit numbers in the design tables. Letter units write the whole groups of 1000 as a code
// (A = 1000, B = 1000^2, ... Z, AA, AB, ...) with one decimal: 1,234,000 is "1.2B".
// Durations use the interface texts "HOUR", "MINUTE" and "SECOND" (ZBFrameworkHooks::GetText).

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ZBBigDouble.h"

class ZBMath {
public:
    static std::string ToAlphabetNumber(double value);
    static std::string ToAlphabetNumber(const ZBBigDouble& value);
    static std::string ToAlphabetNumber(uint32_t value);
    static std::string ToAlphabetNumber(uint64_t value);
    // value × (10^150)^exponentSteps in letter units; below 1000 a whole number (ties to even); "0"
    // for zero, infinity and NaN.
    static std::string toAlphabetNumber(double value, int32_t exponentSteps);

    // "n2" below 1000 when the value has a fraction, else "n0": 12.25, 1,001, 12.
    static std::string ToCommaNumber(double value);
    static std::string ToCommaNumber(uint64_t value);
    // Above 9,999,999 letter units, otherwise the comma form.
    static std::string ToCommaNumberOrAlphabetNum(double value);
    static std::string ToCommaNumberOrAlphabetNum(uint64_t value);
    static std::string ToCommaNumberOrAlphabetNum(const ZBBigDouble& value);
    // Above 999,999,999,999 letter units, otherwise the comma form.
    static std::string ToCommaNumberOrAlphabetNumBig(double value);

    // floor(value) with 15 significant digits; a big number above exponent 0 in its save form.
    static std::string ToIntNumber(double value);
    static std::string ToIntNumber(const ZBBigDouble& value);

    // "1HOUR 2MINUTE 5SECOND" style (words from the text table); non-zero parts only.
    static std::string ToStringFromSecond(float seconds);
    // Every part below the first shown one too, zeros included.
    static std::string ToFullStringFromSecond(float seconds);
    // The same with two-digit seconds.
    static std::string ToFullStringFromSecond_2(float seconds);
    // From one hour on "{h}HOUR", otherwise "mm:ss".
    static std::string ToStringFromSecond_BuffTime(float seconds);

    // A plain number ("2.5", "1,500") or a number with a letter unit ("1.5A", "12AB").
    static bool TryParseAlphabetNumber(std::string_view text, ZBBigDouble& result);

    // The letter code of a group count above 0: 1 "A", 26 "Z", 27 "AA", 702 "ZZ".
    static std::string AlphabetUnit(int64_t groups);
};
