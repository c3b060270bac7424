#pragma once
// The value type of every quantity of the idle economy that outgrows a double: a double mantissa
// scaled by (10^150)^exponent. A plain 16-byte value; nothing but the text operations allocates.
// Its ToString_G7 text is the form big numbers take in the save and on the wire.

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ZBNumberFormat.h"

class ZBBigDouble {
public:
    static constexpr int32_t MultAlpha = 50;  // letter-unit groups of 1000 per exponent step
    static constexpr double MultBase = 1e150;
    static constexpr int32_t ADDEXP = 150;  // decimal digits per exponent step
    static const ZBBigDouble Zero;
    static const ZBBigDouble One;

    constexpr ZBBigDouble() = default;
    ZBBigDouble(int32_t nMult, double dValue) : m_nMult(nMult), m_dValue(dValue) { normalizeValue(); }
    explicit ZBBigDouble(double value) : m_dValue(value) { normalizeValue(); }
    explicit ZBBigDouble(float value) : m_dValue(static_cast<double>(value)) { normalizeValue(); }
    explicit ZBBigDouble(int32_t value) : m_dValue(static_cast<double>(value)) {}
    explicit ZBBigDouble(uint64_t value) : m_dValue(static_cast<double>(value)) {}

    int32_t GetMult() const { return m_nMult; }
    double GetValue() const { return m_dValue; }

    // In place; each normalises (Add and Subtract skip it when one side is far below the other).
    void Multiply(double value);
    void Multiply(const ZBBigDouble& value);
    void Divide(double value);
    void Divide(const ZBBigDouble& value);
    void Add(const ZBBigDouble& value);
    void Subtract(const ZBBigDouble& value);

    friend ZBBigDouble operator*(const ZBBigDouble& a, const ZBBigDouble& b);
    friend ZBBigDouble operator*(const ZBBigDouble& a, double b);
    friend ZBBigDouble operator*(double a, const ZBBigDouble& b);
    friend ZBBigDouble operator/(const ZBBigDouble& a, const ZBBigDouble& b);
    friend ZBBigDouble operator/(const ZBBigDouble& a, double b);
    friend ZBBigDouble operator+(const ZBBigDouble& a, const ZBBigDouble& b);
    friend ZBBigDouble operator+(const ZBBigDouble& a, double b);
    friend ZBBigDouble operator-(const ZBBigDouble& a, const ZBBigDouble& b);
    friend ZBBigDouble operator-(const ZBBigDouble& a, double b);
    ZBBigDouble& operator+=(const ZBBigDouble& b) {
        Add(b);
        return *this;
    }
    ZBBigDouble& operator-=(const ZBBigDouble& b) {
        Subtract(b);
        return *this;
    }
    ZBBigDouble& operator*=(const ZBBigDouble& b) {
        Multiply(b);
        return *this;
    }
    ZBBigDouble& operator*=(double b) {
        Multiply(b);
        return *this;
    }
    ZBBigDouble& operator/=(const ZBBigDouble& b) {
        Divide(b);
        return *this;
    }

