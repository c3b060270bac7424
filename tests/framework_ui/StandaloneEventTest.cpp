// Standalone cutscenes: started by event id from a scene's manager, played once from data with the
// music off, ended once through the shell's hook; the failures still end, 0.6 s later. The test
// cutscene drives every kind of track and key.

#include <gtest/gtest.h>

#include "FrameworkUiFakes.h"
#include "engine/TestDriver.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/HWLEvent.h"
#include "framework/HWLResource_Image.h"
#include "framework/HWLResource_RawImage.h"
#include "framework/QJStandaloneEventManager.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkUIComponents.h"

namespace {

// Registers the components before the fixture builds its driver from these options, so they are
// known when the scene loads. With dt at 0.1 one step is a tenth of a second, which the step
// counts below rely on.
engine::TestDriver::Options tenthSeconds() {
    ZBFrameworkUIComponents::RegisterAll();
    engine::TestDriver::Options o;
    o.dt = 0.1f;
    o.dataDir = UiTestDataDir();
    return o;
}

// Where the manager puts a started cutscene. The object is called Event_Test although its template
// is test_cutscene.
constexpr const char* kEvent = "Canvas/EventManager/EventRoot/Event_Test";

// Loads the scene, initialises its manager and takes one step before each test. Id 1 leads to a
// real template, id 2 to a name with no template behind it, and other ids are unknown. The end is
// reported through the game main hook unless a test switches to the title.
class StandaloneEventTest : public ::testing::Test {
protected:
    StandaloneEventTest() : driver(tenthSeconds()) {
        hooks.events[1] = "test_cutscene";
        hooks.events[2] = "missing_cutscene";
        hooks.texts["EVENT_TEST_TITLE"] = "A test";
        hooks.gameMain = true;
        EXPECT_TRUE(driver.LoadScene("StandaloneTest"));
        manager = driver.Get<QJStandaloneEventManager>("Canvas/EventManager");
        manager->InitializeManager();
        driver.Step(1);
    }

    // Adds both end hooks, so a check for zero also catches an end sent to the wrong one.
    int ends() const { return hooks.gameMainEnds + hooks.titleEnds; }

    // Declared before the driver so that it is installed before the scene loads and outlives the
    // driver, whose objects may still call hooks while they are torn down.
    RecordingHooks hooks;
    engine::TestDriver driver;
    QJStandaloneEventManager* manager = nullptr;
};

}  // namespace

