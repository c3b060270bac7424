#pragma once
// Device wall clock as 100-nanosecond ticks since 0001-01-01 (UTC and local). Tests and headless
// runs inject a ManualClock; the window build uses the SystemClock.

#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    virtual ~Clock() = default;
    virtual int64_t UtcNowTicks() const = 0;
    // Local time minus UTC, in ticks.
    virtual int64_t LocalOffsetTicks() const { return m_localOffset; }
    int64_t LocalNowTicks() const { return UtcNowTicks() + LocalOffsetTicks(); }
    void SetLocalOffsetTicks(int64_t offset) { m_localOffset = offset; }
    // The world calls this once per frame with the unscaled frame time.
    virtual void OnFrame(float /*unscaledDelta*/) {}

    static int64_t FromUnixSeconds(double seconds) {
        return kUnixEpochTicks + static_cast<int64_t>(seconds * kTicksPerSecond);
    }
    static double ToUnixSeconds(int64_t ticks) {
        return static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond;
    }

protected:
    int64_t m_localOffset = 0;
};

// The machine's clock; the local offset defaults to the machine's time zone.
class SystemClock : public Clock {
public:
    SystemClock();
    int64_t UtcNowTicks() const override;
    static int64_t MachineLocalOffsetTicks();
};

// A clock that moves only when told (or with the frames, when followFrames is on).
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t utcTicks = FromUnixSeconds(1'767'225'600.0), int64_t localOffset = 0,
                         bool followFrames = false)
        : m_now(utcTicks), m_follow(followFrames) {
        m_localOffset = localOffset;
    }
    int64_t UtcNowTicks() const override { return m_now; }
    void SetUtcTicks(int64_t ticks) { m_now = ticks; }
    void AdvanceTicks(int64_t ticks) { m_now += ticks; }
    void AdvanceSeconds(double seconds) { m_now += static_cast<int64_t>(seconds * kTicksPerSecond); }
    void SetFollowFrames(bool follow) { m_follow = follow; }
    void OnFrame(float unscaledDelta) override {
        if (m_follow) AdvanceSeconds(unscaledDelta);
    }

private:
    int64_t m_now;
    bool m_follow;
};

}  // namespace engine
