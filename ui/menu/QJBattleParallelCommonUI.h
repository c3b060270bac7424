#pragma once
// The panels the main battle and the side modes share, which therefore live outside the battle
// screen's object: the toasts, the notice ticker, the settings panel and the point, doll and box
// shop windows. It initialises them once, closes the closable ones on demand, and hides and shows
// all of them together while the battle screen is paused. The panels are its object's children.

#include "engine/Handle.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleNotifyUI;
class QJBattleNetworkNoticeUI;
class QJBattleSettingsUI;
class QJTravelPointPanelBase;

class QJBattleParallelCommonUI : public engine::Component {
public:
    static QJBattleParallelCommonUI* Instance;

    engine::Handle<QJBattleNotifyUI> m_NotifyUI;
    engine::Handle<QJBattleNetworkNoticeUI> m_NetworkNotice;
    engine::Handle<QJBattleSettingsUI> m_SettingsUI;
    // The windows of the point, doll and box shop screens; absent until those screens exist.
    engine::Handle<QJBattleUIBase> m_PointViewUI;
    engine::Handle<QJBattleUIBase> m_ToyViewUI;
    engine::Handle<QJBattleUIBase> m_GachaViewUI;
    // The travel-point panel over the battle screen and the side modes; absent without it.
    engine::Handle<QJTravelPointPanelBase> m_RireruravTravelPoint;

    ~QJBattleParallelCommonUI() override;
    void Awake() override { Instance = this; }
    // Once per scene; later calls do nothing.
    void Initialize();
    // The toasts and the ticker stay as they are.
    void EndAllUI();
    void PauseBattle();
    void ResumeBattle();
    bool IsInitialized() const { return m_bInitialized; }

    static void Bind(engine::Binder<QJBattleParallelCommonUI>& b);

private:
    bool m_bInitialized = false;
};
