// A headless run with a frame limit steps as fast as it can, except the frames in which something
// waits on the outside world in real time: those take real time, so a server's slow answer lasts
// as long in game time as it does for a player.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace {

class Waiter : public engine::Component {
public:
    void Update(float) override {
        if (m_nFramesLeft <= 0) return;
        --m_nFramesLeft;
        GetObject()->GetWorld()->WaitOnRealTime();
    }
    int m_nFramesLeft = 0;
};

// The wall-clock seconds of a headless run of 30 frames, of which the first nWaits wait.
double runSeconds(int nWaits) {
    engine::EngineOptions options;
    options.headless = true;
    options.frames = 30;
    options.startScene.clear();
    options.onStart = [nWaits](engine::World& world) {
        world.CreateObject("Waiter")->AddComponent<Waiter>()->m_nFramesLeft = nWaits;
    };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(engine::RunEngine(options), 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(FramePacing, OnlyFramesThatWaitOnTheOutsideWorldTakeRealTime) {
    // 30 frames of 1/60 s: half a second when every frame waits.
    EXPECT_GE(runSeconds(30), 0.49);
    EXPECT_LT(runSeconds(0), 0.25);
}

}  // namespace
