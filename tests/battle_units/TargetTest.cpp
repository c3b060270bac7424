// Whom a unit picks, who is in reach, and the behaviour states' choices.
#include "UnitsFixture.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJCharacterView.h"
#include "battle/QJControllerSM.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {
// Places a few units at exact coordinates and checks whom FindTarget names, who counts as in reach
// and which state the behaviour machine goes to. OnAttackTargetFound gives a unit its target, and
// later searches by others take that into account, so the order of these calls is part of each
// case. Damage comes in two steps: OnPreDamage announces it and moves only the prediction,
// OnDamage takes the HP. Units that must keep their distance pass through Still, which stops a
// copy of the record.
TestRecord::Stats Still(TestRecord::Stats s) {
    s.moveSpeed = 0.0f;
    return s;
}
}  // namespace

TEST(Target, TheNearestChoiceSpreadsOverTheEnemiesInViewAndShunsTheDoomed) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* a = s.Spawn(UnitStrip::Raider(1), {0, 0, 0});
    QJCharacter* b = s.Spawn(UnitStrip::Raider(2), {0, 10, 0});
    // Both near and tie are 100 from a and about 100.5 from b, so distance cannot decide between
    // them, only the order in the list or who is already taken.
    QJCharacter* near = s.Spawn(Still(UnitStrip::Monster()), {100, 0, 0});
    QJCharacter* tie = s.Spawn(Still(UnitStrip::Monster()), {-100, 0, 0});
    QJCharacter* far = s.Spawn(Still(UnitStrip::Monster()), {300, 0, 0});
    // Equal distances: the earlier monster of the list.
    EXPECT_EQ(a->FindTarget(), near);
    a->GetControllerSM()->OnAttackTargetFound(near);
    // Taken by a: b goes for the other one at the same distance.
    EXPECT_EQ(b->FindTarget(), tie);
    b->GetControllerSM()->OnAttackTargetFound(tie);
    // Every enemy taken but one, farther: a third raider prefers the free one.
    QJCharacter* c = s.Spawn(UnitStrip::Raider(3), {0, -10, 0});
    // The free monster is about 300 away and the taken ones about 100.5, so being free outweighs
    // being near.
    EXPECT_EQ(c->FindTarget(), far);
    // A monster the hits on their way will kill is not preferred; as the only one in view it is
    // still the last resort.
    far->OnPreDamage(c->Messages().PreDamage(ZBBigDouble(5000.0)));
    // The 5000 announced exceed the monster's 1000 HP, so it counts as doomed although nothing has
    // hit it yet.
    EXPECT_TRUE(far->GetStatus()->IsPreDead());
    // All that is required is that c leaves the doomed one alone; whether it shares near or tie is
    // left open.
    EXPECT_NE(c->FindTarget(), far);
    // The prediction is corrected after 3 s when no hit came.
    s.Frames(200);
    // Two hundred frames are about 3.3 s, just past the limit.
    EXPECT_FALSE(far->GetStatus()->IsPreDead());
}

TEST(Target, NothingInViewAndTheCastlesMeleeDefendersNeverShare) {
    UnitStrip s;
    s.m_bSearch = false;
    TestRecord::Stats blind = UnitStrip::Raider();
    // With no view at all, even the monster 10 away goes unseen.
    blind.viewRange = 0.0f;
    QJCharacter* r = s.Spawn(blind, {0, 0, 0});
    s.Spawn(Still(UnitStrip::Monster()), {10, 0, 0});
    EXPECT_EQ(r->FindTarget(), nullptr);

    UnitStrip castle;
    castle.m_bSearch = false;
    castle.Battle().type = QJBattleUnitHost::eBattleType::Castle;
    TestRecord::Stats d = UnitStrip::Raider(1001);
    d.type = QJGameData_Character::eCharacterType::Defender;
    d.prefab = "prefab/defenders/defender_boo";
    QJCharacter* d1 = castle.Spawn(d, {0, 0, 0});
    QJCharacter* d2 = castle.Spawn(d, {0, 20, 0});
    QJCharacter* m = castle.Spawn(Still(UnitStrip::Monster()), {100, 0, 0});
    d1->GetControllerSM()->OnAttackTargetFound(d1->FindTarget());
    EXPECT_EQ(d1->GetControllerSM()->GetAttackTarget(), m);
    // The only monster belongs to d1, so d2 must come back with nothing instead of joining in.
    EXPECT_EQ(d2->FindTarget(), nullptr);
}

