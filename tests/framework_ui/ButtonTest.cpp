// The button: press looks, the click convention, long press, press-repeat timing, the back key and
// the disabled guard.

#include <gtest/gtest.h>

#include <functional>

#include "FrameworkUiFakes.h"
#include "engine/TestDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkUIComponents.h"

namespace {

// Frames of 10 ms, short enough for the tests to check press and repeat times to within about a
// frame.
engine::TestDriver::Options centiseconds() {
    engine::TestDriver::Options o;
    o.dt = 0.01f;
    return o;
}

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() : driver(centiseconds()) {
        handler = driver.GetWorld().CreateObject("Controller");
        recorder = handler->AddComponent<CallRecorder>();
    }

    // A button under test, configured before it sets itself up.
    ZBButton* make(const std::function<void(ZBButton&)>& configure = {}) {
        // Switched off before the button is added, so that its setup waits for SetActive(true) and
        // finds the fields that configure has filled in.
        engine::Object* o = driver.GetWorld().CreateObject("Button_Test");
        o->SetActive(false);
        // Points at the image of the latest button. A test that makes two has to save the first
        // pointer before the second call.
        image = o->AddComponent<engine::Image>();
        // Slightly off white, so that an untouched image can be told from one tinted to plain
        // white.
        image->SetColor(engine::Color::FromBytes(250, 240, 230, 255));
        ZBButton* b = o->AddComponent<ZBButton>();
        // Assigned before configure runs, so a test can still replace the target.
        b->m_GO_ClickEvent = engine::Handle<engine::Object>(handler);
        if (configure) configure(*b);
        o->SetActive(true);
        driver.Step(1);
        return b;
    }

    engine::PointerEvent ev() const { return engine::PointerEvent{}; }
    // A whole tap in the order the button expects: the click comes last, after the release, and
    // counts only if a touch went down first.
    void tap(ZBButton* b) {
        b->OnPointerDown(ev());
        b->OnPointerUp(ev());
        b->OnPointerClick(ev());
    }

    // Declared before the driver, so it is constructed first and outlives the driver and its
    // objects at teardown.
    RecordingHooks hooks;
    engine::TestDriver driver;
    engine::Object* handler = nullptr;
    CallRecorder* recorder = nullptr;
    engine::Image* image = nullptr;
};

}  // namespace

TEST_F(ButtonTest, ClickCallsTheHandlerWithTheButtonsObjectAndPlaysItsSound) {
    ZBButton* b = make([](ZBButton& b) { b.m_AudioClip_ClickSound.path = "Sound/click"; });
    tap(b);
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].method, "OnButtonClick");
    EXPECT_EQ(recorder->calls[0].sender, "Button_Test");
    EXPECT_EQ(hooks.sounds, std::vector<std::string>{"Sound/click"});
    // The test driver's click is a whole tap too.
    EXPECT_TRUE(driver.Click("Button_Test"));
    // One call from tap and one from the driver's click.
    EXPECT_EQ(recorder->Count("OnButtonClick"), 2);
    // A click without a touch that went down on the button gives nothing.
    b->OnPointerClick(ev());
    EXPECT_EQ(recorder->Count("OnButtonClick"), 2);
}

TEST_F(ButtonTest, LongPressFiresOnceThenReleaseFinishesItWithoutAClick) {
    ZBButton* b = make([](ZBButton& b) {
        b.m_PressEventFunction = "OnPress";
        b.m_PressFinishedEventFunction = "OnPressFinished";
    });
    b->OnPointerDown(ev());
    // The long press comes at about 1 s: nothing at 0.95 s, one call by 1.05 s, and no second one
    // however long the touch is held after that.
    driver.StepSeconds(0.95f);
    EXPECT_EQ(recorder->Count("OnPress"), 0);
    driver.StepSeconds(0.1f);
    EXPECT_EQ(recorder->Count("OnPress"), 1);
    driver.StepSeconds(1.0f);
    EXPECT_EQ(recorder->Count("OnPress"), 1);
    b->OnPointerUp(ev());
    // The click that follows a long press is swallowed; the release has already called
    // OnPressFinished in its place.
    b->OnPointerClick(ev());
    EXPECT_EQ(recorder->Count("OnPressFinished"), 1);
    EXPECT_EQ(recorder->Count("OnButtonClick"), 0);
}

