/*
 * Drives the store's rows: a common base fills in icon, title and description, and two kinds of
 * row add a purchase flow. An advert row checks the session, plays an advert if one is available,
 * reports the outcome to the server and pays out when the reply accepts it. An exchange row checks
 * the gem balance, asks for confirmation, sends the purchase and credits the offer it had
 * displayed. Amounts are worked out in setContentSub and kept in members, so description, credit
 * and message agree. Callbacks hold handles, since a row may be gone when an answer arrives.
 */
#include "ui/windows/QJBattleUI_StoreContent.h"

#include <cmath>
#include <cstdio>

#include "app/QJAds.h"
#include "app/QJCommonUI.h"
#include "app/QJSoundManager.h"
#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleMain.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBDateTime.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJStoreRewards.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"
#include "ui/windows/QJShopReply.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_StoreContent_Ads);
ENGINE_REGISTER_COMPONENT(QJBattleUI_StoreContent_ExchangeGemTo);

namespace {

using R = QJNetwork_Reply;

// The top display's gain feedback of gold the player state was credited with.
void showGold(const ZBBigDouble& bd) {
    if (QJBattleCommonUI* hud = QJBattleCommonUI::Instance) hud->ShowAddedGold(bd);
}

void storeTotalGem(const R::Dict& d, const char* szReply) {
    int64_t l = 0;
    // The sign is tested before the cast, because -1 would turn into a huge unsigned total. A
    // reply without a usable value leaves the displayed total as it was.
    if (QJShopReply::Int(d, "totalGem", l, szReply) && l >= 0)
        QJMenuTotals::SetTotalGem(static_cast<uint64_t>(l));
}

}  // namespace

// ---- the row base ---------------------------------------------------------------------------------

void QJBattleUI_StoreContent::Bind(engine::Binder<QJBattleUI_StoreContent>& b) {
    using C = QJBattleUI_StoreContent;
    b.Field("m_Image_Icon", &C::m_Image_Icon);
    b.Field("m_Text_Title", &C::m_Text_Title);
    b.Field("m_Text_Desc", &C::m_Text_Desc);
}

void QJBattleUI_StoreContent::InitContent(const QJDataTable_Store::QJStoreTableData* row) {
    // Only the pointer is kept, so the table row must outlive this object. It may be null; the
    // methods below then fall back to empty texts or do nothing.
    m_tableData = row;
    initContentSub();
}

void QJBattleUI_StoreContent::SetContent() {
    // Must run before the description is read: the derived rows compute here the amount that their
    // getDescString puts into the text.
    setContentSub();
    if (engine::Text* t = m_Text_Title.Get())
        t->SetText(m_tableData ? m_tableData->m_TEXT_TITLE : std::string_view());
    if (engine::Text* t = m_Text_Desc.Get()) {
        t->SetText(getDescString());
        t->SetLineSpacing(0.8f);
    }
}

std::string QJBattleUI_StoreContent::getDescString() const {
    return m_tableData ? std::string(m_tableData->m_TEXT_DESC) : std::string();
}

std::string_view QJBattleUI_StoreContent::storeId() const {
    // The view points into the table row's data and is empty without a row, so comparisons with a
    // store id then fail.
    return m_tableData ? m_tableData->m_STORE_ID : std::string_view();
}

void QJBattleUI_StoreContent::setIcon(bool bNativeSize) {
    engine::Image* icon = m_Image_Icon.Get();
    const QJBattleMenuUI* menu = QJBattleMenuUI::Instance;
    // The menu window supplies the sprite lookup, so the icon stays unchanged until that window
    // exists.
    if (icon == nullptr || menu == nullptr || m_tableData == nullptr) return;
    icon->SetSprite(menu->FindStoreIconSprite(m_tableData->m_ICON));
    if (bNativeSize) icon->SetNativeSize();
}

// ---- advert rows ------------------------------------------------------------------------------------

