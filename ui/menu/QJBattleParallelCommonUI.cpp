/*
 * Starts, closes, pauses and reorders a group of shared panels through optional handles, skipping
 * those that are absent. Initialize sets them up once, leaving the windows closed and the toasts
 * running. PauseBattle and ResumeBattle switch only the common parent object, while DrawAbove
 * changes the canvas order and remembers what it must put back.
 */
#include "ui/menu/QJBattleParallelCommonUI.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleNetworkNoticeUI.h"
#include "ui/menu/QJBattleNotifyUI.h"
#include "ui/menu/QJBattleSettingsUI.h"
#include "ui/menu/QJTravelPointPanelBase.h"

ENGINE_REGISTER_COMPONENT(QJBattleParallelCommonUI);

QJBattleParallelCommonUI* QJBattleParallelCommonUI::Instance = nullptr;

QJBattleParallelCommonUI::~QJBattleParallelCommonUI() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleParallelCommonUI::Bind(engine::Binder<QJBattleParallelCommonUI>& b) {
    using C = QJBattleParallelCommonUI;
    b.Field("m_NotifyUI", &C::m_NotifyUI);
    b.Field("m_NetworkNotice", &C::m_NetworkNotice);
    b.Field("m_SettingsUI", &C::m_SettingsUI);
    b.Field("m_PointViewUI", &C::m_PointViewUI);
    b.Field("m_ToyViewUI", &C::m_ToyViewUI);
    b.Field("m_GachaViewUI", &C::m_GachaViewUI);
    b.Field("m_RireruravTravelPoint", &C::m_RireruravTravelPoint);
}

void QJBattleParallelCommonUI::Initialize() {
    if (m_bInitialized) return;
    // The ticker is started by the shell's start-up chain, not here.
    QJBattleUIBase* hidden[] = {m_PointViewUI.Get(), m_ToyViewUI.Get(), m_GachaViewUI.Get(),
                                m_SettingsUI.Get()};
    for (QJBattleUIBase* w : hidden)
        if (w != nullptr) {
            w->InitializeUI(nullptr);
            // EndUI follows InitializeUI so that each window starts closed, whatever its state in
            // the scene.
            w->EndUI();
        }
    if (QJBattleNotifyUI* notify = m_NotifyUI.Get()) {
        notify->InitializeUI(nullptr);
        // The toasts' object has to be active from the start, as they appear on request and not by
        // being opened.
        notify->StartUI();
    }
    if (QJTravelPointPanelBase* panel = m_RireruravTravelPoint.Get()) panel->Initialize();
    m_bInitialized = true;
}

void QJBattleParallelCommonUI::EndAllUI() {
    QJBattleUIBase* closable[] = {m_PointViewUI.Get(), m_ToyViewUI.Get(), m_GachaViewUI.Get(),
                                  m_SettingsUI.Get()};
    for (QJBattleUIBase* w : closable)
        if (w != nullptr) w->EndUI();
}

void QJBattleParallelCommonUI::PauseBattle() { GetObject()->SetActive(false); }

void QJBattleParallelCommonUI::ResumeBattle() { GetObject()->SetActive(true); }

void QJBattleParallelCommonUI::DrawAbove(const engine::Canvas* pBelow) {
    engine::Canvas* own = engine::UiSystem::CanvasOf(GetObject());
    // The last test makes repeated calls harmless: a second raise would otherwise save the raised
    // order as the own one. To move from one canvas to another, call with null in between.
    if (own == nullptr || own == pBelow || (pBelow != nullptr) == m_bDrawnAbove) return;
    QJBattleMenuUI* menu = QJBattleMenuUI::Instance;
    // A menu on a different canvas is not affected by the new order, so it is left alone.
    engine::Object* menuObject =
        menu != nullptr && engine::UiSystem::CanvasOf(menu->GetObject()) == own ? menu->GetObject() : nullptr;
    m_bDrawnAbove = pBelow != nullptr;
    if (m_bDrawnAbove) {
        m_nOwnSortingOrder = own->m_nSortingOrder;
        // With the given canvas at order 10 this one gets 11. The value is taken once; later
        // changes of the other canvas are not followed.
        own->m_nSortingOrder = pBelow->m_nSortingOrder + 1;
        // Remembered so that going back does not open a menu that was already hidden.
        m_bMenuWasActive = menuObject != nullptr && menuObject->ActiveSelf();
        if (menuObject != nullptr) menuObject->SetActive(false);
    } else {
        own->m_nSortingOrder = m_nOwnSortingOrder;
        if (menuObject != nullptr && m_bMenuWasActive) menuObject->SetActive(true);
    }
}
