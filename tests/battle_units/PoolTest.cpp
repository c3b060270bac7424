// The object pool, projectiles and the faults a reused or damaged unit must not carry.
#include <cmath>
#include <limits>

#include "UnitsFixture.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJEffect_Hit.h"
#include "battle/QJInGameUI_DamageText.h"
#include "battle/QJInGameUI_HPGauge.h"
#include "battle/QJProjectile.h"
#include "battle/QJProjectile_LightningBolt.h"
#include "battle/QJProjectile_Sprite.h"
#include "engine/TypeInfo.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {
// Fires shots and takes units, flashes, gauges and texts from the object pool, mostly to show that
// a returned object comes back clean. A shot leaves through makeProjectile after MakeNewDamage has
// set the shooter's damage, lives under the battle's effects root and goes back to the pool, where
// FreeCount finds it by that root and its kind. Comparing pointers before and after a return tells
// reuse from a new copy, and the log shows the failures that leave no other trace.
double HP(QJCharacter* c) { return c->GetGameData()->GetHP_Current().ToDouble(); }

// The reach of 2000 exceeds each distance used here, so range never decides whether a shot
// arrives. The projectile's name is also the kind under which the pool counts the shot once it is
// free.
QJCharacter* Shooter(UnitStrip& s, const char* projectile, engine::Vec3 at) {
    TestRecord::Stats r = UnitStrip::Raider(2);
    r.prefab = "prefab/raiders/raider_rina";
    r.projectile = projectile;
    r.attackRange = 2000.0f;
    return s.Spawn(r, at);
}

// The shot in flight (or flashing) under the strip's effects root.
QJProjectile* LiveShot(UnitStrip& s) {
    // Returned shots can still hang under this root, so IsEnabled picks out the one in use. The
    // first match wins, which makes the answer clear only while a single shot is out.
    for (engine::Object* o : s.Battle().effects->Children())
        if (auto* p = o->GetComponent<QJProjectile>(); p && p->IsEnabled()) return p;
    return nullptr;
}
}  // namespace

TEST(Projectiles, EachKindReachesAMovingTargetAndDeliversOnce) {
    // A new strip for each kind starts the HP at 1000 and the pool's counts at zero, so the exact
    // numbers below hold for each.
    for (const char* kind : {"arrow", "fireball", "spirit", "holylight"}) {
        SCOPED_TRACE(kind);
        UnitStrip s;
        s.m_bSearch = false;
        QJCharacter* shooter = Shooter(s, kind, {0, 0, 0});
        QJCharacter* target = s.Spawn(UnitStrip::Monster(), {300, 0, 0});
        // The target walks away up the strip while the shot flies.
        auto move = std::make_shared<const ZBMessage>("StartMove", engine::Vec3{400, 150, 0});
        target->GetControllerSM()->ZBSendMessage(move);
        // The move is only queued, so a few frames must pass before the target is walking when the
        // shot leaves.
        s.Frames(3);
        shooter->GetStatus()->MakeNewDamage();
        // Read before the shot, so that the total loss can be compared with exactly this amount.
        const double damage = shooter->GetStatus()->GetCurrentAttackDamage().ToDouble();
        double last = HP(target);
        shooter->makeProjectile(target, 1.0f, 0.0f);
        int drops = HP(target) < last ? 1 : 0;  // a bolt strikes at once
        last = HP(target);
        for (int i = 0; i < 300; ++i) {
            s.Frame();
            // Counts the frames in which HP fell. A second delivery in a later frame makes it 2,
            // while one in the same frame escapes this count and is caught by the check of the
            // total loss.
            if (HP(target) < last) ++drops;
            last = HP(target);
        }
        EXPECT_EQ(drops, 1);
        EXPECT_NEAR(1000.0 - HP(target), damage, 1e-9);
        // The one shot made must be free again; 0 would mean that it never came back.
        EXPECT_EQ(s.Pool().FreeCount(s.Battle().effects, kind), 1u);
        EXPECT_EQ(s.Driver().Log().Errors(), std::vector<std::string>{});
    }
}

