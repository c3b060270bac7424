#pragma once
// Directs the title scene: settings and tables loaded, the network object made, the splash logos,
// the title picture with its music, then a tap that logs in with the stored account type or lets
// the player pick one; a new account is made with a nickname. After login it loads the game
// scene. Left alone after a failed login it plays an attract cutscene.

#include <cstdint>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine
class ZBButton;
class QJStandaloneEventManager;
class QJUI_Nickname;

class QJTitle : public engine::Component {
public:
    static QJTitle* Instance;
    static constexpr const char* kGameScene = "Scene_01_Castle";
    static constexpr float kAttractSeconds = 30.0f;

    engine::Handle<engine::RawImage> m_RawImage_Title;
    engine::Handle<engine::Object> m_GO_TitleUI;
    engine::Handle<engine::Object> m_GO_Play;
    engine::Handle<engine::Text> m_Text_Loading;
    engine::Handle<engine::Text> m_Text_Version;
    engine::Handle<QJStandaloneEventManager> m_EventManager;
    engine::Handle<engine::Object> m_GO_LoginType;
    engine::Handle<ZBButton> m_Button_CloseLoginType;
    engine::Handle<ZBButton> m_Button_GameCenter;
    engine::Handle<engine::Image> m_Image_GameCenter;
    engine::Handle<engine::Text> m_Text_GameCenter;
    engine::Handle<ZBButton> m_Button_FaceBook;
    engine::Handle<ZBButton> m_Button_Guest;
    engine::Handle<engine::Object> m_GO_CurrentLogin;
    engine::Handle<engine::Image> m_Image_CurrentLoginType;
    std::vector<engine::PictureAsset> m_Array_LoginType;
    engine::Handle<ZBButton> m_Button_Logout;
    engine::Handle<engine::Object> m_GO_CI;
    engine::Handle<engine::Image> m_Image_CI_BG;
    engine::Handle<engine::RawImage> m_RawImage_CI;
    engine::Handle<engine::Image> m_Image_CI_Fade;
    engine::Handle<engine::Object> m_GO_TestServerLogin;
    engine::Handle<engine::Object> m_GO_TestServer;
    engine::Handle<QJUI_Nickname> m_UI_Nickname;

    void OnButtonClick(engine::Object* sender);
    void EndStandaloneEvent();
    void ShowExitGameMessageBox();
    void ForceQuit();

    bool IsPulsing() const { return m_bPulse; }
    bool IsLoginTypeWindowOpen() const;
    float AttractCountdown() const { return m_fWaitTimeForIntro; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update(float dt) override;
    static void Bind(engine::Binder<QJTitle>& b);

private:
    void Start1();
    void showCI_step1();
    void showCI_step2();
    void showCI_step3();
    void startShowTitle();
    void startAttract();
    void setCurrentLoginType();
    void openLoginType();
    void closeLoginType();
    void chooseAndLogin(int nLoginType);
    void doLogin();
    void onFinishedLogin(int nError);
    void makeNickname();
    void showPlayButtonAgain();
    void doLogout();
    void startCoverFade(float from, float to);

    bool m_bPulse = false;
    float m_fPulseTime = 0.0f;
    float m_fWaitTimeForIntro = 0.0f;
    int m_nCurrentIndex_CI = 0;
    float m_fCoverFrom = 0.0f;
    float m_fCoverTo = 0.0f;
    float m_fCoverElapsed = -1.0f;
    float m_fLoadingElapsed = -1.0f;
    bool m_bInAttract = false;
};
