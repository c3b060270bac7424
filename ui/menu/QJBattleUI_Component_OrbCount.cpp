/*
 * Shows the monster orb total from the game data on the labels of this kind, with one formatted
 * string shared by them all.
 */
#include "ui/menu/QJBattleUI_Component_OrbCount.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Component_OrbCount);

void QJBattleUI_Component_OrbCount::Bind(engine::Binder<QJBattleUI_Component_OrbCount>& b) {
    b.Field("m_Text_OrbCount_0", &QJBattleUI_Component_OrbCount::m_Text_OrbCount_0);
}

void QJBattleUI_Component_OrbCount::Awake() {
    join();
    // A label that wakes before the game data exists only joins the list; its text is first
    // written by a later SetTextOrbs call.
    if (QJGameData::Instance != nullptr) SetTextOrbs();
}

std::string QJBattleUI_Component_OrbCount::FormatTotal() {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return {};
    return ZBMath::ToAlphabetNumber(gd->ZBNMonsterOrb());
}

void QJBattleUI_Component_OrbCount::SetTextOrbs() {
    auto& list = g_ListComponent();
    if (list.empty()) return;
    const std::string text = FormatTotal();
    for (QJBattleUI_Component_OrbCount* c : list)
        if (engine::Text* t = c->m_Text_OrbCount_0.Get()) t->SetText(text);
}
