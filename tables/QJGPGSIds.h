#pragma once
// The build's list of platform game-service identifiers. The platform-achievement table names its
// rows by entry ("achievement_010"), never by identifier, so a build for another platform or
// account only changes these settings. The defaults are the desktop game service's own names.

#include <string>
#include <string_view>

class QJGPGSIds {
public:
    struct cSettings {
        std::string achievement_010 = "achievement_010";
        std::string achievement_018 = "achievement_018";
        std::string achievement_025 = "achievement_025";
        std::string leaderboard_001 = "leaderboard_001";
    };
    static const cSettings& DefaultSettings();
    static void SetSettings(const cSettings& settings);
    static const cSettings& Settings();

    // The identifier held under an entry name; empty for a name the list does not hold.
    static std::string Find(std::string_view strEntryName);
};
