// The shared panels holder, the balance panel, the settings panel's other page, the ticker's advert
// switches and the buildings tab's broker view.

#include <algorithm>

#include "FakeServer.h"
#include "MenuFixture.h"
#include "app/QJAds.h"
#include "app/QJFaceBook.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "app/QJGameService.h"
#include "app/QJShellMirrorHooks.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork.h"
#include "tables/QJDataTableManager.h"
#include "tests/common/BackKey.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ShellBox.h"
#include "ui/menu/QJBattleDebugUI.h"
#include "ui/menu/QJBattleNetworkNoticeUI.h"
#include "ui/menu/QJBattleNotifyUI.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJBattleSettingsUI.h"
#include "ui/menu/QJBattleUI_View_RealtyBroker.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuWindows.h"

namespace {
// Each prefix ends in a slash so that a child's name can be appended directly. The later two build
// on the earlier ones, which works because constants in one file are initialised in the order they
// are written.
const std::string kShared = "UI_ParallelCommon/";
const std::string kSettings = kShared + "UI_Settings/Window/";
const std::string kEtc = kSettings + "Page_ETC/";
}  // namespace

// The windows the panel opens, recorded.
struct WindowsRecorder : QJMenuWindows {
    // Must be set before a window is opened, since calling an empty std::function throws. The
    // PanelsTest constructor fills it in.
    std::function<void(eWindow)> onOpen;
    void Open(eWindow w) override { onOpen(w); }
};

// The settings panel's other page over the desktop platform layer, with the shell's overlay and
// top controller on the screen: the game service signs in at a scripted server of its own, links
// are handed to the device, the binding request goes to the game's scripted server. Each effect is
// one line of the record.
class PanelsTest : public MenuTest {
protected:
    // The recorder inside is reached through impl. The constructor gives it an onOpen that adds
    // "open <name>" to the same record as the requests and links.
    SlotWith<QJMenuWindows, WindowsRecorder> m_windows;
    // The connection's calls up answered by the shell, which asks the platform layer whether the
    // account to bind is signed in.
    SlotWith<QJNetworkHooks, QJShellMirrorHooks> m_shellMirror;
    // Not owned here: the constructor moves the transport itself into the game service and keeps
    // this pointer to script answers, count held requests and release them.
    FakeServer* m_gameService = nullptr;  // the game service's transport

    // Sets up the outside world in one place: the desktop user, the game service's transport, the
    // URL opener, the menu server's handler and the window recorder. The id g-4711 given here is
    // the one the account line and the help mail are later checked for.
    PanelsTest() {
        QJGameService::SetDesktopUser("g-4711", "tester");
        auto gs = std::make_unique<FakeServer>();
        m_gameService = gs.get();
        // Requests are told apart by the end of their URL. Sign-ins and leaderboard requests leave
        // a line in the record and achievement requests do not, so an achievements press is
        // expected to show only its box, while a leaderboard press shows "showLeaderboard" and
        // then its box.
        m_gameService->handler = [this](const FakeServer::cPost& post) {
            auto body = [](const char* json) {
                return FakeServer::cAnswer{.kind = FakeServer::eKind::Body, .body = json};
            };
            if (post.url.ends_with("gs/signin")) {
                call("gameServiceSignIn");
                // Holding is tested before success, so m_bSignInWorks has no say while
                // m_bHoldSignIn is set. The answer is then whatever the test passes to
                // ReleaseHeld.
                if (m_bHoldSignIn) return FakeServer::cAnswer{.kind = FakeServer::eKind::Held};
                return body(m_bSignInWorks ? R"({"ok":true,"token":"t-1"})" : R"({"ok":false})");
            }
            if (post.url.ends_with("gs/achievements")) return body(R"({"ok":true,"achievements":[]})");
            if (post.url.ends_with("gs/leaderboard")) {
                call("showLeaderboard");
                return body(R"({"ok":true,"best":0,"top":[]})");
            }
            return body(R"({"ok":false})");
        };
        QJGameService::GetOrCreate().SetHttpClient(std::move(gs));
        engine::Device::SetUrlOpener([this](const std::string& url) {
            call("openURL " + url);
            return true;
        });
        // The base fixture's handler is taken out before the assignment below replaces it. The new
        // handler keeps it and passes on each request that is not a connectaccount.
        auto menus = std::move(m_server->handler);
        m_server->handler = [this, menus](const FakeServer::cPost& post) {
            const QJMenuTotals::Dict& r = post.request;
            // The type is tested first because value() works only on an object. A request that is
            // no object, or that carries no command, goes to the menu handler.
            if (!r.is_object() || r.value("command", "") != "connectaccount") return menus(post);
            call("connectaccount " + r.value("aT", std::string("?")));
            // These three are sampled while the request is being answered. By the time Press
            // returns, the panels are back, the save hold is released and another box may have
            // taken the binding box's place, so the tests could no longer see this moment.
            m_bPausedDuringRequest = !Find("UI_ParallelCommon")->ActiveSelf();
            m_bSaveHeldDuringRequest = QJGameMain::Instance->IsWaitSavePacket();
            m_bindingBox = shellbox::Current();
            // The reply is read when the request arrives, so a test can change m_connectReply
            // between two presses without installing a new handler.
            return FakeServer::cAnswer{.payload = m_connectReply};
        };
        m_windows.impl.onOpen = [this](QJMenuWindows::eWindow w) {
            call(std::string("open ") + QJMenuWindows::Name(w));
        };
        m_connectReply = QJMenuTotals::Dict::object();
    }
    // The URL opener and the desktop user are static settings that outlive the fixture. The
    // opener's lambda holds this fixture's address, so it must be taken out before the fixture is
    // gone.
    ~PanelsTest() override {
        engine::Device::SetUrlOpener(nullptr);
        QJGameService::SetDesktopUser("", "");
    }

