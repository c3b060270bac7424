/*
 * Lets the player choose one of five ways to slip, confirms it, asks the server and carries out
 * the reset behind a white screen. A click passes through OnButtonClick, the message box,
 * sendTimeSlipPacket and onTimeSlipComplete; an accepted reply goes on through the fade to
 * onWaitComplete, where the slip is applied. The chosen type and the raid flag live in members
 * because they are needed after the pop-up has closed. Callbacks hold a handle and look the pop-up
 * up again before using it. StartUI doesn't fill in amounts or buttons; SetContent does that from
 * the current holdings and is a separate call.
 */
#include "ui/menu/QJBattleUI_TimeSlip.h"

#include "app/QJAdjust.h"
#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJTimeSlip.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_TimeSlip);

QJBattleUI_TimeSlip* QJBattleUI_TimeSlip::Instance = nullptr;

QJBattleUI_TimeSlip::~QJBattleUI_TimeSlip() {
    // Another pop-up may have taken Instance over in InitializeUI, and its pointer must survive
    // this one's destruction.
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_TimeSlip::Bind(engine::Binder<QJBattleUI_TimeSlip>& b) {
    using C = QJBattleUI_TimeSlip;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Text_Title", &C::m_Text_Title);
    b.Field("m_Text_Description", &C::m_Text_Description);
    b.Field("m_Text_Normal", &C::m_Text_Normal);
    b.Field("m_Text_Super", &C::m_Text_Super);
    b.Field("m_Text_SuperTicket", &C::m_Text_SuperTicket);
    b.Field("m_Text_Ultra", &C::m_Text_Ultra);
    b.Field("m_Text_UltraTicket", &C::m_Text_UltraTicket);
    b.Field("m_Text_Value_Normal", &C::m_Text_Value_Normal);
    b.Field("m_Text_Value_Super", &C::m_Text_Value_Super);
    b.Field("m_Text_Value_Ultra", &C::m_Text_Value_Ultra);
    b.Field("m_Text_SuperTicket_Count", &C::m_Text_SuperTicket_Count);
    b.Field("m_Text_UltraTicket_Count", &C::m_Text_UltraTicket_Count);
    b.Field("m_Button_Normal", &C::m_Button_Normal);
    b.Field("m_Button_Super", &C::m_Button_Super);
    b.Field("m_Button_SuperTicket", &C::m_Button_SuperTicket);
    b.Field("m_Button_Ultra", &C::m_Button_Ultra);
    b.Field("m_Button_UltraTicket", &C::m_Button_UltraTicket);
    b.Method("OnButtonClick", &C::OnButtonClick);
    b.Method("onWaitComplete", &C::onWaitComplete);
}

namespace {
struct cKind {
    uint32_t type;
    const char* title;
    const char* msg;
};
// The order must match the buttons array in OnButtonClick, which picks a row by button index. The
// ticket variants carry the gem type plus 10: super is 1 with gems and 11 with a ticket.
constexpr cKind kKinds[] = {{0, "TIMESLIP_CONFIRMTITLE_NORMAL", "TIMESLIP_CONFIRM_NORMAL"},
                            {1, "TIMESLIP_CONFIRMTITLE_SUPER", "TIMESLIP_CONFIRM_SUPER"},
                            {11, "TIMESLIP_CONFIRMTITLE_SUPER", "TIMESLIP_CONFIRM_SUPER_TICKET"},
                            {2, "TIMESLIP_CONFIRMTITLE_ULTRA", "TIMESLIP_CONFIRM_ULTRA"},
                            {12, "TIMESLIP_CONFIRMTITLE_ULTRA", "TIMESLIP_CONFIRM_ULTRA_TICKET"}};

QJTimeSlip::cHeld held() { return {QJMenuTotals::Gem(), QJMenuTotals::STTicket(), QJMenuTotals::UTTicket()}; }
}  // namespace

void QJBattleUI_TimeSlip::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    for (auto* h : {&m_Text_Title, &m_Text_Description, &m_Text_Normal, &m_Text_Super, &m_Text_SuperTicket,
                    &m_Text_Ultra, &m_Text_UltraTicket})
        QJMenuText::LocalizeLabel(h->Get());
    if (engine::Text* t = m_Text_Description.Get()) t->SetLineSpacing(1.0f);
}

void QJBattleUI_TimeSlip::StartUI() {
    GetObject()->SetActive(true);
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
    // A refused reply can set this flag without ever reaching onWaitComplete, so opening the
    // pop-up drops what an earlier attempt left behind.
    m_bRaidSmallFound = false;
}

