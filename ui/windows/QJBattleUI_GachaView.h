#pragma once
// The pig shop: a box lottery the server runs in three shops, one per tab (tab n is shop n + 10).
// Each box holds a fixed list of items, ends at a time the server sets, costs pig coins per play
// and allows a number of plays; it can be replaced early for gems (or for nothing once every play
// is used), and raid tokens change into pig coins in lots of 10, 100 and 1000. Every price, count
// and item is the server's; the window keeps only the last lists it was sent. One of the shared
// panels, opened by the travel-point panel while the pig-shop feature is on.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBDateTime.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJBattleUIBase.h"
#include "ui/windows/QJBattleUI_PigShop.h"

class QJBattleUI_GachaView : public QJBattleUIBase {
public:
    using Dict = QJNetwork_Reply::Dict;

    struct cItemConfig {
        uint32_t m_uiID = 0;
        uint32_t m_uiTier = 0;
        std::string m_strType;
        uint32_t m_value = 0;
    };

    // An expired box asks for a new shop list at most this often (and never while one is asked).
    static constexpr double kShopListRetrySeconds = 5.0;

    static QJBattleUI_GachaView* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_Text_Title;
    engine::Handle<ZBButton> m_Button_Shop1, m_Button_Shop2, m_Button_Shop3;
    engine::Handle<engine::Text> m_Text_Shop1, m_Text_Shop2, m_Text_Shop3;
    engine::Handle<engine::Object> m_GO_Shop1, m_GO_Shop2, m_GO_Shop3;
    engine::Handle<engine::Text> m_Text_Shop1Desc, m_Text_Shop2Desc, m_Text_Shop3Desc;
    engine::Handle<ZBButton> m_Button_Refresh;
    engine::Handle<engine::Text> m_Text_RefreshTime;
    engine::Handle<engine::Image> m_Image_RefreshTime_Gauge;
    engine::Handle<engine::Text> m_Text_BtnRefresh, m_Text_RefreshDS;
    engine::Handle<ZBButton> m_Button_GoGacha, m_Button_Up, m_Button_Down;
    engine::Handle<engine::Text> m_Text_GoGacha, m_Text_PigCoin, m_Text_Log;
    engine::Handle<engine::Text> m_Text_RemainItemCount, m_Text_RemainItemCount_value,
        m_Text_TotalItemCount_value;
    engine::Handle<engine::Text> m_Text_RemainPlayCount, m_Text_RemainPlayCount_value;
    engine::Handle<QJBattleUI_Gacha_Content> m_ItemContent;
    engine::Handle<QJBattleUI_PigShopResult> m_PigShopResult;
    std::vector<engine::PictureAsset> m_ArrayBallSprite;
    engine::Handle<ZBButton> m_Button_RaidTokenChange_1, m_Button_RaidTokenChange_2,
        m_Button_RaidTokenChange_3;
    engine::Handle<engine::Text> m_Text_RaidTokenChange_1_pigcoin, m_Text_RaidTokenChange_2_pigcoin,
        m_Text_RaidTokenChange_3_pigcoin;

    bool m_bShow = false;
    uint32_t m_uiCurrentShopIdx = 1;
    uint32_t m_uiCurrentGoGachaCount = 1;
    uint32_t m_uiRefreshNeedDS = 50;
    double m_dRaidtoken2Pigcoin = 0.5;
    int64_t m_lChangecoin_currentRaidtoken = 10;

    ~QJBattleUI_GachaView() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    bool IsShowing() const { return m_bShow; }

    const std::vector<cItemConfig>& ListItemConfig() const { return m_listItemConfig; }
    const std::vector<QJBattleUI_PigShopData>& ListPigShopData() const { return m_listPigShopData; }
    const QJBattleUI_PigShopData* CurrentPigShopData() const;
    const std::vector<QJBattleUI_Gacha_Content*>& ListItemContent() const { return m_listItemContent; }
    const cItemConfig* FindItemConfig(uint32_t uiItemID) const;
    const engine::PictureAsset& FindItemSprite(const cItemConfig& item) const;
    std::string GetItemDesc(const cItemConfig& item) const;
    void ChangeTab(uint32_t uiNewShop);
    void OnButtonClick(engine::Object* sender);

    // The reply handlers of the lists and of a play; the screenshot tool feeds them recorded replies.
    void onFinished_getitemlist(bool bSuccess, const Dict* pDict);
    void onFinished_getshoplist(bool bSuccess, const Dict* pDict);
    void onFinished_play(bool bSuccess, const Dict* pDict);

    static void Bind(engine::Binder<QJBattleUI_GachaView>& b);

private:
    void hideShopData();
    void checkData_itemconfig();
    void checkData_shoplist();
    void requestShopList();
    void showShopData();
    void makeItemContent(size_t count);
    void showShopDataUI();
    void onServerTimeChanged();
    void checkCoinChangeButtonDisable();
    // The countdown text for T seconds, composed in place once a second without allocating.
    void writeRefreshTime(double dSeconds);
    void setExchangeLabels();
    void askRefresh();
    void askChangeCoint(int64_t lRaidTokens);
    void sendRefresh(uint32_t uiDS);
    void sendPlay();
    void onFinished_forcerefresh(bool bSuccess, const Dict* pDict);
    void onFinished_changecoin(bool bSuccess, const Dict* pDict);
    void applyPlayTotals(const Dict& result);
    void addKkuriDolls(const Dict& result);

    std::vector<QJBattleUI_Gacha_Content*> m_listItemContent;
    std::vector<cItemConfig> m_listItemConfig;
    std::vector<QJBattleUI_PigShopData> m_listPigShopData;
    // The current tab's record, as an index into m_listPigShopData (the list is rebuilt whole).
    int m_nCurrentPigShopData = -1;
    int m_nTickID = -1;
    bool m_bShopListPending = false;
    ZBDateTime m_dtShopListAsked = ZBDateTime::MinValue;
    // The countdown's texts, read once: its format and the hour, minute and second units.
    std::string m_strRefreshTimeFormat, m_strUnits[3], m_strRefreshTime;
    int64_t m_lShownSeconds = -1;
};
