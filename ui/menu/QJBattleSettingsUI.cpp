/*
 * Runs the settings panel: its two pages, the option switches, the links and windows it opens, and
 * the binding of a further login to the account. StartUI refreshes everything through setValues
 * and picks the page by game mode; OnButtonClick then dispatches each press by the sender's object
 * name. Binding runs through connectAccount, onConnectSignedIn and onReceiveConnectAccount,
 * guarded by m_bConnecting, and cancelConnectUI ends it on success as well as on failure.
 * Callbacks that may come late hold a handle to the panel and do nothing once it is gone.
 */
#include "ui/menu/QJBattleSettingsUI.h"

#include "app/HWLVersion.h"
#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "app/QJFaceBook.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "app/QJGameService.h"
#include "app/QJHelpMail.h"
#include "app/QJSoundManager.h"
#include "app/QJUI_MessageBox.h"
#include "battle/QJBattleMain.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/render/Device.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuWindows.h"

ENGINE_REGISTER_COMPONENT(QJBattleSettingsUI);

QJBattleSettingsUI* QJBattleSettingsUI::Instance = nullptr;

QJBattleSettingsUI::~QJBattleSettingsUI() {
    if (Instance == this) Instance = nullptr;
}

namespace {
// The shell's standard box, which also carries the account binding's one-button box.
QJUI_MessageBox* commonBox() {
    // Null while the shell's UI does not exist; callers then go on without a box.
    QJCommonUI* common = QJCommonUI::Instance;
    return common != nullptr ? common->m_MessageBoxUI.Get() : nullptr;
}

// Each switch is one of the settings file's: its button, its two texts, and the settings object's
// reading and toggle (which takes effect at once: music, frame rate, screen saver).
struct cSwitch {
    const char* button;
    const char* on;
    const char* off;
    bool (QJGameConfig::*isOn)() const;
    void (QJGameConfig::*toggle)();
};
// The order matters: setToggleButtons pairs entry i with the i-th button and label of its own
// arrays. Entry 3, "Button_Effect", belongs to m_Button_EffectHigh and m_Text_EffectHigh. A new
// switch needs SwitchCount, this table and both arrays changed together.
constexpr cSwitch kSwitches[QJBattleSettingsUI::SwitchCount] = {
    {"Button_BGM", "BGM_On", "BGM_Off", &QJGameConfig::IsOnSoundBGM, &QJGameConfig::ToggleSoundBGM},
    {"Button_FX", "FX_On", "FX_Off", &QJGameConfig::IsOnSoundFX, &QJGameConfig::ToggleSoundFX},
    {"Button_BattleFX", "BATTLE_FX_On", "BATTLE_FX_Off", &QJGameConfig::IsOnSoundBattleFX,
     &QJGameConfig::ToggleSoundBattleFX},
    {"Button_Effect", "EFFECT_High", "EFFECT_Low", &QJGameConfig::IsEffectHigh,
     &QJGameConfig::ToggleEffectHigh},
    {"Button_Balloon", "BALLOON_On", "BALLOON_Off", &QJGameConfig::IsOnShowLines,
     &QJGameConfig::ToggleShowLines},
    {"Button_EnergySave", "EnergySave_On", "EnergySave_Off", &QJGameConfig::IsEnergySave,
     &QJGameConfig::ToggleEnergySave},
    {"Button_ScreenSave", "ScreenSave_On", "ScreenSave_Off", &QJGameConfig::IsScreenSave,
     &QJGameConfig::ToggleScreenSave}};

// The settings panel is itself one of the shared panels, so pausing hides it too, and resuming
// brings it back.
void pauseSharedPanels(bool bPause) {
    if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance)
        bPause ? shared->PauseBattle() : shared->ResumeBattle();
}
}  // namespace