void QJBattleUI_StoreContent_Ads::Bind(engine::Binder<QJBattleUI_StoreContent_Ads>& b) {
    using C = QJBattleUI_StoreContent_Ads;
    // Adds the base row's fields to this type's binding, so icon, title and description are
    // connected for the derived component as well.
    b.template Base<QJBattleUI_StoreContent>();
    b.Field("m_Text_Button", &C::m_Text_Button);
    b.Field("m_Button_Ads", &C::m_Button_Ads);
    b.Field("m_Text_Wait", &C::m_Text_Wait);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

bool QJBattleUI_StoreContent_Ads::isGoldRow() const { return storeId() == "ads_to_gold"; }

int QJBattleUI_StoreContent_Ads::BuffMinutes(float fBonusSeconds) {
    // The base is 120 seconds. No bonus gives 2 minutes; a bonus of 30 gives 2.5, which rounds to
    // 2; a bonus of 90 gives 3.5, which rounds to 4.
    const float minutes = (120.0f + fBonusSeconds) / 60.0f;
    return static_cast<int>(std::nearbyint(minutes));  // the default rounding: ties to even
}

std::string QJBattleUI_StoreContent_Ads::WaitText(double dSeconds) {
    // Negative waits count as zero and fractions of a second are cut off. For example, 3725.9
    // becomes 3725 and prints as 01:02:05.
    const auto total = static_cast<int64_t>(dSeconds < 0 ? 0 : dSeconds);
    char buf[16];
    // The remainders hold each field to two digits, so the text takes eight characters and its
    // terminator, well within the buffer.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return buf;
}

void QJBattleUI_StoreContent_Ads::setContentSub() {
    // The gold amount is fixed at this point. The description, the credit after the advert and the
    // message all use this stored value, so progress made in between does not alter what the row
    // promised.
    if (isGoldRow())
        if (const QJGameData* gd = QJGameData::Instance)
            m_bdAddGold = QJAdvertReward::Query(*gd, storeId()).bdGold;
    if (engine::Text* t = m_Text_Wait.Get()) t->SetText(QJMenuText::Get("wait"));
    // Set before the call below, which does nothing while the flag is false. The flag also keeps
    // Update from touching the button before the row has its contents.
    m_bInited = true;
    setButtonAdsState();
    setIcon(false);
}

std::string QJBattleUI_StoreContent_Ads::getDescString() const {
    const QJGameData* gd = QJGameData::Instance;
    const int minutes = BuffMinutes(gd ? gd->GetBlessOfPig_adsbufftime_up() : 0.0f);
    const std::string desc = QJBattleUI_StoreContent::getDescString();
    // The gem amount in this description is a fixed text, whereas the message after the view takes
    // its number from the reply.
    if (storeId() == "ads_to_gem") return ZBStringFormat::Format(desc, "5", minutes);
    if (isGoldRow()) return ZBStringFormat::Format(desc, ZBMath::ToAlphabetNumber(m_bdAddGold), minutes);
    return desc;
}

void QJBattleUI_StoreContent_Ads::Update(float) {
    if (GetObject()->ActiveInHierarchy()) setButtonAdsState();
}

void QJBattleUI_StoreContent_Ads::setButtonAdsState() {
    if (!m_bInited) return;
    const QJNetwork_GameData* mirror = QJNetwork_GameData::Instance;
    // Without the network data the slot time is the minimum date, which lies in the past, so the
    // button is shown as free. With it, the gem row reads the first slot and any other row the
    // second.
    const ZBDateTime slot = mirror == nullptr           ? ZBDateTime::MinValue
                            : storeId() == "ads_to_gem" ? mirror->DateTime_ads1()
                                                        : mirror->DateTime_ads2();
    const ZBDateTime now = ZBDateTime::Now();
    const bool free = slot <= now;
    if (ZBButton* button = m_Button_Ads.Get()) button->SetButtonEnableDisable(free);
    // The label changes at most once a second: it is rewritten only then, so a steady frame
    // builds no text.
    const int64_t wait = free ? -1 : static_cast<int64_t>((slot - now).TotalSeconds());
    if (wait == m_lShownWait) return;
    m_lShownWait = wait;
    if (engine::Text* t = m_Text_Button.Get())
        t->SetText(free ? QJMenuText::Get("free") : WaitText(static_cast<double>(wait)));
}

void QJBattleUI_StoreContent_Ads::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || sender->Name() != "Button_Ads") return;
    checksession();
}

