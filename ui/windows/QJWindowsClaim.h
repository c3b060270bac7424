#pragma once
// The common part of a reward claim's reply (achievements, daily missions, story pages, seals):
// the notices, the totals, and whether the record is now paid. The server's already-paid code
// counts as paid: the claim went through before (another device, a lost reply).

#include <cstdint>

#include "network/QJNetwork_Reply.h"

class QJWindowsClaim {
public:
    // True when the record is to be marked rewarded. A reply that is no dictionary or has no
    // "success" flag logs one error and changes nothing but the totals it carries.
    static bool ReadReply(const QJNetwork_Reply::Dict* pDict, int64_t nPaidCode, const char* szLog);
};
