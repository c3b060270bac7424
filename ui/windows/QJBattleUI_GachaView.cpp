/*
 * Shows the pig shop's three boxes, sells plays and box refreshes, and exchanges raid tokens for
 * pig coins. Opening loads the item list once and then the shop list, and nearly every reply ends
 * in ChangeTab, which finds the current box again and redraws from it. The current box is an index
 * into m_listPigShopData, so a change to that list must be followed by a new lookup. Balances are
 * kept outside the window, in QJMenuTotals and QJNetwork_GameData, and have to be updated before
 * the redraw that enables the buttons. Server clock ticks drive the countdown and ask for a new
 * list when a box runs out.
 */
#include "ui/windows/QJBattleUI_GachaView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"
#include "ui/windows/QJShopReply.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_GachaView);

QJBattleUI_GachaView* QJBattleUI_GachaView::Instance = nullptr;

namespace {

using R = QJNetwork_Reply;

constexpr uint32_t kKkuriDollID = 10006;
// The doll limit while the server has not sent its own yet (the mirror's default).
constexpr int64_t kDefaultDollLimit = 500;

std::string text(const char* key) { return QJMenuText::Get(key); }

// A text key with a per-code variant ("<key>_<code>") when the table has one, else the general
// text with the code put in.
std::string codeText(const std::string& perCodeKey, const char* generalKey, int64_t code) {
    // For a key prefix PIGSHOP_play_fail_msg_ and code 7 the text PIGSHOP_play_fail_msg_7 is tried
    // first. Without the tables the general text is used, as there is no way to tell whether the
    // special one exists.
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const std::string key = perCodeKey + std::to_string(code);
    if (tables != nullptr && tables->HaveText(key)) return tables->GetText(key);
    return ZBStringFormat::Format(text(generalKey), code);
}

void notify(const std::string& title, const std::string& msg) {
    if (QJCommonUI* common = QJCommonUI::Instance) common->ShowMessageBox_Notify(title, msg);
}

// The reply's success flag: a missing or mistyped one is logged and reads as a refusal.
bool succeeded(const R::Dict& d, const char* reply) {
    // The flag's own value is returned only if it could be read, so a reply that merely lacks it
    // does not count as a success.
    bool ok = false;
    if (QJShopReply::Bool(d, "success", ok, reply)) return ok;
    if (!R::Has(d, "success")) QJShopReply::Error(reply, "'success' is missing");
    return false;
}

void setText(engine::Handle<engine::Text>& h, const std::string& s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}

}  // namespace

