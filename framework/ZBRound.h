#pragma once
// Rounding and conversions with the results the game depends on. "Round" is to the nearest integer
// with a tie going to the even one (2.5 gives 2, 3.5 gives 4). Truncating casts cut towards zero and
// saturate at the type's range instead of being undefined; NaN gives 0.

#include <cstdint>

class ZBRound {
public:
    static double RoundToEven(double value);
    static float RoundToEven(float value);
    // Nearest int, ties to even, saturated (the engine's round-to-int of frame numbers).
    static int32_t RoundToInt(float value);
    static int32_t RoundToInt(double value);

    static int32_t TruncToInt32(double value);
    static uint32_t TruncToUInt32(double value);
    static int64_t TruncToInt64(double value);
    static uint64_t TruncToUInt64(double value);

    // Conversion to unsigned 64 bits rounding ties to even; false (and 0) below -0.5 or for NaN;
    // saturates above the range.
    static bool ConvertToUInt64(double value, uint64_t& result);
};