    // Exponents equal and mantissas equal as doubles.
    friend bool operator==(const ZBBigDouble& a, const ZBBigDouble& b) {
        return a.m_nMult == b.m_nMult && a.m_dValue == b.m_dValue;
    }
    friend bool operator!=(const ZBBigDouble& a, const ZBBigDouble& b) { return !(a == b); }
    // Same exponent or one apart: the mantissas decide (after lining them up); further apart: the
    // larger exponent is the larger value. Values read but not normalised stay in order.
    // With both mantissas in [1, 1e149) the exponents alone decide whenever they differ, so the
    // answer is picked without a branch on them (a random mix of exponents would mispredict it);
    // other mantissas (zero, fractions, negative, NaN, near 1e150) take the lined-up rules.
    friend bool operator>(const ZBBigDouble& a, const ZBBigDouble& b) {
        if (!plainPair(a.m_dValue, b.m_dValue)) [[unlikely]]
            return greaterLinedUp(a, b);
        const int64_t d = int64_t{a.m_nMult} - b.m_nMult;
        return pick(d == 0, a.m_dValue > b.m_dValue, d > 0);
    }
    friend bool operator>=(const ZBBigDouble& a, const ZBBigDouble& b) {
        if (!plainPair(a.m_dValue, b.m_dValue)) [[unlikely]]
            return greaterOrEqualLinedUp(a, b);
        const int64_t d = int64_t{a.m_nMult} - b.m_nMult;
        return pick(d == 0, a.m_dValue >= b.m_dValue, d > 0);
    }
    friend bool operator<(const ZBBigDouble& a, const ZBBigDouble& b) { return b > a; }
    friend bool operator<=(const ZBBigDouble& a, const ZBBigDouble& b) { return b >= a; }
    int CompareTo(const ZBBigDouble& other) const;
    bool Equals(const ZBBigDouble& other) const { return *this == other; }
    int GetHashCode() const;

    // Exponent above 2: the largest finite double; otherwise the plain value (may be infinite).
    double ToDouble() const;
    // Exponent 0: the mantissa rounded down; otherwise unchanged.
    static ZBBigDouble Floor(const ZBBigDouble& value);

    // Exponent 0: the mantissa with 15 significant digits; otherwise ToString_G7.
    std::string ToString() const;
    // The mantissa in a numeric format ("" = 15 digits), then the exponent folded in.
    std::string ToString(std::string_view format) const;
    // The save and wire form: "0", "1234.5", "1.234568E+07", "1234568E+150", "2.5E+170".
    std::string ToString_G7() const {
        // The exponent folded in as ToString_strvalue does, without the text round trip.
        return ZBNumberFormat::FormatG7(m_dValue, m_nMult > 0 ? int64_t{m_nMult} * ADDEXP : 0);
    }
    // Folds this value's exponent into a formatted mantissa text.
    std::string ToString_strvalue(std::string_view mantissaText) const;
    // Reads the text form; false and Zero for an empty or bad text. The value is not normalised.
    static bool TryParse(std::string_view text, ZBBigDouble& result);