    // The menu screen with a top controller that never starts its chain.
    void LoadShellScreen() {
        LoadScreen();
        QuietGameMain();
    }
    // The answer comes through a callback while the driver steps, hence the steps before the
    // check. The "gameServiceSignIn" line it leaves in the record is wiped by the next Press.
    void SignInGameService() {
        bool ok = false;
        QJGameService::GetOrCreate().LoginGameService([&](bool b) { ok = b; });
        Driver().Step(3);
        // A fatal assertion in a helper returns from the helper only; the test that called it
        // carries on and is reported as failed.
        ASSERT_TRUE(ok);
    }
    void SignInFaceBook() {
        QJFaceBook::GetOrCreate().Login([](bool) {});
        Driver().Step(2);
        ASSERT_TRUE(QJFaceBook::GetOrCreate().IsLoggedIn());
    }

    void call(const std::string& s) { m_calls.push_back(s); }
    // Relies on the settings panel opening on its other page, since no page button is clicked
    // here. The panel must be closed beforehand.
    void OpenEtc() {
        ASSERT_TRUE(Click("UI_TopBar/Button_Menu"));
        ASSERT_TRUE(Active(kEtc));
    }
    // What one press on the page did, from a fresh record: the requests, links and windows, then
    // the shell's boxes that came up ("box <title>").
    std::vector<std::string> Press(const std::string& button) {
        // The record starts empty for each press, but m_boxes grows through the whole test, so its
        // size is remembered and only the boxes added after it are listed.
        m_calls.clear();
        const size_t boxes = m_boxes.size();
        // The click's result is ignored on purpose of the callers: a hidden or disabled button
        // simply yields an empty record, which the guest case compares against.
        Click(kEtc + button);
        for (int i = 0; i < 4; ++i) {  // the game service's answers, and the requests they lead to
            Driver().Step(1);
            Drain();
        }
        // Boxes are appended after the calls, so the record does not show their true order in
        // time. In the refused binding the list reads sign-in, connectaccount, box, box, although
        // the first box was already up during the connectaccount request.
        for (size_t i = boxes; i < m_boxes.size(); ++i)
            call("box " + m_boxes[i].title);
        return m_calls;
    }
    // Reads the existing instance, so the config must have been created first. After
    // DestroyInstance the logout test goes through GetOrCreate instead.
    eLoginType LoginType() const { return QJGameConfig::Instance->LoginType(); }
    void SetLoginType(eLoginType t) { QJGameConfig::GetOrCreate().ChangeLoginType(t); }
    static std::string Text(const char* key) { return QJDataTableManager::Instance()->GetText(key); }

    bool m_bSignInWorks = true, m_bHoldSignIn = false;
    // Written only by the connectaccount handler. They stay false if no such request was sent, so
    // a true value also proves that the request arrived.
    bool m_bPausedDuringRequest = false, m_bSaveHeldDuringRequest = false;
    shellbox::Shown m_bindingBox;
    QJMenuTotals::Dict m_connectReply;
    std::vector<std::string> m_calls;
};

