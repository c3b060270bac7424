// Frame order, activation, destroys and application events.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "engine/TestDriver.h"
#include "tests/engine/TestComponents.h"

using enginetest::Events;
using enginetest::Recorder;

namespace {

// Steps a headless world frame by frame and compares what its components logged with an exact
// ordered list. Recorder components append lines such as "a:awake" to one event log, so a test
// sets up its objects, clears the log, steps, and reads only what that frame produced. Small
// helper components act from inside Awake, Start or Update, because creating, destroying or
// loading in the middle of a frame is where order matters. Tests that load scenes build a second
// driver over the test data, which lives beside the fixture's own world and reports to the same
// log.
class Lifecycle : public ::testing::Test {
protected:
    // Runs after the fixture's driver is constructed but before the test body, so drivers made
    // inside a test find the components already registered. The log outlives a single test, and
    // without the clear a test would read events left by the one before.
    void SetUp() override {
        enginetest::RegisterTestComponents();
        enginetest::ClearEvents();
    }
    Recorder* add(engine::Object* o, const std::string& label, bool logUpdates = true) {
        return o->AddComponent<Recorder>(label, logUpdates);
    }
    engine::TestDriver driver;
    // A reference into driver, so it has to be declared after it: members are initialised in
    // declaration order.
    engine::World& world = driver.GetWorld();
};

// Adds a recorder to its object during its first Update.
class AddsDuringUpdate : public engine::Component {
public:
    engine::Component* added = nullptr;
    void Update(float) override {
        // Adds one recorder in total; without this check every frame would add another.
        if (added) return;
        added = GetObject()->AddComponent<Recorder>("late-added");
    }
};

TEST_F(Lifecycle, StartRunsOnTheNextFrameBeforeUpdateInCreationOrder) {
    engine::Object* a = world.CreateObject("A");
    engine::Object* b = world.CreateObject("B");
    // Components are added in the opposite order to their objects. The expected lists begin with
    // b, so it is the creation order of components that counts, not that of objects.
    add(b, "b");
    add(a, "a");
    EXPECT_EQ(Events(), (std::vector<std::string>{"b:awake", "b:enable", "a:awake", "a:enable"}));
    enginetest::ClearEvents();
    driver.Step();
    // Each phase finishes for all components before the next begins: both starts, then both
    // updates, then both late updates.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"b:start", "a:start", "b:update", "a:update", "b:late", "a:late"}));
    enginetest::ClearEvents();
    driver.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"b:update", "a:update", "b:late", "a:late"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    engine::Object* o = world.CreateObject("O");
    auto* adder = o->AddComponent<AddsDuringUpdate>();
    driver.Step();
    ASSERT_NE(adder->added, nullptr);
    // Waking and enabling happen inside AddComponent, in the middle of the update pass. Start,
    // update and late update are all absent, so the newcomer takes no further part in the frame
    // that created it.
    EXPECT_EQ(Events(), (std::vector<std::string>{"late-added:awake", "late-added:enable"}));
    enginetest::ClearEvents();
    driver.Step();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"late-added:start", "late-added:update", "late-added:late"}));
}

TEST_F(Lifecycle, HiddenParentStopsUpdatesOfEverythingBelowIt) {
    engine::Object* screen = world.CreateObject("Screen");
    engine::Object* strip = world.CreateObject("Strip", screen);
    engine::Object* unit = world.CreateObject("Unit", strip);
    // With logUpdates false the recorder still counts in m_nUpdates but keeps updates and late
    // updates out of the log, leaving only the activation events to compare.
    Recorder* top = add(screen, "screen", false);
    Recorder* mid = add(strip, "strip", false);
    Recorder* leaf = add(unit, "unit", false);
    driver.Step(2);
    EXPECT_EQ(leaf->m_nUpdates, 2);

    enginetest::ClearEvents();
    screen->SetActive(false);
    // Hiding the parent leaves the child's own flag set; only the value worked out through its
    // ancestors changes. That is how the child can come back by itself when the parent does.
    EXPECT_FALSE(unit->ActiveInHierarchy());
    EXPECT_TRUE(unit->ActiveSelf());
    EXPECT_EQ(Events(), (std::vector<std::string>{"screen:disable", "strip:disable", "unit:disable"}));
    driver.Step(3);
    EXPECT_EQ(top->m_nUpdates, 2);
    EXPECT_EQ(mid->m_nUpdates, 2);
    EXPECT_EQ(leaf->m_nUpdates, 2);

    // A child switched off on its own stays off when the parent comes back.
    strip->SetActive(false);
    enginetest::ClearEvents();
    screen->SetActive(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"screen:enable"}));
    driver.Step();
    EXPECT_EQ(top->m_nUpdates, 3);
    // Screen is on again and reaches 3 updates, but Unit sits below Strip, which is still off, so
    // it stays at 2.
    EXPECT_EQ(leaf->m_nUpdates, 2);
    strip->SetActive(true);
    driver.Step();
    EXPECT_EQ(leaf->m_nUpdates, 3);
}

