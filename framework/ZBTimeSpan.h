#pragma once
// A duration as signed 100-nanosecond ticks, with the whole-unit parts and totals of the original
// runtime (parts truncate towards zero and keep the sign; totals are doubles).

#include <cstdint>
#include <string>

class ZBTimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = 10000000;
    static constexpr int64_t TicksPerMinute = 600000000;
    static constexpr int64_t TicksPerHour = 36000000000;
    static constexpr int64_t TicksPerDay = 864000000000;

    constexpr ZBTimeSpan() = default;
    constexpr explicit ZBTimeSpan(int64_t ticks) : m_lTicks(ticks) {}
    constexpr ZBTimeSpan(int hours, int minutes, int seconds)
        : m_lTicks((int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * TicksPerSecond) {}

    // Seconds rounded to whole milliseconds (half away from zero), saturated at the tick range.
    static ZBTimeSpan FromSeconds(double seconds);
    static ZBTimeSpan FromMinutes(double minutes);
    static ZBTimeSpan FromHours(double hours);
    static ZBTimeSpan FromDays(double days);
    static constexpr ZBTimeSpan FromTicks(int64_t ticks) { return ZBTimeSpan(ticks); }

    constexpr int64_t Ticks() const { return m_lTicks; }
    constexpr int Days() const { return static_cast<int>(m_lTicks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((m_lTicks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((m_lTicks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((m_lTicks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((m_lTicks / TicksPerMillisecond) % 1000); }
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    // "[-][d.]hh:mm:ss[.fffffff]", the runtime's default text.
    std::string ToString() const;

    // Sums beyond the tick range saturate (the original runtime would have thrown).
    ZBTimeSpan operator+(ZBTimeSpan o) const;
    ZBTimeSpan operator-(ZBTimeSpan o) const;
    ZBTimeSpan operator-() const;
    ZBTimeSpan& operator+=(ZBTimeSpan o) { return *this = *this + o; }
    ZBTimeSpan& operator-=(ZBTimeSpan o) { return *this = *this - o; }
    constexpr auto operator<=>(const ZBTimeSpan&) const = default;

    static const ZBTimeSpan Zero;

private:
    int64_t m_lTicks = 0;
};

inline constexpr ZBTimeSpan ZBTimeSpan::Zero{};
