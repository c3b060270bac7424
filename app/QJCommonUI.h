/*
 * Declares the component through which other code reaches the overlay, by the Instance pointer
 * that Awake sets and OnDestroy clears. Callers must allow for that pointer being null, and the
 * handles are filled by the names in Bind. Fades and the saver keep their progress in private
 * members that Update advances.
 */
#pragma once
// The overlay every scene carries above all other UI: the three message boxes, the wait overlay,
// the full-screen fade image, the idle screen saver of the battle screen and the holders of the
// pop-up notice viewer and the anti-macro window.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
}
class ZBButton;
class QJUI_MessageBox;
class QJUI_WaitServer;
class QJUI_PopupNotice;

class QJCommonUI : public engine::Component {
public:
    using FadeCompleteDelegate = std::function<void()>;
    using MessageBoxDelegate = std::function<void()>;

    static QJCommonUI* Instance;
    static constexpr float kScreenSaveIdleSeconds = 60.0f;

    engine::Handle<QJUI_MessageBox> m_MessageBoxUI;
    engine::Handle<QJUI_MessageBox> m_MessageBoxUI_NoPic;
    // Its m_Button_Back is the one the back key may still press during a fade or wait.
    engine::Handle<QJUI_MessageBox> m_MessageBoxUI_Network;
    engine::Handle<QJUI_WaitServer> m_WaitServerUI;
    engine::Handle<engine::Image> m_Image_Fade_All;
    engine::Handle<engine::Object> m_GO_ScreenSave;
    engine::Handle<ZBButton> m_Button_ScreenSave;
    engine::Handle<QJUI_PopupNotice> m_PopupNotice;
    engine::Handle<engine::Object> m_CheckMacroUI;

    void ShowMessageBox(const std::string& strTitle, const std::string& strMsg, MessageBoxDelegate ok,
                        MessageBoxDelegate cancel = nullptr);
    void ShowMessageBox_Notify(const std::string& strTitle, const std::string& strMsg);
    void ShowMessageBox_NotifyAuto(const std::string& strTitle, const std::string& strMsg, float fSeconds);
    void ShowMessageBox_NoPic(const std::string& strTitle, const std::string& strMsg, MessageBoxDelegate ok,
                              MessageBoxDelegate cancel);
    void ShowMessageBox_NetworkRetry_Auto(MessageBoxDelegate retry, MessageBoxDelegate cancel);
    void ShowMessageBox_NetworkRetryCancel(MessageBoxDelegate retry, MessageBoxDelegate cancel);
    void ShowMessageBox_Network_CheckInternet(MessageBoxDelegate ok);
    void ShowMessageBox_Network_LoginFail(int nCode, MessageBoxDelegate ok);
    void ShowMessageBox_Network_LoginFail_Ok(int nLoginType, MessageBoxDelegate ok);
    void ShowMessageBox_Network_GameServerError(int nCode, MessageBoxDelegate ok);
    void ShowMessageBox_Network_GameServerError_Restart(int nCode, MessageBoxDelegate ok);
    void ShowMessageBox_Network_Error(const std::string& strText, MessageBoxDelegate ok);
    void ShowMessageBox_DifferentClientVersion(MessageBoxDelegate ok, MessageBoxDelegate cancel);
    void ShowMessageBox_BannedUser(MessageBoxDelegate ok, MessageBoxDelegate cancel);
    void ShowMessageBox_Network_ServerMaintenance(const std::string& strText, MessageBoxDelegate ok);
    void CancelAllMessageBox();

    // Goes from opaque to clear; done runs at 1.1 times fSeconds, after the image is hidden.
    void FadeIn_All(const engine::Color& color, float fSeconds, FadeCompleteDelegate done);
    // Goes from clear to opaque; done runs with the image still covering the screen.
    void FadeOut_All(const engine::Color& color, float fSeconds, FadeCompleteDelegate done);
    // Covers the screen in this call, with no callback and no timing.
    void FadeOut_All_now(const engine::Color& color);
    bool IsFadeImageShown() const;

    bool IsInScreenSaveMode() const { return m_bScreenSave; }
    // Gives the countdown its full 60 seconds back without closing a running saver.
    void ResetScreenSaveTime() { m_fScreenSaveCheckTime = kScreenSaveIdleSeconds; }
    void OnScreenSaveClick();
    void OnButtonClick(engine::Object* sender);
    float ScreenSaveCheckTime() const { return m_fScreenSaveCheckTime; }

    // True during a fade, after a fade-out until the next fade-in ends, and while the wait overlay
    // shows.
    bool CannotUseBackButton() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;

    static void Bind(engine::Binder<QJCommonUI>& b);

private:
    // Reached by name through Invoke, hence bound in Bind although private.
    void onFinished_FadeIn_All();
    void onFinished_FadeOut_All();
    void startFade(const engine::Color& color, float from, float to, float seconds);
    void startScreenSave();
    void stopScreenSave();

    // Emptied before it is called, so it runs at most once per fade.
    FadeCompleteDelegate m_delegate_CompleteFadeIn_All;
    FadeCompleteDelegate m_delegate_CompleteFadeOut_All;
    bool m_bScreenSave = false;
    float m_fScreenSaveCheckTime = kScreenSaveIdleSeconds;
    // The cross-fade in progress.
    float m_fFadeFrom = 0.0f;
    float m_fFadeTo = 0.0f;
    // Elapsed time over this gives the blend; zero or less means no blend at all.
    float m_fFadeDuration = 0.0f;
    float m_fFadeElapsed = 0.0f;
    // Gates the interpolation only; the finish callbacks come from Invoke and do not depend on it.
    bool m_bFading = false;
};
