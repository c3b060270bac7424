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
#include "tables/QJDataTable_GloryOfPig.h"
#include "ui/menu/QJMenuNetSeam.h"

class QJBattleUI_View_GloryOfPig;

class QJBattleUI_GloryOfPigContent : public engine::Component {
public:
    using TableRow = QJDataTable_GloryOfPig::QJGloryOfPigTableData;

    // What the next level costs for the current level n and the normal level.
    struct cPrice {
        uint32_t m_uiNextLevel = 0;
        bool m_bUseDedudavudo = false;  // the base is paid in gems, else in pig noses
        uint64_t m_ulPrice = 0;
        bool m_bIsForceLevelUp = false;
        uint64_t m_ulPriceAdd = 0;  // extra gems of a forced level-up
        uint64_t RequestPignose() const { return m_bUseDedudavudo ? 0 : m_ulPrice; }
        uint64_t RequestGem() const { return m_bUseDedudavudo ? m_ulPrice + m_ulPriceAdd : m_ulPriceAdd; }
    };
    static cPrice PriceOf(uint32_t uiLevel, uint32_t uiNormalLevel);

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
    void onLvUpComplete(bool bSuccess, const QJMenuNetSeam::Dict& dictData);
    void showItemDesc();

    QJBattleUI_View_GloryOfPig* m_Owner = nullptr;
    const TableRow* m_tableData = nullptr;
    cPrice m_price;
};
