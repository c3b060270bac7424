// Tweens: segment queues with the overshoot carried into the next segment, and the manager that
// ticks them and drops those of destroyed owners.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "FrameworkUiFakes.h"
#include "engine/TestDriver.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "framework/ZBTweenManager.h"
#include "framework/ZBTween_Color.h"
#include "framework/ZBTween_Vector3.h"
#include "framework/ZBTween_float.h"

namespace {

// The driver comes first because the owner is created in its world. Default options are used, so a
// step is 1/60 s; tests that call OnTick themselves do not depend on it.
class TweenTest : public ::testing::Test {
protected:
    engine::TestDriver driver;
    engine::Object* owner = driver.GetWorld().CreateObject("Owner");
};

}  // namespace

// Ticks of 0.4 s on a 1 s segment give 4 and 8; the third reaches 1.2 s and is held at the target
// of 10 rather than running on to 12.
TEST_F(TweenTest, PlaysAndStopsAtTheTarget) {
    auto t = ZBTween_float::CreateInstance(owner);
    t->StartTween(0.0f, 10.0f, 1.0f, false);
    const float expected[] = {4.0f, 8.0f, 10.0f};
    for (float e : expected) {
        t->OnTick(0.4f);
        EXPECT_FLOAT_EQ(t->CurrentValue(), e);
    }
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(t->SegmentCount(), 0u);
    // The value stays on the last target once the queue has run empty.
    t->OnTick(0.4f);
    EXPECT_FLOAT_EQ(t->CurrentValue(), 10.0f);
}

// A tick of five whole lengths does not replay the segment five times: the ratio ends at 0.999,
// just below the end, and the value at 10 * 0.999 = 9.99.
TEST_F(TweenTest, RepeatingSegmentWrapsOncePerFrame) {
    auto t = ZBTween_float::CreateInstance(owner);
    t->StartTween(0.0f, 10.0f, 1.0f, true);
    t->OnTick(5.0f);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_NEAR(t->CurrentRatio(), 0.999f, 1e-5f);
    EXPECT_NEAR(t->CurrentValue(), 9.99f, 1e-4f);
}

TEST_F(TweenTest, OvershootCarriesIntoTheNextSegment) {
    auto t = ZBTween_float::CreateInstance(owner);
    t->StartTween(0.0f, 10.0f, 1.0f, false);
    t->AddTween(20.0f, 1.0f, false);
    // The first segment uses 1 s and passes 0.25 s on. The second runs from the first's target,
    // 10, to 20, so a quarter of the way is 12.5.
    t->OnTick(1.25f);
    EXPECT_FLOAT_EQ(t->CurrentValue(), 12.5f);
    EXPECT_EQ(t->SegmentCount(), 1u);
}