    // Normalises in place; exposed for the parse and for tests of hand-made values.
    void normalizeValue() {
        if (m_dValue >= MultBase) {
            normalizeUp();
        } else if (m_dValue < 1.0 && m_nMult > 0) {
            normalizeDown();
        }
    }

private:
    struct Raw {};
    constexpr ZBBigDouble(Raw, int32_t nMult, double dValue) : m_nMult(nMult), m_dValue(dValue) {}
    // Exponent + 1 and mantissa / 1e150, without normalising: lines up exponents one apart.
    void forceAddMult() {
        m_nMult++;
        m_dValue /= MultBase;
    }
    // The rare halves of normalisation, out of line.
    void normalizeUp();
    void normalizeDown();
    void multiplyOverflow();
    // For exponents that differ (d = a's exponent - b's): 1 or -1 when the exponents alone order a and
    // b (two or more apart, or one apart with the larger side's mantissa at least 1 and the smaller's
    // below 1e149, so that the smaller one lined up would be below 0.1); 0 when the lined-up
    // mantissas must decide.
    static int exponentsOrder(int64_t d, double x, double y) {
        if (d >= 2) return 1;
        if (d <= -2) return -1;
        // Both tests are joined by '&' as ints, without the branch of '&&'.
        if (d == 1) return (static_cast<int>(x >= 1.0) & static_cast<int>(y < 1e149)) ? 1 : 0;
        return (static_cast<int>(y >= 1.0) & static_cast<int>(x < 1e149)) ? -1 : 0;
    }
    // Both mantissas in [1, 1e149), by their bit patterns (a positive double's pattern grows with
    // it; negative values and NaN fall outside).
    static bool plainPair(double x, double y) {
        constexpr uint64_t kOne = 0x3FF0000000000000ull;  // 1.0
        const uint64_t span = std::bit_cast<uint64_t>(1e149) - kOne;
        return (static_cast<int>(std::bit_cast<uint64_t>(x) - kOne < span) &
                static_cast<int>(std::bit_cast<uint64_t>(y) - kOne < span)) != 0;
    }
    // c ? a : b by a conditional move: compilers turn a plain choice between two loaded values into
    // a branch, which a random mix of exponents mispredicts half the time.
    static uint64_t pickBits(bool c, uint64_t a, uint64_t b) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        const uint64_t cond = c;
        asm("test %2, %2\n\tcmovne %1, %0" : "+r"(b) : "r"(a), "r"(cond) : "cc");
        return b;
#else
        return c ? a : b;
#endif
    }
    static double pick(bool c, double a, double b) {
        return std::bit_cast<double>(pickBits(c, std::bit_cast<uint64_t>(a), std::bit_cast<uint64_t>(b)));
    }
    static bool pick(bool c, bool a, bool b) {
        return pickBits(c, static_cast<uint64_t>(a), static_cast<uint64_t>(b)) != 0;
    }
    static int32_t pick(bool c, int32_t a, int32_t b) {
        return static_cast<int32_t>(pickBits(c, static_cast<uint64_t>(static_cast<uint32_t>(a)),
                                             static_cast<uint64_t>(static_cast<uint32_t>(b))));
    }
    // The divisor that lines up a mantissa: 1 for the same exponent, 1e150 for one step apart.
    static const double kLineUp[2];
    // a or b by address, without a branch.
    static const ZBBigDouble& pick(bool c, const ZBBigDouble& a, const ZBBigDouble& b) {
        const uintptr_t x = reinterpret_cast<uintptr_t>(&a), y = reinterpret_cast<uintptr_t>(&b);
        return *reinterpret_cast<const ZBBigDouble*>(y ^
                                                     ((x ^ y) & (uintptr_t{0} - static_cast<uintptr_t>(c))));
    }
    // A mantissa in [1, 1e150), which normalisation leaves as it is at any exponent; outside it
    // normalizeValue decides (a mantissa below 1 stays at exponent 0). One subtraction and one
    // comparison of the bit pattern.
    static bool normalMantissa(double v) {
        constexpr uint64_t kOne = 0x3FF0000000000000ull;  // 1.0
        return std::bit_cast<uint64_t>(v) - kOne < std::bit_cast<uint64_t>(MultBase) - kOne;
    }
    // Lines up the mantissas of a and b for an ordering: 1 when a is certainly larger, -1 when b is,
    // 0 when x and y (the lined-up mantissas) decide. The rare paths below use it.
    static int lineUp(const ZBBigDouble& a, const ZBBigDouble& b, double& x, double& y);
    static bool greaterLinedUp(const ZBBigDouble& a, const ZBBigDouble& b);
    static bool greaterOrEqualLinedUp(const ZBBigDouble& a, const ZBBigDouble& b);
    static int compareLinedUp(const ZBBigDouble& a, const ZBBigDouble& b);

    int32_t m_nMult = 0;
    double m_dValue = 0.0;
};

inline constexpr double ZBBigDouble::kLineUp[2] = {1.0, ZBBigDouble::MultBase};
inline constexpr ZBBigDouble ZBBigDouble::Zero{};
inline constexpr ZBBigDouble ZBBigDouble::One{ZBBigDouble::Raw{}, 0, 1.0};

// The arithmetic and the orderings run in every frame; they live here to be inlined.

inline int ZBBigDouble::CompareTo(const ZBBigDouble& other) const {
    const double x = m_dValue;
    const double y = other.m_dValue;
    if (!plainPair(x, y)) [[unlikely]]
        return compareLinedUp(*this, other);
    const int64_t d = int64_t{m_nMult} - other.m_nMult;
    const int32_t c = static_cast<int32_t>(x > y) - static_cast<int32_t>(x < y);
    return pick(d == 0, c, static_cast<int32_t>(d > 0) - static_cast<int32_t>(d < 0));
}

