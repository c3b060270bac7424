// A small screen built from data (a window with a Japanese title, a gauge, a button in a scroll list)
// driven headless: clicks reach the controller, drags scroll instead of clicking, states read back.

#include <gtest/gtest.h>

#include "UiTestComponents.h"
#include "engine/TestDriver.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

class UiSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiTestComponents();
        Screen::SetSize(720, 1280);
        Input::Reset();
        ASSERT_TRUE(driver.LoadScene("engine_ui_demo/Window"));
        driver.Step();
        controller = driver.Get<UiTestController>("Canvas/Window");
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override { Input::Reset(); }

    // Rows 02..n cloned from the first, as screens do with their row templates.
    void AddRows(int count) {
        Object* row = driver.Find("Canvas/Window/Scroll_List/Content/Row_01");
        ASSERT_NE(row, nullptr);
        for (int i = 2; i <= count; ++i) {
            Object* copy = driver.GetWorld().Instantiate(*row);
            copy->SetName(i < 10 ? "Row_0" + std::to_string(i) : "Row_" + std::to_string(i));
        }
        driver.Step();
    }

    TestDriver driver;
    UiTestController* controller = nullptr;
};

TEST_F(UiSceneTest, LoadsWithoutErrorsAndReadsWidgetState) {
    EXPECT_EQ(driver.Log().CountErrors(), 0)
        << (driver.Log().Errors().empty() ? "" : driver.Log().Errors()[0]);
    Text* title = driver.Get<Text>("Canvas/Window/Text_Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->VisibleText(), "ゴールド 1,234A");
    ASSERT_EQ(title->Runs().size(), 2u);
    EXPECT_EQ(title->Runs()[1].color, Color::FromBytes(0xFF, 0xD7, 0x00, 0xFF));

    Image* gauge = driver.Get<Image>("Canvas/Window/Image_Gauge");
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->m_nType, Image::Filled);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.35f);
    EXPECT_FALSE(gauge->Sprite().Found());  // no art: drawn as a stand-in
    gauge->SetFillAmount(1.7f);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), 1.0f);

    // The window is centred 40 units above the middle of the 720 x 1280 canvas.
    UiSystem::Layout(driver.GetWorld());
    const Rect w = driver.Get<Image>("Canvas/Window")->LayoutRect();
    EXPECT_FLOAT_EQ(w.x, 60.0f);
    EXPECT_FLOAT_EQ(w.y, 640.0f + 40.0f - 450.0f);
    EXPECT_FLOAT_EQ(w.w, 600.0f);
}

TEST_F(UiSceneTest, ClickOnButtonInScrollListDispatchesWithSenderAndUpdatesText) {
    Object* button = driver.Find("Canvas/Window/Scroll_List/Content/Row_01/Button_Buy");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(PointerInput::Click(driver.GetWorld(), button));
    ASSERT_EQ(controller->clicks.size(), 1u);
    EXPECT_EQ(controller->clicks[0], "Button_Buy");
    EXPECT_EQ(driver.Get<Text>("Canvas/Window/Text_Title")->GetText(), "購入しました: Button_Buy");
    // The label on the button does not catch presses; pressing it clicks the button.
    ASSERT_TRUE(PointerInput::Click(
        driver.GetWorld(), driver.Find("Canvas/Window/Scroll_List/Content/Row_01/Button_Buy/Text_Price")));
    EXPECT_EQ(controller->clicks.size(), 2u);
}

TEST_F(UiSceneTest, ReleaseAwayFromButtonOrDragSendsNoClick) {
    Object* button = driver.Find("Canvas/Window/Scroll_List/Content/Row_01/Button_Buy");
    auto* b = button->GetComponent<UiTestButton>();
    const Rect r = UiSystem::ScreenRectOf(button);
    // Down on the button, up on the background: down and up, no click.
    Input::InjectPointerDown(r.Center());
    Input::InjectPointerUp({5.0f, 5.0f});
    EXPECT_EQ(b->downs, 1);
    EXPECT_EQ(b->ups, 1);
    EXPECT_TRUE(controller->clicks.empty());
    // A drag that starts on the button and ends on it again still sends no click.
    Input::InjectPointerDown(r.Center());
    Input::InjectPointerMove({r.Center().x, r.Center().y + 30.0f});
    Input::InjectPointerMove(r.Center());
    Input::InjectPointerUp(r.Center());
    EXPECT_TRUE(controller->clicks.empty());
    // Enter came with each press, exit when the finger lifted.
    EXPECT_EQ(b->enters, b->exits);
}

