/*
 * Converts between calendar fields and a count of ticks from 1 January of year 1, and builds date
 * arithmetic, formatting and parsing on that. TryCreate leads from fields to ticks and GetDate
 * leads back; the field getters, AddMonths and the text functions rely on them. Arithmetic keeps
 * the kind of the date and clamps at both ends of the range instead of failing. The current time
 * comes from the current world's clock, or from the system clock when there is no world.
 */
#include "framework/ZBDateTime.h"

#include <cmath>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/World.h"
#include "framework/ZBParse.h"
#include "framework/ZBString.h"

namespace {

// Days before each month. The thirteenth entry is the length of the year, which gives December its
// length and ends the month search in GetDate.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// 400 years hold 97 leap days (400 * 365 + 97), 100 years hold 24 unless they end in a leap
// century, and four years hold one.
constexpr int64_t kDaysPer400 = 146097;
constexpr int64_t kDaysPer100 = 36524;
constexpr int64_t kDaysPer4 = 1461;

const engine::Clock& CurrentClock() {
    if (engine::World* w = engine::World::Current()) return w->GetClock();
    // Static, so the returned reference stays valid after the call.
    static engine::SystemClock system;
    return system;
}

// Whole milliseconds of value × scale (half away from zero), as ticks. The sum with a date is done
// in integer ticks: a date's ticks as a double lose their last bits. Beyond the calendar's span the
// amount saturates, so the date clamps to the range.
int64_t MillisTicks(double value, double scale) {
    constexpr double kSpanMillis =
        static_cast<double>(ZBDateTime::MaxTicks / ZBTimeSpan::TicksPerMillisecond) + 1.0;
    double ms = value * scale;
    // The cast below cuts toward zero, so half is added away from zero first: 2.5 becomes 3 and
    // -2.5 becomes -3.
    ms += ms >= 0 ? 0.5 : -0.5;
    // Compared while still a double, because casting a double that does not fit an int64_t is
    // undefined.
    if (ms >= kSpanMillis) return ZBDateTime::MaxTicks;
    if (ms <= -kSpanMillis) return -ZBDateTime::MaxTicks;
    return static_cast<int64_t>(ms) * ZBTimeSpan::TicksPerMillisecond;
}

}  // namespace

bool ZBDateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int ZBDateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // February of 2024 gives 60 - 31 = 29.
    return days[month] - days[month - 1];
}

bool ZBDateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, eKind kind,
                           ZBDateTime& result) {
    // Reset first, so a failed call leaves the default date and not the caller's old one.
    result = ZBDateTime();
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int64_t y = year - 1;
    // Counts the whole years before this one with their leap days, then the months, then the days.
    // For 1 March 2024, y is 2023: 738395 + 505 - 20 + 5 + 60 + 1 - 1 = 738945.
    int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    int64_t ticks = n * ZBTimeSpan::TicksPerDay +
                    (int64_t{hour} * 3600 + minute * 60 + second) * ZBTimeSpan::TicksPerSecond;
    result = ZBDateTime(ticks, kind);
    return true;
}

ZBDateTime ZBDateTime::UtcNow() { return ZBDateTime(CurrentClock().UtcNowTicks(), eKind::Utc); }
ZBDateTime ZBDateTime::Now() { return ZBDateTime(CurrentClock().LocalNowTicks(), eKind::Local); }

void ZBDateTime::GetDate(int& year, int& month, int& day) const {
    int64_t n = m_lTicks / ZBTimeSpan::TicksPerDay;
    int64_t y400 = n / kDaysPer400;
    n -= y400 * kDaysPer400;
    int64_t y100 = n / kDaysPer100;
    // The last day of a 400-year cycle, such as 31 December 2000, is day 146096, and 146096 /
    // 36524 is 4. It belongs to the last century, number 3.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100;
    int64_t y4 = n / kDaysPer4;
    n -= y4 * kDaysPer4;
    int64_t y1 = n / 365;
    // The same for the last day of a leap year: day 1460 of four years divides to 4 but lies in
    // year 3.
    if (y1 == 4) y1 = 3;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    n -= y1 * 365;
    // The fourth year of a group is a leap year, except the one that ends a century (y4 is 24),
    // which must also end the 400 years: 2000 is one, 1900 is not.
    bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 31 days, so dividing by 32 never guesses too late a month, and the
    // loop only steps forward. Day 59 of a common year starts at month 2, moves to 3 and gives 1
    // March.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= days[m])
        m++;
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

int ZBDateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}
int ZBDateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}
int ZBDateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}
int ZBDateTime::DayOfYear() const {
    int y, m, d;
    GetDate(y, m, d);
    return (IsLeapYear(y) ? kDaysToMonth366 : kDaysToMonth365)[m - 1] + d;
}

