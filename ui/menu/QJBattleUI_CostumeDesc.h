#pragma once
// The costume pop-up: the fighter in one costume with the costume's name, its description and its
// bonus; any click closes it.

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "tables/QJDataTable_Costume.h"
#include "ui/menu/QJBattleUIBase.h"

class QJGameData_Character;

class QJBattleUI_CostumeDesc : public QJBattleUIBase {
public:
    // The battle screen's one pop-up, set by InitializeUI.
    static QJBattleUI_CostumeDesc* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_Text_Title, m_Text_Name, m_Text_Desc1, m_Text_Desc2;
    // Stands in for the animated model view: the fighter's face in that costume.
    engine::Handle<engine::Image> m_Image_Model;
    engine::Handle<engine::Object> m_GO_StatsCategory;
    engine::Handle<engine::Text> m_Text_Category, m_Text_Ok;

    ~QJBattleUI_CostumeDesc() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void ShowCostumeDesc(const QJGameData_Character* gd,
                         const QJDataTable_Costume::QJCostumeTableData* costume);
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_CostumeDesc>& b);
};