// Takes the holder through its whole life in one run: initialise, initialise again, pause, resume
// and end. An open settings panel, one toast and a scrolling notice serve as the state that must
// survive or go.
TEST_F(PanelsTest, TheHolderInitialisesOnceClosesOnlyTheClosablePanelsAndPausesThemAll) {
    LoadScreen();
    auto* shared = Get<QJBattleParallelCommonUI>("UI_ParallelCommon");
    ASSERT_NE(shared, nullptr);
    ASSERT_TRUE(shared->IsInitialized()) << "without the shell the screen's host initialises it";
    EXPECT_TRUE(Active(kShared + "UI_Notify")) << "the toasts begin shown";
    EXPECT_FALSE(Active(kShared + "UI_Settings"));
    // The toast is added before the second Initialize so that a list built anew would show up as a
    // count of 0 instead of 1.
    QJBattleNotifyUI::Instance->ShowNotify("title", "message",
                                           QJBattleNotifyUI_Content::eNotifyType::Achievement, 0);
    OpenEtc();
    shared->Initialize();  // a second call changes nothing: the panel stays open, the toast stays
    EXPECT_TRUE(Active(kShared + "UI_Settings"));
    EXPECT_EQ(QJBattleNotifyUI::Instance->ListNotify().size(), 1u);

    // A pause hides and freezes every shared panel; the resume continues where they were.
    m_replyNotice = [] {
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["exists"] = true;
        d["text"] = "notice";
        d["type"] = "0";
        return d;
    };
    auto* notice = Get<QJBattleNetworkNoticeUI>(kShared + "UI_Notice");
    // The scripted notice is in place before this call starts the poll. Drain then lets the answer
    // in, and the second of stepping gets the line moving.
    notice->StartNotice({});
    Drain();
    Driver().StepSeconds(1.0f);
    engine::Object* line = Find(kShared + "UI_Notice/Line");
    // Taken just before the pause, this is the position for both later checks: unchanged after two
    // paused seconds, then 100 units further left after one resumed second.
    const float x = line->Rect().anchoredPosition.x;
    shared->PauseBattle();
    EXPECT_FALSE(Active(kShared + "UI_Settings"));
    EXPECT_FALSE(Active(kShared + "UI_Notify"));
    Driver().StepSeconds(2.0f);
    EXPECT_EQ(line->Rect().anchoredPosition.x, x) << "the ticker stops scrolling while paused";
    shared->ResumeBattle();
    EXPECT_TRUE(Active(kShared + "UI_Settings"));
    Driver().StepSeconds(1.0f);
    // One second of scrolling is 100 units. Had the two paused seconds been caught up on resume,
    // the line would stand near x - 300 and fall far outside the tolerance of 2.
    EXPECT_NEAR(line->Rect().anchoredPosition.x, x - 100.0f, 2.0f);

    shared->EndAllUI();
    EXPECT_FALSE(Active(kShared + "UI_Settings"));
    EXPECT_TRUE(Active(kShared + "UI_Notify")) << "the toasts and the ticker stay";
    EXPECT_TRUE(notice->IsShowingNotice());
    // Closing the settings panel must also take its entry off the back key, or the key would still
    // be aimed at a closed panel.
    EXPECT_EQ(backkey::Count(), 0u);
}

