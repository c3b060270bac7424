/*
 * Shows the pig tail total on the listed labels, picking the number format by the size of the
 * total.
 */
#include "ui/menu/QJBattleUI_Component_Pigtail.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Component_Pigtail);

void QJBattleUI_Component_Pigtail::Bind(engine::Binder<QJBattleUI_Component_Pigtail>& b) {
    b.Field("m_Text_PigTail", &QJBattleUI_Component_Pigtail::m_Text_PigTail);
}

void QJBattleUI_Component_Pigtail::Awake() {
    join();
    if (QJGameData::Instance != nullptr) SetTextPigtail();
}

std::string QJBattleUI_Component_Pigtail::FormatTotal() {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return {};
    // Both parts of the total decide the format. With GetMult() at 0, a value of 1234567 is
    // grouped by commas and 10000000 takes the alphabet form; with any other GetMult() even a
    // small value takes the alphabet form.
    const ZBBigDouble& bd = gd->ZBNPigTail();
    // Small whole totals read better with grouping; fractions only matter below a thousand.
    if (bd.GetMult() == 0 && bd.GetValue() <= 9999999.0) return ZBMath::ToCommaNumber(bd.GetValue());
    return ZBMath::ToAlphabetNumber(bd);
}

void QJBattleUI_Component_Pigtail::SetTextPigtail() {
    auto& list = g_ListComponent();
    if (list.empty()) return;
    const std::string text = FormatTotal();
    for (QJBattleUI_Component_Pigtail* c : list)
        if (engine::Text* t = c->m_Text_PigTail.Get()) t->SetText(text);
}
