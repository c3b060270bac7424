#pragma once
// The travel-point window of the shared panels, over the battle screen or the side modes, with
// three tabs: the point shop (today's points against the cap, the day's four sources, the week's
// and the month's points, and the offers of the server's current shop list), the weekly invader
// ranking and the best-record ranking. It reopens on the tab it last showed. The server decides
// prices and grants; the rows only show them and send the purchase.

#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "gamedata/QJPointShopList.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleUI_PointView_Invaders;
class QJBattleUI_PointView_Ranking;
class QJBattleUI_PointView_PointShop;

// One offer of the shop: gems or pig noses for travel points.
class QJBattleUI_PointView_PointShop_Content : public engine::Component {
public:
    using eItemType = QJPointShopList::eItemType;

    engine::Handle<engine::Text> m_Text_Amount;
    engine::Handle<engine::Text> m_Text_Buy_Point;
    engine::Handle<ZBButton> m_Button_Buy;
    engine::Handle<QJBattleUI_PointView_PointShop> m_owner;
    eItemType m_itemType = eItemType::dedudavudo;
    uint32_t m_uiID = 0;
    uint64_t m_ulAmount = 0;
    uint64_t m_ulPoint = 0;

    void InitializeData(QJBattleUI_PointView_PointShop* owner, const QJPointShopList::cOffer& offer);
    void CheckBuyable();
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_PointView_PointShop_Content>& b);

private:
    void delegateBuyOk();
    static void onUsePointComplet(QJBattleUI_PointView_PointShop* owner, bool bSuccess,
                                  const QJNetwork_Reply::Dict* pDict);
};

// The point-shop tab.
class QJBattleUI_PointView_PointShop : public engine::Component {
public:
    engine::Handle<engine::Text> m_Text_PointToday;
    engine::Handle<engine::Text> m_Text_PointToday_1, m_Text_PointToday_2, m_Text_PointToday_3,
        m_Text_PointToday_4;
    engine::Handle<engine::Text> m_Text_PointWeekly;
    engine::Handle<engine::Text> m_Text_PointMonthly;
    engine::Handle<engine::Text> m_Text_Point;
    engine::Handle<QJBattleUI_PointView_PointShop_Content> m_PointShop_Content_DedudAvudo;
    engine::Handle<QJBattleUI_PointView_PointShop_Content> m_PointShop_Content_Pignose;
    engine::Handle<engine::Object> m_GO_EventMark;
    bool m_bIsShow = false;
    std::vector<engine::Handle<QJBattleUI_PointView_PointShop_Content>> m_listContents;
    // The list id, its offers and the local time of the last reply.
    QJPointShopList m_list{ZBDateTime::Now()};

    void InitializeUI();
    void StartUI();
    void EndUI();
    bool IsShow() const { return m_bIsShow; }
    void SetScores();
    void CheckCurrentIsInEvent();
    uint32_t GetPointShopListID() const { return m_list.ListID(); }
    void MakePointShopList(const QJNetwork_Reply::Dict& shop);

    static void Bind(engine::Binder<QJBattleUI_PointView_PointShop>& b);

private:
    void addSendPacket_ShopList();
    void onShopListComplete(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
    void makeRows();
    void removeAllContents();
};

class QJBattleUI_PointView : public QJBattleUIBase {
public:
    enum class ePointViewTab : int32_t { Tab_Point = 0, Tab_InvaderRanking = 1, Tab_BestRecordRanking = 2 };
    static QJBattleUI_PointView* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<ZBButton> m_Button_Tab_Point, m_Button_Tab_InvaderRanking, m_Button_Tab_BestRecordRanking;
    engine::Handle<engine::Object> m_GO_TabDesc_Point, m_GO_TabDesc_InvaderRanking,
        m_GO_TabDesc_BestRecordRanking;
    engine::Handle<QJBattleUI_PointView_PointShop> m_Contents_PointShop;
    engine::Handle<QJBattleUI_PointView_Invaders> m_Contents_Invaders;
    engine::Handle<QJBattleUI_PointView_Ranking> m_Contents_Ranking;
    engine::Handle<engine::Object> m_GO_BalloonInfo;
    engine::Handle<ZBButton> m_Button_BalloonClose;
    engine::Handle<engine::Text> m_Text_DTPMenu, m_Text_DTPDesc;
    engine::Handle<engine::Text> m_Text_InvadersMenu, m_Text_InvadersDesc;
    engine::Handle<engine::Text> m_Text_RankingMenu, m_Text_RankingDesc;
    engine::Handle<engine::Text> m_Text_Balloon;
    engine::Handle<engine::Text> m_Text_TodayPoint, m_Text_RaidersPoint, m_Text_ParallelPoint,
        m_Text_PigPoint, m_Text_AttendancePoint, m_Text_WeeklyPoint, m_Text_MonthlyPoint;
    engine::Handle<engine::Text> m_Text_StoreTitle, m_Text_UsablePoint, m_Text_Dedudavudo, m_Text_PigNose;
    bool m_bShow = false;
    ePointViewTab m_PointViewTab = ePointViewTab::Tab_Point;

    ~QJBattleUI_PointView() override;
    void Awake() override { Instance = this; }
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    bool IsShowing() const { return m_bShow; }
    void OnPointChanged();
    void CheckCurrentIsInEvent();
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_PointView>& b);

private:
    void changeTab(ePointViewTab newTab);
    void closeBalloon();
};
