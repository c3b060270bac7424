#pragma once
// The window backend: an SDL2 window and renderer, real mouse, touch and keyboard input, the mixer,
// the desktop link opener and the text measurer. Each frame it lays out the UI, builds the draw list
// and paints it; at the end of a run with a screenshot requested it writes the last frame as PNG.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlAudio;
class SdlRenderer;

class SdlBackend : public Backend {
public:
    struct Config {
        int width = 540;
        int height = 960;
        long long frames = -1;  // the run's frame count: the screenshot is taken on the last one
        std::string title = "zb-idle";
        bool audio = true;
        // A replay steps the game by this much a frame, as headless does, so both play it alike
        // (0: the frame's real time).
        float fixedStep = 0.0f;
        bool paced = true;  // wait for the target frame rate (off: as fast as frames are drawn)
        // Frames whose picture is also written, to "<screenshot without .png>-<frame>.png".
        std::vector<long long> shotFrames;
    };
    explicit SdlBackend(Config config);
    ~SdlBackend() override;

    bool Start(World& world) override;
    float BeginFrame(World& world) override;
    bool PollInput(World& world) override;
    void Present(World& world) override;
    void SetSparseDrawing(bool on) override { m_sparse = on; }
    void Stop(World& world) override;

    // Paints the world's current state and writes it to a PNG file (without presenting).
    bool Capture(World& world, const std::string& file);
    const DrawList& LastFrame() const { return m_list; }
    SdlRenderer* Renderer() { return m_renderer.get(); }
    bool Started() const { return m_window != nullptr; }

private:
    void paint(World& world);
    bool save(const std::string& file);
    Vec2 toScreen(int x, int y) const;

    Config m_config;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    std::unique_ptr<SdlAudio> m_audio;
    DrawList m_list;
    Uint64 m_last = 0;
    long long m_presented = 0;
    bool m_sparse = false;  // draws about one frame a second (SetSparseDrawing)
    bool m_ttf = false;
    bool m_img = false;
    bool m_mouseDown = false;
};

}  // namespace engine