QJBattleUI_GachaView::~QJBattleUI_GachaView() {
    // Subscription numbers from 0 upwards are real here and -1 means none, hence the test for >= 0
    // and not for non-zero.
    if (m_nTickID >= 0 && QJNetwork_GameData::Instance)
        QJNetwork_GameData::Instance->RemoveDeleagetServerTimeChanged(m_nTickID);
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_GachaView::Bind(engine::Binder<QJBattleUI_GachaView>& b) {
    using C = QJBattleUI_GachaView;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Text_Title", &C::m_Text_Title);
    b.Field("m_Button_Shop1", &C::m_Button_Shop1);
    b.Field("m_Text_Shop1", &C::m_Text_Shop1);
    b.Field("m_GO_Shop1", &C::m_GO_Shop1);
    b.Field("m_Text_Shop1Desc", &C::m_Text_Shop1Desc);
    b.Field("m_Button_Shop2", &C::m_Button_Shop2);
    b.Field("m_Text_Shop2", &C::m_Text_Shop2);
    b.Field("m_GO_Shop2", &C::m_GO_Shop2);
    b.Field("m_Text_Shop2Desc", &C::m_Text_Shop2Desc);
    b.Field("m_Button_Shop3", &C::m_Button_Shop3);
    b.Field("m_Text_Shop3", &C::m_Text_Shop3);
    b.Field("m_GO_Shop3", &C::m_GO_Shop3);
    b.Field("m_Text_Shop3Desc", &C::m_Text_Shop3Desc);
    b.Field("m_Button_Refresh", &C::m_Button_Refresh);
    b.Field("m_Text_RefreshTime", &C::m_Text_RefreshTime);
    b.Field("m_Image_RefreshTime_Gauge", &C::m_Image_RefreshTime_Gauge);
    b.Field("m_Text_BtnRefresh", &C::m_Text_BtnRefresh);
    b.Field("m_Text_RefreshDS", &C::m_Text_RefreshDS);
    b.Field("m_Button_GoGacha", &C::m_Button_GoGacha);
    b.Field("m_Button_Up", &C::m_Button_Up);
    b.Field("m_Button_Down", &C::m_Button_Down);
    b.Field("m_Text_GoGacha", &C::m_Text_GoGacha);
    b.Field("m_Text_PigCoin", &C::m_Text_PigCoin);
    b.Field("m_Text_Log", &C::m_Text_Log);
    b.Field("m_Text_RemainItemCount", &C::m_Text_RemainItemCount);
    b.Field("m_Text_RemainItemCount_value", &C::m_Text_RemainItemCount_value);
    b.Field("m_Text_TotalItemCount_value", &C::m_Text_TotalItemCount_value);
    b.Field("m_Text_RemainPlayCount", &C::m_Text_RemainPlayCount);
    b.Field("m_Text_RemainPlayCount_value", &C::m_Text_RemainPlayCount_value);
    b.Field("m_ItemContent", &C::m_ItemContent);
    b.Field("m_PigShopResult", &C::m_PigShopResult);
    b.Field("m_ArrayBallSprite", &C::m_ArrayBallSprite);
    b.Field("m_Button_RaidTokenChange_1", &C::m_Button_RaidTokenChange_1);
    b.Field("m_Button_RaidTokenChange_2", &C::m_Button_RaidTokenChange_2);
    b.Field("m_Button_RaidTokenChange_3", &C::m_Button_RaidTokenChange_3);
    b.Field("m_Text_RaidTokenChange_1_pigcoin", &C::m_Text_RaidTokenChange_1_pigcoin);
    b.Field("m_Text_RaidTokenChange_2_pigcoin", &C::m_Text_RaidTokenChange_2_pigcoin);
    b.Field("m_Text_RaidTokenChange_3_pigcoin", &C::m_Text_RaidTokenChange_3_pigcoin);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_GachaView::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    m_bShow = false;
    // Tabs are numbered 1 to 3. The choice is reset here and not in StartUI, so reopening the
    // window returns to the tab last used.
    m_uiCurrentShopIdx = 1;
    m_nCurrentPigShopData = -1;
    setText(m_Text_Title, text("PIGSHOP_TITLE"));
    setText(m_Text_Shop1, text("PIGSHOP_1"));
    setText(m_Text_Shop1Desc, text("PIGSHOP_1_Desc"));
    setText(m_Text_Shop2, text("PIGSHOP_2"));
    setText(m_Text_Shop2Desc, text("PIGSHOP_2_Desc"));
    setText(m_Text_Shop3, text("PIGSHOP_3"));
    setText(m_Text_Shop3Desc, text("PIGSHOP_3_Desc"));
    setText(m_Text_BtnRefresh, text("PIGSHOP_refresh"));
    setText(m_Text_RemainItemCount, text("PIGSHOP_RemainItemCount"));
    setText(m_Text_RemainPlayCount, text("PIGSHOP_RemainPlayCount"));
    // Stands in until showShopDataUI writes the real price or the free text.
    setText(m_Text_RefreshDS, "50");
    m_strRefreshTimeFormat = text("PIGSHOP_refresh_time");
    // The units and the time format are looked up once here because the countdown uses them again
    // and again as the clock ticks.
    m_strUnits[0] = text("HOUR");
    m_strUnits[1] = text("MINUTE");
    m_strUnits[2] = text("SECOND");
    // Room for the format, the three units and the digits, so rebuilding the countdown in this
    // string normally needs no new memory.
    m_strRefreshTime.reserve(m_strRefreshTimeFormat.size() + 64 + m_strUnits[0].size() +
                             m_strUnits[1].size() + m_strUnits[2].size());
    m_listItemContent.clear();
    // The cell placed in the layout becomes the first entry and later serves as the model
    // makeItemContent clones from.
    if (QJBattleUI_Gacha_Content* first = m_ItemContent.Get()) m_listItemContent.push_back(first);
    if (QJBattleUI_PigShopResult* result = m_PigShopResult.Get()) result->InitializeUI();
}

// Opens the window empty and lets the replies fill it. When the shop is switched off nothing is
// shown and nothing is requested.
void QJBattleUI_GachaView::StartUI() {
    if (!QJGameOnOff::Instance().PigShop()) {
        engine::Log::Info("QJBattleUI_GachaView : the pig shop is switched off");
        return;
    }
    m_bShow = true;
    GetObject()->SetActive(true);
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
    // Blanks what the last opening left, so old cells and prices are not on screen or clickable
    // while a request is under way.
    hideShopData();
    checkData_itemconfig();
    // The subscription is made only when none is held, so calling StartUI twice does not double
    // the ticks.
    if (QJNetwork_GameData* mirror = QJNetwork_GameData::Instance; mirror != nullptr && m_nTickID < 0) {
        const engine::Handle<QJBattleUI_GachaView> self(this);
        m_nTickID = mirror->AddDeleagetServerTimeChanged([self] {
            if (QJBattleUI_GachaView* p = self.Get()) p->onServerTimeChanged();
        });
    }
}

void QJBattleUI_GachaView::EndUI() {
    // Only an open window has a back button and a subscription to give back; a repeated call just
    // keeps the object inactive.
    if (m_bShow) {
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
        if (m_nTickID >= 0 && QJNetwork_GameData::Instance)
            QJNetwork_GameData::Instance->RemoveDeleagetServerTimeChanged(m_nTickID);
        m_nTickID = -1;
    }
    GetObject()->SetActive(false);
    m_bShow = false;
}

// Returns null when no box is chosen or the index no longer fits the list. The pointer refers into
// the vector, so it must not be kept across anything that changes the list; the callbacks look it
// up again for that reason.
const QJBattleUI_PigShopData* QJBattleUI_GachaView::CurrentPigShopData() const {
    if (m_nCurrentPigShopData < 0 || static_cast<size_t>(m_nCurrentPigShopData) >= m_listPigShopData.size())
        return nullptr;
    return &m_listPigShopData[static_cast<size_t>(m_nCurrentPigShopData)];
}

// A linear search over the configured items; callers have to expect null for an id the server's
// item list did not contain.
const QJBattleUI_GachaView::cItemConfig* QJBattleUI_GachaView::FindItemConfig(uint32_t uiItemID) const {
    for (const cItemConfig& c : m_listItemConfig)
        if (c.m_uiID == uiItemID) return &c;
    return nullptr;
}

const engine::PictureAsset& QJBattleUI_GachaView::FindItemSprite(const cItemConfig& item) const {
    // Static so that a reference to it stays valid after the return; it is used only when there
    // are no pictures at all.
    static const engine::PictureAsset kNone;
    const std::string name = "ball_" + item.m_strType;
    for (const engine::PictureAsset& p : m_ArrayBallSprite) {
        // Compares only the part after the last slash, so for type abc a path such as x/y/ball_abc
        // matches. An unmatched type falls back to the first picture.
        const size_t slash = p.path.find_last_of('/');
        if ((slash == std::string::npos ? p.path : p.path.substr(slash + 1)) == name) return p;
    }
    return m_ArrayBallSprite.empty() ? kNone : m_ArrayBallSprite.front();
}

std::string QJBattleUI_GachaView::GetItemDesc(const cItemConfig& item) const {
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const std::string key = "PIGSHOP_ITEM_" + item.m_strType;
    // An item type without a text is shown as a question mark, so the cell is never left blank
    // without a hint.
    if (tables == nullptr || !tables->HaveText(key)) return "?";
    return ZBStringFormat::Format(tables->GetText(key), item.m_value);
}

// ---- opening: the item list once, then the shop list --------------------------------------------

void QJBattleUI_GachaView::checkData_itemconfig() {
    // The item list is loaded once and reused for later openings. An empty list means it is still
    // to be fetched, so a failed load is tried again on the next opening.
    if (!m_listItemConfig.empty()) return checkData_shoplist();
    QJNetwork* net = QJNetwork::Find();
    if (net == nullptr) return;
    const engine::Handle<QJBattleUI_GachaView> self(this);
    net->AddSendPacket_pigshop_getitemlist([self](bool b, const Dict* d) {
        if (QJBattleUI_GachaView* p = self.Get()) p->onFinished_getitemlist(b, d);
    });
}

// Reads the refresh price, the exchange rate and the items, each on its own: one unusable value
// leaves the others to be taken. The shop list follows in every case, even after a failed request.
void QJBattleUI_GachaView::onFinished_getitemlist(bool bSuccess, const Dict* pDict) {
    constexpr const char* kReply = "pigshop2_getitemlist";
    m_listItemConfig.clear();
    if (bSuccess && pDict != nullptr) {
        const Dict& d = *pDict;
        int64_t ds = 0;
        if (QJShopReply::Int(d, "refresh_ds", ds, kReply)) m_uiRefreshNeedDS = static_cast<uint32_t>(ds);
        double rate = 0;
        // A rate that is no finite number of coins is dropped, not multiplied.
        if (QJShopReply::Double(d, "raidtoken2pigcoin", rate, kReply)) {
            // The finite test comes first because a NaN or infinite rate would make the later
            // floor and integer conversion meaningless. An out-of-range rate leaves the previous
            // one in force.
            if (std::isfinite(rate) && rate >= 0 && rate <= 1e6)
                m_dRaidtoken2Pigcoin = rate;
            else
                QJShopReply::Error(kReply, "'raidtoken2pigcoin' is out of range");
        }
        if (const Dict* items = QJShopReply::List(d, "item", kReply)) {
            size_t bad = 0;
            for (const Dict& e : *items) {
                cItemConfig c;
                int64_t id = 0, tier = 0, v = 0;
                std::string t;
                // The object test must come first, as the key lookups after it work on objects
                // only. An absent number key becomes an empty value, which is then left to AsInt64
                // to turn down.
                if (!e.is_object() || !R::AsInt64(e.value("id", Dict()), id) ||
                    !R::AsInt64(e.value("tier", Dict()), tier) || !R::AsInt64(e.value("v", Dict()), v) ||
                    !e.contains("t") || !e["t"].is_string()) {
                    ++bad;
                    continue;
                }
                c.m_uiID = static_cast<uint32_t>(id);
                c.m_uiTier = static_cast<uint32_t>(tier);
                c.m_strType = e["t"].get<std::string>();
                c.m_value = static_cast<uint32_t>(v);
                m_listItemConfig.push_back(std::move(c));
            }
            // Bad entries are counted and reported in one log entry, so a wholly broken list does
            // not fill the log.
            if (bad > 0)
                QJShopReply::Error(kReply, std::to_string(bad) + " item(s) without their keys skipped");
        }
    }
    // Done after the reply was read, so the labels show the new rate if there was one and the old
    // rate otherwise.
    setExchangeLabels();
    checkData_shoplist();
}

// Shows what 10, 100 and 1000 raid tokens bring, rounded down. At a rate of 0.25 the labels read
// 2, 25 and 250. The lots must match those used by OnButtonClick and checkCoinChangeButtonDisable.
void QJBattleUI_GachaView::setExchangeLabels() {
    const int64_t lots[] = {10, 100, 1000};
    engine::Handle<engine::Text>* labels[] = {&m_Text_RaidTokenChange_1_pigcoin,
                                              &m_Text_RaidTokenChange_2_pigcoin,
                                              &m_Text_RaidTokenChange_3_pigcoin};
    for (int i = 0; i < 3; ++i)
        setText(*labels[i], ZBMath::ToCommaNumber(static_cast<uint64_t>(
                                std::floor(m_dRaidtoken2Pigcoin * static_cast<double>(lots[i])))));
}

// The stored list is used only if it is not empty and every box in it is still within its time. A
// single expired box causes the whole list to be requested again.
void QJBattleUI_GachaView::checkData_shoplist() {
    bool valid = !m_listPigShopData.empty();
    for (const QJBattleUI_PigShopData& d : m_listPigShopData)
        valid = valid && d.isInValidTime();
    if (valid) return ChangeTab(m_uiCurrentShopIdx);
    requestShopList();
}

void QJBattleUI_GachaView::requestShopList() {
    QJNetwork* net = QJNetwork::Find();
    // Opening the window and the clock tick can both ask, so the pending flag keeps it to one
    // request at a time.
    if (net == nullptr || m_bShopListPending) return;
    m_bShopListPending = true;
    // Noted when asking, not when answered, and taken from the local UTC clock;
    // onServerTimeChanged measures its retry pause from it.
    m_dtShopListAsked = ZBDateTime::UtcNow();
    const engine::Handle<QJBattleUI_GachaView> self(this);
    net->AddSendPacket_pigshop_getshoplist([self](bool b, const Dict* d) {
        if (QJBattleUI_GachaView* p = self.Get()) p->onFinished_getshoplist(b, d);
    });
}

void QJBattleUI_GachaView::onFinished_getshoplist(bool bSuccess, const Dict* pDict) {
    constexpr const char* kReply = "pigshop2_getshoplist";
    // Cleared before the reply is examined, so that a failed request does not block later ones.
    m_bShopListPending = false;
    // The old boxes go even if the request failed, in which case ChangeTab finds nothing and the
    // window shows itself empty.
    m_listPigShopData.clear();
    // The index pointed into the list just cleared, so it must not survive it.
    m_nCurrentPigShopData = -1;
    if (bSuccess && pDict != nullptr && succeeded(*pDict, kReply)) {
        if (const Dict* list = QJShopReply::List(*pDict, "shoplist", kReply))
            for (const Dict& e : *list) {
                QJBattleUI_PigShopData data;
                // An entry that InitializeShop refuses is left out, and its tab is then drawn as
                // having no box.
                if (data.InitializeShop(e)) m_listPigShopData.push_back(std::move(data));
            }
    }
    ChangeTab(m_uiCurrentShopIdx);
}

// ---- drawing --------------------------------------------------------------------------------------

void QJBattleUI_GachaView::ChangeTab(uint32_t uiNewShop) {
    // Remembered even if no box is found, so a list arriving later opens on the tab the player
    // chose.
    m_uiCurrentShopIdx = uiNewShop;
    m_nCurrentPigShopData = -1;
    // Boxes are found by id, not by position: tab 2 looks for shop id 12. The order of the list
    // therefore does not matter.
    for (size_t i = 0; i < m_listPigShopData.size(); ++i)
        if (m_listPigShopData[i].m_uiShopID == uiNewShop + 10) {
            m_nCurrentPigShopData = static_cast<int>(i);
            break;
        }
    // The number is checked before the button and pane arrays are touched, leaving them as they
    // are for a tab outside 1 to 3.
    if (uiNewShop >= 1 && uiNewShop <= 3) {
        ZBButton* buttons[] = {m_Button_Shop1.Get(), m_Button_Shop2.Get(), m_Button_Shop3.Get()};
        engine::Object* panes[] = {m_GO_Shop1.Get(), m_GO_Shop2.Get(), m_GO_Shop3.Get()};
        for (uint32_t i = 0; i < 3; ++i) {
            if (buttons[i] != nullptr) buttons[i]->SetButtonNormalOn(i + 1 == uiNewShop);
            if (panes[i] != nullptr) panes[i]->SetActive(i + 1 == uiNewShop);
        }
    }
    showShopData();
}

void QJBattleUI_GachaView::showShopData() {
    if (const QJBattleUI_PigShopData* r = CurrentPigShopData()) {
        // The cells must exist before makeContentData is handed the list to fill.
        makeItemContent(r->m_uiItemCount);
        r->makeContentData(m_listItemContent);
        showShopDataUI();
        // Draws the countdown right away instead of leaving it stale until the next tick.
        onServerTimeChanged();
    } else {
        hideShopData();
    }
    // Runs with or without a box, because the exchange depends only on the raid tokens held.
    checkCoinChangeButtonDisable();
}

// Puts the window into its state without a box: cells hidden, values blank, gauge empty, box
// buttons off. The tab buttons stay usable, so another box can still be chosen.
void QJBattleUI_GachaView::hideShopData() {
    m_nCurrentPigShopData = -1;
    // Cells are hidden, not destroyed, and are used again for the next box; null entries are
    // skipped.
    for (QJBattleUI_Gacha_Content* cell : m_listItemContent)
        if (cell != nullptr) cell->HideContent();
    for (auto* h :
         {&m_Text_RefreshTime, &m_Text_GoGacha, &m_Text_PigCoin, &m_Text_Log, &m_Text_RemainItemCount_value,
          &m_Text_TotalItemCount_value, &m_Text_RemainPlayCount_value})
        setText(*h, "");
    if (engine::Image* gauge = m_Image_RefreshTime_Gauge.Get()) gauge->SetFillAmount(0);
    for (auto* h : {&m_Button_Refresh, &m_Button_GoGacha, &m_Button_Up, &m_Button_Down})
        if (ZBButton* b = h->Get()) b->SetButtonDisable();
}

void QJBattleUI_GachaView::makeItemContent(size_t count) {
    // A box shows one cell per entry of its item text; a count beyond what a box can hold is the
    // server's fault and is not followed.
    constexpr size_t kMaxCells = 100;
    // Without the cap a broken count would clone objects without end; 5000, for example, is logged
    // and drawn as 100.
    if (count > kMaxCells) {
        QJShopReply::Error("pigshop2 shop",
                           "'itemcount' " + std::to_string(count) + " is more than a box holds");
        count = kMaxCells;
    }
    // The first cell is the model for the copies, so without it nothing can be added.
    if (m_listItemContent.empty() || m_listItemContent.front() == nullptr) return;
    engine::Object* source = m_listItemContent.front()->GetObject();
    // The list only grows. Going from a box of 30 items to one of 20 keeps all 30 cells, and going
    // to 50 adds 20 more.
    while (m_listItemContent.size() < count) {
        engine::Object* copy =
            QJMenuClone::CloneRow(source, static_cast<uint32_t>(m_listItemContent.size() + 1));
        if (copy == nullptr) return;
        m_listItemContent.push_back(copy->GetComponent<QJBattleUI_Gacha_Content>());
    }
}

// Recomputes buttons and numbers from the current box, the chosen play count and the balances. It
// is called after each change of the count as well as after a change of box, and draws no cells.
void QJBattleUI_GachaView::showShopDataUI() {
    const QJBattleUI_PigShopData* r = CurrentPigShopData();
    if (r == nullptr) return;
    const uint32_t M = r->m_uiMaxPlayCount, P = r->GetRemainPlayCount();
    // With no plays left the refresh is free, so it is allowed whatever the gem balance.
    if (ZBButton* b = m_Button_Refresh.Get())
        b->SetButtonEnableDisable(QJMenuTotals::Gem() >= m_uiRefreshNeedDS || P == 0);
    // The chosen count carries over between boxes and is cut to this box's maximum. With a maximum
    // of 5, a count of 8 carried over becomes 5. If the maximum is 0 the count becomes 0 and Up,
    // Down and play are all off.
    if (m_uiCurrentGoGachaCount > M) m_uiCurrentGoGachaCount = M;
    const uint32_t G = m_uiCurrentGoGachaCount;
    if (ZBButton* b = m_Button_Up.Get()) b->SetButtonEnableDisable(G < M);
    if (ZBButton* b = m_Button_Down.Get()) b->SetButtonEnableDisable(G > 1);
    // Widened before multiplying, so a large count times a large price does not wrap at 32 bits.
    const uint64_t price = static_cast<uint64_t>(G) * r->m_uiNeedPigcoin;
    // Play needs at least one play chosen, that many left in the box and enough pig coins for all
    // of them.
    if (ZBButton* b = m_Button_GoGacha.Get())
        b->SetButtonEnableDisable(G >= 1 && P >= G && QJMenuTotals::PigCoin() >= price);
    setText(m_Text_GoGacha, ZBStringFormat::Format(text("PIGSHOP_PlayButton"), G));
    setText(m_Text_PigCoin, ZBStringFormat::Format(text("PIGSHOP_NeedPigcoin"), price));
    setText(m_Text_Log, "");
    setText(m_Text_RemainItemCount_value,
            ZBStringFormat::Format(text("PIGSHOP_RemainItemCount_value"), r->GetRemainItemCount()));
    setText(m_Text_TotalItemCount_value,
            ZBStringFormat::Format(text("PIGSHOP_TotalItemCount_value"), r->m_uiItemCount));
    setText(m_Text_RemainPlayCount_value, ZBStringFormat::Format(text("PIGSHOP_RemainPlayCount_value"), P));
    // Follows the same rule as the refresh button: the gem price while plays remain, the free text
    // once there are none.
    setText(m_Text_RefreshDS, P > 0 ? ZBMath::ToCommaNumber(static_cast<uint64_t>(m_uiRefreshNeedDS))
                                    : text("PIGSHOP_refresh_free"));
}

// Draws the time left and, once it has run out, asks for new boxes. It is called on clock ticks
// and directly by showShopData.
void QJBattleUI_GachaView::onServerTimeChanged() {
    const QJBattleUI_PigShopData* r = CurrentPigShopData();
    engine::Image* gauge = m_Image_RefreshTime_Gauge.Get();
    const QJNetwork_GameData* mirror = QJNetwork_GameData::Instance;
    if (r == nullptr || mirror == nullptr) {
        setText(m_Text_RefreshTime, "");
        if (gauge != nullptr) gauge->SetFillAmount(0);
        return;
    }
    // Measured against the server's clock, so the device's own time setting does not alter the
    // countdown.
    const double T = (r->m_dtEndTime - mirror->ServerNow()).TotalSeconds();
    if (T > 0) {
        writeRefreshTime(T);
        // The box's lifetime is multiplied from hours to seconds to match the time left. For a
        // 6-hour box with 5400 seconds left the gauge stands at 5400 / 21600 = 0.25.
        const float life = static_cast<float>(r->m_uiRfreshTime) * 3600.0f;
        // A lifetime of 0 would divide by zero, so it gives an empty gauge, and the clamp holds
        // the gauge full if more time is left than the lifetime.
        if (gauge != nullptr)
            gauge->SetFillAmount(life > 0 ? std::clamp(static_cast<float>(T) / life, 0.0f, 1.0f) : 0.0f);
        return;
    }
    writeRefreshTime(0);
    if (gauge != nullptr) gauge->SetFillAmount(0);
    // The box ran out: ask for the new one, but one request at a time and not every second, so a
    // server that keeps the old box (or a clock that runs ahead of it) is not flooded.
    if (m_bShopListPending) return;
    // If no request was ever made there is nothing to wait for; otherwise the last one must be at
    // least kShopListRetrySeconds old.
    if (!m_dtShopListAsked.IsMinValue() &&
        (ZBDateTime::UtcNow() - m_dtShopListAsked).TotalSeconds() < kShopListRetrySeconds)
        return;
    requestShopList();
}

// The time is capped before it becomes an integer, so an absurdly distant end cannot overflow the
// conversion, and fractions of a second are dropped.
void QJBattleUI_GachaView::writeRefreshTime(double dSeconds) {
    // As ZBMath::ToFullStringFromSecond: " <n><unit>" per part from the first part that is not 0,
    // trimmed; no time left reads as 0 seconds.
    const int64_t s = dSeconds > 0 ? static_cast<int64_t>(std::min(dSeconds, 2.0e9)) : 0;
    // An unchanged second is not written again, unless the label is empty: hideShopData may have
    // blanked it, and the text then has to come back even for the same second.
    if (s == m_lShownSeconds && m_Text_RefreshTime.Get() != nullptr &&
        !m_Text_RefreshTime.Get()->GetText().empty())
        return;
    m_lShownSeconds = s;
    // Hours are not limited to 24. For example 3725 seconds splits into 1, 2 and 5, and 90000
    // seconds gives 25 hours.
    const int64_t parts[3] = {s / 3600, s / 60 % 60, s % 60};
    char number[24];
    std::string& out = m_strRefreshTime;
    out.clear();
    // The time goes in where {0} stands. If the format has no such place, the append below copies
    // all of it and the time follows at the end.
    const size_t slot = m_strRefreshTimeFormat.find("{0}");
    out.append(m_strRefreshTimeFormat, 0, slot);
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        // Leading zero parts are left out but later ones are kept: 65 seconds shows minutes and
        // seconds, while 3605 shows 1, 0 and 5. The seconds are let through for a total of 0, so
        // that the text is not blank.
        if (!any && parts[i] == 0 && !(i == 2 && s == 0)) continue;
        if (any) out += ' ';
        any = true;
        const auto [end, ec] = std::to_chars(number, number + sizeof number, parts[i]);
        out.append(number, ec == std::errc() ? end : number);
        out += m_strUnits[i];
    }
    // The 3 skips the characters of {0} itself; the rest of the format follows the time.
    if (slot != std::string::npos) out.append(m_strRefreshTimeFormat, slot + 3);
    setText(m_Text_RefreshTime, out);
}

