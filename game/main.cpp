// The game executable: reads the command line, wires the upward calls at its composition root and
// hands over to the engine's frame loop, which starts at the title scene.
#include <cstdio>
#include <string>
#include <vector>

#include "app/QJAds.h"
#include "app/QJAppComponents.h"
#include "app/QJGameMain.h"
#include "battle/QJBattleReport.h"
#include "engine/Engine.h"
#include "engine/FolderLock.h"
#include "engine/Log.h"
#include "engine/PersistentData.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "game/QJGameRoot.h"
#include "network/QJNetwork_Settings.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"

int main(int argc, char** argv) {
    engine::EngineOptions options;
    options.startScene = "Scene_00_Title";
    std::string error;
    // The feature switches of this run, and the game server's address, key and authority are
    // the game's options; the engine reads the rest.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!QJGameOnOff::TakeSwitchArguments(args, error) || !QJNetwork_Settings::TakeArguments(args, error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 2;
    }
    std::vector<char*> engineArgs{argv[0]};
    for (std::string& a : args)
        engineArgs.push_back(a.data());
    if (!engine::ParseEngineArgs(static_cast<int>(engineArgs.size()), engineArgs.data(), options, error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: game [--headless] [--frames N] [--data DIR] [--seed N] [--scene NAME] "
                     "[--screenshot FILE] [--screenshot-frames N,N,...] [--window WxH] [--report FILE] "
                     "[--input FILE] [--server URL] [--server-key FILE] "
                     "[--server-ca FILE] [--switch NAME=on|off]...\n");
        return 2;
    }
    // The title starts the game. The game scene given on its own plays offline (a fresh player,
    // the headless hour's way): there is no title before it to log in.
    if (options.startScene == QJGameMain::kGameScene) QJGameMain::SetPlayOffline(true);
    // One game at a time on a data folder: a second one would play as the same player and
    // overwrite the first one's saves. A lock that cannot be made (a read-only folder) is no reason
    // not to play.
    engine::FolderLock lock;
    const std::string folder =
        options.persistentDir.empty() ? engine::PersistentData::DefaultFolder() : options.persistentDir;
    switch (lock.Take(folder, error)) {
        case engine::FolderLock::Result::Locked:
            break;
        case engine::FolderLock::Result::HeldElsewhere:
            std::fprintf(stderr, "error: %s; close it first (or set ZB_PERSISTENT_DIR to another folder)\n",
                         error.c_str());
            return 3;
        case engine::FolderLock::Result::Failed:
            engine::Log::Warning("game: " + error + "; running without the data folder's lock");
            break;
    }
    // Headless runs complete adverts at once; the window shows the advert screen, and so does a
    // replay headless, so that it plays there as in the window.
    QJAds::SetShowAdvertScreen(!options.headless || !options.inputScript.empty());
    // A run whose data did not load, or whose report has nothing to say, ends with a failure code:
    // a script that drives the game must not take it for a good run.
    bool bFailed = false;
    options.onStart = [&bFailed](engine::World&) {
        ZBFrameworkUIComponents::RegisterAll();
        QJAppComponents::RegisterAll();
        QJGameRoot::Install();
        QJGameRoot::ReportEmptySlots();
        for (const std::string& line : QJGameOnOff::ChangedSwitches())
            engine::Log::Info("game: feature switch " + line);
        // The design tables load once, synchronously, and stay for the whole run.
        QJDataTableManager::LoadDataTableScene();
        if (!QJDataTableManager::Instance()) {
            engine::Log::Error("game: the design data did not load");
            bFailed = true;
        }
    };
    if (!options.report.empty()) {
        options.onExit = [path = options.report, &bFailed](engine::World&) {
            if (!QJBattleReport::WriteReport(path)) bFailed = true;
        };
    }
    const int code = engine::RunEngine(options);
    return code == 0 && bFailed ? 1 : code;
}
