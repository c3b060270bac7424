// A steady frame of a playing cutscene and of the tween manager allocates nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// The replacements below pair malloc with free on purpose; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "FrameworkUiFakes.h"
#include "engine/TestDriver.h"
#include "framework/HWLEvent.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "framework/ZBTweenManager.h"

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

// Every form of new and delete goes through malloc and free here, so the counts see them all and
// the pairs always match.
namespace {
void* counted(std::size_t size) {
    if (g_counting) ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* countedAligned(std::size_t size, std::align_val_t align) {
    if (g_counting) ++g_allocations;
    const std::size_t a = static_cast<std::size_t>(align);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new(std::size_t size, std::align_val_t a) {
    if (void* p = countedAligned(size, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t a) {
    if (void* p = countedAligned(size, a)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

TEST(SteadyFrame, CutsceneAndTweensAllocateNothingPerFrame) {
    ZBFrameworkUIComponents::RegisterAll();
    RecordingHooks hooks;
    StandInTables tables;
    tables.events[1] = "test_cutscene";
    tables.texts["EVENT_TEST_TITLE"] = "A test";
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
        g_allocations = 0;
        g_counting = true;
        for (int i = 0; i < 30; ++i)
            frame();
        g_counting = false;
        return g_allocations;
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
