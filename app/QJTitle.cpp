/*
 * Carries the title scene from the first frame to the game scene as a chain of short steps, each
 * of which starts the next by a timed Invoke, a fade callback or a button press. The splash steps
 * repeat until their list is used up, then the play object appears and OnButtonClick takes over. A
 * login request is answered in onFinishedLogin, which loads the game scene, asks for a nickname
 * and sends again, or falls back to showPlayButtonAgain. Update drives the fades, the pulse and
 * the attract countdown from float timers, and the account type is read from QJGameConfig at each
 * decision, so it has to be stored before a login starts.
 */
#include "app/QJTitle.h"

#include "app/HWLCanvasScaler.h"
#include "app/HWLVersion.h"
#include "app/QJAdjust.h"
#include "app/QJAds.h"
#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "app/QJFaceBook.h"
#include "app/QJGameConfig.h"
#include "app/QJGameService.h"
#include "app/QJSoundManager.h"
#include "app/QJUI_MessageBox.h"
#include "app/QJUI_Nickname.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/QJStandaloneEventManager.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"

QJTitle* QJTitle::Instance = nullptr;

namespace {
const engine::Color kBlack(0, 0, 0, 1);
using eLoginType = eLoginType;

// Without a table manager the key itself is returned, so a label shows its key instead of staying
// empty.
std::string text(const char* key) {
    QJDataTableManager* t = QJDataTableManager::Instance();
    return t ? t->GetText(key) : std::string(key);
}

// An empty handle is passed over, which lets the callers switch scene parts that may not be
// assigned.
void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.Get()) obj->SetActive(on);
}
}  // namespace

void QJTitle::Bind(engine::Binder<QJTitle>& b) {
    b.Field("m_RawImage_Title", &QJTitle::m_RawImage_Title);
    b.Field("m_GO_TitleUI", &QJTitle::m_GO_TitleUI);
    b.Field("m_GO_Play", &QJTitle::m_GO_Play);
    b.Field("m_Text_Loading", &QJTitle::m_Text_Loading);
    b.Field("m_Text_Version", &QJTitle::m_Text_Version);
    b.Field("m_EventManager", &QJTitle::m_EventManager);
    b.Field("m_GO_LoginType", &QJTitle::m_GO_LoginType);
    b.Field("m_Button_CloseLoginType", &QJTitle::m_Button_CloseLoginType);
    b.Field("m_Button_GameCenter", &QJTitle::m_Button_GameCenter);
    b.Field("m_Image_GameCenter", &QJTitle::m_Image_GameCenter);
    b.Field("m_Text_GameCenter", &QJTitle::m_Text_GameCenter);
    b.Field("m_Button_FaceBook", &QJTitle::m_Button_FaceBook);
    b.Field("m_Button_Guest", &QJTitle::m_Button_Guest);
    b.Field("m_GO_CurrentLogin", &QJTitle::m_GO_CurrentLogin);
    b.Field("m_Image_CurrentLoginType", &QJTitle::m_Image_CurrentLoginType);
    b.Field("m_Array_LoginType", &QJTitle::m_Array_LoginType);
    b.Field("m_Button_Logout", &QJTitle::m_Button_Logout);
    b.Field("m_GO_CI", &QJTitle::m_GO_CI);
    b.Field("m_Image_CI_BG", &QJTitle::m_Image_CI_BG);
    b.Field("m_RawImage_CI", &QJTitle::m_RawImage_CI);
    b.Field("m_Image_CI_Fade", &QJTitle::m_Image_CI_Fade);
    b.Field("m_GO_TestServerLogin", &QJTitle::m_GO_TestServerLogin);
    b.Field("m_GO_TestServer", &QJTitle::m_GO_TestServer);
    b.Field("m_UI_Nickname", &QJTitle::m_UI_Nickname);
    // The names bound from here on must match the strings given to Invoke letter for letter,
    // because the splash chain names its next step by string.
    b.Method("OnButtonClick", &QJTitle::OnButtonClick);
    b.Method("Start1", &QJTitle::Start1);
    b.Method("showCI_step1", &QJTitle::showCI_step1);
    b.Method("showCI_step2", &QJTitle::showCI_step2);
    b.Method("showCI_step3", &QJTitle::showCI_step3);
}

