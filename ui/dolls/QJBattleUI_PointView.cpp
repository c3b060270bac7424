/*
 * Runs a window of three tabs and, within it, the shop where travel points are exchanged for
 * items. InitializeUI prepares the window while hidden, StartUI opens it on the remembered tab,
 * and changeTab ends the other tabs before starting the chosen one. The shop tab fetches its offer
 * list when that is due and clones a row for each offer. A row confirms a purchase and sends it,
 * but the reply is handled by a static method that is given the tab, because the row may be
 * destroyed by then. Window and shop tab each keep a shown flag, and score updates are dropped
 * while either is off.
 */
#include "ui/dolls/QJBattleUI_PointView.h"

#include <string>

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/dolls/QJBattleUI_PointView_Invaders.h"
#include "ui/dolls/QJBattleUI_PointView_Ranking.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_PointView_PointShop_Content);
ENGINE_REGISTER_COMPONENT(QJBattleUI_PointView_PointShop);
ENGINE_REGISTER_COMPONENT(QJBattleUI_PointView);

// Set in InitializeUI, not at construction, so it stays null until the window has been set up.
QJBattleUI_PointView* QJBattleUI_PointView::Instance = nullptr;

namespace {
using R = QJNetwork_Reply;

// Accepts null and skips a call that would change nothing, so callers need not check either.
void setActive(engine::Object* o, bool b) {
    if (o != nullptr && o->ActiveSelf() != b) o->SetActive(b);
}
void setText(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
void localize(const engine::Handle<engine::Text>& t) { QJMenuText::LocalizeLabel(t.Get()); }
std::string comma(uint64_t ul) { return ZBMath::ToCommaNumber(ul); }
// An empty handle matches no sender; testing it first also keeps GetObject from being called
// through null.
bool isSender(const engine::Handle<ZBButton>& b, const engine::Object* sender) {
    return b && b->GetObject() == sender;
}
}  // namespace

// ---- Offer row ----------------------------------------------------------------------------------

void QJBattleUI_PointView_PointShop_Content::Bind(engine::Binder<QJBattleUI_PointView_PointShop_Content>& b) {
    using C = QJBattleUI_PointView_PointShop_Content;
    b.Field("m_Text_Amount", &C::m_Text_Amount);
    b.Field("m_Text_Buy_Point", &C::m_Text_Buy_Point);
    b.Field("m_Button_Buy", &C::m_Button_Buy);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Copies the offer's values into the row, so the row does not depend on the offer list, which a
// later reply can replace. The price has to be in place before CheckBuyable compares it with the
// balance.
void QJBattleUI_PointView_PointShop_Content::InitializeData(QJBattleUI_PointView_PointShop* owner,
                                                            const QJPointShopList::cOffer& offer) {
    m_owner = owner;
    m_itemType = offer.type;
    m_uiID = offer.uiID;
    m_ulAmount = offer.ulAmount;
    m_ulPoint = offer.ulPoint;
    setText(m_Text_Amount, comma(m_ulAmount) + QJMenuText::Get("AMOUNT"));
    setText(m_Text_Buy_Point, comma(m_ulPoint));
    // InitializeUI of the tab hides the templates, so a clone is switched on explicitly.
    setActive(GetObject(), true);
    CheckBuyable();
}

void QJBattleUI_PointView_PointShop_Content::CheckBuyable() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // A balance equal to the price is enough: 500 points can buy an offer of 500. Without game
    // data the button is disabled.
    if (ZBButton* b = m_Button_Buy.Get())
        b->SetButtonEnableDisable(net != nullptr && net->rireruravTravelPoint() >= m_ulPoint);
}

void QJBattleUI_PointView_PointShop_Content::OnButtonClick(engine::Object* /*sender*/) {
    const ZBButton* buy = m_Button_Buy.Get();
    // Covers a click that arrives although the button is disabled. A row without a button at all
    // goes on to the confirmation.
    if (buy != nullptr && !buy->IsButtonEnabled()) return;
    const char* key = m_itemType == eItemType::pignose ? "USEPOINT_PIGNOSE" : "USEPOINT_DEDUDAVUDO";
    // The box may be confirmed after the rows were rebuilt. The handle then gives null and nothing
    // is bought.
    const engine::Handle<QJBattleUI_PointView_PointShop_Content> self(this);
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(QJMenuText::Get("buy"),
                               ZBStringFormat::Format(QJMenuText::Get(key), comma(m_ulAmount)), [self] {
                                   if (auto* p = self.Get()) p->delegateBuyOk();
                               });
}

void QJBattleUI_PointView_PointShop_Content::delegateBuyOk() {
    QJNetwork* client = QJNetwork::Find();
    // The list id is read from the tab at the moment of sending, so without the tab there is no
    // purchase. The server gets that id together with the offer's own.
    const QJBattleUI_PointView_PointShop* owner = m_owner.Get();
    if (client == nullptr || owner == nullptr) return;
    // The reply goes to the tab: it may rebuild the rows, this one among them.
    client->AddSendPacket_usepoint(
        [tab = m_owner](bool ok, const R::Dict* d) { onUsePointComplet(tab.Get(), ok, d); },
        owner->GetPointShopListID(), m_uiID);
}

// Static, so it needs no living row. The tab may be null as well: it is used only for rebuilding
// the list, and points and totals are still applied without it.
void QJBattleUI_PointView_PointShop_Content::onUsePointComplet(QJBattleUI_PointView_PointShop* owner,
                                                               bool bSuccess, const R::Dict* pDict) {
    if (!bSuccess || pDict == nullptr || !pDict->is_object()) return;
    const R::Dict& d = *pDict;
    if (const R::Dict* shop = R::FindDict(d, "pointshop")) {
        // The list changed on the server: the rows are rebuilt, nothing was bought.
        if (owner != nullptr) owner->MakePointShopList(*shop);
        return;
    }
    // Points are updated before the result is read, so a reply that refuses the purchase can still
    // bring the balance up to date.
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (const R::Dict* points = R::FindDict(d, "pointData"); points != nullptr && net != nullptr)
        net->EarnPoint(points);
    // A missing result counts as a refusal: no message is shown and no totals are applied.
    if (!R::Has(d, "result") || !R::GetBool(d, "result")) return;
    int64_t added = 0;
    if (QJCommonUI* common = QJCommonUI::Instance) {
        // At most one notice appears. The gem amount is looked for first, and the pignose amount
        // only if there is none.
        if (QJMenuTotals::DictInt(d, "addedGem", added)) {
            common->ShowMessageBox_Notify(QJMenuText::Get("BUYGEM_TITLE"),
                                          ZBStringFormat::Format(QJMenuText::Get("BUYGEM_SUCCESS"), added));
        } else if (QJMenuTotals::DictInt(d, "addedPignose", added)) {
            common->ShowMessageBox_Notify(
                QJMenuText::Get("BUYPIGNOSE_TITLE"),
                ZBStringFormat::Format(QJMenuText::Get("BUYPIGNOSE_SUCCESS"), added));
        }
    }
    // Kept outside the message block so that the totals are applied even when there is no common
    // UI to show the notice.
    QJMenuTotals::ApplyTotals(d);
}

// ---- Point-shop tab -----------------------------------------------------------------------------

void QJBattleUI_PointView_PointShop::Bind(engine::Binder<QJBattleUI_PointView_PointShop>& b) {
    using C = QJBattleUI_PointView_PointShop;
    // The offer rows, the offer list and the shown flag are runtime state and therefore not bound.
    b.Field("m_Text_PointToday", &C::m_Text_PointToday);
    b.Field("m_Text_PointToday_1", &C::m_Text_PointToday_1);
    b.Field("m_Text_PointToday_2", &C::m_Text_PointToday_2);
    b.Field("m_Text_PointToday_3", &C::m_Text_PointToday_3);
    b.Field("m_Text_PointToday_4", &C::m_Text_PointToday_4);
    b.Field("m_Text_PointWeekly", &C::m_Text_PointWeekly);
    b.Field("m_Text_PointMonthly", &C::m_Text_PointMonthly);
    b.Field("m_Text_Point", &C::m_Text_Point);
    b.Field("m_PointShop_Content_DedudAvudo", &C::m_PointShop_Content_DedudAvudo);
    b.Field("m_PointShop_Content_Pignose", &C::m_PointShop_Content_Pignose);
    b.Field("m_GO_EventMark", &C::m_GO_EventMark);
}

// Hides the tab and both row templates. The templates never show an offer themselves; makeRows
// only copies them.
void QJBattleUI_PointView_PointShop::InitializeUI() {
    m_bIsShow = false;
    setActive(GetObject(), false);
    for (const auto* t : {&m_PointShop_Content_DedudAvudo, &m_PointShop_Content_Pignose})
        if (auto* row = t->Get()) setActive(row->GetObject(), false);
}

void QJBattleUI_PointView_PointShop::StartUI() {
    // The flag has to be set first: CheckCurrentIsInEvent and SetScores both return at once while
    // it is false.
    m_bIsShow = true;
    setActive(GetObject(), true);
    CheckCurrentIsInEvent();
    // A list that is still current is not requested again, so its rows from the last visit stay.
    // Otherwise the old rows remain visible until the reply replaces them.
    if (m_list.NeedsFetch(ZBDateTime::Now())) addSendPacket_ShopList();
}

void QJBattleUI_PointView_PointShop::EndUI() {
    // Makes a repeated call harmless, which matters because changeTab and the window's EndUI call
    // this whether or not the tab is open.
    if (!m_bIsShow) return;
    m_bIsShow = false;
    setActive(GetObject(), false);
}

void QJBattleUI_PointView_PointShop::CheckCurrentIsInEvent() {
    if (!m_bIsShow) return;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // Only the event mark depends on the event here. The scores are rewritten with it because the
    // figures, such as today's maximum, are read at the same moment.
    setActive(m_GO_EventMark.Get(), net != nullptr && net->IsInEventNow_PointMAX());
    SetScores();
}

// Rewrites the point figures and then has each row compare its price with the new balance, so that
// the buy buttons follow each change in points. Without game data the old texts stay.
void QJBattleUI_PointView_PointShop::SetScores() {
    if (!m_bIsShow) return;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr) return;
    setText(m_Text_PointToday, ZBStringFormat::Format("{0} / {1}", comma(net->rireruravTravelPointToday()),
                                                      comma(net->GetRireruravTravelPointToday_max())));
    const engine::Handle<engine::Text>* sources[] = {&m_Text_PointToday_1, &m_Text_PointToday_2,
                                                     &m_Text_PointToday_3, &m_Text_PointToday_4};
    // The sources are numbered from 1 in the game data, so array index 0 asks for source 1 and
    // index 3 for source 4.
    for (int i = 0; i < 4; ++i)
        setText(*sources[i], comma(net->rireruravTravelPointToday_n(i + 1)));
    setText(m_Text_PointWeekly, comma(net->rireruravTravelPointWeekly()));
    setText(m_Text_PointMonthly, comma(net->rireruravTravelPointMonthly()));
    setText(m_Text_Point, comma(net->rireruravTravelPoint()));
    for (const auto& row : m_listContents)
        if (auto* r = row.Get()) r->CheckBuyable();
}

