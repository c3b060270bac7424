/*
 * Supplies the default answers used when no override replaces them: opening a window or the
 * trophies writes one log line and shows nothing.
 */
#include "ui/menu/QJMenuWindows.h"

#include <string>

#include "engine/Log.h"
#include "framework/ZBUpwardSlot.h"

ZB_DEFINE_UPWARD_SLOT(QJMenuWindows)

const char* QJMenuWindows::Name(eWindow window) {
    // Indexed by the enum value, so a new window needs its name at the same position, before
    // Count; values outside the range give "?".
    static const char* const kNames[] = {"MailBox",    "AttendanceCheck", "ReviewEvents", "TutorialImages",
                                         "Statistics", "Credit",          "MyInfos",      "Coupon"};
    const int i = static_cast<int>(window);
    return i >= 0 && i < static_cast<int>(eWindow::Count) ? kNames[i] : "?";
}

void QJMenuWindows::Open(eWindow window) {
    engine::Log::Info(std::string("QJMenuWindows : no window ") + Name(window) + " yet");
}

void QJMenuWindows::TrophyStart() { engine::Log::Info("QJMenuWindows : no trophy window yet"); }