void QJTitle::Awake() {
    // A second copy removes its own object and leaves before it touches Instance or any global
    // setting. Start and Update test Instance again, so such a copy stays idle even if they are
    // still called on it.
    if (Instance) {
        GetWorld()->Destroy(GetObject());
        return;
    }
    Instance = this;
    engine::Screen::SetNeverSleep(true);
    engine::Input::SetMultiTouch(false);
    // The config has to exist before setCurrentLoginType at the end of this method; without it the
    // stored account type would read as None and its picture would stay hidden.
    if (!QJGameConfig::Instance) QJGameConfig::GetOrCreate();
    QJDataTableManager::LoadDataTableScene();
    setActive(m_GO_TestServerLogin, false);
    setActive(m_GO_TestServer, false);
    setActive(m_GO_Play, false);
    if (m_Text_Loading) m_Text_Loading->GetObject()->SetActive(false);
    setActive(m_GO_LoginType, false);
    if (m_Image_GameCenter && !m_Array_LoginType.empty()) m_Image_GameCenter->SetSprite(m_Array_LoginType[0]);
    setCurrentLoginType();
}

void QJTitle::OnDestroy() {
    // The test keeps a rejected second copy from clearing the pointer to the live one.
    if (Instance == this) Instance = nullptr;
}

void QJTitle::Start() {
    if (Instance != this) return;
    HWLCanvasScaler::ChangeCanvasScalers();
    if (m_Image_GameCenter && !m_Array_LoginType.empty()) m_Image_GameCenter->SetSprite(m_Array_LoginType[0]);
    if (m_Text_GameCenter) m_Text_GameCenter->SetText(text("LoginType_Google"));
    // The rest of the setup waits for Start1, so the work below is not done inside Start itself.
    Invoke("Start1", 0.01f);
}

void QJTitle::Start1() {
    if (m_EventManager) m_EventManager->InitializeManager();
    if (engine::RawImage* title = m_RawImage_Title.Get()) {
        title->SetTexture(
            GetWorld()->GetResources().LoadPicture(QJGameOnOff::Instance().StringTitleTexture()));
        engine::Object* parent = title->GetObject()->Parent();
        // The picture is made a square with the parent's height as its side: a parent 1600 high
        // gives 1600 by 1600. A missing parent or a height of zero or less falls back to 1280.
        float h = parent && parent->Rect().sizeDelta.y > 0.0f ? parent->Rect().sizeDelta.y : 1280.0f;
        title->GetObject()->Rect().sizeDelta = {h, h};
    }
    setActive(m_GO_Play, false);
    if (m_Text_Loading) m_Text_Loading->GetObject()->SetActive(false);
    if (m_Text_Version) m_Text_Version->SetText(std::string("Version ") + HWLVersion::Version);
    QJNetwork::Instance().InitializeNetwork();
    // The platform glue lives on the kept network object.
    QJGameService::GetOrCreate();
    QJFaceBook::GetOrCreate();
    QJAds::GetOrCreate();
    engine::World::Current()->GetOrCreatePersistent<QJAdjust>("QJNetwork");
    QJBackButtonManager::Instance();
    // The index is reset before the first splash step, which reads it to choose the logo.
    m_nCurrentIndex_CI = 0;
    Invoke("showCI_step1", 0.2f);
}

// Setting the elapsed time to zero arms the fade in Update, and a fade still running is replaced.
// The start alpha is written at once so that no frame shows the cover at its old value.
void QJTitle::startCoverFade(float from, float to) {
    m_fCoverFrom = from;
    m_fCoverTo = to;
    m_fCoverElapsed = 0.0f;
    if (m_Image_CI_Fade) m_Image_CI_Fade->SetAlpha(from);
}

// Shows the logo at the current index, or goes on to the title when the index has passed the end;
// an empty list therefore leads straight to the title. The cover takes 0.5 of the 1.5 seconds to
// clear, which leaves the logo in full view for about one second.
void QJTitle::showCI_step1() {
    const auto& list = QJGameOnOff::Instance().ListCI();
    if (m_nCurrentIndex_CI >= static_cast<int>(list.size())) {
        setActive(m_GO_CI, false);
        startShowTitle();
        return;
    }
    const QJGameOnOff::cCI& ci = list[m_nCurrentIndex_CI];
    setActive(m_GO_CI, true);
    if (m_Image_CI_BG) m_Image_CI_BG->SetColor(ci.m_colorCI);
    if (engine::RawImage* logo = m_RawImage_CI.Get()) {
        logo->SetTexture(GetWorld()->GetResources().LoadPicture(ci.m_strCI));
        logo->GetObject()->Rect().sizeDelta = ci.m_vSize;
    }
    startCoverFade(1.0f, 0.0f);
    Invoke("showCI_step2", 1.5f);
}