TEST_F(ButtonTest, LeavingTheButtonCancelsTheLongPress) {
    ZBButton* b = make([](ZBButton& b) { b.m_PressEventFunction = "OnPress"; });
    b->OnPointerDown(ev());
    driver.StepSeconds(0.5f);
    b->OnPointerExit(ev());
    // By now 1.5 s have passed since the touch went down, enough for a long press had the exit not
    // cancelled it.
    driver.StepSeconds(1.0f);
    EXPECT_EQ(recorder->Count("OnPress"), 0);
    // The input system may still deliver a click (released back over it); it goes through.
    b->OnPointerUp(ev());
    b->OnPointerClick(ev());
    EXPECT_EQ(recorder->Count("OnButtonClick"), 1);
}

TEST_F(ButtonTest, ALiftedFingerNeverFiresALongPressLater) {
    // A drag that ends on the button gets no click, so only the release can end the wait.
    ZBButton* b = make([](ZBButton& b) { b.m_PressEventFunction = "OnPress"; });
    b->OnPointerDown(ev());
    driver.StepSeconds(0.5f);
    b->OnPointerUp(ev());
    driver.StepSeconds(1.0f);
    EXPECT_EQ(recorder->Count("OnPress"), 0);
}

TEST_F(ButtonTest, PressRepeatTiming) {
    ZBButton* b = make([](ZBButton& b) { b.m_PressRepeatFunction = "OnRepeat"; });
    // The recorder notes the time of each call, so the first repeat can be measured from this
    // moment.
    const double t0 = driver.GetWorld().GetTime().SinceStart();
    b->OnPointerDown(ev());
    // Long enough for the repeats at about 1.0, 1.1, 1.2 and 1.3 s, with 0.05 s to spare for those
    // that come a frame late.
    driver.StepSeconds(1.35f);
    ASSERT_EQ(recorder->Count("OnRepeat"), 4);
    // The first at 1 s, then every 0.1 s; the countdown is tested once a frame, so each may come up to
    // a frame late.
    EXPECT_NEAR(recorder->calls[0].time - t0, 1.0, 0.011);
    for (int i = 1; i < 4; ++i) {
        const double gap = recorder->calls[i].time - recorder->calls[i - 1].time;
        EXPECT_GT(gap, 0.099) << i;
        EXPECT_LT(gap, 0.111) << i;
    }
    EXPECT_FALSE(b->IsFirstPressRepeat());

    // Outside the button the countdown restarts at 0.5 s and keeps that pace.
    b->OnPointerExit(ev());
    // Nothing after 0.45 s, the fifth repeat by 0.55 s and the sixth by 1.05 s: outside the button
    // the gap is 0.5 s instead of 0.1 s.
    driver.StepSeconds(0.45f);
    EXPECT_EQ(recorder->Count("OnRepeat"), 4);
    driver.StepSeconds(0.1f);
    EXPECT_EQ(recorder->Count("OnRepeat"), 5);
    driver.StepSeconds(0.5f);
    EXPECT_EQ(recorder->Count("OnRepeat"), 6);

    // Release stops the repeats; the click after repeats is swallowed.
    b->OnPointerUp(ev());
    b->OnPointerClick(ev());
    driver.StepSeconds(1.0f);
    EXPECT_EQ(recorder->Count("OnRepeat"), 6);
    EXPECT_EQ(recorder->Count("OnButtonClick"), 0);
    // Release also resets the flag, so the next touch starts again with a first repeat.
    EXPECT_TRUE(b->IsFirstPressRepeat());
}

