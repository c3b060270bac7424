/*
 * Shows the mail list the server sends and lets the player claim each mail. Opening the window
 * either shows the rows it already holds or, when they are too old, asks for a list and opens on
 * the reply. Each list is turned into rows cloned from one of two hidden templates, for one item
 * or for two. A row's button sends the claim; its reply updates the totals, credits the items the
 * game keeps itself and then goes through the same list building as a plain list reply, so the
 * claimed row is replaced along with the others.
 */
#include "ui/windows/QJBattleUI_MailBox.h"

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "battle/QJBattleCommonUI.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "framework/ZBBigDouble.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJStoreRewards.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_MailBoxContent);
ENGINE_REGISTER_COMPONENT(QJBattleUI_MailBox);

namespace {

using R = QJNetwork_Reply;

// Looks up the sprite for an item type, which is used directly as an index into the window's icon
// list. With 5 sprites, type 4 gets the last one and type 5 gets null. Callers leave the image's
// sprite as it is on null.
const engine::PictureAsset* icon(uint8_t type) {
    const QJBattleUI_MailBox* box = QJBattleUI_MailBox::Instance;
    if (box == nullptr || type >= box->m_sprite_Icons.size()) return nullptr;
    return &box->m_sprite_Icons[type];
}

// Mails with these two targets are claimed by the daily packet, which carries the target as well
// as the mail id; others go by the plain one.
bool daily(const std::string& target) { return target == "dailybuff" || target == "repeat_002"; }

// Credits what the game keeps itself (pig tails, buff time on both buffs), with the top display's
// feedback of the pig tails.
void creditLocally(uint8_t type, uint64_t amount) {
    QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    const QJMailReward::cQuery paid = QJMailReward::Execute(*gd, type, amount);
    // Only pig tails get feedback here; a payment without them changes the data silently.
    if (paid.bdPigTails > ZBBigDouble::Zero)
        if (QJBattleCommonUI* hud = QJBattleCommonUI::Instance) hud->ShowAddedPigTail(paid.bdPigTails);
}

}  // namespace

// ---- Row ----------------------------------------------------------------------------------------

