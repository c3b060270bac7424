/*
 * Holds two pending strings, the run's file and a named shot, and joins them into the shot's path
 * when it is taken.
 */
#include "engine/render/Screenshot.h"

namespace engine {

namespace {
std::string& File() {
    static std::string f;
    return f;
}
std::string& Named() {
    static std::string n;
    return n;
}
}  // namespace

void Screenshot::Request(std::string file) { File() = std::move(file); }
const std::string& Screenshot::Requested() { return File(); }
void Screenshot::Clear() { File().clear(); }

void Screenshot::RequestNamed(std::string name) { Named() = std::move(name); }

std::string Screenshot::TakeNamed() {
    std::string name = std::move(Named());
    // Emptied before the file check, so the name is used up even when no file was requested.
    Named().clear();
    std::string file = File();
    if (name.empty() || file.empty()) return {};
    // "run.png" with the name "menu" gives "run-menu.png".
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0) file.resize(file.size() - 4);
    return file + "-" + name + ".png";
}

}  // namespace engine