// Each button needs the full lot it exchanges. With 150 tokens the first two are on and the third
// is off.
void QJBattleUI_GachaView::checkCoinChangeButtonDisable() {
    const uint64_t tokens = QJMenuTotals::RaidToken();
    if (ZBButton* b = m_Button_RaidTokenChange_1.Get()) b->SetButtonEnableDisable(tokens >= 10);
    if (ZBButton* b = m_Button_RaidTokenChange_2.Get()) b->SetButtonEnableDisable(tokens >= 100);
    if (ZBButton* b = m_Button_RaidTokenChange_3.Get()) b->SetButtonEnableDisable(tokens >= 1000);
}

// ---- clicks -------------------------------------------------------------------------------------

void QJBattleUI_GachaView::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    // Close is recognised by name, while the rest are compared by object, so those do not depend
    // on what their objects are called.
    if (sender->Name() == "Button_Close") return EndUI();
    auto is = [sender](engine::Handle<ZBButton>& h) {
        return h.Get() != nullptr && h.Get()->GetObject() == sender;
    };
    if (is(m_Button_Shop1)) return ChangeTab(1);
    if (is(m_Button_Shop2)) return ChangeTab(2);
    if (is(m_Button_Shop3)) return ChangeTab(3);
    if (is(m_Button_Refresh)) return askRefresh();
    if (is(m_Button_GoGacha)) return sendPlay();
    if (is(m_Button_Up)) {
        const QJBattleUI_PigShopData* r = CurrentPigShopData();
        // Up and Down repeat the limits that showShopDataUI gives their buttons, so a late click
        // cannot push the count past the maximum or below 1.
        if (r != nullptr && m_uiCurrentGoGachaCount < r->m_uiMaxPlayCount) {
            ++m_uiCurrentGoGachaCount;
            showShopDataUI();
        }
        return;
    }
    if (is(m_Button_Down)) {
        if (m_uiCurrentGoGachaCount >= 2 && CurrentPigShopData() != nullptr) {
            --m_uiCurrentGoGachaCount;
            showShopDataUI();
        }
        return;
    }
    if (is(m_Button_RaidTokenChange_1)) return askChangeCoint(10);
    if (is(m_Button_RaidTokenChange_2)) return askChangeCoint(100);
    if (is(m_Button_RaidTokenChange_3)) return askChangeCoint(1000);
}

