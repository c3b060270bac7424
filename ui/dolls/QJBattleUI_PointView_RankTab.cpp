/*
 * Takes a ranking tab from opening to redraw: startTab asks getRankPage for the current page,
 * which is drawn at once from the page cache or requested and drawn when onFinishedGetMyRank has
 * stored the reply. m_nCurrentPage ties buttons, request and drawing together, so a late reply is
 * filed under its own page while the screen keeps to the current one. initializeTab resets the
 * cache and the page, so it belongs before startTab, and EndUI ends the clock subscription that
 * startTab made.
 */
#include "ui/dolls/QJBattleUI_PointView_RankTab.h"

#include <string>

#include "app/QJCommonUI.h"
#include "app/QJUI_WaitServer.h"
#include "engine/Object.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJMenuText.h"

namespace {
using R = QJNetwork_Reply;

void setActive(engine::Object* o, bool b) {
    if (o != nullptr && o->ActiveSelf() != b) o->SetActive(b);
}
void enable(const engine::Handle<ZBButton>& b, bool on) {
    if (ZBButton* button = b.Get()) button->SetButtonEnableDisable(on);
}
bool isSender(const engine::Handle<ZBButton>& b, const engine::Object* sender) {
    return b && b->GetObject() == sender;
}
ZBDateTime serverNow() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    return net != nullptr ? net->ServerNow() : ZBDateTime::MinValue;
}
}  // namespace

// An id of 0 or more means the clock still holds this tab's callback. EndUI sets it back to -1, so
// a tab closed earlier is not removed twice.
QJBattleUI_PointView_RankTab::~QJBattleUI_PointView_RankTab() {
    if (m_nTickID >= 0)
        if (QJNetwork_GameData* net = QJNetwork_GameData::Instance)
            net->RemoveDeleagetServerTimeChanged(m_nTickID);
}

void QJBattleUI_PointView_RankTab::initializeTab() {
    m_bIsShow = false;
    setActive(GetObject(), false);
    m_aUserRankPage = QJRankPages();
    m_nCurrentPage = 0;
    m_lMyRank = -1;
    QJMenuText::LocalizeLabel(m_Text_RankFirst.Get());
    QJMenuText::LocalizeLabel(m_Text_Refresh.Get());
}

void QJBattleUI_PointView_RankTab::startTab() {
    m_bIsShow = true;
    setActive(GetObject(), true);
    getRankPage(m_nCurrentPage, false);
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // The id test keeps a second startTab from subscribing twice; the handle lets the callback do
    // nothing once the tab is gone.
    if (net != nullptr && m_nTickID < 0)
        m_nTickID =
            net->AddDeleagetServerTimeChanged([self = engine::Handle<QJBattleUI_PointView_RankTab>(this)] {
                if (auto* p = self.Get()) p->onServerTimeChanged();
            });
}

void QJBattleUI_PointView_RankTab::EndUI() {
    if (!m_bIsShow) return;
    m_bIsShow = false;
    setActive(GetObject(), false);
    if (m_nTickID >= 0)
        if (QJNetwork_GameData* net = QJNetwork_GameData::Instance)
            net->RemoveDeleagetServerTimeChanged(m_nTickID);
    m_nTickID = -1;
}

bool QJBattleUI_PointView_RankTab::onPageButton(const engine::Object* sender) {
    // Page numbers are passed on unchecked: Previous on page 0 asks for -1 and leaves the clamping
    // to getRankPage. Refresh is the one button that forces a request past a fresh cache.
    if (isSender(m_Button_PrevPage, sender))
        getRankPage(m_nCurrentPage - 1, false);
    else if (isSender(m_Button_NextPage, sender))
        getRankPage(m_nCurrentPage + 1, false);
    else if (isSender(m_Button_First, sender))
        getRankPage(0, false);
    else if (isSender(m_Button_Refresh, sender))
        getRankPage(m_nCurrentPage, true);
    else
        return false;
    return true;
}

