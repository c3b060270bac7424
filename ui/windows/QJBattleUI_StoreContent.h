#pragma once
// The broker store's rows, each bound to one row of the store table: the advert rows (watch a
// rewarded advert for gold the game computes or gems the server grants, each on one of the
// server's two advert waiting times) and the gem-exchange rows (gems for gold, orbs or buff time).

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBBigDouble.h"
#include "framework/ZBButton.h"
#include "gamedata/QJStoreRewards.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTable_Store.h"

class QJBattleUI_StoreContent : public engine::Component {
public:
    engine::Handle<engine::Image> m_Image_Icon;
    engine::Handle<engine::Text> m_Text_Title, m_Text_Desc;

    void InitContent(const QJDataTable_Store::QJStoreTableData* row);
    void SetContent();
    const QJDataTable_Store::QJStoreTableData* TableData() const { return m_tableData; }

    static void Bind(engine::Binder<QJBattleUI_StoreContent>& b);

protected:
    virtual void initContentSub() = 0;
    virtual void setContentSub() = 0;
    virtual std::string getDescString() const;
    // The row's icon from the bottom menu's store pictures.
    void setIcon(bool bNativeSize);
    std::string_view storeId() const;

    const QJDataTable_Store::QJStoreTableData* m_tableData = nullptr;
};

class QJBattleUI_StoreContent_Ads : public QJBattleUI_StoreContent {
public:
    engine::Handle<engine::Text> m_Text_Button;
    engine::Handle<ZBButton> m_Button_Ads;
    engine::Handle<engine::Text> m_Text_Wait;
    ZBBigDouble m_bdAddGold = ZBBigDouble::Zero;
    bool m_bInited = false;
    bool m_bAdsSuccess = false;

    void Update(float dt) override;
    void OnButtonClick(engine::Object* sender);
    // The advert's buff minutes: (120 s + the bless bonus) / 60, rounded half to even.
    static int BuffMinutes(float fBonusSeconds);
    // "HH:MM:SS" of a wait, the hours within a day.
    static std::string WaitText(double dSeconds);

    static void Bind(engine::Binder<QJBattleUI_StoreContent_Ads>& b);

protected:
    void initContentSub() override {}
    void setContentSub() override;
    std::string getDescString() const override;

private:
    bool isGoldRow() const;
    void setButtonAdsState();
    void checksession();
    void onCompleteChecksession(bool bSuccess);
    void onFinishedAds(bool bSuccess, int nAdsType);
    void sendPacket(bool bSuccess, int nAdsType);
    void onSendPacketComplete(bool bSuccess, const QJNetwork_Reply::Dict* pDict);

    // The whole seconds of wait the button shows (-1 free, -2 nothing yet).
    int64_t m_lShownWait = -2;
};

class QJBattleUI_StoreContent_ExchangeGemTo : public QJBattleUI_StoreContent {
public:
    engine::Handle<engine::Text> m_Text_Gem;
    ZBBigDouble m_bdAddValue = ZBBigDouble::Zero;
    QJGemExchange::cQuery m_exchange;  // what the row shows, credited as shown

    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_StoreContent_ExchangeGemTo>& b);

protected:
    void initContentSub() override {}
    void setContentSub() override;
    std::string getDescString() const override;

private:
    void sendPacket();
    void onSendPacketComplete(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
};