void QJBattleUI_PointView_PointShop::addSendPacket_ShopList() {
    QJNetwork* client = QJNetwork::Find();
    if (client == nullptr) return;
    // Sends the id of the list currently held. The reply may arrive after the tab is destroyed,
    // which the handle turns into a null check.
    client->AddSendPacket_getpointshoplist(
        [self = engine::Handle<QJBattleUI_PointView_PointShop>(this)](bool ok, const R::Dict* d) {
            if (auto* p = self.Get()) p->onShopListComplete(ok, d);
        },
        m_list.ListID());
}

void QJBattleUI_PointView_PointShop::onShopListComplete(bool bSuccess, const R::Dict* pDict) {
    // A failed request and a reply that is not an object are treated alike. In both cases the rows
    // are rebuilt afterwards from whatever the list then holds.
    if (!bSuccess || pDict == nullptr || !pDict->is_object()) {
        m_list.OnListFailed();
    } else {
        m_list.OnListReply(*pDict, QJGameOnOff::Instance().Pignose(), ZBDateTime::Now());
    }
    makeRows();
}

// Takes a list that arrived inside a purchase reply instead of from a request of the tab's own.
// Unlike OnListReply, Make is given no time.
void QJBattleUI_PointView_PointShop::MakePointShopList(const R::Dict& shop) {
    m_list.Make(shop, QJGameOnOff::Instance().Pignose());
    makeRows();
}