// Opens the panel from code, then drives the level through both buttons and the slider and
// compares the texts with the same QJGameData_Calc formulas the game uses, so most expectations
// follow a change in the balance.
TEST_F(PanelsTest, TheBalancePanelStaysHiddenAndShowsTheFormulasOfTheChosenLevel) {
    LoadScreen();
    OpenEtc();
    EXPECT_FALSE(Active(kEtc + "Button_Debug")) << "the settings panel hides its debug button";
    EXPECT_FALSE(Active("UI_Debug")) << "no control opens the balance panel";
    auto* debug = Get<QJBattleDebugUI>("UI_Debug");
    ASSERT_NE(debug, nullptr);
    debug->StartUI();
    Driver().Step(1);
    EXPECT_EQ(debug->Level(), 1u);
    EXPECT_EQ(TextOf("UI_Debug/Window/Text_Level"), "1");
    Click("UI_Debug/Window/Button_Level_-");
    EXPECT_EQ(debug->Level(), 1u) << "level 1 is the floor";

    // The slider chooses the level; the texts follow.
    Get<engine::Slider>("UI_Debug/Window/Slider_Level")->SetValue(61.4f);
    // The slider's 61.4 must become the whole level 61, because the formulas are looked up by
    // whole levels.
    EXPECT_EQ(debug->Level(), 61u);
    EXPECT_EQ(TextOf("UI_Debug/Window/Row_AttackPower/Text_AttackPower"), "61 Z 61");
    const std::string hp = QJGameData_Calc::Instance->GetHPByLevel(61).ToString();
    EXPECT_EQ(TextOf("UI_Debug/Window/Row_HP/Text_HP"), hp);
    EXPECT_EQ(TextOf("UI_Debug/Window/Row_PigTail/Text_PigTail"),
              "610m : " + QJGameData_Calc::Instance->GetPigTailCountByLevel(61).ToString());
    Click("UI_Debug/Window/Button_Level_+");
    EXPECT_EQ(debug->Level(), 62u);
    EXPECT_EQ(Get<engine::Slider>("UI_Debug/Window/Slider_Level")->Value(), 62.0f)
        << "the button moves the slider";
    EXPECT_EQ(TextOf("UI_Debug/Window/Row_AttackPower/Text_AttackPower"),
              QJGameData_Calc::Instance->GetAttackDamageByLevel(62, 0, ZBBigDouble::Zero).ToString());

    // The slider goes straight to the top so that one more press of the plus button tests the
    // limit: the level must stay 2000 and not become 2001.
    Get<engine::Slider>("UI_Debug/Window/Slider_Level")->SetValue(2000.0f);
    Click("UI_Debug/Window/Button_Level_+");
    EXPECT_EQ(debug->Level(), 2000u) << "2000 is the ceiling";
    // Both the shown figure and the player's gold are noted before the cheat is entered, so that
    // neither the display nor the data can change unnoticed.
    const std::string gold = TextOf("UI_Debug/Window/Row_DropGold/Text_DropGold_2");
    const std::string before = GD().ZBNGold().ToString();
    Get<engine::InputField>("UI_Debug/Window/Input_Cheat")->SetText("gold 1e300");
    Click("UI_Debug/Window/Button_Cheat");
    EXPECT_EQ(GD().ZBNGold().ToString(), before);
    EXPECT_EQ(TextOf("UI_Debug/Window/Row_DropGold/Text_DropGold_2"), gold) << "a cheat changes nothing";
    Click("UI_Debug/Window/Button_Close");
    EXPECT_FALSE(Active("UI_Debug"));
    // The first opening began at level 1, so reading 2000 here shows that StartUI does not reset
    // the level.
    debug->StartUI();
    EXPECT_EQ(debug->Level(), 2000u) << "the level is kept while hidden";
}