void QJTitle::showCI_step2() {
    // The cover closes in half a second and stays opaque for the other half of the delay, so the
    // logo is swapped out of sight.
    startCoverFade(0.0f, 1.0f);
    Invoke("showCI_step3", 1.0f);
}

void QJTitle::showCI_step3() {
    // The next step is called directly, not through Invoke: it starts with the cover at full
    // alpha, so the change from one logo to the next has no gap.
    ++m_nCurrentIndex_CI;
    showCI_step1();
}

// Entered after the last splash and again after the attract cutscene. Zeroing the wait keeps the
// attract countdown off here; showPlayButtonAgain is what arms it.
void QJTitle::startShowTitle() {
    m_fWaitTimeForIntro = 0.0f;
    QJSoundManager::Instance().PlayBGM(2);
    setActive(m_GO_TitleUI, true);
    setActive(m_GO_Play, false);
    // The start button ignores presses until m_bPulse is set, so it becomes usable together with
    // the play object. With the common UI this is left to the fade's callback, and without it it
    // runs at once.
    auto showPlay = [this] {
        setActive(m_GO_Play, true);
        m_bPulse = true;
        m_fPulseTime = 0.0f;
    };
    if (QJCommonUI* c = QJCommonUI::Instance) {
        c->FadeIn_All(kBlack, 0.5f, showPlay);
    } else {
        showPlay();
    }
}

void QJTitle::startAttract() {
    // Clearing the pulse makes OnButtonClick drop start presses during the cutscene, and hiding
    // the play object makes Update return before the countdown.
    m_bPulse = false;
    setActive(m_GO_Play, false);
    setActive(m_GO_TitleUI, false);
    m_bInAttract = true;
    if (m_EventManager) m_EventManager->StartStandaloneEventMode(1);
    if (QJCommonUI* c = QJCommonUI::Instance) c->FadeIn_All(kBlack, 0.5f, nullptr);
}

void QJTitle::EndStandaloneEvent() {
    // Handed to the fade-out as its callback, so the cutscene is ended there and startShowTitle
    // then fades the title in again. Without the common UI the same steps run immediately.
    auto back = [this] {
        if (m_EventManager) m_EventManager->EndStandaloneEventMode();
        m_bInAttract = false;
        startShowTitle();
    };
    if (QJCommonUI* c = QJCommonUI::Instance) {
        c->FadeOut_All(kBlack, 0.5f, back);
    } else {
        back();
    }
}

void QJTitle::Update(float dt) {
    if (Instance != this) return;
    // A negative elapsed time means that no fade is running. The cover and the loading text are
    // handled before the test of the play object because both are needed while it is hidden.
    if (m_fCoverElapsed >= 0.0f) {
        // The splash fades ignore the game's time scale.
        m_fCoverElapsed += GetWorld()->GetTime().UnscaledDeltaTime();
        // The progress is capped at 1 so that a long frame cannot overshoot. For example, 0.2
        // seconds into a fade from 1 to 0, t is 0.4 and the alpha is 0.6.
        const float t = m_fCoverElapsed >= 0.5f ? 1.0f : m_fCoverElapsed / 0.5f;
        if (m_Image_CI_Fade) m_Image_CI_Fade->SetAlpha(m_fCoverFrom + (m_fCoverTo - m_fCoverFrom) * t);
        if (t >= 1.0f) m_fCoverElapsed = -1.0f;
    }
    // The timer is not switched off at the end; past half a second the text is simply held at full
    // alpha.
    if (m_fLoadingElapsed >= 0.0f && m_Text_Loading) {
        m_fLoadingElapsed += dt;
        m_Text_Loading->SetAlpha(m_fLoadingElapsed >= 0.5f ? 1.0f : m_fLoadingElapsed / 0.5f);
    }
    engine::Object* play = m_GO_Play.Get();
    // The pulse and the countdown stand still while the play object is hidden. Opening the account
    // window therefore pauses the countdown, and closing it lets it go on from where it was.
    if (!play || !play->ActiveSelf()) return;
    if (m_bPulse) {
        m_fPulseTime += dt;
        // One beat lasts a second: the scale rises evenly from 1.0 to 1.2 in the first half and
        // falls back in the second. At phases 0.25 and 0.75 it is 1.1.
        const float phase = std::fmod(m_fPulseTime, 1.0f);
        const float s = phase < 0.5f ? 1.0f + 0.2f * (phase / 0.5f) : 1.2f - 0.2f * ((phase - 0.5f) / 0.5f);
        play->GetTransform().localScale = {s, s, s};
    }
    // A value above zero means that the countdown is running. It is set to exactly zero when it
    // runs out, so the fade to the attract cutscene is started once and not again on the following
    // frames.
    if (m_fWaitTimeForIntro > 0.0f) {
        m_fWaitTimeForIntro -= dt;
        if (m_fWaitTimeForIntro <= 0.0f) {
            m_fWaitTimeForIntro = 0.0f;
            if (QJCommonUI* c = QJCommonUI::Instance) {
                c->FadeOut_All(kBlack, 0.5f, [this] { startAttract(); });
            } else {
                startAttract();
            }
        }
    }
}