// Follows one cutscene from start to clean-up, checking each track's result soon after the frame
// of its key. Playing time runs at ten cutscene frames a second, so a step is one frame except
// while a wait holds.
TEST_F(StandaloneEventTest, PlaysTheTestCutsceneThroughEveryTrackKind) {
    hooks.commonUI = true;
    manager->StartStandaloneEventMode(1);
    EXPECT_EQ(driver.Log().CountErrors(), 0) << ::testing::PrintToString(driver.Log().Errors());
    EXPECT_EQ(hooks.cancelledBoxes, 1);
    EXPECT_EQ(hooks.stoppedBgm, 1);
    EXPECT_TRUE(manager->GetObject()->ActiveSelf());
    engine::Object* ev = driver.Find(kEvent);
    ASSERT_NE(ev, nullptr);
    // Stretched over the event root, at its depth.
    EXPECT_EQ(ev->Rect().anchorMin, (engine::Vec2{0, 0}));
    EXPECT_EQ(ev->Rect().anchorMax, (engine::Vec2{1, 1}));
    EXPECT_EQ(ev->Rect().sizeDelta, (engine::Vec2{0, 0}));
    EXPECT_EQ(ev->Rect().anchoredPosition, (engine::Vec3{0, 0, 5}));
    EXPECT_EQ(ev->GetTransform().localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(ev->GetTransform().localRotationZ, 0.0f);
    auto* player = ev->GetComponent<HWLEvent>();
    ASSERT_EQ(player->m_listTracks.size(), 10u);
    // Starting only creates the player; it sets itself up during the first step.
    EXPECT_FALSE(player->IsInitialized());

    auto find = [&](const char* child) { return ev->Find(child); };
    auto* hero = find("Hero")->GetComponent<engine::SkeletonAnimation>();
    const int weapon = hero->State().FindSlot("slot_weapon");

    // Steps until the player has reached a cutscene frame; the number of engine frames it took.
    auto stepTo = [&](int frame) {
        // The limit of 100 steps keeps a stalled player from hanging the test; the checks that
        // follow then fail instead. A frame already reached takes 0 steps.
        int steps = 0;
        while (player->m_nCurrentFrame < frame && steps < 100) {
            driver.Step(1);
            ++steps;
        }
        return steps;
    };

    driver.Step(1);  // starts (frame 0), then advances one engine frame: frame 1
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->m_nCurrentFrame, 1);
    EXPECT_EQ(hooks.backStack.size(), 1u);
    EXPECT_EQ(find("Title")->GetComponent<engine::Text>()->GetText(), "A test");
    EXPECT_EQ(find("Photo")->GetComponent<HWLResource_RawImage>()->Texture().path, "pic/a");
    EXPECT_FALSE(find("Prop")->ActiveSelf());
    EXPECT_EQ(hero->State().AnimationName(), "walk");
    EXPECT_EQ(find("Hero")->GetTransform().localPosition.x, -5.0f);

    stepTo(4);  // the slot went at frame 2
    EXPECT_TRUE(hero->State().Attachment(weapon).empty());
    EXPECT_NEAR(find("Panel")->Rect().anchoredPosition.x, 40.0f, 1e-3f);

    stepTo(5);  // frame 5 waits for 1 s
    EXPECT_EQ(player->m_nCurrentFrame, 5);
    const int waited = stepTo(6);
    // A 1 s wait at 0.1 s a step takes 10 steps and moving on to frame 6 takes one more, hence 11.
    // Rounding in the summed float steps can add a twelfth.
    EXPECT_GE(waited, 11);
    EXPECT_LE(waited, 12);

    stepTo(10);
    EXPECT_EQ(find("Portrait")->GetComponent<engine::Image>()->GetColor(), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(find("Frame")->GetComponent<engine::RawImage>()->Texture().path, "pic/b");
    auto* picture = find("Picture")->GetComponent<HWLResource_Image>();
    EXPECT_EQ(picture->m_AssetPath, "Localize/jpn/pic");
    EXPECT_TRUE(picture->Sprite().Found());
    EXPECT_TRUE(find("Prop")->ActiveSelf());
    EXPECT_EQ(find("Prop")->GetTransform().localPosition, (engine::Vec3{10, 20, 0}));
    EXPECT_EQ(find("Title")->GetTransform().localScale, (engine::Vec3{2, 2, 1}));

    stepTo(20);
    EXPECT_EQ(find("Portrait")->GetComponent<engine::Image>()->Sprite().path, "pic/b");
    EXPECT_NEAR(find("Portrait")->GetTransform().localRotationZ, 90.0f, 1e-3f);
    EXPECT_EQ(find("Photo")->GetComponent<HWLResource_RawImage>()->Texture().path, "pic/b");
    EXPECT_EQ(hero->State().AnimationName(), "attack");
    EXPECT_EQ(find("Panel")->Rect().sizeDelta, (engine::Vec2{300, 50}));

    stepTo(31);  // past frame 30 also in the fractional frame the tracks are set to
    EXPECT_EQ(find("Title")->GetComponent<engine::Text>()->GetText(), "The end");
    EXPECT_FALSE(find("Panel")->ActiveSelf());
    EXPECT_EQ(ends(), 0);

    stepTo(39);
    // Frame 39 is 3.9 s of playing time, so three steps cross 4 s and still leave a frame for the
    // report.
    driver.Step(3);  // past 4 s: finished, and reported once on the frame after
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(hooks.backStack.empty());
    EXPECT_EQ(hooks.gameMainEnds, 1);
    driver.Step(5);
    EXPECT_EQ(hooks.gameMainEnds, 1);

    // The manager hides itself and drops its reference at once, but the cutscene object is looked
    // up only after another step, when its destruction has been carried out.
    manager->EndStandaloneEventMode();
    EXPECT_FALSE(manager->GetObject()->ActiveSelf());
    EXPECT_FALSE(manager->m_goCurrentEvent);
    driver.Step(1);
    EXPECT_EQ(driver.Find(kEvent), nullptr);
    EXPECT_EQ(driver.Log().CountErrors(), 0) << ::testing::PrintToString(driver.Log().Errors());
}

// With the title present and the game main absent, the delayed end must go to the title's hook.
TEST_F(StandaloneEventTest, AnUnknownIdEndsAfterSixTenthsOfASecond) {
    hooks.gameMain = false;
    hooks.title = true;
    manager->StartStandaloneEventMode(99);
    const auto errors = driver.Log().Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "StartStandaloneEventMode EventTable not found : 99");
    EXPECT_EQ(errors[1], "StartStandaloneEventMode failed");
    EXPECT_FALSE(manager->GetObject()->ActiveSelf());
    // The lookup fails before the music is touched.
    EXPECT_EQ(hooks.stoppedBgm, 0);
    // Five steps are 0.5 s, short of the 0.6 s delay, and two more make 0.7 s. The test avoids
    // checking at exactly six, where float rounding would decide the result.
    driver.Step(5);
    EXPECT_EQ(hooks.titleEnds, 0);
    driver.Step(2);
    EXPECT_EQ(hooks.titleEnds, 1);
    driver.Step(10);
    EXPECT_EQ(hooks.titleEnds, 1);
}

