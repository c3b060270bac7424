// The skeleton runtime headless: events and completions at the times the model gives, scaled by the
// track and skeleton time scales; skins, slots and attachments; bad model files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TestDriver.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/skeleton/SkeletonState.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Plays skeleton animations without a window and checks which callbacks arrive, when and how
// often. Most tests feed this small model to a bare SkeletonState through a fixture, whose
// listeners note each callback with the fixture's own clock; Run moves that clock and the state
// together. The expected counts and times follow from the numbers here: a looping 1 s animation
// with two events, a 0.9 s attack with one event at 0.6 s, and a 0.3 s hit. The later tests parse
// broken models, then go through the component and a whole scene, where the driver supplies the
// time.
const char* kModel = R"({
  "slots": [{"name": "body", "attachment": "body"}, {"name": "slot_face", "attachment": "face"},
            {"name": "slot_ribbon"}],
  "skins": {"cos_1": {"slot_face": ["face_1", "face_1b"]}, "cos_2": {"slot_ribbon": []}},
  "animations": {
    "idle": {"duration": 1.0, "events": [{"name": "Step", "time": 0.0}, {"name": "Step", "time": 0.5}]},
    "attack_0": {"duration": 0.9, "events": [{"name": "Attack", "time": 0.6}]},
    "hit": {"duration": 0.3}
  }
})";

// The fixture's listeners reach this through the fixture, so assigning a fresh Recorder empties
// both lists and leaves the listeners connected.
struct Recorder {
    std::vector<std::pair<std::string, float>> events;  // name, time of the frame it came in
    std::vector<std::pair<std::string, float>> completes;
};

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        data = SkeletonData::Parse(kModel, "test", &error);
        // The parser's reason is streamed into the failure, so a mistake in the model text
        // explains itself.
        ASSERT_NE(data, nullptr) << error;
        state.SetData(data);
        // The time is read when the callback runs, not when the listener is added, so entries
        // carry the frame they came in.
        state.AddEventListener([this](const std::string& n) { rec.events.push_back({n, now}); });
        state.AddCompleteListener([this](const std::string& n) { rec.completes.push_back({n, now}); });
    }
    // Runs frames of dt until t seconds have passed.
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        // Adding 0.5 rounds to the nearest whole frame. 0.75 s at 1/60 s is 45 frames, and a
        // quotient that lands just under 45 through float error must not be cut to 44.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the update, so a callback is stamped with the end of its
            // frame; an event at time 0 is noted at 1/60 s. Calling state.Update directly leaves
            // this clock where it was.
            now += dt;
            state.Update(dt);
        }
    }

    // Shared and const: the state plays from this model and cannot change it.
    std::shared_ptr<const SkeletonData> data;
    SkeletonState state;
    Recorder rec;
    float now = 0.0f;
};