void QJBattleSettingsUI::Bind(engine::Binder<QJBattleSettingsUI>& b) {
    using C = QJBattleSettingsUI;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_GO_ETC", &C::m_GO_ETC);
    b.Field("m_GO_Setting", &C::m_GO_Setting);
    b.Field("m_Button_ETC", &C::m_Button_ETC);
    b.Field("m_Button_Setting", &C::m_Button_Setting);
    b.Field("m_Button_BGM", &C::m_Button_BGM);
    b.Field("m_Button_FX", &C::m_Button_FX);
    b.Field("m_Button_BattleFX", &C::m_Button_BattleFX);
    b.Field("m_Button_EffectHigh", &C::m_Button_EffectHigh);
    b.Field("m_Button_Ballon", &C::m_Button_Ballon);
    b.Field("m_Button_EnergySave", &C::m_Button_EnergySave);
    b.Field("m_Button_ScreenSave", &C::m_Button_ScreenSave);
    b.Field("m_Text_BGM", &C::m_Text_BGM);
    b.Field("m_Text_FX", &C::m_Text_FX);
    b.Field("m_Text_BattleFX", &C::m_Text_BattleFX);
    b.Field("m_Text_EffectHigh", &C::m_Text_EffectHigh);
    b.Field("m_Text_Balloon", &C::m_Text_Balloon);
    b.Field("m_Text_EnergySave", &C::m_Text_EnergySave);
    b.Field("m_Text_ScreenSave", &C::m_Text_ScreenSave);
    b.Field("m_Text_Desc_EnergySave", &C::m_Text_Desc_EnergySave);
    b.Field("m_Text_Desc_ScreenSave", &C::m_Text_Desc_ScreenSave);
    b.Field("m_TextVer", &C::m_TextVer);
    b.Field("m_Text_GameTime", &C::m_Text_GameTime);
    b.Field("m_GO_ETCMenuBg", &C::m_GO_ETCMenuBg);
    b.Field("m_GO_SettingMenuBg", &C::m_GO_SettingMenuBg);
    b.Field("m_Button_Achivement", &C::m_Button_Achivement);
    b.Field("m_Button_Ranking", &C::m_Button_Ranking);
    b.Field("m_Button_Logout", &C::m_Button_Logout);
    b.Field("m_Text_Button_Logout", &C::m_Text_Button_Logout);
    b.Field("m_Button_GameCenterConnected", &C::m_Button_GameCenterConnected);
    b.Field("m_Image_Button_GameCenterLoginType", &C::m_Image_Button_GameCenterLoginType);
    b.Field("m_Text_Button_GameCenterConnected", &C::m_Text_Button_GameCenterConnected);
    b.Field("m_Button_FaceBookConnected", &C::m_Button_FaceBookConnected);
    b.Field("m_Image_Button_FaceBookLoginType", &C::m_Image_Button_FaceBookLoginType);
    b.Field("m_Text_Button_FaceBookConnected", &C::m_Text_Button_FaceBookConnected);
    b.Field("m_Image_CurrentLoginType", &C::m_Image_CurrentLoginType);
    b.Field("m_Array_LoginType", &C::m_Array_LoginType);
    b.Field("m_TextID", &C::m_TextID);
    b.Field("m_Text_GameTitle", &C::m_Text_GameTitle);
    b.Field("m_GO_New_MailBox", &C::m_GO_New_MailBox);
    b.Field("m_GO_New_Attendance", &C::m_GO_New_Attendance);
    b.Field("m_GO_ButtonCoupon", &C::m_GO_ButtonCoupon);
    b.Field("m_GO_ButtonDebug", &C::m_GO_ButtonDebug);
    b.Field("m_UI_TutorialImages", &C::m_UI_TutorialImages);
    b.Field("m_Text_Achivement", &C::m_Text_Achivement);
    b.Field("m_Text_Ranking", &C::m_Text_Ranking);
    b.Field("m_Text_Agreement", &C::m_Text_Agreement);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Sets what stays the same while the scene lives, mainly the fixed texts; whatever depends on
// account or settings is left to setValues, which runs at every opening.
void QJBattleSettingsUI::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    m_tabEtcSetting = eETCSetting::Tab_ETC;
    for (auto* h : {&m_Text_Desc_EnergySave, &m_Text_Desc_ScreenSave})
        if (engine::Text* t = h->Get()) t->SetLineSpacing(0.9f);
    if (engine::Text* t = m_Text_Desc_EnergySave.Get()) t->SetText(QJMenuText::Get("EnergySaveDesc"));
    if (engine::Text* t = m_Text_Desc_ScreenSave.Get()) t->SetText(QJMenuText::Get("ScreenSaveDesc"));
    if (engine::Text* t = m_Text_Achivement.Get()) t->SetText(QJMenuText::Get("MENU_ACHIEVEMENT"));
    if (engine::Text* t = m_Text_Ranking.Get()) t->SetText(QJMenuText::Get("MENU_RAKING"));
    if (engine::Text* t = m_Text_Agreement.Get()) t->SetText(QJMenuText::Get("MENU_AGREEMENT"));
    if (engine::Text* t = m_Text_GameTitle.Get())
        t->SetText(ZBStringFormat::Format("<color=#27A5FFFF>{0}</color> : <color=#FFA8A8FF>{1}</color>",
                                          QJMenuText::Get("GameTitle"), QJMenuText::Get("GameSubTitle")));
    // Emptied here because setZezorovTime leaves the text untouched until a server time is known,
    // and the scene's own text would show until then.
    if (engine::Text* t = m_Text_GameTime.Get()) t->SetText("");
    CheckNewAttendance();
    CheckNewMails();
    if (engine::Object* o = m_UI_TutorialImages.Get()) o->SetActive(false);
    if (engine::Object* o = m_GO_ButtonDebug.Get()) o->SetActive(false);
    // Icons are stored from entry 0 for the login type with value 1, hence the minus one here and
    // in setValues.
    setLoginTypeIcon(m_Image_Button_GameCenterLoginType.Get(),
                     static_cast<int>(eLoginType::GooglePlayGame) - 1);
    setLoginTypeIcon(m_Image_Button_FaceBookLoginType.Get(), static_cast<int>(eLoginType::FaceBook) - 1);
}

