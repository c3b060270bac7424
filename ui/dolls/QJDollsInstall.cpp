/*
 * Opens the doll window, or shows a notice while the dolls are switched off.
 */
#include "ui/dolls/QJDollsInstall.h"

#include "app/QJCommonUI.h"
#include "tables/QJGameOnOff.h"
#include "ui/dolls/QJBattleUI_ToyView.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJMenuText.h"

void QJDolls::OpenToyView() {
    if (!QJGameOnOff::Instance().Doll()) {
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox_Notify(QJMenuText::Get("dollnotyet_title"),
                                          QJMenuText::Get("dollnotyet_msg"));
        return;
    }
    QJBattleUIBase* w = nullptr;
    // The shared panels' window is preferred and the window's own Instance is the fallback; with
    // neither, the call does nothing.
    if (QJBattleParallelCommonUI* holder = QJBattleParallelCommonUI::Instance) w = holder->m_ToyViewUI.Get();
    if (w == nullptr) w = QJBattleUI_ToyView::Instance;
    if (w != nullptr) w->StartUI();
}
