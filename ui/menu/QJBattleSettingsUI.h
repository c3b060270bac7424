#pragma once
// The panel behind the top bar's menu button: the settings page with the seven switches of the
// settings file, and the other page with the account line, the client version, the server's game
// time and the buttons to the platform's lists, the record windows, the outside pages, the help
// mail, quitting, logging out and binding the account to the game service or the social sign-in.

#include <array>
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJLoginType.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleSettingsUI : public QJBattleUIBase {
public:
    enum class eETCSetting : int32_t { Tab_ETC = 0, Tab_Setting = 1 };
    // The one panel, set by InitializeUI; the top bars' menu buttons open it.
    static QJBattleSettingsUI* Instance;
    enum eSwitch : int32_t {
        BGM = 0,
        FX,
        BattleFX,
        EffectHigh,
        Balloon,
        EnergySave,
        ScreenSave,
        SwitchCount
    };

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Object> m_GO_ETC, m_GO_Setting;
    engine::Handle<ZBButton> m_Button_ETC, m_Button_Setting;
    engine::Handle<ZBButton> m_Button_BGM, m_Button_FX, m_Button_BattleFX, m_Button_EffectHigh,
        m_Button_Ballon, m_Button_EnergySave, m_Button_ScreenSave;
    engine::Handle<engine::Text> m_Text_BGM, m_Text_FX, m_Text_BattleFX, m_Text_EffectHigh, m_Text_Balloon,
        m_Text_EnergySave, m_Text_ScreenSave;
    engine::Handle<engine::Text> m_Text_Desc_EnergySave, m_Text_Desc_ScreenSave;
    engine::Handle<engine::Text> m_TextVer, m_Text_GameTime;
    engine::Handle<engine::Object> m_GO_ETCMenuBg, m_GO_SettingMenuBg;
    engine::Handle<ZBButton> m_Button_Achivement, m_Button_Ranking;
    engine::Handle<ZBButton> m_Button_Logout;
    engine::Handle<engine::Text> m_Text_Button_Logout;
    engine::Handle<ZBButton> m_Button_GameCenterConnected;
    engine::Handle<engine::Image> m_Image_Button_GameCenterLoginType;
    engine::Handle<engine::Text> m_Text_Button_GameCenterConnected;
    engine::Handle<ZBButton> m_Button_FaceBookConnected;
    engine::Handle<engine::Image> m_Image_Button_FaceBookLoginType;
    engine::Handle<engine::Text> m_Text_Button_FaceBookConnected;
    engine::Handle<engine::Image> m_Image_CurrentLoginType;
    // Login-type icons: entry = login type - 1 (game service, platform centre, social, guest).
    std::vector<engine::PictureAsset> m_Array_LoginType;
    engine::Handle<engine::Text> m_TextID, m_Text_GameTitle;
    engine::Handle<engine::Object> m_GO_New_MailBox, m_GO_New_Attendance;
    engine::Handle<engine::Object> m_GO_ButtonCoupon, m_GO_ButtonDebug;
    // The tutorial picture pager's object (the pager itself comes with the record windows).
    engine::Handle<engine::Object> m_UI_TutorialImages;
    engine::Handle<engine::Text> m_Text_Achivement, m_Text_Ranking, m_Text_Agreement;

    // The outside pages (web addresses; the desktop build has no service apps to hand them to).
    static constexpr const char* kFaceBookPageURL = "https://social.example.com/pig-kingdom";
    static constexpr const char* kTwitterPageURL = "https://short.example.com/pig_kingdom";
    static constexpr const char* kNaverCafePageURL = "https://community.example.com/pig-kingdom";
    static constexpr const char* kAgreementPageURL = "https://www.example.com/pig-kingdom/privacy";

    ~QJBattleSettingsUI() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void Update(float dt) override;
    void OnButtonClick(engine::Object* sender);
    eETCSetting Page() const { return m_tabEtcSetting; }
    // Badges: today's attendance can be claimed; mail waits.
    void CheckNewAttendance();
    void CheckNewMails();
    // The "mailto:" link of the help mail, or empty when the support address is not one plain
    // address. The account is named without the guest credential.
    static std::string BuildHelpMail();
    // How the help mail names the account: the platform id, or only "Guest" for a guest.
    static std::string AccountLabel();
    bool IsConnectingAccount() const { return m_bConnecting; }

    static void Bind(engine::Binder<QJBattleSettingsUI>& b);

private:
    void changeTabETCSetting(eETCSetting tab);
    void setToggleButtons();
    void setZezorovTime();
    void setValues();
    void setLoginTypeIcon(engine::Image* image, int nEntry);
    void openGameServiceList(bool bAchievements);
    void onLogOut();
    void connectAccount(eLoginType nLoginType, const char* connectingKey);
    void onConnectSignedIn(eLoginType nLoginType);
    void onReceiveConnectAccount(eLoginType nLoginType, bool bSuccess, const QJNetwork_Reply::Dict& dictData);
    void cancelConnectUI();
    static bool inParallelMode();

    eETCSetting m_tabEtcSetting = eETCSetting::Tab_ETC;
    eLoginType m_lastClickedConnectLoginType = eLoginType::None;
    bool m_bConnecting = false;
    bool m_bChanged = false;
    float m_fTimeTick = 0;
};
