#pragma once
// Every currency counter kind, for whoever refreshes or clears them all.

#include "ui/menu/QJBattleUI_Component_Gem.h"
#include "ui/menu/QJBattleUI_Component_Gold.h"
#include "ui/menu/QJBattleUI_Component_OrbCount.h"
#include "ui/menu/QJBattleUI_Component_Pigcoin.h"
#include "ui/menu/QJBattleUI_Component_Pignose.h"
#include "ui/menu/QJBattleUI_Component_Pigtail.h"
#include "ui/menu/QJBattleUI_Component_Raidtoken.h"

// The one rule for a server total that changed (the mirror's hooks, or the menus' own copy of the
// totals when there is no mirror): every counter of the kind, and the open tab of the bottom menu.
void QJBattleUI_OnGemChanged();
void QJBattleUI_OnPignoseChanged();

// Empties every kind's list (the game scene's end).
inline void QJBattleUI_ClearAllCounterLists() {
    QJBattleUI_Component_Gem::ClearList();
    QJBattleUI_Component_Gold::ClearList();
    QJBattleUI_Component_OrbCount::ClearList();
    QJBattleUI_Component_Pigcoin::ClearList();
    QJBattleUI_Component_Pignose::ClearList();
    QJBattleUI_Component_Pigtail::ClearList();
    QJBattleUI_Component_Raidtoken::ClearList();
}