// Asks for confirmation before a refresh, with a price while plays remain and without one when the
// box is used up. Nothing is sent until the player agrees.
void QJBattleUI_GachaView::askRefresh() {
    const QJBattleUI_PigShopData* r = CurrentPigShopData();
    if (r == nullptr) return;
    const std::string shopName = text(("PIGSHOP_" + std::to_string(m_uiCurrentShopIdx)).c_str());
    const engine::Handle<QJBattleUI_GachaView> self(this);
    if (r->GetRemainPlayCount() > 0) {
        // The price is copied into the callback, so the amount sent is the one the player was
        // shown, even if m_uiRefreshNeedDS changes in between.
        const uint32_t price = m_uiRefreshNeedDS;
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox(text("PIGSHOP_refresh_title"),
                                   ZBStringFormat::Format(text("PIGSHOP_refresh_msg"), price, shopName),
                                   [self, price] {
                                       if (QJBattleUI_GachaView* p = self.Get()) p->sendRefresh(price);
                                   });
    } else {
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox(text("PIGSHOP_refresh_title"),
                                   ZBStringFormat::Format(text("PIGSHOP_refreshfree_msg"), shopName), [self] {
                                       if (QJBattleUI_GachaView* p = self.Get()) p->sendRefresh(0);
                                   });
    }
}