TEST_F(Lifecycle, ObjectCreatedHiddenWakesAndStartsWhenFirstShown) {
    engine::Object* o = world.CreateObject("O");
    // Hidden before the recorder is added, so the recorder is not even woken: the log is still
    // empty after two frames.
    o->SetActive(false);
    Recorder* r = add(o, "r", false);
    driver.Step(2);
    EXPECT_TRUE(Events().empty());
    o->SetActive(true);
    // Both events come from SetActive itself, before any frame is stepped. Start still waits for
    // the next frame.
    EXPECT_EQ(Events(), (std::vector<std::string>{"r:awake", "r:enable"}));
    driver.Step();
    EXPECT_EQ(Events().back(), "r:start");
    EXPECT_EQ(r->m_nUpdates, 1);
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesButKeepsItsObject) {
    engine::Object* o = world.CreateObject("O");
    Recorder* r = add(o, "r", false);
    driver.Step();
    r->SetEnabled(false);
    driver.Step(2);
    EXPECT_EQ(r->m_nUpdates, 1);
    r->SetEnabled(true);
    driver.Step();
    EXPECT_EQ(r->m_nUpdates, 2);
    // One start only: enabling again logs enable but does not repeat awake or start. The update
    // counts are 1 before the pause, 1 after two disabled frames and 2 after one more enabled
    // frame.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"r:awake", "r:enable", "r:start", "r:disable", "r:enable"}));
}

// Destroys a target object during its Update and checks the handle within the same frame.
class DestroysInUpdate : public engine::Component {
public:
    engine::Object* target = nullptr;
    bool aliveAfterDestroyCall = false;
    void Update(float) override {
        if (!target) return;
        engine::Handle<engine::Object> h(target);
        GetWorld()->Destroy(target);
        // Destroy only marks the object, so reading target after the call is valid until the frame
        // ends.
        aliveAfterDestroyCall = h.Alive() && target->IsDestroyPending();
        // Cleared because the object is gone by the next frame, when this Update runs again.
        target = nullptr;
    }
};

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesReportIt) {
    engine::Object* victim = world.CreateObject("Victim");
    engine::Object* child = world.CreateObject("Child", victim);
    Recorder* r = add(victim, "victim");
    Recorder* c = add(child, "child", false);
    engine::Object* killer = world.CreateObject("Killer");
    auto* k = killer->AddComponent<DestroysInUpdate>();
    // Gets the starts out of the way while the killer has no target, so the next frame logs
    // nothing but updates and the destruction.
    driver.Step();

    engine::Handle<engine::Object> hv(victim);
    engine::Handle<engine::Object> hc(child);
    engine::Handle<Recorder> hr(r);
    engine::Handle<Recorder> hcr(c);
    k->target = victim;
    enginetest::ClearEvents();
    driver.Step();
    // Recorded inside the frame: after Destroy the handle was still alive and the object already
    // marked as pending.
    EXPECT_TRUE(k->aliveAfterDestroyCall);
    // The victim came before the killer, so it had its update; it goes only after late updates.
    EXPECT_EQ(Events(), (std::vector<std::string>{"victim:update", "victim:late", "victim:disable",
                                                  "child:disable", "victim:destroy", "child:destroy"}));
    // Handles to the child and to both components end together with the victim, since destroying
    // an object takes everything below it along.
    EXPECT_FALSE(hv.Alive());
    EXPECT_EQ(hv.Get(), nullptr);
    EXPECT_FALSE(hc.Alive());
    EXPECT_EQ(hr.Get(), nullptr);
    EXPECT_FALSE(static_cast<bool>(hcr));
    EXPECT_EQ(world.Find("Victim"), nullptr);
    // Only Killer is left.
    EXPECT_EQ(world.ObjectCount(), 1u);
    driver.Step();
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    engine::Object* o = world.CreateObject("O");
    Recorder* r = add(o, "r", false);
    engine::Handle<Recorder> h(r);
    driver.Step();
    // Outside a frame the removal is deferred as well: the handle stays alive until the next Step,
    // although GetComponent stops returning the component at once.
    world.Destroy(r);
    EXPECT_TRUE(h.Alive());
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);  // already invisible to lookups
    driver.Step();
    EXPECT_FALSE(h.Alive());
    EXPECT_TRUE(o->Components().empty());
    EXPECT_NE(world.Find("O"), nullptr);
}

