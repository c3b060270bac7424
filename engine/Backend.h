#pragma once
// What the frame loop needs from a platform: begin a frame, poll input, present, and the time the
// next frame should advance. The headless backend steps a fixed time; the window backend
// (engine/sdl) draws and reads real input.

#include <chrono>
#include <memory>
#include <thread>

namespace engine {

class World;
struct EngineOptions;

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Start(World& /*world*/) { return true; }
    // Seconds the coming frame advances.
    virtual float BeginFrame(World& world) = 0;
    // False when the platform asks the application to quit (window closed).
    virtual bool PollInput(World& world) = 0;
    virtual void Present(World& /*world*/) {}
    // While a replay waits long for the game's own progress: a window may draw only now and then
    // (and every frame a picture is asked of), so a long climb plays at nearly headless speed.
    virtual void SetSparseDrawing(bool /*on*/) {}
    virtual void Stop(World& /*world*/) {}
};

// A fixed step, no input, nothing drawn. Paced to the wall clock when asked (a headless game left
// running), so it neither spins a core nor lets game time outrun real time; tests and --frames
// runs go as fast as they can.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float step, bool paced = false) : m_step(step), m_paced(paced) {}
    float BeginFrame(World&) override { return m_step; }
    bool PollInput(World&) override { return true; }
    void Present(World&) override {
        if (!m_paced) return;
        const auto now = std::chrono::steady_clock::now();
        if (m_next.time_since_epoch().count() == 0 || m_next < now - std::chrono::seconds(1)) m_next = now;
        m_next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(m_step));
        std::this_thread::sleep_until(m_next);
    }

private:
    float m_step;
    bool m_paced;
    std::chrono::steady_clock::time_point m_next{};
};

// Supplied by the window backend in engine/sdl when the engine is built with SDL (ZB_HAS_SDL).
std::unique_ptr<Backend> CreateWindowBackend(const EngineOptions& options);

}  // namespace engine
