#pragma once
// The game's composition root: the one place that installs every upward call's production answer
// (framework/ZBUpwardSlot.h). The game executable calls Install once at start-up, before the first
// scene; tests that run the whole game call it too and then install their fakes over single slots.

#include <string>
#include <vector>

class QJGameRoot {
public:
    static void Install();
    // An error line for each slot left empty; their names (none in a well-made game).
    static std::vector<std::string> ReportEmptySlots();
};
