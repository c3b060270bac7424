// Steady battle frames allocate nothing, including the frames where a monster dies and its
// replacement flies in, a new wave is set up, a balloon changes its line or a gain text shows.
// Only the frame that changes the floor may allocate: it loads the next map (its background and
// warm units for the kinds the map sends). ZB_TRACE_ALLOC=1 prints the stack of every allocation.
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "BattleFixture.h"
#include "battle/QJCharacter.h"
#include "battle/QJLinesManager.h"
#include "battle/QJLines_Base.h"

// The replacements below pair malloc with free on purpose; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
bool g_counting = false;
const bool g_trace = std::getenv("ZB_TRACE_ALLOC") != nullptr;
long g_allocations = 0;

void* counted(std::size_t size) {
    if (g_counting) {
        ++g_allocations;
        if (g_trace) {
            g_counting = false;
            void* frames[24];
            const int n = backtrace(frames, 24);
            backtrace_symbols_fd(frames, n, 2);
            std::fputs("----\n", stderr);
            g_counting = true;
        }
    }
    return std::malloc(size ? size : 1);
}
void* countedAligned(std::size_t size, std::align_val_t align) {
    if (g_counting) ++g_allocations;
    const std::size_t a = static_cast<std::size_t>(align);
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new(std::size_t size, std::align_val_t a) {
    if (void* p = countedAligned(size, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t a) {
    if (void* p = countedAligned(size, a)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

TEST_F(BattleTest, SteadyFramesWithKillsLinesAndGainsAllocateNothing) {
    StartScene();
    // Every raider and defender hired and strong enough to kill quickly: no hire or level-up
    // happens while counting, but kills, fly-ins, line changes and gains keep coming.
    for (const auto& r : GD().ListRaider())
        GD().LevelUp_Raider(r.get(), 50 - r->GetLevel());
    for (const auto& d : GD().ListDefender())
        GD().LevelUp_Defender(d.get(), 50 - d->GetLevel());
    GD().CalcAllCharactersAttackDamages();
    GD().CalcDPS_Defenders();
    GD().CalcDPS_Raiders();
    StepSeconds(600.0f);  // pools, queues, texts and scratch lists have grown

    QJLinesManager* lines = QJBattleMain::Instance->m_LinesManager;
    const uint64_t kills0 = GD().Statistics().TotalKilledMonster();
    const ZBBigDouble gold0 = GD().ZBNGold();
    const ZBBigDouble orbs0 = GD().ZBNMonsterOrb();
    int lineChanges = 0;
    std::string last = lines->Raider()->LastText();
    // A frame that sets up a unit (a replacement monster, a new wave) is told apart by the
    // strips' units and their lives; one that completes an achievement shows its notice and may
    // build its text.
    auto lives = [&] {
        std::vector<std::pair<const void*, uint32_t>> v;
        for (QJBattle* b : {static_cast<QJBattle*>(&Castle()), static_cast<QJBattle*>(&Dungeon())})
            for (const QJCharacter* u : b->ListAllCharacters())
                v.emplace_back(u, u->LifeSerial());
        return v;
    };
    auto achievements = [&] {
        std::vector<int32_t> v;
        for (const auto& a : GD().ListAchievement())
            for (int32_t k = 0; k < a->GetStepCount(); ++k)
                v.push_back(static_cast<int32_t>(a->GetStepState(k)));
        return v;
    };
    long allocFrames = 0, spawnFrames = 0, floorFrames = 0, noticeFrames = 0, excusedAllocations = 0;
    auto seen = lives();
    auto steps = achievements();
    for (int i = 0; i < 6000; ++i) {
        const uint32_t stage0 = GD().DungeonStage();
        if (g_trace) std::fprintf(stderr, "==== frame %d\n", i);
        g_counting = true;
        const long before = g_allocations;
        Step(1);
        g_counting = false;
        const long n = g_allocations - before;
        auto now = lives();
        spawnFrames += now != seen;
        seen = std::move(now);
        // A new floor is a load: its background, and the warm units of the next map's kinds.
        const bool floor = GD().DungeonStage() != stage0;
        auto stepsNow = achievements();
        const bool notice = stepsNow != steps;
        steps = std::move(stepsNow);
        if (floor || notice) {
            floorFrames += floor;
            noticeFrames += notice;
            excusedAllocations += n;
            g_allocations -= n;
            continue;
        }
        allocFrames += n > 0;
        if (g_trace && n > 0) std::fprintf(stderr, "frame %d: %ld allocations\n", i, n);
        if (lines->Raider()->LastText() != last) {
            ++lineChanges;
            last = lines->Raider()->LastText();
        }
    }
    EXPECT_GT(GD().Statistics().TotalKilledMonster(), kills0 + 20);
    EXPECT_GT(lineChanges, 5);
    EXPECT_GT(GD().ZBNGold(), gold0);
    EXPECT_GT(GD().ZBNMonsterOrb(), orbs0);
    // Waves, replacements in the castle and new floors all happened while counting.
    EXPECT_GT(spawnFrames, 20);
    EXPECT_GT(floorFrames, 0);
    EXPECT_EQ(g_allocations, 0) << allocFrames << " of 6000 frames allocated";
    std::printf("%ld frames set up units; %ld floor changes and %ld notices made %ld allocations\n",
                spawnFrames, floorFrames, noticeFrames, excusedAllocations);
}
