#pragma once
// The pig shop's pieces: the record of one shop's box as the server describes it, the item cell
// that shows one entry of a box or of a result, and the result panel opened after a play with the
// items won and one line per reward kind.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBDateTime.h"
#include "network/QJNetwork_Reply.h"

class QJBattleUI_Gacha_Content;

class QJBattleUI_PigShopData {
public:
    using Dict = QJNetwork_Reply::Dict;

    uint32_t m_uiShopID = 0;
    ZBDateTime m_dtEndTime;
    std::string m_strItem;
    uint32_t m_uiSoldCount = 0;
    uint32_t m_uiNeedPigcoin = 0;
    uint32_t m_uiItemCount = 0;
    uint32_t m_uiMaxPlayCount = 0;
    uint32_t m_uiRfreshTime = 0;
    std::vector<std::string> m_aItems;

    // Fills every field from a shop dictionary; false (the record unchanged, one error logged)
    // when a key is missing or of another type, so a broken shop is dropped whole.
    bool InitializeShop(const Dict& shop);
    void ChengeItems(const std::string& strItem, uint32_t uiSoldCount);
    bool isInValidTime() const;
    // Never below zero, whatever counts the server sent.
    uint32_t GetRemainItemCount() const;
    uint32_t GetRemainPlayCount() const;
    void makeContentData(const std::vector<QJBattleUI_Gacha_Content*>& cells) const;
    // The item text split at every "_".
    static std::vector<std::string> SplitItems(const std::string& strItem);
};

class QJBattleUI_Gacha_Content : public engine::Component {
public:
    engine::Handle<engine::Image> m_Image_ItemIcon;
    engine::Handle<engine::Text> m_Text_ItemName;
    engine::Handle<engine::Object> m_GO_Check;
    bool m_bSold = false;
    bool m_bShow = false;

    // One entry: an item id, "x" first when drawn; an empty, unknown or non-numeric entry hides
    // the cell.
    void InitGachaContent(const std::string& strEntry);
    void showContent();
    void HideContent();

    static void Bind(engine::Binder<QJBattleUI_Gacha_Content>& b);
};

class QJBattleUI_PigShopResult : public engine::Component {
public:
    using Dict = QJNetwork_Reply::Dict;

    engine::Handle<engine::Text> m_Text_Title;
    engine::Handle<engine::Text> m_Text_TotalResult;
    engine::Handle<engine::Text> m_Text_ButtonOk;
    engine::Handle<QJBattleUI_Gacha_Content> m_Content;

    void InitializeUI();
    void MakeResult(const Dict& result);
    void OnButtonClick(engine::Object* sender);
    bool IsShowing() const;
    const std::vector<QJBattleUI_Gacha_Content*>& ListContent() const { return m_listContent; }
    // The total text of a result: one line per reward kind above 0, in a fixed order.
    static std::string TotalText(const Dict& result);

    static void Bind(engine::Binder<QJBattleUI_PigShopResult>& b);

private:
    void makeListContent(size_t count);

    std::vector<QJBattleUI_Gacha_Content*> m_listContent;
};
