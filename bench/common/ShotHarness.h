#pragma once
// What the screenshot tools share: the window a picture is taken in, and the game scene as a
// player sees it without a server (tables loaded, the castle scene up, the shell's covers hidden).

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "engine/TestDriver.h"
#include "engine/sdl/SdlBackend.h"

namespace engine {
class World;
}
class QJNetwork_GameData;

namespace shots {

// OUT.png WIDTH HEIGHT and what follows; nullopt (after the usage line) when too few words.
struct Args {
    std::string out;
    int width = 0;
    int height = 0;
    // argc and argv must hold OUT WIDTH HEIGHT and at least `extra` more words; `usage` is
    // what follows HEIGHT in the usage line.
    static std::optional<Args> Parse(int argc, char** argv, int extra, const char* usage);
};

// A window of the given size over a world; the picture is written and the window closed at once.
class Window {
public:
    Window(int width, int height);
    // Opens the window and sizes the screen to it.
    bool Start(engine::World& world);
    // Writes the PNG and closes the window: the tool's exit code (0 when written).
    int CaptureAndStop(engine::World& world, const std::string& file);

private:
    int m_width, m_height;
    engine::SdlBackend m_backend;
};

// The game's component kinds, registered before the first scene loads.
void RegisterComponents();

class Harness {
public:
    explicit Harness(const Args& args);
    // Opens the window, loads the tables and lets them settle a frame.
    bool Start();
    // The server-state mirror at a fixed server time.
    std::unique_ptr<QJNetwork_GameData> MakeMirror(const char* serverNow);
    // The castle scene, a few frames in.
    void LoadGameScene();
    // No server here: the shell's fade and its login boxes (and `extra`) would cover the screen.
    void HideCovers(std::initializer_list<const char*> extra = {});
    int CaptureAndStop() { return m_window.CaptureAndStop(driver.GetWorld(), m_out); }

private:
    struct Registered {
        Registered() { RegisterComponents(); }
    } m_registered;

public:
    engine::TestDriver driver;

private:
    std::string m_out;
    Window m_window;
};

}  // namespace shots
