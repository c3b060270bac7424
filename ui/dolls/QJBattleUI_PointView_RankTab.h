#pragma once
// What the point window's two ranking tabs share: ten pages of ten ranks fetched with "getrank"
// and kept in the page cache (a page younger than 300 s is served from it, one 30 s old may be
// fetched again by hand), the page buttons, the time of the page's data, and the one-second
// refresh check while the tab shows. Each tab fills its own rows and its own line about the player.

#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "gamedata/QJRankPages.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJMenuClone.h"

class QJBattleUI_PointView_RankTab : public engine::Component {
public:
    using cUserRank = QJRankPages::cUserRank;
    static constexpr int m_nMaxPage = QJRankPages::kPages;
    static constexpr double m_dResetTime = QJRankPages::kResetSeconds;
    static constexpr double m_dRefreshTime = QJRankPages::kRefreshSeconds;

    engine::Handle<ZBButton> m_Button_PrevPage;
    engine::Handle<ZBButton> m_Button_NextPage;
    engine::Handle<engine::Text> m_Text_Page;
    engine::Handle<ZBButton> m_Button_First;
    engine::Handle<ZBButton> m_Button_Refresh;
    engine::Handle<engine::Text> m_Text_Time;
    engine::Handle<engine::Text> m_Text_RankFirst, m_Text_Refresh;
    bool m_bIsShow = false;
    QJRankPages m_aUserRankPage;
    int m_nCurrentPage = 0;
    int64_t m_lMyRank = -1;

    ~QJBattleUI_PointView_RankTab() override;
    bool IsShow() const { return m_bIsShow; }
    void EndUI();

protected:
    template <class C>
    static void bindTab(engine::Binder<C>& b);
    // The tab's rank type ("invader", "highstage"), its rows and its line about the player.
    virtual const char* rankType() const = 0;
    virtual int rowCount() const = 0;
    virtual void showRow(int i, const cUserRank* pUser) = 0;  // null hides the row
    virtual void onReplyMyRank(const QJNetwork_Reply::Dict& reply) = 0;
    virtual void afterContents() {}

    void initializeTab();
    // A page's rows: the template's first row and its copies, each set up.
    template <class Row>
    static void makeRows(Row* first, std::vector<engine::Handle<Row>>& rows);
    // Shows the tab and subscribes the refresh check to the server clock.
    void startTab();
    // The page buttons' senders; false for any other.
    bool onPageButton(const engine::Object* sender);
    void getRankPage(int nPage, bool bForce);
    void setPageButtonStates();
    void setCurrentPageContents();
    void onServerTimeChanged();
    // The page the request was made for, even if the player paged on meanwhile.
    void onFinishedGetMyRank(int nPage, bool bSuccess, const QJNetwork_Reply::Dict* pDict);

private:
    int m_nTickID = -1;
};

template <class C>
void QJBattleUI_PointView_RankTab::bindTab(engine::Binder<C>& b) {
    b.Field("m_Button_PrevPage", &C::m_Button_PrevPage);
    b.Field("m_Button_NextPage", &C::m_Button_NextPage);
    b.Field("m_Text_Page", &C::m_Text_Page);
    b.Field("m_Button_First", &C::m_Button_First);
    b.Field("m_Button_Refresh", &C::m_Button_Refresh);
    b.Field("m_Text_Time", &C::m_Text_Time);
    b.Field("m_Text_RankFirst", &C::m_Text_RankFirst);
    b.Field("m_Text_Refresh", &C::m_Text_Refresh);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

template <class Row>
void QJBattleUI_PointView_RankTab::makeRows(Row* first, std::vector<engine::Handle<Row>>& rows) {
    rows.clear();
    if (first != nullptr) {
        rows.emplace_back(first);
        for (uint32_t n = 2; n <= static_cast<uint32_t>(QJRankPages::kRows); ++n) {
            engine::Object* copy = QJMenuClone::CloneRow(first->GetObject(), n);
            if (auto* row = copy ? copy->GetComponent<Row>() : nullptr) rows.emplace_back(row);
        }
    }
    for (const auto& row : rows)
        if (auto* r = row.Get()) r->InitializeContent();
}