void QJBattleUI_GachaView::sendRefresh(uint32_t uiDS) {
    // Looked up again because the dialog may have been open while the list was replaced; with no
    // current box, nothing is sent.
    const QJBattleUI_PigShopData* r = CurrentPigShopData();
    QJNetwork* net = QJNetwork::Find();
    if (r == nullptr || net == nullptr) return;
    const engine::Handle<QJBattleUI_GachaView> self(this);
    net->AddSendPacket_pigshop_forcerefresh(
        [self](bool b, const Dict* d) {
            if (QJBattleUI_GachaView* p = self.Get()) p->onFinished_forcerefresh(b, d);
        },
        r->m_uiShopID, uiDS);
}

// Swaps the refreshed box into the list, or reports why it was refused, then redraws the tab in
// either case.
void QJBattleUI_GachaView::onFinished_forcerefresh(bool bSuccess, const Dict* pDict) {
    constexpr const char* kReply = "pigshop2_forcerefresh";
    if (bSuccess && pDict != nullptr) {
        const Dict& d = *pDict;
        if (succeeded(d, kReply)) {
            QJBattleUI_PigShopData data;
            const Dict* result = QJShopReply::Object(d, "result", kReply);
            if (result == nullptr && !R::Has(d, "result")) QJShopReply::Error(kReply, "'result' is missing");
            if (result != nullptr && data.InitializeShop(*result)) {
                // The old box is removed by id only after the new one was read successfully, so a
                // broken reply leaves the existing box in place. The new one goes to the end of
                // the list.
                std::erase_if(m_listPigShopData, [&](const QJBattleUI_PigShopData& o) {
                    return o.m_uiShopID == data.m_uiShopID;
                });
                m_listPigShopData.push_back(std::move(data));
            }
        } else if (int64_t code = 0; QJShopReply::Int(d, "errcode", code, kReply)) {
            notify(text("PIGSHOP_refresh_fail_title"),
                   codeText("PIGSHOP_refresh_fail_msg_", "PIGSHOP_refresh_fail_msg", code));
        }
        // Read for refusals as well as successes, so a balance sent along with an error still
        // corrects the one shown.
        if (int64_t gem = 0; QJShopReply::Int(d, "totalGem", gem, kReply) && gem >= 0)
            QJMenuTotals::SetTotalGem(static_cast<uint64_t>(gem));
    }
    // Needed for correctness as well as for drawing: the erase and push above shift the list, and
    // this finds the current index again.
    ChangeTab(m_uiCurrentShopIdx);
}

