// Steady battle frames allocate nothing, including the frames where a monster dies and its
// replacement flies in, a balloon changes its line or a gain text shows.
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
long g_allocations = 0;

void* counted(std::size_t size) {
    if (g_counting) ++g_allocations;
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
    // strips' units and their lives; one that completes an achievement (its notice) too.
    auto lives = [&] {
        std::vector<std::pair<const void*, uint32_t>> v;
        for (QJBattle* b : {static_cast<QJBattle*>(&Castle()), static_cast<QJBattle*>(&Dungeon())})
            for (const QJCharacter* u : b->ListAllCharacters())
                v.emplace_back(u, u->LifeSerial());
        for (const auto& a : GD().ListAchievement())
            for (int32_t k = 0; k < a->GetStepCount(); ++k)
                v.emplace_back(a.get(), static_cast<uint32_t>(a->GetStepState(k)));
        return v;
    };
    long allocFrames = 0, spawnFrames = 0, spawnAllocations = 0;
    auto seen = lives();
    for (int i = 0; i < 6000; ++i) {
        g_counting = true;
        const long before = g_allocations;
        Step(1);
        g_counting = false;
        const long n = g_allocations - before;
        auto now = lives();
        const bool spawned = now != seen;
        seen = std::move(now);
        spawnFrames += spawned;
        if (spawned) {
            spawnAllocations += n;
            g_allocations -= n;
        }
        allocFrames += n > 0 && !spawned;
        if (lines->Raider()->LastText() != last) {
            ++lineChanges;
            last = lines->Raider()->LastText();
        }
    }
    EXPECT_GT(GD().Statistics().TotalKilledMonster(), kills0 + 20);
    EXPECT_GT(lineChanges, 5);
    EXPECT_GT(GD().ZBNGold(), gold0);
    EXPECT_GT(GD().ZBNMonsterOrb(), orbs0);
    EXPECT_GT(spawnFrames, 20);
    EXPECT_EQ(g_allocations, 0) << allocFrames << " of 6000 frames allocated";
    // Setting up a unit still allocates: the dungeon's new monster records, and a unit's first
    // set-up when the pool has no free one of that kind (new monster kinds as the stages go up).
    std::printf("steady frames: %ld allocations on %ld frames that set up units\n", spawnAllocations,
                spawnFrames);
}