ZBDateTime ZBDateTime::Date() const {
    return ZBDateTime(m_lTicks - m_lTicks % ZBTimeSpan::TicksPerDay, m_eKind);
}

ZBDateTime ZBDateTime::Add(ZBTimeSpan span) const {
    int64_t t = span.Ticks();
    // Compares against the room left, since adding a large span first could overflow.
    if (t > MaxTicks - m_lTicks) return ZBDateTime(MaxTicks, m_eKind);
    if (t < -m_lTicks) return ZBDateTime(0, m_eKind);
    return ZBDateTime(m_lTicks + t, m_eKind);
}

// NaN gives the smallest date (the runtime would have thrown).
ZBDateTime ZBDateTime::AddSeconds(double seconds) const {
    // NaN fails both range tests in MillisTicks and would reach its cast, which is undefined for
    // it.
    if (std::isnan(seconds)) return ZBDateTime(0, m_eKind);
    return Add(ZBTimeSpan(MillisTicks(seconds, 1000.0)));
}
ZBDateTime ZBDateTime::AddMinutes(double minutes) const {
    if (std::isnan(minutes)) return ZBDateTime(0, m_eKind);
    return Add(ZBTimeSpan(MillisTicks(minutes, 60000.0)));
}
ZBDateTime ZBDateTime::AddHours(double hours) const {
    if (std::isnan(hours)) return ZBDateTime(0, m_eKind);
    return Add(ZBTimeSpan(MillisTicks(hours, 3600000.0)));
}
ZBDateTime ZBDateTime::AddDays(double days) const {
    if (std::isnan(days)) return ZBDateTime(0, m_eKind);
    // A day is a fixed 24 hours here, so the local clock changing for summer time plays no part.
    return Add(ZBTimeSpan(MillisTicks(days, 86400000.0)));
}

ZBDateTime ZBDateTime::AddMonths(int months) const {
    int y, m, d;
    GetDate(y, m, d);
    // Months counted from January of this year, in 64 bits so that a very large argument cannot
    // overflow.
    int64_t i = int64_t{m} - 1 + months;
    // Division cuts toward zero, so negative counts are shifted to round down: January minus one
    // month gives i = -1, a year less, and month 12.
    int64_t yy = y + (i >= 0 ? i / 12 : (i - 11) / 12);
    int mm = static_cast<int>(i - (yy - y) * 12) + 1;
    if (yy < 1) return ZBDateTime(0, m_eKind);
    if (yy > 9999) return ZBDateTime(MaxTicks, m_eKind);
    // A day the target month lacks becomes its last one: 31 January 2024 plus one month is 29
    // February.
    int dd = std::min(d, DaysInMonth(static_cast<int>(yy), mm));
    ZBDateTime r;
    TryCreate(static_cast<int>(yy), mm, dd, 0, 0, 0, m_eKind, r);
    // TryCreate made midnight of the new day; the time of day is added back from the old ticks.
    return ZBDateTime(r.m_lTicks + m_lTicks % ZBTimeSpan::TicksPerDay, m_eKind);
}

std::string ZBDateTime::ToString() const { return ToString("yyyy/MM/dd H:mm:ss"); }