void QJBattleUI_GachaView::sendPlay() {
    const QJBattleUI_PigShopData* r = CurrentPigShopData();
    QJNetwork* net = QJNetwork::Find();
    if (r == nullptr || net == nullptr) return;
    // The count is made 64-bit first, so the total price sent with it is also computed in 64 bits.
    // Three plays at 200 coins send a count of 3 and a price of 600.
    const int64_t G = m_uiCurrentGoGachaCount;
    const engine::Handle<QJBattleUI_GachaView> self(this);
    net->AddSendPacket_pigshop_play(
        [self](bool b, const Dict* d) {
            if (QJBattleUI_GachaView* p = self.Get()) p->onFinished_play(b, d);
        },
        r->m_uiShopID, G, G * static_cast<int64_t>(r->m_uiNeedPigcoin));
}

// On success it updates the box, shows the result panel, books the new balances and tells the
// menu, in that order. The redraw at the end then works from the new balances.
void QJBattleUI_GachaView::onFinished_play(bool bSuccess, const Dict* pDict) {
    constexpr const char* kReply = "pigshop2_play";
    if (bSuccess && pDict != nullptr) {
        const Dict& d = *pDict;
        if (succeeded(d, kReply)) {
            if (const Dict* result = QJShopReply::Object(d, "result", kReply)) {
                int64_t shop = 0, sold = 0;
                std::string item;
                // The box is changed only if all three values could be read, so its items and sold
                // count cannot get out of step.
                const bool box = QJShopReply::Int(*result, "shop_id", shop, kReply) &&
                                 QJShopReply::Int(*result, "soldcount", sold, kReply) &&
                                 QJShopReply::Text(*result, "item", item, kReply);
                // The player may have changed tabs while the reply was on its way, so the shop id
                // is compared before the current box takes the items.
                if (box && m_nCurrentPigShopData >= 0 &&
                    static_cast<uint32_t>(shop) ==
                        m_listPigShopData[static_cast<size_t>(m_nCurrentPigShopData)].m_uiShopID)
                    m_listPigShopData[static_cast<size_t>(m_nCurrentPigShopData)].ChengeItems(
                        item, static_cast<uint32_t>(sold));
                if (QJBattleUI_PigShopResult* panel = m_PigShopResult.Get()) panel->MakeResult(*result);
                applyPlayTotals(*result);
                if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnStageDistChanged();
            } else if (!R::Has(d, "result")) {
                QJShopReply::Error(kReply, "'result' is missing");
            }
        } else if (int64_t code = 0; QJShopReply::Int(d, "errcode", code, kReply)) {
            notify(text("PIGSHOP_play_fail_title"),
                   codeText("PIGSHOP_play_fail_msg_", "PIGSHOP_play_fail_msg", code));
        }
    }
    // Runs after failures too, which brings buttons and prices back in line with the stored state.
    ChangeTab(m_uiCurrentShopIdx);
}

