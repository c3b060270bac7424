/*
 * Fills and opens one modal box and routes its answer to the caller's callbacks. The Show
 * functions prepare the texts and lead to showTwo or ShowMessageBox_OneButton, which store the
 * callbacks and finish in StartUI. A button press, the timer in Update or CancelMessageBox ends in
 * onButtonOk or onButtonCancel; these close the box through EndUI and then run the callback. EndUI
 * also opens the next queued notice. StartUI resets the background flag and the timer, so a
 * function that wants other values sets them after the box has opened.
 */
#include "app/QJUI_MessageBox.h"

#include "app/QJBackButtonManager.h"
#include "engine/Object.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork.h"
#include "tables/QJDataTableManager.h"

// The strings are separate from the C++ identifiers, so renaming a member does not rename its
// binding.
void QJUI_MessageBox::Bind(engine::Binder<QJUI_MessageBox>& b) {
    b.Field("m_Button_Back", &QJUI_MessageBox::m_Button_Back);
    b.Field("m_Text_Title", &QJUI_MessageBox::m_Text_Title);
    b.Field("m_Text_Message", &QJUI_MessageBox::m_Text_Message);
    b.Field("m_Text_Ok", &QJUI_MessageBox::m_Text_Ok);
    b.Field("m_Text_Cancel", &QJUI_MessageBox::m_Text_Cancel);
    b.Field("m_Text_Ok_OneButton", &QJUI_MessageBox::m_Text_Ok_OneButton);
    b.Field("m_GO_OneButton", &QJUI_MessageBox::m_GO_OneButton);
    b.Field("m_GO_TwoButton", &QJUI_MessageBox::m_GO_TwoButton);
    b.Field("m_ScrollRect", &QJUI_MessageBox::m_ScrollRect);
    b.Method("OnButtonClick", &QJUI_MessageBox::OnButtonClick);
}

void QJUI_MessageBox::Awake() {}

// The fallback is used only when no table manager exists, which lets the network and version boxes
// show readable text even then.
std::string QJUI_MessageBox::text(const char* key, const char* fallback) {
    if (QJDataTableManager* t = QJDataTableManager::Instance()) return t->GetText(key);
    return fallback;
}

// Here the key doubles as the fallback: without tables, the key "Quit" is shown as the word Quit.
std::string QJUI_MessageBox::label(const std::string& key) {
    if (QJDataTableManager* t = QJDataTableManager::Instance()) return t->GetText(key);
    return key;
}

namespace {
// A handle that yields null is skipped, so a box lacking one of these texts still opens.
void setText(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.Get()) text->SetText(s);
}
void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.Get()) obj->SetActive(on);
}
}  // namespace

std::string QJUI_MessageBox::TitleText() const {
    return m_Text_Title ? m_Text_Title->GetText() : std::string();
}
std::string QJUI_MessageBox::MessageText() const {
    return m_Text_Message ? m_Text_Message->GetText() : std::string();
}
// Reads which button group is switched on. EndUI leaves the groups as they are, so after closing
// this still describes the last box.
bool QJUI_MessageBox::IsTwoButton() const { return m_GO_TwoButton && m_GO_TwoButton->ActiveSelf(); }

// Sets the two flags only; it neither hides the object nor removes a back button, so it is no
// substitute for EndUI.
void QJUI_MessageBox::InitializeUI() {
    m_bIsShowing = false;
    m_bUseImageBlackButton = true;
}

void QJUI_MessageBox::StartUI() {
    // A box already on screen has its back button registered; removing it first keeps the add
    // below from registering it twice.
    if (m_bIsShowing && m_Button_Back) QJBackButtonManager::Instance().RemoveBackButton(m_Button_Back.Get());
    m_bIsShowing = true;
    // The background flag and the timer return to their defaults for each box, so a 5-second timer
    // does not carry over to the next message.
    m_bUseImageBlackButton = true;
    GetObject()->SetActive(true);
    m_fAutoOkTime = 0.0f;
    QJBackButtonManager::Instance().AddBackButton_MessageBox(m_Button_Back.Get());
}

