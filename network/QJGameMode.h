#pragma once
// The top controller's mode (QJGameMain::GameMode). Defined here, the lowest layer that reads it:
// the server clock runs only in Battle and ParallelVuzezuzo, and the player state and the battles
// above read it too.

#include <cstdint>

enum class eGameMode : int32_t {
    None = 0,
    Restart = 1,
    Battle = 2,
    Exit = 3,
    StandaloneEvent = 4,
    OfflineCalcMode = 5,
    ParallelVuzezuzo = 6
};
