/*
 * Does whole-number arithmetic of any length on groups of three decimal digits, lowest group
 * first, so 1,234,567 is held as 567, 234, 1. The initializers fill the groups, the arithmetic
 * methods rework them with carries or borrows, and checkMaxDigit then trims the result.
 * Comparison, conversion and text output read the groups from the top and count on that trimmed
 * form. Values are never negative.
 */
#include "framework/ZBNumber.h"

#include <limits>

#include "engine/Log.h"
#include "framework/ZBNumberFormat.h"
#include "framework/ZBString.h"

namespace {

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Has no overflow check; callers pass at most three digits, so the value fits one group.
int DigitsValue(std::string_view s) {
    int v = 0;
    for (char c : s)
        v = v * 10 + (c - '0');
    return v;
}

std::string LetterOfCode(uint32_t code) {
    return ZBString::FromUtf16(std::u16string(1, static_cast<char16_t>(code & 0xFFFF)));
}

}  // namespace

// Restores the form the other methods need: no zero groups on top, yet at least one group, so that
// zero is a single 0 and back() is valid.
void ZBNumber::checkMaxDigit() {
    while (m_aNumbers.size() > 1 && m_aNumbers.back() == 0)
        m_aNumbers.pop_back();
    if (m_aNumbers.empty()) m_aNumbers.push_back(0);
}

void ZBNumber::Initialize_UInt(uint64_t value) {
    m_aNumbers.clear();
    // Runs at least once, so that 0 still gets its one group.
    do {
        m_aNumbers.push_back(static_cast<uint16_t>(value % 1000));
        value /= 1000;
    } while (value > 0);
}

void ZBNumber::Initialize_Double(double /*value*/) {}

// Accepts plain digits, or up to three digits with an optional fraction of one to three digits and
// a single unit letter of either case. Other text, the empty one included, is logged and leaves
// zero.
void ZBNumber::Initialize_String(std::string_view text) {
    std::string upper = ZBString::ToUpperAscii(text);
    std::string_view s = upper;
    bool ok = false;
    m_aNumbers.assign(1, 0);
    if (!s.empty() && s.back() >= 'A' && s.back() <= 'Z') {
        // The letter's place in the alphabet is the index of the top group: "12.34B" gives k = 2,
        // with 12 in group 2, 340 in group 1 and 0 in group 0.
        size_t k = static_cast<size_t>(s.back() - 64);
        std::vector<uint16_t> groups(k + 1, 0);
        if (s.find('.') != std::string_view::npos) {
            std::vector<std::string_view> parts = ZBString::SplitView(s, '.');
            if (parts.size() == 2 && parts[0].size() <= 3 && parts[1].size() <= 4) {
                std::string_view fraction = parts[1].substr(0, parts[1].size() - 1);
                // AllDigits refuses an empty fraction, which is what makes reading fraction[0]
                // below valid.
                if (AllDigits(parts[0]) && AllDigits(fraction)) {
                    groups[k] = static_cast<uint16_t>(DigitsValue(parts[0]));
                    // Fraction digits fill their group from the left, so ".5" means 500 and ".05"
                    // means 50.
                    int f = (fraction[0] - '0') * 100;
                    if (fraction.size() > 1) f += (fraction[1] - '0') * 10;
                    if (fraction.size() > 2) f += fraction[2] - '0';
                    groups[k - 1] = static_cast<uint16_t>(f);
                    ok = true;
                }
            }
        } else if (s.size() >= 2 && s.size() <= 4 && AllDigits(s.substr(0, s.size() - 1))) {
            groups[k] = static_cast<uint16_t>(DigitsValue(s.substr(0, s.size() - 1)));
            ok = true;
        }
        if (ok) m_aNumbers = std::move(groups);
    } else if (AllDigits(s)) {
        size_t count = (s.size() - 1) / 3 + 1;
        m_aNumbers.assign(count, 0);
        for (size_t i = 0; i < count; ++i) {
            // Cuts from the right end, so only the top group may be short: "1234567" gives 567,
            // then 234, then 1.
            size_t end = s.size() - i * 3;
            size_t start = end >= 3 ? end - 3 : 0;
            m_aNumbers[i] = static_cast<uint16_t>(DigitsValue(s.substr(start, end - start)));
        }
        ok = true;
    }
    if (!ok) {
        engine::Log::Error("ZBNumber initialize_String error.. : " + upper);
        m_aNumbers.assign(1, 0);
    }
    checkMaxDigit();
}