TEST(Projectiles, ExtraShotsLeaveLaterAsSubDamage) {
    UnitStrip s;
    s.m_bSearch = false;
    TestRecord::Stats r = UnitStrip::Raider(2);
    r.prefab = "prefab/raiders/raider_rina";
    r.projectile = "arrow";
    // Three targets in all, the main one and two more, hence three free arrows at the end.
    r.multiTarget = 3.0f;
    QJCharacter* shooter = s.Spawn(r, {0, 0, 0});
    TestRecord::Stats ms = UnitStrip::Monster();
    // Standing still keeps a and b at 60 from the main target until the extra shots are aimed.
    ms.moveSpeed = 0.0f;
    QJCharacter* main = s.Spawn(ms, {200, 0, 0});
    QJCharacter* a = s.Spawn(ms, {200, 60, 0});
    QJCharacter* b = s.Spawn(ms, {200, -60, 0});
    shooter->GetStatus()->MakeNewDamage();
    shooter->makeProjectile(main, 1.0f, 0.0f);
    // Takes the main target only to find the others around it; the shot at the main target itself
    // comes from the call above.
    shooter->makeMultiProjectile(main);
    // Has to cover the later start of the extra shots as well as their flight, or the count of
    // free arrows falls short.
    s.Frames(120);
    EXPECT_LT(HP(main), 1000.0);
    EXPECT_LT(HP(a), 1000.0);
    EXPECT_LT(HP(b), 1000.0);
    EXPECT_EQ(s.Pool().FreeCount(s.Battle().effects, "arrow"), 3u);
}

TEST(Projectiles, TheLightningBoltsPointsStayWithinItsBounds) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* shooter = Shooter(s, "holylight", {0, 0, 0});
    QJCharacter* target = s.Spawn(UnitStrip::Monster(), {250, 40, 0});
    for (int shot = 0; shot < 20; ++shot) {
        shooter->GetStatus()->MakeNewDamage();
        shooter->makeProjectile(target, 1.0f, 0.0f);
        // LiveShot gives the base type, so the cast both opens up the lines and proves that this
        // kind is a lightning bolt.
        auto* bolt = dynamic_cast<QJProjectile_LightningBolt*>(LiveShot(s));
        ASSERT_NE(bolt, nullptr);
        // The shipped bolt has a start bump: 2 points, the bump, then five halvings.
        EXPECT_EQ(bolt->Line(0).m_ListPoints.size(), 65u);
        // The first and last points are the bolt's ends and span the box. The count above follows
        // from the halvings: three points bound two segments, five halvings make 2 * 32 = 64 of
        // them, and 64 segments need 65 points.
        const engine::Vec3 a = bolt->Line(0).m_ListPoints.front();
        const engine::Vec3 e = bolt->Line(0).m_ListPoints.back();
        // Measured in the plane only. Ends 250 by 40 apart give about 253, and so a margin of
        // about 88.6 + 16 + 52 = 157.
        const float length = std::hypot(e.x - a.x, e.y - a.y);
        // Every point of every line within the bolt's box, widened by the jags, the bump and the forks.
        const float margin = 0.35f * length + 16.0f + 40.0f * 1.3f;
        for (int i = 0; i < QJProjectile_LightningBolt::kLines; ++i) {
            for (const engine::Vec3& p : bolt->Line(i).m_ListPoints) {
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                EXPECT_GE(p.x, std::min(a.x, e.x) - margin);
                EXPECT_LE(p.x, std::max(a.x, e.x) + margin);
                EXPECT_GE(p.y, std::min(a.y, e.y) - margin);
                EXPECT_LE(p.y, std::max(a.y, e.y) + margin);
            }
        }
        // Gives the bolt time to fade and go back, so that the next LiveShot finds the new shot
        // and not this one.
        s.Frames(30);
    }
}

TEST(Pool, AShotReturnedAfterClearAllGoesBackSwitchedOff) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* shooter = Shooter(s, "arrow", {0, 0, 0});
    // Far enough away that the arrow is still in the air after five frames, when the pool is
    // cleared.
    QJCharacter* target = s.Spawn(UnitStrip::Monster(), {500, 0, 0});
    shooter->GetStatus()->MakeNewDamage();
    shooter->makeProjectile(target, 1.0f, 0.0f);
    // Kept across ClearAll and read again afterwards, so ClearAll must not destroy a shot that is
    // still out.
    QJProjectile* shot = LiveShot(s);
    s.Frames(5);
    s.Pool().ClearAll();  // a restart while the arrow flies
    s.Frames(120);
    // Both the component and its object must be off: LiveShot looks at the first, and the object's
    // own switch decides whether anything of it is still active.
    EXPECT_FALSE(shot->IsEnabled());
    EXPECT_FALSE(shot->GetObject()->ActiveSelf());
    EXPECT_EQ(s.Pool().FreeCount(s.Battle().effects, "arrow"), 1u);
    // ... and serves the next shot instead of a new copy.
    shooter->makeProjectile(target, 1.0f, 0.0f);
    // The same pointer proves that the returned arrow was found again although the pool had been
    // cleared while it was away.
    EXPECT_EQ(LiveShot(s), shot);
    EXPECT_EQ(s.Driver().Log().Errors(), std::vector<std::string>{});
}