void QJBattleUI_TimeSlip::EndUI() {
    // EndUI can run on a pop-up that is already hidden, and the back-button list is then left
    // alone.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
}

void QJBattleUI_TimeSlip::SetContent() {
    auto value = [](engine::Handle<engine::Text>& h, const char* key, const ZBBigDouble& v) {
        if (engine::Text* t = h.Get()) {
            t->SetText(ZBStringFormat::Format(QJMenuText::Get(key), ZBMath::ToCommaNumberOrAlphabetNum(v)));
            t->SetLineSpacing(1.0f);
        }
    };
    const QJTimeSlip::cHeld h = held();
    value(m_Text_Value_Normal, "TIMESLIP_NORMAL", QJTimeSlip::PigTails(QJTimeSlip::Normal));
    value(m_Text_Value_Super, "TIMESLIP_SUPER", QJTimeSlip::PigTails(QJTimeSlip::Super));
    value(m_Text_Value_Ultra, "TIMESLIP_ULTRA", QJTimeSlip::PigTails(QJTimeSlip::Ultra));
    const uint64_t st = h.ulSuperTickets, ut = h.ulUltraTickets;
    if (engine::Text* t = m_Text_SuperTicket_Count.Get())
        t->SetText(ZBStringFormat::Format(QJMenuText::Get("TIMESLIP_SUPER_Ticket"), st));
    if (engine::Text* t = m_Text_UltraTicket_Count.Get())
        t->SetText(ZBStringFormat::Format(QJMenuText::Get("TIMESLIP_ULTRA_Ticket"), ut));
    if (ZBButton* b = m_Button_Normal.Get()) b->SetButtonEnable();
    // Shows one button of the pair: with a ticket held the gem button is hidden, otherwise the gem
    // button shows and is enabled if the gems can pay. With 0 super tickets the player sees the
    // gem button, with 1 the ticket button.
    auto pair = [](engine::Handle<ZBButton>& gems, engine::Handle<ZBButton>& ticket, bool haveTicket,
                   bool canPay) {
        if (ZBButton* g = gems.Get()) {
            g->GetObject()->SetActive(!haveTicket);
            if (!haveTicket) g->SetButtonEnableDisable(canPay);
        }
        if (ZBButton* t = ticket.Get()) t->GetObject()->SetActive(haveTicket);
    };
    pair(m_Button_Super, m_Button_SuperTicket, st >= 1, QJTimeSlip::Query(QJTimeSlip::Super, h).CanDo());
    pair(m_Button_Ultra, m_Button_UltraTicket, ut >= 1, QJTimeSlip::Query(QJTimeSlip::Ultra, h).CanDo());
}

void QJBattleUI_TimeSlip::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    if (sender->Name() == "Button_Close") return EndUI();
    engine::Handle<ZBButton>* buttons[] = {&m_Button_Normal, &m_Button_Super, &m_Button_SuperTicket,
                                           &m_Button_Ultra, &m_Button_UltraTicket};
    for (size_t i = 0; i < 5; ++i) {
        ZBButton* b = buttons[i]->Get();
        if (b == nullptr || sender != b->GetObject()) continue;
        const cKind kind = kKinds[i];
        // Holdings may have changed since SetContent drew the buttons, so the means to pay are
        // checked once more before the message box opens.
        if (!QJTimeSlip::Query(kind.type, held()).CanDo()) return;
        const engine::Handle<QJBattleUI_TimeSlip> self(this);
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox(QJMenuText::Get(kind.title), QJMenuText::Get(kind.msg), [self, kind] {
                if (QJBattleUI_TimeSlip* p = self.Get()) p->sendTimeSlipPacket(kind.type);
            });
        return;
    }
}

void QJBattleUI_TimeSlip::sendTimeSlipPacket(uint32_t uiType) {
    // Kept in a member because onWaitComplete hands it to QJTimeSlip::Apply long after this call
    // has returned.
    m_uiTimeSlipType = uiType;
    if (QJGameData* gd = QJGameData::Instance) QJTimeSlip::OnRequest(*gd);
    if (QJGameMain* main = QJGameMain::Instance) main->WaitSavePacket();
    const engine::Handle<QJBattleUI_TimeSlip> self(this);
    QJNetwork* net = QJNetwork::Find();
    // Takes the same path as a failed request, so the wait begun above is ended.
    if (net == nullptr) return onTimeSlipComplete(false, QJMenuTotals::ReplyOf(nullptr));
    net->AddSendPacket_timeslip_new(
        [self](bool ok, const QJNetwork_Reply::Dict* d) {
            // A reply without data counts as a failure, whatever ok says.
            if (QJBattleUI_TimeSlip* p = self.Get())
                p->onTimeSlipComplete(ok && d != nullptr, QJMenuTotals::ReplyOf(d));
        },
        uiType);
}

