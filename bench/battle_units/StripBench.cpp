// One frame of a strip in full fight: 15 raiders of every kind (swords, arrows, fire, stars,
// lightning) against 15 monsters that never fall, with HP gauges, damage texts, hit flashes and
// smoke from the pool. A counting operator new reports the allocations of a steady frame; it
// must show none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/QJBattleUnitHost.h"
#include "battle/QJCharacter.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJControllerSM.h"
#include "battle/QJEffect_Hit.h"
#include "battle/QJObjectPool.h"
#include "battle/QJProjectile.h"
#include "engine/TestDriver.h"
#include "engine/World.h"
#include "gamedata/QJGameData_CharacterMonster.h"
#include "tests/common/CountingAllocator.h"

namespace {

using eCharacterType = QJGameData_Character::eCharacterType;

// A stat record with fixed numbers: the constructor writes the inherited stats straight in, and
// the initialise and level hooks are empty so that they can't overwrite them.
class Fighter : public QJGameData_CharacterMonster {
public:
    Fighter(eCharacterType type, uint32_t id, std::string prefab, std::string projectile, float range,
            float delay, bool takesDamage)
        : m_prefab(std::move(prefab)),
          m_projectile(std::move(projectile)),
          m_bTakesDamage(takesDamage),
          m_id(id) {
        m_characterType = type;
        // Full HP is so far above the 12345 and 45678 damage set below that no number of hits in a
        // run can bring a unit down.
        m_bdHP_Max = m_bdHP_Current = ZBBigDouble(1e300);
        m_bdAttackDamage = ZBBigDouble(12345.0);
        m_bdAttackDamage_Critical = ZBBigDouble(45678.0);
        m_fCriticalProbability = 20.0f;
        m_fAttackDelay = delay;
        m_fMoveSpeed = 90.0f;
        m_fAttackRange = range;
        m_fViewRange = 900.0f;
        m_fSizeRadius = 22.0f;
        m_fMultiTarget = type == eCharacterType::Raider ? 2.5f : 1.0f;
        m_fScale = 1.0f;
    }
    void InitializeCharacter(uint32_t, uint64_t) override {}
    std::string GetCharacterName() const override { return "bench"; }
    std::string GetCharacterPrefabName() const override { return m_prefab; }
    std::string GetProjectilePrefabName() const override { return m_projectile; }
    uint32_t GetID() const override { return m_id; }
    uint32_t GetFaceID() const override { return m_id; }
    std::string GetCharacterID() const override { return "bench"; }
    // The answer is the constructor flag turned round: raiders are made with takesDamage false and
    // report true here, monsters the opposite.
    bool IsNoDamage() const override { return !m_bTakesDamage; }

protected:
    void setAttackStat_Level() override {}

private:
    std::string m_prefab, m_projectile;
    bool m_bTakesDamage;
    uint32_t m_id;
};

// The battle as its units see it. Units ask it for the lists, the area and the parents of their
// effects through the overrides, while the benchmark drives it from outside with Spawn and
// FindTargets. Spawn is what fills the unit lists, and units stay in them for the life of the
// strip.
class BenchBattle : public engine::Component, public QJBattleUnitHost {
public:
    // A spawned unit is in all and in exactly one of raiders or monsters; defenders stays empty.
    // searchers is scratch space for FindTargets, a member so that its capacity lasts from frame
    // to frame.
    std::vector<QJCharacter*> all, raiders, defenders, monsters, searchers;
    // Strip sets these three parents before it prewarms the pool and spawns the first unit.
    engine::Object* effects = nullptr;
    engine::Object* gauges = nullptr;
    engine::Object* texts = nullptr;
    cAreaBox area{-600.0f, 600.0f, -120.0f, 120.0f};
    eBattleType type = eBattleType::Dungeon;

