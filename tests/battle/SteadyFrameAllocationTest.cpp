// Steady battle frames allocate nothing, including the frames where a monster dies and its
// replacement flies in, a new wave is set up, a balloon changes its line or a gain text shows.
// Only the frame that changes the floor may allocate: it loads the next map (its background and
// warm units for the kinds the map sends). ZB_TRACE_ALLOC=1 prints the stack of every allocation.
#include <cstdio>

#include "BattleFixture.h"
#include "battle/QJCharacter.h"
#include "battle/QJLinesManager.h"
#include "battle/QJLines_Base.h"
#include "tests/common/CountingAllocator.h"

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
    long allocations = 0, allocFrames = 0, spawnFrames = 0, floorFrames = 0, noticeFrames = 0,
         excusedAllocations = 0;
    auto seen = lives();
    auto steps = achievements();
    for (int i = 0; i < 6000; ++i) {
        const uint32_t stage0 = GD().DungeonStage();
        if (CountingAllocator::Tracing()) std::fprintf(stderr, "==== frame %d\n", i);
        CountingAllocator::Start();
        Step(1);
        const long n = CountingAllocator::Stop();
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
            continue;
        }
        allocations += n;
        allocFrames += n > 0;
        if (CountingAllocator::Tracing() && n > 0) std::fprintf(stderr, "frame %d: %ld allocations\n", i, n);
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
    EXPECT_EQ(allocations, 0) << allocFrames << " of 6000 frames allocated";
    std::printf("%ld frames set up units; %ld floor changes and %ld notices made %ld allocations\n",
                spawnFrames, floorFrames, noticeFrames, excusedAllocations);
}
