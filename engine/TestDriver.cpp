/*
 * Runs a World for tests on a hand-driven clock, a fixed frame time and a throwaway persistent
 * folder. Loads, lookups and instantiation pass straight to the world, and both step methods end
 * in its Tick, so a test sees the same frame order as any other caller. Click calls the click
 * handlers directly, without a pointer position or hit test.
 */
#include "engine/TestDriver.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/ClickTarget.h"

namespace engine {

std::string TestDriver::DefaultDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("ZB_DATA_DIR"); dir && *dir) return dir;
#ifdef ZB_SOURCE_DATA_DIR
    return ZB_SOURCE_DATA_DIR;
#else
    return "data";
#endif
}

TestDriver::TestDriver() : TestDriver(Options()) {}

TestDriver::TestDriver(const Options& options)
    : m_clock(options.utcTicks, options.localOffsetTicks, true),
      m_persistentDir(PersistentData::MakeTemporaryFolder()),
      m_dt(options.dt) {
    WorldOptions wo;
    wo.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    wo.persistentDir = m_persistentDir;
    wo.seed = options.seed;
    wo.clock = &m_clock;
    m_world = std::make_unique<World>(wo);
}

TestDriver::~TestDriver() {
    // The world goes first because it was built on this folder. The error code form of remove_all
    // keeps a failed deletion from throwing out of the destructor.
    m_world.reset();
    std::error_code ec;
    if (!m_persistentDir.empty()) std::filesystem::remove_all(m_persistentDir, ec);
}

bool TestDriver::LoadScene(std::string_view name, bool additive) {
    return m_world->LoadScene(name, additive);
}

Object* TestDriver::Instantiate(std::string_view templatePath, Object* parent) {
    return m_world->Instantiate(templatePath, parent);
}

void TestDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        m_world->Tick(m_dt);
}

void TestDriver::StepSeconds(float seconds) {
    // Whole frames only; a part frame rounds up so the time asked for has passed.
    int frames = static_cast<int>(seconds / m_dt);
    // With a dt of 1/60, 0.04 s gives 2 whole frames, which cover only 0.033 s, so a third is
    // added.
    if (static_cast<float>(frames) * m_dt < seconds) ++frames;
    Step(frames);
}

std::vector<std::string> TestDriver::LoadEveryDataFile(std::string_view folder) {
    namespace fs = std::filesystem;
    const std::string data = m_world->GetResources().DataDir();
    const fs::path root = folder.empty() ? fs::path(data) : fs::path(data) / std::string(folder);
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Paths stay relative to the data folder even when a subfolder is scanned, since scene and
        // template names are resolved from there.
        if (it->is_regular_file()) files.push_back(fs::relative(it->path(), data).generic_string());
    }
    // Directory order is unspecified; sorting keeps the order of the errors the same between runs.
    std::sort(files.begin(), files.end());
    LogCapture capture;
    auto strip = [](const std::string& file, std::string_view suffix) {
        return file.substr(0, file.size() - suffix.size());
    };
    for (const std::string& file : files) {
        if (file.ends_with(".scene.json")) {
            std::string name = strip(file, ".scene.json");
            // World::LoadScene puts "scenes/" before a name without a slash, so "scenes/Town"
            // becomes "Town", while "scenes/a/Town" keeps its whole path.
            if (name.starts_with("scenes/") && name.find('/', 7) == std::string::npos) name = name.substr(7);
            m_world->LoadScene(name);
        } else if (file.ends_with(".prefab.json")) {
            Object* copy = m_world->Instantiate(strip(file, ".prefab.json"));
            if (copy) m_world->DestroyImmediate(copy);
        }
    }
    return capture.Errors();
}

Object* TestDriver::Find(std::string_view path) const { return m_world->Find(path); }

bool TestDriver::Click(std::string_view path) {
    Object* o = Find(path);
    if (!o || !o->ActiveInHierarchy()) return false;
    int delivered = 0;
    // A click may remove the object at once (a close button on its own window).
    const Handle<Object> alive(o);
    for (size_t i = 0; i < o->Components().size(); ++i) {
        Component* c = o->Components()[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* target = dynamic_cast<ClickTarget*>(c)) {
            target->OnClick();
            ++delivered;
            if (!alive.Alive()) break;
        }
    }
    return delivered > 0;
}

}  // namespace engine