// Expects an index into m_Array_LoginType, not a login type. An index of -1 hides the image
// instead of leaving the previous icon in place.
void QJBattleSettingsUI::setLoginTypeIcon(engine::Image* image, int nEntry) {
    if (image == nullptr) return;
    // A type without an icon (none, or out of range) shows none.
    const bool have = nEntry >= 0 && nEntry < static_cast<int>(m_Array_LoginType.size());
    image->GetObject()->SetActive(have);
    if (have) image->SetSprite(m_Array_LoginType[static_cast<size_t>(nEntry)]);
}

// Without a game main the answer is false, so the panel opens in its full form.
bool QJBattleSettingsUI::inParallelMode() {
    return QJGameMain::Instance != nullptr && QJGameMain::Instance->GameMode() == eGameMode::ParallelVuzezuzo;
}

void QJBattleSettingsUI::CheckNewAttendance() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // Without network data the mark is switched off, not left as it was.
    if (engine::Object* o = m_GO_New_Attendance.Get()) o->SetActive(net != nullptr && net->canAttendance());
}

void QJBattleSettingsUI::CheckNewMails() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (engine::Object* o = m_GO_New_MailBox.Get()) o->SetActive(net != nullptr && net->HaveMails());
}

void QJBattleSettingsUI::StartUI() {
    GetObject()->SetActive(true);
    if (engine::Object* o = m_GO_ButtonCoupon.Get()) o->SetActive(false);
    // Has to come before the mode is looked at: setValues enables the logout button and sets both
    // connect buttons, and the side modes' branch below disables them again.
    setValues();
    if (inParallelMode()) {
        // The side modes show the settings page only, without the account buttons; the page
        // remembered for the main screen stays.
        if (ZBButton* b = m_Button_ETC.Get()) b->SetButtonDisable();
        // Passes the page directly and leaves m_tabEtcSetting alone, so the next opening on the
        // main screen returns to the page the player chose there.
        changeTabETCSetting(eETCSetting::Tab_Setting);
        for (ZBButton* b :
             {m_Button_Logout.Get(), m_Button_GameCenterConnected.Get(), m_Button_FaceBookConnected.Get()})
            if (b != nullptr) b->SetButtonDisable();
    } else {
        // Undoes the disabling left by an earlier opening in a side mode, since the same panel
        // object serves both.
        if (ZBButton* b = m_Button_ETC.Get()) b->SetButtonEnable();
        changeTabETCSetting(m_tabEtcSetting);
    }
    // Registers the close button for the back key. EndUI takes it out again, so the two calls have
    // to stay paired.
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
    // The tick restarts and the time is drawn at once; otherwise the panel would show an old time
    // for up to a second.
    m_fTimeTick = 0;
    setZezorovTime();
}

