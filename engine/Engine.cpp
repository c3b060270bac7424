/*
 * Turns the command line into options and runs the world frame by frame until it quits or the
 * frame count is reached. Each frame asks the backend for a time step and input, settles any wish
 * to close, applies the replay script, ticks the world and presents it. Without a window the same
 * loop runs on a headless backend, with a clock moved by the frames instead of the machine's.
 * Signals reach the loop only through a counter that it checks once per frame.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

#include "engine/Backend.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/demo/DemoComponents.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiComponents.h"

namespace engine {

namespace {

// A signal handler may do very little, so it only touches this volatile sig_atomic_t; the loop
// does the actual closing.
volatile std::sig_atomic_t g_stop = 0;
// Counts the stop signals: the first asks to close, a second one while closing quits at once.
void onSignal(int) { g_stop = g_stop + 1; }

// The whole text must be a number: "12" passes, while "12a" and an empty text fail. out is written
// even on failure.
bool parseNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && end != text && *end == '\0';
}

bool parseUnsigned(const char* text, uint64_t& out) {
    // strtoull accepts a minus sign and wraps, turning "-1" into 18446744073709551615, so a
    // leading minus is refused first.
    if (!text || *text == '-') return false;
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end && end != text && *end == '\0';
}

}  // namespace

// Options are stored as they are read, so after a failure those before the bad argument are
// already set. Each hasValue test must stay ahead of its argv[++i], which steps onto the value and
// would otherwise run past the last argument.
bool ParseEngineArgs(int argc, char** argv, EngineOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--frames") {
            long long n = 0;
            if (!hasValue || !parseNumber(argv[++i], n) || n < 0) {
                error = "--frames needs a count of frames";
                return false;
            }
            options.frames = n;
        } else if (a == "--data") {
            if (!hasValue) {
                error = "--data needs a folder";
                return false;
            }
            options.dataDir = argv[++i];
        } else if (a == "--seed") {
            if (!hasValue || !parseUnsigned(argv[++i], options.seed)) {
                error = "--seed needs a number";
                return false;
            }
            options.hasSeed = true;
        } else if (a == "--scene") {
            if (!hasValue) {
                error = "--scene needs a scene name";
                return false;
            }
            options.startScene = argv[++i];
        } else if (a == "--screenshot") {
            if (!hasValue) {
                error = "--screenshot needs a file name";
                return false;
            }
            options.screenshot = argv[++i];
        } else if (a == "--screenshot-frames") {
            if (!hasValue) {
                error = "--screenshot-frames needs frame numbers separated by commas";
                return false;
            }
            std::string list = argv[++i];
            size_t start = 0;
            // For "3,10" the first pass takes "3" and moves start to 2; the second finds no comma,
            // takes "10" up to the end and moves start to 5, past the size of 4. The <= lets a
            // trailing comma yield an empty item, which is then refused.
            while (start <= list.size()) {
                const size_t comma = std::min(list.find(',', start), list.size());
                long long n = 0;
                const std::string item = list.substr(start, comma - start);
                if (!parseNumber(item.c_str(), n) || n <= 0) {
                    error = "--screenshot-frames needs frame numbers separated by commas";
                    return false;
                }
                options.screenshotFrames.push_back(n);
                start = comma + 1;
            }
        } else if (a == "--window") {
            int w = 0, h = 0;
            char x = 0;
            // "720x1280" fills all three conversions: 720, the letter x and 1280. Both sides must
            // lie within 64 to 8192.
            if (!hasValue || std::sscanf(argv[++i], "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w < 64 ||
                h < 64 || w > 8192 || h > 8192) {
                error = "--window needs a size like 720x1280";
                return false;
            }
            options.windowWidth = w;
            options.windowHeight = h;
        } else if (a == "--input") {
            if (!hasValue) {
                error = "--input needs a file of timed inputs";
                return false;
            }
            options.inputScript = argv[++i];
        } else if (a == "--report") {
            if (!hasValue) {
                error = "--report needs a file name";
                return false;
            }
            options.report = argv[++i];
        } else {
            error = "unknown argument '" + std::string(a) + "'";
            return false;
        }
    }
    return true;
}

#ifndef ZB_HAS_SDL
// Stands in when the build has no SDL; the null result makes RunEngine carry on headless.
std::unique_ptr<Backend> CreateWindowBackend(const EngineOptions&) { return nullptr; }
#endif

// Returns 0 for a good run, 1 when the replay did not play through, and 2 when the input script or
// the start scene could not be loaded.
int RunEngine(const EngineOptions& options) {
    Log::SetEchoToStderr(true);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    // Headless runs follow the frames from the moment they start, so a run is repeatable.
    SystemClock system;
    // Starts at the real time, then advances only by frame time. Both clocks are declared before
    // the world, which is given a pointer to one of them, so they outlive it.
    ManualClock stepped(system.UtcNowTicks(), system.LocalOffsetTicks(), true);

    WorldOptions wo;
    wo.dataDir = options.dataDir;
    wo.persistentDir = options.persistentDir;
    wo.seed = options.hasSeed ? options.seed : static_cast<uint64_t>(system.UtcNowTicks());
    std::unique_ptr<Backend> backend;
    if (!options.headless) {
        backend = CreateWindowBackend(options);
        if (!backend) Log::Warning("engine: no window backend in this build; running headless");
    }
    const bool headless = !backend;
    // A replay follows the frames in a window too, so it plays as it does headless.
    const bool stepClock = headless || !options.inputScript.empty();
    wo.clock = stepClock ? static_cast<Clock*>(&stepped) : &system;
    World world(wo);
    if (backend && !backend->Start(world)) {
        Log::Error("engine: the window could not start; running headless");
        backend.reset();
        // The world may have been built on the system clock, so falling back to headless has to
        // switch the clock too.
        world.SetClock(&stepped);
    }
    // An unpaced headless run (a frame limit given) steps as fast as it can, except while something
    // waits on the outside world in real time.
    const bool unpaced = !backend && options.frames >= 0;
    // From here on backend is never null, which is why unpaced is worked out before this line.
    if (!backend) backend = std::make_unique<HeadlessBackend>(options.fixedStep, options.frames < 0);
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(options.fixedStep));

    if (!options.screenshot.empty()) {
        if (headless)
            Log::Warning("engine: --screenshot needs the window backend");
        else
            Screenshot::Request(options.screenshot);
    }

    InputScript script;
    if (!options.inputScript.empty()) {
        std::string error;
        if (!script.LoadFile(options.inputScript, error)) {
            Log::Error("engine: " + error);
            return 2;
        }
        script.SetFrameSeconds(options.fixedStep);
    }

    // Component types are registered before the start scene loads, since scene files refer to
    // components by type name.
    RegisterUiComponents();
    RegisterDemoComponents();
    if (options.onStart) options.onStart(world);
    if (!options.startScene.empty() && !world.LoadScene(options.startScene)) {
        Log::Error("engine: the start scene '" + options.startScene + "' did not load");
        return 2;
    }

    // How long a taken close may run its quit-time work (an upload with the transport's 60 s
    // time-out) before the run ends regardless.
    constexpr double kCloseGraceSeconds = 65.0;
    // Negative while no close is under way, otherwise the world time at which the close was taken.
    double closeSince = -1.0;
    for (long long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        const float dt = backend->BeginFrame(world);
        const bool windowClosed = !backend->PollInput(world) || world.TakeCloseRequest();
        const bool closeAsked = windowClosed || g_stop;
        const double now = world.GetTime().SinceStart();
        // A close taken at 10 s gives the world until 75 s to finish; a second window close or
        // signal ends the run sooner. A single signal leaves g_stop at 1 for good, so closeAsked
        // stays true and the closeSince test below keeps the close from being offered again each
        // frame.
        if (g_stop > 1 || (windowClosed && closeSince >= 0.0)) {
            // Asked again while closing: the player will not wait.
            world.RequestQuit();
        } else if (closeAsked && closeSince < 0.0) {
            // True means the world has work to do before quitting, so the loop goes on; otherwise
            // it quits in this frame.
            if (world.OfferClose()) {
                closeSince = now;
            } else {
                world.RequestQuit();
            }
        } else if (closeSince >= 0.0 && now - closeSince > kCloseGraceSeconds) {
            Log::Warning("engine: the work before quitting took too long; quitting");
            world.RequestQuit();
        }
        // Scripted input goes in before the tick, so the world has it in the same frame.
        script.Apply(world, frame);
        world.Tick(dt);
        backend->SetSparseDrawing(script.WaitsLong());
        backend->Present(world);
        // The wait is taken on every frame, paced or not, because it is the left operand. The
        // sleep counts from the start of the frame, so time already spent working shortens it.
        if (world.TakeRealTimeWait() && unpaced) std::this_thread::sleep_until(frameStart + step);
        // Tested last, so the frame in which quitting is requested is still ticked and presented.
        if (world.QuitRequested()) break;
    }
    // The quit callbacks run first, so onExit sees what they leave behind; the backend stops last,
    // while the world still exists.
    world.BroadcastQuit();
    if (options.onExit) options.onExit(world);
    backend->Stop(world);
    Log::Info("engine: stopped after " + std::to_string(world.GetTime().FrameCount()) + " frames");
    // A replay that did not play through is a failed run.
    return script.Finish(world) ? 0 : 1;
}

}  // namespace engine
