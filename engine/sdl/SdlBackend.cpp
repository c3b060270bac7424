#include "engine/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace engine {

std::unique_ptr<Backend> CreateWindowBackend(const EngineOptions& options) {
    SdlBackend::Config config;
    config.frames = options.frames;
    config.width = options.windowWidth;
    config.height = options.windowHeight;
    if (!options.inputScript.empty()) {
        config.fixedStep = options.fixedStep;
        config.paced = options.frames < 0;
    }
    config.shotFrames = options.screenshotFrames;
    return std::make_unique<SdlBackend>(config);
}

SdlBackend::SdlBackend(Config config) : m_config(std::move(config)) {}

SdlBackend::~SdlBackend() {
    if (m_window) {
        // Stop was not called (a test that only captured): close down the same way.
        m_renderer.reset();
        if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        TextMetrics::SetMeasurer(nullptr);
        Device::SetUrlOpener(nullptr);
        if (m_audio) Audio::SetBackend(nullptr);
        m_audio.reset();
        if (m_ttf) TTF_Quit();
        if (m_img) IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlBackend::Start(World& world) {
    RegisterUiComponents();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Window: SDL video failed: ") + SDL_GetError());
        return false;
    }
    m_window =
        SDL_CreateWindow(m_config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         m_config.width, m_config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        Log::Error(std::string("Window: cannot open: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    if (!m_sdlRenderer) m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_sdlRenderer) {
        Log::Error(std::string("Window: no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    m_ttf = TTF_Init() == 0;
    if (!m_ttf) Log::Error(std::string("Window: fonts unavailable: ") + TTF_GetError());
    m_img = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
    m_renderer = std::make_unique<SdlRenderer>(m_sdlRenderer);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h);
    Screen::SetSize(w, h);
    if (Screen::NeverSleep()) SDL_DisableScreenSaver();

    if (m_ttf) {
        SdlTextCache* texts = &m_renderer->Texts();
        TextMetrics::SetMeasurer([texts](std::string_view s, const std::string&, int size) {
            return texts->MeasureLine(s, size);
        });
    }
    Device::SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log::Warning(std::string("OpenURL failed: ") + SDL_GetError());
            return false;
        }
        return true;
    });
    if (m_config.audio) {
        m_audio = std::make_unique<SdlAudio>(world.GetResources());
        if (m_audio->Open())
            Audio::SetBackend(m_audio.get());
        else
            m_audio.reset();
    }
    m_last = SDL_GetPerformanceCounter();
    return true;
}

float SdlBackend::BeginFrame(World&) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const int fps = Screen::TargetFrameRate();
    Uint64 now = SDL_GetPerformanceCounter();
    if (fps > 0 && m_config.paced) {
        const double want = 1.0 / fps;
        const double elapsed = static_cast<double>(now - m_last) / static_cast<double>(freq);
        if (elapsed < want) SDL_Delay(static_cast<Uint32>((want - elapsed) * 1000.0));
        now = SDL_GetPerformanceCounter();
    }
    const float dt = static_cast<float>(static_cast<double>(now - m_last) / static_cast<double>(freq));
    m_last = now;
    Audio::Update();
    if (m_config.fixedStep > 0.0f) return m_config.fixedStep;
    // A stall (a breakpoint, a dragged window) must not fast-forward the game.
    return std::clamp(dt, 0.0f, 0.25f);
}

Vec2 SdlBackend::toScreen(int x, int y) const {
    int ww = 1, wh = 1, rw = 1, rh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    SDL_GetRendererOutputSize(m_sdlRenderer, &rw, &rh);
    const float sx = ww > 0 ? static_cast<float>(rw) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(rh) / static_cast<float>(wh) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(rh) - static_cast<float>(y) * sy};
}

