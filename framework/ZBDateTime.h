#pragma once
// A calendar date and time as 100-nanosecond ticks since 0001-01-01 00:00, with a kind (UTC, local
// or unspecified, as server texts are). The smallest date (tick 0) stands for "never". The clocks
// come from the engine's injectable device clock, so tests fix them.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ZBTimeSpan.h"

class ZBDateTime {
public:
    enum class eKind { Unspecified, Utc, Local };

    static constexpr int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

    constexpr ZBDateTime() = default;
    // Ticks outside 0..MaxTicks are clamped to the range.
    constexpr ZBDateTime(int64_t ticks, eKind kind)
        : m_lTicks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), m_eKind(kind) {}

    // False (and the smallest date) for a date or time that does not exist (2023-02-29, 24:00:00).
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, eKind kind,
                          ZBDateTime& result);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

    static ZBDateTime UtcNow();
    static ZBDateTime Now();

    static const ZBDateTime MinValue;
    static const ZBDateTime MaxValue;

    constexpr int64_t Ticks() const { return m_lTicks; }
    constexpr eKind Kind() const { return m_eKind; }
    constexpr bool IsMinValue() const { return m_lTicks == 0; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((m_lTicks / ZBTimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((m_lTicks / ZBTimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((m_lTicks / ZBTimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((m_lTicks / ZBTimeSpan::TicksPerMillisecond) % 1000); }
    int DayOfWeek() const {
        return static_cast<int>((m_lTicks / ZBTimeSpan::TicksPerDay + 1) % 7);
    }  // 0 Sunday
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    ZBDateTime Date() const;
    ZBTimeSpan TimeOfDay() const { return ZBTimeSpan(m_lTicks % ZBTimeSpan::TicksPerDay); }

    // Results beyond the calendar's range are clamped to it (the runtime would have thrown).
    ZBDateTime Add(ZBTimeSpan span) const;
    ZBDateTime AddTicks(int64_t ticks) const { return Add(ZBTimeSpan(ticks)); }
    // Fractional amounts are rounded to whole milliseconds, as the original runtime did.
    ZBDateTime AddSeconds(double seconds) const;
    ZBDateTime AddMinutes(double minutes) const;
    ZBDateTime AddHours(double hours) const;
    ZBDateTime AddDays(double days) const;
    ZBDateTime AddMonths(int months) const;

    ZBTimeSpan operator-(const ZBDateTime& o) const { return ZBTimeSpan(m_lTicks - o.m_lTicks); }
    ZBDateTime operator-(ZBTimeSpan span) const { return Add(-span); }
    ZBDateTime operator+(ZBTimeSpan span) const { return Add(span); }
    // Comparisons look at the ticks only, whatever the kinds.
    constexpr bool operator==(const ZBDateTime& o) const { return m_lTicks == o.m_lTicks; }
    constexpr auto operator<=>(const ZBDateTime& o) const { return m_lTicks <=> o.m_lTicks; }

    // The general date and time of the shipped (Japanese) texts: "yyyy/MM/dd H:mm:ss".
    std::string ToString() const;
    // Custom pattern: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt, quoted or escaped literals.
    std::string ToString(std::string_view format) const;

    // Invariant forms, kind unspecified: "yyyy-MM-dd", "yyyy/MM/dd", each optionally followed by " " or
    // "T" and "H:mm[:ss[.fffffff]]"; white space around allowed. Callers strip a "Z" first.
    static bool TryParse(std::string_view text, ZBDateTime& result);

private:
    void GetDate(int& year, int& month, int& day) const;

    int64_t m_lTicks = 0;
    eKind m_eKind = eKind::Unspecified;
};

inline constexpr ZBDateTime ZBDateTime::MinValue{};
inline constexpr ZBDateTime ZBDateTime::MaxValue{ZBDateTime::MaxTicks, ZBDateTime::eKind::Unspecified};
