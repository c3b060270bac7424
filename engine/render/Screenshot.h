#pragma once
// A request for a picture of the window: the window backend writes the last frame it drew to the
// file as PNG when the run ends (after --frames N), or at once on SaveNow. Headless runs have no
// pixels and say so in the log.

#include <string>

namespace engine {

class Screenshot {
public:
    static void Request(std::string file);
    static const std::string& Requested();
    static void Clear();
};

}  // namespace engine
