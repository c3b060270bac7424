#pragma once
// What the menus ask of the battle screen beyond the player state's own hooks: the camera zoom per
// open tab (the battle screen's own camera modes) and the season the building strip shows (the
// run's current season until the strip's overlay keeps its own). Tests may install recorders.

#include <cstdint>
#include <functional>

class QJMenuBattleSeam {
public:
    enum class eCameraMode : int32_t { Default = 0, Castle = 1, Dungeon = 2, Realty = 3 };
    struct Hooks {
        std::function<void(eCameraMode)> setCameraMode;
        std::function<uint32_t()> realtyCurrentSeason;
    };
    static Hooks& Get();
    static void Reset() { Get() = Hooks{}; }

    static void SetCameraMode(eCameraMode mode);
    static uint32_t RealtyCurrentSeason();
};
