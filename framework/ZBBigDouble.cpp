#include "framework/ZBBigDouble.h"

#include <bit>
#include <cmath>
#include <limits>

#include "framework/ZBNumberFormat.h"
#include "framework/ZBParse.h"

namespace {
constexpr int32_t kMaxMult = std::numeric_limits<int32_t>::max();
}  // namespace

void ZBBigDouble::normalizeUp() {
    if (std::isinf(m_dValue)) return;
    do {
        if (m_nMult == kMaxMult) {
            m_dValue = std::numeric_limits<double>::infinity();
            return;
        }
        m_nMult++;
        m_dValue /= MultBase;
    } while (m_dValue >= MultBase);
}

void ZBBigDouble::normalizeDown() {
    if (std::isinf(m_dValue)) return;
    // One step per exponent would loop for a zero or negative mantissa; zero and minus infinity
    // stay what they are, so their exponent can drop to 0 at once. Every other mantissa reaches 1
    // or minus infinity within four steps.
    while (m_dValue < 1.0 && m_nMult > 0) {
        if (m_dValue == 0.0 || std::isinf(m_dValue)) {
            m_nMult = 0;
            return;
        }
        m_nMult--;
        m_dValue *= MultBase;
    }
}

// An exponent sum past the 32-bit range saturates and the value becomes infinite (the exponent
// cannot hold it), instead of wrapping to a negative exponent.
void ZBBigDouble::multiplyOverflow() {
    m_nMult = kMaxMult;
    if (m_dValue > 0) m_dValue = std::numeric_limits<double>::infinity();
    normalizeValue();
}

int ZBBigDouble::lineUp(const ZBBigDouble& a, const ZBBigDouble& b, double& x, double& y) {
    x = a.m_dValue;
    y = b.m_dValue;
    int64_t d = int64_t{a.m_nMult} - b.m_nMult;
    if (d == 0) return 0;
    if (int s = exponentsOrder(d, x, y); s != 0) return s;
    // Exponents one apart and mantissas that may meet: the smaller side is divided by 1e150.
    if (d == 1) {
        y /= MultBase;
    } else {
        x /= MultBase;
    }
    return 0;
}

bool ZBBigDouble::greaterLinedUp(const ZBBigDouble& a, const ZBBigDouble& b) {
    double x, y;
    int s = lineUp(a, b, x, y);
    return s != 0 ? s > 0 : x > y;
}

bool ZBBigDouble::greaterOrEqualLinedUp(const ZBBigDouble& a, const ZBBigDouble& b) {
    double x, y;
    int s = lineUp(a, b, x, y);
    return s != 0 ? s > 0 : x >= y;
}

int ZBBigDouble::compareLinedUp(const ZBBigDouble& a, const ZBBigDouble& b) {
    double x, y;
    int s = lineUp(a, b, x, y);
    if (s != 0) return s;
    if (x < y) return -1;
    if (x > y) return 1;
    if (x == y) return 0;
    // The runtime's double comparison: NaN equals NaN and is below everything else.
    if (std::isnan(x)) return std::isnan(y) ? 0 : -1;
    return 1;
}

void ZBBigDouble::Divide(const ZBBigDouble& value) {
    m_dValue /= value.m_dValue;
    if (m_nMult >= value.m_nMult) {
        m_nMult -= value.m_nMult;
    } else {
        int64_t g = int64_t{value.m_nMult} - m_nMult;
        m_nMult = 0;
        // A finite mantissa reaches zero within five divisions; zero, infinity and NaN stay as they are.
        for (int64_t i = 0; i < g; ++i) {
            if (m_dValue == 0.0 || !std::isfinite(m_dValue)) break;
            m_dValue /= MultBase;
        }
    }
    normalizeValue();
}

int ZBBigDouble::GetHashCode() const {
    uint32_t e = static_cast<uint32_t>(m_nMult);
    uint32_t high = static_cast<uint32_t>(m_nMult >> 16);  // sign-filling shift
    uint64_t bits = std::bit_cast<uint64_t>(m_dValue);
    uint32_t h = ((e << 16) | high) ^ (static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
    return static_cast<int>(h);
}

double ZBBigDouble::ToDouble() const {
    if (m_nMult > 2) return std::numeric_limits<double>::max();
    double v = m_dValue;
    for (int32_t i = 0; i < m_nMult; ++i)
        v *= MultBase;
    return v;
}

ZBBigDouble ZBBigDouble::Floor(const ZBBigDouble& value) {
    if (value.m_nMult != 0) return value;
    return ZBBigDouble(Raw{}, 0, std::floor(value.m_dValue));
}

std::string ZBBigDouble::ToString() const {
    if (m_nMult == 0) return ZBNumberFormat::ToString(m_dValue);
    return ToString_G7();
}

std::string ZBBigDouble::ToString(std::string_view format) const {
    return ToString_strvalue(ZBNumberFormat::Format(m_dValue, format));
}

std::string ZBBigDouble::ToString_strvalue(std::string_view mantissaText) const {
    if (m_nMult <= 0) return std::string(mantissaText);
    int64_t n = int64_t{m_nMult} * ADDEXP;
    std::string_view text = mantissaText;
    size_t e = text.find('E');
    if (e != std::string_view::npos) {
        int32_t k;
        // A pattern with a literal E that is not an exponent keeps its text whole.
        if (ZBParse::TryParseInt32(text.substr(e + 1), k)) {
            n += k;
            text = text.substr(0, e);
        }
    }
    std::string out(text);
    out += "E+";
    out += std::to_string(n);
    return out;
}

bool ZBBigDouble::TryParse(std::string_view text, ZBBigDouble& result) {
    result = Zero;
    if (text.empty()) return false;
    size_t p = text.find_first_of("Ee");
    if (p == std::string_view::npos) {
        double d;
        if (!ZBParse::TryParseDouble(text, d)) return false;
        result.m_dValue = d;
        return true;
    }
    int32_t k;
    if (!ZBParse::TryParseInt32(text.substr(p + 1), k)) return false;
    int32_t mult = 0;
    std::string rewritten;
    std::string_view toParse = text;
    if (k >= ADDEXP) {
        // Folds whole steps of 150 digits into the exponent in one go.
        mult = k / ADDEXP;
        k %= ADDEXP;
        rewritten = std::string(text.substr(0, p));
        rewritten += "E+";
        rewritten += std::to_string(k);
        toParse = rewritten;
    }
    double d;
    if (!ZBParse::TryParseDouble(toParse, d)) return false;
    result = ZBBigDouble(Raw{}, mult, d);
    return true;
}
