#pragma once
// The museum's and the settings panel's small windows' part of the windows' wiring: the museum
// badge and list redraws, and the openers of the event review, tutorial pictures, credits and
// player information.

#include "ui/menu/QJMenuRecordWindowsSeam.h"

class QJWindowsMuseum {
public:
    static void Install();
    // True when the window is one of these and was opened.
    static bool Open(QJMenuRecordWindowsSeam::eWindow window);
    static void EndPanelWindows();
};
