#pragma once
// The building pop-up: one plot's map (name, modifier, description), the building's three picture
// bands with the one reached marked, and its name, level, detail and gold per collect; for empty
// land the building that can go there. Any click closes it.

#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUIBase.h"

class QJGameData_Realty_Stage;

class QJBattleUI_BuildingDesc : public QJBattleUIBase {
public:
    struct BuildingStepIcon {
        engine::Handle<engine::Image> m_Image_Icon;
        engine::Handle<engine::Image> m_Image_Selected;
        static void Bind(engine::Binder<BuildingStepIcon>& b);
    };

    // The battle screen's one pop-up, set by InitializeUI.
    static QJBattleUI_BuildingDesc* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_Text_Title_MapModifier, m_Text_Title_MapName, m_Text_MapName,
        m_Text_MapDescription;
    std::vector<BuildingStepIcon> m_BuildingStepIcons;
    engine::PictureAsset m_Spr_StepCover;
    engine::Handle<engine::Text> m_Text_Name, m_Text_Name_Level, m_Text_Desc1, m_Text_Desc2, m_Text_Ok;
    engine::Handle<engine::Image> m_Image_Icon, m_Image_Stage;
    engine::Handle<engine::Object> m_GO_Button_Normal;

    ~QJBattleUI_BuildingDesc() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void ShowRealBuildingDesc(const QJGameData_Realty_Stage* plot, uint32_t uiStage);
    void ShowReadyBuildingDesc(const QJGameData_Realty_Stage* plot, uint32_t uiStage);
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_BuildingDesc>& b);

private:
    void showMapDesc(uint32_t uiSeason, uint32_t uiStage);
};