TEST(Pool, FlashesAreReusedPerParentAndFromThePoolsOwnListAfterClearAll) {
    UnitStrip s;
    engine::World& w = s.Driver().GetWorld();
    engine::Object* a = w.CreateObject("A");
    engine::Object* b = w.CreateObject("B");
    QJEffect_Hit* first = s.Pool().GetHitEffect(a);
    s.Pool().ReturnUsedHitEffect(first);
    EXPECT_FALSE(first->GetObject()->ActiveSelf());
    EXPECT_NE(s.Pool().GetHitEffect(b), first);  // B makes its own while A keeps its free one
    // A's free flash was not lent to B, so A gets its own back.
    EXPECT_EQ(s.Pool().GetHitEffect(a), first);
    s.Pool().ReturnUsedHitEffect(first);
    // Takes the free flash off A's list, so that a parent the pool has not served before can have
    // it.
    s.Pool().ClearAll();
    // Stands for what an earlier use leaves behind; taking the flash again has to put the scale
    // back to 1.
    first->GetObject()->GetTransform().localScale = {3, 3, 3};
    engine::Object* c = w.CreateObject("C");
    QJEffect_Hit* moved = s.Pool().GetHitEffect(c);
    EXPECT_EQ(moved, first);
    // The flash last hung under A, so it has to be moved to the parent that asks for it.
    EXPECT_EQ(moved->GetObject()->Parent(), c);
    EXPECT_EQ(moved->GetObject()->GetTransform().localScale.x, 1.0f);
    EXPECT_TRUE(moved->GetObject()->ActiveSelf());
    // A fighter model that does not exist: an error and none.
    EXPECT_EQ(s.Pool().GetCharacter("prefab/raiders/nobody"), nullptr);
    EXPECT_TRUE(s.Driver().Log().Contains("LoadPrefab Failed : prefab/raiders/nobody"));
}

// The scene names the pool's templates by these fields; a gauge and a damage text come from them.
TEST(Pool, ItsTemplatesAreTheScenesNamedFields) {
    const engine::TypeInfo* type = engine::ComponentTypes::Find("QJObjectPool");
    ASSERT_NE(type, nullptr);
    // Looks the fields up by their bound names, so a template that is renamed or left unbound
    // fails here although the code still compiles.
    for (const char* field : {"m_HitEffect", "m_SmokeEffect", "m_HPGauge", "m_DamageText"})
        EXPECT_NE(type->bindings->FindField(field), nullptr) << field;
    UnitStrip s;
    // The templates are prefab paths and must be set before the first gauge or text is asked for.
    s.Pool().m_HPGauge = "prefab/battle/HPGauge";
    s.Pool().m_DamageText = "prefab/battle/DamageText";
    engine::Object* parent = s.Driver().GetWorld().CreateObject("Holder");
    EXPECT_NE(s.Pool().GetHPGauge(parent), nullptr);
    EXPECT_NE(s.Pool().GetDamageText(parent), nullptr);
    EXPECT_FALSE(s.Driver().Log().Contains("LoadPrefab Failed"));
}