// Runs a table of buttons against the exact record each must leave, then the cases that depend on
// login state. The order matters, because each part starts from the sign-ins the part before it
// left behind.
TEST_F(PanelsTest, EachButtonOfTheOtherPageCallsItsService) {
    SetLoginType(eLoginType::GooglePlayGame);
    m_net->SetHelpAddress("help@pig.example.com");
    LoadShellScreen();
    // Signed in beforehand, so the achievements and ranking rows of the table expect no
    // "gameServiceSignIn" line. The signed-out case is checked separately further down.
    SignInGameService();
    OpenEtc();
    using V = std::vector<std::string>;
    const std::string achievements = "box " + Text("GameService_Achievements");
    const std::string leaderboard = "box " + Text("GameService_Leaderboard");
    // In this order: logging out comes last (it ends the game-service login).
    const std::vector<std::pair<std::string, V>> table = {
        {"Button_AchievementOS", {achievements}},
        {"Button_RankingOS", {"showLeaderboard", leaderboard}},
        {"Button_MailBox", {"open MailBox"}},
        {"Button_Attendance", {"open AttendanceCheck"}},
        {"Button_ViewEvent", {"open ReviewEvents"}},
        {"Button_Tutorial", {"open TutorialImages"}},
        {"Button_Statistics", {"open Statistics"}},
        {"Button_Credit", {"open Credit"}},
        {"Button_MyInfos", {"open MyInfos"}},
        {"Button_FaceBook", {std::string("openURL ") + QJBattleSettingsUI::kFaceBookPageURL}},
        {"Button_Twitter", {std::string("openURL ") + QJBattleSettingsUI::kTwitterPageURL}},
        {"Button_NaverCafe", {std::string("openURL ") + QJBattleSettingsUI::kNaverCafePageURL}},
        {"Button_Agreement", {std::string("openURL ") + QJBattleSettingsUI::kAgreementPageURL}},
        {"Button_ExitGame", {"box " + Text("EXITGAME")}},
    };
    m_bAutoOk = false;  // the exit prompt is declined
    for (const auto& [button, expected] : table)
        EXPECT_EQ(Press(button), expected) << button;
    EXPECT_TRUE(m_boxes.back().twoButtons) << "the exit prompt asks";
    EXPECT_FALSE(Driver().GetWorld().QuitRequested());
    // Switched back on so that the logout prompt at the end is confirmed; with it off, logging out
    // would be declined like the exit.
    m_bAutoOk = true;

    // The coupon button is hidden whenever the panel opens, and does nothing anyway.
    EXPECT_FALSE(Active(kEtc + "Button_Coupon"));
    // The handler is called directly because a click does not get through to a hidden button, and
    // the point is that the handler itself ignores the coupon.
    QJBattleSettingsUI::Instance->OnButtonClick(Find(kEtc + "Button_Coupon"));
    EXPECT_TRUE(m_calls.empty() || m_calls.back() != "open Coupon");

    // Signed out of the game service: the list opens after a sign-in, and a failed one shows nothing.
    QJGameService::GetOrCreate().Logout();
    EXPECT_EQ(Press("Button_AchievementOS"), (V{"gameServiceSignIn", achievements}));
    QJGameService::GetOrCreate().Logout();
    m_bSignInWorks = false;
    // Neither "showLeaderboard" nor a box follows the sign-in line, so a refused sign-in ends the
    // action before any list is requested.
    EXPECT_EQ(Press("Button_RankingOS"), (V{"gameServiceSignIn"}));
    m_bSignInWorks = true;
    // Both services are signed in again so that the help mail has an id to name and the logout has
    // two live sessions to end.
    SignInGameService();
    SignInFaceBook();

    // Help: one mailto link whose every space is "%20".
    const V help = Press("Button_Help");
    ASSERT_EQ(help.size(), 1u);
    // rfind with position 0 can match only at the very start, so this checks the prefix and not
    // merely that the text occurs somewhere.
    EXPECT_EQ(help[0].rfind("openURL mailto:help@pig.example.com?subject=", 0), 0u) << help[0];
    EXPECT_NE(help[0].find(QJNetwork::myEscapeURL("Model: " + engine::Device::Model())), std::string::npos)
        << help[0];
    // This is "ID: Google g-4711" escaped: the colon becomes %3A and each space %20.
    EXPECT_NE(help[0].find("ID%3A%20Google%20g-4711"), std::string::npos) << help[0];
    // A form-style escape would write a space as '+', which a mailto link does not turn back into
    // a space.
    EXPECT_EQ(help[0].find('+'), std::string::npos);
    // The search starts at 8 because the record's own "openURL " has its space at index 7; the
    // link begins right after it.
    EXPECT_EQ(help[0].find(' ', 8), std::string::npos);

    // Logging out asks first, then quits, forgets the account type in the settings file and signs
    // out of both services.
    EXPECT_EQ(Press("Button_Logout"), (V{"box " + QJMenuText::Get("Logout_Title")}));
    EXPECT_EQ(m_boxes.back().msg, QJMenuText::Get("Logout_Msg"));
    EXPECT_TRUE(Driver().GetWorld().QuitRequested());
    EXPECT_EQ(LoginType(), eLoginType::None);
    // Dropping the instance forces the next GetOrCreate to load the settings again, so the value
    // below comes from the file and not from memory.
    QJGameConfig::DestroyInstance();
    EXPECT_EQ(QJGameConfig::GetOrCreate().LoginType(), eLoginType::None) << "written to the file";
    EXPECT_FALSE(QJFaceBook::GetOrCreate().IsLoggedIn());
    EXPECT_FALSE(QJGameService::GetOrCreate().IsAuthenticated());
}

TEST_F(PanelsTest, TheAccountLineByLoginTypeNeverShowsTheGuestId) {
    // A marker that is easy to search for, stored before the screen loads. If the guest's id
    // leaked into the account line or the mail, the comparisons below would catch it.
    Driver().GetWorld().GetPreferences().SetString("guestID", "SECRET-GUEST-CREDENTIAL");
    m_net->SetHelpAddress("help@pig.example.com");
    LoadShellScreen();
    SignInGameService();
    SignInFaceBook();
    // The expected account line for a login type, and whether the achievements and ranking buttons
    // are enabled for it.
    struct Case {
        eLoginType type;
        std::string id;
        bool lists;
    };
    const Case cases[] = {
        {eLoginType::GooglePlayGame, "ID : g-4711", true},
        {eLoginType::AppleGameCenter, "ID : g-4711", true},
        {eLoginType::FaceBook, "ID : " + QJFaceBook::GetOrCreate().GetUserID(), false},
        {eLoginType::Guest, QJMenuText::Get("LoggedIn_Guest"), false},
        {eLoginType::None, "ID : ?", false},
        {static_cast<eLoginType>(9), "ID : ?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SetLoginType(c.type);
        // The panel is opened anew for each type, since the type changes while it is closed. The
        // value 9 matches no known type and must be shown like None, as "ID : ?".
        OpenEtc();
        EXPECT_EQ(TextOf(kEtc + "Account/Text_ID"), c.id);
        EXPECT_EQ(Get<ZBButton>(kEtc + "Button_AchievementOS")->IsButtonEnabled(), c.lists);
        EXPECT_EQ(Get<ZBButton>(kEtc + "Button_RankingOS")->IsButtonEnabled(), c.lists);
        EXPECT_EQ(Active(kEtc + "Account/Image_LoginType"),
                  static_cast<int>(c.type) >= 1 && static_cast<int>(c.type) <= 4)
            << "no icon out of range";
        // Closing is needed for the next round, whose OpenEtc expects to open the panel again.
        ASSERT_TRUE(Click(kSettings + "Button_Close"));
    }
    SetLoginType(eLoginType::Guest);
    OpenEtc();
    const std::vector<std::string> help = Press("Button_Help");
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].find("SECRET"), std::string::npos)
        << "the help mail names a guest without its credential";
    EXPECT_NE(help[0].find("ID%3A%20Guest"), std::string::npos);
    // Guests have no lists to open.
    EXPECT_TRUE(Press("Button_AchievementOS").empty());

    // A support address that would add fields to the mail opens nothing.
    m_net->SetHelpAddress("help@pig.example.com?cc=all@pig.example.com");
    EXPECT_TRUE(Press("Button_Help").empty());
    // The refused address is reported once in the log. The log is then emptied, as the error was
    // expected.
    EXPECT_EQ(Driver().Log().Errors().size(), 1u);
    Driver().Log().Clear();
}

