// The smaller widgets: input field filter, limit and end of edit; slider; snapping page list;
// Bezier path; image fill and native size as drawn; world renderers through a camera.

#include <gtest/gtest.h>

#include "UiTestComponents.h"
#include "engine/TestDriver.h"
#include "engine/input/Input.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BezierPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PageList.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture for each test, so the driver, its world and the canvas start
// fresh. Input and Screen are reached through static calls and outlive the fixture, so SetUp sets
// both again and TearDown clears a held finger or leftover text focus.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(720, 1280);
        Input::Reset();
        canvas = Make("Canvas", nullptr, {720, 1280});
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override { Input::Reset(); }

    // Builds widgets in code instead of from scene data. Anchors and pivot keep their defaults, so
    // a test that needs others, such as the page list, sets them afterwards. A null parent makes a
    // root object.
    Object* Make(const char* name, Object* parent, Vec2 size, Vec2 pos = {0, 0}) {
        Object* o = driver.GetWorld().CreateObject(name, parent);
        o->SetHasRect(true);
        o->Rect().sizeDelta = size;
        o->Rect().anchoredPosition = {pos.x, pos.y, 0};
        return o;
    }

    TestDriver driver;
    Object* canvas = nullptr;
};

TEST_F(WidgetsTest, InputFieldFiltersLimitsAndEndsEdit) {
    // The field takes its label and its hint by pointer, so both children are made and linked here
    // before the first step.
    Object* o = Make("Input_Name", canvas, {400, 60});
    o->AddComponent<Image>();
    auto* field = o->AddComponent<InputField>();
    Object* label = Make("Text", o, {400, 60});
    field->m_TextComponent = label->AddComponent<Text>();
    Object* hint = Make("Placeholder", o, {400, 60});
    field->m_Placeholder = hint;
    field->m_nCharacterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit = [&](const std::string& s) { ended.push_back(s); };
    // The nickname rule: no blanks, no '<' (refused with 0), lower case raised.
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        // Returning 0 drops this one character and the rest of the input goes on: in the text
        // injected below, the blank and '<' vanish but the characters after them still arrive.
        if (c == U' ' || c == U'<') return 0;
        // ASCII lower and upper case lie 32 apart, so 'a' (97) becomes 'A' (65). Other characters,
        // such as the kanji, pass through unchanged.
        if (c >= U'a' && c <= U'z') return c - 32;
        return c;
    };
    driver.Step();
    EXPECT_TRUE(hint->ActiveSelf());
    Input::InjectText("ignored");  // nothing focused yet
    EXPECT_EQ(field->GetText(), "");
    ASSERT_TRUE(PointerInput::Click(driver.GetWorld(), o));
    EXPECT_TRUE(field->IsFocused());
    // Traced through the rule: a gives A, the blank is refused, b gives B, '<' is refused, 勇 and 者
    // pass and x gives X. That makes five, so y and z no longer fit. Refused characters do not
    // count towards the limit.
    Input::InjectText("a b<勇者xyz");
    EXPECT_EQ(field->GetText(), "AB勇者X");  // five characters, counted as characters not bytes
    EXPECT_EQ(field->m_TextComponent->GetText(), "AB勇者X");
    // With rich text off, a '<' that got into the label would show as typed instead of starting a
    // tag.
    EXPECT_FALSE(field->m_TextComponent->m_bRichText);
    EXPECT_FALSE(hint->ActiveSelf());
    Input::InjectKey(Input::Key::Backspace);
    EXPECT_EQ(field->GetText(), "AB勇者");
    Input::InjectKey(Input::Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"AB勇者"}));
    // Text set from code is cut to the limit as well. It does not count as an end of edit: the tap
    // below brings the list of ended edits to two, one from Return and one from the tap.
    field->SetText("1234567");
    EXPECT_EQ(field->GetText(), "12345");
    // A tap elsewhere ends the edit, and so does switching the field off.
    field->ActivateInputField();
    Input::InjectPointerDown({5.0f, 5.0f});
    Input::InjectPointerUp({5.0f, 5.0f});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 2u);
    field->ActivateInputField();
    o->SetActive(false);
    // Deactivating the object has to report the end of the edit at once, with no step in between,
    // and leave no field focused.
    EXPECT_EQ(ended.size(), 3u);
    EXPECT_EQ(InputField::Focused(), nullptr);
}

