// Named timed callbacks on the fixed clock of the test driver (60 frames per second).
#include <gtest/gtest.h>

#include <limits>

#include "engine/Countdown.h"
#include "engine/TestDriver.h"
#include "tests/engine/TestComponents.h"

using enginetest::Events;
using enginetest::Recorder;

namespace {

// Gives each test a recorder that has already started and an event list that is empty.
class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        enginetest::ClearEvents();
        o = driver.GetWorld().CreateObject("Timed");
        r = o->AddComponent<Recorder>();
        // Set after AddComponent, so Awake has already logged under the default label "?".
        r->m_strLabel = "t";
        r->m_bLogUpdates = false;
        // The step lets Start run. The clear after it drops the start-up entries, which would
        // otherwise break the exact list comparisons below.
        driver.Step();
        enginetest::ClearEvents();
    }
    engine::TestDriver driver;
    engine::Object* o = nullptr;
    Recorder* r = nullptr;
};

TEST_F(Timers, InvokeFiresOnceAfterItsDelay) {
    r->Invoke("ping", 0.5f);
    EXPECT_TRUE(r->IsInvoking("ping"));
    EXPECT_FALSE(r->IsInvoking("pong"));
    // 29 frames are 0.483 s, just short of the delay, and two more make 0.517 s. Frame 30 itself
    // is not tested, since rounding could put it on either side.
    driver.Step(29);
    EXPECT_EQ(r->m_nPings, 0);
    driver.Step(2);
    EXPECT_EQ(r->m_nPings, 1);
    EXPECT_FALSE(r->IsInvoking("ping"));
    driver.Step(60);
    EXPECT_EQ(r->m_nPings, 1);
}

TEST_F(Timers, RepeatingRunsUntilCancelledByName) {
    r->InvokeRepeating("ping", 0.1f, 0.25f);
    // Due long after the two seconds this test runs, so it stays pending and shows that cancelling
    // by name leaves other names alone.
    r->Invoke("pong", 10.0f);
    driver.StepSeconds(1.0f);  // 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(r->m_nPings, 4);
    r->CancelInvoke("ping");
    EXPECT_FALSE(r->IsInvoking("ping"));
    EXPECT_TRUE(r->IsInvoking("pong"));
    EXPECT_TRUE(r->IsInvoking());
    // Without the cancel, ping would run again at 1.1, 1.35, 1.6 and 1.85.
    driver.StepSeconds(1.0f);
    EXPECT_EQ(r->m_nPings, 4);
    // Without a name, every pending callback of the component goes, here the waiting pong.
    r->CancelInvoke();
    EXPECT_FALSE(r->IsInvoking());
}

TEST_F(Timers, SameNameMayBePendingTwiceAndCallbacksRunInDueOrder) {
    r->Invoke("pong", 0.2f);
    r->Invoke("ping", 0.1f);
    r->Invoke("ping", 0.3f);
    driver.StepSeconds(0.5f);
    // Due times 0.1, 0.2 and 0.3 decide the order, not the order of the calls. Both pings run, so
    // a second Invoke does not replace the first.
    EXPECT_EQ(Events(), (std::vector<std::string>{"t:ping", "t:pong", "t:ping"}));
}

TEST_F(Timers, RunWhileTheObjectIsHiddenAndStopWithTheComponent) {
    r->Invoke("ping", 0.1f);
    o->SetActive(false);
    driver.StepSeconds(0.2f);
    EXPECT_EQ(r->m_nPings, 1);

    // At this interval a timer that outlived the component would log about ten pings in the second
    // after the destroy.
    r->InvokeRepeating("ping", 0.1f, 0.1f);
    driver.GetWorld().Destroy(o);
    // Once this step has carried out the destroy, r and o dangle, so the checks below read only
    // the event list.
    driver.Step();
    driver.StepSeconds(1.0f);
    EXPECT_TRUE(std::find(Events().begin(), Events().end(), "t:destroy") != Events().end());
    // r is gone; nothing crashed and no callback ran after the destroy.
    EXPECT_EQ(Events().back(), "t:destroy");
}

TEST_F(Timers, FollowScaledTime) {
    driver.GetWorld().GetTime().SetTimeScale(0.5f);
    r->Invoke("ping", 0.5f);
    // At half speed this is 0.45 s of scaled time, under the 0.5 s delay. The next 0.2 s brings it
    // to 0.55.
    driver.StepSeconds(0.9f);
    EXPECT_EQ(r->m_nPings, 0);
    driver.StepSeconds(0.2f);
    EXPECT_EQ(r->m_nPings, 1);
    // At scale 0 no scaled time passes, so even a 0.01 s delay is not reached in five seconds.
    driver.GetWorld().GetTime().SetTimeScale(0.0f);
    r->Invoke("ping", 0.01f);
    driver.StepSeconds(5.0f);
    EXPECT_EQ(r->m_nPings, 1);
}

TEST_F(Timers, DelayThatIsNotANumberRunsOnTheNextPassInsteadOfNever) {
    // NaN compares false with every number, so a plain "is it due" test would never pass. A
    // negative delay is also due at once, and the two run in the order they were scheduled.
    r->Invoke("ping", std::numeric_limits<float>::quiet_NaN());
    r->Invoke("pong", -1.0f);
    driver.Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"t:ping", "t:pong"}));
    EXPECT_FALSE(r->IsInvoking());
}

TEST_F(Timers, UnknownMethodIsLoggedAndNothingIsScheduled) {
    r->Invoke("noSuchStep", 0.1f);
    EXPECT_FALSE(r->IsInvoking());
    EXPECT_TRUE(driver.Log().Contains("Invoke: Recorder has no method 'noSuchStep'"));
}

TEST(Countdown, ReportsTheTickThatRunsOut) {
    engine::Countdown c;
    // A countdown that was never started does not report running out.
    EXPECT_FALSE(c.Tick(1.0f));
    c.Start(0.25f);
    EXPECT_FALSE(c.Tick(0.1f));
    EXPECT_FALSE(c.Tick(0.1f));
    // The ticks add up to 0.3, past 0.25. Only this crossing tick returns true, and the countdown
    // is then stopped.
    EXPECT_TRUE(c.Tick(0.1f));
    EXPECT_FALSE(c.Running());
    EXPECT_FALSE(c.Tick(0.1f));
}

}  // namespace
