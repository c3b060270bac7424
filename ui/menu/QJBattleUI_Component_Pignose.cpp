/*
 * Shows the pig nose total on its labels while the game's Pignose switch is on, and hides them
 * when it is off.
 */
#include "ui/menu/QJBattleUI_Component_Pignose.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Component_Pignose);

void QJBattleUI_Component_Pignose::Bind(engine::Binder<QJBattleUI_Component_Pignose>& b) {
    b.Field("m_Text_Pignose", &QJBattleUI_Component_Pignose::m_Text_Pignose);
}

void QJBattleUI_Component_Pignose::Awake() {
    // With the switch off the object is hidden without joining the list, so join() must stay
    // behind this check.
    if (!QJGameOnOff::Instance().Pignose()) {
        GetObject()->SetActive(false);
        return;
    }
    join();
    SetTextPignose();
}

std::string QJBattleUI_Component_Pignose::FormatTotal() {
    return ZBMath::ToCommaNumberOrAlphabetNum(QJMenuTotals::Pignose());
}

void QJBattleUI_Component_Pignose::SetTextPignose() {
    // Static callers get here without passing through Awake, so the switch is tested again.
    if (!QJGameOnOff::Instance().Pignose()) return;
    auto& list = g_ListComponent();
    if (list.empty()) return;
    const std::string text = FormatTotal();
    for (QJBattleUI_Component_Pignose* c : list)
        if (engine::Text* t = c->m_Text_Pignose.Get()) t->SetText(text);
}