void QJBattleSettingsUI::EndUI() {
    // EndUI is also called on a panel that is not open, by the shared panels' Initialize and
    // EndAllUI. The active test must therefore precede SetActive(false), and it limits the removal
    // to a panel that was showing.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
    QJMenuWindows::Get().EndPanelWindows();
}

// Redraws everything that depends on settings or account. It runs at each opening and again after
// a binding reply, so it must set both states of each button and not rely on what was shown
// before.
void QJBattleSettingsUI::setValues() {
    setToggleButtons();
    CheckNewAttendance();
    if (engine::Text* t = m_TextVer.Get())
        t->SetText(ZBStringFormat::Format("Ver {0}", std::string(HWLVersion::Version)));
    const eLoginType type = QJGameConfig::GetOrCreate().LoginType();
    // Stays for a login type without a case below, such as None.
    std::string id = "ID : ?";
    bool gameService = false;
    // The guest's line never carries its id: that id is the account's only credential.
    switch (type) {
        case eLoginType::GooglePlayGame:
            id = ZBStringFormat::Format(QJMenuText::Get("LoggedIn_Google"),
                                        QJGameService::GetOrCreate().GetUserID());
            gameService = true;
            break;
        case eLoginType::AppleGameCenter:
            id = ZBStringFormat::Format(QJMenuText::Get("LoggedIn_Apple"),
                                        QJGameService::GetOrCreate().GetUserID());
            gameService = true;
            break;
        case eLoginType::FaceBook:
            id = ZBStringFormat::Format(QJMenuText::Get("LoggedIn_FaceBook"),
                                        QJFaceBook::GetOrCreate().GetUserID());
            break;
        case eLoginType::Guest:
            id = QJMenuText::Get("LoggedIn_Guest");
            break;
        default:
            break;
    }
    // This line can hold an id from a login service, so it goes through SetPlainText, not through
    // SetText, which the game title uses with colour tags.
    if (engine::Text* t = m_TextID.Get()) t->SetPlainText(id);
    // Achievements and ranking belong to the game services, so they are enabled for a Google or
    // Apple login and disabled for FaceBook, guest and none.
    for (ZBButton* b : {m_Button_Achivement.Get(), m_Button_Ranking.Get()})
        if (b != nullptr) b->SetButtonEnableDisable(gameService);
    setLoginTypeIcon(m_Image_CurrentLoginType.Get(), static_cast<int>(type) - 1);
    if (engine::Text* t = m_Text_Button_Logout.Get()) t->SetText(QJMenuText::Get("Logout"));
    if (ZBButton* b = m_Button_Logout.Get()) b->SetButtonEnable();
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // Without network data both count as not connected, which leaves the two connect buttons
    // enabled. A connected account disables its button and changes the text to the completed form.
    const bool gc = net != nullptr && net->Connected_GameCenter();
    const bool fb = net != nullptr && net->Connected_FaceBook();
    if (ZBButton* b = m_Button_GameCenterConnected.Get()) b->SetButtonEnableDisable(!gc);
    if (engine::Text* t = m_Text_Button_GameCenterConnected.Get())
        t->SetText(QJMenuText::Get(gc ? "AccountConnectComplete_Google" : "AccountConnect_Google"));
    if (ZBButton* b = m_Button_FaceBookConnected.Get()) b->SetButtonEnableDisable(!fb);
    if (engine::Text* t = m_Text_Button_FaceBookConnected.Get())
        t->SetText(QJMenuText::Get(fb ? "AccountConnectComplete_FaceBook" : "AccountConnect_FaceBook"));
}

void QJBattleSettingsUI::Update(float dt) {
    // The server time on the panel moves once a second while it is open.
    m_fTimeTick += dt;
    // The tick goes back to 0 and the remainder is dropped: with steps of 0.3 s the text is
    // redrawn after 1.2 s. No error adds up, as the text shows the server's clock and not a sum of
    // ticks.
    if (m_fTimeTick >= 1.0f) {
        m_fTimeTick = 0;
        setZezorovTime();
    }
}

void QJBattleSettingsUI::setZezorovTime() {
    engine::Text* t = m_Text_GameTime.Get();
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // With no server time yet the text is left as it is, and the next tick tries again.
    if (t == nullptr || net == nullptr || !net->HaveServerNow()) return;
    const ZBDateTime& now = net->ServerNow();
    // The localised pattern receives six values in this order, so {0} is the year and {5} the
    // second.
    t->SetText(ZBStringFormat::Format(QJMenuText::Get("GameTime"), now.Year(), now.Month(), now.Day(),
                                      now.Hour(), now.Minute(), now.Second()));
}