void QJBattleUI_MailBoxContent::Bind(engine::Binder<QJBattleUI_MailBoxContent>& b) {
    using C = QJBattleUI_MailBoxContent;
    b.Field("m_Text_Mail", &C::m_Text_Mail);
    b.Field("m_Image_Icon", &C::m_Image_Icon);
    b.Field("m_Text_ItemAmount", &C::m_Text_ItemAmount);
    b.Field("m_Image_Icon2", &C::m_Image_Icon2);
    b.Field("m_Text_ItemAmount2", &C::m_Text_ItemAmount2);
    b.Field("m_Text_RemainTime", &C::m_Text_RemainTime);
    b.Field("m_Image_GetMailButton", &C::m_Image_GetMailButton);
    b.Field("m_Text_GetMailButton", &C::m_Text_GetMailButton);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Buff time is shown in its largest whole unit and the rest is dropped: 5400 seconds gives 1 with
// the hour text, 3599 gives 59 with the minute text. Other types are shown as a plain count.
std::string QJBattleUI_MailBoxContent::AmountText(uint8_t byItemType, uint64_t ulAmount) {
    if (byItemType == BuffSeconds) {
        if (ulAmount >= 3600) return std::to_string(ulAmount / 3600) + QJMenuText::Get("HOUR");
        if (ulAmount >= 60) return std::to_string(ulAmount / 60) + QJMenuText::Get("MINUTE");
        return std::to_string(ulAmount) + QJMenuText::Get("SECOND");
    }
    return ZBMath::ToCommaNumberOrAlphabetNum(ulAmount) + QJMenuText::Get("AMOUNT");
}

std::string QJBattleUI_MailBoxContent::getRemainTimeString(int64_t t) {
    // The time left is in milliseconds. Each step starts one second past the full unit, so exactly
    // one day (86400000) still reads as 24 hours and exactly one hour already gets the last text.
    // For 93600000 the first text gets 1 day and 26 % 24 = 2 hours. Zero and negative values also
    // end at the last text.
    if (t >= 86401000)
        return ZBStringFormat::Format(QJMenuText::Get("MAIL_REMAINTIME_1"), t / 86400000, (t / 3600000) % 24);
    if (t >= 3601000) return ZBStringFormat::Format(QJMenuText::Get("MAIL_REMAINTIME_2"), t / 3600000);
    return QJMenuText::Get("MAIL_REMAINTIME_3");
}

// Fills the row from one mail record and keeps the values the claim needs later. A mail of type
// None carries no item: icon and amount are hidden and the button offers removal, but pressing it
// sends the same claim packet.
void QJBattleUI_MailBoxContent::InitializeContent(uint32_t uiMailId, const std::string& strMailText,
                                                  uint8_t byItemType, uint64_t ulItemAmount, bool bNoLimit,
                                                  int64_t lRemainTime, const std::string& strTarget) {
    m_uiMailId = uiMailId;
    m_byItemType = byItemType;
    m_ulItemAmount = ulItemAmount;
    m_strTarget = strTarget;
    // Cleared here and set again by InitializeContent_double, so for a mail with two items that
    // call has to come after this one.
    m_bSecondItem = false;
    // The server's own text, markup included.
    if (engine::Text* t = m_Text_Mail.Get()) t->SetText(strMailText);
    if (engine::Image* i = m_Image_Icon.Get())
        if (const engine::PictureAsset* p = icon(byItemType)) i->SetSprite(*p);
    if (engine::Text* t = m_Text_ItemAmount.Get()) {
        t->GetObject()->SetActive(byItemType != None);
        t->SetText(byItemType != None ? AmountText(byItemType, ulItemAmount) : "");
    }
    if (engine::Image* i = m_Image_Icon.Get()) i->GetObject()->SetActive(byItemType != None);
    if (engine::Text* t = m_Text_GetMailButton.Get())
        t->SetText(QJMenuText::Get(byItemType == None ? "MAIL_REMOVE" : "MAIL_GETITEM"));
    if (engine::Text* t = m_Text_RemainTime.Get()) {
        t->GetObject()->SetActive(!bNoLimit);
        if (!bNoLimit) t->SetText(getRemainTimeString(lRemainTime));
    }
    if (engine::Image* face = m_Image_GetMailButton.Get()) {
        // Without a time limit the button sits lower, where the time text would be.
        engine::RectData& r = face->GetObject()->Rect();
        r.SetOffsetMin({r.OffsetMin().x, bNoLimit ? 10.0f : 31.0f});
        // The default colour stays for any target not named below, including the empty one a null
        // target is turned into.
        engine::Color c{103 / 255.0f, 159 / 255.0f, 1.0f, 1.0f};
        if (strTarget == "one") c = {242 / 255.0f, 148 / 255.0f, 205 / 255.0f, 1.0f};
        if (strTarget == "dailybuff") c = {139 / 255.0f, 206 / 255.0f, 122 / 255.0f, 1.0f};
        if (strTarget == "repeat_002") c = {162 / 255.0f, 105 / 255.0f, 211 / 255.0f, 1.0f};
        face->SetColor(c);
    }
}

// Adds the second item to a row cloned from the double template. It relies on InitializeContent
// having run first and touches only the second icon, amount and stored values.
void QJBattleUI_MailBoxContent::InitializeContent_double(uint8_t byItemType2, uint64_t ulItemAmount2) {
    m_bSecondItem = true;
    m_byItemType2 = byItemType2;
    m_ulItemAmount2 = ulItemAmount2;
    if (engine::Image* i = m_Image_Icon2.Get())
        if (const engine::PictureAsset* p = icon(byItemType2)) i->SetSprite(*p);
    if (engine::Text* t = m_Text_ItemAmount2.Get()) {
        t->GetObject()->SetActive(true);
        t->SetText(AmountText(byItemType2, ulItemAmount2));
    }
}

void QJBattleUI_MailBoxContent::OnButtonClick(engine::Object*) {
    QJNetwork* net = QJNetwork::Find();
    // One claim at a time per row: the row is rebuilt by the reply.
    if (net == nullptr || m_bClaiming) return;
    // Set before the packet is queued, so further presses are ignored until the reply clears it.
    m_bClaiming = true;
    const engine::Handle<QJBattleUI_MailBoxContent> self(this);
    // The row may be gone when the reply comes (a list rebuilt meanwhile): the reply still pays.
    auto done = [self, type = m_byItemType, amount = m_ulItemAmount, second = m_bSecondItem,
                 type2 = m_byItemType2, amount2 = m_ulItemAmount2](bool bSuccess, const R::Dict* pDict) {
        // Cleared before the success check, so after a failed request the row stays and can be
        // pressed again.
        if (QJBattleUI_MailBoxContent* p = self.Get()) p->m_bClaiming = false;
        if (!bSuccess || pDict == nullptr || !pDict->is_object()) return;
        const R::Dict& d = *pDict;
        int64_t result = -1;
        // Paid needs a readable result of exactly 0. With any other result nothing is credited or
        // announced, yet the totals and the list in the reply are still taken over.
        const bool paid = QJMenuTotals::DictInt(d, "result", result) && result == 0;
        if (paid && type != None) {
            int64_t gems = 0, noses = 0;
            const bool bGems = QJMenuTotals::DictInt(d, "addedGem", gems);
            const bool bNoses = QJMenuTotals::DictInt(d, "addedPignose", noses);
            // The first matching case picks the text. Gems and noses use the amounts the server
            // says it added: addedGem 50 with addedPignose 3 gives the combined text. Pig tails
            // and buff time use the first item's amount as listed in the mail. If no case matches,
            // the text stays empty and no box is shown.
            std::string msg;
            if (bGems && bNoses)
                msg = ZBStringFormat::Format(QJMenuText::Get("GETGEMandPIGNOSE_MSG"), gems, noses);
            else if (bGems)
                msg = ZBStringFormat::Format(QJMenuText::Get("GETGEM_MSG"), gems);
            else if (bNoses)
                msg = ZBStringFormat::Format(QJMenuText::Get("GETPIGNOSE_MSG"), noses);
            else if (type == PigTails)
                msg = ZBStringFormat::Format(QJMenuText::Get("GETPIGTAIL_MSG"), amount);
            else if (type == BuffSeconds)
                msg = ZBStringFormat::Format(QJMenuText::Get("GETBUFF_MSG"),
                                             ZBMath::ToStringFromSecond(static_cast<float>(amount)));
            if (QJCommonUI* common = QJCommonUI::Instance; common && !msg.empty())
                common->ShowMessageBox_Notify(QJMenuText::Get("GETMAIL_TITLE"), msg);
        }
        QJMenuTotals::ApplyTotals(d);
        if (paid) {
            creditLocally(type, amount);
            // The second item is credited by the same rule as the first.
            if (second) creditLocally(type2, amount2);
        }
        // This destroys the rows, including the one that was pressed, which is why the steps above
        // work on captured copies and not on the row's members.
        if (QJBattleUI_MailBox* box = QJBattleUI_MailBox::Instance) box->MakeMailBoxContents(true, pDict);
    };
    if (daily(m_strTarget))
        net->AddSendPacket_read_mailbox_daily(std::move(done), m_uiMailId, m_strTarget);
    else
        net->AddSendPacket_read_mailbox(std::move(done), m_uiMailId);
}

// ---- Window -------------------------------------------------------------------------------------

QJBattleUI_MailBox* QJBattleUI_MailBox::Instance = nullptr;

QJBattleUI_MailBox::~QJBattleUI_MailBox() {
    // Clears the pointer only if it is still this window's, so a window registered later is not
    // lost when an older one is destroyed.
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_MailBox::Bind(engine::Binder<QJBattleUI_MailBox>& b) {
    using C = QJBattleUI_MailBox;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Text_Title", &C::m_Text_Title);
    b.Field("m_Text_Bamtori", &C::m_Text_Bamtori);
    b.Field("m_sprite_Icons", &C::m_sprite_Icons);
    b.Field("m_MailBoxContent", &C::m_MailBoxContent);
    b.Field("m_MailBoxContent_Double", &C::m_MailBoxContent_Double);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_MailBox::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    m_dtLastPacketTime = ZBDateTime();
    // The templates stay hidden for good; only their clones are switched on.
    for (auto* h : {&m_MailBoxContent, &m_MailBoxContent_Double})
        if (QJBattleUI_MailBoxContent* c = h->Get()) c->GetObject()->SetActive(false);
    clearAllContents();
    QJMenuText::LocalizeLabel(m_Text_Title.Get());
    QJMenuText::LocalizeLabel(m_Text_Bamtori.Get());
    m_bShowing = false;
}

void QJBattleUI_MailBox::StartUI() {
    m_bShowing = true;
    QJNetwork* net = QJNetwork::Find();
    // A list exactly kListSeconds old already counts as stale. Without a network object the rows
    // at hand are shown whatever their age.
    const bool stale = (ZBDateTime::UtcNow() - m_dtLastPacketTime).TotalSeconds() >= kListSeconds;
    if (net == nullptr || !stale) return startUI_show();
    // One list at a time; one dropped by a restart never answers, so the next opening asks again.
    if (m_bAsking && net->IsCommandQueued("req_mailbox")) return;
    m_bAsking = true;
    const engine::Handle<QJBattleUI_MailBox> self(this);
    net->AddSendPacket_req_mailbox([self](bool bSuccess, const R::Dict* pDict) {
        if (QJBattleUI_MailBox* p = self.Get()) {
            p->m_bAsking = false;
            p->MakeMailBoxContents(bSuccess, pDict);
        }
    });
}

void QJBattleUI_MailBox::EndUI() {
    // Cleared first, so a list reply that arrives after closing refreshes the rows without opening
    // the window again.
    m_bShowing = false;
    // The back button is registered only when the window is really shown. If it is closed while
    // still waiting for its first list, there is nothing to remove.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
}

void QJBattleUI_MailBox::OnButtonClick(engine::Object* sender) {
    // The button is recognised by its object's name, so renaming that object in the layout stops
    // it from closing the window.
    if (sender != nullptr && sender->Name() == "Button_Close") EndUI();
}

void QJBattleUI_MailBox::startUI_show() {
    GetObject()->SetActive(true);
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

void QJBattleUI_MailBox::clearAllContents() {
    for (auto& h : m_listMailBoxContent)
        if (QJBattleUI_MailBoxContent* c = h.Get()) {
            c->GetObject()->SetActive(false);
            c->GetObject()->GetWorld()->Destroy(c->GetObject());
        }
    m_listMailBoxContent.clear();
}

// Rebuilds all rows from a reply, either to a list request or to a claim. The old rows go first
// even when the reply is a failure, so a failed list leaves the window empty.
void QJBattleUI_MailBox::MakeMailBoxContents(bool bSuccess, const R::Dict* pDict) {
    clearAllContents();
    QJNetwork_GameData* mirror = QJNetwork_GameData::Instance;
    if (!bSuccess || pDict == nullptr || !pDict->is_object()) {
        // A failed list says nothing about the mails: the badge stays as it was and the next
        // opening asks again.
        if (m_bShowing) startUI_show();
        return;
    }
    // Both lists feed one run of rows: after 3 rows from maillist, the first from checklist is
    // number 4. A list that is absent counts as empty, while one of the wrong type is logged; in
    // both cases the other list is still read.
    for (const char* list : {"maillist", "checklist"}) {
        const R::Dict* records = R::FindList(*pDict, list);
        if (records == nullptr) {
            if (R::Has(*pDict, list))
                engine::Log::Error(std::string("QJBattleUI_MailBox : \"") + list + "\" is no list");
            continue;
        }
        for (const R::Dict& record : *records)
            makeMailBoxContentsSub(record);
    }
    // The badge follows the rows actually built, so records that were left out do not light it.
    if (mirror != nullptr) mirror->SetHaveMails(!m_listMailBoxContent.empty());
    // Claim replies set this time too, so reopening soon after a claim uses the list that came
    // with it.
    m_dtLastPacketTime = ZBDateTime::UtcNow();
    if (m_bShowing) startUI_show();
}

void QJBattleUI_MailBox::makeMailBoxContentsSub(const R::Dict& record) {
    // A record without one of its keys, or with one of another type, is left out.
    uint32_t id = 0, type = 0, type2 = 0;
    uint64_t amount = 0, amount2 = 0;
    int64_t remain = 0;
    // Each key is tested with contains before it is read, because indexing a const JSON object
    // with a missing key is not allowed. The order inside every pair matters.
    const bool ok = record.is_object() && record.contains("mail_id") && R::AsUInt32(record["mail_id"], id) &&
                    record.contains("mail_text") && record["mail_text"].is_string() &&
                    record.contains("item_type") && R::AsUInt32(record["item_type"], type) && type <= 255 &&
                    record.contains("item_amount") && R::AsUInt64(record["item_amount"], amount) &&
                    record.contains("nolimit") && record["nolimit"].is_boolean() &&
                    record.contains("remain_time") && R::AsInt64(record["remain_time"], remain) &&
                    record.contains("target") && (record["target"].is_string() || record["target"].is_null());
    if (!ok) {
        engine::Log::Error("QJBattleUI_MailBox : a mail record lacks a key or has a wrong type: " +
                           record.dump());
        return;
    }
    // The second item is optional. If either of its keys is missing or unreadable, the mail is
    // still listed as a single-item row.
    const bool two = record.contains("item_type2") && record.contains("item_amount2") &&
                     R::AsUInt32(record["item_type2"], type2) && type2 <= 255 &&
                     R::AsUInt64(record["item_amount2"], amount2);
    QJBattleUI_MailBoxContent* tmpl = (two ? m_MailBoxContent_Double : m_MailBoxContent).Get();
    if (tmpl == nullptr) return;
    engine::Object* row =
        QJMenuClone::CloneRow(tmpl->GetObject(), static_cast<uint32_t>(m_listMailBoxContent.size() + 1));
    row->SetActive(true);
    QJBattleUI_MailBoxContent* c = row->GetComponent<QJBattleUI_MailBoxContent>();
    if (c == nullptr) return;
    m_listMailBoxContent.emplace_back(c);
    // A null target is passed on as an empty string, which leads to the plain claim packet.
    c->InitializeContent(id, record["mail_text"].get<std::string>(), static_cast<uint8_t>(type), amount,
                         record["nolimit"].get<bool>(), remain,
                         record["target"].is_string() ? record["target"].get<std::string>() : std::string());
    if (two) c->InitializeContent_double(static_cast<uint8_t>(type2), amount2);
}
