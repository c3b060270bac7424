/*
 * Drives one season's page by passing its calls on to the plots and by placing the map cursor.
 * InitializeSeason comes first, because it stores the season number that isCurrentSeason compares
 * with the game data; the cursor and the curves depend on that test. Visibility, stage changes and
 * shutdown then fan out to the plots, with unset plot handles skipped.
 */
#include "ui/menu/QJBattleUI_Battle_Realty_Season.h"

#include "battle/QJBattleDungeon.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/BezierPath.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "gamedata/QJGameData.h"
#include "ui/menu/QJBattleUI_Battle_Realty_Stage.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Battle_Realty_Season);

void QJBattleUI_Battle_Realty_Season::Bind(engine::Binder<QJBattleUI_Battle_Realty_Season>& b) {
    using C = QJBattleUI_Battle_Realty_Season;
    b.Field("m_aImageStages", &C::m_aImageStages);
    b.Field("m_aRealtyStages", &C::m_aRealtyStages);
    b.Field("m_aStageCurves", &C::m_aStageCurves);
    b.Field("m_Image_CursorPos", &C::m_Image_CursorPos);
    b.Field("m_GO_Info", &C::m_GO_Info);
    b.Field("m_GO_Curves", &C::m_GO_Curves);
}

// Asks the game data afresh, so the answer changes when the player moves on to another season.
// Without game data no page counts as current.
bool QJBattleUI_Battle_Realty_Season::isCurrentSeason() const {
    const QJGameData* gd = QJGameData::Instance;
    return gd != nullptr && gd->GetCurrentSeasonID() == m_uiSeason;
}

void QJBattleUI_Battle_Realty_Season::InitializeSeason(uint32_t uiSeason) {
    m_uiSeason = uiSeason;
    // Plots count from 1 and the arrays from 0. A scene with fewer plots than kStageCount sets up
    // those it has, and a plot without a matching map image gets null.
    for (uint32_t i = 1; i <= kStageCount && i <= m_aRealtyStages.size(); ++i)
        if (QJBattleUI_Battle_Realty_Stage* st = m_aRealtyStages[i - 1].Get())
            st->InitializeStage(uiSeason, i,
                                i <= m_aImageStages.size() ? m_aImageStages[i - 1].Get() : nullptr);
    const bool current = isCurrentSeason();
    if (engine::Object* curves = m_GO_Curves.Get()) curves->SetActive(current);
    if (current) SetMapPos(QJBattleDungeon::Instance ? QJBattleDungeon::Instance->GetMapPos() : 0.0f);
}

void QJBattleUI_Battle_Realty_Season::SetMapPos(float fPos) {
    const QJGameData* gd = QJGameData::Instance;
    engine::Image* cursor = m_Image_CursorPos.Get();
    if (gd == nullptr || cursor == nullptr || m_aStageCurves.empty() || !isCurrentSeason()) return;
    const uint32_t mapId = gd->GetCurrentMapID();
    // Maps run in tens: map 23 gives (23 - 1) % 10 = 2, the third curve, and map 11 starts again
    // at the first. The second modulo keeps a scene with fewer curves inside its array, so map 7
    // with four curves uses index 2. Map 0 is treated like map 1.
    const size_t k = static_cast<size_t>((mapId > 0 ? mapId - 1 : 0) % 10) % m_aStageCurves.size();
    const engine::BezierPath* path = m_aStageCurves[k].Get();
    if (path == nullptr) return;
    const float t = fPos < 0.0f ? 0.0f : (fPos > 1.0f ? 1.0f : fPos);
    // The paths are drawn in shares of the page's size, so the cursor keeps to the road on a
    // strip of any height: the point is the cursor's anchor.
    const engine::Vec3 p = path->GetPoint(t);
    engine::RectData& r = cursor->GetObject()->Rect();
    r.anchorMin = r.anchorMax = {p.x, p.y};
    r.anchoredPosition = {0.0f, 0.0f, 0.0f};
}

// Refreshes the plots' pictures and shows or hides the curves; the cursor itself moves at the next
// SetMapPos.
void QJBattleUI_Battle_Realty_Season::OnCurrentStageChanged() {
    for (auto& h : m_aRealtyStages)
        if (QJBattleUI_Battle_Realty_Stage* st = h.Get()) st->SetRealtyImage();
    if (engine::Object* curves = m_GO_Curves.Get()) curves->SetActive(isCurrentSeason());
}

QJBattleUI_Battle_Realty_Stage* QJBattleUI_Battle_Realty_Season::GetUiBattleRealtyStage(
    uint32_t uiStage) const {
    if (uiStage == 0 || uiStage > m_aRealtyStages.size()) return nullptr;
    return m_aRealtyStages[uiStage - 1].Get();
}

void QJBattleUI_Battle_Realty_Season::SetVisibleOn() {
    m_bVisible = true;
    for (auto& h : m_aRealtyStages)
        if (QJBattleUI_Battle_Realty_Stage* st = h.Get()) st->SetVisibleOn();
    if (engine::Object* info = m_GO_Info.Get()) info->SetActive(true);
}

// Reaches further than hiding: a plot switched off also closes its gold pop-up and passes the
// pending amount on.
void QJBattleUI_Battle_Realty_Season::SetVisibleOff() {
    m_bVisible = false;
    for (auto& h : m_aRealtyStages)
        if (QJBattleUI_Battle_Realty_Stage* st = h.Get()) st->SetVisibleOff();
    if (engine::Object* info = m_GO_Info.Get()) info->SetActive(false);
}

// Uninitialize stops the plots' updates until InitializeSeason sets them up again.
void QJBattleUI_Battle_Realty_Season::EndUI() {
    for (auto& h : m_aRealtyStages)
        if (QJBattleUI_Battle_Realty_Stage* st = h.Get()) st->Uninitialize();
}

void QJBattleUI_Battle_Realty_Season::ReturnSmokeEffects() {
    for (auto& h : m_aRealtyStages)
        if (QJBattleUI_Battle_Realty_Stage* st = h.Get()) st->ReturnSmokeEffects();
}