TEST_F(Lifecycle, PauseResumeAndQuitReachEveryComponent) {
    add(world.CreateObject("A"), "a", false);
    engine::Object* hidden = world.CreateObject("H");
    add(hidden, "h", false);
    driver.Step();
    // Hidden objects get no updates, yet the expected list shows h receiving pause, resume and
    // quit just like a. No Step is needed for any of them.
    hidden->SetActive(false);
    enginetest::ClearEvents();
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    world.BroadcastQuit();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"a:pause", "h:pause", "a:resume", "h:resume", "a:quit", "h:quit"}));
}

TEST_F(Lifecycle, PersistentServiceSurvivesSceneLoadsAndIsMadeAgainAfterDestroy) {
    engine::TestDriver d(enginetest::TestData());
    engine::World& w = d.GetWorld();
    auto* svc = w.GetOrCreatePersistent<Recorder>("ZBTweenManager");
    EXPECT_EQ(w.GetOrCreatePersistent<Recorder>("ZBTweenManager"), svc);
    ASSERT_TRUE(d.LoadScene("Other"));
    ASSERT_TRUE(d.LoadScene("Window"));
    EXPECT_EQ(d.Find("OtherRoot"), nullptr);
    EXPECT_EQ(w.GetOrCreatePersistent<Recorder>("ZBTweenManager"), svc);
    EXPECT_EQ(svc->GetObject()->Name(), "ZBTweenManager");
    w.Destroy(svc->GetObject());
    // Destroy is deferred, so a frame has to end before the service is really gone and the next
    // request makes a new one.
    d.Step();
    auto* again = w.GetOrCreatePersistent<Recorder>("ZBTweenManager");
    // Not compared with svc: a new component may be given the freed address, so equal pointers
    // would prove nothing.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(d.Find("ZBTweenManager"), again->GetObject());
}

TEST_F(Lifecycle, KeptObjectsSurviveSingleLoadsAndAdditiveLoadsKeepTheOthers) {
    engine::TestDriver d(enginetest::TestData());
    engine::World& w = d.GetWorld();
    ASSERT_TRUE(d.LoadScene("Window"));
    engine::Object* keep = w.CreateObject("QJNetwork");
    w.KeepAcrossScenes(keep);
    // The second argument makes the load additive: Window stays loaded and remains the active
    // scene.
    ASSERT_TRUE(d.LoadScene("Other", true));
    EXPECT_NE(d.Find("Window/Close"), nullptr);
    EXPECT_NE(d.Find("OtherRoot"), nullptr);
    EXPECT_EQ(w.ActiveSceneName(), "Window");
    ASSERT_TRUE(d.LoadScene("Other"));
    EXPECT_EQ(d.Find("Window"), nullptr);
    EXPECT_EQ(d.Find("QJNetwork"), keep);
    // Other was loaded twice, first on top of Window and then alone, but is listed once, because
    // the single load dropped the earlier copy along with Window.
    EXPECT_EQ(w.LoadedScenes(), (std::vector<std::string>{"Other"}));
    EXPECT_EQ(d.Log().CountErrors(), 0);
}

