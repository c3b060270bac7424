/*
 * Formats the pig coin total with comma grouping and writes that one string to the listed labels.
 */
#include "ui/menu/QJBattleUI_Component_Pigcoin.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Component_Pigcoin);

void QJBattleUI_Component_Pigcoin::Bind(engine::Binder<QJBattleUI_Component_Pigcoin>& b) {
    b.Field("m_Text_Pigcoin", &QJBattleUI_Component_Pigcoin::m_Text_Pigcoin);
}

void QJBattleUI_Component_Pigcoin::Awake() {
    join();
    SetTextPigcoin();
}

std::string QJBattleUI_Component_Pigcoin::FormatTotal() {
    return ZBMath::ToCommaNumber(QJMenuTotals::PigCoin());
}

void QJBattleUI_Component_Pigcoin::SetTextPigcoin() {
    auto& list = g_ListComponent();
    // With no label in the list the method returns before the total is read or formatted, so
    // callers may ask for a refresh whether or not such a label exists.
    if (list.empty()) return;
    const std::string text = FormatTotal();
    for (QJBattleUI_Component_Pigcoin* c : list)
        if (engine::Text* t = c->m_Text_Pigcoin.Get()) t->SetText(text);
}
