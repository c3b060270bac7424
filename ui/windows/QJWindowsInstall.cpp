#include "ui/windows/QJWindowsInstall.h"

#include <string>

#include "engine/Log.h"
#include "ui/menu/QJMenuRecordWindowsSeam.h"
#include "ui/windows/QJBattleUI_AttendanceCheck.h"
#include "ui/windows/QJBattleUI_Coupon.h"
#include "ui/windows/QJBattleUI_MailBox.h"
#include "ui/windows/QJBattleUI_Statistics.h"
#include "ui/windows/QJBattleUI_Trophy.h"
#include "ui/windows/QJWindowsInstall_Museum.h"

void QJWindows::Install() {
    using S = QJMenuRecordWindowsSeam;
    S::Get().open = [](S::eWindow window) {
        switch (window) {
            case S::eWindow::MailBox:
                if (QJBattleUI_MailBox* w = QJBattleUI_MailBox::Instance) return w->StartUI();
                break;
            case S::eWindow::Attendance:
                if (QJBattleUI_AttendanceCheck* w = QJBattleUI_AttendanceCheck::Instance) return w->StartUI();
                break;
            case S::eWindow::Coupon:
                if (QJBattleUI_Coupon* w = QJBattleUI_Coupon::Instance) return w->StartUI();
                break;
            case S::eWindow::Statistics:
                if (QJBattleUI_Statistics* w = QJBattleUI_Statistics::Instance) return w->StartUI();
                break;
            default:
                if (QJWindowsMuseum::Open(window)) return;
                break;
        }
        engine::Log::Info(std::string("QJWindows : no window ") + S::Name(window) + " yet");
    };
    S::Get().endPanelWindows = [] {
        if (QJBattleUI_AttendanceCheck* w = QJBattleUI_AttendanceCheck::Instance) w->EndUI();
        if (QJBattleUI_Coupon* w = QJBattleUI_Coupon::Instance) w->EndUI();
        if (QJBattleUI_Statistics* w = QJBattleUI_Statistics::Instance) w->EndUI();
        QJWindowsMuseum::EndPanelWindows();
    };
    S::Get().trophyStart = [] {
        if (QJBattleUI_Trophy* w = QJBattleUI_Trophy::Instance) w->StartUI();
    };
    S::Get().trophyShowing = [] {
        return QJBattleUI_Trophy::Instance && QJBattleUI_Trophy::Instance->IsShowing();
    };
    S::Get().trophyRefresh = [] {
        if (QJBattleUI_Trophy* w = QJBattleUI_Trophy::Instance) w->RefreshContents();
    };
    S::Get().trophyCheckNew = [] {
        if (QJBattleUI_Trophy* w = QJBattleUI_Trophy::Instance) w->CheckNew();
    };
    QJWindowsMuseum::Install();
}