inline void ZBBigDouble::Multiply(const ZBBigDouble& value) {
    int64_t sum = int64_t{m_nMult} + value.m_nMult;
    m_dValue *= value.m_dValue;
    if (sum > INT32_MAX) {
        multiplyOverflow();
        return;
    }
    m_nMult = static_cast<int32_t>(sum);
    normalizeValue();
}

inline void ZBBigDouble::Multiply(double value) { Multiply(ZBBigDouble(value)); }

inline void ZBBigDouble::Divide(double value) {
    m_dValue /= value;
    normalizeValue();
}

// Add takes every case without a branch on the exponents: the side with the smaller exponent is
// lined up by one division (by 1 when the exponents are equal, which changes nothing), and the
// result is picked by selection. Two or more steps apart, the result is the larger side,
// unnormalised as the rules say.
inline void ZBBigDouble::Add(const ZBBigDouble& b) {
    const int64_t d = int64_t{m_nMult} - b.m_nMult;
    const bool near = static_cast<uint64_t>(d + 1) <= 2;
    // The side with the larger exponent (this one when equal) and the other, by address.
    const ZBBigDouble& hi = pick(d < 0, b, *this);
    const ZBBigDouble& lo = pick(d < 0, *this, b);
    const double h = hi.m_dValue;
    const int32_t mult = hi.m_nMult;
    const double sum = h + lo.m_dValue / kLineUp[d != 0];
    m_nMult = mult;
    m_dValue = pick(near, sum, h);
    if (near & !normalMantissa(m_dValue)) [[unlikely]]
        normalizeValue();
}

// Differences are often negative, and those above exponent 0 fall to it by steps; branches on the
// exponents cost less here than the branch-free form.
inline void ZBBigDouble::Subtract(const ZBBigDouble& b) {
    int64_t d = int64_t{m_nMult} - b.m_nMult;
    if (d == 0) {
        m_dValue -= b.m_dValue;
    } else if (d == 1) {
        m_dValue -= b.m_dValue / MultBase;
    } else if (d == -1) {
        forceAddMult();
        m_dValue -= b.m_dValue;
    } else {
        if (d < 0) {
            m_nMult = 0;
            m_dValue = 0.0;
        }
        return;
    }
    normalizeValue();
}

inline ZBBigDouble operator*(const ZBBigDouble& a, const ZBBigDouble& b) {
    ZBBigDouble r = a;
    r.Multiply(b);
    return r;
}
inline ZBBigDouble operator*(const ZBBigDouble& a, double b) {
    ZBBigDouble r = a;
    r.Multiply(b);
    return r;
}
inline ZBBigDouble operator*(double a, const ZBBigDouble& b) {
    ZBBigDouble r = b;
    r.Multiply(a);
    return r;
}
inline ZBBigDouble operator/(const ZBBigDouble& a, const ZBBigDouble& b) {
    ZBBigDouble r = a;
    r.Divide(b);
    return r;
}
inline ZBBigDouble operator/(const ZBBigDouble& a, double b) {
    ZBBigDouble r = a;
    r.Divide(b);
    return r;
}
inline ZBBigDouble operator+(const ZBBigDouble& a, const ZBBigDouble& b) {
    ZBBigDouble r = a;
    r.Add(b);
    return r;
}
inline ZBBigDouble operator+(const ZBBigDouble& a, double b) {
    ZBBigDouble r = a;
    r.Add(ZBBigDouble(b));
    return r;
}
inline ZBBigDouble operator-(const ZBBigDouble& a, const ZBBigDouble& b) {
    ZBBigDouble r = a;
    r.Subtract(b);
    return r;
}
inline ZBBigDouble operator-(const ZBBigDouble& a, double b) {
    ZBBigDouble r = a;
    r.Subtract(ZBBigDouble(b));
    return r;
}