    eBattleType BattleType() const override { return type; }
    const std::vector<QJCharacter*>& ListAllCharacters() const override { return all; }
    const std::vector<QJCharacter*>& ListRaiders() const override { return raiders; }
    const std::vector<QJCharacter*>& ListDefenders() const override { return defenders; }
    const std::vector<QJCharacter*>& ListMonsters() const override { return monsters; }
    float AreaMinY() const override { return area.bottom; }
    float AreaMaxY() const override { return area.top; }
    cAreaBox GetWanderAreaBoxCollider() override { return area; }
    // The edges count as inside, so a point that ClipAreaBoxCollider has moved onto an edge passes
    // this check.
    bool GetWanderAreaBoxColliderCheck(engine::Vec3 p) override {
        return p.x >= area.left && p.x <= area.right && p.y >= area.bottom && p.y <= area.top;
    }
    // Clamps x and y and keeps z: (700, -130, 5) becomes (600, -120, 5). std::clamp needs left <=
    // right and bottom <= top, so keep that order when changing the area.
    engine::Vec3 ClipAreaBoxCollider(engine::Vec3 p) override {
        return {std::clamp(p.x, area.left, area.right), std::clamp(p.y, area.bottom, area.top), p.z};
    }
    engine::Object* GetEffectsRoot() override { return effects; }
    engine::Object* GetSortLayerObject(int n) override { return n == 1 ? gauges : texts; }
    // Splits the spawn position: x and y become the place on the ground and z becomes the height.
    // Spawn must therefore have written localPosition by the time this runs.
    void OnCharacterInitialized(QJCharacter* u) override {
        const engine::Vec3 p = u->GetObject()->GetTransform().localPosition;
        u->SetPosition({p.x, p.y, 0.0f});
        u->SetHeightWithShadow(p.z);
    }
    // Empty, so the monster list keeps its 15 entries for the whole run.
    void RemoveMonster(QJCharacter*) override {}
    void ZBSendMessageToAllCharacterSM(const ZBMessagePtr& m) override {
        // A unit that isn't initialised yet misses the message; it is not kept for later.
        for (QJCharacter* u : all)
            if (u->Initialized()) u->GetCharacterSM()->ZBSendMessage(m);
    }
    void ZBSendMessageToAllControllerSM(const ZBMessagePtr& m) override {
        for (QJCharacter* u : all)
            if (u->Initialized()) u->GetControllerSM()->ZBSendMessage(m);
    }

    // The position goes in before SetCharacterGameData and Start, so it is in place when
    // OnCharacterInitialized reads it. A record of any type but Monster lands in raiders. The
    // record is passed as a raw pointer and stays owned by the caller.
    void Spawn(QJGameData_Character* record, engine::Vec3 pos) {
        QJCharacter* u = QJObjectPool::Instance()->GetCharacter(record->GetCharacterPrefabName());
        u->GetObject()->SetParent(GetObject());
        (record->GetCharacterType() == eCharacterType::Monster ? monsters : raiders).push_back(u);
        all.push_back(u);
        u->GetObject()->GetTransform().localPosition = pos;
        u->SetCharacterGameData(this, record);
        u->Start();
    }
    // The battle base's search, without building a list per frame.
    void FindTargets() {
        // clear() keeps the capacity, so refilling the list needs no new storage once it has
        // grown.
        searchers.clear();
        for (QJCharacter* u : raiders)
            if (u->Initialized() && u->CanFight() &&
                u->GetControllerSM()->GetStateValue_Bool("NeedFindTarget"))
                searchers.push_back(u);
        // The longest range chooses first, and equal ranges keep their spawn order: arrow raiders
        // (260) come before spirit (240), then the fireball and holylight ones (220) as they were
        // spawned.
        std::stable_sort(searchers.begin(), searchers.end(), [](QJCharacter* a, QJCharacter* b) {
            return a->GetGameData()->GetAttackRange() > b->GetGameData()->GetAttackRange();
        });
        for (QJCharacter* u : searchers)
            u->GetControllerSM()->OnAttackTargetFound(u->FindTarget());
        // Monsters search after the raiders, in spawn order, with no sorting and no CanFight test.
        for (QJCharacter* m : monsters)
            if (m->Initialized() && m->GetControllerSM()->GetStateValue_Bool("NeedFindTarget"))
                m->GetControllerSM()->OnAttackTargetFound(m->FindTarget());
    }
};

struct Strip {
    engine::TestDriver driver;
    BenchBattle* battle = nullptr;
    // Units are given raw pointers to these records. Each sits behind a unique_ptr so that its
    // address holds when the vector grows.
    std::vector<std::unique_ptr<Fighter>> records;