bool SdlBackend::PollInput(World&) {
    if (!m_window) return true;
    bool keepGoing = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                keepGoing = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
                    m_mouseDown = true;
                    Input::InjectPointerDown(toScreen(ev.button.x, ev.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
                    m_mouseDown = false;
                    Input::InjectPointerUp(toScreen(ev.button.x, ev.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                Input::InjectPointerMove(toScreen(ev.motion.x, ev.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                Input::InjectScroll(toScreen(mx, my),
                                    {static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y)});
                break;
            }
            case SDL_KEYDOWN:
                if (ev.key.repeat) break;
                if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK)
                    Input::InjectBackKey();
                else if (ev.key.keysym.sym == SDLK_BACKSPACE)
                    Input::InjectKey(Input::Key::Backspace);
                else if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER)
                    Input::InjectKey(Input::Key::Return);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
                Input::SetFingerCount(SDL_GetNumTouchFingers(ev.tfinger.touchId));
                break;
            case SDL_TEXTINPUT:
                Input::InjectText(ev.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int w = 0, h = 0;
                    SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h);
                    Screen::SetSize(w, h);
                }
                break;
            default:
                break;
        }
    }
    // The on-screen keyboard (text input) is open only while a field has focus.
    const bool wantText = InputField::Focused() != nullptr;
    if (wantText != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (wantText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    return keepGoing;
}

void SdlBackend::paint(World& world) {
    UiSystem::Layout(world);
    UiSystem::BuildFrame(world, m_list);
    m_renderer->Paint(m_list, Color(0.0f, 0.0f, 0.0f, 1.0f));
}

bool SdlBackend::save(const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok =
        SDL_RenderReadPixels(m_sdlRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    ok = ok && IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    if (ok)
        Log::Info("Screenshot written: " + file);
    else
        Log::Error("Screenshot failed: " + file + ": " + SDL_GetError());
    return ok;
}

bool SdlBackend::Capture(World& world, const std::string& file) {
    if (!m_window) return false;
    paint(world);
    return save(file);
}

void SdlBackend::Present(World& world) {
    if (!m_window) return;
    ++m_presented;
    const std::string& shot = Screenshot::Requested();
    const bool lastShot = !shot.empty() && m_config.frames > 0 && m_presented == m_config.frames;
    const bool frameShot = !shot.empty() && std::find(m_config.shotFrames.begin(), m_config.shotFrames.end(),
                                                      m_presented) != m_config.shotFrames.end();
    const std::string named = Screenshot::TakeNamed();
    // Sparse: a frame in kSparseEvery (a second at 60 frames), and every frame a picture is taken of.
    constexpr long long kSparseEvery = 60;
    if (m_sparse && !lastShot && !frameShot && named.empty() && m_presented % kSparseEvery != 0) return;
    paint(world);
    if (lastShot) {
        save(shot);
        Screenshot::Clear();
    } else if (frameShot) {
        std::string file = shot;
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) file.resize(file.size() - 4);
        save(file + "-" + std::to_string(m_presented) + ".png");
    }
    if (!named.empty()) save(named);
    if (PictureCache::TakeReleaseRequest()) m_renderer->ReleaseUnused();
    SDL_RenderPresent(m_sdlRenderer);
}

void SdlBackend::Stop(World& world) {
    if (!m_window) return;
    // A run stopped before its frame count (the window closed) still leaves its picture.
    if (!Screenshot::Requested().empty()) {
        paint(world);
        save(Screenshot::Requested());
        Screenshot::Clear();
    }
    m_renderer.reset();
    SDL_DestroyRenderer(m_sdlRenderer);
    m_sdlRenderer = nullptr;
    SDL_DestroyWindow(m_window);
    m_window = nullptr;
    TextMetrics::SetMeasurer(nullptr);
    Device::SetUrlOpener(nullptr);
    if (m_audio) Audio::SetBackend(nullptr);
    m_audio.reset();
    if (m_ttf) TTF_Quit();
    if (m_img) IMG_Quit();
    m_ttf = m_img = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