TEST(Target, ReachIsStrictAndATouchAtTheSumOfRadiiCounts) {
    UnitStrip s;
    s.m_bSearch = false;
    TestRecord::Stats r = UnitStrip::Raider();
    r.attackRange = 40.0f;
    r.multiTarget = 3.0f;
    QJCharacter* raider = s.Spawn(r, {0, 0, 0});
    QJCharacter* atReach = s.Spawn(Still(UnitStrip::Monster()), {80, 0, 0});  // 20 + 20 + 40
    QJCharacter* inside = s.Spawn(Still(UnitStrip::Monster()), {79.5f, 60, 0});
    // The distance is 80 and the reach is 80 as well; being equal is not enough.
    EXPECT_FALSE(raider->Check_IsInAttackRange(atReach, false));
    // For extra targets the reach grows by half of 40 to 100, and 80 lies within that.
    EXPECT_TRUE(raider->Check_IsInAttackRange(atReach, true));  // + half the range for extras
    QJCharacter* touching = s.Spawn(Still(UnitStrip::Monster()), {80, 40, 0});
    // Touching stands exactly 40 from the main target, the sum of two radii of 20, and inside
    // about 60. Both are within the raider's wider reach of 100, at about 89.4 and 99.6, so the
    // distance from the main target is what separates them.
    EXPECT_TRUE(raider->check_IsInMultiAttackRange(atReach, touching));
    EXPECT_FALSE(raider->check_IsInMultiAttackRange(atReach, inside));  // farther than 40 from it
}