void QJUI_MessageBox::EndUI() {
    if (m_bIsShowing && m_Button_Back) QJBackButtonManager::Instance().RemoveBackButton(m_Button_Back.Get());
    // Cleared before showNextNotify, which returns at once while the flag is set and would leave
    // the queued notices waiting.
    m_bIsShowing = false;
    // Hidden before the next notice opens, because StartUI activates this same object; in the
    // other order the new notice would be hidden.
    GetObject()->SetActive(false);
    showNextNotify();
}

// Common path of the two-button boxes. If a box is already open, its texts are overwritten and its
// callbacks are dropped without being called.
void QJUI_MessageBox::showTwo(const std::string& strTitle, const std::string& strMsg,
                              const std::string& strOk, const std::string& strCancel, MessageBoxDelegate ok,
                              MessageBoxDelegate cancel) {
    setText(m_Text_Title, strTitle);
    setText(m_Text_Message, strMsg);
    setText(m_Text_Ok, strOk);
    setText(m_Text_Cancel, strCancel);
    // One group is switched off and the other on; OnButtonClick reads these states to decide what
    // a press on the background means.
    setActive(m_GO_OneButton, false);
    setActive(m_GO_TwoButton, true);
    m_delegate_Ok = std::move(ok);
    m_delegate_Cancel = std::move(cancel);
    // The scroll view is shared by all messages, so it may still stand where the last one was
    // left.
    if (m_ScrollRect) m_ScrollRect->ScrollToTop();
    StartUI();
}

void QJUI_MessageBox::ShowMessageBox(const std::string& strTitle, const std::string& strMsg,
                                     MessageBoxDelegate ok, MessageBoxDelegate cancel) {
    const bool tables = QJDataTableManager::Instance() != nullptr;
    showTwo(strTitle, strMsg, tables ? label("Ok") : "Ok", tables ? label("Cancel") : "Cancel", std::move(ok),
            std::move(cancel));
}

void QJUI_MessageBox::ShowMessageBox2(const std::string& strTitle, const std::string& strMsg,
                                      const std::string& strOk, const std::string& strCancel,
                                      MessageBoxDelegate ok, MessageBoxDelegate cancel) {
    showTwo(strTitle, strMsg, strOk, strCancel, std::move(ok), std::move(cancel));
}

void QJUI_MessageBox::ShowMessageBox_OneButton(const std::string& strTitle, const std::string& strMsg,
                                               const std::string& strLabel, MessageBoxDelegate ok) {
    setText(m_Text_Title, strTitle);
    setText(m_Text_Message, strMsg);
    setText(m_Text_Ok_OneButton, strLabel);
    setActive(m_GO_OneButton, true);
    setActive(m_GO_TwoButton, false);
    m_delegate_Ok = std::move(ok);
    // Drops what an earlier two-button box may have left, so cancelling this box runs nothing.
    m_delegate_Cancel = nullptr;
    if (m_ScrollRect) m_ScrollRect->ScrollToTop();
    StartUI();
}

void QJUI_MessageBox::showMessageBox_OneButton(const std::string& strTitle, const std::string& strMsg,
                                               const std::string& strLabelKey, MessageBoxDelegate ok) {
    ShowMessageBox_OneButton(strTitle, strMsg, label(strLabelKey), std::move(ok));
}

void QJUI_MessageBox::ShowMessageBox_Notify(const std::string& strTitle, const std::string& strMsg) {
    ShowMessageBox_NotifyAuto(strTitle, strMsg, 0.0f);
}

// Goes through the queue even when nothing is showing, which keeps arrival order. With A on
// screen, B and C wait; closing A opens B and leaves C queued.
void QJUI_MessageBox::ShowMessageBox_NotifyAuto(const std::string& strTitle, const std::string& strMsg,
                                                float fSeconds) {
    m_queueNotify.push_back({strTitle, strMsg, fSeconds});
    if (!m_bIsShowing) showNextNotify();
}

void QJUI_MessageBox::showNextNotify() {
    if (m_bIsShowing || m_queueNotify.empty()) return;
    // Taken out of the queue before it opens, so closing this notice moves on to the following
    // one.
    cNotify next = std::move(m_queueNotify.front());
    m_queueNotify.pop_front();
    showMessageBox_OneButton(next.m_strTitle, next.m_strMsg, "Ok", nullptr);
    // Set after opening, because StartUI puts the timer to 0. A value of 0 leaves the notice up
    // until it is pressed.
    m_fAutoOkTime = next.m_fAutoOkTime;
}

