// One headless frame of a few hundred components with repeating timed callbacks. A steady frame
// must not allocate: a counting operator new reports allocations per frame as a counter.
#include <benchmark/benchmark.h>

#include "engine/TestDriver.h"
#include "tests/common/CountingAllocator.h"

namespace {

// Bind publishes the speed and tick by name, which is what lets InvokeRepeating take the string
// "tick". Renaming the method means changing both strings.
class Mover : public engine::Component {
public:
    float m_fSpeed = 1.0f;
    int m_nTicks = 0;
    void Update(float dt) override {
        engine::Vec3& p = GetObject()->GetTransform().localPosition;
        p.x += m_fSpeed * dt;
        // Wrapping keeps x bounded however many iterations run.
        if (p.x > 100.0f) p.x = 0.0f;
    }
    void LateUpdate(float) override { ++m_nTicks; }
    void tick() { ++m_nTicks; }
    static void Bind(engine::Binder<Mover>& b) {
        b.Field("m_fSpeed", &Mover::m_fSpeed);
        b.Method("tick", &Mover::tick);
    }
};

void BM_HeadlessFrame(benchmark::State& state) {
    engine::TestDriver driver;
    engine::World& world = driver.GetWorld();
    const int count = static_cast<int>(state.range(0));
    engine::Object* root = world.CreateObject("Root");
    for (int i = 0; i < count; ++i) {
        engine::Object* o = world.CreateObject("Unit", root);
        auto* m = o->AddComponent<Mover>();
        m->m_fSpeed = static_cast<float>(i % 7);
        // With 300 units, 30 get a timer and 6 are switched off. Multiples of 50 are multiples of
        // 10 too, so those 6 are among the 30.
        if (i % 10 == 0) m->InvokeRepeating("tick", 0.1f, 0.1f);
        if (i % 50 == 0) o->SetActive(false);
    }
    // First-frame work such as Start is done here, outside the count.
    driver.Step(10);  // past the starts
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        CountingAllocator::Start(CountingAllocator::Take::Unaligned);
        // Ticks the world directly, so the driver's own stepping is not in the measurement.
        world.Tick(1.0f / 60.0f);
        allocations += CountingAllocator::Stop();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["components"] = count;
}
BENCHMARK(BM_HeadlessFrame)->Arg(300)->Arg(1000);

}  // namespace
