// The game executable: parses the command line and runs the engine's frame loop.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Log.h"

int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(true);
    long frames = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::strtol(argv[++i], nullptr, 10);
    }
    engine::Log::Info("game: starting");
    for (long f = 0; frames < 0 || f < frames; ++f) {
    }
    return 0;
}
