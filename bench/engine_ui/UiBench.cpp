// One frame of a canvas with 300 widgets: headless (updates plus layout) and drawn in the window
// backend with its text cache warm (SDL dummy driver, software renderer).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/TestDriver.h"
#include "engine/render/Screen.h"
#ifdef ZB_HAS_SDL
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#endif
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "tests/common/CountingAllocator.h"

using namespace engine;

namespace {

// SetHasRect comes before the first use of Rect(), since the object is created without asking for
// one.
Object* Rect(World& w, const std::string& name, Object* parent, Vec2 size) {
    Object* o = w.CreateObject(name, parent);
    o->SetHasRect(true);
    o->Rect().sizeDelta = size;
    return o;
}

// 100 rows of an image, a text and a button image: 300 widgets in a scrolling list.
void BuildScreen(World& w) {
    Object* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Object* list = Rect(w, "Scroll_List", canvas, {680, 1200});
    list->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.25f));
    auto* scroll = list->AddComponent<ScrollView>();
    Object* content = Rect(w, "Content", list, {0, 0});
    // The x anchors span the list's full width. Both y anchors and the pivot's y are 1, so that
    // edge stays put and the content grows away from it as rows are added.
    content->Rect().anchorMin = {0, 1};
    content->Rect().anchorMax = {1, 1};
    content->Rect().pivot = {0.5f, 1};
    auto* group = content->AddComponent<LayoutGroup>();
    group->m_fSpacing = 8;
    group->m_bControlChildWidth = true;
    // The content takes its height from its rows: 100 rows of 90 with 99 gaps of 8 come to 9792,
    // against a list 1200 high, so most rows lie outside the view.
    group->m_bFitContent = true;
    scroll->m_Content = content;
    for (int i = 0; i < 100; ++i) {
        Object* row = Rect(w, "Row_" + std::to_string(i), content, {100, 90});
        row->AddComponent<Image>()->SetColor(Color(0.2f, 0.3f, 0.45f, 1));
        Object* name = Rect(w, "Text_Name", row, {400, 80});
        auto* t = name->AddComponent<Text>();
        // The number makes all 100 texts different, so one cached text can't serve several rows.
        t->SetText("体力の強化 Lv." + std::to_string(i + 1));
        t->m_nFontSize = 28;
        t->SetColor(Color::White());
        Object* button = Rect(w, "Button_Buy", row, {160, 70});
        button->Rect().anchorMin = button->Rect().anchorMax = {1, 0.5f};
        button->Rect().pivot = {1, 0.5f};
        button->AddComponent<Image>()->SetSprite(
            w.GetResources().LoadPicture("engine_ui_demo/pictures/button"));
    }
}

void BM_HeadlessFrame300Widgets(benchmark::State& state) {
    Screen::SetSize(720, 1280);
    TestDriver driver;
    BuildScreen(driver.GetWorld());
    // One full frame before counting lets the layout and the draw list grow to size; the loop then
    // refills the same list.
    driver.Step();
    UiSystem::Layout(driver.GetWorld());
    DrawList list;
    UiSystem::BuildFrame(driver.GetWorld(), list);
    // Counting starts once and spans the whole loop, unlike a Start and Stop around each frame, so
    // the total is read with Count() and divided by the frames.
    CountingAllocator::Start(CountingAllocator::Take::Heap);
    long long frames = 0;
    for (auto _ : state) {
        driver.Step();  // updates, then each canvas lays its tree out
        UiSystem::Layout(driver.GetWorld());
        UiSystem::BuildFrame(driver.GetWorld(), list);
        benchmark::DoNotOptimize(list.Size());
        ++frames;
    }
    state.counters["widgets"] = static_cast<double>(UiSystem::Nodes().size());
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(CountingAllocator::Count()) / static_cast<double>(frames) : 0.0;
    CountingAllocator::Stop();
}
BENCHMARK(BM_HeadlessFrame300Widgets)->Unit(benchmark::kMicrosecond);

#ifdef ZB_HAS_SDL
void BM_DrawnFrameCachedTexts(benchmark::State& state) {
    // SDL reads these when it starts, so they must be set before backend.Start. The 0 leaves a
    // video driver already chosen in the environment alone; the 1 forces the software renderer
    // whatever was set.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    RegisterUiComponents();
    TestDriver driver;
    SdlBackend::Config config;
    config.width = 360;
    config.height = 640;
    config.audio = false;
    SdlBackend backend(config);
    // Without video the benchmark is reported as skipped with an error, and returns before
    // counting has begun.
    if (!backend.Start(driver.GetWorld())) {
        state.SkipWithError("no SDL video");
        return;
    }
    BuildScreen(driver.GetWorld());
    driver.Step();
    // The first Present draws the texts into the cache. The render count taken after it is the
    // baseline for the counter below.
    backend.Present(driver.GetWorld());
    const size_t warm = backend.Renderer()->Texts().RenderCount();
    CountingAllocator::Start(CountingAllocator::Take::Heap);
    long long frames = 0;
    for (auto _ : state) {
        driver.Step();
        backend.Present(driver.GetWorld());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(CountingAllocator::Count()) / static_cast<double>(frames) : 0.0;
    CountingAllocator::Stop();
    // Texts rendered since the baseline: 0 means that the cache served every frame of the loop.
    state.counters["text_renders_after_warmup"] =
        static_cast<double>(backend.Renderer()->Texts().RenderCount() - warm);
    // The backend is stopped while the driver's world still exists; both are locals that go at the
    // end of this function.
    backend.Stop(driver.GetWorld());
}
BENCHMARK(BM_DrawnFrameCachedTexts)->Unit(benchmark::kMicrosecond);
#endif  // ZB_HAS_SDL

}  // namespace