void QJUI_MessageBox::ShowMessageBox_NetworkRetry_Auto(MessageBoxDelegate retry, MessageBoxDelegate quit) {
    showTwo(text("NetworkErrorTitle", "Network Error"), text("NetworkError", "Network Connection Error"),
            text("Retry", "Retry"), text("Quit", "Quit"), std::move(retry), std::move(quit));
    // Has to follow showTwo: the StartUI inside it sets the flag to true and the timer to 0, so
    // earlier assignments would be undone.
    m_bUseImageBlackButton = false;
    m_fAutoOkTime = 5.0f;
}

// Same title and message as the automatic retry box, but with no timer, so it waits for a choice.
void QJUI_MessageBox::ShowMessageBox_NetworkRetryCancel(MessageBoxDelegate retry, MessageBoxDelegate cancel) {
    showTwo(text("NetworkErrorTitle", "Network Error"), text("NetworkError", "Network Connection Error"),
            text("Retry", "Retry"), text("Cancel", "Cancel"), std::move(retry), std::move(cancel));
    m_bUseImageBlackButton = false;
}

// The button reads Quit but counts as OK: it runs the ok callback, and so does a press on the
// background, which stays enabled here.
void QJUI_MessageBox::ShowMessageBox_Network_CheckInternet(MessageBoxDelegate ok) {
    showMessageBox_OneButton(text("NetworkErrorTitle", "Network Error"),
                             text("CheckInternet", "Check Internet"), "Quit", std::move(ok));
}

// nCode fills the {0} in the table's text, so a translation has to keep that placeholder for the
// code to appear.
void QJUI_MessageBox::ShowMessageBox_Network_LoginFail(int nCode, MessageBoxDelegate ok) {
    showMessageBox_OneButton(text("NetworkErrorTitle", "Network Error"),
                             ZBStringFormat::Format(text("LoginFailed", "Login Failed ({0})"), nCode), "Quit",
                             std::move(ok));
}

// Types 1, 2 and 3 select the Google, Apple and Facebook texts; any other value, 0 included, gets
// the guest text.
void QJUI_MessageBox::ShowMessageBox_Network_LoginFail_Ok(int nLoginType, MessageBoxDelegate ok) {
    std::string msg;
    if (QJDataTableManager* t = QJDataTableManager::Instance()) {
        const char* key = nLoginType == 1   ? "LoginFailed_Google"
                          : nLoginType == 2 ? "LoginFailed_Apple"
                          : nLoginType == 3 ? "LoginFailed_FaceBook"
                                            : "LoginFailed_Guest";
        msg = t->GetText(key);
    } else {
        // Without tables the type itself is shown, negated: type 2 passes -2 to the format.
        msg = ZBStringFormat::Format("Login Failed ({0})", -nLoginType);
    }
    showMessageBox_OneButton(text("NetworkErrorTitle", "Network Error"), msg, "Ok", std::move(ok));
}

void QJUI_MessageBox::ShowMessageBox_Network_GameServerError(int nCode, MessageBoxDelegate ok) {
    showMessageBox_OneButton(text("NetworkErrorTitle", "Network Error"),
                             ZBStringFormat::Format(text("GameServerError", "GameServer Error ({0})"), nCode),
                             "Quit", std::move(ok));
    m_bUseImageBlackButton = false;
}

// Logging in again is the OK side, so the 5-second timer chooses it. Without tables the buttons
// show the bare keys Relogin and Quit.
void QJUI_MessageBox::ShowMessageBox_Network_GameServerError_Restart(int nCode, MessageBoxDelegate relogin) {
    showTwo(
        text("NetworkErrorTitle", "Network Error"),
        ZBStringFormat::Format(text("GameServerError", "GameServer Error ({0})\ntry to login again."), nCode),
        label("Relogin"), label("Quit"), std::move(relogin), [] { QJNetwork::Instance().OnOkQuit(); });
    m_bUseImageBlackButton = false;
    m_fAutoOkTime = 5.0f;
}