// Loads a scene from inside a frame: the load waits for the end of that frame.
class LoadsScene : public engine::Component {
public:
    void Update(float) override {
        // The flag matters because the loader is kept across scenes and goes on updating after the
        // load; without it every frame would ask again.
        if (!done) GetWorld()->LoadScene("Other");
        done = true;
    }
    bool done = false;
};

TEST_F(Lifecycle, SceneLoadAskedDuringAFrameHappensAtItsEnd) {
    engine::TestDriver d(enginetest::TestData());
    engine::World& w = d.GetWorld();
    ASSERT_TRUE(d.LoadScene("Window"));
    engine::Object* loader = w.CreateObject("Loader");
    // Without this the loader would be removed together with Window by the load it asks for.
    w.KeepAcrossScenes(loader);
    loader->AddComponent<LoadsScene>();
    d.Step();
    EXPECT_EQ(d.Find("Window"), nullptr);
    EXPECT_NE(d.Find("OtherRoot"), nullptr);
    // An unknown scene is reported by the return value and by an error in the log.
    EXPECT_FALSE(w.LoadScene("NoSuchScene"));
    EXPECT_TRUE(d.Log().Contains("LoadScene: scene 'NoSuchScene' not found"));
}

// A singleton in the game's manner: a second one destroys its own object when it wakes.
class Single : public engine::Component {
public:
    // Static, so it is shared by all worlds in the process and outlasts each of them. OnDestroy
    // has to clear it, or a later test would find a pointer to a destroyed component.
    static inline Single* Instance = nullptr;
    bool started = false;
    void Awake() override {
        if (Instance && Instance != this) {
            // Destroy is deferred, so AddComponent can still return this component to its caller.
            // Instance is left pointing at the first one.
            GetWorld()->Destroy(GetObject());
            return;
        }
        Instance = this;
    }
    void Start() override { started = true; }
    void OnDestroy() override {
        // The rejected second component is destroyed too, and must not clear the pointer that
        // belongs to the first.
        if (Instance == this) Instance = nullptr;
    }
};

TEST_F(Lifecycle, SecondSingletonDestroyedOnWakeNeverStarts) {
    auto* first = world.CreateObject("First")->AddComponent<Single>();
    auto* second = world.CreateObject("Second")->AddComponent<Single>();
    // Taken while the second is only pending; the plain pointer must not be used after the Step
    // below.
    engine::Handle<Single> h(second);
    driver.Step();
    EXPECT_TRUE(first->started);
    EXPECT_FALSE(h.Alive());
    EXPECT_EQ(Single::Instance, first);
    world.Destroy(first->GetObject());
    driver.Step();
    EXPECT_EQ(Single::Instance, nullptr);
}

TEST_F(Lifecycle, SceneAskedForWhileAnotherLoadsComesRightAfterIt) {
    engine::TestDriver d(enginetest::TestData());
    ASSERT_TRUE(d.LoadScene("Title"));
    // The whole title scene woke before the table-like scene arrived on top.
    EXPECT_EQ(Events(), (std::vector<std::string>{"load Other", "after:awake", "after:enable", "other:awake",
                                                  "other:enable"}));
    EXPECT_NE(d.Find("Title"), nullptr);
    EXPECT_NE(d.Find("OtherRoot"), nullptr);

    enginetest::ClearEvents();
    ASSERT_TRUE(d.LoadScene("Switch"));
    // Switch is already gone when LoadScene returns, replaced by the scene it asked for, with no
    // Step in between.
    EXPECT_EQ(d.Find("Switch"), nullptr);
    EXPECT_NE(d.Find("OtherRoot"), nullptr);
    EXPECT_EQ(d.Log().CountErrors(), 0);
}

// Removes an object at once from inside its own Update.
class DestroysAtOnce : public engine::Component {
public:
    engine::Object* target = nullptr;
    void Update(float) override {
        if (target) GetWorld()->DestroyImmediate(target);
        // DestroyImmediate has already freed the object, so the pointer must not survive to the
        // next frame.
        target = nullptr;
    }
};

