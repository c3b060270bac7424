// Save tokens, design cells and data texts with format items: any input ends in a value or a text,
// never a crash or a hang. A save text written by ToString_G7 must read back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "framework/ZBBigDouble.h"
#include "framework/ZBDateTime.h"
#include "framework/ZBMath.h"
#include "framework/ZBNumber.h"
#include "framework/ZBNumberFormat.h"
#include "framework/ZBParse.h"
#include "framework/ZBStringFormat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ZBBigDouble big;
    if (ZBBigDouble::TryParse(text, big)) {
        std::string saved = big.ToString_G7();
        ZBBigDouble back;
        bool finite = big.GetValue() == big.GetValue() && big.GetValue() - big.GetValue() == 0.0;
        if (finite && !ZBBigDouble::TryParse(saved, back)) __builtin_trap();
        ZBMath::ToAlphabetNumber(big);
        ZBMath::ToCommaNumberOrAlphabetNum(big);
    }
    ZBMath::TryParseAlphabetNumber(text, big);
    ZBNumber number(text);
    number.ToString_Alphabet();
    double d;
    ZBParse::TryParseDouble(text, d);
    uint64_t u;
    ZBParse::TryParseUInt64(text, u);
    ZBDateTime when;
    ZBDateTime::TryParse(text, when);
    if (size < 256) {
        // The input as a numeric format and as a composite format.
        ZBNumberFormat::Format(1234.5678, text);
        ZBNumberFormat::Format(-7, text);
        ZBNumberFormat::Format(0.1f, text);
        ZBStringFormat::Format(text, 1, -2.5, "x", ZBBigDouble(3, 1.5), uint64_t{7});
    }
    return 0;
}
