// The whole shipped data scene loaded the way the game loads it, against only reading the bytes
// of the same text assets, and against parsing alone with the bytes already in memory. Each load's
// heap allocations are counted (allocs_per_load).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "tables/QJDataTableManager.h"
#include "tests/common/CountingAllocator.h"

namespace {

// A non-empty ZB_DATA_DIR in the environment wins; a variable set to an empty string counts as
// unset and falls back to the compiled-in default.
std::string DataDir() {
    const char* dir = std::getenv("ZB_DATA_DIR");
    return dir && *dir ? dir : ZB_DATA_DIR_DEFAULT;
}

// Walks the tree depth first and appends the string found under each object's "asset" key, so
// {"asset": "a", "x": [{"asset": "b"}]} gives a, b. Repeats are kept, so an asset named twice is
// also read twice by the byte bench.
void CollectAssets(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        auto it = j.find("asset");
        if (it != j.end() && it->is_string()) out.push_back(it->get<std::string>());
        for (const auto& [key, value] : j.items())
            CollectAssets(value, out);
    } else if (j.is_array()) {
        for (const auto& value : j)
            CollectAssets(value, out);
    }
}

std::vector<std::string> SceneAssets() {
    std::ifstream in(DataDir() + "/scenes/" + QJDataTableManager::kSceneName + ".scene.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> paths;
    // With exceptions off, a missing or malformed scene file parses to a discarded value, which is
    // neither object nor array, so the list stays empty and the "assets" counter shows 0.
    CollectAssets(nlohmann::json::parse(text.str(), nullptr, false), paths);
    return paths;
}

void BM_LoadDataScene(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    long long allocations = 0;
    for (auto _ : state) {
        CountingAllocator::Start();
        {
            // The inner scope destroys the world before the allocator is stopped, so each
            // iteration's time and count cover teardown as well as the load.
            engine::WorldOptions options;
            options.dataDir = DataDir();
            engine::World world(options);
            world.LoadScene(QJDataTableManager::kSceneName);
            benchmark::DoNotOptimize(QJDataTableManager::Instance());
            if (!QJDataTableManager::Instance()) state.SkipWithError("the data scene did not make a holder");
        }
        allocations += CountingAllocator::Stop();
    }
    state.counters["allocs_per_load"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadDataScene)->Unit(benchmark::kMillisecond);

void BM_ReadAssetBytesOnly(benchmark::State& state) {
    const std::vector<std::string> paths = SceneAssets();
    size_t bytes = 0;
    for (auto _ : state) {
        // A new Resources per pass keeps anything an earlier instance held from serving this one.
        engine::Resources resources(DataDir());
        // Reset per pass, so the "bytes" counter is the size of one pass and not a sum over
        // iterations.
        bytes = 0;
        for (const std::string& path : paths)
            bytes += resources.LoadText(path).Bytes().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["assets"] = static_cast<double>(paths.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadAssetBytesOnly)->Unit(benchmark::kMillisecond);

// Parsing alone: the holder's load over assets already read.
void BM_InitDataTablesFromMemory(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::WorldOptions options;
    options.dataDir = DataDir();
    // Lives outside the loop because every iteration copies its fields from the holder this world
    // loaded.
    engine::World world(options);
    world.LoadScene(QJDataTableManager::kSceneName);
    QJDataTableManager* loaded = QJDataTableManager::Instance();
    if (!loaded) {
        state.SkipWithError("the data scene did not make a holder");
        return;
    }
    long long allocations = 0;
    for (auto _ : state) {
        CountingAllocator::Start();
        {
            QJDataTableManager holder;
            // Gives the fresh holder the loaded one's bound fields, with an empty remap, so
            // InitDataTables has its inputs without a scene load. This copying is inside the timed
            // and counted part.
            for (const engine::FieldBinding& field : engine::BindingsOf<QJDataTableManager>().fields)
                field.copy(&holder, loaded, engine::Remap());
            holder.InitDataTables();
            benchmark::DoNotOptimize(holder.RaiderTable());
        }
        allocations += CountingAllocator::Stop();
    }
    state.counters["allocs_per_load"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InitDataTablesFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace
