#pragma once
// The party panel at the bottom of the side-mode lobby: a handle that slides it open and shut (the
// player's choice, kept in the settings file) over the stage pane or the raid pane, by the open tab.
// While it is open the tabs' lists end above it.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Vector.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class QJZPartyUI_PDD;
class QJZPartyUI_Raid;

class QJZPartyUI : public engine::Component {
public:
    using ePDD_Mode = QJParallelVuzezuzoUI_Common::ePDD_Mode;
    // The lists' lower edge while the panel is open: the top of its handle over the tabs' panes, so
    // the handle covers no row's buttons.
    static constexpr float kListRaise = 290.0f;

    engine::Handle<engine::Text> m_Text_Button, m_Text_MyRaidDamage;
    engine::Handle<engine::Object> m_GO_Arrow_up, m_GO_Arrow_down;
    engine::Handle<QJZPartyUI_PDD> m_PDDParty;
    engine::Handle<QJZPartyUI_Raid> m_RaidParty;
    engine::Handle<engine::Object> m_RT_RootParty;
    engine::Vec2 m_PosRootParty_Show{0.0f, 6.0f};
    engine::Vec2 m_PosRootParty_Hide{0.0f, -240.0f};
    engine::Handle<engine::Object> m_RT_ScrollView_PDD, m_RT_ScrollView_RaidBig, m_RT_ScrollView_RaidSmall;

    static void Bind(engine::Binder<QJZPartyUI>& b);
    void Update(float dt) override;

    void InitializeUI();
    void StartUI();
    void ChangePartyMode(ePDD_Mode mode);
    void OnDollEquipChanged(ePDD_Mode mode);
    void OnGameStart();
    void OnGameEnd();
    void OnButtonClick(engine::Object* sender);
    void toggleShow();
    void setShowHide();

    float RootPosRatio() const { return m_fRootPosRatio; }

private:
    void placeRoot();

    float m_fRootPosRatio = 1.0f;
};
