#pragma once
// One bless item row: icon, name, the effect with its numbers filled in (and, for effects that grow
// with progress, their current size), the pig-nose price and the buy button or the bought marks.

#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "tables/QJDataTable_BlessOfPig.h"
#include "ui/menu/QJMenuTotals.h"

class QJBattleUI_View_BlessOfPig;

class QJBattleUI_BlessOfPigContent : public engine::Component {
public:
    using TableRow = QJDataTable_BlessOfPig::QJBlessOfPigTableData;

    engine::Handle<engine::Text> m_Text_ProfileDetail;
    engine::Handle<engine::Image> m_Image_Icon;
    engine::Handle<engine::Text> m_Text_Name, m_Text_Name_Desc;
    engine::Handle<ZBButton> m_Button_Buy;
    engine::Handle<engine::Text> m_Text_Buy_NeedPignose, m_Text_Buy, m_Text_CompPurchase, m_Text_InUse;
    engine::Handle<engine::Object> m_GO_Buy, m_GO_Bought;

    // The effect text of an item in the player's current state, colour tags included.
    static std::string GetTextDesc(const TableRow& row);

    void InitBlessOfPigContent(QJBattleUI_View_BlessOfPig* owner, const TableRow* td);
    void SetContent();
    void SetContent_checkBuyable();
    int32_t UICategory() const { return m_nUICategory; }
    const TableRow* TableData() const { return m_tableData; }
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_BlessOfPigContent>& b);

private:
    void delegateBuyOk();
    void onBuyBopComplete(bool bSuccess, const QJMenuTotals::Dict& dictData);

    QJBattleUI_View_BlessOfPig* m_Owner = nullptr;
    const TableRow* m_tableData = nullptr;
    int32_t m_nUICategory = 0;
};
