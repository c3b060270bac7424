#pragma once
// What the menus ask of the battle screen beyond the player state's own hooks: the camera zoom per
// open tab (the battle screen's own camera modes) and the season the building strip shows (the
// run's current season until the strip's overlay keeps its own). Tests may install recorders.

#include <cstdint>
#include <functional>

#include "battle/QJBattleMain.h"

class QJMenuBattleSeam {
public:
    using eCameraMode = QJBattleMain::eCameraMode;
    struct Hooks {
        std::function<void(eCameraMode)> setCameraMode;
        std::function<uint32_t()> realtyCurrentSeason;
    };
    static Hooks& Get();
    static void Reset() { Get() = Hooks{}; }

    static void SetCameraMode(eCameraMode mode);
    static uint32_t RealtyCurrentSeason();
};