// A failed request ends the wait and returns. Otherwise there are three cases: no readable success
// flag ends the wait, a refusal also passes on earned points and closes the pop-up, and consent
// starts the fade. All three then go on to the totals and counters below, so a refused slip still
// updates what the player holds.
void QJBattleUI_TimeSlip::onTimeSlipComplete(bool bSuccess, const QJMenuTotals::Dict& dictData) {
    if (!bSuccess) {
        if (QJGameMain* main = QJGameMain::Instance) main->FinishWaitSavePacket();
        return;
    }
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    auto earnPoints = [&] {
        if (net != nullptr && QJNetwork_Reply::Has(dictData, "earnPointData"))
            net->EarnPoint(&QJNetwork_Reply::GetDict(dictData, "earnPointData"));
    };
    bool success = false;
    if (!QJMenuTotals::DictBool(dictData, "success", success)) {
        if (QJGameMain* main = QJGameMain::Instance) main->FinishWaitSavePacket();
    } else if (!success) {
        if (QJGameMain* main = QJGameMain::Instance) main->FinishWaitSavePacket();
        earnPoints();
        EndUI();
    } else {
        // Consent is noted here, but Apply has to wait for onWaitComplete, when the screen is
        // white.
        if (QJGameData* gd = QJGameData::Instance) QJTimeSlip::OnConfirmed(*gd);
        if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->ChangeMenuTab(-1);
        const engine::Handle<QJBattleUI_TimeSlip> self(this);
        // To white, then the slip behind it.
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->FadeOut_All(engine::Color::White(), 1.0f, [self] {
                if (QJBattleUI_TimeSlip* p = self.Get()) p->onFadeWhiteOutComplete();
            });
        earnPoints();
        EndUI();
    }
    QJMenuTotals::ApplyTotals(dictData);
    if (net != nullptr) {
        const auto count = dictData.find("piglandcount");
        if (count != dictData.end()) net->SetZezorovCount(*count);
    }
    m_bRaidSmallFound = false;
    if (net != nullptr && QJNetwork_Reply::Has(dictData, "crackpiece_lv")) {
        net->SetCrackPiece_lv(QJNetwork_Reply::GetUInt64(dictData, "crackpiece_lv"));
        // Remembered rather than announced at once, so that the notice comes up after the slip in
        // onWaitComplete. The flag follows the presence of the key, not its value.
        m_bRaidSmallFound = true;
    }
    if (net != nullptr && QJNetwork_Reply::Has(dictData, "crackpiece_today"))
        net->SetCrackPiece_today(QJNetwork_Reply::GetUInt64(dictData, "crackpiece_today"));
    if (net != nullptr && QJNetwork_Reply::Has(dictData, "crackpiece_max_perday"))
        net->SetCrackPiece_Max_PerDay(QJNetwork_Reply::GetUInt64(dictData, "crackpiece_max_perday"));
}

// Holds the white screen for a further 1.0 before the slip is applied. The string is the name
// registered in Bind, so the two must change together.
void QJBattleUI_TimeSlip::onFadeWhiteOutComplete() { Invoke("onWaitComplete", 1.0f); }

void QJBattleUI_TimeSlip::onWaitComplete() {
    // Runs before the fade-in starts, so the change of state stays hidden behind white.
    if (QJGameData* gd = QJGameData::Instance) QJTimeSlip::Apply(*gd, m_uiTimeSlipType);
    if (QJCommonUI* common = QJCommonUI::Instance) common->FadeIn_All(engine::Color::White(), 1.0f, nullptr);
    // A new account holds one land and each slip adds one: two lands means the first slip.
    if (QJNetwork_GameData* net = QJNetwork_GameData::Instance; net != nullptr && net->piglandcount() == 2)
        if (QJAdjust* adjust = QJAdjust::Instance) adjust->TrackEvent("first_timeslip");
    if (m_bRaidSmallFound) {
        // Cleared before the notice, so that one find is announced once.
        m_bRaidSmallFound = false;
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox_Notify(QJMenuText::Get("DiscoverRaidS"),
                                          QJMenuText::Get("DiscoverRaideSDesc"));
    }
}
