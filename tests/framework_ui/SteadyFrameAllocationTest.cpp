// A steady frame of a playing cutscene and of the tween manager allocates nothing.

#include <gtest/gtest.h>

#include "FrameworkUiFakes.h"
#include "engine/TestDriver.h"
#include "framework/HWLEvent.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "framework/ZBTweenManager.h"
#include "tests/common/CountingAllocator.h"

TEST(SteadyFrame, CutsceneAndTweensAllocateNothingPerFrame) {
    ZBFrameworkUIComponents::RegisterAll();
    RecordingHooks hooks;
    hooks.events[1] = "test_cutscene";
    hooks.texts["EVENT_TEST_TITLE"] = "A test";
    engine::TestDriver::Options o;
    o.dt = 0.1f;
    o.dataDir = UiTestDataDir();
    engine::TestDriver driver(o);
    engine::Object* ev = driver.Instantiate("prefab/event/test_cutscene");
    ASSERT_NE(ev, nullptr);
    auto* player = ev->GetComponent<HWLEvent>();
    player->m_AutoStart = HWLEvent::eAutoStart::AutoStartLooping;
    driver.Step(12);  // every key applied once; now held by the wait at frame 5
    ASSERT_TRUE(player->IsPlaying());
    auto* button = ev->Find("Button_Skip")->GetComponent<ZBButton>();
    button->m_ButtonType = ZBButton::eButtonType::SpriteScale;
    button->InitializeZBButton();
    button->ShowButtonDown();
    ZBTweenManager* manager = ZBTweenManager::Instance();
    ASSERT_NE(manager, nullptr);

    auto count = [](auto&& frame) {
        CountingAllocator::Start();
        for (int i = 0; i < 30; ++i)
            frame();
        return CountingAllocator::Stop();
    };
    // Frames 6 to 7.5 blend colour, rectangle, rotation, position and scale and cross no key (a key
    // that changes a picture or a text may allocate once; holding or blending must not).
    player->m_fPlayingTime = 0.6f;
    player->m_nCurrentFrame = 6;
    player->clearWaitTime();
    EXPECT_EQ(count([&] { player->Update(0.005f); }), 0);
    EXPECT_GE(player->m_nCurrentFrame, 7);
    EXPECT_EQ(count([&] { manager->Update(0.01f); }), 0);
    EXPECT_EQ(count([&] { button->Update(0.01f); }), 0);
}