TEST_F(UiSceneTest, DragForwardedFromButtonScrollsTheListWithinBounds) {
    AddRows(12);
    auto* scroll = driver.Get<ScrollView>("Canvas/Window/Scroll_List");
    ASSERT_NE(scroll, nullptr);
    UiSystem::Layout(driver.GetWorld());
    const Rect content = UiSystem::CanvasRectOf(scroll->m_Content);
    // 12 rows of 120 with 10 between and 10 of padding at both ends.
    EXPECT_FLOAT_EQ(content.h, 12 * 120.0f + 11 * 10.0f + 20.0f);
    const float y0 = scroll->ContentPosition().y;
    Object* button = driver.Find("Canvas/Window/Scroll_List/Content/Row_02/Button_Buy");
    ASSERT_TRUE(PointerInput::Drag(driver.GetWorld(), button, {0.0f, 200.0f}));
    EXPECT_TRUE(controller->clicks.empty());
    EXPECT_NEAR(scroll->ContentPosition().y - y0, 200.0f, 0.01f);  // canvas scale is 1 at 720 x 1280
    // A huge drag stops where the last row meets the bottom of the view.
    ASSERT_TRUE(PointerInput::Drag(driver.GetWorld(), button, {0.0f, 5000.0f}));
    UiSystem::Layout(driver.GetWorld());
    const Rect view = UiSystem::CanvasRectOf(scroll->GetObject());
    EXPECT_NEAR(UiSystem::CanvasRectOf(scroll->m_Content).y, view.y, 0.01f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.0f, 1e-4f);
    scroll->ScrollToTop();
    EXPECT_NEAR(UiSystem::CanvasRectOf(scroll->m_Content).yMax(), view.yMax(), 0.01f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f, 1e-4f);
}

// A replay's "scrollto" drags the list like a finger until the row is in view, then its tap lands;
// back up the list the same way.
TEST_F(UiSceneTest, AReplayScrollsTheListToARowBeforeTappingIt) {
    AddRows(12);
    const std::string row12 = "Canvas/Window/Scroll_List/Content/Row_12/Button_Buy";
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("0 scrollto " + row12 + "\n+1 tap " + row12 +
                                 "\n+1 scrollto Canvas/Window/Scroll_List/Content/Row_01/Button_Buy\n",
                             error))
        << error;
    EXPECT_FALSE(PointerInput::Click(driver.GetWorld(), driver.Find(row12)));  // below the view at first
    for (long long frame = 0; frame < 600 && !script.Done(); ++frame) {
        script.Apply(driver.GetWorld(), frame);
        driver.Step();
    }
    ASSERT_TRUE(script.Done());
    ASSERT_EQ(controller->clicks.size(), 1u);
    const Rect view = UiSystem::ScreenRectOf(driver.Find("Canvas/Window/Scroll_List"));
    EXPECT_TRUE(view.Contains(
        UiSystem::ScreenRectOf(driver.Find("Canvas/Window/Scroll_List/Content/Row_01")).Center()));
}

TEST_F(UiSceneTest, ReleasedDragGlidesThenStops) {
    AddRows(12);
    auto* scroll = driver.Get<ScrollView>("Canvas/Window/Scroll_List");
    const Vec2 start = UiSystem::ScreenRectOf(scroll->GetObject()).Center();
    Input::InjectPointerDown(start);
    for (int i = 1; i <= 5; ++i) {
        Input::InjectPointerMove({start.x, start.y + 20.0f * i});
        driver.Step();
    }
    Input::InjectPointerUp({start.x, start.y + 100.0f});
    const float released = scroll->ContentPosition().y;
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    driver.StepSeconds(0.2f);
    const float gliding = scroll->ContentPosition().y;
    EXPECT_GT(gliding, released);
    driver.StepSeconds(5.0f);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);
    const float rest = scroll->ContentPosition().y;
    driver.Step();
    EXPECT_EQ(scroll->ContentPosition().y, rest);
    EXPECT_TRUE(controller->clicks.empty());
}

