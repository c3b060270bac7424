#pragma once
// One node of the grace tree: icon, name, level, description, and the purchase of levels with pig
// tails (by a shared amount of 1, 10, 100 or 1000) or, for gem nodes, one level through the server.

#include <cstdint>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJMenuGlow.h"
#include "ui/menu/QJMenuTotals.h"

class QJBattleUI_View_GraceOfPig;
class QJGameData_GraceOfPig;

class QJBattleUI_GraceOfPigContent : public engine::Component {
public:
    engine::Handle<engine::Image> m_Image_Icon;
    engine::Handle<engine::Text> m_Text_Name, m_Text_Name_Level, m_Text_Name_Desc;
    engine::Handle<ZBButton> m_Button_LevelUpAmount;
    engine::Handle<engine::Text> m_Text_LevelUpAmount;
    engine::Handle<engine::Object> m_GO_LevelUP;
    engine::Handle<engine::Text> m_Text_LevelUp, m_Text_LevelUp_Count;
    engine::Handle<engine::Object> m_GO_LevelMax, m_GO_NeedCondition;
    engine::Handle<engine::Text> m_Text_Cond1, m_Text_Cond2;
    engine::Handle<ZBButton> m_Button_LevelUpButton;
    engine::Handle<engine::Image> m_Image_LvUpGlow, m_Image_LvUp;

    void InitGraceOfPigContent(QJBattleUI_View_GraceOfPig* owner, QJGameData_GraceOfPig* gameData);
    void SetLevelUpAmount(uint32_t uiAmount);
    void SetContent();
    QJGameData_GraceOfPig* GameData() const { return m_gameData; }
    uint32_t CurrentLevelUpAmount() const { return m_uiCurrentLevelUpAmount; }
    void OnButtonClick(engine::Object* sender);
    // The level-up button held down: each repeat buys again with pig tails (gem nodes never
    // repeat); the button stops repeating once the price is out of reach and disables it.
    void OnButtonRepeat(engine::Object* sender);
    void Update(float dt) override;

    static void Bind(engine::Binder<QJBattleUI_GraceOfPigContent>& b);

private:
    void buyGopLevelup();
    void onSaveComplete(bool bSuccess);
    void onBuyGopLevelUpComplete(bool bSuccess, const QJMenuTotals::Dict& dictData);
    void buyByPigtail();

    QJBattleUI_View_GraceOfPig* m_Owner = nullptr;
    QJGameData_GraceOfPig* m_gameData = nullptr;
    uint32_t m_uiCurrentLevelUpAmount = 1;
    QJMenuGlow m_glow;
};