// No step and no reopening lies between setting a flag and checking its badge, so the open panel
// must react to the change at once, both on and off.
TEST_F(PanelsTest, TheMailAndAttendanceBadgesFollowTheMirror) {
    LoadScreen();
    OpenEtc();
    EXPECT_FALSE(Active(kEtc + "Button_MailBox/Image_New"));
    m_net->SetHaveMails(true);
    EXPECT_TRUE(Active(kEtc + "Button_MailBox/Image_New")) << "the mirror's mail flag badges the mailbox";
    m_net->Set_attendanceDateTime(true);
    EXPECT_TRUE(Active(kEtc + "Button_Attendance/Image_New"));
    m_net->SetHaveMails(false);
    m_net->Set_attendanceDateTime(false);
    EXPECT_FALSE(Active(kEtc + "Button_MailBox/Image_New"));
    EXPECT_FALSE(Active(kEtc + "Button_Attendance/Image_New"));
}

// Three bindings in a row on one open panel: refused by the server, accepted, and stopped by a
// failed sign-in. Each also shows that the one before left the page usable.
TEST_F(PanelsTest, BindingPausesTheSharedPanelsAndHandlesEachReply) {
    SetLoginType(eLoginType::GooglePlayGame);
    LoadShellScreen();
    // Boxes now stay up until the test presses them, which lets it look at the binding box and the
    // refusal separately.
    m_reader->bAnswer = false;  // the binding box is the player's to cancel
    OpenEtc();
    // Already bound elsewhere: the panel says so and signs the service out again.
    m_connectReply["success"] = false;
    m_connectReply["failcode"] = 2;
    const std::string box = "box " + QJMenuText::Get("AccountConnect");
    const std::vector<std::string> refused = Press("Button_GameCenterConnected");
    // The sign-in comes first because this test never signed in beforehand. The two boxes share a
    // title: one is the binding box, the other the refusal that replaces it.
    EXPECT_EQ(refused, (std::vector<std::string>{"gameServiceSignIn", "connectaccount android", box, box}));
    EXPECT_TRUE(m_bindingBox.showing && !m_bindingBox.twoButtons) << "the binding box shows while it asks";
    EXPECT_EQ(m_bindingBox.msg, QJMenuText::Get("AccountConnecting_Google"));
    EXPECT_EQ(shellbox::Current().msg, QJMenuText::Get("AccountConnect_Error_Already")) << "and gives way";
    ASSERT_TRUE(shellbox::Press());
    // The session opened for the refused binding must not linger. The last part depends on this
    // too, as its press has to sign in again to be able to fail.
    EXPECT_FALSE(QJGameService::GetOrCreate().IsAuthenticated());
    EXPECT_TRUE(m_bPausedDuringRequest) << "the shared panels hide while the binding box shows";
    EXPECT_TRUE(Active(kShared + "UI_Settings")) << "and come back after";
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back().msg, QJMenuText::Get("AccountConnect_Error_Already"));
    EXPECT_FALSE(m_net->Connected_GameCenter());
    EXPECT_TRUE(m_bSaveHeldDuringRequest) << "no automatic save while the binding box shows";
    EXPECT_FALSE(QJGameMain::Instance->IsWaitSavePacket()) << "the auto-save hold is released";

    // The social sign-in bound while logged in with the game service: the type stays, the social
    // session ends.
    m_connectReply = QJMenuTotals::Dict::object();
    m_connectReply["success"] = true;
    const std::vector<std::string> bound = Press("Button_FaceBookConnected");
    // A single box this time, the binding box: success is shown by the button's new text and
    // disabled state, not by a second box.
    EXPECT_EQ(bound, (std::vector<std::string>{"connectaccount facebook", box}));
    EXPECT_EQ(m_bindingBox.msg, QJMenuText::Get("AccountConnecting_FaceBook"));
    EXPECT_FALSE(shellbox::Current().showing);
    EXPECT_FALSE(QJFaceBook::GetOrCreate().IsLoggedIn());
    EXPECT_EQ(LoginType(), eLoginType::GooglePlayGame);
    EXPECT_TRUE(m_net->Connected_FaceBook());
    EXPECT_FALSE(Get<ZBButton>(kEtc + "Button_FaceBookConnected")->IsButtonEnabled());
    EXPECT_EQ(TextOf(kEtc + "Button_FaceBookConnected/Text"),
              QJMenuText::Get("AccountConnectComplete_FaceBook"));

    // A failed sign-in shows the login-failed box and sends nothing.
    m_bSignInWorks = false;
    const std::vector<std::string> failed = Press("Button_GameCenterConnected");
    // No connectaccount line appears, since the request is sent only after the sign-in has
    // succeeded.
    EXPECT_EQ(failed, (std::vector<std::string>{"gameServiceSignIn", "box " + Text("NetworkErrorTitle")}));
    const shellbox::Shown loginFailed = shellbox::Current(true);
    EXPECT_TRUE(loginFailed.showing && !loginFailed.twoButtons);
    EXPECT_EQ(loginFailed.title, Text("NetworkErrorTitle"));
    EXPECT_EQ(loginFailed.msg, Text("LoginFailed_Google"));
    EXPECT_TRUE(Active(kShared + "UI_Settings"));
}

