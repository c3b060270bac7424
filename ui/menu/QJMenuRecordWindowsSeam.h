#pragma once
// The settings panel's way to the reward and record windows it opens (mailbox, attendance, event
// review, tutorial pictures, statistics, credits, account information, coupon). Those windows
// install their opener and closer when they come; until then an opening is only logged. The
// trophy window, which the top bar opens, is reached the same way.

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
        // The trophy window (opened by the top bar's trophy button): open, shown, redraw every
        // row, refresh its tab badges.
        std::function<void()> trophyStart;
        std::function<bool()> trophyShowing;
        std::function<void()> trophyRefresh;
        std::function<void()> trophyCheckNew;
        // The museum: light its tab badges and say whether either is lit; redraw its story or
        // seal list when it is shown (a page or seal was just found).
        std::function<bool()> museumCheckNew;
        std::function<void()> storyListRedraw;
        std::function<void()> sealListRedraw;
    };
    static Hooks& Get();
    static void Reset() { Get() = Hooks{}; }

    static void Open(eWindow window);
    static void EndPanelWindows();
    static void TrophyStart();
    static bool TrophyShowing();
    static void TrophyRefresh();
    static void TrophyCheckNew();
    static bool MuseumCheckNew();
    static void StoryListRedraw();
    static void SealListRedraw();
    static const char* Name(eWindow window);
};