// Here the id is found in the table and the failure comes one stage later, when the template is
// loaded. The first error must name the path so that the missing data can be traced.
TEST_F(StandaloneEventTest, AMissingTemplateNamesItsPathAndStillEnds) {
    manager->StartStandaloneEventMode(2);
    const auto errors = driver.Log().Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("prefab/event/missing_cutscene"), std::string::npos);
    EXPECT_EQ(errors[1], "StartStandaloneEventMode failed");
    driver.Step(7);
    EXPECT_EQ(hooks.gameMainEnds, 1);
}

TEST_F(StandaloneEventTest, SkippingReportsTheEndOnTheNextFrameOnce) {
    manager->StartStandaloneEventMode(1);
    driver.Step(3);
    // Must be an assertion, since back() on an empty vector is undefined. The cutscene puts its
    // skip button on the back stack once it has started, so the steps above are needed.
    ASSERT_EQ(hooks.backStack.size(), 1u);
    hooks.backStack.back()->OnBackButtonClick();
    // The click itself only stops the cutscene; the hook is called from the following frame.
    EXPECT_EQ(ends(), 0);
    driver.Step(1);
    EXPECT_EQ(hooks.gameMainEnds, 1);
    driver.Step(5);
    EXPECT_EQ(hooks.gameMainEnds, 1);
}

TEST_F(StandaloneEventTest, PausingFreezesTheCutsceneWhereItStands) {
    manager->StartStandaloneEventMode(1);
    driver.Step(7);  // waiting at frame 5
    auto* player = driver.Get<HWLEvent>(kEvent);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->m_nCurrentFrame, 5);
    // Two values that change in different ways are kept: the wait counting down and the background
    // scrolling. Both must stand still during the pause.
    const float wait = player->m_fWaitTime;
    const float scroll = driver.Find(std::string(kEvent) + "/BG")->Rect().anchoredPosition.x;
    manager->PauseStandaloneEvent();
    // Three seconds is longer than the whole 1 s wait, so a wait that kept running would have
    // ended. The comparisons are exact because a paused player must not write these values at all.
    driver.Step(30);
    EXPECT_EQ(player->m_fWaitTime, wait);
    EXPECT_EQ(driver.Find(std::string(kEvent) + "/BG")->Rect().anchoredPosition.x, scroll);
    EXPECT_EQ(ends(), 0);
    manager->ResumeStandaloneEvent();
    driver.Step(1);
    EXPECT_LT(player->m_fWaitTime, wait);
    // One step uses up only part of the remaining wait, so the frame stays at 5 while the wait
    // gets shorter.
    EXPECT_EQ(player->m_nCurrentFrame, 5);

    // Without a cutscene loaded, resume shows nothing.
    manager->EndStandaloneEventMode();
    manager->ResumeStandaloneEvent();
    EXPECT_FALSE(manager->GetObject()->ActiveSelf());
}

// Copying must redirect references inside the cutscene to the copy's own children. A track that
// still pointed at the original would animate the wrong object.
TEST_F(StandaloneEventTest, ACopiedCutsceneDrivesItsOwnObjects) {
    engine::Object* original = driver.Instantiate("prefab/event/test_cutscene");
    ASSERT_NE(original, nullptr);
    engine::Object* copy = driver.GetWorld().Instantiate(*original, nullptr);
    ASSERT_NE(copy, nullptr);
    auto* player = copy->GetComponent<HWLEvent>();
    ASSERT_EQ(player->m_listTracks.size(), 10u);
    for (const HWLEvent_Track& t : player->m_listTracks) {
        // A track may have no target, and such tracks are passed over.
        if (t.GetTarget()) {
            EXPECT_TRUE(t.GetTarget()->IsChildOf(copy)) << t.m_strName;
        }
    }
    EXPECT_EQ(player->m_Button_Skip->GetObject()->Parent(), copy);
    // Asset references in the keys must come through the copy too; the size check above makes
    // index 3 valid.
    EXPECT_EQ(player->m_listTracks[3].m_listKey_Sprite[2].m_Sprite.path, "pic/b");
}
