#pragma once
// The settings panel's way to the reward and record windows it opens (mailbox, attendance, event
// review, tutorial pictures, statistics, credits, account information, coupon). Those windows
// install their opener and closer when they come; until then an opening is only logged.

#include <functional>

class QJMenuRecordWindowsSeam {
public:
    enum class eWindow : int {
        MailBox = 0,
        Attendance,
        ReviewEvents,
        TutorialImages,
        Statistics,
        Credit,
        MyInfos,
        Coupon,
        Count
    };
    struct Hooks {
        std::function<void(eWindow)> open;
        // Closes the panel's small windows (attendance, statistics, credits, event review,
        // account information, coupon) when the panel closes.
        std::function<void()> endPanelWindows;
    };
    static Hooks& Get();
    static void Reset() { Get() = Hooks{}; }

    static void Open(eWindow window);
    static void EndPanelWindows();
    static const char* Name(eWindow window);
};
