#pragma once
// The menus' one upward call: the windows they open or redraw but do not hold (ui/windows): the
// settings panel's reward and record windows (mailbox, attendance, event review, tutorial
// pictures, statistics, credits, account information, coupon), the top bar's trophy window and
// the museum tab's badge and lists. Its one production answer (ui/windows' QJWindowsAnswers) is
// installed by the composition root (game/QJGameRoot.cpp); the defaults are the neutral answers
// (an opening is logged, nothing shows).

class QJMenuWindows {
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
    static QJMenuWindows& Get();
    static void Install(QJMenuWindows* p);
    static bool IsInstalled();
    static const char* Name(eWindow window);

    virtual ~QJMenuWindows() = default;
    virtual void Open(eWindow window);
    // Closes the panel's small windows (attendance, statistics, credits, event review, account
    // information, coupon) when the panel closes.
    virtual void EndPanelWindows() {}
    // The trophy window: open, shown, redraw every row, refresh its tab badges.
    virtual void TrophyStart();
    virtual bool TrophyShowing() { return false; }
    virtual void TrophyRefresh() {}
    virtual void TrophyCheckNew() {}
    // The museum: light its tab badges and say whether either is lit; redraw its story or seal
    // list when it is shown (a page or seal was just found).
    virtual bool MuseumCheckNew() { return false; }
    virtual void StoryListRedraw() {}
    virtual void SealListRedraw() {}
};
