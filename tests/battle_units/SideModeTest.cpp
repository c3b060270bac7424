// The rules the side-mode battles rely on: HP steal per hit and the raid boss that never walks.
#include "UnitsFixture.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"

namespace {
class SideModeSeam : public QJBattleHooks {
public:
    eGameMode GameMode() override { return eGameMode::ParallelVuzezuzo; }
};
}  // namespace

TEST(SideMode, AHitStealsAFixedAmountHalvedForAnExtraShot) {
    UnitStrip s;
    SideModeSeam seam;
    QJBattleHooks::Install(&seam);
    s.m_bSearch = false;
    TestRecord::Stats a = UnitStrip::Monster(2001, 100.0);  // a fighter that takes damage
    QJCharacter* attacker = s.Spawn(a, {0, 0, 0});
    auto* rec = static_cast<TestRecord*>(attacker->GetGameData());
    rec->SetHPStealRaw(4.0);
    rec->SetHP(50.0);
    QJCharacter* victim = s.Spawn(UnitStrip::Monster(2002, 1000.0), {300, 0, 0});
    victim->OnDamage(attacker->Messages().Damage(ZBBigDouble(10.0), false, false));
    EXPECT_DOUBLE_EQ(rec->GetHP_Current().ToDouble(), 54.0);
    victim->OnDamage(attacker->Messages().Damage(ZBBigDouble(10.0), false, true));
    EXPECT_DOUBLE_EQ(rec->GetHP_Current().ToDouble(), 56.0);
    QJBattleHooks::Install(nullptr);
}

TEST(SideMode, TheRaidBossHitsWhatIsInReachButNeverWalks) {
    UnitStrip s;
    s.m_bSearch = false;
    s.Battle().type = QJBattleUnitHost::eBattleType::Raid;
    TestRecord::Stats b = UnitStrip::Monster(2015, 1e6);
    b.boss = true;
    b.prefab = "prefab/monsters/monster_mawang";
    QJCharacter* boss = s.Spawn(b, {300, 0, 0});
    QJCharacter* raider = s.Spawn(UnitStrip::Raider(), {0, 40, 0});
    s.Frames(3);
    const float x0 = boss->GetPosition().x;
    boss->GetControllerSM()->OnAttackTargetFound(raider);
    s.Frames(3);
    EXPECT_EQ(boss->GetControllerSM()->GetCurrentStateName(), "QJControllerSMS_Wander");  // gave up at once
    EXPECT_FLOAT_EQ(boss->GetPosition().x, x0);
    // Fighters close in on it sideways only, keeping their own height.
    raider->GetControllerSM()->OnAttackTargetFound(boss);
    s.Frames(20);
    EXPECT_FLOAT_EQ(raider->GetPosition().y, 40.0f);
    EXPECT_GT(raider->GetPosition().x, 10.0f);
}
