#pragma once
// The museum's and the settings panel's small windows' part of the windows' answer to the menus:
// the museum badge and list redraws, and the openers of the event review, tutorial pictures,
// credits and player information.

#include "ui/menu/QJMenuWindows.h"

class QJWindowsMuseum {
public:
    // True when the window is one of these and was opened.
    static bool Open(QJMenuWindows::eWindow window);
    static void EndPanelWindows();
    static bool CheckNew();
    static void StoryListRedraw();
    static void SealListRedraw();
};
