#include "ui/menu/QJBattleUI_RealtyContent_All.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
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

bool QJBattleUI_RealtyContent_All::isLevelable(const QJGameData_Realty_Stage* plot) {
    return plot != nullptr && !plot->IsStatue() && plot->GetBuildingLevel() >= 1 && !plot->IsMaxLevel();
}

void QJBattleUI_RealtyContent_All::InitRealtyContent(QJBattleUI_View_Realty* owner) {
    m_Owner = owner;
    m_uiCurrentSeason = 0;
    m_aLevelAndNeedOrb.fill({});
    m_nCurrentIdxLevelTo = 0;
    if (ZBButton* b = m_Button_LevelUpButton.Get()) b->GetObject()->SetActive(true);
    if (engine::Object* o = m_GO_LevelMax.Get()) o->SetActive(false);
}

void QJBattleUI_RealtyContent_All::showOffer(bool offering, bool anyBuilt) {
    if (ZBButton* b = m_Button_LevelUpButton.Get()) b->GetObject()->SetActive(offering);
    if (engine::Object* o = m_GO_LevelMax.Get()) o->SetActive(!offering && anyBuilt);
    if (!offering) {
        if (engine::Text* t = m_Text_LevelTo.Get()) t->SetText(anyBuilt ? "Lv.MAX" : "");
        m_nCurrentIdxLevelTo = -1;
    }
}

void QJBattleUI_RealtyContent_All::SetContent(uint32_t uiSeason) {
    m_uiCurrentSeason = uiSeason;
    m_aLevelAndNeedOrb.fill({});
    m_nTextIdx = -2;
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;

    // The start level and the upper bound come from the plots that can still rise: a finished
    // plot neither lifts the first target nor stretches the range.
    uint32_t a = 0, m = 0;
    bool anyLevelable = false, anyBuilt = false, allAtA = true;
    for (uint32_t stage = 1; stage <= 10; ++stage) {
        const QJGameData_Realty_Stage* plot = gd->GetGameData_RealtyStage(uiSeason, stage);
        if (plot == nullptr) continue;
        if (plot->GetBuildingLevel() >= 1) anyBuilt = true;
        if (!isLevelable(plot)) continue;
        if (anyLevelable && plot->GetBuildingLevel() != a) allAtA = false;
        a = std::max(a, plot->GetBuildingLevel());
        m = std::max(m, plot->GetBuildingMaxLevel());
        anyLevelable = true;
    }
    for (uint32_t stage = 1; stage <= 10 && anyLevelable; ++stage) {
        const QJGameData_Realty_Stage* plot = gd->GetGameData_RealtyStage(uiSeason, stage);
        if (isLevelable(plot) && plot->GetBuildingLevel() != a) allAtA = false;
    }
    if (!anyLevelable) return showOffer(false, anyBuilt);
    if (allAtA) ++a;
    const uint32_t u = std::min((a - 1) / 10 * 10 + 10, m);

    for (uint32_t stage = 1; stage <= 10; ++stage) {
        QJGameData_Realty_Stage* plot = gd->GetGameData_RealtyStage(uiSeason, stage);
        if (!isLevelable(plot)) continue;
        const uint32_t cap = plot->GetBuildingMaxLevel();
        plot->CalcArrayLevelAndNeedOrb(std::min(a, cap), std::min(u, cap));
    }
    for (uint32_t L = a; L <= u && L - a < m_aLevelAndNeedOrb.size(); ++L) {
        auto& e = m_aLevelAndNeedOrb[L - a];
        e.Set_uiLevel(L);
        ZBBigDouble sum = ZBBigDouble::Zero;
        for (uint32_t stage = 1; stage <= 10; ++stage) {
            const QJGameData_Realty_Stage* plot = gd->GetGameData_RealtyStage(uiSeason, stage);
            if (!isLevelable(plot) || plot->GetBuildingLevel() >= L) continue;
            sum += plot->GetNeedOrb_To(std::min(L, plot->GetBuildingMaxLevel()));
        }
        e.Set_bdNeedOrb(sum);
    }
    // No target at all (should not happen with a levelable plot) is the finished state, never a
    // "Level 0" offer.
    if (m_aLevelAndNeedOrb[0].m_uiLevel() == 0) return showOffer(false, anyBuilt);
    showOffer(true, anyBuilt);
    m_nCurrentIdxLevelTo = 0;
    CheckOrb();
}

void QJBattleUI_RealtyContent_All::CheckOrb() {
    if (m_nCurrentIdxLevelTo < 0) return;
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    const ZBBigDouble& orbs = gd->ZBNMonsterOrb();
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
    const auto e = m_aLevelAndNeedOrb[static_cast<size_t>(m_nCurrentIdxLevelTo)];
    QJGameDataHooks& hooks = QJGameDataHooks::Get();
    for (uint32_t stage = 1; stage <= 10; ++stage) {
        QJGameData_Realty_Stage* plot = gd->GetGameData_RealtyStage(m_uiCurrentSeason, stage);
        if (!isLevelable(plot) || plot->GetBuildingLevel() >= e.m_uiLevel()) continue;
        const uint32_t bandBefore = plot->GetBuildingSubID();
        plot->BuildingSetLevel(std::min(e.m_uiLevel(), plot->GetBuildingMaxLevel()));
        if (m_Owner) m_Owner->ShowLvUpEffect(plot);
        hooks.Realty_SetRealtyImage(m_uiCurrentSeason, stage);
        hooks.Realty_PlayAnimation_LevelUp(m_uiCurrentSeason, stage);
        if (bandBefore != plot->GetBuildingSubID()) hooks.Realty_MakeSmoke(m_uiCurrentSeason, stage);
    }
    if (m_Owner) m_Owner->SetContent_Stage();
    gd->SubtractMonsterOrb(e.m_bdNeedOrb());
    gd->CalcAllCharactersAttackDamages();
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetTextAP();
}