TEST_F(ButtonTest, ClickFromDownFiresAtTouchDownOnly) {
    ZBButton* b = make([](ZBButton& b) { b.m_bClickEventFromDOWN = true; });
    b->OnPointerDown(ev());
    EXPECT_EQ(recorder->Count("OnButtonClick"), 1);
    // The release and the click of the same touch must not call the handler a second time, so the
    // count stays at 1.
    b->OnPointerUp(ev());
    b->OnPointerClick(ev());
    EXPECT_EQ(recorder->Count("OnButtonClick"), 1);
}

TEST_F(ButtonTest, DisabledButtonIgnoresTouchesAndTheBackKey) {
    ZBButton* b = make([](ZBButton& b) { b.m_PressEventFunction = "OnPress"; });
    engine::Object* on = driver.GetWorld().CreateObject("On", b->GetObject());
    engine::Object* off = driver.GetWorld().CreateObject("Off", b->GetObject());
    // The two handles are set after setup; SetButtonDisable and SetButtonEnableDisable read them
    // when they switch the pictures.
    b->m_GO_EnableImage = engine::Handle<engine::Object>(on);
    b->m_GO_DisableImage = engine::Handle<engine::Object>(off);

    b->SetButtonDisable();
    EXPECT_FALSE(b->IsButtonEnabled());
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    tap(b);
    // The back key reaches the handler without a touch, so it needs the disabled guard as well.
    b->OnBackButtonClick();
    b->OnPointerDown(ev());
    // Held beyond the 1 s of a long press, to show that a touch on a disabled button does not
    // start the wait either.
    driver.StepSeconds(1.5f);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(b->GetButtonState(), ZBButton::eButtonState::Disable);

    b->SetButtonEnableDisable(true);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    // Once the button is enabled, the back key alone counts as a click.
    b->OnBackButtonClick();
    EXPECT_EQ(recorder->Count("OnButtonClick"), 1);
}

