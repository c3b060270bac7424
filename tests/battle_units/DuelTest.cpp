// Duels on a fixed step and seed: who hits whom and when, and what HP is booked.
#include <cmath>

#include "UnitsFixture.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

TEST(Duel, MeleeAndRangedHitAtTheAssetEventUnderATimeScaledSwing) {
    // The asset's swing lasts 0.8 s with its strike at 0.45 s (0.5 s for shooters); a swing
    // shorter than the animation plays it faster, so the strike comes at event x delay / 0.8.
    struct Case {
        const char* name;
        const char* prefab;
        const char* projectile;
        float attackDelay;
        float strike;
        float distance;
    };
    const Case cases[] = {
        {"melee, slow swing", "prefab/raiders/raider_allen", "", 2.0f, 0.45f, 60.0f},
        {"melee, fast swing", "prefab/raiders/raider_allen", "", 0.4f, 0.45f * 0.4f / 0.8f, 60.0f},
        {"arrow", "prefab/raiders/raider_rina", "arrow", 1.0f, 0.5f, 200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitStrip s;
        TestRecord::Stats r = UnitStrip::Raider();
        r.prefab = c.prefab;
        r.projectile = c.projectile;
        r.attackDelay = c.attackDelay;
        r.attackRange = c.distance;
        QJCharacter* raider = s.Spawn(r, {0.0f, 0.0f, 0.0f});
        TestRecord::Stats m = UnitStrip::Monster();
        m.moveSpeed = 0.0f;  // stands where it is, so the flight is known
        QJCharacter* monster = s.Spawn(m, {c.distance, 0.0f, 0.0f});
        ASSERT_TRUE(raider && monster);
        const double pre = monster->GetStatus()->GetPreHP().ToDouble();
        const double hp = monster->GetGameData()->GetHP_Current().ToDouble();
        float swingStart = -1.0f, hitTime = -1.0f;
        for (int i = 0; i < 600 && hitTime < 0.0f; ++i) {
            s.Frame();
            if (swingStart < 0.0f && monster->GetStatus()->GetPreHP().ToDouble() < pre) swingStart = s.Time();
            if (monster->GetGameData()->GetHP_Current().ToDouble() < hp) hitTime = s.Time();
        }
        ASSERT_GT(swingStart, 0.0f);
        ASSERT_GT(hitTime, 0.0f);
        // The first swing waits one full interval after the set-up.
        EXPECT_NEAR(swingStart, c.attackDelay, 2.5f * kFrame);
        float expected = c.strike;
        if (*c.projectile) expected += (c.distance - 25.0f) / 600.0f;  // the arrow's flight at 600 px/s
        EXPECT_NEAR(hitTime - swingStart, expected, 2.5f * kFrame);
        // The HP booked is the roll announced at the swing.
        EXPECT_NEAR(monster->GetGameData()->GetHP_Current().ToDouble(),
                    monster->GetStatus()->GetPreHP().ToDouble(), 1e-9);
        EXPECT_TRUE(s.Driver().Log().Errors().empty());
    }
}