TEST(Pool, AUnitTakenAgainCarriesNothingOfItsPreviousLife) {
    UnitStrip s;
    s.m_bSearch = false;
    TestRecord::Stats ms = UnitStrip::Monster();
    QJCharacter* old = s.Spawn(ms, {0, 0, 0});
    QJCharacter* raider = s.Spawn(UnitStrip::Raider(), {-60, 0, 0});
    // A full life: a target, a hurt red face, a hop, half-faded, a flight under way, and a
    // message still queued.
    old->GetControllerSM()->OnAttackTargetFound(raider);
    // Lets the attack on the raider get under way before the next traces are added.
    s.Frames(20);
    old->OnDamage(raider->Messages().Damage(ZBBigDouble(1.0), false, false));
    old->DoJump_Now();
    old->SetAlpha(0.3f);
    auto fly = std::make_shared<ZBMessage>("StartFly", engine::Vec3{300, 0, 0});
    old->GetControllerSM()->ZBSendMessage(fly);
    s.Frames(8);
    // No frame follows before the removal, so this message is still in the queue when the
    // monster's life ends.
    old->GetControllerSM()->ZBSendMessage(std::make_shared<const ZBMessage>("ChangeStateToWait"));
    // The object's address will be the same in both lives, so the serial is what tells them apart.
    const uint32_t life = old->LifeSerial();
    s.Battle().RemoveMonster(old);
    QJCharacter* again = s.Spawn(ms, {100, 0, 0});
    ASSERT_EQ(again, old);  // the same pooled object
    EXPECT_NE(again->LifeSerial(), life);
    EXPECT_EQ(again->GetControllerSM()->GetAttackTarget(), nullptr);
    EXPECT_EQ(again->GetControllerSM()->QueuedMessageCount(), 0u);
    EXPECT_EQ(again->GetCharacterSM()->QueuedMessageCount(), 0u);
    // Neither the broken-off flight nor the waiting order may decide the state; a new monster
    // starts by wandering.
    EXPECT_EQ(again->GetControllerSM()->GetCurrentStateName(), "QJControllerSMS_Wander");
    EXPECT_TRUE(again->CanFight());
    EXPECT_EQ(again->JumpTime(), 0.0f);
    EXPECT_EQ(again->HeightOnlyCharacter(), 0.0f);
    EXPECT_EQ(again->GetCurrentScale(), 1.0f);
    EXPECT_FLOAT_EQ(again->GetStatus()->CurrentAttackDelay(), 1.0f);
    // The damage and the fade to 0.3 both change how the figure is drawn, so full colour and full
    // alpha show that both were undone.
    const engine::Color tint = again->GetSpineAnimation()->State().tint;
    EXPECT_EQ(tint.r, 1.0f);
    EXPECT_EQ(tint.g, 1.0f);
    EXPECT_EQ(tint.a, 1.0f);
    // A flight or message left over would act only once frames run, so the new life is checked
    // again after some of them.
    s.Frames(30);
    EXPECT_NEAR(again->GetPosition().y, 0.0f, 100.0f);
    EXPECT_TRUE(again->CanFight());
}

TEST(DamagedTable, BadSpeedRangeOrSwingNeverMovesAUnitToNaNOrHangsAFrame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float speed, range, delay;
    };
    // Each case spoils one value and keeps a usable 100, 40 or 1 for the others, so a failure
    // points to the value it names.
    const Case cases[] = {{"NaN speed", nan, 40, 1},       {"negative speed", -80, 40, 1},
                          {"infinite speed", inf, 40, 1},  {"NaN range", 100, nan, 1},
                          {"negative range", 100, -50, 1}, {"NaN swing", 100, 40, nan},
                          {"negative swing", 100, 40, -1}, {"zero swing", 100, 40, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitStrip s;
        TestRecord::Stats r = UnitStrip::Raider();
        QJCharacter* raider = s.Spawn(r, {0, 0, 0});
        auto* record = static_cast<TestRecord*>(raider->GetGameData());
        record->SetMoveSpeedRaw(c.speed);
        record->SetAttackRangeRaw(c.range);
        record->SetAttackDelayRaw(c.delay);
        // The raider was spawned on good values, so its first setup has to be taken down before
        // InitCharacter can run on the spoiled ones.
        raider->OnDestroyCharacter();
        raider->InitCharacter();  // set up again on the damaged values
        QJCharacter* monster = s.Spawn(UnitStrip::Monster(), {200, 30, 0});
        for (int i = 0; i < 300; ++i) {
            s.Frame();
            for (QJCharacter* u : {raider, monster}) {
                const engine::Vec3 p = u->GetPosition();
                // Checked after each frame and for both units, because a NaN could also reach the
                // monster through its dealings with the raider.
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << u->GetObject()->Name();
            }
        }
        // At most one swing per frame, and the bad values are reported.
        EXPECT_GE(HP(monster), 1000.0 - 300 * 11.0);
        // Only the negative range may pass without a report. A NaN range does not slip through,
        // since NaN < 0 is false and the log must then hold the message.
        EXPECT_TRUE(s.Driver().Log().Contains("bad fighter values") || c.range < 0.0f);
    }
}