void QJBattleUI_PointView_RankTab::getRankPage(int nPage, bool bForce) {
    m_nCurrentPage = QJRankPages::ClampPage(nPage);
    const ZBDateTime now = serverNow();
    if (!bForce && m_aUserRankPage.IsFresh(m_nCurrentPage, now)) {
        enable(m_Button_Refresh, m_aUserRankPage.CanRefresh(m_nCurrentPage, now));
        setCurrentPageContents();
        setPageButtonStates();
        return;
    }
    // The old rows are hidden first, so they do not stand under the new page number while the
    // reply is on its way.
    for (int i = 0; i < rowCount(); ++i)
        showRow(i, nullptr);
    if (QJNetwork* client = QJNetwork::Find())
        client->AddSendPacket_getrank(
            [self = engine::Handle<QJBattleUI_PointView_RankTab>(this), nPage = m_nCurrentPage](
                bool ok, const R::Dict* d) {
                if (auto* p = self.Get()) p->onFinishedGetMyRank(nPage, ok, d);
            },
            rankType(), m_nCurrentPage);
    // The reply does not turn Refresh on again; the clock check does, once the stored page is old
    // enough.
    enable(m_Button_Refresh, false);
    setPageButtonStates();
}

void QJBattleUI_PointView_RankTab::setPageButtonStates() {
    const bool bFirst = m_nCurrentPage == 0;
    enable(m_Button_First, !bFirst);
    enable(m_Button_PrevPage, !bFirst);
    enable(m_Button_NextPage, m_nCurrentPage < m_nMaxPage - 1);
    // Pages count from 0 and shown ranks from 1, so page 3 reads as 31 to 40.
    if (engine::Text* t = m_Text_Page.Get())
        t->SetText(ZBStringFormat::Format(QJMenuText::Get("rank_page"), m_nCurrentPage * 10 + 1,
                                          m_nCurrentPage * 10 + 10));
}

void QJBattleUI_PointView_RankTab::setCurrentPageContents() {
    const QJRankPages::cPage* page = m_aUserRankPage.Page(m_nCurrentPage);
    const int rows = rowCount();
    for (int i = 0; i < rows; ++i) {
        // An empty entry and a row beyond the page's entries both give null, which hides the row.
        const bool bHas =
            page != nullptr && i < QJRankPages::kRows && page->aUserRank[static_cast<size_t>(i)];
        showRow(i, bHas ? &*page->aUserRank[static_cast<size_t>(i)] : nullptr);
    }
    if (engine::Text* t = m_Text_Time.Get()) {
        if (page == nullptr || page->dtTime.IsMinValue())
            t->SetText(QJMenuText::Get("rank_time_none"));
        else
            t->SetText(ZBStringFormat::Format(QJMenuText::Get("rank_time"),
                                              page->dtTime.ToString("yyyy-MM-dd HH:mm")));
    }
    afterContents();
}

void QJBattleUI_PointView_RankTab::onServerTimeChanged() {
    const QJCommonUI* common = QJCommonUI::Instance;
    if (common != nullptr)
        if (const QJUI_WaitServer* wait = common->m_WaitServerUI.Get(); wait != nullptr && wait->IsShowing())
            return;
    // A page without data leaves Refresh as it is, since its first request may still be running.
    if (m_aUserRankPage.Page(m_nCurrentPage) == nullptr) return;
    enable(m_Button_Refresh, m_aUserRankPage.CanRefresh(m_nCurrentPage, serverNow()));
}

void QJBattleUI_PointView_RankTab::onFinishedGetMyRank(int nPage, bool bSuccess, const R::Dict* pDict) {
    if (!bSuccess || pDict == nullptr || !pDict->is_object()) return;
    m_aUserRankPage.Fill(nPage, *pDict);
    // The player's own rank has to be taken over before the rows are drawn, because a row compares
    // itself with it to mark the player.
    onReplyMyRank(*pDict);
    setCurrentPageContents();
}
