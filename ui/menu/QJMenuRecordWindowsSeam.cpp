/*
 * Forwards each window call to a hook in one shared set. An empty hook turns the call into a log
 * line, a false answer or nothing, so callers need not know whether a window has been installed.
 */
#include "ui/menu/QJMenuRecordWindowsSeam.h"

#include <string>

#include "engine/Log.h"

QJMenuRecordWindowsSeam::Hooks& QJMenuRecordWindowsSeam::Get() {
    static Hooks s;
    return s;
}

// The names must stay in the order of eWindow, because the value is the index: Attendance is 1 and
// gives "AttendanceCheck". The range check also covers casts, so Count, which is 8, gives "?".
const char* QJMenuRecordWindowsSeam::Name(eWindow window) {
    static const char* const kNames[] = {"MailBox",    "AttendanceCheck", "ReviewEvents", "TutorialImages",
                                         "Statistics", "Credit",          "MyInfos",      "Coupon"};
    const int i = static_cast<int>(window);
    return i >= 0 && i < static_cast<int>(eWindow::Count) ? kNames[i] : "?";
}

void QJMenuRecordWindowsSeam::Open(eWindow window) {
    if (Get().open) return Get().open(window);
    engine::Log::Info(std::string("QJMenuRecordWindowsSeam : no window ") + Name(window) + " yet");
}

// An empty std::function throws when called, so the test is needed even where there is no
// fallback.
void QJMenuRecordWindowsSeam::EndPanelWindows() {
    if (Get().endPanelWindows) Get().endPanelWindows();
}

void QJMenuRecordWindowsSeam::TrophyStart() {
    if (Get().trophyStart) return Get().trophyStart();
    engine::Log::Info("QJMenuRecordWindowsSeam : no trophy window yet");
}

// Without a hook the && stops at the empty function and answers false.
bool QJMenuRecordWindowsSeam::TrophyShowing() { return Get().trophyShowing && Get().trophyShowing(); }

void QJMenuRecordWindowsSeam::TrophyRefresh() {
    if (Get().trophyRefresh) Get().trophyRefresh();
}

void QJMenuRecordWindowsSeam::TrophyCheckNew() {
    if (Get().trophyCheckNew) Get().trophyCheckNew();
}

bool QJMenuRecordWindowsSeam::MuseumCheckNew() { return Get().museumCheckNew && Get().museumCheckNew(); }

void QJMenuRecordWindowsSeam::StoryListRedraw() {
    if (Get().storyListRedraw) Get().storyListRedraw();
}

void QJMenuRecordWindowsSeam::SealListRedraw() {
    if (Get().sealListRedraw) Get().sealListRedraw();
}
