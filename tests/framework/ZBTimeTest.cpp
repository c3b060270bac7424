/*
 * Tests ZBTimeSpan and ZBDateTime, which both count time in 64-bit ticks of 100 nanoseconds. The
 * span test covers parts, totals and text; the date tests cover calendar fields, formatting,
 * arithmetic and parsing. Results beyond the range are expected to stop at its end instead of
 * wrapping. Current time is read through an engine::TestDriver, whose clock the last test sets up
 * and moves by hand.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/TestDriver.h"
#include "framework/ZBDateTime.h"
#include "framework/ZBStringFormat.h"
#include "framework/ZBTimeSpan.h"

namespace {

TEST(ZBTimeSpan, TicksPartsAndTotals) {
    ZBTimeSpan t = ZBTimeSpan::FromSeconds(3725.25);
    EXPECT_EQ(t.Ticks(), 37252500000);
    EXPECT_EQ(t.Hours(), 1);
    EXPECT_EQ(t.Minutes(), 2);
    EXPECT_EQ(t.Seconds(), 5);
    EXPECT_EQ(t.Milliseconds(), 250);
    EXPECT_DOUBLE_EQ(t.TotalSeconds(), 3725.25);
    EXPECT_EQ(ZBTimeSpan::FromSeconds(0.0004).Ticks(), 0);  // whole milliseconds
    // Half a millisecond rounds up to one, which is 10,000 ticks; 0.4 ms above rounds to none.
    EXPECT_EQ(ZBTimeSpan::FromSeconds(0.0005).Ticks(), 10000);
    // 90061.5 s is 1 day, 1 hour, 1 minute and 1.5 s. One minus sign covers the whole text, and
    // the fraction is written with seven digits, down to a single tick.
    EXPECT_EQ(ZBTimeSpan::FromSeconds(-90061.5).ToString(), "-1.01:01:01.5000000");
    EXPECT_EQ(ZBTimeSpan(1, 2, 3).ToString(), "01:02:03");
    // Each part carries the sign: -61 s is -1 minute and -1 second.
    ZBTimeSpan n = -ZBTimeSpan::FromSeconds(61);
    EXPECT_EQ(n.Minutes(), -1);
    EXPECT_EQ(n.Seconds(), -1);
    EXPECT_EQ((ZBTimeSpan(INT64_MAX) + ZBTimeSpan(5)).Ticks(), INT64_MAX);  // saturates
    EXPECT_EQ(ZBTimeSpan::FromSeconds(1e300).Ticks(), INT64_MAX);
}

TEST(ZBDateTime, CalendarAndText) {
    ZBDateTime d;
    EXPECT_TRUE(d.IsMinValue());
    EXPECT_EQ(d.ToString(), "0001/01/01 0:00:00");
    ASSERT_TRUE(ZBDateTime::TryCreate(2024, 2, 29, 13, 5, 9, ZBDateTime::eKind::Utc, d));
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
    // 31 days of January plus 29.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.ToString(), "2024/02/29 13:05:09");
    EXPECT_EQ(d.ToString("yyyy-MM-dd"), "2024-02-29");
    EXPECT_EQ(d.AddDays(1).ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-01 13:05:09");
    // February 2025 has no 29th, so the day drops to the 28th instead of running over into March.
    EXPECT_EQ(d.AddMonths(12).ToString("yyyy-MM-dd"), "2025-02-28");
    EXPECT_EQ(d.Date().ToString(), "2024/02/29 0:00:00");
    EXPECT_FALSE(ZBDateTime::TryCreate(2023, 2, 29, 0, 0, 0, ZBDateTime::eKind::Utc, d));
    // A failed TryCreate overwrites the earlier date with the minimum value, so no stale date is
    // left.
    EXPECT_TRUE(d.IsMinValue());
    EXPECT_FALSE(ZBDateTime::TryCreate(2023, 1, 1, 24, 0, 0, ZBDateTime::eKind::Utc, d));
    // The Unix epoch in ticks agrees with the engine's clock.
    ASSERT_TRUE(ZBDateTime::TryCreate(1970, 1, 1, 0, 0, 0, ZBDateTime::eKind::Utc, d));
    EXPECT_EQ(d.Ticks(), engine::Clock::kUnixEpochTicks);
    EXPECT_EQ(ZBDateTime::MinValue.AddSeconds(-5).Ticks(), 0);  // clamped
    EXPECT_EQ(ZBStringFormat::Format("{0}", d), "1970/01/01 0:00:00");
}

// Adding an amount moves a clock time by exactly that many ticks (whole milliseconds), whatever its
// sub-millisecond part; a date's ticks do not fit a double's precision.
TEST(ZBDateTime, AddKeepsEveryTick) {
    // At this size neighbouring doubles are 128 ticks apart, so a sum taken in double would lose
    // the final 1.
    const int64_t t = 638000000000000001;  // a clock reading, not on a whole second
    ZBDateTime d(t, ZBDateTime::eKind::Utc);
    struct Case {
        ZBDateTime result;
        int64_t ticks;
    };
    // A second is 10,000,000 ticks, so 1.5 s adds 15,000,000. A billion days either way leaves the
    // range and ends at MaxTicks or 0.
    const Case cases[] = {
        {d.AddSeconds(0.0), t},
        {d.AddSeconds(1.5), t + 15000000},
        {d.AddSeconds(-0.0004), t},  // rounds to 0 ms
        {d.AddSeconds(0.0005), t + 10000},
        {d.AddMinutes(1.0), t + ZBTimeSpan::TicksPerMinute},
        {d.AddHours(12.0), t + 12 * ZBTimeSpan::TicksPerHour},
        {d.AddDays(-1.0), t - ZBTimeSpan::TicksPerDay},
        {d.AddDays(1e9), ZBDateTime::MaxTicks},
        {d.AddDays(-1e9), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result.Ticks(), c.ticks);
    EXPECT_EQ(d.AddSeconds(1.5).Kind(), ZBDateTime::eKind::Utc);
}

TEST(ZBDateTime, ParsesServerTexts) {
    ZBDateTime d;
    ASSERT_TRUE(ZBDateTime::TryParse("2026-12-26 10:30:05", d));
    EXPECT_EQ(d.ToString("yyyy/MM/dd HH:mm:ss"), "2026/12/26 10:30:05");
    ASSERT_TRUE(ZBDateTime::TryParse("2026-12-26T10:30:05.25", d));
    // The fraction .25 is a quarter of a second, not 25 ms.
    EXPECT_EQ(d.Millisecond(), 250);
    ASSERT_TRUE(ZBDateTime::TryParse("2026/1/2", d));
    EXPECT_EQ(d.Day(), 2);
    // A time needs at least hours and minutes, the day has to exist in its month, and a trailing Z
    // is refused.
    for (const char* bad : {"", "2026-13-01", "2026-02-30 00:00", "x", "2026-01-01 10", "2026-01-01Z"}) {
        EXPECT_FALSE(ZBDateTime::TryParse(bad, d)) << bad;
    }
}

TEST(ZBDateTime, ClocksComeFromTheEngine) {
    engine::TestDriver driver;  // 2026-01-01 00:00 UTC, local time 9 hours ahead
    EXPECT_EQ(ZBDateTime::UtcNow().ToString(), "2026/01/01 0:00:00");
    EXPECT_EQ(ZBDateTime::UtcNow().Kind(), ZBDateTime::eKind::Utc);
    EXPECT_EQ(ZBDateTime::Now().ToString(), "2026/01/01 9:00:00");
    driver.GetClock().AdvanceSeconds(90.0);
    // The clock started at midnight UTC, so the time since the start of the day is just the 90 s
    // added.
    EXPECT_EQ((ZBDateTime::UtcNow() - ZBDateTime::UtcNow().Date()).TotalSeconds(), 90.0);
}

}  // namespace
