/*
 * Routes overlay requests to the widgets the scene bound to its handles. Message-box calls forward
 * to one of three boxes, fades set up values that Update interpolates and finish through a named
 * Invoke, and the screen saver is a countdown in Update that changes the frame rate and the back
 * button stack. Awake publishes Instance and turns the fade image on; Start initialises the boxes
 * and hides them. The fade image and the wait overlay together decide whether the back key is
 * blocked.
 */
#include "app/QJCommonUI.h"

#include "app/QJBackButtonManager.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJUI_MessageBox.h"
#include "app/QJUI_PopupNotice.h"
#include "app/QJUI_WaitServer.h"
#include "engine/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenFade.h"
#include "framework/ZBButton.h"

QJCommonUI* QJCommonUI::Instance = nullptr;

void QJCommonUI::Bind(engine::Binder<QJCommonUI>& b) {
    b.Field("m_MessageBoxUI", &QJCommonUI::m_MessageBoxUI);
    b.Field("m_MessageBoxUI_NoPic", &QJCommonUI::m_MessageBoxUI_NoPic);
    b.Field("m_MessageBoxUI_Network", &QJCommonUI::m_MessageBoxUI_Network);
    b.Field("m_WaitServerUI", &QJCommonUI::m_WaitServerUI);
    b.Field("m_Image_Fade_All", &QJCommonUI::m_Image_Fade_All);
    b.Field("m_GO_ScreenSave", &QJCommonUI::m_GO_ScreenSave);
    b.Field("m_Button_ScreenSave", &QJCommonUI::m_Button_ScreenSave);
    b.Field("m_PopupNotice", &QJCommonUI::m_PopupNotice);
    b.Field("m_CheckMacroUI", &QJCommonUI::m_CheckMacroUI);
    // FadeIn_All and FadeOut_All pass these names to Invoke as strings, so the two must stay the
    // same.
    b.Method("onFinished_FadeIn_All", &QJCommonUI::onFinished_FadeIn_All);
    b.Method("onFinished_FadeOut_All", &QJCommonUI::onFinished_FadeOut_All);
    b.Method("OnScreenSaveClick", &QJCommonUI::OnScreenSaveClick);
    b.Method("OnButtonClick", &QJCommonUI::OnButtonClick);
}

void QJCommonUI::OnButtonClick(engine::Object* sender) {
    if (sender && m_Button_ScreenSave && sender == m_Button_ScreenSave->GetObject()) OnScreenSaveClick();
}

void QJCommonUI::Awake() {
    Instance = this;
    if (m_Image_Fade_All) {
        engine::ScreenFade::Mark(m_Image_Fade_All.Get());
        // Shown from the start, so the back key stays blocked until a fade-in has finished.
        m_Image_Fade_All->GetObject()->SetActive(true);
    }
    // Puts the saver into its off state whatever the scene saved.
    stopScreenSave();
}

void QJCommonUI::Start() {
    for (auto* box : {m_MessageBoxUI_NoPic.Get(), m_MessageBoxUI.Get(), m_MessageBoxUI_Network.Get()}) {
        // An unbound box is skipped; the others are initialised first and only then hidden.
        if (!box) continue;
        box->InitializeUI();
        box->GetObject()->SetActive(false);
    }
    if (m_WaitServerUI) m_WaitServerUI->HideWaitServer();
    if (m_PopupNotice) m_PopupNotice->InitializeUI();
    QJShellMenuHooks::Get().InitializeCheckMacroUI();
}

void QJCommonUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// --- message boxes --------------------------------------------------------------------------

#define QJ_BOX(field) \
    if (QJUI_MessageBox* box = field.Get()) box

