// The game executable: reads the command line and hands over to the engine's frame loop, which
// starts at the title scene.
#include <cstdio>
#include <string>

#include "app/QJAds.h"
#include "app/QJAppComponents.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "tables/QJDataTableManager.h"

int main(int argc, char** argv) {
    engine::EngineOptions options;
    options.startScene = "Scene_00_Title";
    std::string error;
    if (!engine::ParseEngineArgs(argc, argv, options, error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: game [--headless] [--frames N] [--data DIR] [--seed N] [--scene NAME] "
                     "[--screenshot FILE] [--input FILE]\n");
        return 2;
    }
    // Headless runs complete adverts at once; the window shows the advert screen.
    QJAds::SetShowAdvertScreen(!options.headless);
    options.onStart = [](engine::World&) {
        ZBFrameworkUIComponents::RegisterAll();
        QJAppComponents::RegisterAll();
        QJAppComponents::InstallHooks();
        // The design tables load once, synchronously, and stay for the whole run.
        QJDataTableManager::LoadDataTableScene();
        if (!QJDataTableManager::Instance()) engine::Log::Error("game: the design data did not load");
    };
    return engine::RunEngine(options);
}
