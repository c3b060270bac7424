#pragma once
// Headless driver for tests: a fresh world with a fixed clock, seed and frame time and its own
// persistent folder; load a scene or template, step frames, find objects, click them, read
// components back.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/LogCapture.h"
#include "engine/World.h"

namespace engine {

class TestDriver {
public:
    struct Options {
        float dt = 1.0f / 60.0f;
        uint64_t seed = 1;
        std::string dataDir;  // empty: $ZB_DATA_DIR, else the repository's data folder
        int64_t utcTicks = Clock::FromUnixSeconds(1'767'225'600.0);  // 2026-01-01 00:00 UTC
        int64_t localOffsetTicks = 9 * 3600 * Clock::kTicksPerSecond;
    };

    TestDriver();
    explicit TestDriver(const Options& options);
    ~TestDriver();

    World& GetWorld() { return *m_world; }
    ManualClock& GetClock() { return m_clock; }
    LogCapture& Log() { return m_log; }
    float Dt() const { return m_dt; }

    bool LoadScene(std::string_view name, bool additive = false);
    Object* Instantiate(std::string_view templatePath, Object* parent = nullptr);
    // Steps frames of the fixed time; the clock moves with them.
    void Step(int frames = 1);
    void StepSeconds(float seconds);

    Object* Find(std::string_view path) const;
    // Delivers a click to every ClickTarget on the object; false when the object is missing,
    // hidden, or has none.
    bool Click(std::string_view path);
    template <class T>
    T* Get(std::string_view path) const {
        Object* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Loads every scene and instantiates every template under a folder of the data (all of it when
    // empty), each in a fresh scene, and returns the errors logged meanwhile. A data check: every
    // shipped file must load with all its bindings resolved.
    std::vector<std::string> LoadEveryDataFile(std::string_view folder = {});

    static std::string DefaultDataDir();

private:
    LogCapture m_log;
    ManualClock m_clock;
    std::string m_persistentDir;
    std::unique_ptr<World> m_world;
    float m_dt;
};

}  // namespace engine
