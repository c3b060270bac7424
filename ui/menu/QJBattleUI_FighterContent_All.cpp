/*
 * Offers one purchase that lifts all hired fighters of a tab to a common level. SetContent builds
 * a table of up to ten target levels with their price and DPS gain, CheckGold picks the highest
 * one the gold covers, and OnButtonClick buys it. The chosen index ties these together: it points
 * into the table, or is -1 when everyone is at the top level, which makes CheckGold and the click
 * do nothing.
 */
#include "ui/menu/QJBattleUI_FighterContent_All.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJLevelUp.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_View_Fighters.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_DefenderContent_All);
ENGINE_REGISTER_COMPONENT(QJBattleUI_RaiderContent_All);

void QJBattleUI_FighterContent_All::Bind(engine::Binder<QJBattleUI_FighterContent_All>& b) {
    b.Field("m_Text_LevelTo", &QJBattleUI_FighterContent_All::m_Text_LevelTo);
    b.Field("m_Text_DPS", &QJBattleUI_FighterContent_All::m_Text_DPS);
    b.Field("m_Text_LevelUp_AddDPS", &QJBattleUI_FighterContent_All::m_Text_LevelUp_AddDPS);
    b.Field("m_Text_LevelUp_Gold", &QJBattleUI_FighterContent_All::m_Text_LevelUp_Gold);
    b.Field("m_Button_LevelUpButton", &QJBattleUI_FighterContent_All::m_Button_LevelUpButton);
    b.Field("m_GO_LevelMax", &QJBattleUI_FighterContent_All::m_GO_LevelMax);
    b.Method("OnButtonClick", &QJBattleUI_FighterContent_All::OnButtonClick);
}

void QJBattleUI_FighterContent_All::InitContent(QJBattleUI_View_Fighters* owner) {
    m_Owner = owner;
    m_aLevelAndNeedGold.fill({});
    m_nCurrentIdxLevelTo = 0;
    if (ZBButton* b = m_Button_LevelUpButton.Get()) b->GetObject()->SetActive(true);
    if (engine::Object* o = m_GO_LevelMax.Get()) o->SetActive(false);
    SetContent();
}

void QJBattleUI_FighterContent_All::SetContent() {
    if (m_Owner == nullptr) return;
    const QJMenuFighterKind& kind = m_Owner->Kind();
    // Refreshes the figures before TotalDPS is read on the next line.
    kind.CalcDPS();
    if (engine::Text* t = m_Text_DPS.Get()) t->SetText(ZBMath::ToAlphabetNumber(kind.TotalDPS()));
    m_aLevelAndNeedGold.fill({});
    // No real index is -2, so the next CheckGold is certain to rewrite the texts, even if the same
    // slot is chosen with new figures in it.
    m_nTextIdx = -2;

    const QJLevelUp::cBatchRange range = kind.BatchRange();
    ZBButton* button = m_Button_LevelUpButton.Get();
    engine::Object* max = m_GO_LevelMax.Get();
    if (range.bAllMax) {
        if (button) button->GetObject()->SetActive(false);
        if (max) max->SetActive(true);
        if (engine::Text* t = m_Text_LevelTo.Get()) t->SetText(QJMenuText::Get("levelMax"));
        // Stops CheckGold and OnButtonClick from using the table, which has just been cleared.
        m_nCurrentIdxLevelTo = -1;
        return;
    }
    if (button) button->GetObject()->SetActive(true);
    if (max) max->SetActive(false);

    const uint64_t S = range.ulFrom;
    const uint64_t T = range.ulTo;
    for (size_t i = 0; i < kind.Count(); ++i) {
        QJGameData_Character* rec = kind.Record(i);
        // Runs for the whole range before the loop below asks the same records for their gain at
        // each level. Fighters not yet hired are passed over.
        if (rec->GetLevel() >= 1) rec->CalcArrayLevelAndNeedGold(S, T);
    }
    size_t slot = 0;
    // Both ends of the range count. From 12 to 15, slots 0 to 3 hold levels 12 to 15 and the other
    // six stay at level 0; from 12 to 40 the table is full at level 21.
    for (uint64_t L = S; L <= T && slot < m_aLevelAndNeedGold.size(); ++L, ++slot) {
        auto& c = m_aLevelAndNeedGold[slot];
        c.m_ulLevel = L;
        c.m_bdNeedGold = kind.QueryLevelUpAll(L).bdGold;
        for (size_t i = 0; i < kind.Count(); ++i) {
            const QJGameData_Character* rec = kind.Record(i);
            if (rec->GetLevel() < 1) continue;
            c.m_bdIncDPS += rec->GetIncDPS_To(L);
        }
    }
    m_nCurrentIdxLevelTo = 0;
    CheckGold();
}