TEST_F(SkeletonTest, AttackEventAndCompletionArriveAtAssetTimesHonouringTimeScale) {
    struct Case {
        float trackScale;
        float skeletonScale;
    };
    for (const Case c : {Case{1.0f, 1.0f}, Case{1.5f, 1.0f}, Case{1.0f, 0.5f}, Case{2.0f, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << "track " << c.trackScale << " skeleton " << c.skeletonScale);
        rec = Recorder();
        now = 0.0f;
        state.timeScale = c.skeletonScale;
        auto* entry = state.SetAnimation(0, "attack_0", false);
        ASSERT_NE(entry, nullptr);
        // The track's scale belongs to the entry SetAnimation returned, so it is set again for
        // every case, while the skeleton's scale sits on the state.
        entry->timeScale = c.trackScale;
        // The scales change how fast time runs, not the length of the animation, which stays 0.9 s
        // in every case.
        EXPECT_FLOAT_EQ(entry->AnimationEnd(), 0.9f);
        // The two scales multiply: 2 and 2 give 4, so the attack at 0.6 s is due after 0.15 s of
        // real time and the end at 0.9 s after 0.225 s.
        const float k = c.trackScale * c.skeletonScale;
        // 2 s of animation time is more than twice the 0.9 s length, so an animation that looped
        // by mistake would complete twice and fail the counts below.
        Run(2.0f / k);
        ASSERT_EQ(rec.events.size(), 1u);
        EXPECT_EQ(rec.events[0].first, "Attack");
        // Each arrives in the first frame at or after its scaled time.
        EXPECT_GE(rec.events[0].second + 1e-4f, 0.6f / k);
        // One frame of 1/60 s is the most an event may be late; the 1e-4 absorbs the rounding
        // gathered by adding dt many times.
        EXPECT_LT(rec.events[0].second, 0.6f / k + 1.0f / 60.0f + 1e-4f);
        ASSERT_EQ(rec.completes.size(), 1u);
        EXPECT_EQ(rec.completes[0].first, "attack_0");
        EXPECT_GE(rec.completes[0].second + 1e-4f, 0.9f / k);
        EXPECT_LT(rec.completes[0].second, 0.9f / k + 1.0f / 60.0f + 1e-4f);
        // A one-shot holds its last pose: nothing more fires.
        EXPECT_TRUE(entry->complete);
    }
}

TEST_F(SkeletonTest, LoopingAnimationFiresEachLoopAndSameNameKeepsRunning) {
    // The loop flag is set first, so that it is in place when the animation is started by name.
    state.SetLoop(true);
    state.SetAnimationName("idle");
    Run(0.75f);
    state.SetAnimationName("idle");  // the same name does not restart it
    // A restart would have put the track time back to 0.
    EXPECT_NEAR(state.Current(0)->trackTime, 0.75f, 1e-3f);
    Run(1.5f);  // to 2.25 s: loops complete at 1 and 2
    // Stopping at 2.25 s keeps the counts away from the loop ends and the half-second events,
    // where rounding could move a callback into the next frame.
    EXPECT_EQ(rec.completes.size(), 2u);
    // "Step" at 0 and 0.5 of each loop: 0, .5, 1, 1.5, 2.
    EXPECT_EQ(rec.events.size(), 5u);
    // One long frame crosses several loops and still fires each one, in order.
    rec = Recorder();
    // From 2.25 s to 4.25 s in one update: completions at 3 and 4, steps at 2.5, 3, 3.5 and 4. The
    // fixture's clock does not move here, so the counts are compared and not the times.
    state.Update(2.0f);
    EXPECT_EQ(rec.completes.size(), 2u);
    EXPECT_EQ(rec.events.size(), 4u);
}

TEST_F(SkeletonTest, ListenerThatStartsAnotherAnimationStopsTheOldOne) {
    // The body state machine starts the idle loop from the attack's completion callback.
    state.AddCompleteListener([this](const std::string& n) {
        // The name is checked because this listener also hears the completion of "hit"; without
        // the check it would start "hit" over again.
        if (n == "attack_0") state.SetAnimation(0, "hit", false);
    });
    state.SetAnimation(0, "attack_0", false);
    state.Update(1.0f);  // one frame past the end
    EXPECT_EQ(state.AnimationName(), "hit");
    // The update ran 0.1 s past the end of the attack. That rest is not carried into the new
    // animation, which begins at 0.
    EXPECT_FLOAT_EQ(state.Current(0)->trackTime, 0.0f);
    Run(0.4f);
    // One completion from each animation. Had the attack gone on after being replaced, there could
    // be more, or "hit" might not come second.
    ASSERT_EQ(rec.completes.size(), 2u);
    EXPECT_EQ(rec.completes[1].first, "hit");
}

TEST_F(SkeletonTest, RemovedListenerIsNotCalled) {
    int calls = 0;
    const int id = state.AddEventListener([&](const std::string&) { ++calls; });
    state.SetAnimation(0, "attack_0", false);
    // Removed after the animation has started but before its event at 0.6 s is due.
    state.RemoveEventListener(id);
    Run(1.0f);
    EXPECT_EQ(calls, 0);
    // The fixture's own listener still hears the attack, which shows that the event fired and that
    // just the one listener was taken out.
    EXPECT_EQ(rec.events.size(), 1u);
}

TEST_F(SkeletonTest, SkinsSlotsAndAttachments) {
    EXPECT_EQ(state.Skin(), nullptr);  // no "default" skin in this model
    std::string error;
    EXPECT_FALSE(state.SetSkin("cos_9", &error));
    EXPECT_EQ(error, "Skin not found: cos_9");
    ASSERT_TRUE(state.SetSkin("cos_1", &error));
    const int face = state.FindSlot("slot_face");
    ASSERT_GE(face, 0);
    EXPECT_EQ(state.FindSlot("slot_missing"), -1);
    EXPECT_EQ(state.SkinAttachments(face), (std::vector<std::string>{"face_1", "face_1b"}));
    // The skin's first attachment for the slot replaces the set-up one, "face".
    EXPECT_EQ(state.Attachment(face), "face_1");
    // The slot exists, but cos_1 has no entry for it, which gives an empty list and not an error.
    EXPECT_TRUE(state.SkinAttachments(state.FindSlot("slot_ribbon")).empty());
    EXPECT_EQ(state.Attachment(state.FindSlot("slot_ribbon")), "");  // hidden in the set-up pose
    EXPECT_TRUE(state.SetAttachment(face, "face_1b"));
    EXPECT_EQ(state.Attachment(face), "face_1b");
    EXPECT_TRUE(state.SetAttachment(face, ""));
    // An empty name is accepted and hides the slot, unlike the slot index below, which is past the
    // model's three slots and is refused.
    EXPECT_EQ(state.Attachment(face), "");
    EXPECT_FALSE(state.SetAttachment(99, "x"));
    // No skin mentions this slot, so changing skins leaves it alone.
    EXPECT_EQ(state.Attachment(state.FindSlot("body")), "body");  // the set-up attachment
}

TEST_F(SkeletonTest, UnknownAnimationLogsAndKeepsThePlayingOne) {
    // Created before the failing call, so that the message is caught.
    LogCapture log;
    state.SetAnimation(0, "idle", true);
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    // The failed request must not stop or replace what track 0 is playing.
    EXPECT_EQ(state.AnimationName(), "idle");
    EXPECT_TRUE(log.Contains("animation not found: fly"));
    // "idle" exists, so it is the track that is refused here: index 1 gets no entry.
    EXPECT_EQ(state.SetAnimation(1, "idle", true), nullptr);
}

TEST(SkeletonDataTest, BrokenModelsAreRefusedWithAReason) {
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"slots\": [{\"attachment\": \"a\"}]}", "a slot has no name"},
        {"{\"slots\": [{\"name\": \"a\"}, {\"name\": \"a\"}]}", "listed twice"},
        {"{\"skins\": {\"s\": {\"nope\": [\"x\"]}}}", "unknown slot"},
        {"{\"animations\": {\"a\": {}}}", "no valid duration"},
        {"{\"animations\": {\"a\": {\"duration\": -1}}}", "no valid duration"},
        {"{\"animations\": {\"a\": {\"duration\": 1, \"events\": [{\"name\": \"E\", \"time\": 2}]}}}",
         "bad event"},
        {"{\"slots\": [{\"name\": \"a\", \"color\": \"#12\"}]}", "bad colour"},
        {"{not json", "not a JSON object"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(SkeletonData::Parse(c.json, "bad", &error), nullptr) << c.json;
        // The reason is looked for inside the message, so the message may carry more, such as the
        // model's name. Text that is not JSON and a JSON array share one reason.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(SkeletonAnimationTest, ComponentLoadsModelByPathAndAdvancesOnWorldTime) {
    TestDriver driver;
    Object* o = driver.GetWorld().CreateObject("Unit");
    auto* skel = o->AddComponent<SkeletonAnimation>();
    // The path has no extension; ".skeleton.json" is added to it, as the error message for the
    // missing model below shows.
    ASSERT_TRUE(skel->Load("engine_ui_demo/skeleton/unit"));
    std::vector<std::string> events;
    skel->State().AddEventListener([&](const std::string& n) { events.push_back(n); });
    std::string error;
    ASSERT_TRUE(skel->State().SetSkin("cos_1", &error));
    skel->State().SetAnimation(0, "attack_0", false);
    driver.StepSeconds(1.0f);
    // This model comes from the data folder and has a "Swing" event before "Attack", unlike the
    // one at the top of the file.
    EXPECT_EQ(events, (std::vector<std::string>{"Swing", "Attack"}));
    // Drawn in the frame an event fires, the figure keeps its own colours (no white silhouette).
    skel->State().SetAnimation(0, "attack_0", false);
    std::vector<std::string> now;
    skel->State().AddEventListener([&](const std::string& n) { now.push_back(n); });
    // Steps until the first event and stops right after that frame, so DrawFigure sees the figure
    // just as the event left it. The limit of 120 frames keeps a missing event from looping for
    // ever.
    for (int i = 0; i < 120 && now.empty(); ++i)
        driver.Step();
    ASSERT_FALSE(now.empty());
    DrawList list;
    skel->DrawFigure(list, {100.0f, 100.0f}, 1.0f, 1.0f);
    // Checked first, since an empty list would otherwise fail below with a misleading message
    // about white slots.
    ASSERT_GT(list.Size(), 0u);
    bool coloured = false;
    for (size_t i = 0; i < list.Size(); ++i)
        coloured =
            coloured || !(list[i].color.r == 1.0f && list[i].color.g == 1.0f && list[i].color.b == 1.0f);
    EXPECT_TRUE(coloured) << "every slot drawn white";
    // A model that is not there logs one error naming the file and leaves the skeleton empty.
    auto* other = driver.GetWorld().CreateObject("Other")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(other->Load("engine_ui_demo/skeleton/none"));
    EXPECT_TRUE(driver.Log().Contains("engine_ui_demo/skeleton/none.skeleton.json"));
    EXPECT_FALSE(other->IsLoaded());
    EXPECT_FALSE(other->Load("../outside"));
    // One more step with a component that has no model: the world must still run.
    driver.Step();
}

}  // namespace

