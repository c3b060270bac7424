/*
 * Shows the raid token total, grouped by commas, on the labels of this kind through their shared
 * list.
 */
#include "ui/menu/QJBattleUI_Component_Raidtoken.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Component_Raidtoken);

void QJBattleUI_Component_Raidtoken::Bind(engine::Binder<QJBattleUI_Component_Raidtoken>& b) {
    b.Field("m_Text_Raidtoken", &QJBattleUI_Component_Raidtoken::m_Text_Raidtoken);
}

void QJBattleUI_Component_Raidtoken::Awake() {
    join();
    SetTextRaidtoken();
}

std::string QJBattleUI_Component_Raidtoken::FormatTotal() {
    return ZBMath::ToCommaNumber(QJMenuTotals::RaidToken());
}

void QJBattleUI_Component_Raidtoken::SetTextRaidtoken() {
    auto& list = g_ListComponent();
    if (list.empty()) return;
    // Formatting happens once, ahead of the loop, so the labels all show the same total and the
    // cost of formatting does not grow with their number.
    const std::string text = FormatTotal();
    for (QJBattleUI_Component_Raidtoken* c : list)
        if (engine::Text* t = c->m_Text_Raidtoken.Get()) t->SetText(text);
}