void QJBattleUI_PointView_PointShop::makeRows() {
    // The old rows go first; otherwise each rebuild would add a second set below them.
    removeAllContents();
    uint32_t uiNumber = 0;
    for (const QJPointShopList::cOffer& offer : m_list.Offers()) {
        // Counts skipped offers too, so a clone's number matches its place in the list: if the
        // second offer has no template, the third is still number 3.
        ++uiNumber;
        // Pignose offers have a template of their own; other types use the second one.
        const auto& tmpl = offer.type == QJPointShopList::eItemType::pignose ? m_PointShop_Content_Pignose
                                                                             : m_PointShop_Content_DedudAvudo;
        const QJBattleUI_PointView_PointShop_Content* t = tmpl.Get();
        if (t == nullptr) continue;
        engine::Object* copy = QJMenuClone::CloneRow(t->GetObject(), uiNumber);
        auto* row = copy ? copy->GetComponent<QJBattleUI_PointView_PointShop_Content>() : nullptr;
        if (row == nullptr) continue;
        row->InitializeData(this, offer);
        m_listContents.emplace_back(row);
    }
}

void QJBattleUI_PointView_PointShop::removeAllContents() {
    // Destroys the row objects themselves; clearing the list alone would drop the handles and
    // leave the rows on screen. The row whose purchase led to the rebuild may be among them.
    for (const auto& row : m_listContents)
        if (auto* r = row.Get()) r->GetObject()->GetWorld()->Destroy(r->GetObject());
    m_listContents.clear();
}

