#pragma once
// Numbers to text the way every stored and shown text of the game expects: invariant culture ("."
// decimal point, "," groups), doubles judged on their 15-significant-digit form and floats on their
// 7-digit form (17 and 9 for "R" and the long forms), that form rounded half away from zero from the
// exact binary value, later roundings half away from zero on it, zero never signed.
//
// Formats: standard "G[n]", "N[n]", "F[n]", "E[n]", "P[n]", "D[n]", "X[n]" (either case), and custom
// patterns of '0', '#', '.', ',', '%', quoted literals and backslash escapes ("0.00", "00", "#,##0").
// A format that does not apply to the value (D or X on a fraction) logs one error and falls back to
// the default text.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

class ZBNumberFormat {
public:
    // Default texts: "G" with 15 digits for a double, 7 for a float; "Infinity", "-Infinity", "NaN".
    static std::string ToString(double value);
    static std::string ToString(float value);

    static std::string Format(double value, std::string_view format);
    static std::string Format(float value, std::string_view format);
    static std::string FormatSigned(int64_t value, int bits, std::string_view format);
    static std::string FormatUnsigned(uint64_t value, int bits, std::string_view format);

    // Integers of any width; "X" writes negative values in the two's complement of their own width.
    template <std::integral T>
    static std::string Format(T value, std::string_view format) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_signed_v<T>) {
            return FormatSigned(static_cast<int64_t>(value), static_cast<int>(sizeof(T) * 8), format);
        } else {
            return FormatUnsigned(static_cast<uint64_t>(value), static_cast<int>(sizeof(T) * 8), format);
        }
    }
    template <std::integral T>
    static std::string ToString(T value) {
        return Format(value, std::string_view{});
    }

    // The "G7" text of a double with foldedDigits (0: none) added to its decimal exponent, as a big
    // number's save form folds its exponent in ("1234568E+150", "2.5E+170"). Quick: nothing but the
    // text is allocated, and only when it is longer than a string holds inline.
    static std::string FormatG7(double value, int64_t foldedDigits);
    // The digit-by-digit path that FormatG7 takes a short cut around; kept to check the short cut.
    static std::string FormatReference(double value, std::string_view format);

    // Shorthands of the forms used all over the game.
    static std::string G7(double value) { return Format(value, "G7"); }
    static std::string G15(double value) { return Format(value, "G15"); }
};