TEST_F(Lifecycle, ImmediateDestroyMidFrameSkipsTheVictimAndKeepsCreationOrder) {
    add(world.CreateObject("One"), "1");
    auto* killer = world.CreateObject("Killer")->AddComponent<DestroysAtOnce>();
    engine::Object* two = world.CreateObject("Two");
    add(two, "2");
    engine::Object* three = world.CreateObject("Three");
    add(three, "3");
    add(world.CreateObject("Four"), "4");
    driver.Step();
    killer->target = two;
    // Marked before the frame, so Three still gets its update and late update and goes at the end,
    // while Two disappears in the middle of the update pass.
    world.Destroy(three);
    enginetest::ClearEvents();
    driver.Step();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"1:update", "2:disable", "2:destroy", "3:update", "4:update",
                                        "1:late", "3:late", "4:late", "3:disable", "3:destroy"}));
    // Added after two removals, to show that the gaps they left neither get reused nor disturb the
    // order: 1, 4, 5.
    add(world.CreateObject("Five"), "5");
    driver.Step();
    enginetest::ClearEvents();
    driver.Step();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"1:update", "4:update", "5:update", "1:late", "4:late", "5:late"}));
}

TEST_F(Lifecycle, ComponentThatRemovesItsObjectAtOnceWhileWakingLeavesNothingBehind) {
    engine::Object* second = world.CreateObject("Second");
    engine::Handle<engine::Object> h(second);
    // The returned pointer is not kept, because the component has already been removed along with
    // its object when AddComponent returns.
    second->AddComponent<enginetest::RemovesItsObject>(true);
    EXPECT_FALSE(h.Alive());
    EXPECT_EQ(world.Find("Second"), nullptr);
    driver.Step();
}

TEST_F(Lifecycle, ObjectRemovedAtOnceFromItsOwnDisableLeavesTheRestConsistent) {
    engine::Object* screen = world.CreateObject("Screen");
    engine::Object* row = world.CreateObject("Row", screen);
    // Added before the recorder, so Row is removed while its recorder has not yet been told of the
    // disable. The log must still show disable and destroy for it, once each.
    row->AddComponent<enginetest::RemovesItsObject>()->m_bOnDisable = true;
    add(row, "row", false);
    engine::Object* other = world.CreateObject("Other", screen);
    add(other, "other", false);
    driver.Step();
    enginetest::ClearEvents();
    screen->SetActive(false);
    EXPECT_EQ(world.Find("Screen/Row"), nullptr);
    EXPECT_FALSE(other->ActiveInHierarchy());
    // Row vanishes while Screen is passing the change down to its children, and Other, the next
    // child, must still be reached.
    EXPECT_EQ(Events(), (std::vector<std::string>{"row:disable", "row:destroy", "other:disable"}));
    // Goes through the children again, now without Row.
    screen->SetActive(true);
    driver.Step();
}