void QJTitle::setCurrentLoginType() {
    const eLoginType type = QJGameConfig::Instance ? QJGameConfig::Instance->LoginType() : eLoginType::None;
    if (type == eLoginType::None) {
        setActive(m_GO_CurrentLogin, false);
        return;
    }
    setActive(m_GO_CurrentLogin, true);
    // The pictures are ordered by account type with None left out, so type value 1 uses picture 0.
    // A type beyond the end of the list keeps the picture that was there.
    const size_t index = static_cast<size_t>(type) - 1;
    if (m_Image_CurrentLoginType && index < m_Array_LoginType.size())
        m_Image_CurrentLoginType->SetSprite(m_Array_LoginType[index]);
}

bool QJTitle::IsLoginTypeWindowOpen() const { return m_GO_LoginType && m_GO_LoginType->ActiveSelf(); }

// The close button is registered with the back button manager while the window is open;
// closeLoginType has to take it out again, so the two calls must stay paired.
void QJTitle::openLoginType() {
    setActive(m_GO_Play, false);
    setActive(m_GO_LoginType, true);
    QJBackButtonManager::Instance().AddBackButton(m_Button_CloseLoginType.Get());
}

void QJTitle::closeLoginType() {
    setActive(m_GO_Play, true);
    setActive(m_GO_LoginType, false);
    QJBackButtonManager::Instance().RemoveBackButton(m_Button_CloseLoginType.Get());
}

void QJTitle::OnButtonClick(engine::Object* sender) {
    if (!sender) return;
    // Buttons are told apart by the object they sit on, and an unassigned handle matches nothing.
    // The start button has no handle and is recognised by its object name below.
    auto is = [sender](const engine::Handle<ZBButton>& b) { return b && b->GetObject() == sender; };
    if (is(m_Button_GameCenter)) {
        chooseAndLogin(static_cast<int>(eLoginType::GooglePlayGame));
    } else if (is(m_Button_FaceBook)) {
        chooseAndLogin(static_cast<int>(eLoginType::FaceBook));
    } else if (is(m_Button_Guest)) {
        chooseAndLogin(static_cast<int>(eLoginType::Guest));
    } else if (sender->Name() == "Button_StartGame") {
        // Presses that come before the title has finished appearing are dropped.
        if (!m_bPulse) return;
        if (QJGameConfig::Instance && QJGameConfig::Instance->LoginType() != eLoginType::None) {
            doLogin();
        } else {
            openLoginType();
        }
    } else if (is(m_Button_CloseLoginType)) {
        closeLoginType();
    } else if (is(m_Button_Logout)) {
        doLogout();
    }
}

// The order matters: the type is stored before the login because onFinishedLogin reads it back to
// choose its messages, and closeLoginType shows the play object, which doLogin then hides again.
void QJTitle::chooseAndLogin(int nLoginType) {
    QJGameConfig::GetOrCreate().ChangeLoginType(static_cast<eLoginType>(nLoginType));
    closeLoginType();
    doLogin();
}

// Hiding the play object first also stops the attract countdown while the answer is awaited.
// Without a connection no request is sent, and the message box leads to ForceQuit.
void QJTitle::doLogin() {
    setActive(m_GO_Play, false);
    QJNetwork& net = QJNetwork::Instance();
    if (engine::Device::NetworkReachability() != engine::Device::Reachability::NotReachable) {
        net.AddSendPacket_login([this](int e) { onFinishedLogin(e); });
    } else if (QJCommonUI* c = QJCommonUI::Instance) {
        c->ShowMessageBox_Network_CheckInternet([this] { ForceQuit(); });
    }
}

