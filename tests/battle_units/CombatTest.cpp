// Rolls, extra targets, deaths and retargeting, on a fixed step and seed.
#include <cmath>
#include <map>

#include "UnitsFixture.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"

namespace {
// Reads the HP booked when a hit lands, not the GetPreHP figure, which already drops when a swing
// starts.
double HP(QJCharacter* c) { return c->GetGameData()->GetHP_Current().ToDouble(); }
}  // namespace

// The chance is a percentage, and 150 must behave as a certain critical. For 25, the spread of the
// rate over 4000 rolls is about 0.007, so the band from 0.22 to 0.28 leaves room for chance but
// not for a wrong formula.
TEST(Combat, CriticalChanceAndTheDamageRollOverASeededRun) {
    struct Case {
        float prob;
        double lowRate, highRate;
    };
    for (const Case& c : {Case{0.0f, 0.0, 0.0}, Case{25.0f, 0.22, 0.28}, Case{150.0f, 1.0, 1.0}}) {
        SCOPED_TRACE(c.prob);
        UnitStrip s;
        TestRecord::Stats r = UnitStrip::Raider();
        r.critProb = c.prob;
        QJCharacter* raider = s.Spawn(r, {});
        QJCharacterStatus* st = raider->GetStatus();
        int crits = 0;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            st->MakeNewDamage();
            const double d = st->GetCurrentAttackDamage().ToDouble();
            // A normal roll lies between 9 and 11 and a critical one between 18 and 22. The ranges
            // do not meet, so a critical flag that disagrees with the damage fails here.
            const double base = st->IsCurrentAttackCritical() ? 20.0 : 10.0;
            ASSERT_GE(d, base * 0.9 - 1e-6);
            ASSERT_LE(d, base * 1.1 + 1e-6);
            crits += st->IsCurrentAttackCritical();
        }
        const double rate = static_cast<double>(crits) / n;
        EXPECT_GE(rate, c.lowRate);
        EXPECT_LE(rate, c.highRate);
    }
}

// Each run builds its own strip inside the lambda, so the first is gone before the second starts
// and nothing carries over between them. HP is logged after every frame and compared exactly,
// which catches a hit that lands one frame off even if the final HP agrees.
TEST(Combat, SameSeedSameFight) {
    auto run = [] {
        UnitStrip s;
        TestRecord::Stats r = UnitStrip::Raider();
        r.attackDelay = 0.3f;
        r.critProb = 30.0f;
        s.Spawn(r, {0, 0, 0});
        QJCharacter* m = s.Spawn(UnitStrip::Monster(2001, 500.0), {80, 10, 0});
        std::vector<double> log;
        for (int i = 0; i < 600; ++i) {
            s.Frame();
            log.push_back(HP(m));
        }
        return log;
    };
    EXPECT_EQ(run(), run());
}

