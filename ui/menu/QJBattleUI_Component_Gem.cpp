/*
 * Keeps the gem labels in step: the total is formatted once and written to each label in the
 * shared list whose text handle resolves.
 */
#include "ui/menu/QJBattleUI_Component_Gem.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Component_Gem);

void QJBattleUI_Component_Gem::Bind(engine::Binder<QJBattleUI_Component_Gem>& b) {
    b.Field("m_Text_Gem", &QJBattleUI_Component_Gem::m_Text_Gem);
}

// The label joins before the refresh because SetTextGem reaches labels through the list and would
// miss this one otherwise.
void QJBattleUI_Component_Gem::Awake() {
    join();
    SetTextGem();
}

std::string QJBattleUI_Component_Gem::FormatTotal() {
    return ZBMath::ToCommaNumberOrAlphabetNum(QJMenuTotals::Gem());
}

void QJBattleUI_Component_Gem::SetTextGem() {
    auto& list = g_ListComponent();
    if (list.empty()) return;
    const std::string text = FormatTotal();
    for (QJBattleUI_Component_Gem* c : list)
        if (engine::Text* t = c->m_Text_Gem.Get()) t->SetText(text);
}
