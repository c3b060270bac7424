#pragma once
// One plot row of the buildings tab (stage 1..10 of the shown season): statue, locked, empty land,
// building or finished; builds, levels up for orbs and shows the collect gauge.

#include <optional>

#include "engine/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData_Realty_Stage.h"
#include "ui/menu/QJBattleUI_Component_Steps.h"
#include "ui/menu/QJMenuGlow.h"

class QJBattleUI_View_Realty;

class QJBattleUI_RealtyContent : public engine::Component {
public:
    engine::Handle<engine::Image> m_Image_BuildingIcon, m_Image_DetailInfo, m_Image_StageIcon;
    engine::Handle<engine::Text> m_Text_MapPos, m_Text_Name, m_Text_Level, m_Text_StatueDesc, m_Text_Detail;
    engine::Handle<QJBattleUI_Component_Steps> m_StepProgress;
    engine::Handle<engine::Object> m_GO_Gauge;
    engine::Handle<engine::Image> m_Image_Gauge;
    engine::Handle<engine::Text> m_Text_Gauge_CollectGold, m_Text_Gauge_Time;
    engine::Handle<engine::Image> m_Image_Gauge_Complete;
    engine::Handle<ZBButton> m_Button_BuildNew;
    engine::Handle<engine::Text> m_Text_NewMonsterA;
    engine::Handle<ZBButton> m_Button_LevelUp;
    engine::Handle<engine::Text> m_Text_LevelUpAmount, m_Text_LevelUp, m_Text_LevelUpMonsterA;
    engine::Handle<engine::Object> m_GO_Button_LevelMax;
    engine::Handle<engine::Image> m_Image_LvUpGlow, m_Image_LvUp;

    void InitRealtyContent(QJBattleUI_View_Realty* owner, uint32_t uiStage);
    void ResetContent() { m_uiCurrentSeason = 0; }
    void SetContent(uint32_t uiSeason);
    void OnGoldChanged() { checkGoldAndOrb(); }
    void OnMonsterOrbChanged() { checkGoldAndOrb(); }
    void ShowLvUpEffect(const QJGameData_Realty_Stage* gd);
    void OnButtonClick(engine::Object* sender);
    void Update(float dt) override;
    QJGameData_Realty_Stage* Plot() const;
    uint32_t Stage() const { return m_uiStage; }

    static void Bind(engine::Binder<QJBattleUI_RealtyContent>& b);

private:
    void checkGoldAndOrb();
    void setGauge();
    void buildNew();
    void doBuildLevelUp();

    QJBattleUI_View_Realty* m_owner = nullptr;
    uint32_t m_uiStage = 0;
    uint32_t m_uiCurrentSeason = 0;
    // The plot's max level when the row was drawn: the dungeon passing the plot's stage opens it
    // or raises its ceiling, which changes what the row offers.
    uint32_t m_uiDrawnMaxLevel = 0;
    std::optional<QJGameData_Realty_Stage::cLevelAndNeedOrb> m_BuildingPrice;
    engine::Color m_color_Orb = engine::Color::White();
    QJMenuGlow m_glow;
};