// First step of the advert flow: the session is confirmed before an advert starts, and a failed
// check ends the flow without a message.
void QJBattleUI_StoreContent_Ads::checksession() {
    QJNetwork* net = QJNetwork::Find();
    if (net == nullptr) return;
    const engine::Handle<QJBattleUI_StoreContent_Ads> self(this);
    net->AddSendPacket_checksession([self](bool bSuccess) {
        if (QJBattleUI_StoreContent_Ads* p = self.Get()) p->onCompleteChecksession(bSuccess);
    });
}

void QJBattleUI_StoreContent_Ads::onCompleteChecksession(bool bSuccess) {
    if (!bSuccess) return;
    QJAds& ads = QJAds::GetOrCreate();
    const int type = ads.CanPlayAds(std::string(storeId()));
    // A negative type means that no advert can be played. The request still goes out, marked as
    // not watched and carrying that negative value, and the reply handler then adds the failure
    // note to its message.
    if (type < 0) return sendPacket(false, type);
    // The battle and the parallel screen are both halted while the advert plays; onFinishedAds
    // resumes the pair.
    if (QJBattleMain* battle = QJBattleMain::Instance) battle->PauseBattle();
    if (QJBattleParallelCommonUI* common = QJBattleParallelCommonUI::Instance) common->PauseBattle();
    if (QJSoundManager* sound = QJSoundManager::Existing()) sound->StopBGM();
    const engine::Handle<QJBattleUI_StoreContent_Ads> self(this);
    ads.PlayAdsAuto(std::string(storeId()), type, [self](bool bWatched, int nType) {
        if (QJBattleUI_StoreContent_Ads* p = self.Get()) p->onFinishedAds(bWatched, nType);
    });
}

void QJBattleUI_StoreContent_Ads::onFinishedAds(bool bSuccess, int nAdsType) {
    // Resuming comes before the outcome is looked at, so the game also continues after an advert
    // that was closed early.
    if (QJBattleMain* battle = QJBattleMain::Instance) battle->ResumeBattle();
    if (QJBattleParallelCommonUI* common = QJBattleParallelCommonUI::Instance) common->ResumeBattle();
    engine::Log::Info(std::string("onFinishedAds : ") + (bSuccess ? "True" : "False") + " " +
                      std::to_string(nAdsType));
    // An advert closed early gives nothing and leaves the slot free.
    if (bSuccess) sendPacket(true, nAdsType);
}

void QJBattleUI_StoreContent_Ads::sendPacket(bool bSuccess, int nAdsType) {
    // Kept in a member because the reply handler needs it later: its own bSuccess tells whether
    // the request succeeded, not whether the advert was watched.
    m_bAdsSuccess = bSuccess;
    QJNetwork* net = QJNetwork::Find();
    if (net == nullptr || m_tableData == nullptr) return;
    const engine::Handle<QJBattleUI_StoreContent_Ads> self(this);
    net->AddSendPacket_view_ads(
        [self](bool b, const R::Dict* d) {
            if (QJBattleUI_StoreContent_Ads* p = self.Get()) p->onSendPacketComplete(b, d);
        },
        m_tableData->m_ID, bSuccess, nAdsType);
}