// The target of 7 is not applied and nothing is queued, so callers that want an instant jump to
// the target cannot get it this way.
TEST_F(TweenTest, ZeroDurationOnAStoppedTweenOnlySetsTheStart) {
    auto t = ZBTween_float::CreateInstance(owner);
    t->StartTween(3.0f, 7.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(t->CurrentValue(), 3.0f);
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(t->SegmentCount(), 0u);
}

// On a tween at rest the default, 2, is the starting point and the current value of 50 is
// discarded. Halfway from 2 to 4 is 3.
TEST_F(TweenTest, AddTweenStartsFromTheDefaultNotTheCurrentValue) {
    auto t = ZBTween_float::CreateInstance(owner);
    t->SetDefaultValue(2.0f);
    t->SetCurrentValue(50.0f);
    t->AddTween(4.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(t->CurrentValue(), 2.0f);
    t->OnTick(0.5f);
    EXPECT_FLOAT_EQ(t->CurrentValue(), 3.0f);
    // ResetTween rests at the default.
    t->ResetTween();
    EXPECT_FLOAT_EQ(t->CurrentValue(), 2.0f);
    EXPECT_FALSE(t->IsPlaying());
}

TEST_F(TweenTest, ZeroDurationQueuedWhilePlayingJumpsWithoutHangingOrNaN) {
    auto t = ZBTween_float::CreateInstance(owner);
    t->StartTween(0.0f, 1.0f, 1.0f, true);
    t->AddTween(5.0f, 0.0f, true);
    // Ends the first segment exactly, so the zero-length one is entered with no time left: the
    // case where elapsed time over duration would be 0 / 0.
    t->OnTick(1.0f);
    EXPECT_FALSE(std::isnan(t->CurrentValue()));
    // A queue of nothing but instant repeating segments must still return within the frame.
    auto u = ZBTween_float::CreateInstance(owner);
    u->StartTween(0.0f, 1.0f, 1.0f, true);
    u->AddTween(2.0f, 0.0f, true);
    // A negative duration has to be handled as instant, like zero.
    u->AddTween(3.0f, -1.0f, true);
    // Stops just short of the first segment's end, so the next tick crosses it with time left over
    // and runs into the instant segments.
    u->OnTick(0.9999f);
    for (int i = 0; i < 5; ++i)
        u->OnTick(0.5f);
    EXPECT_FALSE(std::isnan(u->CurrentValue()));
    // A repeating segment so short that its rate is infinite: each pass would finish it again with
    // a left-over time that no longer shrinks.
    auto w = ZBTween_float::CreateInstance(owner);
    // 1 / 1e-40 is 1e40, beyond the largest float of about 3.4e38, so the rate becomes infinite
    // although the duration is above zero. A check for zero alone would not catch it.
    w->StartTween(0.0f, 1.0f, 1e-40f, true);
    w->OnTick(0.1f);
    EXPECT_FLOAT_EQ(w->CurrentValue(), 1.0f);
}

TEST_F(TweenTest, VectorAndColourKinds) {
    auto v = ZBTween_Vector3::CreateInstance(owner);
    // Before any start a vector tween holds zero, and the colour tween below holds opaque white.
    EXPECT_EQ(v->CurrentValue(), (engine::Vec3{0, 0, 0}));
    v->StartTween({1, 1, 1}, {2, 3, 4}, 1.0f, false);
    v->OnTick(0.5f);
    EXPECT_EQ(v->CurrentValue(), (engine::Vec3{1.5f, 2.0f, 2.5f}));

    auto c = ZBTween_Color::CreateInstance(owner);
    EXPECT_EQ(c->CurrentValue(), (ZBColor32{255, 255, 255, 255}));
    // Red and alpha fall while green and blue rise, so dropping the fraction is checked in both
    // directions.
    c->StartTween({255, 0, 10, 255}, {200, 255, 11, 128}, 1.0f, false);
    c->OnTick(0.5f);
    // Channels drop their fraction: 227.5 -> 227, 127.5 -> 127, 10.5 -> 10, 191.5 -> 191.
    EXPECT_EQ(c->CurrentValue(), (ZBColor32{227, 127, 10, 191}));
}

TEST_F(TweenTest, ManagerTicksAndDropsTweensOfDestroyedOwners) {
    engine::Object* doomed = driver.GetWorld().CreateObject("Doomed");
    auto kept = ZBTween_float::CreateInstance(owner);
    auto dropped = ZBTween_float::CreateInstance(doomed);
    // Ten seconds is far longer than the test runs, so a value that stops changing means the tween
    // is no longer ticked, not that it has finished.
    kept->StartTween(0.0f, 1.0f, 10.0f, false);
    dropped->StartTween(0.0f, 1.0f, 10.0f, false);
    ZBTweenManager* manager = ZBTweenManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetObject()->Name(), "ZBTweenManager");
    EXPECT_EQ(manager->TweenCount(), 2u);

    driver.GetWorld().Destroy(doomed);
    driver.Step(2);
    EXPECT_EQ(manager->TweenCount(), 1u);
    EXPECT_GT(kept->CurrentValue(), 0.0f);
    // The test's shared pointer keeps the dropped tween readable after the manager has let it go.
    const float frozen = dropped->CurrentValue();
    driver.Step(3);
    EXPECT_EQ(dropped->CurrentValue(), frozen);

    // A tween dropped early is not ticked again either.
    manager->RemoveTween(kept.get());
    const float held = kept->CurrentValue();
    driver.Step(3);
    EXPECT_EQ(kept->CurrentValue(), held);
    EXPECT_EQ(ZBTweenManager::Instance(), manager);
}

// Tweens at rest stay registered and counted, so the manager must tick one again when it restarts
// and must clear out those whose owner has gone even if they never played.
TEST_F(TweenTest, TheManagerTicksATweenEachTimeItStartsAgainAndForgetsRestingOnesOfGoneOwners) {
    engine::Object* doomed = driver.GetWorld().CreateObject("Doomed");
    std::vector<std::shared_ptr<ZBTween_float>> resting;
    // Odd indexes go to the surviving owner and even ones to the doomed one, 100 each.
    for (int i = 0; i < 200; ++i)
        resting.push_back(ZBTween_float::CreateInstance(i % 2 ? owner : doomed));
    auto t = ZBTween_float::CreateInstance(owner);
    auto looping = ZBTween_float::CreateInstance(owner);
    looping->StartTween(0.0f, 1.0f, 1.0f, true);
    ZBTweenManager* manager = ZBTweenManager::Instance();
    ASSERT_NE(manager, nullptr);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        t->StartTween(0.0f, 10.0f, 0.5f, false);
        // Fifteen steps are 0.25 s, half of the 0.5 s tween, so the value is about 5. The 30 steps
        // after that take it well past its end, and the next round restarts it from rest.
        driver.Step(15);
        EXPECT_NEAR(t->CurrentValue(), 5.0f, 0.01f);
        driver.Step(30);
        EXPECT_FALSE(t->IsPlaying());
        EXPECT_FLOAT_EQ(t->CurrentValue(), 10.0f);
    }
    EXPECT_TRUE(looping->IsPlaying());
    // Three rounds of 45 steps make 135 steps, or 2.25 s, so the 1 s loop stands at about 0.25. It
    // must keep time while the other tween starts and stops.
    EXPECT_NEAR(looping->CurrentRatio(), std::fmod(135.0f / 60.0f, 1.0f), 0.01f);
    // Queued while it plays, a segment is played on from the same tick.
    t->StartTween(0.0f, 1.0f, 0.25f, false);
    t->AddTween(3.0f, 0.25f, false);
    // Thirty steps are 0.5 s, just enough for both segments; a tick lost at the handover would
    // leave the value short of 3.
    driver.Step(30);
    EXPECT_FLOAT_EQ(t->CurrentValue(), 3.0f);

    // The 200 resting tweens plus the two that were played. Destroying one owner removes its 100
    // and leaves 102.
    EXPECT_EQ(manager->TweenCount(), 202u);
    driver.GetWorld().Destroy(doomed);
    driver.Step(1);
    EXPECT_EQ(manager->TweenCount(), 102u);
}

// The manager has to outlive the scene it was first used in, while tweens owned by that scene's
// objects must go with them.
TEST(TweenManager, SurvivesSceneChangesAndDropsTheOldScenesTweens) {
    ZBFrameworkUIComponents::RegisterAll();
    engine::TestDriver::Options o;
    o.dataDir = UiTestDataDir();
    engine::TestDriver driver(o);
    ASSERT_TRUE(driver.LoadScene("StandaloneTest"));
    engine::Object* owner = driver.Find("Canvas");
    ASSERT_NE(owner, nullptr);
    auto t = ZBTween_float::CreateInstance(owner);
    ZBTweenManager* manager = ZBTweenManager::Instance();
    // The handle tells whether the first manager is still alive, which comparing pointers alone
    // could not prove.
    engine::Handle<ZBTweenManager> h(manager);
    ASSERT_TRUE(driver.LoadScene("StandaloneTest"));
    driver.Step(2);
    EXPECT_TRUE(h.Alive());
    EXPECT_EQ(ZBTweenManager::Instance(), manager);
    // The local shared pointer still holds the tween, so the count shows that the owner's end
    // decides, not the last reference.
    EXPECT_EQ(manager->TweenCount(), 0u);
}
