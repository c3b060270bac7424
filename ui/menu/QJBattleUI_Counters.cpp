/*
 * Passes a changed total first to the counters of its kind, then to the bottom menu when one
 * exists.
 */
#include "ui/menu/QJBattleUI_Counters.h"

#include "ui/menu/QJBattleMenuUI.h"

void QJBattleUI_OnGemChanged() {
    QJBattleUI_Component_Gem::SetTextGem();
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnGemChanged();
}

void QJBattleUI_OnPignoseChanged() {
    QJBattleUI_Component_Pignose::SetTextPignose();
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnPignoseChanged();
}
