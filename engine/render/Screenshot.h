#pragma once
// A request for a picture of the window: the window backend writes the last frame it drew to the
// file as PNG when the run ends (after --frames N), or at once on SaveNow. Headless runs have no
// pixels and say so in the log. A named shot (a replay's "shot NAME") is written at the next frame
// drawn, beside the run's file as FILE-NAME.png; without a window or a requested file it is dropped.

#include <string>

namespace engine {

class Screenshot {
public:
    static void Request(std::string file);
    static const std::string& Requested();
    static void Clear();

    static void RequestNamed(std::string name);
    // The file of the pending named shot ("" when none), taken once.
    static std::string TakeNamed();
};

}  // namespace engine