// Shows one page and hides the other, with their backgrounds and tab buttons. It does not store
// the choice; only a press on a tab in OnButtonClick does, which lets StartUI force a page without
// losing the remembered one.
void QJBattleSettingsUI::changeTabETCSetting(eETCSetting tab) {
    const bool etc = tab == eETCSetting::Tab_ETC;
    if (engine::Object* o = m_GO_ETC.Get()) o->SetActive(etc);
    if (engine::Object* o = m_GO_Setting.Get()) o->SetActive(!etc);
    if (engine::Object* o = m_GO_ETCMenuBg.Get()) o->SetActive(etc);
    if (engine::Object* o = m_GO_SettingMenuBg.Get()) o->SetActive(!etc);
    if (ZBButton* b = m_Button_ETC.Get()) b->SetButtonNormalOn(etc);
    if (ZBButton* b = m_Button_Setting.Get()) b->SetButtonNormalOn(!etc);
}

// Redraws all the switches from the settings object, which holds the only copy of their state; the
// panel keeps none of its own.
void QJBattleSettingsUI::setToggleButtons() {
    // Same order as kSwitches, as is the label array: the loop joins the three by index alone.
    engine::Handle<ZBButton>* buttons[SwitchCount] = {
        &m_Button_BGM,    &m_Button_FX,         &m_Button_BattleFX,  &m_Button_EffectHigh,
        &m_Button_Ballon, &m_Button_EnergySave, &m_Button_ScreenSave};
    engine::Handle<engine::Text>* labels[SwitchCount] = {
        &m_Text_BGM,     &m_Text_FX,         &m_Text_BattleFX,  &m_Text_EffectHigh,
        &m_Text_Balloon, &m_Text_EnergySave, &m_Text_ScreenSave};
    const QJGameConfig& cfg = QJGameConfig::GetOrCreate();
    int i = 0;
    for (const cSwitch& sw : kSwitches) {
        const bool on = (cfg.*sw.isOn)();
        // The flag is inverted here: a switch that is on gets false, while changeTabETCSetting
        // passes true for the page on show.
        if (ZBButton* b = buttons[i]->Get()) b->SetButtonNormalOn(!on);
        if (engine::Text* t = labels[i]->Get()) t->SetText(QJMenuText::Get(on ? sw.on : sw.off));
        ++i;
    }
}