// Runs an action from its Start or its first Update.
class Switcher : public engine::Component {
public:
    std::function<void()> onStart, onUpdate;
    void Start() override {
        // The member is emptied before the action runs, so the action happens once, and one
        // assigned from inside it would be kept for later.
        if (onStart) std::exchange(onStart, nullptr)();
    }
    void Update(float) override {
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

// What a pass over every component in creation order did: switched on during the pass, those after
// the one switching take part in the same pass and those before it from the next frame; switched off,
// they are skipped at once. Starts likewise, for components made before the frame.
TEST_F(Lifecycle, SwitchesDuringAPassFollowCreationOrder) {
    engine::Object* early = world.CreateObject("Early");
    Recorder* e = add(early, "early");
    auto* sw = world.CreateObject("Switch")->AddComponent<Switcher>();
    Recorder* off = add(world.CreateObject("Off"), "off");
    engine::Object* hidden = world.CreateObject("Hidden");
    add(hidden, "hidden");
    engine::Object* later = world.CreateObject("Later");
    add(later, "later");
    // Hidden after it woke but before any frame, so it is awake and not started. The last part of
    // this test depends on that.
    later->SetActive(false);
    driver.Step();
    e->SetEnabled(false);
    hidden->SetActive(false);
    sw->onUpdate = [&] {
        e->SetEnabled(true);
        off->SetEnabled(false);
        hidden->SetActive(true);
    };
    enginetest::ClearEvents();
    driver.Step();
    // Early comes before the switch, so its turn in the update pass is over, but the late pass
    // begins afterwards and includes it. Hidden comes after the switch and gets both. Off is
    // skipped in both.
    EXPECT_EQ(Events(), (std::vector<std::string>{"early:enable", "off:disable", "hidden:enable",
                                                  "hidden:update", "early:late", "hidden:late"}));

    // A start that shows a later object, not yet started: it starts in the same pass.
    auto* starter = world.CreateObject("Starter")->AddComponent<Switcher>();
    engine::Object* shown = world.CreateObject("Shown");
    add(shown, "shown");
    shown->SetActive(false);
    starter->onStart = [&] {
        later->SetActive(true);
        shown->SetActive(true);
    };
    enginetest::ClearEvents();
    driver.Step();
    // Shown was created after Starter, so the start pass still reaches it, and it updates in the
    // same frame. Later was created before Starter, so it is enabled but gets neither start nor
    // updates until the next frame.
    EXPECT_EQ(Events(), (std::vector<std::string>{"later:enable", "shown:enable", "shown:start",
                                                  "early:update", "hidden:update", "shown:update",
                                                  "early:late", "hidden:late", "shown:late"}));
    enginetest::ClearEvents();
    driver.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"later:start", "early:update", "hidden:update",
                                                  "later:update", "shown:update", "early:late", "hidden:late",
                                                  "later:late", "shown:late"}));
}

TEST(Worlds, CurrentIsTheNewestLiveWorldWhateverOrderTheyEndIn) {
    const std::string folder = engine::PersistentData::MakeTemporaryFolder();
    engine::WorldOptions options;
    options.persistentDir = folder;
    // May be null or a world that already exists; either way it is what Current has to return to.
    engine::World* before = engine::World::Current();
    auto older = std::make_unique<engine::World>(options);
    auto newer = std::make_unique<engine::World>(options);
    EXPECT_EQ(engine::World::Current(), newer.get());
    // Ending the older world first must leave Current alone, and must also take that world out of
    // what Current falls back to when the newer one ends.
    older.reset();
    EXPECT_EQ(engine::World::Current(), newer.get());
    newer.reset();
    EXPECT_EQ(engine::World::Current(), before);  // not the world that ended first
    // Only after both worlds are gone, since they were given this folder for their data.
    std::filesystem::remove_all(folder);
}

TEST_F(Lifecycle, WorldFindsComponentsByKindInCreationOrder) {
    Recorder* a = add(world.CreateObject("A"), "a", false);
    Recorder* b = add(world.CreateObject("B"), "b", false);
    EXPECT_EQ(world.FindComponent<Recorder>(), a);
    EXPECT_EQ(world.FindComponents<Recorder>(), (std::vector<Recorder*>{a, b}));
    // No Step follows: a component pending destruction is skipped by world lookups straight away.
    world.Destroy(a);
    EXPECT_EQ(world.FindComponent<Recorder>(), b);
}

TEST_F(Lifecycle, AsynchronousSceneLoadCompletesInALaterFrame) {
    engine::TestDriver d(enginetest::TestData());
    engine::World& w = d.GetWorld();
    ASSERT_TRUE(d.LoadScene("Window"));
    std::shared_ptr<engine::AsyncOperation> op = w.LoadSceneAsync("Other");
    ASSERT_NE(op, nullptr);
    int completions = 0;
    w.StartAsync(op, [&](engine::AsyncOperation&) { ++completions; });
    // Asking changes nothing yet: the operation is open and the old scene is still there until a
    // frame runs.
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(d.Find("Window"), nullptr);
    d.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(d.Find("Window"), nullptr);
    EXPECT_NE(d.Find("OtherRoot"), nullptr);
    // The scenes are swapped by the first frame; the callback is checked after the second, and
    // must have run exactly once by then.
    d.Step();
    EXPECT_EQ(completions, 1);
    // An unknown scene gives a null operation, so callers have to check before using the result.
    EXPECT_EQ(w.LoadSceneAsync("Nowhere"), nullptr);
}

}  // namespace
