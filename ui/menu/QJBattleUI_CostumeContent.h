#pragma once
// One costume of one fighter: portrait in that costume, name and bonus, and a buy button (gems,
// through the server) or a wear button. Wearing asks the owner to redraw the fighter.

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "tables/QJDataTable_Costume.h"
#include "ui/menu/QJMenuTotals.h"

class IQJCostumeContentOwner;
class QJGameData_Character;

class QJBattleUI_CostumeContent : public engine::Component {
public:
    engine::Handle<engine::Image> m_Image_Profile;
    engine::Handle<engine::Text> m_Text_Name, m_Text_Values, m_Text_ForDetail, m_Text_BuyCos, m_Text_WearCos,
        m_Text_EquipedCos, m_Text_Buy_Gem;
    engine::Handle<ZBButton> m_Button_Buy;
    engine::Handle<ZBButton> m_Button_Wear;

    void InitCostumeContent(IQJCostumeContentOwner* owner, QJGameData_Character* gd,
                            const QJDataTable_Costume::QJCostumeTableData* costume);
    void OnButtonClick(engine::Object* sender);
    const QJDataTable_Costume::QJCostumeTableData* CostumeData() const { return m_costumeData; }

    static void Bind(engine::Binder<QJBattleUI_CostumeContent>& b);

private:
    void setButtonState();
    void buyCostume();
    void onBuyCostumeComplete(bool bSuccess, const QJMenuTotals::Dict& dictData);
    void doWear();

    IQJCostumeContentOwner* m_owner = nullptr;
    QJGameData_Character* m_gameData = nullptr;
    const QJDataTable_Costume::QJCostumeTableData* m_costumeData = nullptr;
};