TEST(Combat, ExtraTargetsTakeTheirShareOfAStrike) {
    // A melee strike with multi-target m hits the main target and ceil(m) - 1 of the enemies that
    // touch it; the k-th extra takes 1, or m - k for the last, broken share.
    struct Case {
        float m;
        int extrasHit;
        double lastShare;
    };
    // With 1.5, ceil gives 2, so one extra is hit and takes 1.5 - 1 = 0.5 of the strike. With 12
    // there would be room for 11 extras, but only three touch the main target, and each takes a
    // full share.
    for (const Case& c : {Case{1.0f, 0, 0.0}, Case{1.5f, 1, 0.5}, Case{12.0f, 3, 1.0}}) {
        SCOPED_TRACE(c.m);
        UnitStrip s;
        s.m_bSearch = false;
        TestRecord::Stats r = UnitStrip::Raider();
        r.multiTarget = c.m;
        r.attackRange = 40.0f;
        QJCharacter* raider = s.Spawn(r, {0, 0, 0});
        TestRecord::Stats ms = UnitStrip::Monster();
        ms.moveSpeed = 0.0f;
        QJCharacter* main = s.Spawn(ms, {60, 0, 0});
        std::vector<QJCharacter*> extras = {s.Spawn(ms, {70, 30, 0}), s.Spawn(ms, {75, -30, 0}),
                                            s.Spawn(ms, {95, 0, 0})};
        // A monster out of touch of the main target is never an extra one.
        QJCharacter* far = s.Spawn(ms, {60, 150, 0});
        // The search is off, so the target is handed over here; this fixes which monster is the
        // main one and which are extras.
        raider->GetControllerSM()->OnAttackTargetFound(main);
        // Stops on the frame the main target first loses HP, so the losses read below come from a
        // single strike. The frame limit turns a strike that never comes into a failure instead of
        // a hang.
        for (int i = 0; i < 150 && HP(main) == 1000.0; ++i)
            s.Frame();
        ASSERT_LT(HP(main), 1000.0);
        int hit = 0;
        // Starts above any share a normal strike can show (1.1 at most), so the first extra hit
        // replaces it. The smallest loss is the one that reveals the broken share.
        double smallest = 2.0;
        for (QJCharacter* e : extras) {
            if (HP(e) < 1000.0) {
                ++hit;
                smallest = std::min(smallest, (1000.0 - HP(e)) / 10.0);
            }
        }
        EXPECT_EQ(hit, c.extrasHit);
        if (c.extrasHit > 0) {
            // The share is measured against the base damage of 10, so it carries the strike's 10 %
            // roll: for 0.5 it may read 0.45 to 0.55.
            EXPECT_GE(smallest, c.lastShare * 0.9 - 1e-6);
            EXPECT_LE(smallest, c.lastShare * 1.1 + 1e-6);
        }
        EXPECT_EQ(HP(far), 1000.0);
    }
}

TEST(Combat, ADeathIsBroadcastToEveryMachineBeforeTheHookAndTheKillerRetargets) {
    UnitStrip s;
    TestRecord::Stats r = UnitStrip::Raider();
    r.attackDelay = 0.5f;
    // Even the lowest roll, 90, is more than the weak monster's 50 HP, so the first strike kills.
    r.damage = 100.0;
    QJCharacter* raider = s.Spawn(r, {0, 0, 0});
    TestRecord::Stats ms = UnitStrip::Monster(2001, 50.0);
    QJCharacter* weak = s.Spawn(ms, {60, 0, 0});
    ms.hp = 1000.0;
    ms.moveSpeed = 0.0f;
    QJCharacter* next = s.Spawn(ms, {160, 0, 0});
    // Ends on the frame the death reaches the hook, so the checks below see the units before they
    // have handled the queued message.
    for (int i = 0; i < 120 && s.Battle().hook.empty(); ++i)
        s.Frame();
    ASSERT_EQ(s.Battle().hook.size(), 1u);
    EXPECT_EQ(s.Battle().hook[0], "Dead " + weak->GetObject()->Name() + " by " + raider->GetObject()->Name());
    // Every unit's body machine had the "Dead" queued when the hook saw it.
    EXPECT_GE(s.Battle().hookQueued[0], s.Battle().all.size());
    EXPECT_FALSE(weak->CanFight());
    // Taken before the next frame, when the body machine enters its death state, so that the throw
    // can be measured from here.
    const float x0 = weak->GetPosition().x;
    s.Frame();
    EXPECT_EQ(weak->GetCharacterSM()->GetCurrentStateName(), "QJCharacterSMS_Death");
    EXPECT_EQ(weak->GetControllerSM()->GetCurrentStateName(), "QJControllerSMS_Dead");
    // The killer drops the dead target and the next search hands it the living one.
    for (int i = 0; i < 5; ++i)
        s.Frame();
    EXPECT_EQ(raider->GetControllerSM()->GetAttackTarget(), next);
    // The body is thrown away from its killer (who stands to its left), fades and is removed.
    s.Frames(10);
    EXPECT_GT(weak->GetPosition().x, x0);
    s.Frames(90);
    EXPECT_EQ(s.Battle().removed, 1);
    // The unit can still be asked after its removal because it went back to the pool's free list,
    // as the next check confirms.
    EXPECT_FALSE(weak->Initialized());
    EXPECT_EQ(s.Pool().FreeCharacterCount("prefab/monsters/monster_slime"), 1u);
}