// Starts from slot 0 and moves up to the last slot the gold covers. With prices 100, 250 and 600
// and 300 gold, the offer is slot 1. With 50 gold, slot 0 is still shown, but its button is
// disabled.
void QJBattleUI_FighterContent_All::CheckGold() {
    if (m_nCurrentIdxLevelTo < 0) return;
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    const ZBBigDouble& gold = gd->ZBNGold();
    m_nCurrentIdxLevelTo = 0;
    for (size_t i = 1; i < m_aLevelAndNeedGold.size(); ++i) {
        const auto& c = m_aLevelAndNeedGold[i];
        // Level 0 marks an unused slot, whose cleared price must not pass for an affordable offer.
        if (c.m_ulLevel == 0) continue;
        if (gold >= c.m_bdNeedGold) m_nCurrentIdxLevelTo = static_cast<int>(i);
    }
    if (ZBButton* b = m_Button_LevelUpButton.Get())
        b->SetButtonEnableDisable(
            gold >= m_aLevelAndNeedGold[static_cast<size_t>(m_nCurrentIdxLevelTo)].m_bdNeedGold);
    // Texts are rebuilt only when the offer moves to another slot, so steady gold income costs no
    // string work.
    if (m_nTextIdx != m_nCurrentIdxLevelTo) setTextNextLevel();
    m_nTextIdx = m_nCurrentIdxLevelTo;
}

void QJBattleUI_FighterContent_All::setTextNextLevel() {
    // The index must not be negative here; CheckGold, the only caller, has returned by then if it
    // is.
    const auto& c = m_aLevelAndNeedGold[static_cast<size_t>(m_nCurrentIdxLevelTo)];
    if (engine::Text* t = m_Text_LevelTo.Get())
        t->SetText(ZBStringFormat::Format(" >> Level {0}", c.m_ulLevel));
    if (engine::Text* t = m_Text_LevelUp_AddDPS.Get())
        t->SetText(QJMenuText::Get("dps") + " <color=#FFED00FF>+</color>" +
                   ZBMath::ToAlphabetNumber(c.m_bdIncDPS));
    if (engine::Text* t = m_Text_LevelUp_Gold.Get()) t->SetText(ZBMath::ToAlphabetNumber(c.m_bdNeedGold));
}

void QJBattleUI_FighterContent_All::TutorialGiveGold() {
    QJGameData* gd = QJGameData::Instance;
    // Only the defenders' tab reacts; on the raiders' tab the call does nothing.
    if (gd == nullptr || m_Owner == nullptr || m_Owner->Kind().Kind() != QJMenuFighterKind::eKind::Defender)
        return;
    QJLevelUp::GiveGoldFor(*gd, m_aLevelAndNeedGold[1].m_bdNeedGold);
}

void QJBattleUI_FighterContent_All::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || sender->Name() != "Button_LevelUp" || m_Owner == nullptr ||
        m_nCurrentIdxLevelTo < 0)
        return;
    QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    // Only the target level comes from the table. The price is queried again below, so the
    // purchase goes by the fighters as they are now.
    const uint64_t ulTo = m_aLevelAndNeedGold[static_cast<size_t>(m_nCurrentIdxLevelTo)].m_ulLevel;
    const QJMenuFighterKind& kind = m_Owner->Kind();
    if (!kind.LevelUpAll(kind.QueryLevelUpAll(ulTo),
                         [this](QJGameData_Character* rec) { m_Owner->ShowLvUpEffect(rec); }))
        return;
    // The table still describes the levels before the purchase, so the tab is redrawn to build a
    // new one.
    m_Owner->SetContent();
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetTextAP();
}
