/*
 * Passes the menus' calls on to the windows, finding each through its static Instance at the
 * moment of the call. A null Instance means the window is absent, and the call then does nothing
 * or reads as false. Open handles four windows itself and hands the other kinds to
 * QJWindowsMuseum, as do the museum calls at the end.
 */
#include "ui/windows/QJWindowsInstall.h"

#include <string>

#include "engine/Log.h"
#include "ui/windows/QJBattleUI_AttendanceCheck.h"
#include "ui/windows/QJBattleUI_Coupon.h"
#include "ui/windows/QJBattleUI_MailBox.h"
#include "ui/windows/QJBattleUI_Statistics.h"
#include "ui/windows/QJBattleUI_Trophy.h"
#include "ui/windows/QJWindowsInstall_Museum.h"

void QJWindowsAnswers::Open(eWindow window) {
    switch (window) {
        case eWindow::MailBox:
            // The return after StartUI skips the log line at the bottom; an absent window breaks
            // out of the switch and reaches it.
            if (QJBattleUI_MailBox* w = QJBattleUI_MailBox::Instance) return w->StartUI();
            break;
        case eWindow::Attendance:
            if (QJBattleUI_AttendanceCheck* w = QJBattleUI_AttendanceCheck::Instance) return w->StartUI();
            break;
        case eWindow::Coupon:
            if (QJBattleUI_Coupon* w = QJBattleUI_Coupon::Instance) return w->StartUI();
            break;
        case eWindow::Statistics:
            if (QJBattleUI_Statistics* w = QJBattleUI_Statistics::Instance) return w->StartUI();
            break;
        default:
            // Open there returns false both for a kind it does not know and for a window that is
            // absent, so either case ends in the log line.
            if (QJWindowsMuseum::Open(window)) return;
            break;
    }
    engine::Log::Info(std::string("QJWindows : no window ") + Name(window) + " yet");
}

// EndUI is called without asking whether the window is showing, so it has to cope with one that is
// already closed. The mailbox and the trophy window are not closed here.
void QJWindowsAnswers::EndPanelWindows() {
    if (QJBattleUI_AttendanceCheck* w = QJBattleUI_AttendanceCheck::Instance) w->EndUI();
    if (QJBattleUI_Coupon* w = QJBattleUI_Coupon::Instance) w->EndUI();
    if (QJBattleUI_Statistics* w = QJBattleUI_Statistics::Instance) w->EndUI();
    QJWindowsMuseum::EndPanelWindows();
}

void QJWindowsAnswers::TrophyStart() {
    if (QJBattleUI_Trophy* w = QJBattleUI_Trophy::Instance) w->StartUI();
}

bool QJWindowsAnswers::TrophyShowing() {
    return QJBattleUI_Trophy::Instance && QJBattleUI_Trophy::Instance->IsShowing();
}

void QJWindowsAnswers::TrophyRefresh() {
    // Runs for a hidden trophy window too, unlike the story and seal redraws, which check
    // IsShowing first.
    if (QJBattleUI_Trophy* w = QJBattleUI_Trophy::Instance) w->RefreshContents();
}

void QJWindowsAnswers::TrophyCheckNew() {
    if (QJBattleUI_Trophy* w = QJBattleUI_Trophy::Instance) w->CheckNew();
}

bool QJWindowsAnswers::MuseumCheckNew() { return QJWindowsMuseum::CheckNew(); }

void QJWindowsAnswers::StoryListRedraw() { QJWindowsMuseum::StoryListRedraw(); }

void QJWindowsAnswers::SealListRedraw() { QJWindowsMuseum::SealListRedraw(); }