// QJ_BOX expands to a null-checked if around the call. When the handle holds no box the request is
// dropped: nothing is shown and neither callback runs.
void QJCommonUI::ShowMessageBox(const std::string& t, const std::string& m, MessageBoxDelegate ok,
                                MessageBoxDelegate cancel) {
    QJ_BOX(m_MessageBoxUI)->ShowMessageBox(t, m, std::move(ok), std::move(cancel));
}
void QJCommonUI::ShowMessageBox_Notify(const std::string& t, const std::string& m) {
    QJ_BOX(m_MessageBoxUI)->ShowMessageBox_Notify(t, m);
}
void QJCommonUI::ShowMessageBox_NotifyAuto(const std::string& t, const std::string& m, float s) {
    QJ_BOX(m_MessageBoxUI)->ShowMessageBox_NotifyAuto(t, m, s);
}
void QJCommonUI::ShowMessageBox_NoPic(const std::string& t, const std::string& m, MessageBoxDelegate ok,
                                      MessageBoxDelegate cancel) {
    QJ_BOX(m_MessageBoxUI_NoPic)->ShowMessageBox(t, m, std::move(ok), std::move(cancel));
}
// Network prompts use their own box, the one whose back button still answers the back key while a
// fade or the wait overlay blocks the rest.
void QJCommonUI::ShowMessageBox_NetworkRetry_Auto(MessageBoxDelegate retry, MessageBoxDelegate cancel) {
    QJ_BOX(m_MessageBoxUI_Network)->ShowMessageBox_NetworkRetry_Auto(std::move(retry), std::move(cancel));
}
void QJCommonUI::ShowMessageBox_NetworkRetryCancel(MessageBoxDelegate retry, MessageBoxDelegate cancel) {
    QJ_BOX(m_MessageBoxUI_Network)->ShowMessageBox_NetworkRetryCancel(std::move(retry), std::move(cancel));
}
void QJCommonUI::ShowMessageBox_Network_CheckInternet(MessageBoxDelegate ok) {
    QJ_BOX(m_MessageBoxUI_Network)->ShowMessageBox_Network_CheckInternet(std::move(ok));
}
void QJCommonUI::ShowMessageBox_Network_LoginFail(int code, MessageBoxDelegate ok) {
    QJ_BOX(m_MessageBoxUI_Network)->ShowMessageBox_Network_LoginFail(code, std::move(ok));
}
void QJCommonUI::ShowMessageBox_Network_LoginFail_Ok(int loginType, MessageBoxDelegate ok) {
    QJ_BOX(m_MessageBoxUI_Network)->ShowMessageBox_Network_LoginFail_Ok(loginType, std::move(ok));
}
void QJCommonUI::ShowMessageBox_Network_GameServerError(int code, MessageBoxDelegate ok) {
    QJ_BOX(m_MessageBoxUI_Network)->ShowMessageBox_Network_GameServerError(code, std::move(ok));
}
void QJCommonUI::ShowMessageBox_Network_GameServerError_Restart(int code, MessageBoxDelegate ok) {
    QJ_BOX(m_MessageBoxUI_Network)->ShowMessageBox_Network_GameServerError_Restart(code, std::move(ok));
}
void QJCommonUI::ShowMessageBox_Network_Error(const std::string& text, MessageBoxDelegate ok) {
    QJ_BOX(m_MessageBoxUI_Network)->ShowMessageBox_Network_Error(text, std::move(ok));
}
void QJCommonUI::ShowMessageBox_DifferentClientVersion(MessageBoxDelegate ok, MessageBoxDelegate cancel) {
    QJ_BOX(m_MessageBoxUI_Network)->ShowMessageBox_DifferentClientVersion(std::move(ok), std::move(cancel));
}
void QJCommonUI::ShowMessageBox_BannedUser(MessageBoxDelegate ok, MessageBoxDelegate cancel) {
    QJ_BOX(m_MessageBoxUI_Network)->ShowMessageBox_BannedUser(std::move(ok), std::move(cancel));
}
void QJCommonUI::ShowMessageBox_Network_ServerMaintenance(const std::string& text, MessageBoxDelegate ok) {
    QJ_BOX(m_MessageBoxUI_Network)->ShowMessageBox_Network_ServerMaintenance(text, std::move(ok));
}

#undef QJ_BOX

void QJCommonUI::CancelAllMessageBox() {
    if (QJUI_MessageBox* box = m_MessageBoxUI.Get(); box && box->IsShowing()) box->CancelMessageBox();
    if (QJUI_MessageBox* box = m_MessageBoxUI_Network.Get(); box && box->IsShowing()) box->CancelMessageBox();
}

// --- fades ----------------------------------------------------------------------------------

void QJCommonUI::startFade(const engine::Color& color, float from, float to, float seconds) {
    // Without an image the fade is skipped, but FadeIn_All and FadeOut_All still schedule their
    // finish, so the caller's callback runs.
    engine::Image* image = m_Image_Fade_All.Get();
    if (!image) return;
    image->GetObject()->SetActive(true);
    engine::Color c = color;
    c.a = from;
    image->SetColor(c);
    m_fFadeFrom = from;
    m_fFadeTo = to;
    m_fFadeDuration = seconds;
    m_fFadeElapsed = 0.0f;
    // A duration of zero or less skips the interpolation and sets the end alpha at once.
    m_bFading = seconds > 0.0f;
    if (!m_bFading) image->SetAlpha(to);
}

void QJCommonUI::FadeIn_All(const engine::Color& color, float fSeconds, FadeCompleteDelegate done) {
    m_delegate_CompleteFadeIn_All = std::move(done);
    startFade(color, 1.0f, 0.0f, fSeconds);
    // The extra tenth lets Update reach the end alpha before the image is hidden: a 2 second fade
    // finishes at 2.2 seconds.
    Invoke("onFinished_FadeIn_All", fSeconds * 1.1f);
}

