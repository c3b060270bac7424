/*
 * Keeps one identifier record for the whole process, starting with the default names; SetSettings
 * replaces it whole and Find reads it by entry name.
 */
#include "tables/QJGPGSIds.h"

namespace {
QJGPGSIds::cSettings& current() {
    static QJGPGSIds::cSettings s;
    return s;
}
}  // namespace

const QJGPGSIds::cSettings& QJGPGSIds::DefaultSettings() {
    static const cSettings d;
    return d;
}

// Overwrites the shared record in place, so references already taken from Settings() show the new
// values.
void QJGPGSIds::SetSettings(const cSettings& settings) { current() = settings; }

const QJGPGSIds::cSettings& QJGPGSIds::Settings() { return current(); }

std::string QJGPGSIds::Find(std::string_view strEntryName) {
    const cSettings& s = current();
    if (strEntryName == "achievement_010") return s.achievement_010;
    if (strEntryName == "achievement_018") return s.achievement_018;
    if (strEntryName == "achievement_025") return s.achievement_025;
    if (strEntryName == "leaderboard_001") return s.leaderboard_001;
    return {};
}
