// Stat recomputes of the fighter records: they may run many times in one frame (every record at
// every upgrade, eleven trials for one preview), so after the first call they allocate nothing.
// The "allocs" counter is the heap allocations per iteration once warmed up.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/World.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/CountingAllocator.h"

namespace {

// A shipped table as a text asset (empty when the data folder lacks it).
engine::TextAsset shippedTable(const std::string& strName) {
    // The stream is never tested for success. If the file is missing, nothing is copied and the
    // asset gets empty text, which HaveUpgradeTree() later turns into a skipped bench.
    std::ifstream in(std::string(ZB_RECORDS_BENCH_DATA_DIR) + "/table/" + strName);
    std::stringstream ss;
    ss << in.rdbuf();
    return engine::TextAsset(strName, ss.str());
}

// Builds one table text that serves raiders and defenders alike. Every row has the same stats and
// differs only in its id, so the cost of a recompute does not depend on which fighter is picked.
std::string playerTable(const std::vector<uint32_t>& ids) {
    std::string types =
        "uint,string,uint,string,string,float,float,uint,float,float,float,float,float,float,enum,"
        "float,float,float,float,float,float,float";
    std::string names =
        "ID,CHARACTER_ID,FACE_ID,PREFAB_NAME,PREFAB_PROJECTILE,SIZERADIUS,ATTACKRANGE,MAX_LEVEL,"
        "V_DAMAGE,V_ATTACKSPEED,V_CRITICAL_PROB,V_CRITICAL_DAMAGE,V_MOVESPEED,V_MULTITARGET,P_TYPE,"
        "P_HP_1,P_HP_ADD,P_ATK_1,P_ATK_ADD,P_ASPD,P_DEF_1,P_DEF_ADD";
    // The column count in the header must match these lists: 22 fixed columns, 11 bonus columns
    // and the name make 34. A column added here needs a change in that number, in both lists and
    // in the row below.
    for (int k = 1; k <= 11; ++k) {
        types += ",string";
        names += ",BONUS_STAT_" + std::to_string(k);
    }
    types += ",text";
    names += ",TEXT_NAME";
    // The first line holds columns and rows, so twenty raiders give "34,20"; the line of types and
    // the line of names follow.
    std::string s = "34," + std::to_string(ids.size()) + "\n" + types + "\n" + names + "\n";
    for (uint32_t id : ids) {
        const std::string n = std::to_string(id);
        s += n + ",c" + n + "," + n + ",p" + n +
             ",none,30,300,5000,1.5,1.2,10,200,100,2.5,melee,1000,50,100,10,1,5,1";
        for (int k = 1; k <= 11; ++k)
            s += ",none";
        s += ",NAME\n";
    }
    return s;
}

// The player state over a small raider and defender table, with one running skill of each side.
class Records {
public:
    // The clock starts at midnight UTC on 1 January 2026, and no code in this bench moves it. The
    // world and the game data both hold its address, so it is declared first and destroyed last.
    Records() : m_clock(engine::Clock::FromUnixSeconds(1'767'225'600.0)) {
        engine::WorldOptions options;
        options.clock = &m_clock;
        m_world = std::make_unique<engine::World>(options);
        m_onOff.Values().m_uiSeason = 1;
        m_holder = std::make_unique<QJDataTableManager>();
        std::vector<uint32_t> raiders;
        for (uint32_t id = 1; id <= 20; ++id)
            raiders.push_back(id);
        // Every table text is assigned before Awake() is called on the holder.
        m_holder->m_TA_RaiderTable = engine::TextAsset("raider", playerTable(raiders));
        m_holder->m_TA_RaiderTable_String = engine::TextAsset("raider_String", "NAME=n\n");
        m_holder->m_TA_DefenderTable =
            engine::TextAsset("defender", playerTable({1001, 1002, 1003, 1004, 1005, 1006, 1100, 1101}));
        m_holder->m_TA_DefenderTable_String = engine::TextAsset("defender_String", "NAME=n\n");
        // Two skill rows of ten columns. Their CHARACTER_ID values, 1 and 1001, are the first ids
        // of the raider and defender tables, so each side has one fighter with a skill to start.
        m_holder->m_TA_SkillTable =
            engine::TextAsset("skill",
                              "10,2\nuint,uint,uint,text,text,text,enum,uint,uint,string\n"
                              "ID,CHARACTER_ID,PARALLELMODE,TEXT_NAME,TEXT_DESC,TEXT_DESC_PARALLEL,STAT_"
                              "TARGET,COOLTIME,DURATION,STAT\n"
                              "1,1,0,S,S,S,allplayers,10,3000,ATK 100;ASPD 20\n"
                              "2,1001,0,S,S,S,allplayers,10,3000,ATK 50;ORB_UP 20\n");
        m_holder->m_TA_SkillTable_String = engine::TextAsset("skill_String", "S=s\n");
        // The upgrade tree: without its nodes every grace getter logs a missing node on every
        // recompute, and that logging would be all this bench measures.
        m_holder->m_TA_GraceOfPigTable = shippedTable("GraceOfPigTable.csv");
        m_holder->m_TA_GraceOfPigTable_String = shippedTable("GraceOfPigTable_String.txt");
        m_holder->Awake();
        m_calc = std::make_unique<QJGameData_Calc>();
        m_calc->Initialize();
        // Replaces whatever Initialize() left with a default set of values, so each Records starts
        // its recomputes from the same numbers.
        m_calc->MutableCalcValues() = QJGameData_Calc::cCalcValues{};
        m_gameData = std::make_unique<QJGameData>();
        m_gameData->SetClock(&m_clock);
        m_gameData->InitializeGameData();
        // Level 350 lies well under the table's maximum of 5000 and leaves room for the preview,
        // which starts at 351.
        for (const auto& r : m_gameData->ListRaider())
            r->InitializeCharacter(r->GetID(), 350);
        for (const auto& d : m_gameData->ListDefender())
            d->InitializeCharacter(d->GetID(), 350);
        m_gameData->ListRaider().front()->StartSkill();
        m_gameData->ListDefender().front()->StartSkill();
    }
    // Takes things down in the reverse of the order they were built. The Instance pointers are
    // cleared by hand because the next bench builds a second Records in the same process and must
    // not find a pointer to a freed object.
    ~Records() {
        m_gameData.reset();
        QJGameData::Instance = nullptr;
        m_calc.reset();
        QJGameData_Calc::Instance = nullptr;
        m_holder->DestroyDataTables();
    }
    QJGameData& GD() { return *m_gameData; }
    // One known node stands for the whole tree: with an empty table the lookup gives null, and the
    // benches skip instead of timing log output.
    bool HaveUpgradeTree() const {
        return m_gameData->FindGameData_GraceOfPigByID("r_attackdamage") != nullptr;
    }

private:
    engine::ManualClock m_clock;
    std::unique_ptr<engine::World> m_world;
    QJGameOnOff::cTestScope m_onOff;
    std::unique_ptr<QJDataTableManager> m_holder;
    std::unique_ptr<QJGameData_Calc> m_calc;
    std::unique_ptr<QJGameData> m_gameData;
};

// Call it after the loop, when the iteration count is final. The division is done in double, so 50
// allocations over 100 iterations show as 0.5 and not 0; the label appears for any count above
// zero.
void reportAllocations(benchmark::State& state) {
    const long long n = CountingAllocator::Stop();
    state.counters["allocs"] = static_cast<double>(n) / static_cast<double>(state.iterations());
    if (n != 0) state.SetLabel("ALLOCATES after its first call");
}

void BM_CalcAttackStat_AllRaidersAndDefenders(benchmark::State& state) {
    Records records;
    // Returning before the loop starts marks the run as an error and leaves no timing behind.
    if (!records.HaveUpgradeTree()) return state.SkipWithError("no upgrade-tree table in the data folder");
    QJGameData& gd = records.GD();
    auto all = [&gd] {
        for (const auto& r : gd.ListRaider())
            r->CalcAttackStat();
        for (const auto& d : gd.ListDefender())
            d->CalcAttackStat();
    };
    // The warm-up call runs before counting starts, so buffers made on first use are left out.
    all();
    // Counting spans the whole loop, with one Start here and one Stop in reportAllocations().
    CountingAllocator::Start(CountingAllocator::Take::Unaligned);
    for (auto _ : state) {
        all();
        benchmark::DoNotOptimize(gd.ListRaider().front()->GetDPS());
    }
    reportAllocations(state);
}
BENCHMARK(BM_CalcAttackStat_AllRaidersAndDefenders);

void BM_LevelUpPreview_100Levels(benchmark::State& state) {
    Records records;
    if (!records.HaveUpgradeTree()) return state.SkipWithError("no upgrade-tree table in the data folder");
    QJGameData_CharacterRaider& r = *records.GD().ListRaider().front();
    // Ten windows of ten rows: the preview of the next 100 levels.
    auto preview = [&r] {
        // Both ends are inclusive: 351 to 360 first, 441 to 450 last. Level 450 is therefore the
        // last one computed, and it is the one the loop reads back.
        for (uint64_t from = 351; from <= 441; from += 10)
            r.CalcArrayLevelAndNeedGold(from, from + 9);
    };
    preview();
    CountingAllocator::Start(CountingAllocator::Take::Unaligned);
    for (auto _ : state) {
        preview();
        benchmark::DoNotOptimize(r.GetIncDPS_To(450));
    }
    reportAllocations(state);
}
BENCHMARK(BM_LevelUpPreview_100Levels);

}  // namespace
