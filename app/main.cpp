// The game executable: reads the command line and hands over to the engine's frame loop.
#include <cstdio>
#include <string>

#include "engine/Engine.h"

int main(int argc, char** argv) {
    engine::EngineOptions options;
    std::string error;
    if (!engine::ParseEngineArgs(argc, argv, options, error)) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: game [--headless] [--frames N] [--data DIR] [--seed N] [--scene NAME]\n");
        return 2;
    }
    return engine::RunEngine(options);
}
