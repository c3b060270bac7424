/*
 * Writes the player's gold, formatted from the game data, into the gold labels held in one shared
 * list.
 */
#include "ui/menu/QJBattleUI_Component_Gold.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Component_Gold);

void QJBattleUI_Component_Gold::Bind(engine::Binder<QJBattleUI_Component_Gold>& b) {
    b.Field("m_Text_Gold", &QJBattleUI_Component_Gold::m_Text_Gold);
}

void QJBattleUI_Component_Gold::Awake() {
    join();
    // Without game data FormatTotal returns an empty string, and the refresh would blank the other
    // listed labels too, so the scene's text is left until a later SetTextGold.
    if (QJGameData::Instance != nullptr) SetTextGold();
}

std::string QJBattleUI_Component_Gold::FormatTotal() {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return {};
    return ZBMath::ToAlphabetNumber(gd->ZBNGold());
}

void QJBattleUI_Component_Gold::SetTextGold() {
    auto& list = g_ListComponent();
    if (list.empty()) return;
    const std::string text = FormatTotal();
    for (QJBattleUI_Component_Gold* c : list)
        if (engine::Text* t = c->m_Text_Gold.Get()) t->SetText(text);
}
