// The game executable: reads the command line and hands over to the engine's frame loop.
#include <cstdio>
#include <string>

#include "battle/QJBattleReport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "tables/QJDataTableManager.h"

int main(int argc, char** argv) {
    engine::EngineOptions options;
    std::string error;
    if (!engine::ParseEngineArgs(argc, argv, options, error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: game [--headless] [--frames N] [--data DIR] [--seed N] [--scene NAME] "
                     "[--screenshot FILE] [--report FILE]\n");
        return 2;
    }
    options.onStart = [](engine::World&) {
        ZBFrameworkUIComponents::RegisterAll();
        // The design tables load once, synchronously, and stay for the whole run.
        QJDataTableManager::LoadDataTableScene();
        if (!QJDataTableManager::Instance()) engine::Log::Error("game: the design data did not load");
    };
    if (!options.report.empty()) {
        options.onExit = [path = options.report](engine::World&) { QJBattleReport::WriteReport(path); };
    }
    return engine::RunEngine(options);
}
