// The message boxes: the notice queue, the automatic OK, background taps and replaced forms.
#include "AppFixture.h"
#include "app/QJCommonUI.h"
#include "app/QJUI_MessageBox.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace {

// Drives the shared message box and its network twin with clicks and stepped time, then checks
// titles, visibility and callback counters. Both boxes are reached through QJCommonUI::Instance,
// so the fixture loads the common UI before each test body runs. A click goes to a path below
// CommonUI, where the button branch depends on the form shown: Panel/OneButton or Panel/TwoButton.
// Callbacks capture local counters, so a wrong, repeated or missing call shows up as a wrong
// count.
class MessageBoxes : public AppTest {
protected:
    void SetUp() override { LoadCommonUI(); }
    QJUI_MessageBox& Box() { return *QJCommonUI::Instance->m_MessageBoxUI; }
    QJUI_MessageBox& Net() { return *QJCommonUI::Instance->m_MessageBoxUI_Network; }
    bool Click(const std::string& box, const std::string& path) {
        return D().Click("CommonUI/" + box + "/" + path);
    }
};

TEST_F(MessageBoxes, NoticesWaitForTheBoxAndShowOneAtATimeInOrder) {
    int ok = 0;
    QJCommonUI::Instance->ShowMessageBox(
        "Q", "question", [&] { ++ok; }, nullptr);
    QJCommonUI::Instance->ShowMessageBox_Notify("first", "1");
    QJCommonUI::Instance->ShowMessageBox_Notify("second", "2");
    // A notice does not push out an open form: the question keeps the screen and both notices are
    // counted as queued.
    EXPECT_EQ(Box().TitleText(), "Q");
    EXPECT_EQ(Box().QueuedNotices(), 2u);

    ASSERT_TRUE(Click("MessageBox", "Panel/TwoButton/Button_Ok"));
    EXPECT_EQ(ok, 1);
    // The click that answers the question also brings up the first notice, so the box never needs
    // an extra step here and the next click goes to the OneButton branch.
    EXPECT_TRUE(Box().IsShowing());
    EXPECT_EQ(Box().TitleText(), "first");
    EXPECT_FALSE(Box().IsTwoButton());

    ASSERT_TRUE(Click("MessageBox", "Panel/OneButton/Button_Ok"));
    EXPECT_EQ(Box().TitleText(), "second");
    ASSERT_TRUE(Click("MessageBox", "Panel/OneButton/Button_Ok"));
    EXPECT_FALSE(Box().IsShowing());
    EXPECT_EQ(ok, 1);
}

TEST_F(MessageBoxes, AnAutomaticOkCountsOnlyFromWhenTheNoticeShows) {
    QJCommonUI::Instance->ShowMessageBox("busy", "", nullptr, nullptr);
    QJCommonUI::Instance->ShowMessageBox_NotifyAuto("auto", "", 5.0f);
    // Six seconds exceed the notice's five, so a countdown begun at queueing would already have
    // run out.
    D().StepSeconds(6.0f);
    EXPECT_EQ(Box().TitleText(), "busy");  // still waiting behind the two-button box
    Box().CancelMessageBox();
    EXPECT_EQ(Box().TitleText(), "auto");
    D().StepSeconds(4.9f);
    EXPECT_TRUE(Box().IsShowing());
    // 4.9 + 0.2 = 5.1 seconds since the notice appeared, just past its limit of 5.
    D().StepSeconds(0.2f);
    EXPECT_FALSE(Box().IsShowing());
}

TEST_F(MessageBoxes, TheRetryBoxRetriesByItselfAndIgnoresBackgroundTaps) {
    int retry = 0, quit = 0;
    QJCommonUI::Instance->ShowMessageBox_NetworkRetry_Auto([&] { ++retry; }, [&] { ++quit; });
    ASSERT_TRUE(Click("MessageBox_Network", "Image_Black"));
    EXPECT_TRUE(Net().IsShowing());
    D().StepSeconds(5.1f);
    EXPECT_EQ(retry, 1);
    EXPECT_EQ(quit, 0);
    EXPECT_FALSE(Net().IsShowing());
}

TEST_F(MessageBoxes, BackgroundTapsPressOkOnOneButtonAndCancelOnTwo) {
    int ok = 0, cancel = 0;
    Box().ShowMessageBox_OneButton("t", "m", "OK", [&] { ++ok; });
    ASSERT_TRUE(Click("MessageBox", "Image_Black"));
    EXPECT_EQ(ok, 1);
    QJCommonUI::Instance->ShowMessageBox(
        "t", "m", [&] { ++ok; }, [&] { ++cancel; });
    ASSERT_TRUE(Click("MessageBox", "Image_Black"));
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(ok, 1);
}

TEST_F(MessageBoxes, ANewFormReplacesTheShownOneAndDropsItsCallbacks) {
    int first = 0, second = 0;
    // Both callbacks raise the same counter, so running either of them on replacement would make
    // first non-zero.
    QJCommonUI::Instance->ShowMessageBox(
        "one", "", [&] { ++first; }, [&] { ++first; });
    QJCommonUI::Instance->ShowMessageBox(
        "two", "", [&] { ++second; }, nullptr);
    EXPECT_EQ(Box().TitleText(), "two");
    ASSERT_TRUE(Click("MessageBox", "Panel/TwoButton/Button_Ok"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MessageBoxes, BeforeTheTablesLoadTheNetworkBoxesUseEnglish) {
    QJCommonUI::Instance->ShowMessageBox_Network_LoginFail_Ok(3, nullptr);
    EXPECT_EQ(Net().TitleText(), "Network Error");
    EXPECT_EQ(Net().MessageText(), "Login Failed (-3)");
    engine::Object* label = D().Find("CommonUI/MessageBox_Network/Panel/OneButton/Button_Ok/Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "Ok");
}

}  // namespace