    // fight: 15 raiders against 15 monsters; otherwise 15 monsters roaming a castle strip.
    explicit Strip(bool fight) {
        engine::World& w = driver.GetWorld();
        auto* pool = w.CreateObject("Pool")->AddComponent<QJObjectPool>();
        // The prefab names must be set before Prewarm below, and the pool must exist before Spawn,
        // which reaches it through Instance().
        pool->m_HPGauge = "prefab/battle/HPGauge";
        pool->m_DamageText = "prefab/battle/DamageText";
        engine::Object* strip = w.CreateObject("Strip");
        battle = strip->AddComponent<BenchBattle>();
        battle->effects = w.CreateObject("Effects", strip);
        battle->gauges = w.CreateObject("Gauges", strip);
        battle->texts = w.CreateObject("Texts", strip);
        pool->Prewarm(battle->effects, 96, 96);
        // The type changes before any unit is spawned, so no unit ever sees the Dungeon default on
        // a castle strip.
        if (!fight) battle->type = QJBattleUnitHost::eBattleType::Castle;
        struct Kind {
            const char* prefab;
            const char* projectile;
            float range;
        };
        // Kinds without a projectile have ranges of 60 to 90; those with one reach 180 to 260.
        const Kind kinds[] = {{"raider_allen", "", 60},
                              {"raider_rina", "arrow", 260},
                              {"raider_gordon", "", 70},
                              {"raider_mimi", "fireball", 220},
                              {"raider_jin", "shuriken", 180},
                              {"raider_cecil", "holylight", 220},
                              {"raider_balt", "", 90},
                              {"raider_lulu", "spirit", 240},
                              {"raider_draco", "dragonbreath", 200}};
        // With fight false the loop ends at once and no raider exists. Otherwise 15 raiders over 9
        // kinds give the first six kinds two units each and the last three one.
        for (int i = 0; i < 15 && fight; ++i) {
            const Kind& k = kinds[i % 9];
            // Attack delays run from 0.6 to 0.8 s. The two units of a kind differ, because i % 5
            // and i % 9 repeat at different steps: allen gets 0.6 at i = 0 and 0.8 at i = 9.
            records.push_back(std::make_unique<Fighter>(
                eCharacterType::Raider, 1 + i % 9, std::string("prefab/raiders/") + k.prefab, k.projectile,
                k.range, 0.6f + 0.05f * (i % 5), false));
            battle->Spawn(records.back().get(), {-200.0f - 12.0f * i, -100.0f + 14.0f * i, 0.0f});
        }
        const char* monsters[] = {"monster_slime", "monster_goblin", "monster_bat", "monster_wolf",
                                  "monster_orc"};
        // Index 2 of each five is the bat, the one monster kind with a projectile and the long
        // range of 220.
        for (int i = 0; i < 15; ++i) {
            records.push_back(std::make_unique<Fighter>(
                eCharacterType::Monster, 2001 + i % 5, std::string("prefab/monsters/") + monsters[i % 5],
                i % 5 == 2 ? "darkball" : "", i % 5 == 2 ? 220.0f : 60.0f, 1.0f, true));
            battle->Spawn(records.back().get(), {100.0f + 14.0f * i, -100.0f + 14.0f * i, 0.0f});
        }
    }
    // Targets are handed out before the step, so the units act on them in the same frame. The
    // search is thus part of what the benchmarks measure.
    void Frame() {
        battle->FindTargets();
        driver.Step(1);
    }
};

// One strip at a time (the pool is the scene's single instance), gone before the program ends.
std::unique_ptr<Strip> g_strip;

Strip& strip(bool fight) {
    // The old strip has to go first: make_unique alone would build the new one, pool included,
    // while the old one was still alive.
    g_strip.reset();
    g_strip = std::make_unique<Strip>(fight);
    return *g_strip;
}

void BM_StripFrame_15v15(benchmark::State& state) {
    Strip& s = strip(true);
    for (int i = 0; i < 1200; ++i)
        s.Frame();  // 20 s: every pool, queue and list at its size
    long long allocations = 0;
    double flashes = 0.0, shots = 0.0;
    for (auto _ : state) {
        // Counting covers the frame alone; the walk over the effects below stays out of it, and
        // PauseTiming keeps that walk out of the time too.
        CountingAllocator::Start(CountingAllocator::Take::Unaligned);
        s.Frame();
        allocations += CountingAllocator::Stop();
        state.PauseTiming();
        for (engine::Object* o : s.battle->effects->Children()) {
            // Inactive children of the effects root are skipped, as they show nothing on this
            // frame.
            if (!o->ActiveSelf()) continue;
            flashes += o->GetComponent<QJEffect_Hit>() != nullptr;
            shots += o->GetComponent<QJProjectile>() != nullptr;
        }
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // How busy the fight is: flashes showing and shots in the air, on an average frame.
    state.counters["flashes"] = benchmark::Counter(flashes, benchmark::Counter::kAvgIterations);
    state.counters["shots"] = benchmark::Counter(shots, benchmark::Counter::kAvgIterations);
    // The reference s is dead from here on.
    g_strip.reset();
}
BENCHMARK(BM_StripFrame_15v15);

// Monsters roaming: walks end and start, waits run out, puffs rise; no fight.
void BM_StripFrame_CastleRoaming(benchmark::State& state) {
    // With no raiders, the first half of FindTargets has nothing to do, but monsters that ask for
    // a target are still served.
    Strip& s = strip(false);
    for (int i = 0; i < 1200; ++i)
        s.Frame();
    long long allocations = 0;
    for (auto _ : state) {
        CountingAllocator::Start(CountingAllocator::Take::Unaligned);
        s.Frame();
        allocations += CountingAllocator::Stop();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    g_strip.reset();
}
BENCHMARK(BM_StripFrame_CastleRoaming);

}  // namespace
