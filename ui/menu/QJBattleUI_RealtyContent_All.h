#pragma once
// The level-all row of the buildings tab: shows the season's offer (QJBuildingLevelUp: every
// levelable building of the season to one target for orbs) and offers the highest of up to ten
// targets the orbs cover.

#include <array>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData_Realty_Stage.h"

class QJBattleUI_View_Realty;

class QJBattleUI_RealtyContent_All : public engine::Component {
public:
    engine::Handle<engine::Text> m_Text_LevelTo;
    engine::Handle<engine::Text> m_Text_LevelUp_Orb;
    engine::Handle<ZBButton> m_Button_LevelUpButton;
    engine::Handle<engine::Object> m_GO_LevelMax;

    void InitRealtyContent(QJBattleUI_View_Realty* owner);
    void ResetContent() { m_uiCurrentSeason = 0; }
    void SetContent(uint32_t uiSeason);
    void CheckOrb();
    void OnButtonClick(engine::Object* sender);
    int CurrentIdxLevelTo() const { return m_nCurrentIdxLevelTo; }
    const QJGameData_Realty_Stage::cLevelAndNeedOrb& Entry(size_t i) const { return m_aLevelAndNeedOrb[i]; }

    static void Bind(engine::Binder<QJBattleUI_RealtyContent_All>& b);

private:
    void setTextNextLevel();
    void showOffer(bool offering, bool anyBuilt);

    QJBattleUI_View_Realty* m_Owner = nullptr;
    uint32_t m_uiCurrentSeason = 0;
    std::array<QJGameData_Realty_Stage::cLevelAndNeedOrb, 10> m_aLevelAndNeedOrb{};
    int m_nCurrentIdxLevelTo = 0;
    // The offer the texts show; orb changes rewrite them only when the offer moves.
    int m_nTextIdx = -2;
};