void QJBattleUI_StoreContent_Ads::onSendPacketComplete(bool bSuccess, const R::Dict* pDict) {
    if (!bSuccess || pDict == nullptr) return;
    const R::Dict& d = *pDict;
    constexpr const char* kReply = "view_ads";
    bool success = false;
    // Two results are involved: bSuccess above covers the request itself, while this field is the
    // server's decision on the reward.
    if (QJShopReply::Bool(d, "success", success, kReply)) {
        if (success) {
            // The rewards first, the message after: it is queued and shows what was credited.
            QJAdvertReward::cResult paid;
            // Whether the advert was watched goes into the payout too, so the credits and the
            // message below rest on the same flag.
            if (QJGameData* gd = QJGameData::Instance)
                paid = QJAdvertReward::Execute(*gd, {.bGoldRow = isGoldRow(), .bdGold = m_bdAddGold},
                                               m_bAdsSuccess);
            if (isGoldRow()) {
                // The gain display is triggered once per credit, so two credits show the amount
                // twice rather than one doubled sum.
                for (int i = 0; i < paid.nGoldCredits; ++i)
                    showGold(m_bdAddGold);
                const std::string gold = ZBStringFormat::Format(QJMenuText::Get("GETGOLD_MSG"),
                                                                ZBMath::ToAlphabetNumber(m_bdAddGold));
                std::string msg;
                // A watched advert names the gold and then a bonus of the same amount. Otherwise
                // the failure note comes first and the gold is named once.
                if (m_bAdsSuccess) {
                    msg = gold + "\n\n" +
                          ZBStringFormat::Format(QJMenuText::Get("GETGOLDBONUS_MSG"),
                                                 ZBMath::ToAlphabetNumber(m_bdAddGold));
                } else {
                    msg = QJMenuText::Get("adsFail") + "\n\n" + gold;
                }
                if (QJCommonUI* common = QJCommonUI::Instance)
                    common->ShowMessageBox_Notify(QJMenuText::Get("GETGOLD_TITLE"), msg);
            } else {
                int64_t gem = 0;
                // Gem numbers come from the reply, not from a local calculation. If addedGem
                // cannot be read, no message appears.
                if (QJShopReply::Int(d, "addedGem", gem, kReply)) {
                    std::string msg = ZBStringFormat::Format(QJMenuText::Get("GETGEM_MSG"), gem);
                    int64_t bonus = 0;
                    if (!m_bAdsSuccess)
                        msg = QJMenuText::Get("adsFail") + "\n\n" + msg;
                    else if (QJShopReply::Int(d, "addedGemBonus", bonus, kReply) && bonus > 0)
                        msg += "\n\n" + ZBStringFormat::Format(QJMenuText::Get("GETGEMBONUS_MSG"), bonus);
                    if (QJCommonUI* common = QJCommonUI::Instance)
                        common->ShowMessageBox_Notify(QJMenuText::Get("GETGEM_TITLE"), msg);
                }
            }
        }
        // Only one slot's time is taken, the first present.
        if (QJNetwork_GameData* mirror = QJNetwork_GameData::Instance) {
            if (R::Has(d, "ads1_remainseconds"))
                mirror->Set_ads1_remainseconds(d["ads1_remainseconds"]);
            else if (R::Has(d, "ads2_remainseconds"))
                mirror->Set_ads2_remainseconds(d["ads2_remainseconds"]);
        }
    }
    // Outside the success test, so a gem total in the reply is taken over even when no reward was
    // given.
    storeTotalGem(d, kReply);
    // The slot's new time shows at once.
    setButtonAdsState();
}

// ---- gem exchange rows --------------------------------------------------------------------------------

void QJBattleUI_StoreContent_ExchangeGemTo::Bind(engine::Binder<QJBattleUI_StoreContent_ExchangeGemTo>& b) {
    using C = QJBattleUI_StoreContent_ExchangeGemTo;
    b.template Base<QJBattleUI_StoreContent>();
    b.Field("m_Text_Gem", &C::m_Text_Gem);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_StoreContent_ExchangeGemTo::setContentSub() {
    const uint32_t price = m_tableData ? m_tableData->m_VAR : 0;
    const QJGameData* gd = QJGameData::Instance;
    // With game data the offer is worked out from the player's state and current gems; without it,
    // from store id and price alone. The result is kept because the same object is passed to
    // Execute after the purchase.
    m_exchange = gd ? QJGemExchange::Query(*gd, storeId(), price, QJMenuTotals::Gem())
                    : QJGemExchange::Offer(storeId(), price);
    // A copy for texts and the gold display. It has to stay equal to the value in m_exchange, or
    // the row would announce something other than what it credits.
    m_bdAddValue = m_exchange.bdValue;
    if (engine::Text* t = m_Text_Gem.Get())
        t->SetText(
            ZBMath::ToCommaNumberOrAlphabetNum(static_cast<uint64_t>(m_tableData ? m_tableData->m_VAR : 0)));
    setIcon(true);
}

std::string QJBattleUI_StoreContent_ExchangeGemTo::getDescString() const {
    const std::string desc = QJBattleUI_StoreContent::getDescString();
    // A value of zero means there is no amount to insert, so the table text is returned
    // unformatted.
    if (m_bdAddValue > ZBBigDouble::Zero)
        return ZBStringFormat::Format(desc, ZBMath::ToAlphabetNumber(m_bdAddValue));
    return desc;
}

void QJBattleUI_StoreContent_ExchangeGemTo::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || sender->Name() != "Button_ExchangeGem" || m_tableData == nullptr) return;
    // The balance is tested before the confirmation opens, against the same m_VAR that the row
    // displays as its price. Too few gems lead to a notice and no request.
    if (QJGemExchange::WhyNot(m_tableData->m_VAR, QJMenuTotals::Gem()) != QJGemExchange::eWhyNot::None) {
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox_Notify(QJMenuText::Get("buy"), QJMenuText::Get("lackOfDedudavudo"));
        return;
    }
    // The offer in dark gold: a bright yellow does not read on the message box's cream panel.
    const std::string msg = ZBStringFormat::Format("<color=#A05A00FF>{0}</color>\n\n{1}", getDescString(),
                                                   QJMenuText::Get("wantToBuy"));
    const engine::Handle<QJBattleUI_StoreContent_ExchangeGemTo> self(this);
    // The request is sent from the confirm callback alone. The handle covers the case where the
    // row disappears while the box is open.
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(QJMenuText::Get("buy"), msg, [self] {
            if (QJBattleUI_StoreContent_ExchangeGemTo* p = self.Get()) p->sendPacket();
        });
}