// Takes the answer of both the plain login and the one sent with a nickname. Success is judged by
// the network's logged-in state, and nError is looked at only when that is false.
void QJTitle::onFinishedLogin(int nError) {
    QJCommonUI* c = QJCommonUI::Instance;
    const eLoginType type = QJGameConfig::Instance ? QJGameConfig::Instance->LoginType() : eLoginType::None;
    if (QJNetwork* n = QJNetwork::Find(); n && n->IsLoggedIn()) {
        auto load = [this] {
            if (!GetWorld()->LoadSceneAsync(kGameScene))
                engine::Log::Error(std::string("QJTitle : the game scene is missing : ") + kGameScene);
        };
        if (c) {
            c->FadeOut_All(kBlack, 0.5f, load);
        } else {
            load();
        }
        if (m_Text_Loading) {
            // Starting the timer at zero arms the loading text's fade in Update, which brings it
            // in alongside the screen fade.
            m_Text_Loading->GetObject()->SetActive(true);
            m_Text_Loading->SetAlpha(0.0f);
            m_fLoadingElapsed = 0.0f;
        }
        return;
    }
    // With no common UI there is nothing to show a message on, so the player goes straight back to
    // the play button.
    if (!c) return showPlayButtonAgain();
    // Error 720 reports a taken nickname and asks for another, which sends a new request and may
    // come back here. If the network message box is missing, 720 ends in the general failure
    // message below.
    if (nError == 720 && c->m_MessageBoxUI_Network) {
        c->m_MessageBoxUI_Network->ShowMessageBox_OneButton(
            text("NicknameFailed"), text("NicknameDuplicated"), text("Ok"), [this] { makeNickname(); });
    } else if (nError == 700) {
        // Error 700 offers to make an account. Account types without a text of their own get the
        // guest message.
        const char* key = type == eLoginType::GooglePlayGame    ? "MakeAccount_Msg_Google"
                          : type == eLoginType::AppleGameCenter ? "MakeAccount_Msg_Apple"
                          : type == eLoginType::FaceBook        ? "MakeAccount_Msg_FaceBook"
                                                                : "MakeAccount_Msg_Guest";
        c->ShowMessageBox(
            text("MakeAccount_Title"), text(key), [this] { makeNickname(); },
            [this] { showPlayButtonAgain(); });
    } else {
        c->ShowMessageBox_Network_LoginFail_Ok(static_cast<int>(type), [this] { showPlayButtonAgain(); });
    }
}

void QJTitle::makeNickname() {
    QJUI_Nickname* window = m_UI_Nickname.Get();
    if (!window) return showPlayButtonAgain();
    // The suggested name stays empty unless the account is of the game centre kind and the game
    // service exists to supply one.
    std::string def;
    if (QJGameConfig::Instance && QJGameConfig::Instance->IsLoginTypeGameCenter() && QJGameService::Instance)
        def = QJGameService::Instance->GetUserName();
    window->StartNicknameUI(
        def, [this] { showPlayButtonAgain(); },
        [this](const std::string& nick) {
            QJNetwork::Instance().AddSendPacket_flogin([this](int e) { onFinishedLogin(e); }, nick);
        });
}

// The common way back after a failure, a cancelled nickname or a logout. Both services are logged
// out and the stored type becomes None before the current login is redrawn, so its picture
// disappears and the next start press opens the account window.
void QJTitle::showPlayButtonAgain() {
    if (QJGameService::Instance) QJGameService::Instance->Logout();
    if (QJFaceBook::Instance) QJFaceBook::Instance->Logout();
    QJGameConfig::GetOrCreate().ChangeLoginType(eLoginType::None);
    setActive(m_GO_Play, true);
    m_fWaitTimeForIntro = kAttractSeconds;
    setCurrentLoginType();
}

void QJTitle::doLogout() {
    QJGameService* gs = QJGameService::Instance;
    // A Google account that is not signed in at the moment goes through a sign-in first. Its
    // result is ignored, so the logout is completed whether or not the sign-in worked.
    if (QJGameConfig::Instance && QJGameConfig::Instance->LoginType() == eLoginType::GooglePlayGame && gs &&
        !gs->IsAuthenticated()) {
        gs->LoginGameService([this](bool) { showPlayButtonAgain(); });
        return;
    }
    showPlayButtonAgain();
}

void QJTitle::ShowExitGameMessageBox() {
    QJCommonUI* c = QJCommonUI::Instance;
    if (!c || !c->m_MessageBoxUI) return;
    c->m_MessageBoxUI->ShowMessageBox2(
        text("EXITGAME"), text("EXITGAME_TEXT"), text("Quit"), text("Cancel"), [this] { ForceQuit(); },
        nullptr);
}

void QJTitle::ForceQuit() {
    // The settings are saved before the quit request, while the world is still running.
    if (QJGameConfig::Instance) QJGameConfig::Instance->SaveConfig();
    GetWorld()->RequestQuit();
}