namespace {

TEST(SkeletonSceneTest, StripScenePlaysItsSkeletonsHeadlessAndDrawsThroughBothCameras) {
    // Registered before the scene is loaded, which needs the component types to build its objects.
    RegisterUiComponents();
    TestDriver driver;
    ASSERT_TRUE(driver.LoadScene("engine_ui_demo/Strips"));
    EXPECT_EQ(driver.Log().CountErrors(), 0);
    auto* unit = driver.Get<SkeletonAnimation>("Castle/Unit");
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(unit->IsLoaded());
    // Nothing here starts the animation: the scene itself sets it playing.
    EXPECT_EQ(unit->State().AnimationName(), "attack_0");
    std::vector<std::string> events;
    unit->State().AddEventListener([&](const std::string& n) { events.push_back(n); });
    // Completions go into the same list as events, so the comparison also proves their order: the
    // completion comes after both events.
    unit->State().AddCompleteListener([&](const std::string& n) { events.push_back("complete " + n); });
    driver.StepSeconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Swing", "Attack", "complete attack_0"}));
    // Rectangles are worked out before the frame is built from them.
    UiSystem::Layout(driver.GetWorld());
    DrawList list;
    UiSystem::BuildFrame(driver.GetWorld(), list);
    // Each camera clears its strip; sprites, lines and figures follow, then the HUD canvas.
    size_t backgrounds = 0;
    for (size_t i = 0; i < list.Size(); ++i)
        if (list[i].kind == DrawKind::Rect && list[i].rect.w == 720.0f && list[i].rect.h == 640.0f)
            ++backgrounds;
    // Two strips of 720 x 640, one above the other, make up a 720 x 1280 screen. The sizes are
    // compared exactly, so this count depends on the screen having that size.
    EXPECT_EQ(backgrounds, 2u);
    EXPECT_EQ(list.Count(DrawKind::Line), 1u);
    EXPECT_EQ(list.Count(DrawKind::Text), 1u);
}

}  // namespace