TEST_F(UiSceneTest, ClippedRowsOutsideTheViewCatchNoPresses) {
    AddRows(12);
    UiSystem::Layout(driver.GetWorld());
    Object* last = driver.Find("Canvas/Window/Scroll_List/Content/Row_12/Button_Buy");
    ASSERT_NE(last, nullptr);
    // Its rectangle lies below the view: a press there lands on what is under it, not the button.
    EXPECT_FALSE(PointerInput::Click(driver.GetWorld(), last));
    EXPECT_TRUE(controller->clicks.empty());
}

TEST_F(UiSceneTest, HiddenButtonCannotBeClicked) {
    Object* button = driver.Find("Canvas/Window/Scroll_List/Content/Row_01/Button_Buy");
    button->SetActive(false);
    EXPECT_FALSE(PointerInput::Click(driver.GetWorld(), button));
    driver.Find("Canvas/Window")->SetActive(false);
    button->SetActive(true);
    EXPECT_FALSE(PointerInput::Click(driver.GetWorld(), button));
    EXPECT_TRUE(controller->clicks.empty());
}

TEST_F(UiSceneTest, ButtonDestroyedDuringItsOwnClickIsSafe) {
    Object* button = driver.Find("Canvas/Window/Scroll_List/Content/Row_01/Button_Buy");
    const Rect r = UiSystem::ScreenRectOf(button);
    Input::InjectPointerDown(r.Center());
    driver.GetWorld().Destroy(button);
    driver.Step();  // gone at the end of the frame
    Input::InjectPointerUp(r.Center());
    EXPECT_TRUE(controller->clicks.empty());
}

TEST_F(UiSceneTest, BackKeyCountsDuringTheNextFrameOnly) {
    EXPECT_FALSE(Input::BackKeyDown());
    Input::InjectBackKey();
    driver.Step();
    // Between frames the flag belongs to the frame just run.
    EXPECT_TRUE(Input::BackKeyDown());
    driver.Step();
    EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(UiSceneTest, PointerPositionAndFingersOnScreen) {
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::InjectPointerDown({100, 200});
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_TRUE(Input::IsPointerDown());
    Input::InjectPointerMove({110, 220});
    EXPECT_EQ(Input::PointerPosition(), (Vec2{110, 220}));
    Input::InjectPointerUp({110, 220});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::PointerPosition(), (Vec2{110, 220}));  // the last touch is kept
    // A second finger counts only with multi-touch on.
    Input::SetFingerCount(2);
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::SetMultiTouch(true);
    EXPECT_EQ(Input::TouchCount(), 2);
    Input::SetFingerCount(0);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(UiSceneTest, LayoutGroupStacksClonedRowsAndRebuildsOnDemand) {
    AddRows(3);
    Object* content = driver.Find("Canvas/Window/Scroll_List/Content");
    Object* row3 = content->FindChild("Row_03");
    ASSERT_NE(row3, nullptr);
    LayoutGroup::ForceRebuild(content);
    const Rect c = UiSystem::CanvasRectOf(content);
    const Rect r3 = UiSystem::CanvasRectOf(row3);
    EXPECT_FLOAT_EQ(c.yMax() - r3.yMax(), 10.0f + 2 * 130.0f);
    EXPECT_FLOAT_EQ(r3.w, c.w - 20.0f);  // children take the inner width
    // Hiding a row closes the gap.
    content->FindChild("Row_02")->SetActive(false);
    LayoutGroup::ForceRebuild(content);
    EXPECT_FLOAT_EQ(c.yMax() - UiSystem::CanvasRectOf(row3).yMax(), 10.0f + 130.0f);
}

}  // namespace
