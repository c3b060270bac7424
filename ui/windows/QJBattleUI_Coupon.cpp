/*
 * Takes a typed code, sends it to the server and reports the outcome in a message box. Whether OK
 * can be pressed depends on two things, the length of the text and the lock timer, and
 * OnValueChanged is where both are weighed together. A click starts the lock, the reply starts it
 * afresh, and Update runs it down and then has the text judged again.
 */
#include "ui/windows/QJBattleUI_Coupon.h"

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Coupon);

QJBattleUI_Coupon* QJBattleUI_Coupon::Instance = nullptr;

QJBattleUI_Coupon::~QJBattleUI_Coupon() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_Coupon::Bind(engine::Binder<QJBattleUI_Coupon>& b) {
    using C = QJBattleUI_Coupon;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_InputField", &C::m_InputField);
    b.Field("m_Text_CouponTitle", &C::m_Text_CouponTitle);
    b.Field("m_Text_CouponMsg", &C::m_Text_CouponMsg);
    b.Field("m_Text_Ok", &C::m_Text_Ok);
    b.Field("m_Text_Cancel", &C::m_Text_Cancel);
    b.Field("m_Button_Ok", &C::m_Button_Ok);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_Coupon::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    // The labels are handled through pointers to their handles, and each is resolved only at the
    // moment it is localized.
    for (auto* h : {&m_Text_CouponTitle, &m_Text_CouponMsg, &m_Text_Ok, &m_Text_Cancel})
        QJMenuText::LocalizeLabel(h->Get());
}

std::string QJBattleUI_Coupon::text() const {
    const engine::InputField* f = m_InputField.Get();
    return f ? f->GetText() : std::string();
}

// Each opening starts with an empty field, but the lock timer is left alone, so closing and
// reopening does not shorten a running lock.
void QJBattleUI_Coupon::StartUI() {
    GetObject()->SetActive(true);
    m_bIsShow = true;
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
    if (engine::InputField* f = m_InputField.Get()) {
        f->SetText("");
        f->onValidateInput = &QJBattleUI_Coupon::OnValidateInput;
        // The field keeps this callback beyond the call, so it goes through a handle that yields
        // null once the window is destroyed.
        const engine::Handle<QJBattleUI_Coupon> self(this);
        f->onValueChanged = [self](const std::string& s) {
            if (QJBattleUI_Coupon* p = self.Get()) p->OnValueChanged(s);
        };
        f->ActivateInputField();
    }
    // Sets the OK button even when there is no input field; an empty text always leaves it
    // disabled.
    OnValueChanged("");
}

void QJBattleUI_Coupon::EndUI() {
    m_bIsShow = false;
    // Must be tested before the object is deactivated, otherwise the close button would stay on
    // the back-button list.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
}

void QJBattleUI_Coupon::Update(float dt) {
    // Runs only while the window is shown: a closed window keeps the rest of its lock.
    if (m_fTime_forcedisable <= 0.0f) return;
    // Counts down by frame time: from 5.0 with steps of 0.5 the lock ends on the tenth update.
    m_fTime_forcedisable -= dt;
    if (m_fTime_forcedisable <= 0.0f) {
        m_fTime_forcedisable = 0.0f;
        // Text typed during the lock could not enable OK, so the current text is judged again the
        // moment the lock ends.
        OnValueChanged(text());
    }
}

char32_t QJBattleUI_Coupon::OnValidateInput(const std::string&, int, char32_t c) {
    // Clearing bit 0x20 folds lower case onto upper case, for example 97 (a) to 65 (A). Digits and
    // the hyphen would be altered by it, so they are tested on c itself. The character is returned
    // as typed, and 0 rejects it.
    const char32_t upper = c & ~char32_t(0x20);
    if ((upper >= 65 && upper <= 90) || (c >= 48 && c <= 57) || c == 45) return c;
    return 0;
}

void QJBattleUI_Coupon::OnValueChanged(const std::string& strValue) {
    if (ZBButton* ok = m_Button_Ok.Get())
        ok->SetButtonEnableDisable(m_fTime_forcedisable <= 0.0f && strValue.size() >= 3);
}

