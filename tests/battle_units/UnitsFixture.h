#pragma once
// A headless strip for the unit tests: a minimal battle that holds the units, answers the walk
// area and broadcasts, and records what its hook and shakes saw; fighter records whose stats the
// test sets; the object pool; and the shipped unit templates. Fixed step and seed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/QJBattleHooks.h"
#include "battle/QJBattleUnitHost.h"
#include "battle/QJCharacter.h"
#include "battle/QJObjectPool.h"
#include "engine/Component.h"
#include "engine/TestDriver.h"
#include "gamedata/QJGameData_CharacterMonster.h"
#include "tests/common/NeutralSlots.h"

// A fighter record with stats set by the test.
class TestRecord : public QJGameData_CharacterMonster {
public:
    struct Stats {
        eCharacterType type = eCharacterType::Raider;
        uint32_t id = 1;
        std::string prefab = "prefab/raiders/raider_allen";
        std::string projectile;
        double hp = 100.0;
        bool takesDamage = false;
        bool boss = false;
        double damage = 10.0;
        double critDamage = 20.0;
        float critProb = 0.0f;
        float attackDelay = 1.0f;
        float moveSpeed = 100.0f;
        float attackRange = 40.0f;
        float viewRange = 600.0f;
        float sizeRadius = 20.0f;
        float multiTarget = 1.0f;
        float scale = 1.0f;
        uint32_t costume = 1;
    };
    explicit TestRecord(const Stats& s);

    void InitializeCharacter(uint32_t, uint64_t) override {}
    std::string GetCharacterName() const override { return "test"; }
    std::string GetCharacterPrefabName() const override { return m_stats.prefab; }
    std::string GetProjectilePrefabName() const override { return m_stats.projectile; }
    uint32_t GetID() const override { return m_stats.id; }
    uint32_t GetFaceID() const override { return m_stats.id; }
    std::string GetCharacterID() const override { return "test"; }
    bool IsNoDamage() const override { return !m_stats.takesDamage; }
    float CurrentSkillDuration() const override { return m_fSkill; }
    void SetSkill(float f) { m_fSkill = f; }
    void SetMoveSpeedRaw(float f) { m_fMoveSpeed = f; }
    void SetAttackDelayRaw(float f) { m_fAttackDelay = f; }
    void SetAttackRangeRaw(float f) { m_fAttackRange = f; }
    void SetHP(double hp) { ForceSetHP_Current(ZBBigDouble(hp)); }
    void SetDefenceRaw(double d) { m_dDefence = d; }
    void SetHPStealRaw(double d) { m_dHPSteal = d; }
    const Stats& stats() const { return m_stats; }

protected:
    void setAttackStat_Level() override {}

private:
    Stats m_stats;
    float m_fSkill = 0.0f;
};

// The battle the units see.
class TestBattle : public engine::Component, public QJBattleUnitHost {
public:
    eBattleType type = eBattleType::Dungeon;
    eOnePunchMode onePunch = eOnePunchMode::None;
    cAreaBox area{-2000.0f, 2000.0f, -200.0f, 200.0f};
    std::vector<QJCharacter*> all, raiders, defenders, monsters;
    engine::Object* effects = nullptr;
    std::vector<std::string> hook;   // "Dead <name> by <name>"
    std::vector<size_t> hookQueued;  // queued machine messages when the hook ran
    int shakes = 0;
    int removed = 0;
    int sounds = 0;

    eBattleType BattleType() const override { return type; }
    eOnePunchMode GetCurrentOnePunchMode() override { return onePunch; }
    // A raid strip stands for the world raid battle itself.
    bool IsWorldRaidBattle() const override { return type == eBattleType::Raid; }
    const std::vector<QJCharacter*>& ListAllCharacters() const override { return all; }
    const std::vector<QJCharacter*>& ListRaiders() const override { return raiders; }
    const std::vector<QJCharacter*>& ListDefenders() const override { return defenders; }
    const std::vector<QJCharacter*>& ListMonsters() const override { return monsters; }
    float AreaMinY() const override { return area.bottom; }
    float AreaMaxY() const override { return area.top; }
    cAreaBox GetWanderAreaBoxCollider() override { return area; }
    bool GetWanderAreaBoxColliderCheck(engine::Vec3 p) override {
        return p.x >= area.left && p.x <= area.right && p.y >= area.bottom && p.y <= area.top;
    }
    engine::Vec3 ClipAreaBoxCollider(engine::Vec3 p) override;
    engine::Object* GetEffectsRoot() override { return effects; }
    engine::Object* GetSortLayerObject(int) override { return effects; }
    void OnCharacterInitialized(QJCharacter* unit) override;
    void RemoveMonster(QJCharacter* unit) override;
    void ZBSendMessageToAllCharacterSM(const ZBMessagePtr& msg) override;
    void ZBSendMessageToAllControllerSM(const ZBMessagePtr& msg) override;
    void ZBSendMessage(const ZBMessagePtr& msg) override;
    void StartEarthquake(float) override { ++shakes; }
    void PlayBattleSound(const engine::SoundAsset&) override { ++sounds; }

    // Spawns like the battle base: from the pool, listed, bound; set up now.
    QJCharacter* Spawn(QJGameData_Character* record, engine::Vec3 pos);
    // The target search of the battle base (raiders and melee defenders, then monsters).
    void FindTargets();
};

// One strip in its own world; make one per scenario (one at a time: the pool is a singleton).
class UnitStrip {
public:
    UnitStrip();
    ~UnitStrip();

    TestRecord* Record(const TestRecord::Stats& s);
    QJCharacter* Spawn(const TestRecord::Stats& s, engine::Vec3 pos);
    // One frame: the battle's search, then the world (units, skeletons, projectiles, effects).
    void Frame();
    void Frames(int n);
    float Time() const { return m_fTime; }
    TestBattle& Battle() { return *m_battle; }
    QJObjectPool& Pool() { return *m_pool; }
    engine::TestDriver& Driver() { return m_driver; }

    static TestRecord::Stats Raider(uint32_t id = 1);
    static TestRecord::Stats Monster(uint32_t id = 2001, double hp = 1000.0);

    // A strip alone: no shell above it.
    NeutralSlots<QJBattleHooks> m_noShell;
    engine::TestDriver m_driver;
    TestBattle* m_battle = nullptr;
    QJObjectPool* m_pool = nullptr;
    std::vector<std::unique_ptr<TestRecord>> m_records;
    float m_fTime = 0.0f;
    bool m_bSearch = true;
};
