/*
 * Passes changes in the server-state mirror on to whichever travel-point screens exist at that
 * moment. The panel is looked up afresh through panel() on each call, while the point window, the
 * invader tab and the battle screen are reached through their own Instance. A target that does not
 * exist is skipped, and nothing is queued for it here.
 */
#include "ui/dolls/QJPointsWiring.h"

#include "battle/QJBattleMain.h"
#include "ui/dolls/QJBattleUI_PointView.h"
#include "ui/dolls/QJBattleUI_PointView_Invaders.h"
#include "ui/dolls/QJRireruravTravelPoint.h"
#include "ui/menu/QJBattleParallelCommonUI.h"

namespace {
// The panel once the shared panels are set up (it reads the mirror only from then on).
QJTravelPointPanelBase* panel() {
    QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance;
    // Existence is not enough: until IsInitialized() is true the panel counts as absent, so
    // HaveBattleCommonUI() answers false and the TravelPoint_ calls do nothing.
    if (shared == nullptr || !shared->IsInitialized()) return nullptr;
    return shared->m_RireruravTravelPoint.Get();
}
}  // namespace

bool QJPointsMirrorHooks::HaveBattleCommonUI() { return panel() != nullptr; }

void QJPointsMirrorHooks::TravelPoint_SetRireruravTravelPoint() {
    if (QJTravelPointPanelBase* p = panel()) p->SetRireruravTravelPoint();
}

void QJPointsMirrorHooks::TravelPoint_AddRireruravTravelPoint(uint64_t ulAdded) {
    if (QJTravelPointPanelBase* p = panel()) p->AddRireruravTravelPoint(ulAdded);
}

void QJPointsMirrorHooks::TravelPoint_SetNinkname() {
    if (QJTravelPointPanelBase* p = panel()) p->SetNinkname();
}

void QJPointsMirrorHooks::TravelPoint_SetInvaderLevel() {
    if (QJTravelPointPanelBase* p = panel()) p->SetInvaderLevel();
}

void QJPointsMirrorHooks::BattleMain_KeepStartNotifyAddPoint(uint64_t ulAdded) {
    // A gain of 0 is not handed to the battle screen.
    if (QJBattleMain* battle = QJBattleMain::Instance; battle != nullptr && ulAdded != 0)
        battle->SetTempStartNotifyAddPoint(ulAdded);
}

void QJPointsMirrorHooks::PointView_OnPointChanged() {
    if (QJBattleUI_PointView* w = QJBattleUI_PointView::Instance) w->OnPointChanged();
}

void QJPointsMirrorHooks::Invaders_OnMyInvaderLevelChanged() {
    if (QJBattleUI_PointView_Invaders* t = QJBattleUI_PointView_Invaders::Instance)
        t->OnMyInvaderLevelChanged();
}

void QJPointsMirrorHooks::Invaders_OnServerDateChanged_Monday() {
    if (QJBattleUI_PointView_Invaders* t = QJBattleUI_PointView_Invaders::Instance)
        t->OnServerDateChanged_Monday();
}

void QJPointsMirrorHooks::Event_CheckCurrentIsInEvent() {
    // This override replaces the shell's answer, so that one is called explicitly first. The panel
    // and the point window are then checked separately, as either may be missing.
    QJShellMirrorHooks::Event_CheckCurrentIsInEvent();
    if (QJTravelPointPanelBase* p = panel()) p->CheckCurrentIsInEvent();
    if (QJBattleUI_PointView* w = QJBattleUI_PointView::Instance) w->CheckCurrentIsInEvent();
}
