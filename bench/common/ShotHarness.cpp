/*
 * Takes a screenshot tool from its command line to a written PNG. Harness ties the steps together:
 * Start opens the window and loads the tables, the tool then brings up a scene and hides what
 * covers it, and CaptureAndStop writes the picture and yields the exit code. The driver's world is
 * shared by all of these steps, so Start has to succeed before the others are used.
 */
#include "ShotHarness.h"

#include <cstdio>
#include <cstdlib>

#include "app/QJAppComponents.h"
#include "engine/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"

namespace shots {

std::optional<Args> Args::Parse(int argc, char** argv, int extra, const char* usage) {
    // argv[0] counts too: with extra = 2, argc must be at least 6.
    if (argc < 4 + extra) {
        std::fprintf(stderr, "usage: %s OUT.png WIDTH HEIGHT %s\n", argv[0], usage);
        return std::nullopt;
    }
    return Args{argv[1], std::atoi(argv[2]), std::atoi(argv[3])};
}

namespace {
engine::SdlBackend::Config WindowConfig(int width, int height) {
    engine::SdlBackend::Config config;
    config.width = width;
    config.height = height;
    config.audio = false;
    return config;
}
}  // namespace

Window::Window(int width, int height)
    : m_width(width), m_height(height), m_backend(WindowConfig(width, height)) {}

bool Window::Start(engine::World& world) {
    if (!m_backend.Start(world)) return false;
    engine::Screen::SetSize(m_width, m_height);
    return true;
}

int Window::CaptureAndStop(engine::World& world, const std::string& file) {
    const bool ok = m_backend.Capture(world, file);
    // Stop runs even when the capture failed, so the window is closed on both paths.
    m_backend.Stop(world);
    return ok ? 0 : 1;
}

void RegisterComponents() {
    engine::RegisterUiComponents();
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
}

// m_registered is declared ahead of the driver and the window, so the component kinds are
// registered before either is built.
Harness::Harness(const Args& args) : m_out(args.out), m_window(args.width, args.height) {}

bool Harness::Start() {
    if (!m_window.Start(driver.GetWorld())) return false;
    QJDataTableManager::LoadDataTableScene();
    driver.Step(1);
    return true;
}

std::unique_ptr<QJNetwork_GameData> Harness::MakeMirror(const char* serverNow) {
    auto mirror = std::make_unique<QJNetwork_GameData>();
    mirror->Awake();
    mirror->Set_ServerNow(serverNow);
    return mirror;
}

void Harness::LoadGameScene() {
    driver.LoadScene("Scene_01_Castle", true);
    driver.Step(12);
}

void Harness::HideCovers(std::initializer_list<const char*> extra) {
    auto hide = [this](const char* path) {
        // A path that isn't found in the scene is skipped.
        if (engine::Object* cover = driver.Find(path)) cover->SetActive(false);
    };
    for (const char* path : {"CommonUI/Image_Fade_All", "CommonUI/MessageBox", "CommonUI/MessageBox_Network"})
        hide(path);
    for (const char* path : extra)
        hide(path);
}

}  // namespace shots
