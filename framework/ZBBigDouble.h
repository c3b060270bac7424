#pragma once
// The value type of every quantity of the idle economy that outgrows a double: a double mantissa
// scaled by (10^150)^exponent. A plain 16-byte value; nothing but the text operations allocates.
// Its ToString_G7 text is the form big numbers take in the save and on the wire.

#include <climits>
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
    // The lined-up division is only needed when the exponents are one apart and the mantissas could
    // meet, which normalised values almost never do; the common cases take one or two branches.
    friend bool operator>(const ZBBigDouble& a, const ZBBigDouble& b) {
        const int64_t d = int64_t{a.m_nMult} - b.m_nMult;
        if (d == 0) [[likely]]
            return a.m_dValue > b.m_dValue;
        const int s = exponentsOrder(d, a.m_dValue, b.m_dValue);
        if (s != 0) [[likely]]
            return s > 0;
        return greaterLinedUp(a, b);
    }
    friend bool operator>=(const ZBBigDouble& a, const ZBBigDouble& b) {
        const int64_t d = int64_t{a.m_nMult} - b.m_nMult;
        if (d == 0) [[likely]]
            return a.m_dValue >= b.m_dValue;
        const int s = exponentsOrder(d, a.m_dValue, b.m_dValue);
        if (s != 0) [[likely]]
            return s > 0;
        return greaterOrEqualLinedUp(a, b);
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
        if (d == 1) return (x >= 1.0) & (y < 1e149) ? 1 : 0;
        return (y >= 1.0) & (x < 1e149) ? -1 : 0;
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

inline constexpr ZBBigDouble ZBBigDouble::Zero{};
inline constexpr ZBBigDouble ZBBigDouble::One{ZBBigDouble::Raw{}, 0, 1.0};

// The arithmetic and the orderings run in every frame; they live here to be inlined.

inline int ZBBigDouble::CompareTo(const ZBBigDouble& other) const {
    const int64_t d = int64_t{m_nMult} - other.m_nMult;
    const double x = m_dValue;
    const double y = other.m_dValue;
    if (d == 0) [[likely]] {
        const int c = static_cast<int>(x > y) - static_cast<int>(x < y);
        // NaN has an order of its own, on the rare path.
        if ((c != 0) | (x == y)) [[likely]]
            return c;
        return compareLinedUp(*this, other);
    }
    const int s = exponentsOrder(d, x, y);
    if (s != 0) [[likely]]
        return s;
    return compareLinedUp(*this, other);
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

inline void ZBBigDouble::Add(const ZBBigDouble& b) {
    int64_t d = int64_t{m_nMult} - b.m_nMult;
    if (d == 0) {
        m_dValue += b.m_dValue;
    } else if (d == 1) {
        m_dValue += b.m_dValue / MultBase;
    } else if (d == -1) {
        forceAddMult();
        m_dValue += b.m_dValue;
    } else {
        // Two or more steps apart: the smaller side is below the larger's precision.
        if (d < 0) {
            m_nMult = b.m_nMult;
            m_dValue = b.m_dValue;
        }
        return;
    }
    normalizeValue();
}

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
