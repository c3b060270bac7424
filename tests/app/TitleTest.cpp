// The title scene: the splash logos, the play button, the account-type window, account creation
// with a nickname, a failed login and the attract cutscene.
#include <filesystem>

#include "AppFixture.h"
#include "app/QJCommonUI.h"
#include "app/QJGameConfig.h"
#include "app/QJTitle.h"
#include "app/QJUI_MessageBox.h"
#include "app/QJUI_Nickname.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "tables/QJGameOnOff.h"

namespace {

class Title : public AppTest {
protected:
    void Load() {
        ASSERT_TRUE(D().LoadScene("Scene_00_Title"));
        D().Step();
    }
    QJTitle& T() { return *QJTitle::Instance; }
    engine::Object* Play() { return D().Find("Canvas_Title/TitleUI/Button_StartGame"); }
    void TapPlay() { T().OnButtonClick(Play()); }
};

TEST_F(Title, ShowsTheTitleAfterTheSplashLogosAndOnlyThenTakesATap) {
    Load();
    D().StepSeconds(2.0f);
    EXPECT_FALSE(Play()->ActiveSelf());
    TapPlay();  // before the title faded in: nothing
    EXPECT_FALSE(T().IsLoginTypeWindowOpen());
    D().StepSeconds(4.0f);  // two logos of 2.5 s, then a 0.5 s fade in
    EXPECT_TRUE(Play()->ActiveSelf());
    EXPECT_TRUE(T().IsPulsing());
    EXPECT_EQ(T().AttractCountdown(), 0.0f);  // no attract on the first showing
    TapPlay();
    EXPECT_TRUE(T().IsLoginTypeWindowOpen());
    // The back key closes the window and shows the play button without a login.
    D().GetWorld()
        .Find("CommonUI")
        ->GetComponent<QJCommonUI>()
        ->m_Image_Fade_All->GetObject()
        ->SetActive(false);
    engine::Input::InjectBackKey();
    D().Step();
    EXPECT_FALSE(T().IsLoginTypeWindowOpen());
    EXPECT_TRUE(Play()->ActiveSelf());
    EXPECT_EQ(m_net.Count("login"), 0);
}

// The common overlay's fade covers the screen from its creation until the title fades in, so the
// splash logos, which play before that, must draw above it or they are never seen.
TEST_F(Title, TheSplashLogosDrawAboveTheOverlaysStartingCover) {
    Load();
    D().StepSeconds(0.8f);
    engine::Object* splash = D().Find("Canvas_CI");
    engine::Object* overlay = D().Find("CommonUI");
    ASSERT_TRUE(splash && overlay);
    ASSERT_TRUE(splash->ActiveInHierarchy());
    ASSERT_TRUE(overlay->GetComponent<QJCommonUI>()->m_Image_Fade_All->GetObject()->ActiveInHierarchy());
    EXPECT_GT(splash->GetComponent<engine::Canvas>()->m_nSortingOrder,
              overlay->GetComponent<engine::Canvas>()->m_nSortingOrder);
}

// A returning player's title shows the account and its logout button: clear of the title card
// and of the play button at every window shape.
TEST_F(Title, TheLogoutButtonCoversNeitherTheTitleCardNorThePlayButton) {
    Load();
    engine::Object* login = D().Find("Canvas_Title/TitleUI/CurrentLogin");
    ASSERT_NE(login, nullptr);
    login->SetActive(true);
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}, std::pair{720, 1560}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        D().Step();
        const engine::Rect r = engine::UiSystem::ScreenRectOf(login);
        EXPECT_FALSE(overlap(r, engine::UiSystem::ScreenRectOf(D().Find("Canvas_Title/TitleUI/Logo"))));
        EXPECT_FALSE(overlap(r, engine::UiSystem::ScreenRectOf(Play())));
        EXPECT_GE(r.x, 0.0f);
        EXPECT_GE(r.y, 0.0f);
    }
    engine::Screen::SetSize(720, 1280);
}

TEST_F(Title, WithNoSplashEntriesTheTitleComesStraightAway) {
    QJGameOnOff::cTestScope scope;
    scope.Values().m_listCI.clear();
    Load();
    D().StepSeconds(0.3f);
    EXPECT_TRUE(D().Find("Canvas_Title/TitleUI")->ActiveSelf());
}

TEST_F(Title, ANewGuestMakesAnAccountWithANickname) {
    // No guest id stored: there is no account yet.
    Load();
    D().StepSeconds(6.0f);
    TapPlay();
    T().OnButtonClick(D().Find("Canvas_Title/LoginType/Panel/Button_Guest"));
    EXPECT_EQ(QJGameConfig::Instance->LoginType(), eLoginType::Guest);
    D().Step(2);
    QJUI_MessageBox& box = *QJCommonUI::Instance->m_MessageBoxUI;
    ASSERT_TRUE(box.IsShowing());
    D().Click("CommonUI/MessageBox/Panel/TwoButton/Button_Ok");
    QJUI_Nickname* nick = T().m_UI_Nickname.Get();
    ASSERT_TRUE(nick->IsShowing());
    nick->m_InputField->SetText("ぶたまる");
    nick->OnButtonClick(D().Find("Canvas_Title/Nickname/Panel/Button_Ok"));
    nick->OnButtonClick(D().Find("Canvas_Title/Nickname/Confirm/Panel/Button_ConfirmOk"));
    D().Step(3);
    EXPECT_EQ(m_net.Commands(), std::vector<std::string>{"flogin"});
    EXPECT_EQ(m_net.m_server->posts.back().account.value("nickname", ""), "ぶたまる");
    EXPECT_EQ(D().GetWorld().GetPreferences().GetString("guestID"), "guest-made-by-the-server");
    EXPECT_TRUE(D().Find("Canvas_Title/TitleUI/Text_Loading")->ActiveSelf());
    D().StepSeconds(0.7f);
    // The game scene follows once it is in the tree.
    EXPECT_EQ(
        D().GetWorld().IsSceneLoaded("Scene_01_Castle"),
        std::filesystem::exists(engine::TestDriver::DefaultDataDir() + "/scenes/Scene_01_Castle.scene.json"));
}

TEST_F(Title, AFailedLoginForgetsTheAccountTypeAndStartsTheAttractCountdown) {
    Load();
    D().StepSeconds(6.0f);
    TapPlay();
    // The platform's sign-in fails (no game service answers here): the connection reports it
    // without asking the game server.
    T().OnButtonClick(D().Find("Canvas_Title/LoginType/Panel/Button_GameCenter"));
    QJUI_MessageBox& net = *QJCommonUI::Instance->m_MessageBoxUI_Network;
    for (int i = 0; i < 2400 && !net.IsShowing(); ++i)
        D().Step();
    ASSERT_TRUE(net.IsShowing());
    EXPECT_TRUE(m_net.Commands().empty());
    D().Click("CommonUI/MessageBox_Network/Panel/OneButton/Button_Ok");
    EXPECT_EQ(QJGameConfig::Instance->LoginType(), eLoginType::None);
    EXPECT_FALSE(D().Find("Canvas_Title/TitleUI/CurrentLogin")->ActiveSelf());
    EXPECT_FLOAT_EQ(T().AttractCountdown(), 30.0f);
    D().StepSeconds(31.0f);
    EXPECT_FALSE(D().Find("Canvas_Title/TitleUI")->ActiveSelf());  // the attract cutscene plays
}

}  // namespace
