#pragma once
// One glory row: a character's glory level with its story and side-mode bonuses, and the purchase
// of the next level through the server, at the plain price up to the level the high score allows
// and above it as a forced level-up for extra gems.

#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "gamedata/QJPresentActions.h"
#include "tables/QJDataTable_GloryOfPig.h"
#include "ui/menu/QJMenuTotals.h"

class QJBattleUI_View_GloryOfPig;

class QJBattleUI_GloryOfPigContent : public engine::Component {
public:
    using TableRow = QJDataTable_GloryOfPig::QJGloryOfPigTableData;

    using cPrice = QJGloryLevelUp::cPrice;

    engine::Handle<engine::Text> m_Text_ProfileDetail;
    engine::Handle<engine::Image> m_Image_Icon;
    engine::Handle<engine::Text> m_Text_Name, m_Text_Name_Level, m_Text_Name_Desc;
    engine::Handle<engine::Object> m_GO_ButtonCover;
    engine::Handle<engine::Text> m_Text_Cover;
    engine::Handle<ZBButton> m_Button_LevelUp;
    engine::Handle<engine::Object> m_GO_NextStat;
    engine::Handle<engine::Text> m_Text_NextStat;
    engine::Handle<engine::Object> m_GO_LevelUp_Normal, m_GO_Normal_Pignose, m_GO_Normal_DS;
    engine::Handle<engine::Text> m_Text_Normal_Price, m_Text_LevelUp;
    engine::Handle<engine::Object> m_GO_LevelUp_Force, m_GO_Force_Pignose, m_GO_Force_DS;
    engine::Handle<engine::Text> m_Text_Force_Price, m_Text_Force_PriceAdd, m_Text_Force_LevelUp;

    void InitGloryOfPigContent(QJBattleUI_View_GloryOfPig* owner, const TableRow* tableData);
    void SetContent();
    const TableRow* TableData() const { return m_tableData; }
    uint32_t Level() const;
    const cPrice& Price() const { return m_price; }
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_GloryOfPigContent>& b);

private:
    void doLevelUp();
    void sendPacket_levelup();
    void onLvUpComplete(bool bSuccess, const QJMenuTotals::Dict& dictData);
    void showItemDesc();

    QJBattleUI_View_GloryOfPig* m_Owner = nullptr;
    const TableRow* m_tableData = nullptr;
    cPrice m_price;
};