// The object names in the scene are the keys, so renaming a button's object cuts it off from its
// action. Each match returns, and an unknown name falls through to the end without effect.
void QJBattleSettingsUI::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close") {
        // Toggles act at once but only mark m_bChanged. The settings are saved once here, however
        // many switches were pressed, and not at all when none was.
        if (m_bChanged) QJGameConfig::GetOrCreate().SaveConfig();
        m_bChanged = false;
        return EndUI();
    }
    if (name == "Button_ETC" || name == "Button_Setting") {
        m_tabEtcSetting = name == "Button_ETC" ? eETCSetting::Tab_ETC : eETCSetting::Tab_Setting;
        return changeTabETCSetting(m_tabEtcSetting);
    }
    for (const cSwitch& sw : kSwitches)
        if (name == sw.button) {
            (QJGameConfig::GetOrCreate().*sw.toggle)();
            m_bChanged = true;
            // The state is read back from the settings object, so the button shows what the toggle
            // really left.
            setToggleButtons();
            return;
        }
    using W = QJMenuWindows::eWindow;
    struct cOpen {
        const char* button;
        W window;
    };
    // Buttons that do nothing but open a window; such a button needs just one more row here.
    static constexpr cOpen kWindows[] = {
        {"Button_Attendance", W::Attendance},   {"Button_ViewEvent", W::ReviewEvents},
        {"Button_Tutorial", W::TutorialImages}, {"Button_Statistics", W::Statistics},
        {"Button_Credit", W::Credit},           {"Button_MyInfos", W::MyInfos}};
    for (const cOpen& w : kWindows)
        if (name == w.button) return QJMenuWindows::Get().Open(w.window);
    if (name == "Button_MailBox") {
        // Opening the mailbox saves pending changes as closing does, but the panel stays open.
        if (m_bChanged) QJGameConfig::GetOrCreate().SaveConfig();
        m_bChanged = false;
        return QJMenuWindows::Get().Open(W::MailBox);
    }
    if (name == "Button_AchievementOS") return openGameServiceList(true);
    if (name == "Button_RankingOS") return openGameServiceList(false);
    if (name == "Button_FaceBook") {
        engine::Device::OpenURL(kFaceBookPageURL);
        return;
    }
    if (name == "Button_Twitter") {
        engine::Device::OpenURL(kTwitterPageURL);
        return;
    }
    if (name == "Button_NaverCafe") {
        engine::Device::OpenURL(kNaverCafePageURL);
        return;
    }
    if (name == "Button_Agreement") {
        engine::Device::OpenURL(kAgreementPageURL);
        return;
    }
    if (name == "Button_Help") {
        // An empty link means the support address was refused; that is logged and no mail is
        // opened.
        const std::string link = BuildHelpMail();
        if (link.empty())
            engine::Log::Error("sendHelpEmail : the support address is not one plain mail address");
        else
            engine::Device::OpenURL(link);
        return;
    }
    if (name == "Button_ExitGame") {
        if (QJGameMain* main = QJGameMain::Instance) main->ShowExitGameMessageBox();
        return;
    }
    if (name == "Button_Logout") {
        // The player may answer the question after this panel is gone. The handle then yields null
        // and nothing happens, where a captured this would dangle.
        const engine::Handle<QJBattleSettingsUI> self(this);
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox(QJMenuText::Get("Logout_Title"), QJMenuText::Get("Logout_Msg"), [self] {
                if (QJBattleSettingsUI* me = self.Get()) me->onLogOut();
            });
        return;
    }
    if (name == "Button_GameCenterConnected")
        return connectAccount(eLoginType::GooglePlayGame, "AccountConnecting_Google");
    if (name == "Button_FaceBookConnected")
        return connectAccount(eLoginType::FaceBook, "AccountConnecting_FaceBook");
    // "Button_Coupon" and any other name: nothing.
}

// Opens the achievements when true and the leaderboard when false, signing in first if needed.
// Other login types return at once, in line with the buttons setValues disables for them.
void QJBattleSettingsUI::openGameServiceList(bool bAchievements) {
    const eLoginType type = QJGameConfig::GetOrCreate().LoginType();
    if (type != eLoginType::GooglePlayGame && type != eLoginType::AppleGameCenter) return;
    // Captures the flag by value, because the login callback can run after this method has
    // returned.
    auto show = [bAchievements] {
        bAchievements ? QJGameService::GetOrCreate().ShowAchievementUI()
                      : QJGameService::GetOrCreate().ShowLeaderboardUI();
    };
    if (QJGameService::GetOrCreate().IsAuthenticated()) return show();
    // A failed or refused login opens nothing and shows no message from here.
    QJGameService::GetOrCreate().LoginGameService([show](bool ok) {
        if (ok) show();
    });
}

// Names the account for the help mail. The wording is fixed and not localised, unlike the line in
// setValues, and a guest is given without an id here as well.
std::string QJBattleSettingsUI::AccountLabel() {
    const eLoginType type = QJGameConfig::GetOrCreate().LoginType();
    switch (type) {
        case eLoginType::GooglePlayGame:
            return "Google " + QJGameService::GetOrCreate().GetUserID();
        case eLoginType::AppleGameCenter:
            return "Apple " + QJGameService::GetOrCreate().GetUserID();
        case eLoginType::FaceBook:
            return "FaceBook " + QJFaceBook::GetOrCreate().GetUserID();
        case eLoginType::Guest:
            return "Guest";
        default:
            return "Guest ID ?";
    }
}

