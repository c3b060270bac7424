#pragma once
// The panels the main battle and the side modes share, which therefore live outside the battle
// screen's object: the toasts, the notice ticker, the settings panel and the point, doll and box
// shop windows. It initialises them once, closes the closable ones on demand, and hides and shows
// all of them together while the battle screen is paused. The panels are its object's children.

#include "engine/Handle.h"
#include "ui/menu/QJBattleUIBase.h"

namespace engine {
class Canvas;
}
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
    // The side modes' lobby has a canvas above the main screen's menus. While it shows, the canvas
    // the shared panels live on (with the windows they open) is drawn just above the given one, so
    // the panels are seen and take taps there, and the main screen's own menu on that canvas is
    // hidden so it cannot cover the side modes. Null puts the order and the menu back.
    void DrawAbove(const engine::Canvas* pBelow);
    bool IsDrawnAbove() const { return m_bDrawnAbove; }

    static void Bind(engine::Binder<QJBattleParallelCommonUI>& b);

private:
    bool m_bInitialized = false;
    bool m_bDrawnAbove = false;
    // While drawn above: the canvas's order on the main screen and whether its menu showed.
    int m_nOwnSortingOrder = 0;
    bool m_bMenuWasActive = false;
};
