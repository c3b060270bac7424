// The cutscene player: the advance of its time, scripts per cutscene frame (waits, tutorial steps,
// hidden slots), loop and end, skip and tap buttons, and the background scroll.

#include <gtest/gtest.h>

#include "FrameworkUiFakes.h"
#include "engine/TestDriver.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/HWLEvent.h"
#include "framework/ZBButton.h"

using HWLEasing::InterpolationType;
using K = HWLEvent_Define::eKeyType;
using T = HWLEvent_Define::eTrackType;

namespace {

// At the default 10 frames per second, a step of 0.1 s is one cutscene frame, so the step counts
// in these tests can be read as frame counts.
engine::TestDriver::Options tenthSeconds() {
    engine::TestDriver::Options o;
    o.dt = 0.1f;
    o.dataDir = UiTestDataDir();
    return o;
}

// The constructor already runs one step so that the player has started before a test plays it.
// That step also puts 0.1 s on the world's clock, which the background test has to count in.
class CutscenePlayerTest : public ::testing::Test {
protected:
    CutscenePlayerTest() : driver(tenthSeconds()) {
        root = driver.GetWorld().CreateObject("Event");
        player = root->AddComponent<HWLEvent>();
        target = driver.GetWorld().CreateObject("Actor", root);
        driver.Step(1);  // the player starts
    }

    // A track on the actor with script keys at the given frames.
    HWLEvent_Track& scriptTrack(std::vector<std::pair<int, std::string>> scripts, T type = T::Transform) {
        HWLEvent_Track t;
        t.m_TrackType = type;
        t.m_GO_Target = engine::Handle<engine::Object>(target);
        // The scratch key goes in first, because entry 0 of a key list is treated as scratch and
        // the given scripts must come after it.
        t.m_listKey_Script.push_back(HWLEvent_Key_Script::CreateKey(-1, ""));
        for (auto& [frame, script] : scripts)
            t.m_listKey_Script.push_back(HWLEvent_Key_Script::CreateKey(frame, script));
        player->m_listTracks.push_back(std::move(t));
        // The reference points into m_listTracks. Adding another track may move the vector's
        // storage, so finish with one reference before calling this again.
        return player->m_listTracks.back();
    }

    ZBButton* button(const char* name) {
        engine::Object* o = driver.GetWorld().CreateObject(name, root);
        auto* b = o->AddComponent<ZBButton>();
        // Clicks are sent to the object that carries the player. As the button is a child of that
        // object, tests click it by the path "Event/" plus its name.
        b->m_GO_ClickEvent = engine::Handle<engine::Object>(root);
        return b;
    }

    // Built before the driver and destroyed after it, so a player that is still playing at
    // teardown can reach the hooks.
    RecordingHooks hooks;
    engine::TestDriver driver;
    engine::Object* root = nullptr;
    HWLEvent* player = nullptr;
    engine::Object* target = nullptr;
};

}  // namespace