// A boss flinches on every hit (a raid show's many times a second): its flinches log nothing, no
// error for the server's client log and no trace line that would allocate per hit.
TEST(Combat, ABossHitAnimationLeavesNoLogLine) {
    UnitStrip s;
    s.m_bSearch = false;
    TestRecord::Stats ms = UnitStrip::Monster(2006, 1000.0);
    ms.boss = true;
    ms.moveSpeed = 0.0f;
    ms.prefab = "prefab/monsters/monster_kingslime";
    QJCharacter* boss = s.Spawn(ms, {0, 0, 0});
    QJCharacter* raider = s.Spawn(UnitStrip::Raider(), {-300, 0, 0});
    for (int hits = 0; hits < 3; ++hits) {
        boss->OnDamage(raider->Messages().Damage(ZBBigDouble(1.0), false, false));
        // Half a second passes between hits; hits landing in the same frame would share one
        // flinch.
        s.Frames(30);
    }
    // Shows that the hits did land; without this the empty log would prove nothing.
    EXPECT_LT(HP(boss), 1000.0);
    EXPECT_FALSE(s.Driver().Log().Contains(boss->GetObject()->Name() + " : hit"));
    EXPECT_EQ(s.Driver().Log().Errors(), std::vector<std::string>{});
}

namespace {
// Overrides only the game mode, so a case can choose it without a real shell; the other hooks keep
// the base class's behaviour.
class ModeSeam : public QJBattleHooks {
public:
    explicit ModeSeam(eGameMode m) : mode(m) {}
    eGameMode GameMode() override { return mode; }
    eGameMode mode;
};
}  // namespace

// The kill needs three things at once: battle mode, one-punch on and a defender as attacker. The
// first case has them all and takes 1000 HP to 0; each other case breaks one of them and books the
// plain 10, leaving 990.
TEST(Combat, InTheDungeonsOnePunchRunOnlyADefendersHitKills) {
    using Mode = eGameMode;
    using Punch = QJBattleUnitHost::eOnePunchMode;
    using T = QJGameData_Character::eCharacterType;
    struct Case {
        Mode mode;
        Punch punch;
        T attacker;
        double hpAfter;
    };
    const Case cases[] = {
        {Mode::Battle, Punch::OnePunch, T::Defender, 0.0},
        {Mode::Battle, Punch::OnePunch, T::Raider, 990.0},
        {Mode::Battle, Punch::OnePunch, T::Monster, 990.0},
        {Mode::Battle, Punch::None, T::Defender, 990.0},
        {Mode::OfflineCalcMode, Punch::OnePunch, T::Defender, 990.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "mode " << static_cast<int>(c.mode) << " punch " << static_cast<int>(c.punch)
                     << " attacker " << static_cast<int>(c.attacker));
        // Declared outside the inner block so that it outlives the strip: the hooks still point to
        // it while the strip is torn down, and are cleared only afterwards.
        ModeSeam seam(c.mode);
        {
            UnitStrip s;
            QJBattleHooks::Install(&seam);  // over the strip's neutral shell
            s.m_bSearch = false;
            s.Battle().onePunch = c.punch;
            QJBattleUnitHost::SetDungeon(&s.Battle());
            TestRecord::Stats a = UnitStrip::Raider(7);
            a.type = c.attacker;
            if (c.attacker == T::Defender) a.prefab = "prefab/defenders/defender_pigko";
            if (c.attacker == T::Monster) a = UnitStrip::Monster(2002, 1000.0);
            QJCharacter* attacker = s.Spawn(a, {-300, 0, 0});
            TestRecord::Stats v = UnitStrip::Monster(2001, 1000.0);
            // Without this flag a hit leaves the HP as it was, and no case could tell a kill from
            // a plain hit.
            v.takesDamage = true;
            QJCharacter* victim = s.Spawn(v, {300, 0, 0});
            // Called directly, with no swing and no damage roll, so the HP left can be compared
            // with an exact figure.
            victim->GetStatus()->HurtDamage(ZBBigDouble(10.0), attacker);
            EXPECT_DOUBLE_EQ(HP(victim), c.hpAfter);
            // The host keeps a pointer to the strip's battle, so it is cleared before the strip
            // goes out of scope.
            QJBattleUnitHost::SetDungeon(nullptr);
        }
        QJBattleHooks::Install(nullptr);
    }
}