void QJUI_MessageBox::ShowMessageBox_Network_Error(const std::string& strText, MessageBoxDelegate ok) {
    showMessageBox_OneButton(text("NetworkErrorTitle", "Network Error"), strText, "Ok", std::move(ok));
    m_bUseImageBlackButton = false;
}

void QJUI_MessageBox::ShowMessageBox_Network_ServerMaintenance(const std::string& strText,
                                                               MessageBoxDelegate ok) {
    showMessageBox_OneButton(text("NetworkServerMaintenance", "Network Server Maintenance"), strText, "Ok",
                             std::move(ok));
    m_bUseImageBlackButton = false;
}

void QJUI_MessageBox::ShowMessageBox_DifferentClientVersion(MessageBoxDelegate go, MessageBoxDelegate quit) {
    showTwo(text("VersionTitle", "version"), text("VersionMsg", "different client version"),
            text("Go", "Go to store"), text("Quit", "Quit"), std::move(go), std::move(quit));
    m_bUseImageBlackButton = false;
}

// With tables the title is the login failure text formatted with 999; without them it is the plain
// word LoginFailed and no number.
void QJUI_MessageBox::ShowMessageBox_BannedUser(MessageBoxDelegate mail, MessageBoxDelegate quit) {
    const std::string title =
        QJDataTableManager::Instance()
            ? ZBStringFormat::Format(QJDataTableManager::Instance()->GetText("LoginFailed"), 999)
            : std::string("LoginFailed");
    showTwo(title, text("BannedUser", "banned user"), text("BanEmail", "Send EMail"), text("Quit", "Quit"),
            std::move(mail), std::move(quit));
    m_bUseImageBlackButton = false;
}

// Acts as a Cancel press. A one-button box has no cancel callback, so it closes without running
// its OK callback.
void QJUI_MessageBox::CancelMessageBox() {
    if (m_bIsShowing) onButtonCancel();
}

void QJUI_MessageBox::ChangeUseImageBlackButton(bool bUse) { m_bUseImageBlackButton = bUse; }

// The callback is moved out and both members are cleared before EndUI, because EndUI may open a
// queued notice that sets them anew. It runs last, so it finds this box already closed and may
// open another.
void QJUI_MessageBox::onButtonOk() {
    MessageBoxDelegate cb = std::move(m_delegate_Ok);
    m_delegate_Ok = nullptr;
    m_delegate_Cancel = nullptr;
    EndUI();
    if (cb) cb();
}

// Keeps the same order as onButtonOk; an empty cancel callback means the box just closes.
void QJUI_MessageBox::onButtonCancel() {
    MessageBoxDelegate cb = std::move(m_delegate_Cancel);
    m_delegate_Ok = nullptr;
    m_delegate_Cancel = nullptr;
    EndUI();
    if (cb) cb();
}

void QJUI_MessageBox::OnButtonClick(engine::Object* sender) {
    if (!sender) return;
    const std::string& name = sender->Name();
    const bool two = m_GO_TwoButton && m_GO_TwoButton->ActiveSelf();
    const bool one = m_GO_OneButton && m_GO_OneButton->ActiveSelf();
    // Image_Black stands for Cancel on a two-button box and for OK on a one-button box, but only
    // while m_bUseImageBlackButton is true. The named buttons work either way, and other names do
    // nothing.
    if (name == "Button_Cancel" || (name == "Image_Black" && m_bUseImageBlackButton && two)) {
        onButtonCancel();
    } else if (name == "Button_Ok" || (name == "Image_Black" && m_bUseImageBlackButton && one)) {
        onButtonOk();
    }
}

// Counts the timer down by dt, and a time of 0 means no timer. From 5.0 with a dt of 0.5, OK is
// pressed on the tenth update.
void QJUI_MessageBox::Update(float dt) {
    if (!m_bIsShowing || m_fAutoOkTime <= 0.0f) return;
    m_fAutoOkTime -= dt;
    if (m_fAutoOkTime <= 0.0f) {
        // Zeroed before onButtonOk, since closing may open a queued notice with its own time;
        // zeroing afterwards would cancel that timer.
        m_fAutoOkTime = 0.0f;
        onButtonOk();
    }
}
