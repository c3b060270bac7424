#include "engine/render/Screenshot.h"

namespace engine {

namespace {
std::string& File() {
    static std::string f;
    return f;
}
}  // namespace

void Screenshot::Request(std::string file) { File() = std::move(file); }
const std::string& Screenshot::Requested() { return File(); }
void Screenshot::Clear() { File().clear(); }

}  // namespace engine