// Builds a mailto link whose body leaves room for the player's message at the top and lists device
// and account details between two rules. Returns an empty string when the address is refused.
std::string QJBattleSettingsUI::BuildHelpMail() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const std::string address = net != nullptr ? net->HelpAddress() : std::string();
    // The address comes from the server: it must not add recipients or fields to the mail.
    if (!QJHelpMail::IsPlainMailAddress(address)) return {};
    // A row of 38 underscores, used above and below the details the player is asked not to change.
    const std::string line(38, '_');
    std::string body = QJMenuText::Get("PleaseEnterYourMessageHere");
    body += "\n\n\n\n" + line + "\n\n";
    body += QJMenuText::Get("PleaseDoNotModifyThis");
    body += "\n\nModel: " + engine::Device::Model();
    body += "\n   OS: " + engine::Device::OperatingSystem();
    body += "\n\n   ID: " + AccountLabel();
    body += "\n Nick: " + (net != nullptr ? net->Nickname() : std::string());
    body += "\n  Ver: " + std::string(HWLVersion::Version);
    body += "\n" + line;
    // Subject and body are escaped because a raw "&", for instance in a nickname, would end the
    // body field, and line breaks may not stand in a link. The address goes in unescaped, which is
    // why it is checked first.
    return "mailto:" + address + "?subject=" + QJNetwork::myEscapeURL(QJMenuText::Get("Feedback")) +
           "&body=" + QJNetwork::myEscapeURL(body);
}

// Leaves the game, clears the login type and signs out of both services whatever the type was,
// since connectAccount can sign in to a service other than the one used for the login.
void QJBattleSettingsUI::onLogOut() {
    if (QJGameMain* main = QJGameMain::Instance) main->ExitGameByUser();
    QJGameConfig::GetOrCreate().ChangeLoginType(eLoginType::None);
    QJFaceBook::GetOrCreate().Logout();
    QJGameService::GetOrCreate().Logout();
}

void QJBattleSettingsUI::connectAccount(eLoginType nLoginType, const char* connectingKey) {
    // A second press while a binding runs is ignored; otherwise the pausing below would be done
    // twice and undone once.
    if (m_bConnecting) return;
    m_lastClickedConnectLoginType = nLoginType;
    m_bConnecting = true;
    // The binding box: no auto-save, the battle screen and the shared panels paused, no music.
    if (QJGameMain* main = QJGameMain::Instance) main->WaitSavePacket();
    // Whatever is stopped between here and StopBGM is started again in cancelConnectUI, so a new
    // step here needs its counterpart there.
    if (QJBattleMain* battle = QJBattleMain::Instance) battle->PauseBattle();
    pauseSharedPanels(true);
    if (QJSoundManager* sound = QJSoundManager::Existing()) sound->StopBGM();
    const engine::Handle<QJBattleSettingsUI> self(this);
    if (QJUI_MessageBox* box = commonBox()) {
        // The box stays up during sign-in and server request, and its only button cancels. Without
        // a box the binding still runs, just with nothing to cancel it.
        box->ShowMessageBox_OneButton(QJMenuText::Get("AccountConnect"), QJMenuText::Get(connectingKey),
                                      QJMenuText::Get("Cancel"), [self] {
                                          if (QJBattleSettingsUI* me = self.Get()) me->cancelConnectUI();
                                      });
        box->ChangeUseImageBlackButton(false);
    }
    // The callback's own result is ignored: onConnectSignedIn asks the service itself, so a login
    // that is already there and a fresh one take the same path.
    auto signedIn = [self, nLoginType](bool) {
        if (QJBattleSettingsUI* me = self.Get()) me->onConnectSignedIn(nLoginType);
    };
    // The buttons pass GooglePlayGame or FaceBook, so whatever is not the first is treated as
    // FaceBook.
    const bool gameService = nLoginType == eLoginType::GooglePlayGame;
    if (gameService ? QJGameService::GetOrCreate().IsAuthenticated() : QJFaceBook::GetOrCreate().IsLoggedIn())
        return signedIn(true);
    gameService ? QJGameService::GetOrCreate().LoginGameService(signedIn)
                : QJFaceBook::GetOrCreate().Login(signedIn);
}