void QJBattleUI_StoreContent_ExchangeGemTo::sendPacket() {
    QJNetwork* net = QJNetwork::Find();
    if (net == nullptr || m_tableData == nullptr) return;
    const engine::Handle<QJBattleUI_StoreContent_ExchangeGemTo> self(this);
    // The request names just the table row's id; the amount to be credited stays on this side in
    // m_exchange.
    net->AddSendPacket_buy_exchangegemto(
        [self](bool b, const R::Dict* d) {
            if (QJBattleUI_StoreContent_ExchangeGemTo* p = self.Get()) p->onSendPacketComplete(b, d);
        },
        m_tableData->m_ID);
}

void QJBattleUI_StoreContent_ExchangeGemTo::onSendPacketComplete(bool bSuccess, const R::Dict* pDict) {
    if (!bSuccess || pDict == nullptr || m_tableData == nullptr) return;
    const R::Dict& d = *pDict;
    constexpr const char* kReply = "buy_exchangegemto";
    bool success = false;
    // The server must accept the purchase before anything is credited here; a refusal skips the
    // whole block and shows no message.
    if (QJShopReply::Bool(d, "success", success, kReply) && success) {
        const std::string title = QJMenuText::Get("BUY_TITLE");
        // What the row showed is what is credited.
        if (QJGameData* gd = QJGameData::Instance) QJGemExchange::Execute(*gd, m_exchange);
        using Kind = QJGemExchange::eKind;
        // The credit has already happened, so the cases below differ only in the feedback they
        // give.
        switch (m_exchange.kind) {
            // Buffs take effect through Execute and get no message box.
            case Kind::MoveBuff:
            case Kind::AttackBuff:
                break;
            case Kind::Gold:
                showGold(m_bdAddValue);
                if (QJCommonUI* common = QJCommonUI::Instance)
                    common->ShowMessageBox_Notify(
                        title, ZBStringFormat::Format(QJMenuText::Get("GETGOLD_MSG"),
                                                      ZBMath::ToAlphabetNumber(m_bdAddValue)));
                break;
            case Kind::Orb:
                if (QJCommonUI* common = QJCommonUI::Instance)
                    common->ShowMessageBox_Notify(
                        title, ZBStringFormat::Format(QJMenuText::Get("GETORB_MSG"),
                                                      ZBMath::ToAlphabetNumber(m_bdAddValue)));
                break;
            // With no amount to name, the message shows the row's title instead.
            case Kind::Other:
                if (QJCommonUI* common = QJCommonUI::Instance)
                    common->ShowMessageBox_Notify(title, std::string(m_tableData->m_TEXT_TITLE));
                break;
        }
    }
    // The server has taken the gems whatever it answered.
    storeTotalGem(d, kReply);
}