std::string ZBDateTime::ToString(std::string_view format) const {
    int y, mo, d;
    GetDate(y, mo, d);
    std::string out;
    char buf[32];
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        size_t n = 1;
        // A run of one letter is a single field, and its length chooses the width.
        while (i + n < format.size() && format[i + n] == c)
            n++;
        auto num = [&](int v, int width) {
            std::snprintf(buf, sizeof buf, "%0*d", width, v);
            out += buf;
        };
        switch (c) {
            case 'y':
                // The year 2005 gives "5" for y, "05" for yy and "2005" for yyyy.
                if (n <= 2) {
                    num(y % 100, static_cast<int>(n));
                } else {
                    num(y, static_cast<int>(n));
                }
                break;
            case 'M':
                num(mo, n >= 2 ? 2 : 1);
                break;
            case 'd':
                num(d, n >= 2 ? 2 : 1);
                break;
            case 'H':
                num(Hour(), n >= 2 ? 2 : 1);
                break;
            case 'h':
                // Hours 0 and 12 both show as 12.
                num(Hour() % 12 == 0 ? 12 : Hour() % 12, n >= 2 ? 2 : 1);
                break;
            case 'm':
                num(Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                num(Second(), n >= 2 ? 2 : 1);
                break;
            case 'f': {
                int digits = static_cast<int>(std::min<size_t>(n, 7));
                int64_t frac = m_lTicks % ZBTimeSpan::TicksPerSecond;
                // Cuts the fraction down to the digits asked for without rounding: with fff,
                // 1234567 is divided four times and gives 123.
                for (int k = digits; k < 7; ++k)
                    frac /= 10;
                num(static_cast<int>(frac), digits);
                break;
            }
            case 't':
                out += Hour() < 12 ? (n >= 2 ? "AM" : "A") : (n >= 2 ? "PM" : "P");
                break;
            case '\'':
            case '"': {
                size_t j = i + 1;
                while (j < format.size() && format[j] != c)
                    out += format[j++];
                // Replaces the run length, which says nothing about quoted text, with the distance
                // past the closing quote. Without a closing quote the rest of the format is taken
                // as text.
                n = (j < format.size() ? j + 1 : j) - i;
                break;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                // Skips the backslash and the character after it, even when that is another
                // backslash; one at the very end prints nothing.
                n = 2;
                break;
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

bool ZBDateTime::TryParse(std::string_view text, ZBDateTime& result) {
    result = ZBDateTime();
    std::string_view s = ZBString::TrimView(text);
    size_t i = 0;
    // Reads at most maxDigits digits and fails on none. "20240301" therefore stops after 2024 and
    // fails for want of a separator; ranges are left to TryCreate.
    auto readInt = [&](int maxDigits, int& v) {
        size_t start = i;
        v = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && static_cast<int>(i - start) < maxDigits) {
            v = v * 10 + (s[i] - '0');
            i++;
        }
        return i > start;
    };
    int y, mo, d, h = 0, mi = 0, se = 0;
    if (!readInt(4, y)) return false;
    if (i >= s.size() || (s[i] != '-' && s[i] != '/')) return false;
    char dateSep = s[i++];
    if (!readInt(2, mo)) return false;
    if (i >= s.size() || s[i] != dateSep) return false;
    i++;
    if (!readInt(2, d)) return false;
    int64_t fracTicks = 0;
    // A date alone is midnight. Once something follows it, hours and minutes are required, while
    // seconds and their fraction may be left out.
    if (i < s.size()) {
        if (s[i] != ' ' && s[i] != 'T') return false;
        i++;
        while (i < s.size() && s[i] == ' ')
            i++;
        if (!readInt(2, h)) return false;
        if (i >= s.size() || s[i] != ':') return false;
        i++;
        if (!readInt(2, mi)) return false;
        if (i < s.size() && s[i] == ':') {
            i++;
            if (!readInt(2, se)) return false;
            if (i < s.size() && s[i] == '.') {
                i++;
                size_t start = i;
                int64_t scale = ZBTimeSpan::TicksPerSecond;
                while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
                    // ".25" adds two tenths and five hundredths of a second. Digits finer than a
                    // tick are accepted but add nothing, because the scale has reached 0.
                    scale /= 10;
                    fracTicks += (s[i] - '0') * scale;
                    i++;
                }
                if (i == start) return false;
            }
        }
        // Anything left over, such as a zone suffix, refuses the whole text.
        if (i != s.size()) return false;
    }
    ZBDateTime r;
    if (!TryCreate(y, mo, d, h, mi, se, eKind::Unspecified, r)) return false;
    result = ZBDateTime(r.m_lTicks + fracTicks, eKind::Unspecified);
    return true;
}
