#pragma once
// The new player's tutorial step, kept in the save; the player state asks it (the first floors and
// plots wait for the tutorial) and the tutorial director above sets it.

#include <cstdint>

enum class eTutorialStep : int32_t { tutorial_1 = 0, tutorial_2 = 1, tutorial_3 = 2, tutorial_finished = 3 };
