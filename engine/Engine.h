#pragma once
// Start-up of the game executable: command-line options and the frame loop around a World.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;

struct EngineOptions {
    bool headless = false;
    long long frames = -1;  // run this many frames and exit; -1: until quit
    std::string dataDir = "data";
    std::string persistentDir;  // empty: the default folder
    bool hasSeed = false;
    uint64_t seed = 0;
    float fixedStep = 1.0f / 60.0f;  // headless frame time
    std::string startScene = "engine_demo/Demo";
    std::string screenshot;  // with the window backend: the last frame is written here as a PNG
    std::vector<long long> screenshotFrames;    // these frames too, beside it (see SdlBackend)
    int windowWidth = 540, windowHeight = 960;  // the window's size in pixels
    std::string inputScript;                    // a file of timed inputs to play (engine/input/InputScript.h)
    std::string report;  // the game's figures are written here at exit (onExit does it)
    // Runs once the world exists, before the start scene loads (register components here).
    std::function<void(World&)> onStart;
    // Runs once the frame loop has ended, while the world still exists.
    std::function<void(World&)> onExit;
};

// Reads --headless, --frames N, --data DIR, --seed N, --scene NAME, --screenshot FILE,
// --screenshot-frames N,N,..., --window WxH, --input FILE, --report FILE. False
// with a message on a bad argument.
bool ParseEngineArgs(int argc, char** argv, EngineOptions& options, std::string& error);

// Runs the frame loop until quit (or the frame count) and returns the process exit code.
int RunEngine(const EngineOptions& options);

}  // namespace engine