// Every total is an absolute new balance, not an amount to add, so applying it twice does no harm.
// One that is missing, unreadable or negative leaves the old balance standing and does not stop
// the others.
void QJBattleUI_GachaView::applyPlayTotals(const Dict& result) {
    constexpr const char* kReply = "pigshop2_play result";
    int64_t n = 0;
    if (QJShopReply::Int(result, "totalGem", n, kReply) && n >= 0)
        QJMenuTotals::SetTotalGem(static_cast<uint64_t>(n));
    if (QJShopReply::Int(result, "totalPignose", n, kReply) && n >= 0)
        QJMenuTotals::SetTotalPignose(static_cast<uint64_t>(n));
    if (QJShopReply::Int(result, "totalSTTicket", n, kReply) && n >= 0)
        QJMenuTotals::SetSTTicket(static_cast<uint64_t>(n));
    if (QJShopReply::Int(result, "totalUTTicket", n, kReply) && n >= 0)
        QJMenuTotals::SetUTTicket(static_cast<uint64_t>(n));
    QJNetwork_GameData* mirror = QJNetwork_GameData::Instance;
    // The totals above go through QJMenuTotals; what follows is written to the mirror directly and
    // needs it to exist.
    if (mirror == nullptr) return;
    if (QJShopReply::Int(result, "totalPigcoin", n, kReply) && n >= 0)
        mirror->SetPigCoin(static_cast<uint64_t>(n));
    if (QJShopReply::Int(result, "totalRaidtoken", n, kReply) && n >= 0) mirror->SetRaidToken(n);
    addKkuriDolls(result);
    // The presence of petdata is only the condition; SetPetData is given the whole result, not the
    // inner object.
    if (QJShopReply::Object(result, "petdata", kReply) != nullptr) mirror->SetPetData(&result);
}

