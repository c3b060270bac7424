#pragma once
// The platform game-service ids the platform-achievement table names its rows by. The desktop
// game service keeps them on our own server, so the ids are our own names.

#include <string>
#include <string_view>

struct QJGPGSIds {
    static constexpr const char* achievement_010 = "achievement_010";
    static constexpr const char* achievement_018 = "achievement_018";
    static constexpr const char* achievement_025 = "achievement_025";
    static constexpr const char* leaderboard_001 = "leaderboard_001";

    // The id held under a name, or empty.
    static std::string Find(std::string_view name) {
        for (const char* id : {achievement_010, achievement_018, achievement_025, leaderboard_001}) {
            if (name == id) return id;
        }
        return {};
    }
};