// ---- Window -------------------------------------------------------------------------------------

QJBattleUI_PointView::~QJBattleUI_PointView() {
    // Clears the pointer only if it still refers to this window, so that destroying an older
    // window does not unregister a newer one.
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_PointView::Bind(engine::Binder<QJBattleUI_PointView>& b) {
    using C = QJBattleUI_PointView;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Button_Tab_Point", &C::m_Button_Tab_Point);
    b.Field("m_Button_Tab_InvaderRanking", &C::m_Button_Tab_InvaderRanking);
    b.Field("m_Button_Tab_BestRecordRanking", &C::m_Button_Tab_BestRecordRanking);
    b.Field("m_GO_TabDesc_Point", &C::m_GO_TabDesc_Point);
    b.Field("m_GO_TabDesc_InvaderRanking", &C::m_GO_TabDesc_InvaderRanking);
    b.Field("m_GO_TabDesc_BestRecordRanking", &C::m_GO_TabDesc_BestRecordRanking);
    b.Field("m_Contents_PointShop", &C::m_Contents_PointShop);
    b.Field("m_Contents_Invaders", &C::m_Contents_Invaders);
    b.Field("m_Contents_Ranking", &C::m_Contents_Ranking);
    b.Field("m_GO_BalloonInfo", &C::m_GO_BalloonInfo);
    b.Field("m_Button_BalloonClose", &C::m_Button_BalloonClose);
    b.Field("m_Text_DTPMenu", &C::m_Text_DTPMenu);
    b.Field("m_Text_DTPDesc", &C::m_Text_DTPDesc);
    b.Field("m_Text_InvadersMenu", &C::m_Text_InvadersMenu);
    b.Field("m_Text_InvadersDesc", &C::m_Text_InvadersDesc);
    b.Field("m_Text_RankingMenu", &C::m_Text_RankingMenu);
    b.Field("m_Text_RankingDesc", &C::m_Text_RankingDesc);
    b.Field("m_Text_Balloon", &C::m_Text_Balloon);
    b.Field("m_Text_TodayPoint", &C::m_Text_TodayPoint);
    b.Field("m_Text_RaidersPoint", &C::m_Text_RaidersPoint);
    b.Field("m_Text_ParallelPoint", &C::m_Text_ParallelPoint);
    b.Field("m_Text_PigPoint", &C::m_Text_PigPoint);
    b.Field("m_Text_AttendancePoint", &C::m_Text_AttendancePoint);
    b.Field("m_Text_WeeklyPoint", &C::m_Text_WeeklyPoint);
    b.Field("m_Text_MonthlyPoint", &C::m_Text_MonthlyPoint);
    b.Field("m_Text_StoreTitle", &C::m_Text_StoreTitle);
    b.Field("m_Text_UsablePoint", &C::m_Text_UsablePoint);
    b.Field("m_Text_Dedudavudo", &C::m_Text_Dedudavudo);
    b.Field("m_Text_PigNose", &C::m_Text_PigNose);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_PointView::InitializeUI(QJBattleUIBase* /*owner*/) {
    // Set up while hidden, before any frame of its own.
    Instance = this;
    // The remembered tab is reset here only. Closing the window leaves it alone, so the next
    // StartUI returns to the tab last used.
    m_bShow = false;
    m_PointViewTab = ePointViewTab::Tab_Point;
    setActive(m_GO_BalloonInfo.Get(), false);
    for (const auto* t : {&m_Text_DTPMenu, &m_Text_DTPDesc, &m_Text_InvadersMenu, &m_Text_InvadersDesc,
                          &m_Text_RankingMenu, &m_Text_RankingDesc})
        localize(*t);
    // Each tab is set up whether or not it will be visited, since changeTab later starts and ends
    // them without further preparation.
    if (auto* shop = m_Contents_PointShop.Get()) shop->InitializeUI();
    if (auto* invaders = m_Contents_Invaders.Get()) invaders->InitializeUI();
    if (auto* ranking = m_Contents_Ranking.Get()) ranking->InitializeUI();
    // With this switch off, three things disappear together: the parallel point label, the invader
    // ranking tab button and the fourth help paragraph.
    const bool bParallel = QJGameOnOff::Instance().ParallelVuzezUzo();
    if (!bParallel) {
        if (engine::Text* t = m_Text_ParallelPoint.Get()) setActive(t->GetObject(), false);
        if (ZBButton* b = m_Button_Tab_InvaderRanking.Get()) setActive(b->GetObject(), false);
    }
    std::string help;
    // Joins the help paragraphs into a single text. With the switch off the keys used are 1, 2, 3,
    // 5 and 6; with it on, all six.
    for (int i = 1; i <= 6; ++i)
        if (i != 4 || bParallel) help += QJMenuText::Get("HELP_PointView_" + std::to_string(i));
    setText(m_Text_Balloon, help);
    for (const auto* t : {&m_Text_TodayPoint, &m_Text_RaidersPoint, &m_Text_ParallelPoint, &m_Text_PigPoint,
                          &m_Text_AttendancePoint, &m_Text_WeeklyPoint, &m_Text_MonthlyPoint,
                          &m_Text_StoreTitle, &m_Text_UsablePoint, &m_Text_Dedudavudo, &m_Text_PigNose})
        localize(*t);
    // These sizes are set in code and replace whatever the labels held before. A spacing of 0.8
    // also moves the lines of the two multi-line texts closer together.
    if (engine::Text* t = m_Text_DTPMenu.Get()) {
        t->SetFontSize(15);
        t->SetLineSpacing(0.8f);
    }
    if (engine::Text* t = m_Text_DTPDesc.Get()) t->SetFontSize(14);
    if (engine::Text* t = m_Text_UsablePoint.Get()) t->SetFontSize(15);
    if (engine::Text* t = m_Text_Balloon.Get()) {
        t->SetFontSize(16);
        t->SetLineSpacing(0.8f);
    }
}

void QJBattleUI_PointView::StartUI() {
    setActive(GetObject(), true);
    // Must be true before CheckCurrentIsInEvent, which ignores a hidden window.
    m_bShow = true;
    // Run even though the tab has not changed, because EndUI ended all three tabs and the
    // remembered one has to be started again.
    changeTab(m_PointViewTab);
    QJBackButtonManager::Instance().AddBackButton(m_Button_Close.Get());
    setActive(m_GO_BalloonInfo.Get(), false);
    CheckCurrentIsInEvent();
}

void QJBattleUI_PointView::EndUI() {
    // The close button was registered with the back button manager by StartUI, so it is removed
    // only if the window was shown. The steps below run in either case and tolerate tabs that are
    // already closed.
    if (m_bShow) QJBackButtonManager::Remove(m_Button_Close.Get());
    if (auto* shop = m_Contents_PointShop.Get()) shop->EndUI();
    if (auto* invaders = m_Contents_Invaders.Get()) invaders->EndUI();
    if (auto* ranking = m_Contents_Ranking.Get()) ranking->EndUI();
    closeBalloon();
    setActive(GetObject(), false);
    m_bShow = false;
}

void QJBattleUI_PointView::closeBalloon() {
    engine::Object* balloon = m_GO_BalloonInfo.Get();
    // An open balloon is the sign that its close button is registered, so nothing is removed when
    // it is hidden already.
    if (balloon == nullptr || !balloon->ActiveSelf()) return;
    setActive(balloon, false);
    QJBackButtonManager::Remove(m_Button_BalloonClose.Get());
}

// Passes through two gates: this one drops the update while the window is closed, and SetScores
// drops it while another tab is open. Nothing is lost, because the shop tab rewrites its scores
// when it starts.
void QJBattleUI_PointView::OnPointChanged() {
    if (!m_bShow) return;
    if (auto* shop = m_Contents_PointShop.Get()) shop->SetScores();
}

void QJBattleUI_PointView::CheckCurrentIsInEvent() {
    if (!m_bShow) return;
    if (auto* shop = m_Contents_PointShop.Get()) shop->CheckCurrentIsInEvent();
}

void QJBattleUI_PointView::changeTab(ePointViewTab newTab) {
    m_PointViewTab = newTab;
    // These three arrays are read with one index, so their entries must stay in the same order:
    // position 1 is the invader ranking's tab, button and description.
    const ePointViewTab tabs[] = {ePointViewTab::Tab_Point, ePointViewTab::Tab_InvaderRanking,
                                  ePointViewTab::Tab_BestRecordRanking};
    const engine::Handle<ZBButton>* toggles[] = {&m_Button_Tab_Point, &m_Button_Tab_InvaderRanking,
                                                 &m_Button_Tab_BestRecordRanking};
    const engine::Handle<engine::Object>* descs[] = {&m_GO_TabDesc_Point, &m_GO_TabDesc_InvaderRanking,
                                                     &m_GO_TabDesc_BestRecordRanking};
    for (int i = 0; i < 3; ++i) {
        const bool on = tabs[i] == newTab;
        if (ZBButton* b = toggles[i]->Get()) b->SetButtonNormalOn(on);
        setActive(descs[i]->Get(), on);
    }
    // The tabs left first, so a tab's tick subscription never doubles.
    auto* shop = m_Contents_PointShop.Get();
    auto* invaders = m_Contents_Invaders.Get();
    auto* ranking = m_Contents_Ranking.Get();
    if (shop && newTab != ePointViewTab::Tab_Point) shop->EndUI();
    if (invaders && newTab != ePointViewTab::Tab_InvaderRanking) invaders->EndUI();
    if (ranking && newTab != ePointViewTab::Tab_BestRecordRanking) ranking->EndUI();
    // The chosen tab is started but not ended beforehand, so a caller must not pass a tab that is
    // already running. OnButtonClick checks for this.
    if (shop && newTab == ePointViewTab::Tab_Point) shop->StartUI();
    if (invaders && newTab == ePointViewTab::Tab_InvaderRanking) invaders->StartUI();
    if (ranking && newTab == ePointViewTab::Tab_BestRecordRanking) ranking->StartUI();
}

void QJBattleUI_PointView::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    // Close and help are recognised by object name, so renaming those objects would disconnect
    // them. The other buttons are compared by identity.
    if (sender->Name() == "Button_Close") return EndUI();
    if (isSender(m_Button_Tab_Point, sender)) {
        // Clicking the tab that is already open does nothing, which avoids starting it a second
        // time.
        if (m_PointViewTab != ePointViewTab::Tab_Point) changeTab(ePointViewTab::Tab_Point);
    } else if (isSender(m_Button_Tab_InvaderRanking, sender)) {
        if (m_PointViewTab != ePointViewTab::Tab_InvaderRanking) changeTab(ePointViewTab::Tab_InvaderRanking);
    } else if (isSender(m_Button_Tab_BestRecordRanking, sender)) {
        if (m_PointViewTab != ePointViewTab::Tab_BestRecordRanking)
            changeTab(ePointViewTab::Tab_BestRecordRanking);
    } else if (sender->Name() == "Button_Help") {
        setActive(m_GO_BalloonInfo.Get(), true);
        // Registered with the back button manager for as long as the balloon is open; closeBalloon
        // takes it out again.
        QJBackButtonManager::Instance().AddBackButton(m_Button_BalloonClose.Get());
    } else if (isSender(m_Button_BalloonClose, sender)) {
        closeBalloon();
    }
}