TEST_F(PanelsTest, TheTickerHandsTheServersAdvertTypesOnAndKeepsThemOnABrokenList) {
    QJMenuTotals::Dict reply;
    // The lambda holds reply by reference, so each case only assigns a new value to it and the
    // next poll picks that up.
    m_replyNotice = [&] { return reply; };
    LoadScreen();
    auto* notice = Get<QJBattleNetworkNoticeUI>(kShared + "UI_Notice");
    // The advert service's switch of the one advert kind it plays (kind 0).
    QJAds& ads = QJAds::GetOrCreate();
    Driver().Step(1);
    ASSERT_TRUE(ads.IsLoaded());
    // CanPlayAds answers with a code, and 0 means the advert can be played.
    auto playable = [&ads] { return ads.CanPlayAds("ads_to_gem") == 0; };
    struct Case {
        // The server's reply, whether its list is taken over, whether the advert is playable
        // afterwards, and how many errors are logged.
        const char* json;
        bool applied;
        bool playable;  // after the reply
        size_t errors;
    };
    const Case cases[] = {
        {R"({"ads": [0, 1]})", true, true, 0},
        {R"({"ads": []})", true, false, 0},
        {R"({"ads": [0, "1", 2.5, null, true]})", true, true, 1},  // the readable kinds only
        // A broken list, or none, keeps the switch as it was (here: on).
        {R"({"ads": "0"})", false, true, 1},
        {R"({"ads": {"0": 1}})", false, true, 1},
        {R"({})", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        reply = QJMenuTotals::Dict::parse(c.json);
        // A list that is applied turns the switch over; one that is not leaves it on.
        ads.SetServerAdsEnabled(c.applied && c.playable ? std::vector<int64_t>{} : std::vector<int64_t>{0});
        // Confirms the starting state is the opposite of what an applied list must produce. For
        // [0, 1] the switch starts off and has to come on; for [] it starts on and has to go off,
        // so a reply that was ignored cannot pass.
        ASSERT_EQ(playable(), !(c.applied && c.playable));
        // Both the memory of errors already logged and the log itself are cleared, so the count
        // below belongs to this case alone.
        QJNetwork_Reply::ForgetLoggedErrors();
        Driver().Log().Clear();
        notice->StartNotice({});
        Drain();
        EXPECT_EQ(playable(), c.playable);
        // Errors are counted per list, not per entry: [0, "1", 2.5, null, true] has four
        // unreadable entries and logs one error.
        EXPECT_EQ(Driver().Log().Errors().size(), c.errors);
        EXPECT_NEAR(notice->CheckTime(), 310.0f, 0.1f) << "a broken value still ends the poll normally";
    }
    Driver().Log().Clear();
}

TEST_F(PanelsTest, TheBrokerViewStandsInForTheBuildingsTabWithItsFigure) {
    // The stage is set, announced and the plot's maximum level worked out before the screen loads,
    // so the tab's first drawing already offers the plot for building.
    GD().SetDungeonStage(35);  // plot 1 open to build
    GD().OnCurrentStageChanged();
    GD().GetGameData_RealtyStage(1, 1)->CalcMaxLevel();
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    const std::string realty = "UI_Menu/Panels/View_Realty";
    auto* broker = Get<QJBattleUI_View_RealtyBroker>("UI_Menu/Panels/View_RealtyBroker");
    ASSERT_NE(broker, nullptr);
    EXPECT_FALSE(broker->IsShowing());
    ASSERT_TRUE(Click(realty + "/Header/Button_Broker"));
    EXPECT_TRUE(broker->IsShowing());
    EXPECT_FALSE(Active(realty)) << "the buildings view is hidden while the broker shows";
    engine::Object* view = Find("UI_Menu/Panels/View_RealtyBroker/CharacterView");
    // A fatal check, because the next line reads child 0.
    ASSERT_EQ(view->ChildCount(), 1u) << "the broker's figure";
    EXPECT_EQ(view->GetChild(0)->Layer(), "UI");

    // The back key closes it through its close button; the buildings view comes back, redrawn.
    const std::string row1 = realty + "/Scroll_List/Content/Row_Realty_01/";
    ASSERT_TRUE(Find(row1 + "Button_BuildNew")->ActiveSelf());
    // Changed in the data while the buildings view is hidden. The build button was shown a moment
    // ago, so finding it hidden after the return proves that the tab was drawn again.
    GD().GetGameData_RealtyStage(1, 1)->BuildingSetLevel(1);  // built meanwhile
    EXPECT_TRUE(backkey::Press(Driver()));
    Driver().Step(1);
    EXPECT_FALSE(broker->IsShowing());
    EXPECT_EQ(view->ChildCount(), 0u) << "the figure is cleared";
    EXPECT_TRUE(Active(realty));
    EXPECT_FALSE(Find(row1 + "Button_BuildNew")->ActiveSelf()) << "the tab is redrawn";

    // Closing the tab while the broker shows closes the broker too.
    ASSERT_TRUE(Click(realty + "/Header/Button_Broker"));
    // The same tab button that opened the tab closes it. Afterwards neither view may show, and the
    // broker's back-key entry must be gone as well.
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    EXPECT_FALSE(broker->IsShowing());
    EXPECT_FALSE(Active(realty));
    EXPECT_EQ(backkey::Count(), 0u);
}

// Holds the sign-in open, cancels the binding and only then lets the answer in, to check that a
// late callback does not carry on with a binding the player has given up.
TEST_F(PanelsTest, ASignInThatAnswersAfterTheBindingWasCancelledBindsNothing) {
    SetLoginType(eLoginType::Guest);
    m_bHoldSignIn = true;
    LoadShellScreen();
    m_reader->bAnswer = false;
    OpenEtc();
    Click(kEtc + "Button_GameCenterConnected");
    // One held request proves that the sign-in is really under way. The same count after the
    // second click shows that no further one was sent.
    ASSERT_EQ(m_gameService->HeldCount(), 1u);
    EXPECT_FALSE(Find("UI_ParallelCommon")->ActiveSelf());
    // The panel is hidden meanwhile; a second binding would not start.
    EXPECT_FALSE(Click(kEtc + "Button_GameCenterConnected"));
    EXPECT_EQ(m_gameService->HeldCount(), 1u);
    ASSERT_TRUE(shellbox::Press());  // the player gives up on the binding box
    // Cancelling must undo the pause and the save hold at once, while the sign-in is still
    // unanswered.
    EXPECT_TRUE(Find("UI_ParallelCommon")->ActiveSelf());
    EXPECT_FALSE(QJGameMain::Instance->IsWaitSavePacket());
    // The late answer is a successful one, so the cancellation is the only reason left for nothing
    // being bound.
    m_gameService->ReleaseHeld({.kind = FakeServer::eKind::Body, .body = R"({"ok":true,"token":"t-1"})"});
    Driver().Step(4);
    // This test clicks directly and never uses Press, so the record was not cleared and the count
    // covers the whole test.
    EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), "connectaccount android"), 0);
    EXPECT_FALSE(m_net->Connected_GameCenter());
    EXPECT_EQ(LoginType(), eLoginType::Guest);
}