TEST(Behaviour, ChangeStateToWaitGoesToEachControllersFirstState) {
    struct Case {
        QJGameData_Character::eCharacterType type;
        const char* prefab;
        const char* projectile;
        QJBattleUnitHost::eBattleType battle;
        const char* first;
    };
    using T = QJGameData_Character::eCharacterType;
    using B = QJBattleUnitHost::eBattleType;
    const Case cases[] = {
        {T::Monster, "prefab/monsters/monster_slime", "", B::Castle, "QJControllerSMS_Wander"},
        {T::Defender, "prefab/defenders/defender_pigko", "arrow", B::Castle, "QJControllerSMS_Defender"},
        {T::Pet, "prefab/pets/pet_chick", "", B::Dungeon, "QJControllerSMS_Wander_Pet"},
        {T::Raider, "prefab/raiders/raider_allen", "", B::Dungeon, "QJControllerSMS_Wait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        UnitStrip s;
        s.m_bSearch = false;
        s.Battle().type = c.battle;
        // Each case starts from a raider's record and replaces type, prefab and projectile, so
        // these and the battle's type are what lead to the expected state.
        TestRecord::Stats st = UnitStrip::Raider(c.type == T::Pet ? 3002 : 1);
        st.type = c.type;
        st.prefab = c.prefab;
        st.projectile = c.projectile;
        QJCharacter* u = s.Spawn(st, {0, 0, 0});
        u->GetControllerSM()->ZBSendMessage(
            std::make_shared<const ZBMessage>("StartMove", engine::Vec3{500, 0, 0}));
        // The goal is 500 away, so the unit is still on its way when it is told to wait.
        s.Frames(3);
        EXPECT_EQ(u->GetControllerSM()->GetCurrentStateName(), "QJControllerSMS_Move");
        u->GetControllerSM()->ZBSendMessage(std::make_shared<const ZBMessage>("ChangeStateToWait"));
        s.Frame();
        EXPECT_EQ(u->GetControllerSM()->GetCurrentStateName(), c.first);
    }
}

TEST(Behaviour, ABossStandsUntilHitAndAMonsterTurnsOnItsMeleeAttacker) {
    UnitStrip s;
    s.m_bSearch = false;
    TestRecord::Stats bs = UnitStrip::Monster(2006);
    bs.boss = true;
    bs.prefab = "prefab/monsters/monster_kingslime";
    QJCharacter* boss = s.Spawn(bs, {300, 0, 0});
    // Raider and other cannot walk, so a change in distance can only come from the boss.
    QJCharacter* raider = s.Spawn(Still(UnitStrip::Raider()), {0, 0, 0});
    QJCharacter* other = s.Spawn(Still(UnitStrip::Raider(2)), {0, 50, 0});
    s.Frames(5);
    // The boss has a target from here on, so its standing still below is not for want of one.
    boss->GetControllerSM()->OnAttackTargetFound(raider);
    s.Frames(2);
    const float x0 = boss->GetPosition().x;
    s.Frames(30);
    EXPECT_FLOAT_EQ(boss->GetPosition().x, x0);  // not hit yet: it waits
    boss->OnDamage(other->Messages().Damage(ZBBigDouble(1.0), false, false));
    s.Frames(30);
    // The raider stands to the left, so coming closer means a smaller x.
    EXPECT_LT(boss->GetPosition().x, x0 - 10.0f);  // hit once: it comes
    // The raider it chases is busy with something else, so the melee fighter who hit it draws it.
    QJCharacter* dummy = s.Spawn(Still(UnitStrip::Monster()), {-200, 0, 0});
    // Sets up the switch: the raider now aims at dummy and not at the boss that is chasing it.
    raider->GetControllerSM()->OnAttackTargetFound(dummy);
    boss->OnDamage(other->Messages().Damage(ZBBigDouble(1.0), false, false));
    s.Frame();
    EXPECT_EQ(boss->GetControllerSM()->GetAttackTarget(), other);
}

TEST(Behaviour, AShooterDefenderDropsATargetAboutToDieInsteadOfShooting) {
    UnitStrip s;
    s.m_bSearch = false;
    s.Battle().type = QJBattleUnitHost::eBattleType::Castle;
    TestRecord::Stats d = UnitStrip::Raider(1003);
    d.type = QJGameData_Character::eCharacterType::Defender;
    d.prefab = "prefab/defenders/defender_pigko";
    d.projectile = "arrow";
    // The target at 300 is well within 600, so distance cannot be the reason that no arrow leaves.
    d.attackRange = 600.0f;
    d.attackDelay = 0.2f;
    QJCharacter* archer = s.Spawn(d, {0, 0, 0});
    QJCharacter* m = s.Spawn(Still(UnitStrip::Monster()), {300, 0, 0});
    // Only announced: the HP stays at 1000 while the prediction falls far below zero.
    m->OnPreDamage(archer->Messages().PreDamage(ZBBigDouble(1e6)));
    s.Frames(30);
    EXPECT_EQ(m->GetGameData()->GetHP_Current().ToDouble(), 1000.0);
    EXPECT_EQ(s.Pool().FreeCount(s.Battle().effects, "arrow"), 0u);  // never shot
}

TEST(View, AMenuFigureIsTheOnlyChildWithoutThePigsClickArea) {
    UnitStrip s;
    engine::World& w = s.Driver().GetWorld();
    auto* view = w.CreateObject("Panel")->AddComponent<QJCharacterView>();
    view->SetCharacterImage("prefab/raiders/raider_allen", 2);
    // Lets the first figure settle before it is replaced, so that the count below shows whether
    // the old one was really removed.
    s.Driver().Step(1);
    view->SetCharacterImage("prefab/defenders/defender_pig", 1);
    s.Driver().Step(1);
    ASSERT_EQ(view->GetObject()->ChildCount(), 1u);
    engine::Object* figure = view->GetObject()->GetChild(0);
    EXPECT_EQ(figure->FindChild("PigClick"), nullptr);
    EXPECT_EQ(figure->Layer(), "UI");
    auto* skeleton = figure->GetComponentInChildren<engine::SkeletonAnimation>(true);
    ASSERT_NE(skeleton, nullptr);
    // The second argument picks the costume, here 1 after the first figure's 2, so nothing may
    // carry over.
    EXPECT_EQ(skeleton->State().Skin()->name, "cos_1");
    view->SetCharacterImage("prefab/raiders/nobody");
    s.Driver().Step(1);
    // A prefab that cannot be loaded leaves the panel empty; the previous figure does not stay.
    EXPECT_EQ(view->GetObject()->ChildCount(), 0u);
    EXPECT_TRUE(s.Driver().Log().Contains("LoadPrefab Failed : prefab/raiders/nobody"));
}

TEST(Target, NoOneKeepsOrTakesAMonsterThatIsDeadOrBackInThePool) {
    UnitStrip s;
    s.m_bSearch = false;
    s.Battle().type = QJBattleUnitHost::eBattleType::Castle;
    TestRecord::Stats d = UnitStrip::Raider(1003);
    d.type = QJGameData_Character::eCharacterType::Defender;
    d.prefab = "prefab/defenders/defender_pigko";
    d.projectile = "arrow";
    QJCharacter* archer = s.Spawn(d, {0, 0, 0});
    QJCharacter* gone = s.Spawn(Still(UnitStrip::Monster()), {300, 0, 0});
    // Killed by a shot that was never announced: its prediction still stands above zero.
    gone->OnDamage(archer->Messages().Damage(ZBBigDouble(1e6), false, false));
    // These two fix the premise: dead, yet not predicted dead. A search that looked at the
    // prediction alone would still pick this monster.
    ASSERT_FALSE(gone->GetStatus()->IsAlive());
    ASSERT_FALSE(gone->GetStatus()->IsPreDead());
    // Asked many times, so that an answer that varies between calls would show itself.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(archer->FindTarget(), nullptr);
    // A target taken before it went back to the pool is dropped even without its "Dead".
    archer->GetControllerSM()->OnAttackTargetFound(gone);
    s.Battle().RemoveMonster(gone);
    EXPECT_EQ(archer->GetControllerSM()->GetAttackTarget(), nullptr);
    QJCharacter* next = s.Spawn(Still(UnitStrip::Monster()), {300, 0, 0});
    EXPECT_EQ(next, gone);  // the same object, a new fighter: still not the old target
    // The old choice must not come alive again with the object it pointed to, although the address
    // is the same.
    EXPECT_EQ(archer->GetControllerSM()->GetAttackTarget(), nullptr);
    // The new fighter is still a fair target; the archer takes it by a search of its own within
    // these frames.
    s.Frames(3);
    EXPECT_EQ(archer->GetControllerSM()->GetAttackTarget(), next);
}