void ZBNumber::Initialize_Add(const ZBNumber& a, const ZBNumber& b) {
    m_aNumbers = a.m_aNumbers;
    Add(b);
}

void ZBNumber::Add(const ZBNumber& b) {
    // One group more than the longer number leaves room for the last carry, as in 999 + 1. The
    // loop thus reads past both numbers and relies on getNumberOf giving 0 there.
    size_t n = std::max(m_aNumbers.size(), b.m_aNumbers.size()) + 1;
    std::vector<uint16_t> r(n, 0);
    uint32_t carry = 0;
    for (size_t i = 0; i < n; ++i) {
        uint32_t s = carry + getNumberOf(i) + b.getNumberOf(i);
        r[i] = static_cast<uint16_t>(s % 1000);
        carry = s / 1000;
    }
    m_aNumbers = std::move(r);
    checkMaxDigit();
}

void ZBNumber::Subtract(const ZBNumber& b) {
    // A larger b gives zero instead of a negative number. Past this test b has no more groups than
    // this number, and no borrow is left over at the top.
    if (Compare(b, *this) > 0) {
        m_aNumbers.assign(1, 0);
        return;
    }
    int borrow = 0;
    for (size_t i = 0; i < m_aNumbers.size(); ++i) {
        int v = static_cast<int>(m_aNumbers[i]) - b.getNumberOf(i) - borrow;
        borrow = 0;
        // Borrows 1000 from the next group: 1,000 - 1 gives 999 in the lowest group and then 1 - 0
        // - 1 = 0 on top, which is trimmed.
        if (v < 0) {
            v += 1000;
            borrow = 1;
        }
        m_aNumbers[i] = static_cast<uint16_t>(v);
    }
    checkMaxDigit();
}

void ZBNumber::Multiply(const ZBNumber& m) {
    // The product is built apart from both factors, so a number can be multiplied by itself.
    std::vector<uint16_t> r(m_aNumbers.size() + m.m_aNumbers.size(), 0);
    for (size_t i = 0; i < m_aNumbers.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < m.m_aNumbers.size(); ++j) {
            // At most 999 + 999 * 999 + 999 = 999,999, so the carry is again below 1000 and fits a
            // group.
            uint64_t t = r[i + j] + uint64_t{m_aNumbers[i]} * m.m_aNumbers[j] + carry;
            r[i + j] = static_cast<uint16_t>(t % 1000);
            carry = t / 1000;
        }
        // Earlier rows have not reached this group yet, so the carry can be assigned without
        // adding.
        if (carry != 0) r[i + m.m_aNumbers.size()] = static_cast<uint16_t>(carry);
    }
    m_aNumbers = std::move(r);
    checkMaxDigit();
}

// Multiplies by ten times the percentage and then drops the lowest group, which divides by 1000
// and rounds down: 15 percent of 200 is 200 * 150 = 30,000, then 30. A product below 1000 gives 0.
void ZBNumber::Percentage(const ZBNumber& p) {
    ZBNumber factor = p;
    factor.Multiply(uint64_t{10});
    Multiply(factor);
    checkMaxDigit();
    if (m_aNumbers.size() < 2) {
        m_aNumbers.assign(1, 0);
        return;
    }
    m_aNumbers.erase(m_aNumbers.begin());
    checkMaxDigit();
}

float ZBNumber::GetRatioOf(const ZBNumber& max) const {
    if (max.IsZero() || Compare(*this, max) >= 0) return 1.0f;
    // With two groups fewer than max the ratio is below one thousandth, so it is shown as 0.
    if (max.m_aNumbers.size() >= m_aNumbers.size() + 2) return 0.0f;
    // Only the top two groups of max are weighed, which keeps the floats small; the scale left out
    // cancels in the division. For 1,500,000 of 3,000,000 that is 1500 / 3000 = 0.5.
    size_t s = max.m_aNumbers.size() < 3 ? 0 : max.m_aNumbers.size() - 2;
    float weight = 1.0f, total = 0.0f, part = 0.0f;
    for (size_t i = s; i < max.m_aNumbers.size(); ++i) {
        total += weight * static_cast<float>(max.m_aNumbers[i]);
        part += weight * static_cast<float>(getNumberOf(i));
        weight *= 1000.0f;
    }
    return total > 0.0f ? part / total : 1.0f;
}