void QJBattleSettingsUI::onConnectSignedIn(eLoginType nLoginType) {
    // Cancelled meanwhile: a late sign-in binds nothing.
    if (!m_bConnecting) return;
    const bool gameService = nLoginType == eLoginType::GooglePlayGame;
    if (!(gameService ? QJGameService::GetOrCreate().IsAuthenticated()
                      : QJFaceBook::GetOrCreate().IsLoggedIn())) {
        // The binding box is closed before the failure message is shown, so that CancelMessageBox
        // cannot hit the new message.
        cancelConnectUI();
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox_Network_LoginFail_Ok(static_cast<int>(nLoginType), nullptr);
        return;
    }
    // From here on Cancel just closes the box: the reply is still handled, because the server may
    // have bound the account by then, and the cancelConnectUI calls there return at once.
    const engine::Handle<QJBattleSettingsUI> self(this);
    QJNetwork::Instance().AddSendPacket_connectaccount(
        [self, nLoginType](bool ok, const QJNetwork_Reply::Dict* d) {
            // A missing reply body becomes an empty object, so the receiver can look up fields
            // without a null test.
            if (QJBattleSettingsUI* me = self.Get())
                me->onReceiveConnectAccount(nLoginType, ok,
                                            d != nullptr ? *d : QJNetwork_Reply::Dict::object());
        },
        nLoginType);
}

// Handles three outcomes: no valid reply just ends the binding, success records the connection,
// and a refusal ends it and may tell the player why. Each path goes through cancelConnectUI, or
// the game would stay paused.
void QJBattleSettingsUI::onReceiveConnectAccount(eLoginType nLoginType, bool bSuccess,
                                                 const QJNetwork_Reply::Dict& d) {
    if (!bSuccess) return cancelConnectUI();
    bool success = false;
    // Presence and type are tested before the value is read, so a malformed reply counts as a
    // refusal.
    const bool haveSuccess = d.is_object() && d.contains("success") && d["success"].is_boolean();
    if (haveSuccess) success = d["success"].get<bool>();
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const bool gameService =
        nLoginType == eLoginType::GooglePlayGame || nLoginType == eLoginType::AppleGameCenter;
    if (success) {
        if (gameService) {
            if (net) net->Set_Connected_GameCenter(true);
            // A game service becomes the login type whatever it was before, unlike FaceBook below.
            QJGameConfig::GetOrCreate().ChangeLoginType(nLoginType);
        } else {
            if (net) net->Set_Connected_FaceBook(true);
            // FaceBook replaces a guest login only. A player logged in with Google keeps that
            // login: the connection is recorded, and the FaceBook session opened for the binding
            // is closed again.
            if (QJGameConfig::GetOrCreate().LoginType() == eLoginType::Guest)
                QJGameConfig::GetOrCreate().ChangeLoginType(eLoginType::FaceBook);
            else
                QJFaceBook::GetOrCreate().Logout();
        }
        // Also the normal end of a binding. The panel becomes active again first, then setValues
        // shows the new login and connection.
        cancelConnectUI();
        return setValues();
    }
    int64_t failcode = 0;
    // Only an integer failcode of 2 beside a boolean "success" leads to the message below. A code
    // of 1, or none, leaves already false, and the method returns without a message.
    const bool already = haveSuccess && d.contains("failcode") && d["failcode"].is_number_integer() &&
                         (failcode = d["failcode"].get<int64_t>()) == 2;
    cancelConnectUI();
    setValues();
    if (!already) return;
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox_Notify(QJMenuText::Get("AccountConnect"),
                                      QJMenuText::Get("AccountConnect_Error_Already"));
    // The login type was not changed, so the service that was signed in for this attempt is signed
    // out again.
    gameService ? QJGameService::GetOrCreate().Logout() : QJFaceBook::GetOrCreate().Logout();
}

// Undoes everything connectAccount stopped. The flag makes it run once per binding, so the Cancel
// button, a failed sign-in and the server's reply may all call it in any order.
void QJBattleSettingsUI::cancelConnectUI() {
    if (!m_bConnecting) return;
    // Cleared before the box is cancelled, so a call that comes back in through the box's callback
    // returns at once, and a late sign-in finds the binding over.
    m_bConnecting = false;
    if (QJUI_MessageBox* box = commonBox()) {
        // The box is shared with the shell's other messages, so its setting is put back before it
        // closes.
        box->ChangeUseImageBlackButton(true);
        box->CancelMessageBox();
    }
    if (QJBattleMain* battle = QJBattleMain::Instance) battle->ResumeBattle();
    pauseSharedPanels(false);
    // The music starts after the battle has resumed, and saving is allowed again last, when
    // everything else is running.
    if (QJBattleMain* battle = QJBattleMain::Instance) battle->PlayBGM();
    if (QJGameMain* main = QJGameMain::Instance) main->FinishWaitSavePacket();
}