TEST_F(WidgetsTest, SliderFollowsPointerClampsAndNotifies) {
    Object* o = Make("Slider_Sound", canvas, {400, 40});
    o->AddComponent<Image>();
    auto* slider = o->AddComponent<Slider>();
    // Set before the first press, since the pointer's position along the track is scaled to this
    // range and then rounded to a whole number.
    slider->m_fMaxValue = 10.0f;
    slider->m_bWholeNumbers = true;
    slider->m_FillRect = Make("Fill", o, {0, 0});
    std::vector<float> seen;
    slider->onValueChanged = [&](float v) { seen.push_back(v); };
    driver.Step();
    const Rect r = UiSystem::ScreenRectOf(o);
    // 0.26 of the width is 2.6 on the 0 to 10 range and rounds to 3; half the width gives 5; three
    // widths along is past the end and clamps to 10. The release repeats the last position, so it
    // adds no fourth notification.
    Input::InjectPointerDown({r.x + r.w * 0.26f, r.Center().y});
    Input::InjectPointerMove({r.x + r.w * 0.5f, r.Center().y});
    Input::InjectPointerMove({r.x + r.w * 3.0f, r.Center().y});
    Input::InjectPointerUp({r.x + r.w * 3.0f, r.Center().y});
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 5.0f, 10.0f}));
    // The fill is sized through its anchor, which holds the value as a share of the range: 10 of
    // 10 gives 1.
    EXPECT_FLOAT_EQ(slider->m_FillRect->Rect().anchorMax.x, 1.0f);
    // The slider stands at 10 here, so reading 0 shows that NaN is replaced and not just ignored.
    // The count of three shows that this setter stays silent.
    slider->SetValueWithoutNotify(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(WidgetsTest, PageListSnapsToNextPageOrBack) {
    Object* view = Make("PageView", canvas, {600, 400});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollView>();
    scroll->m_bHorizontal = true;
    scroll->m_bVertical = false;
    Object* content = Make("Content", view, {1800, 400});
    // With pivot and anchor on the left edge, the content's left edge meets the view's at page 0
    // and lies 600 units further left for each page turned. The position checks below rely on
    // this.
    content->Rect().pivot = {0, 0.5f};
    content->Rect().anchorMin = content->Rect().anchorMax = {0, 0.5f};
    scroll->m_Content = content;
    // Positions count from the middle of the 1800 wide content, so the page centres are at -600, 0
    // and 600 and the pages touch without gaps.
    for (int i = 0; i < 3; ++i)
        Make(("Page_" + std::to_string(i)).c_str(), content, {600, 400}, {-600.0f + 600.0f * i, 0});
    auto* pages = view->AddComponent<PageList>();
    std::vector<int> changes;
    pages->onPageChanged = [&](int p) { changes.push_back(p); };
    driver.Step();
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->CurrentPage(), 0);
    // A short swipe springs back, a longer one turns one page.
    ASSERT_TRUE(PointerInput::Drag(driver.GetWorld(), view, {-60.0f, 0.0f}));
    // The snap is animated over frames, so time has to pass before the resting page and position
    // are read.
    driver.StepSeconds(2.0f);
    EXPECT_EQ(pages->CurrentPage(), 0);
    EXPECT_NEAR(UiSystem::CanvasRectOf(content).x, UiSystem::CanvasRectOf(view).x, 0.5f);
    // A third of the 600 wide page is enough to turn it, while the 60 units above, a tenth, were
    // not.
    ASSERT_TRUE(PointerInput::Drag(driver.GetWorld(), view, {-200.0f, 0.0f}));
    driver.StepSeconds(2.0f);
    EXPECT_EQ(pages->CurrentPage(), 1);
    EXPECT_FALSE(pages->IsMoving());
    EXPECT_NEAR(UiSystem::CanvasRectOf(content).x, UiSystem::CanvasRectOf(view).x - 600.0f, 0.5f);
    pages->GoToPage(7);  // clamped to the last page
    driver.StepSeconds(2.0f);
    EXPECT_EQ(pages->CurrentPage(), 2);
    // Springing back to page 0 reports nothing, and the request for page 7 is reported as 2, the
    // page really reached.
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));
}