void QJCommonUI::FadeOut_All(const engine::Color& color, float fSeconds, FadeCompleteDelegate done) {
    m_delegate_CompleteFadeOut_All = std::move(done);
    startFade(color, 0.0f, 1.0f, fSeconds);
    Invoke("onFinished_FadeOut_All", fSeconds * 1.1f);
}

void QJCommonUI::FadeOut_All_now(const engine::Color& color) {
    // Stops a running interpolation, which would otherwise overwrite the opaque alpha on the next
    // Update.
    m_bFading = false;
    if (engine::Image* image = m_Image_Fade_All.Get()) {
        image->GetObject()->SetActive(true);
        engine::Color c = color;
        c.a = 1.0f;
        image->SetColor(c);
    }
}

void QJCommonUI::onFinished_FadeIn_All() {
    m_bFading = false;
    // Hidden before the callback runs, because a callback that starts a new fade turns the image
    // on again.
    if (engine::Image* image = m_Image_Fade_All.Get()) image->GetObject()->SetActive(false);
    // Taken out and cleared first, so a new fade started inside the callback keeps its own
    // delegate.
    FadeCompleteDelegate cb = std::move(m_delegate_CompleteFadeIn_All);
    m_delegate_CompleteFadeIn_All = nullptr;
    if (cb) cb();
}

void QJCommonUI::onFinished_FadeOut_All() {
    // The image stays active and opaque here, so the screen remains covered and the back key
    // blocked until a fade-in finishes.
    FadeCompleteDelegate cb = std::move(m_delegate_CompleteFadeOut_All);
    m_delegate_CompleteFadeOut_All = nullptr;
    if (cb) cb();
}

bool QJCommonUI::IsFadeImageShown() const {
    return m_Image_Fade_All && m_Image_Fade_All->GetObject()->ActiveSelf();
}

bool QJCommonUI::CannotUseBackButton() const {
    return IsFadeImageShown() || (m_WaitServerUI && m_WaitServerUI->IsShowing());
}

// --- screen saver ---------------------------------------------------------------------------

void QJCommonUI::startScreenSave() {
    // Leaves everything unchanged unless the saver object exists and the game config has the
    // option on.
    if (!m_GO_ScreenSave || !QJGameConfig::Instance || !QJGameConfig::Instance->IsScreenSave()) return;
    m_GO_ScreenSave->SetActive(true);
    m_bScreenSave = true;
    m_fScreenSaveCheckTime = kScreenSaveIdleSeconds;
    engine::Screen::SetTargetFrameRate(10);
    QJBackButtonManager::Instance().AddBackButton(m_Button_ScreenSave.Get());
}

void QJCommonUI::stopScreenSave() {
    if (m_GO_ScreenSave) {
        m_GO_ScreenSave->SetActive(false);
        // Also reached when the saver was never started; removing a button that is not on the
        // stack changes nothing.
        if (m_Button_ScreenSave) QJBackButtonManager::Instance().RemoveBackButton(m_Button_ScreenSave.Get());
    }
    m_bScreenSave = false;
    m_fScreenSaveCheckTime = kScreenSaveIdleSeconds;
    if (QJGameConfig::Instance) QJGameConfig::Instance->SetTargetFrameRate();
}

void QJCommonUI::OnScreenSaveClick() { stopScreenSave(); }

// The flag is ignored: either value ends the saver and restarts the 60 second countdown.
void QJCommonUI::OnApplicationPause(bool) { stopScreenSave(); }

void QJCommonUI::Update(float dt) {
    if (m_bFading) {
        m_fFadeElapsed += dt;
        // Clamped to 1, so a long frame cannot overshoot: 0.5 of 2 seconds gives t 0.25 and, from
        // 1 to 0, alpha 0.75.
        const float t = m_fFadeElapsed >= m_fFadeDuration ? 1.0f : m_fFadeElapsed / m_fFadeDuration;
        if (engine::Image* image = m_Image_Fade_All.Get())
            image->SetAlpha(m_fFadeFrom + (m_fFadeTo - m_fFadeFrom) * t);
        if (t >= 1.0f) m_bFading = false;
    }

    // While the saver is up the countdown rests at its full value.
    if (!m_GO_ScreenSave || m_bScreenSave) return;
    if (!QJGameConfig::Instance || !QJGameConfig::Instance->IsScreenSave()) return;
    // Outside battle the countdown is frozen, not reset: with 20 seconds left, it goes on from 20
    // in the next battle unless something resets it.
    if (!QJGameMain::Instance || QJGameMain::Instance->GameMode() != eGameMode::Battle) return;
    if (engine::Input::TouchCount() > 0) {
        m_fScreenSaveCheckTime = kScreenSaveIdleSeconds;
        return;
    }
    m_fScreenSaveCheckTime -= dt;
    if (m_fScreenSaveCheckTime < 0.0f) startScreenSave();
}