bool ZBNumber::IsZero() const {
    size_t n = m_aNumbers.size();
    while (n > 1 && m_aNumbers[n - 1] == 0)
        n--;
    return n == 1 && m_aNumbers[0] == 0;
}

uint32_t ZBNumber::GetUint32() const {
    size_t n = m_aNumbers.size();
    if (n > 4 || (n == 4 && m_aNumbers[3] > 3)) {
        engine::Log::Error("ZBNumber.GetUint32() error : " + ToString_FullNumber(true) +
                           " is greater than GetUint32.MaxValue (4,294,967,295)");
        return 0;
    }
    return static_cast<uint32_t>(GetUint64());
}

uint64_t ZBNumber::GetUint64() const {
    size_t n = m_aNumbers.size();
    if (n > 7 || (n == 7 && m_aNumbers[6] > 17)) {
        engine::Log::Error("ZBNumber.GetUint64() error : " + ToString_FullNumber(true) +
                           " is greater than UInt64.MaxValue (18,446,744,073,709,551,615)");
        return 0;
    }
    uint64_t v = 0;
    // Builds the value from the top group down: 1, then 1,234, then 1,234,567.
    for (size_t i = n; i-- > 0;)
        v = v * 1000 + m_aNumbers[i];
    return v;
}

std::string ZBNumber::ToString_FullNumber(bool comma) const {
    std::string out = std::to_string(m_aNumbers.back());
    for (size_t i = m_aNumbers.size() - 1; i-- > 0;) {
        if (comma) out += ',';
        // Groups below the top one need their leading zeros, or 1,005 would read as 1,5.
        out += ZBNumberFormat::Format(m_aNumbers[i], "000");
    }
    return out;
}

// The decimal is cut, not rounded, so 1,999 gives "1.9A".
std::string ZBNumber::ToString_Alphabet() const {
    size_t n = m_aNumbers.size();
    std::string out = std::to_string(m_aNumbers[n - 1]);
    if (n >= 2) {
        out += '.';
        out += std::to_string(m_aNumbers[n - 2] / 100);
        // Two groups give code 65, "A", and each further group the next character.
        out += LetterOfCode(static_cast<uint32_t>(63 + n));
    }
    return out;
}

std::string ZBNumber::ToString_Alphabet_3() const {
    size_t n = m_aNumbers.size();
    std::string out = std::to_string(m_aNumbers[n - 1]);
    if (n >= 2) {
        out += '.';
        // Padded to three digits, so 12,045 gives "12.045A" and not "12.45A".
        out += ZBNumberFormat::Format(m_aNumbers[n - 2], "000");
        out += LetterOfCode(static_cast<uint32_t>(63 + n));
    }
    return out;
}

int ZBNumber::Compare(const ZBNumber& a, const ZBNumber& b) {
    // The group count decides first, which is right only for trimmed numbers; a spare zero group
    // on top would make 5 larger than 999.
    if (a.m_aNumbers.size() != b.m_aNumbers.size()) return a.m_aNumbers.size() > b.m_aNumbers.size() ? 1 : -1;
    for (size_t i = a.m_aNumbers.size(); i-- > 0;) {
        if (a.m_aNumbers[i] != b.m_aNumbers[i]) return a.m_aNumbers[i] > b.m_aNumbers[i] ? 1 : -1;
    }
    return 0;
}

// Equal numbers hash alike only when trimmed, since a spare zero group would still change the hash
// through the multiplication.
int ZBNumber::GetHashCode() const {
    uint32_t h = 2166136261u;
    for (uint16_t g : m_aNumbers) {
        h ^= g;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// The smallest number with n groups, 1000 to the power n - 1: 1 for n = 1 and 1,000,000 for n = 3.
uint64_t ZBNumber::getUL_MinNum(int n) {
    uint64_t v = 1;
    for (int i = 1; i < n; ++i) {
        // Tested before multiplying, so from n = 8 on the result stays at the largest 64-bit value
        // instead of wrapping round.
        if (v > std::numeric_limits<uint64_t>::max() / 1000) return std::numeric_limits<uint64_t>::max();
        v *= 1000;
    }
    return v;
}