TEST_F(WidgetsTest, BezierPathRunsThroughItsAnchors) {
    auto* path = driver.GetWorld().CreateObject("Path")->AddComponent<BezierPath>();
    // Cubic segments share their end anchors, so n segments need 3n + 1 points: seven points make
    // two, joined at {10, 0, 0}.
    path->m_aPoints = {{0, 0, 0},    {0, 10, 0},   {10, 10, 0}, {10, 0, 0},
                       {10, -10, 0}, {20, -10, 0}, {20, 0, 0}};
    EXPECT_EQ(path->SegmentCount(), 2);
    EXPECT_EQ(path->GetPoint(0.0f), (Vec3{0, 0, 0}));
    EXPECT_EQ(path->GetPoint(0.5f), (Vec3{10, 0, 0}));
    EXPECT_EQ(path->GetPoint(1.0f), (Vec3{20, 0, 0}));
    // The parameter is split evenly between the segments, so 0.25 is the middle of the first.
    // There the weights are 1, 3, 3 and 1 over 8: x = (0 + 0 + 30 + 10) / 8 = 5 and y = (0 + 30 +
    // 30 + 0) / 8 = 7.5.
    EXPECT_FLOAT_EQ(path->GetPoint(0.25f).x, 5.0f);
    EXPECT_FLOAT_EQ(path->GetPoint(0.25f).y, 7.5f);
    EXPECT_EQ(path->GetPoint(-3.0f), path->GetPoint(0.0f));
    // The ends are 20 apart in a straight line, so a path that bends must be longer.
    EXPECT_GT(path->ApproximateLength(), 20.0f);
    // Two points are too few for one segment; GetPoint must still return a point and not read past
    // the array.
    path->m_aPoints.resize(2);
    EXPECT_EQ(path->SegmentCount(), 0);
    EXPECT_EQ(path->GetPoint(0.7f), (Vec3{0, 0, 0}));
}

TEST_F(WidgetsTest, DrawListHoldsFillStandInsAndCachedTexts) {
    Object* gauge = Make("Gauge", canvas, {10, 10});
    auto* img = gauge->AddComponent<Image>();
    img->SetSprite(driver.GetWorld().GetResources().LoadPicture("engine_ui_demo/pictures/coin"));
    ASSERT_TRUE(img->Sprite().Found());
    // Replaces the 10 x 10 size given above with the picture's own 48 x 48.
    img->SetNativeSize();
    EXPECT_EQ(gauge->Rect().sizeDelta, (Vec2{48, 48}));
    img->m_nType = Image::Filled;
    img->SetFillAmount(0.25f);
    Object* missing = Make("Missing", canvas, {50, 50}, {100, 0});
    missing->AddComponent<Image>()->SetSprite(
        driver.GetWorld().GetResources().LoadPicture("no/such/picture"));
    Object* label = Make("Label", canvas, {300, 50}, {0, 100});
    auto* text = label->AddComponent<Text>();
    text->SetText("体力");
    UiSystem::Layout(driver.GetWorld());
    DrawList list;
    UiSystem::BuildFrame(driver.GetWorld(), list);
    // The canvas has no graphic of its own and adds no entry. The others come in the order they
    // were created: gauge, missing picture, label.
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_TRUE(list[0].filled);
    EXPECT_FLOAT_EQ(list[0].fillAmount, 0.25f);
    EXPECT_FALSE(list[0].file->empty());
    EXPECT_TRUE(list[1].file->empty());  // the stand-in
    EXPECT_EQ(*list[1].name, "no/such/picture");
    EXPECT_EQ(list[2].kind, DrawKind::Text);
    // The version stays the same while the text does, so a rebuilt frame can be told apart from a
    // changed text.
    const uint64_t v = list[2].textVersion;
    UiSystem::BuildFrame(driver.GetWorld(), list);
    EXPECT_EQ(list[2].textVersion, v);
    // An empty fill draws nothing at all.
    img->SetFillAmount(0.0f);
    // BuildFrame refills the list instead of adding to it, which is why the count can fall from
    // three to two.
    UiSystem::BuildFrame(driver.GetWorld(), list);
    EXPECT_EQ(list.Size(), 2u);
}

