/*
 * Offers ready-made questions, notices and network error boxes that share one set of texts,
 * callbacks and flags. A Show call returns at once; the answer comes later, through OnButtonClick,
 * Update or CancelMessageBox. Only the Notify functions wait their turn: the other Show functions
 * take over the box even while a message is up.
 */
#pragma once
// The modal message box: a title, a scrollable message and one button or two. One message shows at
// a time; one-button notices that arrive meanwhile wait in a queue; a box can press OK by itself
// after a delay; while it shows, its back button is the top of the back-key stack.

#include <deque>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Text;
class ScrollView;
}  // namespace engine
class ZBButton;

class QJUI_MessageBox : public engine::Component {
public:
    using MessageBoxDelegate = std::function<void()>;

    // One waiting notice. It carries no callback, so pressing its OK only closes it.
    struct cNotify {
        std::string m_strTitle;
        std::string m_strMsg;
        // Seconds until OK is pressed by itself; 0 means no timer.
        float m_fAutoOkTime = 0.0f;
    };

    // Scene data.
    engine::Handle<ZBButton> m_Button_Back;
    engine::Handle<engine::Text> m_Text_Title;
    engine::Handle<engine::Text> m_Text_Message;
    engine::Handle<engine::Text> m_Text_Ok;
    engine::Handle<engine::Text> m_Text_Cancel;
    engine::Handle<engine::Text> m_Text_Ok_OneButton;
    engine::Handle<engine::Object> m_GO_OneButton;
    engine::Handle<engine::Object> m_GO_TwoButton;
    engine::Handle<engine::ScrollView> m_ScrollRect;

    void InitializeUI();
    void StartUI();
    // Closes the box without running either callback, then opens the next queued notice if there
    // is one.
    void EndUI();

    // Either callback may be empty; the matching press then only closes the box.
    void ShowMessageBox(const std::string& strTitle, const std::string& strMsg, MessageBoxDelegate ok,
                        MessageBoxDelegate cancel);
    void ShowMessageBox2(const std::string& strTitle, const std::string& strMsg, const std::string& strOk,
                         const std::string& strCancel, MessageBoxDelegate ok, MessageBoxDelegate cancel);
    void ShowMessageBox_OneButton(const std::string& strTitle, const std::string& strMsg,
                                  const std::string& strLabel, MessageBoxDelegate ok);
    void ShowMessageBox_Notify(const std::string& strTitle, const std::string& strMsg);
    void ShowMessageBox_NotifyAuto(const std::string& strTitle, const std::string& strMsg, float fSeconds);

    // Retry is the OK side, so it is what the timer picks.
    void ShowMessageBox_NetworkRetry_Auto(MessageBoxDelegate retry, MessageBoxDelegate quit);
    void ShowMessageBox_NetworkRetryCancel(MessageBoxDelegate retry, MessageBoxDelegate cancel);
    void ShowMessageBox_Network_CheckInternet(MessageBoxDelegate ok);
    void ShowMessageBox_Network_LoginFail(int nCode, MessageBoxDelegate ok);
    // nLoginType selects the message; it is not an error code.
    void ShowMessageBox_Network_LoginFail_Ok(int nLoginType, MessageBoxDelegate ok);
    void ShowMessageBox_Network_GameServerError(int nCode, MessageBoxDelegate ok);
    // Its Quit is always the request layer's quit.
    void ShowMessageBox_Network_GameServerError_Restart(int nCode, MessageBoxDelegate relogin);
    void ShowMessageBox_Network_Error(const std::string& strText, MessageBoxDelegate ok);
    void ShowMessageBox_Network_ServerMaintenance(const std::string& strText, MessageBoxDelegate ok);
    void ShowMessageBox_DifferentClientVersion(MessageBoxDelegate go, MessageBoxDelegate quit);
    void ShowMessageBox_BannedUser(MessageBoxDelegate mail, MessageBoxDelegate quit);

    void CancelMessageBox();
    // Lasts for the open box only, since opening a box sets the flag back to true.
    void ChangeUseImageBlackButton(bool bUse);
    void OnButtonClick(engine::Object* sender);

    bool IsShowing() const { return m_bIsShowing; }
    bool IsTwoButton() const;
    // When a box is closed by hand the remaining time stays here until the next one opens, so
    // check IsShowing first.
    float AutoOkTime() const { return m_fAutoOkTime; }
    // The notice on screen is not counted, as it has already left the queue.
    size_t QueuedNotices() const { return m_queueNotify.size(); }
    std::string TitleText() const;
    std::string MessageText() const;

    void Awake() override;
    void Update(float dt) override;

    static void Bind(engine::Binder<QJUI_MessageBox>& b);

private:
    void showMessageBox_OneButton(const std::string& strTitle, const std::string& strMsg,
                                  const std::string& strLabelKey, MessageBoxDelegate ok);
    void showTwo(const std::string& strTitle, const std::string& strMsg, const std::string& strOk,
                 const std::string& strCancel, MessageBoxDelegate ok, MessageBoxDelegate cancel);
    void showNextNotify();
    void onButtonOk();
    void onButtonCancel();
    static std::string text(const char* key, const char* fallback);
    static std::string label(const std::string& key);

    // Both callbacks are cleared on a press, whichever of the two is run.
    MessageBoxDelegate m_delegate_Ok;
    MessageBoxDelegate m_delegate_Cancel;
    float m_fAutoOkTime = 0.0f;
    // Oldest notice at the front.
    std::deque<cNotify> m_queueNotify;
    // Also tells StartUI and EndUI whether the back button is registered, so it has to change
    // together with that registration.
    bool m_bIsShowing = false;
    // When false, a press on Image_Black is ignored.
    bool m_bUseImageBlackButton = true;
};
