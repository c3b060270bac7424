/*
 * Reads the machine's wall clock and its time zone and turns both into the ticks that Clock counts
 * in.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

SystemClock::SystemClock() { m_localOffset = MachineLocalOffsetTicks(); }

int64_t SystemClock::UtcNowTicks() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t hundredNs = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return kUnixEpochTicks + hundredNs;
}

// For a zone one hour ahead of UTC, tm_gmtoff is 3600 and the result 36,000,000,000 ticks; 0 (UTC)
// when the conversion fails.
int64_t SystemClock::MachineLocalOffsetTicks() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace engine