// A window scaled to fit the screen draws its texts and its frames' borders at its own size, so a
// text wraps and fits as it does at full size; a press still drags by the canvas's scale.
TEST_F(WidgetsTest, TextsAndBordersInAScaledWindowAreDrawnAtTheWindowsSize) {
    // This shape gives a canvas scale other than 1. At a scale of 1, a result that left out the
    // canvas factor would still pass.
    Screen::SetSize(960, 1280);
    Object* window = Make("Window", canvas, {400, 300});
    window->GetTransform().localScale = {0.8f, 0.8f, 1.0f};
    Object* frame = Make("Frame", window, {200, 100});
    auto* img = frame->AddComponent<Image>();
    img->SetSprite(driver.GetWorld().GetResources().LoadPicture("engine_ui_demo/pictures/coin"));
    img->m_nType = Image::Sliced;
    img->m_aBorder = {14, 14, 14, 14};
    Object* label = Make("Label", frame, {200, 100});
    label->GetTransform().localScale = {0.5f, 0.25f, 1.0f};  // squeezed: the smaller scale holds
    label->AddComponent<Text>()->SetText("体力");
    Object* plain = Make("Plain", canvas, {100, 50});
    plain->AddComponent<Text>()->SetText("体力");
    UiSystem::Layout(driver.GetWorld());
    DrawList list;
    UiSystem::BuildFrame(driver.GetWorld(), list);
    ASSERT_EQ(list.Size(), 3u);
    const float canvasScale = UiSystem::ScaleOf(canvas);
    EXPECT_NE(canvasScale, 1.0f);
    EXPECT_FLOAT_EQ(list[0].scale, canvasScale * 0.8f);
    // Scales multiply down the tree, and where x and y differ the smaller counts: 0.8 times 0.25
    // is 0.2 of the canvas scale, so the 100 high label is drawn 20 canvas units high.
    EXPECT_FLOAT_EQ(list[1].scale, canvasScale * 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(list[1].rect.h, 100.0f * canvasScale * 0.8f * 0.25f);
    // This label hangs directly on the canvas, so the window's 0.8 must not reach it.
    EXPECT_FLOAT_EQ(list[2].scale, canvasScale);
    for (const UiSystem::Node& n : UiSystem::Nodes())
        EXPECT_FLOAT_EQ(n.canvasScale, canvasScale) << n.object->Name();
    // The size would otherwise carry over to a later test that sets none, such as the one loading
    // the Broken scene.
    Screen::SetSize(720, 1280);
}

TEST_F(WidgetsTest, WorldRenderersDrawThroughTheirCameraInSortingOrder) {
    Object* camObj = driver.GetWorld().CreateObject("Camera");
    camObj->GetTransform().localPosition = {0, 0, -10};
    auto* cam = camObj->AddComponent<Camera>();
    // The value is half the visible height: 12.8 units over 1280 pixels.
    cam->m_fOrthographicSize = 6.4f;  // 100 pixels per unit on the 1280 pixel screen
    Object* back = driver.GetWorld().CreateObject("Back");
    auto* bg = back->AddComponent<SpriteRenderer>();
    bg->SetSprite(driver.GetWorld().GetResources().LoadPicture("engine_ui_demo/pictures/coin"));
    bg->m_nSortingOrder = 5;
    Object* lineObj = driver.GetWorld().CreateObject("LineRender_0");
    auto* line = lineObj->AddComponent<LineRenderer>();
    line->m_aPositions = {{-1, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // The line is created after the sprite but has the lower order, so it must be drawn first;
    // creation order alone would put it second.
    line->m_nSortingOrder = 1;
    DrawList list;
    UiSystem::Layout(driver.GetWorld());
    UiSystem::BuildFrame(driver.GetWorld(), list);
    ASSERT_EQ(list.Size(), 3u);  // camera background, line (order 1), sprite (order 5)
    EXPECT_EQ(list[1].kind, DrawKind::Line);
    EXPECT_EQ(list[1].pointCount, 3);
    // World x of -1 lies 100 pixels left of the screen's middle: 360 - 100 = 260.
    EXPECT_FLOAT_EQ(list.Points(list[1])[0], 260.0f);
    EXPECT_EQ(list[2].kind, DrawKind::Picture);
    EXPECT_FLOAT_EQ(list[2].rect.w, 48.0f);  // 48 pixels at 100 pixels per unit on 100 pixels per unit
    EXPECT_FLOAT_EQ(list[2].rect.Center().x, 360.0f);
    back->SetActive(false);
    UiSystem::BuildFrame(driver.GetWorld(), list);
    EXPECT_EQ(list.Size(), 2u);
}

}  // namespace

namespace {

TEST(WidgetsSceneTest, EveryWidgetLoadsFromDataWithItsFields) {
    // Component types have to be registered before the load, because the scene names them in its
    // data. This test has no fixture to do it.
    RegisterUiComponents();
    Screen::SetSize(720, 1280);
    TestDriver driver;
    ASSERT_TRUE(driver.LoadScene("engine_ui_demo/Widgets"));
    EXPECT_EQ(driver.Log().CountErrors(), 0)
        << (driver.Log().Errors().empty() ? "" : driver.Log().Errors()[0]);
    driver.Step();
    auto* field = driver.Get<InputField>("Canvas/Input_Nickname");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->m_nCharacterLimit, 8);
    ASSERT_NE(field->m_TextComponent, nullptr);
    EXPECT_TRUE(field->m_Placeholder->ActiveSelf());
    auto* slider = driver.Get<Slider>("Canvas/Slider_BGM");
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // The handle follows the loaded value without any pointer input, placed by its anchor like the
    // fill.
    EXPECT_FLOAT_EQ(slider->m_HandleRect->Rect().anchorMin.x, 0.75f);
    auto* pages = driver.Get<PageList>("Canvas/Pages");
    ASSERT_NE(pages, nullptr);
    // The starting page comes from the data, so the list must open already moved to page 1.
    EXPECT_EQ(pages->CurrentPage(), 1);
    EXPECT_EQ(pages->PageCount(), 3);
    // The horizontal group laid the pages side by side; page 1 fills the view.
    Object* view = driver.Find("Canvas/Pages");
    EXPECT_NEAR(UiSystem::CanvasRectOf(driver.Find("Canvas/Pages/Content/Page_1")).x,
                UiSystem::CanvasRectOf(view).x, 0.5f);
    EXPECT_FLOAT_EQ(UiSystem::CanvasRectOf(driver.Find("Canvas/Pages/Content")).w, 1800.0f);
    auto* raw = driver.Get<RawImage>("Canvas/Pages/Content/Page_0");
    ASSERT_NE(raw, nullptr);
    // The left half of the texture at full height, given as x, y, width and height.
    EXPECT_EQ(raw->UVRect(), Rect(0, 0, 0.5f, 1));
    EXPECT_TRUE(raw->Texture().Found());
    EXPECT_EQ(driver.Get<Image>("Canvas/Pages/Content/Page_2")->m_aBorder.size(), 4u);
    auto* path = driver.Get<BezierPath>("Canvas/Cursor_Path");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->SegmentCount(), 1);
    EXPECT_FLOAT_EQ(path->GetPoint(0.5f).x, 100.0f);
}

TEST(WidgetsSceneTest, MisspeltFieldsAndBadColoursAreLoggedAndTheLoadGoesOn) {
    RegisterUiComponents();
    TestDriver driver;
    // Bad fields are logged but do not fail the load, so the result is true and the log has to be
    // checked separately.
    ASSERT_TRUE(driver.LoadScene("engine_ui_demo/Broken"));
    EXPECT_TRUE(driver.Log().Contains("m_strTxt"));
    EXPECT_TRUE(driver.Log().Contains("a colour"));
    auto* text = driver.Get<Text>("Canvas/Label");
    ASSERT_NE(text, nullptr);
    // The misspelt name matched no field, so the text keeps its empty default.
    EXPECT_EQ(text->GetText(), "");
    EXPECT_EQ(text->m_nFontSize, 22);  // the fields after the bad ones still load
}

}  // namespace
