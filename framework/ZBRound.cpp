#include "framework/ZBRound.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

template <typename T>
T Saturate(double v) {
    if (std::isnan(v)) return 0;
    double t = std::trunc(v);
    if (t <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    // The largest value as a double may round up past the range: compare with >=.
    if (t >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(t);
}

}  // namespace

// The game never changes the rounding mode, so nearbyint rounds ties to even.
double ZBRound::RoundToEven(double value) { return std::nearbyint(value); }
float ZBRound::RoundToEven(float value) { return std::nearbyint(value); }

int32_t ZBRound::RoundToInt(float value) {
    return Saturate<int32_t>(std::nearbyint(static_cast<double>(value)));
}
int32_t ZBRound::RoundToInt(double value) { return Saturate<int32_t>(std::nearbyint(value)); }

int32_t ZBRound::TruncToInt32(double value) { return Saturate<int32_t>(value); }
uint32_t ZBRound::TruncToUInt32(double value) { return Saturate<uint32_t>(value); }
int64_t ZBRound::TruncToInt64(double value) { return Saturate<int64_t>(value); }
uint64_t ZBRound::TruncToUInt64(double value) { return Saturate<uint64_t>(value); }

bool ZBRound::ConvertToUInt64(double value, uint64_t& result) {
    result = 0;
    if (std::isnan(value) || value < -0.5) return false;
    result = Saturate<uint64_t>(std::nearbyint(value));
    return true;
}