TEST_F(ButtonTest, DisablingMidTouchDropsTheClickAndThePress) {
    ZBButton* b = make([](ZBButton& b) { b.m_PressEventFunction = "OnPress"; });
    b->OnPointerDown(ev());
    // Disabling has to forget the touch as well as stop the long press. Enabling again before the
    // release must not bring either back, so the late click finds no touch that went down.
    b->SetButtonDisable();
    driver.StepSeconds(1.5f);
    b->SetButtonEnable();
    b->OnPointerUp(ev());
    b->OnPointerClick(ev());
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(ButtonTest, ScalePulseGoesOutAndBack) {
    ZBButton* b = make();
    engine::Transform& tr = b->GetObject()->GetTransform();
    b->OnPointerDown(ev());
    // Half of the pulse: the scale peaks at 1.1 after 0.05 s and is back at 1 by 0.11 s, although
    // the touch is still down.
    driver.StepSeconds(0.05f);
    EXPECT_NEAR(tr.localScale.x, 1.1f, 1e-3f);
    driver.StepSeconds(0.06f);
    EXPECT_NEAR(tr.localScale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(tr.localScale.y, 1.0f, 1e-4f);
}

TEST_F(ButtonTest, ColourTintFadesTheImageAndItsSubGraphics) {
    // Not a child of the button: it takes part in the tint only through m_SubActor. It has to
    // exist before make, where its handle is stored.
    engine::Object* sub = driver.GetWorld().CreateObject("Label");
    engine::Image* subImage = sub->AddComponent<engine::Image>();
    ZBButton* b = make([sub](ZBButton& b) {
        b.m_ButtonType = ZBButton::eButtonType::ColorTint;
        b.m_ButtonColorTint.m_SubActor = engine::Handle<engine::Object>(sub);
    });
    // At rest the image keeps its own colour.
    EXPECT_EQ(ZBColor32::FromColor(image->GetColor()), (ZBColor32{250, 240, 230, 255}));
    b->OnPointerDown(ev());
    driver.StepSeconds(0.2f);
    // The pressed colour replaces the image's own 250, 240, 230 instead of being multiplied with
    // it, and the sub-graphic gets the same colour.
    EXPECT_EQ(ZBColor32::FromColor(image->GetColor()), (ZBColor32{200, 200, 200, 255}));
    EXPECT_EQ(ZBColor32::FromColor(subImage->GetColor()), (ZBColor32{200, 200, 200, 255}));
    b->OnPointerUp(ev());
    driver.StepSeconds(0.2f);
    // Release fades to the normal tint, plain white, and not back to the colour the image had
    // before the first touch.
    EXPECT_EQ(ZBColor32::FromColor(image->GetColor()), (ZBColor32{255, 255, 255, 255}));
    b->SetButtonDisable();
    driver.StepSeconds(0.2f);
    // Disabled has the grey of a pressed button but about half the opacity, alpha 128.
    EXPECT_EQ(ZBColor32::FromColor(image->GetColor()), (ZBColor32{200, 200, 200, 128}));
}

TEST_F(ButtonTest, SpriteSwapNeedsItsNormalSpriteAndScaleTintSetsColoursAtOnce) {
    engine::PictureAsset a, b, c;
    a.path = "pic/normal";
    b.path = "pic/down";
    c.path = "pic/off";
    ZBButton* swap = make([&](ZBButton& x) {
        x.m_ButtonType = ZBButton::eButtonType::SpriteSwap;
        x.m_ButtonSpriteSwap.m_SpriteNormal = a;
        x.m_ButtonSpriteSwap.m_SpriteDown = b;
        x.m_ButtonSpriteSwap.m_SpriteDisable = c;
    });
    // Saved because the next make points image at another button's picture.
    engine::Image* swapImage = image;
    // The normal sprite is put on during setup, before any touch.
    EXPECT_EQ(swapImage->Sprite().path, "pic/normal");
    swap->OnPointerDown(ev());
    EXPECT_EQ(swapImage->Sprite().path, "pic/down");
    // Disabled while the touch is still down: the disabled sprite takes the place of the pressed
    // one.
    swap->SetButtonDisable();
    EXPECT_EQ(swapImage->Sprite().path, "pic/off");
    // Without a normal sprite the button leaves its picture alone.
    ZBButton* bare = make([&](ZBButton& x) {
        x.m_ButtonType = ZBButton::eButtonType::SpriteSwap;
        x.m_ButtonSpriteSwap.m_SpriteDown = b;
    });
    // Set after setup, so that a swap on the touch below would show up as pic/down.
    image->SetSprite(c);
    bare->OnPointerDown(ev());
    EXPECT_EQ(image->Sprite().path, "pic/off");

    ZBButton* both = make([](ZBButton& x) {
        x.m_ButtonType = ZBButton::eButtonType::SpriteScaleAndColorTint;
        x.m_ButtonColorTint.m_Factor = 1.5f;
        // The duration covers the way out and back, so the peak of 1.5 is due at half of it, 0.1
        // s.
        x.m_ButtonColorTint.m_Duration = 0.2f;
    });
    both->OnPointerDown(ev());
    // Checked with no frame in between: this type sets the colour within the call, where ColorTint
    // fades to it.
    EXPECT_EQ(ZBColor32::FromColor(image->GetColor()), (ZBColor32{200, 200, 200, 255}));
    driver.StepSeconds(0.1f);
    EXPECT_NEAR(both->GetObject()->GetTransform().localScale.x, 1.5f, 1e-3f);
    both->OnPointerUp(ev());
    EXPECT_EQ(ZBColor32::FromColor(image->GetColor()), (ZBColor32{255, 255, 255, 255}));
    both->SetButtonDisable();
    EXPECT_EQ(ZBColor32::FromColor(image->GetColor()), (ZBColor32{200, 200, 200, 128}));
}

TEST_F(ButtonTest, SwitchingOffResetsARunningPulseAndPress) {
    ZBButton* b = make([](ZBButton& b) { b.m_PressEventFunction = "OnPress"; });
    b->OnPointerDown(ev());
    // Partway through the pulse, when the scale is neither at rest nor at its peak.
    driver.StepSeconds(0.03f);
    b->GetObject()->SetActive(false);
    // Compared exactly: switching off puts the scale back at once, without playing the rest of the
    // pulse.
    EXPECT_EQ(b->GetObject()->GetTransform().localScale, (engine::Vec3{1, 1, 1}));
    b->GetObject()->SetActive(true);
    // The touch from before the switch-off is forgotten, so waiting beyond 1 s fires no long
    // press.
    driver.StepSeconds(1.5f);
    EXPECT_EQ(recorder->Count("OnPress"), 0);
}

TEST_F(ButtonTest, ToggleImageFollowsTheFlag) {
    ZBButton* b = make();
    engine::Object* mark = driver.GetWorld().CreateObject("Mark", b->GetObject());
    b->m_GO_ToggleOnImage = engine::Handle<engine::Object>(mark);
    b->SetButtonNormalOn(true);
    EXPECT_TRUE(b->GetButtonNormalOn());
    EXPECT_TRUE(mark->ActiveSelf());
    b->SetButtonNormalOn(false);
    EXPECT_FALSE(mark->ActiveSelf());
    // The toggle mark is independent of the enabled state: switching it off leaves the button
    // usable.
    EXPECT_TRUE(b->IsButtonEnabled());
}

TEST_F(ButtonTest, DragsArePassedToTheScrollList) {
    engine::Object* listObj = driver.GetWorld().CreateObject("List");
    auto* list = listObj->AddComponent<engine::ScrollView>();
    ZBButton* b =
        make([list](ZBButton& b) { b.m_MainScrollRect = engine::Handle<engine::ScrollView>(list); });
    // The button takes drags here because it has a list to pass them to.
    EXPECT_TRUE(b->WantsDrag());
    engine::PointerEvent e;
    // One event goes through the whole gesture in order, and the list's own dragging flag shows
    // that begin and end reached it.
    b->OnInitializePotentialDrag(e);
    b->OnBeginDrag(e);
    EXPECT_TRUE(list->IsDragging());
    b->OnEndDrag(e);
    EXPECT_FALSE(list->IsDragging());
}

TEST_F(ButtonTest, LoadsItsSettingsFromATemplate) {
    // Component types have to be registered before Instantiate, which creates them from the
    // template. CallRecorder belongs to the tests, so it is registered separately.
    ZBFrameworkUIComponents::RegisterAll();
    engine::RegisterComponent<CallRecorder>();
    engine::TestDriver::Options o = centiseconds();
    o.dataDir = UiTestDataDir();
    // A second driver beside the fixture's, because this test needs a data directory to load the
    // template from.
    engine::TestDriver d(o);
    engine::Object* root = d.Instantiate("prefab/button_panel");
    // Stops the test here if loading failed, printing the logged errors, since the rest depends on
    // the loaded panel.
    ASSERT_NE(root, nullptr) << ::testing::PrintToString(d.Log().Errors());
    EXPECT_EQ(d.Log().CountErrors(), 0) << ::testing::PrintToString(d.Log().Errors());
    d.Step(1);
    auto* b = d.Get<ZBButton>("ButtonPanel/Button_Close");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_ButtonType, ZBButton::eButtonType::ColorTint);
    // The values checked here come from the template, which shows that nested tint settings are
    // loaded along with plain fields.
    EXPECT_EQ(b->m_ButtonColorTint.m_ColorDown, (ZBColor32{100, 110, 120, 255}));
    EXPECT_EQ(b->m_fPressRepeatTime, 0.2f);
    EXPECT_TRUE(d.Click("ButtonPanel/Button_Close"));
    // The recorder sits on the panel, not on the button, so the call below also proves that the
    // template's click target was connected. The sender is still the button's own object.
    auto* rec = d.Get<CallRecorder>("ButtonPanel");
    ASSERT_NE(rec, nullptr);
    ASSERT_EQ(rec->calls.size(), 1u);
    EXPECT_EQ(rec->calls[0].sender, "Button_Close");
}
