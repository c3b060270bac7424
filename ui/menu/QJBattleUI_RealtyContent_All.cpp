/*
 * Raises a season's buildings together in exchange for orbs. SetContent fetches the season's
 * offer, stores its target list and lets CheckOrb pick the entry the player's orbs reach; the
 * button then buys that entry. m_nCurrentIdxLevelTo ties the steps together: it indexes the target
 * list, and -1 means there is nothing to buy. CheckOrb can run again when the orb count changes,
 * while a new season needs SetContent.
 */
#include "ui/menu/QJBattleUI_RealtyContent_All.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJBuildingLevelUp.h"
#include "gamedata/QJGameData.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_View_Realty.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_RealtyContent_All);

void QJBattleUI_RealtyContent_All::Bind(engine::Binder<QJBattleUI_RealtyContent_All>& b) {
    b.Field("m_Text_LevelTo", &QJBattleUI_RealtyContent_All::m_Text_LevelTo);
    b.Field("m_Text_LevelUp_Orb", &QJBattleUI_RealtyContent_All::m_Text_LevelUp_Orb);
    b.Field("m_Button_LevelUpButton", &QJBattleUI_RealtyContent_All::m_Button_LevelUpButton);
    b.Field("m_GO_LevelMax", &QJBattleUI_RealtyContent_All::m_GO_LevelMax);
    b.Method("OnButtonClick", &QJBattleUI_RealtyContent_All::OnButtonClick);
}

void QJBattleUI_RealtyContent_All::InitRealtyContent(QJBattleUI_View_Realty* owner) {
    m_Owner = owner;
    m_uiCurrentSeason = 0;
    m_aLevelAndNeedOrb.fill({});
    m_nCurrentIdxLevelTo = 0;
    if (ZBButton* b = m_Button_LevelUpButton.Get()) b->GetObject()->SetActive(true);
    if (engine::Object* o = m_GO_LevelMax.Get()) o->SetActive(false);
}

// The two flags give three looks: an offer shows the button, no offer with something built shows
// the max mark and Lv.MAX, and no offer with nothing built hides both and blanks the text.
void QJBattleUI_RealtyContent_All::showOffer(bool offering, bool anyBuilt) {
    if (ZBButton* b = m_Button_LevelUpButton.Get()) b->GetObject()->SetActive(offering);
    if (engine::Object* o = m_GO_LevelMax.Get()) o->SetActive(!offering && anyBuilt);
    if (!offering) {
        if (engine::Text* t = m_Text_LevelTo.Get()) t->SetText(anyBuilt ? "Lv.MAX" : "");
        // A negative index makes CheckOrb and OnButtonClick return before they index the array.
        m_nCurrentIdxLevelTo = -1;
    }
}

void QJBattleUI_RealtyContent_All::SetContent(uint32_t uiSeason) {
    m_uiCurrentSeason = uiSeason;
    m_aLevelAndNeedOrb.fill({});
    // No index equals -2, so the CheckOrb call below rewrites the texts even when the new season
    // lands on the same index as the old one.
    m_nTextIdx = -2;
    QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    const QJBuildingLevelUp::cSeasonOffer offer = QJBuildingLevelUp::SeasonOffer(*gd, uiSeason);
    if (!offer.Any()) return showOffer(false, offer.bAnyBuilt);
    m_aLevelAndNeedOrb = offer.aTargets;
    showOffer(true, offer.bAnyBuilt);
    m_nCurrentIdxLevelTo = 0;
    CheckOrb();
}

void QJBattleUI_RealtyContent_All::CheckOrb() {
    if (m_nCurrentIdxLevelTo < 0) return;
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    const ZBBigDouble& orbs = gd->ZBNMonsterOrb();
    // Index 0 is the fallback: it stays chosen when the orbs don't cover it, and the button is
    // then disabled. With needs of 10, 30 and 80 and 50 orbs held, d = 1 passes and d = 2 fails,
    // so index 1 is offered. Entries with level 0 are skipped.
    m_nCurrentIdxLevelTo = 0;
    for (size_t d = 1; d < m_aLevelAndNeedOrb.size(); ++d) {
        const auto& e = m_aLevelAndNeedOrb[d];
        if (e.m_uiLevel() != 0 && e.m_bdNeedOrb() <= orbs) m_nCurrentIdxLevelTo = static_cast<int>(d);
    }
    const auto& e = m_aLevelAndNeedOrb[static_cast<size_t>(m_nCurrentIdxLevelTo)];
    if (ZBButton* b = m_Button_LevelUpButton.Get()) b->SetButtonEnableDisable(orbs >= e.m_bdNeedOrb());
    if (m_nTextIdx != m_nCurrentIdxLevelTo) setTextNextLevel();
    m_nTextIdx = m_nCurrentIdxLevelTo;
}

void QJBattleUI_RealtyContent_All::setTextNextLevel() {
    const auto& e = m_aLevelAndNeedOrb[static_cast<size_t>(m_nCurrentIdxLevelTo)];
    if (engine::Text* t = m_Text_LevelTo.Get())
        t->SetText(ZBStringFormat::Format(" >> Level {0}", e.m_uiLevel()));
    if (engine::Text* t = m_Text_LevelUp_Orb.Get()) t->SetText(ZBMath::ToAlphabetNumber(e.m_bdNeedOrb()));
}

void QJBattleUI_RealtyContent_All::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || sender->Name() != "Button_LevelUp" || m_nCurrentIdxLevelTo < 0) return;
    QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr || m_uiCurrentSeason == 0) return;
    // The offer on screen may be older than the click, so it is queried again before it is carried
    // out.
    const QJBuildingLevelUp::cQuery q = QJBuildingLevelUp::QuerySeason(
        *gd, m_uiCurrentSeason, m_aLevelAndNeedOrb[static_cast<size_t>(m_nCurrentIdxLevelTo)]);
    if (!q.CanDo()) return;
    QJBuildingLevelUp::ExecuteSeason(*gd, m_uiCurrentSeason, q, [this](const QJGameData_Realty_Stage* plot) {
        if (m_Owner) m_Owner->ShowLvUpEffect(plot);
    });
    if (m_Owner) m_Owner->SetContent_Stage();
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetTextAP();
}