void QJBattleUI_Coupon::forceDisableOkButton() {
    m_fTime_forcedisable = kLockSeconds;
    if (ZBButton* ok = m_Button_Ok.Get()) ok->SetButtonEnableDisable(false);
}

void QJBattleUI_Coupon::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close" || name == "Button_Cancel") return EndUI();
    if (name != "Button_Ok") return;
    const std::string code = text();
    QJNetwork* net = QJNetwork::Find();
    // Repeats the length and lock conditions of the button, so a click that arrives while OK
    // should be off sends nothing.
    if (code.size() <= 2 || net == nullptr || m_fTime_forcedisable > 0.0f) return;
    // One code at a time: OK stays locked until the answer starts the lock proper.
    forceDisableOkButton();
    const engine::Handle<QJBattleUI_Coupon> self(this);
    net->AddSendPacket_usecoupon(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_Coupon* p = self.Get()) p->onUseCouponComplet(bSuccess, pDict);
        },
        code);
}

// Several codes share one text, so for instance 1100 and 2100 read the same to the player. A code
// not listed gets the general failure text.
const char* QJBattleUI_Coupon::FailText(int64_t code) {
    switch (code) {
        case 3:
        case 1000:
        case 1010:
        case 1200:
        case 2000:
        case 2200:
            return "CouponReward_Fail_1000";
        case 99:
            return "CouponReward_Fail_99";
        case 1100:
        case 2100:
            return "CouponReward_Fail_1100";
        case 1250:
        case 2250:
            return "CouponReward_Fail_1250";
        case 1300:
            return "CouponReward_Fail_1300";
        default:
            return "CouponReward_Fail";
    }
}

void QJBattleUI_Coupon::onUseCouponComplet(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    // Restarts the full lock from the moment of the answer, whether it succeeded or not; the time
    // spent waiting does not count towards it.
    forceDisableOkButton();
    if (!bSuccess || pDict == nullptr) return;
    const QJNetwork_Reply::Dict& d = *pDict;
    const std::string title = QJMenuText::Get("CouponReward_Title");
    bool success = false;
    QJCommonUI* common = QJCommonUI::Instance;
    // Without a readable success flag the outcome is unknown, so the general failure text is shown
    // and no totals are applied.
    if (!QJMenuTotals::DictBool(d, "success", success)) {
        if (common) common->ShowMessageBox_Notify(title, QJMenuText::Get("CouponReward_Fail"));
        return;
    }
    if (!success) {
        int64_t code = -1;
        // Keeps a reply without a usable code apart from one with an unlisted code, though both
        // end in the same general text.
        const bool haveCode = QJMenuTotals::DictInt(d, "failcode", code);
        if (common)
            common->ShowMessageBox_Notify(title,
                                          QJMenuText::Get(haveCode ? FailText(code) : "CouponReward_Fail"));
        return;
    }
    QJMenuTotals::ApplyTotals(d);
    // Both amounts start at 0, so a reward missing from the reply adds no line to the message.
    int64_t gems = 0, noses = 0;
    QJMenuTotals::DictInt(d, "addedGem", gems);
    QJMenuTotals::DictInt(d, "addedPignose", noses);
    std::string msg;
    if (gems != 0) msg = ZBStringFormat::Format(QJMenuText::Get("GETGEM_MSG"), static_cast<uint64_t>(gems));
    if (noses != 0) {
        // The line break goes in only between two rewards; pig noses alone start the message
        // directly.
        if (!msg.empty()) msg += "\n";
        msg += ZBStringFormat::Format(QJMenuText::Get("GETPIGNOSE_MSG"), static_cast<uint64_t>(noses));
    }
    if (common) common->ShowMessageBox_Notify(title, msg);
    // The field is emptied only after a paid coupon, so a refused code stays in place for
    // correction.
    if (engine::InputField* f = m_InputField.Get()) f->SetText("");
    OnValueChanged("");
}