TEST(Pool, AShotAtAFighterWhoseObjectLivesAgainHitsNobody) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* shooter = Shooter(s, "arrow", {0, 0, 0});
    TestRecord::Stats ms = UnitStrip::Monster();
    // Keeps the monster where the arrow is heading, so that a miss cannot come from the target
    // having walked off.
    ms.moveSpeed = 0.0f;
    QJCharacter* first = s.Spawn(ms, {500, 0, 0});
    shooter->GetStatus()->MakeNewDamage();
    shooter->makeProjectile(first, 1.0f, 0.0f);
    s.Frames(5);
    // The monster is taken off and its pooled object comes back as a new monster on the same spot.
    s.Battle().RemoveMonster(first);
    // Object and place are the same as before and only the life is new, so a shot that went by
    // pointer or position alone would hit this monster.
    QJCharacter* second = s.Spawn(ms, {500, 0, 0});
    ASSERT_EQ(second, first);
    s.Frames(120);
    EXPECT_EQ(HP(second), 1000.0);
    // Having lost its target, the arrow must still end its flight and go back.
    EXPECT_EQ(s.Pool().FreeCount(s.Battle().effects, "arrow"), 1u);
}

TEST(Pool, AUnitStartedWithoutBattleOrRecordReportsAndGoes) {
    UnitStrip s;
    engine::World& w = s.Driver().GetWorld();
    // Made straight from the prefab and not through Spawn, so nothing has given the unit a battle
    // or a record.
    engine::Object* o = w.Instantiate("prefab/raiders/raider_allen");
    ASSERT_NE(o, nullptr);
    // The raw pointer dangles once the unit has removed itself; the handle can still be asked
    // whether the object lives.
    const engine::Handle<engine::Object> alive(o);
    s.Driver().Step(2);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(s.Driver().Log().Contains("raider_allen Character :  m_ownerBattle = null"));
}

TEST(Pool, ASecondPoolInTheSceneRemovesItself) {
    UnitStrip s;
    engine::World& w = s.Driver().GetWorld();
    engine::Object* second = w.CreateObject("Pool2");
    // The strip already has its pool, so this one comes second.
    second->AddComponent<QJObjectPool>();
    const engine::Handle<engine::Object> alive(second);
    s.Driver().Step(1);
    EXPECT_FALSE(alive);
    // The newcomer must not have put itself in the first pool's place before it went.
    EXPECT_EQ(QJObjectPool::Instance(), &s.Pool());
}

TEST(Pool, AWarmedMonsterStartsInsideTheDungeonsAreaAndFindsItsWalk) {
    UnitStrip s;
    // The dungeon's area lies right of and below the strip's origin, as in the game.
    s.Battle().area = {120.0f, 380.0f, -155.0f, -45.0f};
    TestRecord* record = s.Record(UnitStrip::Monster());
    s.Pool().PrewarmCharacters(&s.Battle(), record, s.Battle().effects, 3);
    EXPECT_FALSE(s.Driver().Log().Contains("find next positino failed"))
        << "a warmed unit walks from inside the area";
    // A spawn from the warmed ones walks off from where it is put.
    QJCharacter* m = s.Spawn(UnitStrip::Monster(), {300.0f, -100.0f, 0.0f});
    s.Frames(5);
    EXPECT_FALSE(s.Driver().Log().Contains("find next positino failed"));
    // Sixty either way of -100 is -160 to -40, the height of the area with 5 to spare at each end.
    EXPECT_NEAR(m->GetPosition().y, -100.0f, 60.0f);
}

// A pooled pet's behaviour machine asks its battle again for its first state: a pet taken again
// while the dungeon runs in one-punch mode waits instead of wandering.
TEST(Pool, APetTakenAgainInOnePunchModeWaits) {
    UnitStrip s;
    s.m_bSearch = false;
    TestRecord::Stats pet = UnitStrip::Raider(3001);
    pet.type = QJGameData_Character::eCharacterType::Pet;
    pet.prefab = "prefab/pets/pet_piglet";
    QJCharacter* first = s.Spawn(pet, {0, 0, 0});
    EXPECT_EQ(first->GetControllerSM()->GetCurrentStateName(), "QJControllerSMS_Wander_Pet");
    s.Frames(5);
    // Ends the life by hand, in order: the unit is taken down, leaves the battle's list and goes
    // to the pool. Left in the list, it would still count as a fighter while lying in the pool.
    first->OnDestroyCharacter();
    std::erase(s.Battle().all, first);
    QJObjectPool::Instance()->ReturnUsedCharacter(first);
    s.Frames(2);

    // Changed while the pet lies in the pool, so a first state remembered from its earlier life
    // would still be Wander_Pet.
    s.Battle().onePunch = QJBattleUnitHost::eOnePunchMode::OnePunch;
    QJCharacter* again = s.Spawn(pet, {0, 0, 0});
    ASSERT_EQ(again, first);  // the same pooled object
    EXPECT_EQ(again->GetControllerSM()->GetCurrentStateName(), "QJControllerSMS_Wait");
}
