// The back key: windows close last-opened first, message boxes take precedence, blocked screens
// and tutorials hold windows open, stale entries are dropped, and nothing open opens the prompt.
#include "AppFixture.h"
#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "app/QJGameMain.h"
#include "app/QJTutorialManager.h"
#include "app/QJUI_MessageBox.h"
#include "app/QJUI_WaitServer.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "framework/HWLEvent.h"
#include "framework/ZBButton.h"

namespace {

// A window whose close button hides it and takes it off the stack, as every window does.
class TestWindow : public engine::Component {
public:
    int closes = 0;
    void OnButtonClick(engine::Object*) {
        ++closes;
        GetObject()->SetActive(false);
        QJBackButtonManager::Instance().RemoveBackButton(
            GetObject()->FindChild("Button_Close")->GetComponent<ZBButton>());
    }
    static void Bind(engine::Binder<TestWindow>& b) { b.Method("OnButtonClick", &TestWindow::OnButtonClick); }
};

class BackKey : public AppTest {
protected:
    void SetUp() override {
        engine::RegisterComponent<TestWindow>();
        LoadCommonUI();
        // A top controller in the Battle mode is what the exit prompt hangs on.
        engine::Object* gm = D().GetWorld().CreateObject("GameMain");
        gm->AddComponent<QJGameMain>();
    }
    TestWindow* Open(const std::string& name) {
        engine::World& w = D().GetWorld();
        engine::Object* window = w.CreateObject(name);
        auto* tw = window->AddComponent<TestWindow>();
        engine::Object* close = w.CreateObject("Button_Close", window);
        auto* button = close->AddComponent<ZBButton>();
        button->m_GO_ClickEvent = engine::Handle<engine::Object>(window);
        QJBackButtonManager::Instance().AddBackButton(button);
        return tw;
    }
    void Back() { QJBackButtonManager::Instance().OnBackKey(); }
    QJUI_MessageBox& Box() { return *QJCommonUI::Instance->m_MessageBoxUI; }
    QJUI_MessageBox& Net() { return *QJCommonUI::Instance->m_MessageBoxUI_Network; }
    void Unblock() { QJCommonUI::Instance->m_Image_Fade_All->GetObject()->SetActive(false); }
};

TEST_F(BackKey, ClosesLastOpenedFirstThenOpensTheExitPrompt) {
    Unblock();
    TestWindow* a = Open("A");
    TestWindow* b = Open("B");
    Back();
    EXPECT_EQ(b->closes, 1);
    EXPECT_EQ(a->closes, 0);
    Back();
    EXPECT_EQ(a->closes, 1);
    Back();
    EXPECT_TRUE(Box().IsShowing());  // the exit prompt
    EXPECT_TRUE(Box().IsTwoButton());
    Back();  // presses the prompt's back button: Cancel
    EXPECT_FALSE(Box().IsShowing());
    EXPECT_EQ(QJBackButtonManager::Instance().CountBackButtons(), 0u);
}

// The menus put their windows' close buttons on this stack and take them off with Remove when a
// window closes by its own button.
TEST_F(BackKey, TheMenusCloseButtonsAreOnTheShellsStackWhileItRuns) {
    Unblock();
    TestWindow* a = Open("A");
    TestWindow* b = Open("B");
    QJBackButtonManager::Remove(b->GetObject()->FindChild("Button_Close")->GetComponent<ZBButton>());
    Back();
    EXPECT_EQ(a->closes, 1) << "the device's back key closes the window below";
    EXPECT_EQ(b->closes, 0);
    Back();
    EXPECT_TRUE(Box().IsShowing());  // nothing open: the exit prompt
}

TEST_F(BackKey, AMessageBoxOverAWindowGoesFirst) {
    Unblock();
    TestWindow* a = Open("A");
    int cancelled = 0;
    QJCommonUI::Instance->ShowMessageBox("t", "m", nullptr, [&] { ++cancelled; });
    Back();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(a->closes, 0);
    Back();
    EXPECT_EQ(a->closes, 1);
}

TEST_F(BackKey, ABlockedScreenLetsOnlyTheTopNetworkBoxThrough) {
    Unblock();
    TestWindow* a = Open("A");
    QJCommonUI::Instance->m_WaitServerUI->ShoawWaitServer();
    Back();
    EXPECT_EQ(a->closes, 0);
    int ok = 0;
    QJCommonUI::Instance->ShowMessageBox_Network_Error("lost", [&] { ++ok; });
    Net().ChangeUseImageBlackButton(true);
    Back();
    EXPECT_EQ(ok, 1);
    // The standard box on top of a blocked screen is not reached.
    QJCommonUI::Instance->ShowMessageBox("t", "m", nullptr, nullptr);
    Back();
    EXPECT_TRUE(Box().IsShowing());
    EXPECT_EQ(a->closes, 0);
}

TEST_F(BackKey, DuringATutorialWindowsStayOpenButMessageBoxesClose) {
    Unblock();
    engine::Object* t = D().GetWorld().CreateObject("Tutorial");
    auto* tutorial = t->AddComponent<QJTutorialManager>();
    tutorial->m_Event_Tutorial_1 =
        engine::Handle<HWLEvent>(D().GetWorld().CreateObject("Event_1", t)->AddComponent<HWLEvent>());
    tutorial->SetTutorialStep(0);
    tutorial->OnDungeonStartFirst();
    ASSERT_TRUE(tutorial->IsTutotialPlaying());
    TestWindow* a = Open("A");
    int cancelled = 0;
    QJCommonUI::Instance->ShowMessageBox("t", "m", nullptr, [&] { ++cancelled; });
    Back();
    EXPECT_EQ(cancelled, 1);
    Back();
    EXPECT_EQ(a->closes, 0);
    EXPECT_TRUE(Box().IsShowing());  // the exit prompt instead
}

TEST_F(BackKey, StaleEntriesAreDroppedAndTheNextOneIsClickedInTheSamePress) {
    Unblock();
    TestWindow* a = Open("A");
    TestWindow* b = Open("B");
    TestWindow* c = Open("C");
    b->GetObject()->SetActive(false);                 // hidden without taking its button off
    D().GetWorld().DestroyImmediate(c->GetObject());  // destroyed with its button
    D().Log().Clear();
    Back();
    EXPECT_EQ(b->closes, 0);
    EXPECT_EQ(a->closes, 1);
    EXPECT_TRUE(D().Log().Contains("removeHiddenButtons : Button_Close"));
}

TEST_F(BackKey, RegisteringTwiceKeepsTheOrderAndRemovingTheUnknownChangesNothing) {
    Unblock();
    TestWindow* a = Open("A");
    Open("B");
    ZBButton* aClose = a->GetObject()->FindChild("Button_Close")->GetComponent<ZBButton>();
    QJBackButtonManager& m = QJBackButtonManager::Instance();
    m.AddBackButton(aClose);
    EXPECT_EQ(m.CountBackButtons(), 2u);
    EXPECT_NE(m.TopBackButton(), aClose);
    m.AddBackButton_MessageBox(aClose);
    EXPECT_EQ(m.CountMessageBoxButtons(), 0u);
    ZBButton* stranger = D().GetWorld().CreateObject("X")->AddComponent<ZBButton>();
    m.RemoveBackButton(stranger);
    EXPECT_EQ(m.CountBackButtons(), 2u);
    m.AddBackButton(nullptr);
    EXPECT_TRUE(D().Log().Contains("AddBackButton null"));
}

}  // namespace
