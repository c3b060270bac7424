// The doll window's inventory grid with a full inventory (the server's limit, 500 dolls of every
// table row): one redraw after a sort change and a page turn, the work of one tap on a sort or
// paging button, against the 16.7 ms of a frame; and a steady frame with the window open, with
// the counting allocator.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/TestDriver.h"
#include "engine/render/Screen.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/CountingAllocator.h"
#include "ui/dolls/QJBattleUI_Inventory.h"
#include "ui/dolls/QJBattleUI_ToyView.h"

namespace {

struct DollScreen {
    QJGameOnOff::cTestScope switches;
    std::unique_ptr<engine::TestDriver> driver;
    std::unique_ptr<QJNetwork_GameData> net;
    std::unique_ptr<QJGameData_Calc> calc;
    std::unique_ptr<QJGameData> gd;

    DollScreen() {
        switches.Values().m_bDoll = true;
        engine::Screen::SetSize(720, 1280);
        driver = std::make_unique<engine::TestDriver>();
        QJDataTableManager::LoadDataTableScene();
        driver->Step(1);
        net = std::make_unique<QJNetwork_GameData>();
        net->Awake();
        calc = std::make_unique<QJGameData_Calc>();
        calc->Initialize();
        gd = std::make_unique<QJGameData>();
        gd->InitializeGameData();
        gd->LoadGameDataFromServer(QJGameData::SaveDict::object());
        gd->InitializeGameData_Load();
        const QJNetwork_GameData::Dict limit = {{"max_doll_count", 500}};
        net->SetDollEvolutionPrice(&limit);
        // The inventory at its limit, every row of the doll table over and over, some powered up.
        QJNetwork_GameData::Dict dolls = QJNetwork_GameData::Dict::array();
        const auto& rows = QJDataTableManager::Instance()->DollTable()->ListDollTableData();
        for (int i = 0; i < net->MaxDollCount(); ++i) {
            const auto& row = *rows[static_cast<size_t>(i * 7) % rows.size()];
            dolls.push_back(std::to_string(9000000000000000000ull + static_cast<uint64_t>(i) * 7919 % 500) +
                            "_" + std::to_string(row.m_ID) +
                            (row.m_GRADE == 5 ? "_" + std::to_string(i % 5) : ""));
        }
        QJNetwork_GameData::Dict equip = {
            {"result", true},
            {"dolls", dolls},
            {"equip",
             {{"c_1", 2}, {"d_1", "0_0"}, {"collection", ""}, {"collection_s", ""}, {"party", "1 2 3"}}}};
        net->SetEquipData(&equip);
        driver->LoadScene("ui_dolls_test/Dolls");
        driver->Step(2);
        QJBattleUI_ToyView::Instance->StartUI();
        driver->Step(2);
    }
};

void BM_InventorySortAndPageFullInventory(benchmark::State& state) {
    DollScreen screen;
    QJBattleUI_Inventory& grid = *QJBattleUI_ToyView::Instance->m_CommonInventory.Get();
    int n = 0;
    for (auto _ : state) {
        grid.changeSorting(n % 3);
        grid.m_nCurrentPage = (n * 7) % grid.PageCount();
        grid.SetContent();
        ++n;
    }
    state.counters["dolls"] = 500;
    state.counters["pages"] = grid.PageCount();
}
BENCHMARK(BM_InventorySortAndPageFullInventory)->Unit(benchmark::kMicrosecond);

void BM_DollWindowSteadyFrame(benchmark::State& state) {
    DollScreen screen;
    CountingAllocator::Start(CountingAllocator::Take::Heap);
    long long frames = 0;
    for (auto _ : state) {
        screen.driver->Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(CountingAllocator::Count()) / static_cast<double>(frames) : 0.0;
    CountingAllocator::Stop();
}
BENCHMARK(BM_DollWindowSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
