#pragma once
// What the frame loop needs from a platform: begin a frame, poll input, present, and the time the
// next frame should advance. The headless backend steps a fixed time; the window backend
// (engine/sdl) draws and reads real input.

#include <memory>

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
    virtual void Stop(World& /*world*/) {}
};

// A fixed step, no input, nothing drawn.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float step) : m_step(step) {}
    float BeginFrame(World&) override { return m_step; }
    bool PollInput(World&) override { return true; }

private:
    float m_step;
};

// Supplied by the window backend in engine/sdl when the engine is built with SDL (ZB_HAS_SDL).
std::unique_ptr<Backend> CreateWindowBackend(const EngineOptions& options);

}  // namespace engine
