/*
 * Opens, closes and redraws the museum's and settings panel's windows on behalf of
 * QJWindowsAnswers. Most are reached through their static Instance, the tutorial pager through the
 * settings panel. No pointer is stored, so each call works with the windows that exist at that
 * moment.
 */
#include "ui/windows/QJWindowsInstall_Museum.h"

#include "engine/Object.h"
#include "ui/menu/QJBattleSettingsUI.h"
#include "ui/windows/QJBattleUI_ReviewEvents.h"
#include "ui/windows/QJBattleUI_SmallWindows.h"
#include "ui/windows/QJBattleUI_View_Museum.h"

namespace {
// The pager sits inside the settings panel, which keeps it hidden until asked.
QJBattleUI_TutorialImages* tutorialPager() {
    // Null at either step, no settings panel or no pager object, gives null, and Open then reports
    // false.
    const QJBattleSettingsUI* settings = QJBattleSettingsUI::Instance;
    engine::Object* o = settings ? settings->m_UI_TutorialImages.Get() : nullptr;
    return o ? o->GetComponent<QJBattleUI_TutorialImages>() : nullptr;
}
}  // namespace

bool QJWindowsMuseum::CheckNew() {
    QJBattleUI_View_Museum* m = QJBattleUI_View_Museum::Instance;
    return m != nullptr && m->CheckMenuNew();
}

void QJWindowsMuseum::StoryListRedraw() {
    // A hidden book is left as it is, so a change made meanwhile is not drawn by this call.
    if (QJBattleUI_View_StoryBook* v = QJBattleUI_View_StoryBook::Instance; v && v->IsShowing())
        v->SetContents();
}

void QJWindowsMuseum::SealListRedraw() {
    if (QJBattleUI_View_SealBook* v = QJBattleUI_View_SealBook::Instance; v && v->IsShowing())
        v->SetContents();
}

bool QJWindowsMuseum::Open(QJMenuWindows::eWindow window) {
    using W = QJMenuWindows::eWindow;
    switch (window) {
        case W::ReviewEvents:
            // The comma runs StartUI for its effect and then returns true, which tells the caller
            // that the window was opened.
            if (QJBattleUI_ReviewEvents* w = QJBattleUI_ReviewEvents::Instance) return w->StartUI(), true;
            break;
        case W::TutorialImages:
            if (QJBattleUI_TutorialImages* w = tutorialPager()) return w->StartTutotial(), true;
            break;
        case W::Credit:
            if (QJBattleUI_Credit* w = QJBattleUI_Credit::Instance) return w->StartUI(), true;
            break;
        case W::MyInfos:
            if (QJBattleUI_MyInfos* w = QJBattleUI_MyInfos::Instance) return w->StartUI(), true;
            break;
        default:
            break;
    }
    // Reached by kinds not listed above and by listed ones whose window is absent;
    // QJWindowsAnswers::Open logs on this false.
    return false;
}

// Closes three of the four windows Open can start; the tutorial pager is not among them.
void QJWindowsMuseum::EndPanelWindows() {
    if (QJBattleUI_ReviewEvents* w = QJBattleUI_ReviewEvents::Instance) w->EndUI();
    if (QJBattleUI_Credit* w = QJBattleUI_Credit::Instance) w->EndUI();
    if (QJBattleUI_MyInfos* w = QJBattleUI_MyInfos::Instance) w->EndUI();
}
