#pragma once
// An exact, unbounded, non-negative integer stored as base-1000 digit groups (least significant
// first), with the framework's letter-unit display. A self-contained number type; the economy itself
// runs on ZBBigDouble.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZBNumber {
public:
    ZBNumber() : m_aNumbers{0} {}
    ZBNumber(const ZBNumber&) = default;
    ZBNumber& operator=(const ZBNumber&) = default;
    explicit ZBNumber(uint16_t value) { Initialize_UInt(value); }
    explicit ZBNumber(uint32_t value) { Initialize_UInt(value); }
    explicit ZBNumber(uint64_t value) { Initialize_UInt(value); }
    explicit ZBNumber(std::string_view text) { Initialize_String(text); }
    // Kept for the interface; a double sets no groups (the number stays as it was: zero).
    explicit ZBNumber(double value) : m_aNumbers{0} { Initialize_Double(value); }

    void Initialize_UInt(uint64_t value);
    void Initialize_ZBNumber(const ZBNumber& other) { m_aNumbers = other.m_aNumbers; }
    // "12345", "1.5A", "999B"; anything else logs an error and gives 0.
    void Initialize_String(std::string_view text);
    void Initialize_Double(double value);
    void Initialize_Add(const ZBNumber& a, const ZBNumber& b);

    void Add(const ZBNumber& b);
    void Add(uint64_t b) { Add(ZBNumber(b)); }
    // Floored at zero.
    void Subtract(const ZBNumber& b);
    void Subtract(uint64_t b) { Subtract(ZBNumber(b)); }
    void Multiply(const ZBNumber& m);
    void Multiply(uint64_t m) { Multiply(ZBNumber(m)); }
    // value × p ÷ 100, rounded down.
    void Percentage(const ZBNumber& p);
    void Percentage(uint64_t p) { Percentage(ZBNumber(p)); }
    // Progress towards max from its top two groups, in single precision; 1 at or above max.
    float GetRatioOf(const ZBNumber& max) const;

    bool IsZero() const;
    // 0 with a logged error when out of range.
    uint32_t GetUint32() const;
    uint64_t GetUint64() const;

    std::string ToString_FullNumber(bool comma) const;
    std::string ToString_Alphabet() const;
    std::string ToString_Alphabet_3() const;

    static int Compare(const ZBNumber& a, const ZBNumber& b);
    int CompareTo(const ZBNumber& other) const { return Compare(*this, other); }
    bool Equals(const ZBNumber& other) const { return m_aNumbers == other.m_aNumbers; }
    int GetHashCode() const;
    friend bool operator==(const ZBNumber& a, const ZBNumber& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const ZBNumber& a, const ZBNumber& b) {
        return Compare(a, b) <=> 0;
    }

    uint16_t getNumberOf(size_t i) const { return i < m_aNumbers.size() ? m_aNumbers[i] : 0; }
    size_t GroupCount() const { return m_aNumbers.size(); }
    // 1000^(n - 1); 1 for n <= 1 (saturates at the 64-bit range).
    static uint64_t getUL_MinNum(int n);

private:
    void checkMaxDigit();

    std::vector<uint16_t> m_aNumbers;
};