void QJBattleUI_GachaView::addKkuriDolls(const Dict& result) {
    constexpr const char* kReply = "pigshop2_play result";
    QJNetwork_GameData* mirror = QJNetwork_GameData::Instance;
    QJNetwork_GameDataEquip* equip = mirror ? mirror->EquipData() : nullptr;
    int64_t count = 0;
    uint64_t first = 0;
    // The usual case of no dolls won ends here, as does a reply whose count cannot be read.
    if (equip == nullptr || !QJShopReply::Int(result, "kkuri", count, kReply) || count <= 0) return;
    if (!R::Has(result, "addedDollID")) return;
    if (!R::AsUInt64(result["addedDollID"], first))
        return QJShopReply::Error(kReply, "'addedDollID' is no doll id");
    // One doll per count: the count is capped at the inventory's limit, so a broken count cannot
    // run a loop of a billion dolls.
    const int64_t limit = mirror->MaxDollCount() > 0 ? mirror->MaxDollCount() : kDefaultDollLimit;
    // The rest of the run is shortened, not refused: with a limit of 500 a count of 800 adds the
    // first 500 ids.
    if (count > limit) {
        QJShopReply::Error(kReply, "'kkuri' " + std::to_string(count) + " is more than the doll limit " +
                                       std::to_string(limit) + "; " + std::to_string(limit) + " added");
        count = limit;
    }
    // The new ids run first .. first + count - 1: an id of 0 or a run past the id range is refused.
    if (first == 0 || first > std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(count - 1))
        return QJShopReply::Error(kReply, "'addedDollID' " + std::to_string(first) + " is out of range");
    // A first id of 70 with a count of 3 adds dolls 70, 71 and 72. The range check above ensures
    // that the sum cannot wrap.
    for (int64_t i = 0; i < count; ++i)
        equip->AddDoll(first + static_cast<uint64_t>(i), kKkuriDollID, 0);
}

void QJBattleUI_GachaView::askChangeCoint(int64_t lRaidTokens) {
    // Kept in the window because the confirmation callback sends this member, not a captured
    // value.
    m_lChangecoin_currentRaidtoken = lRaidTokens;
    // Rounded down in the same way as the button labels, so the dialog names the same amount as
    // the button: 100 tokens at 0.25 give 25 coins.
    const auto coins =
        static_cast<int64_t>(std::floor(static_cast<double>(lRaidTokens) * m_dRaidtoken2Pigcoin));
    const engine::Handle<QJBattleUI_GachaView> self(this);
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(text("PIGSHOP_CHANGECOIN"),
                               ZBStringFormat::Format(text("PIGSHOP_CHANGECOIN_msg"), lRaidTokens, coins),
                               [self] {
                                   // Both are looked up when the player confirms, since the window
                                   // or the client may have gone while the dialog was open.
                                   QJBattleUI_GachaView* p = self.Get();
                                   QJNetwork* net = QJNetwork::Find();
                                   if (p == nullptr || net == nullptr) return;
                                   net->AddSendPacket_pigshop_changecoin(
                                       [self](bool b, const Dict* d) {
                                           if (QJBattleUI_GachaView* v = self.Get())
                                               v->onFinished_changecoin(b, d);
                                       },
                                       p->m_lChangecoin_currentRaidtoken);
                               });
}

// The message uses the amount the server says it added, not the estimate from the dialog.
void QJBattleUI_GachaView::onFinished_changecoin(bool bSuccess, const Dict* pDict) {
    constexpr const char* kReply = "pigshop2_changecoin";
    if (bSuccess && pDict != nullptr) {
        const Dict& d = *pDict;
        if (succeeded(d, kReply)) {
            if (int64_t added = 0; QJShopReply::Int(d, "addedPigcoin", added, kReply))
                notify(text("PIGSHOP_CHANGECOIN"),
                       ZBStringFormat::Format(text("PIGSHOP_CHANGECOIN_success"), added));
        } else if (int64_t code = 0; QJShopReply::Int(d, "errcode", code, kReply)) {
            notify(text("PIGSHOP_CHANGECOIN_fail_title"),
                   ZBStringFormat::Format(text("PIGSHOP_CHANGECOIN_fail_msg"), code));
        }
        // Balances are taken over after a refusal too, and before the redraw, so the exchange
        // buttons match the tokens really held.
        if (QJNetwork_GameData* mirror = QJNetwork_GameData::Instance) {
            int64_t n = 0;
            if (QJShopReply::Int(d, "totalPigcoin", n, kReply) && n >= 0)
                mirror->SetPigCoin(static_cast<uint64_t>(n));
            if (QJShopReply::Int(d, "totalRaidtoken", n, kReply) && n >= 0) mirror->SetRaidToken(n);
        }
    }
    ChangeTab(m_uiCurrentShopIdx);
}