TEST_F(CutscenePlayerTest, NewPlayerRunsTwoHundredFramesAtTenPerSecond) {
    EXPECT_EQ(player->m_nTotalFrame, 200);
    EXPECT_EQ(player->m_nFPS, 10);
    EXPECT_FLOAT_EQ(player->GetTotalTime(), 20.0f);
    EXPECT_TRUE(player->IsInitialized());
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(CutscenePlayerTest, FramesRoundToTheNearestWithTiesToEven) {
    player->PlayEvent(false);
    EXPECT_EQ(player->m_nCurrentFrame, 0);
    // The time is set by hand to land on a tie: 0.15 + 0.1 = 0.25 s is frame 2.5, which goes down
    // to the even 2. Below, 0.75 s is frame 7.5, which goes up to the even 8.
    player->m_fPlayingTime = 0.15f;
    driver.StepSeconds(0.1f);  // 0.25 s: frame 2.5
    EXPECT_EQ(player->m_nCurrentFrame, 2);
    player->m_fPlayingTime = 0.65f;
    driver.StepSeconds(0.1f);  // 0.75 s: frame 7.5
    EXPECT_EQ(player->m_nCurrentFrame, 8);
}

TEST_F(CutscenePlayerTest, WaitHoldsTheTimeUntilItRunsOutOrTheTapButtonEndsIt) {
    ZBButton* tap = button("Button_BG");
    player->m_Button_BG = engine::Handle<ZBButton>(tap);
    scriptTrack({{30, "wait 2"}});
    player->PlayEvent(false);
    // Thirty steps reach frame 30 and start the wait of 2 s. The 31st takes 0.1 s off the wait
    // instead of moving the time, which leaves about 1.9.
    driver.Step(31);
    EXPECT_EQ(player->m_nCurrentFrame, 30);
    EXPECT_FLOAT_EQ(player->m_fPlayingTime, 3.0f);
    EXPECT_GT(player->m_fWaitTime, 1.8f);
    driver.Step(15);
    EXPECT_EQ(player->m_nCurrentFrame, 30);
    EXPECT_FLOAT_EQ(player->m_fPlayingTime, 3.0f);
    // 1.6 s of the wait have passed by now. Six more steps use up the remaining 0.4 s and let the
    // time move on.
    driver.Step(6);
    EXPECT_GT(player->m_nCurrentFrame, 30);

    // Again, cut short by a tap.
    player->PlayEvent(false);
    driver.Step(32);
    EXPECT_EQ(player->m_nCurrentFrame, 30);
    EXPECT_TRUE(driver.Click("Event/Button_BG"));
    // The tap only clears the wait. The time itself moves with the next step, by one frame to 31.
    EXPECT_EQ(player->m_fWaitTime, 0.0f);
    driver.Step(1);
    EXPECT_EQ(player->m_nCurrentFrame, 31);
}

TEST_F(CutscenePlayerTest, WaitWordsAndArguments) {
    struct Case {
        const char* script;
        bool waits;
    };
    // A wait needs the word, in upper or lower case, one space and one number, alone on its line.
    // Two spaces are refused just like a second argument, and the words on the next line do not
    // spoil the first.
    const Case cases[] = {{"WAIT 1.5", true},  {"Wait 0.5\nsomething else", true},
                          {"wait", false},     {"wait soon", false},
                          {"wait 1 2", false}, {"wait  1", false},
                          {"hold 1", false},   {"", false}};
    for (const Case& c : cases) {
        // The tracks of the case before are dropped, or an earlier wait would still hold the
        // player at frame 5.
        player->m_listTracks.clear();
        scriptTrack({{5, c.script}});
        player->PlayEvent(false);
        // Frame 5 comes with the fifth step and the sixth already counts down, so even the 0.5 s
        // wait has about 0.4 s left when it is checked.
        driver.Step(6);
        EXPECT_EQ(player->m_fWaitTime > 0.0f, c.waits) << c.script;
    }
}

TEST_F(CutscenePlayerTest, ScriptLinesEndAtAnyLineBreak) {
    hooks.tutorial = true;
    // "\r\n" must count as one line break and a lone "\r" as one too. The last line has no number
    // after the word and adds no step.
    scriptTrack({{1, "tuto 1\r\ntuto 2\rtuto 3\ntuto x"}});
    player->PlayEvent(false);
    driver.Step(2);
    EXPECT_EQ(hooks.tutoSteps, (std::vector<int>{1, 2, 3}));
}

TEST_F(CutscenePlayerTest, TutoWithoutADirectorDoesNothing) {
    scriptTrack({{2, "tuto 3"}});
    player->PlayEvent(false);
    driver.Step(5);
    EXPECT_TRUE(hooks.tutoSteps.empty());
    EXPECT_GE(player->m_nCurrentFrame, 5);
}

TEST_F(CutscenePlayerTest, TutoStepsAndTheTutorialGate) {
    hooks.tutorial = true;
    hooks.holdOnTuto = true;  // the director closes its gate when it takes a step
    scriptTrack({{3, "tuto 3"}});
    scriptTrack({{3, "tuto 4"}});
    player->PlayEvent(false);
    // Frame 3 comes with the third step, and the other eleven pass with the gate closed. The gate
    // closes during the first track's script, yet the second track's script of that frame still
    // runs.
    driver.Step(14);
    // Both tracks' scripts of the frame ran; the gate holds the clock at the frame.
    EXPECT_EQ(hooks.tutoSteps, (std::vector<int>{3, 4}));
    EXPECT_EQ(player->m_nCurrentFrame, 3);
    EXPECT_FLOAT_EQ(player->m_fPlayingTime, 0.3f);
    // A tap does not lift the gate.
    player->OnButtonClick(target);
    driver.Step(2);
    EXPECT_EQ(player->m_nCurrentFrame, 3);
    hooks.tutorialHolds = false;
    driver.Step(2);
    EXPECT_EQ(player->m_nCurrentFrame, 5);
}

TEST_F(CutscenePlayerTest, LoopingWrapsAndRunsFrameZeroAgain) {
    hooks.tutorial = true;
    scriptTrack({{0, "tuto 7"}});
    player->PlayEvent(true);
    // Frame 0 runs inside PlayEvent, before any step, so its script has been called once already.
    EXPECT_EQ(hooks.tutoSteps.size(), 1u);
    // Time and frame are set together to just before the end. The next step makes 20.05 s, which
    // passes the total of 20 s and wraps to frame 0, whose script then runs a second time.
    player->m_fPlayingTime = 19.95f;
    player->m_nCurrentFrame = 199;
    driver.Step(1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(hooks.tutoSteps.size(), 2u);
    EXPECT_EQ(player->m_nCurrentFrame, 0);
}

TEST_F(CutscenePlayerTest, EndsAtTheTotalTimeAndKeepsTheLastFrameShown) {
    ZBButton* skip = button("Button_Skip");
    player->m_Button_Skip = engine::Handle<ZBButton>(skip);
    HWLEvent_Track& t = scriptTrack({});
    // The keys run from 0 to 200 over 200 frames, so x equals the frame being shown.
    t.m_listKey_Position = {HWLEvent_Key_Position::CreateKey(-1, {}, InterpolationType::Linear),
                            HWLEvent_Key_Position::CreateKey(0, {0, 0, 0}, InterpolationType::Linear),
                            HWLEvent_Key_Position::CreateKey(200, {200, 0, 0}, InterpolationType::Linear)};
    player->PlayEvent(false);
    // Playing puts the skip button on the back-key stack, and reaching the end has to take it off
    // again.
    EXPECT_EQ(hooks.backStack, std::vector<ZBButton*>{skip});
    driver.Step(199);
    EXPECT_TRUE(player->IsPlaying());
    const float last = target->GetTransform().localPosition.x;
    EXPECT_NEAR(last, 199.0f, 0.01f);
    // The time is held at exactly 20 s, but the step that ends the cutscene applies no frame. The
    // actor stays where frame 199 left it and does not jump to 200.
    driver.Step(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->m_fPlayingTime, 20.0f);
    EXPECT_TRUE(hooks.backStack.empty());
    EXPECT_EQ(target->GetTransform().localPosition.x, last);
}

TEST_F(CutscenePlayerTest, SkipButtonAndBackKeyStopTheCutscene) {
    ZBButton* skip = button("Button_Skip");
    player->m_Button_Skip = engine::Handle<ZBButton>(skip);
    player->PlayEvent(false);
    driver.Step(3);
    ASSERT_EQ(hooks.backStack.size(), 1u);
    // The back key clicks the top of the back-key stack.
    hooks.backStack.back()->OnBackButtonClick();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(hooks.backStack.empty());
    // A stopped cutscene can be played again, this time ended by a click on the button and not
    // through the back key.
    player->PlayEvent(false);
    EXPECT_TRUE(driver.Click("Event/Button_Skip"));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(CutscenePlayerTest, BackgroundScrollsOnTheEngineClock) {
    engine::Object* bg = driver.GetWorld().CreateObject("BG", root);
    bg->SetHasRect(true);
    // PlayEvent is not called in this test: the background scrolls whether or not the cutscene is
    // playing.
    player->m_RT_BGScroll = engine::Handle<engine::Object>(bg);
    // The world has run 0.1 s; 24 more frames make 2.5 s, 99 make 10 s.
    driver.Step(24);
    EXPECT_NEAR(bg->Rect().anchoredPosition.x, -128.0f, 0.01f);
    EXPECT_NEAR(bg->Rect().anchoredPosition.y, -128.0f, 0.01f);
    driver.Step(75);
    EXPECT_NEAR(bg->Rect().anchoredPosition.x, 0.0f, 0.01f);
    // A scroll time of 0 or less becomes 0.01 s.
    player->m_fScrollTime = 0.0f;
    driver.Step(1);
    EXPECT_FLOAT_EQ(player->m_fScrollTime, 0.01f);
}

TEST_F(CutscenePlayerTest, TrackIndexOutOfRangeIsLoggedAndResetAndStopShowsFrameZero) {
    HWLEvent_Track& t = scriptTrack({});
    t.m_listKey_Position = {HWLEvent_Key_Position::CreateKey(-1, {}, InterpolationType::Linear),
                            HWLEvent_Key_Position::CreateKey(0, {5, 0, 0}, InterpolationType::Linear),
                            HWLEvent_Key_Position::CreateKey(10, {15, 0, 0}, InterpolationType::Linear)};
    // There is one track, so index 1 is the first one out of range. The call logs it and returns.
    player->setCurrentFloatFrame(1, K::None, 3.0f);
    EXPECT_TRUE(driver.Log().Contains("SetCurrentFrame error : nTrackIdx(1) >= m_listTracks.Count"));
    // Frame 5 is halfway between x = 5 and x = 15, which gives 10.
    player->setCurrentFloatFrame(0, K::Position, 5.0f);
    EXPECT_FLOAT_EQ(target->GetTransform().localPosition.x, 10.0f);
    player->PlayEvent(false);
    driver.Step(7);
    // Seven steps have moved the actor to about 12. Stopping applies frame 0 again and brings it
    // back to 5.
    player->ResetAndStop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(target->GetTransform().localPosition.x, 5.0f);
}

TEST_F(CutscenePlayerTest, AStepThatStopsTheCutsceneLeavesItAtFrameZero) {
    // The tutorial's last step stops its cutscene from inside the script: the guide it showed
    // must go, not come back with the rest of the stopped frame.
    hooks.tutorial = true;
    HWLEvent_Track& t = scriptTrack({{4, "tuto 13"}});
    // The actor is hidden at frame 0 and shown from frame 1 on. If the rest of frame 4 were
    // applied after the script had stopped the player, the key at 1 would show the actor again.
    t.m_listKey_Active = {HWLEvent_Key_Active::CreateKey(-1, true), HWLEvent_Key_Active::CreateKey(0, false),
                          HWLEvent_Key_Active::CreateKey(1, true)};
    // The hook calls back into the player while the player is still running the scripts of its
    // frame, so the player has to notice after each script that it was stopped.
    hooks.onTuto = [this](int step) {
        if (step == 13) player->ResetAndStop();
    };
    player->PlayEvent(false);
    driver.Step(2);
    EXPECT_TRUE(target->ActiveSelf());
    driver.Step(3);
    EXPECT_EQ(hooks.tutoSteps, (std::vector<int>{13}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(target->ActiveSelf()) << "the stopped cutscene shows its frame 0";
    driver.Step(3);
    EXPECT_FALSE(target->ActiveSelf());
}

TEST_F(CutscenePlayerTest, HideSlotClearsTheSlotOrLogsWhy) {
    auto* skeleton = target->AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton->Load("skeleton/hero"));
    const int weapon = skeleton->State().FindSlot("slot_weapon");
    ASSERT_GE(weapon, 0);
    // The slot must hold something beforehand, or finding it empty later would prove nothing.
    ASSERT_FALSE(skeleton->State().Attachment(weapon).empty());
    // The slot name at frame 2 is the one the skeleton does not have. It accounts for the single
    // error expected below.
    scriptTrack({{1, "hideslot slot_weapon"}, {2, "hideslot slot_cape"}}, T::SkeletonAnimation);
    // This track aims at the same actor and skeleton, so only its type keeps the command from
    // working. It logs no error either.
    scriptTrack({{1, "hideslot slot_body"}}, T::Transform);
    player->PlayEvent(false);
    driver.Step(3);
    EXPECT_TRUE(skeleton->State().Attachment(weapon).empty());
    // Only skeleton tracks hide slots.
    EXPECT_FALSE(skeleton->State().Attachment(skeleton->State().FindSlot("slot_body")).empty());
    ASSERT_EQ(driver.Log().CountErrors(), 1);
    EXPECT_TRUE(driver.Log().Errors()[0].ends_with("slot_cape"));
}

TEST_F(CutscenePlayerTest, AZeroFrameRateIsRefusedRatherThanPlayingForEver) {
    // The total time is frames divided by rate. With a rate of 0 it would have no finite value, so
    // the end would never be reached.
    player->m_nFPS = 0;
    player->PlayEvent(false);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(driver.Log().CountErrors(), 1);
}

TEST_F(CutscenePlayerTest, ACutsceneDestroyedWhilePlayingLeavesTheBackKeyStack) {
    ZBButton* skip = button("Button_Skip");
    player->m_Button_Skip = engine::Handle<ZBButton>(skip);
    player->PlayEvent(false);
    ASSERT_EQ(hooks.backStack.size(), 1u);
    // Destroying the root also destroys the skip button below it. The stack holds plain pointers,
    // so an entry left behind would point to a button that no longer exists.
    driver.GetWorld().Destroy(root);
    driver.Step(1);
    EXPECT_TRUE(hooks.backStack.empty());
}
