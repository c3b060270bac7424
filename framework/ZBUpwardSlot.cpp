/*
 * Collects slot names with their installed checks, and logs empty slots both at start-up and on
 * first use.
 */
#include "framework/ZBUpwardSlot.h"

#include "engine/Log.h"

namespace {
std::vector<ZBUpwardSlots::Entry>& slots() {
    // Built on first call, because slots register during static initialisation, whose order across
    // source files is not fixed.
    static std::vector<ZBUpwardSlots::Entry> s;
    return s;
}
}  // namespace

bool ZBUpwardSlots::Register(const char* name, bool (*installed)()) {
    // The name pointer is stored, not copied, so it must outlive the list, as the macro's literals
    // do.
    slots().push_back({name, installed});
    return true;
}

std::vector<std::string> ZBUpwardSlots::ReportEmpty() {
    std::vector<std::string> empty;
    for (const Entry& e : slots()) {
        if (e.installed()) continue;
        empty.emplace_back(e.name);
        engine::Log::Error(std::string("start-up: the upward slot ") + e.name +
                           " is empty (the game's composition root installs it)");
    }
    return empty;
}

void ZBUpwardSlots::OnEmptyCall(const char* name, bool& reported) {
    if (reported) return;
    reported = true;
    engine::Log::Error(std::string("called through the empty upward slot ") + name +
                       " (neutral answer given)");
}
