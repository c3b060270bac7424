/*
 * Keeps one process-wide lookup function and routes text requests through it, echoing the key back
 * while none is installed.
 */
#include "framework/ZBTextLookup.h"

namespace {
ZBTextLookup::Lookup& Installed() {
    static ZBTextLookup::Lookup lookup;
    return lookup;
}
}  // namespace

void ZBTextLookup::Install(Lookup lookup) { Installed() = std::move(lookup); }

std::string ZBTextLookup::GetText(std::string_view key) {
    const Lookup& lookup = Installed();
    if (lookup) return lookup(key);
    return std::string(key);
}
