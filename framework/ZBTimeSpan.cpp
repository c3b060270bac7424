/*
 * Converts between floating-point units, 100-nanosecond ticks and text, with arithmetic that
 * clamps at the 64-bit limits instead of wrapping. The From functions share Interval, which rounds
 * to milliseconds before scaling to ticks.
 */
#include "framework/ZBTimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// value × scale milliseconds, rounded half away from zero, as whole ticks; saturated.
ZBTimeSpan Interval(double value, double scale) {
    // NaN would fail both range tests below and reach the integer cast, so it becomes zero here.
    if (std::isnan(value)) return ZBTimeSpan();
    double millis = value * scale;
    // With the truncation below, 62.5 ms becomes 63 ms (630000 ticks) and -62.5 ms becomes -63 ms.
    millis += millis >= 0 ? 0.5 : -0.5;
    double ticks = std::trunc(millis) * static_cast<double>(ZBTimeSpan::TicksPerMillisecond);
    // The limit is 2^63, since a double can't hold kMax exactly. Testing before the cast matters
    // because casting an out-of-range double is undefined.
    if (ticks >= 9.2233720368547758e18) return ZBTimeSpan(kMax);
    if (ticks <= -9.2233720368547758e18) return ZBTimeSpan(kMin);
    return ZBTimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

ZBTimeSpan ZBTimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1000.0); }
ZBTimeSpan ZBTimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60000.0); }
ZBTimeSpan ZBTimeSpan::FromHours(double hours) { return Interval(hours, 3600000.0); }
ZBTimeSpan ZBTimeSpan::FromDays(double days) { return Interval(days, 86400000.0); }

// The runtime multiplies by the reciprocal of the unit; keep that, the last bits depend on it.
double ZBTimeSpan::TotalDays() const { return static_cast<double>(m_lTicks) * (1.0 / 864000000000.0); }
double ZBTimeSpan::TotalHours() const { return static_cast<double>(m_lTicks) * (1.0 / 36000000000.0); }
double ZBTimeSpan::TotalMinutes() const { return static_cast<double>(m_lTicks) * (1.0 / 600000000.0); }
double ZBTimeSpan::TotalSeconds() const { return static_cast<double>(m_lTicks) * (1.0 / 10000000.0); }
double ZBTimeSpan::TotalMilliseconds() const { return static_cast<double>(m_lTicks) * (1.0 / 10000.0); }

// Splits the magnitude into fields and puts the sign in front: -15000000 ticks gives
// "-00:00:01.5000000", and 90061 seconds gives "1.01:01:01".
std::string ZBTimeSpan::ToString() const {
    char buf[64];
    bool neg = m_lTicks < 0;
    // Magnitude without overflow for the smallest value.
    uint64_t t = neg ? ~static_cast<uint64_t>(m_lTicks) + 1 : static_cast<uint64_t>(m_lTicks);
    uint64_t days = t / static_cast<uint64_t>(TicksPerDay);
    uint64_t rest = t % static_cast<uint64_t>(TicksPerDay);
    unsigned h = static_cast<unsigned>(rest / static_cast<uint64_t>(TicksPerHour));
    // rest is below one day, so hours need no modulo, while minutes and seconds must drop the
    // larger units.
    unsigned m = static_cast<unsigned>(rest / static_cast<uint64_t>(TicksPerMinute) % 60);
    unsigned s = static_cast<unsigned>(rest / static_cast<uint64_t>(TicksPerSecond) % 60);
    unsigned frac = static_cast<unsigned>(rest % static_cast<uint64_t>(TicksPerSecond));
    std::string out = neg ? "-" : "";
    if (days > 0) {
        std::snprintf(buf, sizeof buf, "%llu.", static_cast<unsigned long long>(days));
        out += buf;
    }
    std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", h, m, s);
    out += buf;
    if (frac > 0) {
        // Seven padded digits keep the place value: one tick prints as ".0000001".
        std::snprintf(buf, sizeof buf, ".%07u", frac);
        out += buf;
    }
    return out;
}

ZBTimeSpan ZBTimeSpan::operator+(ZBTimeSpan o) const {
    int64_t r;
    // A sum overflows only when both operands have the same sign, so the sign of o tells which
    // limit was passed.
    if (__builtin_add_overflow(m_lTicks, o.m_lTicks, &r)) r = o.m_lTicks > 0 ? kMax : kMin;
    return ZBTimeSpan(r);
}

ZBTimeSpan ZBTimeSpan::operator-(ZBTimeSpan o) const {
    int64_t r;
    // Here the signs must differ, so subtracting a negative o can only overflow upwards.
    if (__builtin_sub_overflow(m_lTicks, o.m_lTicks, &r)) r = o.m_lTicks < 0 ? kMax : kMin;
    return ZBTimeSpan(r);
}

// kMin has no positive counterpart, so its negation is clamped to kMax.
ZBTimeSpan ZBTimeSpan::operator-() const { return ZBTimeSpan(m_lTicks == kMin ? kMax : -m_lTicks); }
