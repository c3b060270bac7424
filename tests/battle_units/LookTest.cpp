// The unit's look and the status rules: skill growth, hurt face, placement, swing speed, pig
// clicks, and the HP rules of a hit.
#include "UnitsFixture.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "engine/skeleton/SkeletonAnimation.h"

TEST(Look, ASkillGrowsTheFigureByHalfOverHalfASecondAndBack) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* r = s.Spawn(UnitStrip::Raider(), {0, 0, 0});
    auto* record = static_cast<TestRecord*>(r->GetGameData());
    record->SetSkill(10.0f);
    s.Frames(15);
    EXPECT_NEAR(r->GetCurrentScale(), 1.25f, 0.02f);
    s.Frames(30);
    EXPECT_FLOAT_EQ(r->GetCurrentScale(), 1.5f);
    record->SetSkill(0.0f);
    s.Frames(31);
    EXPECT_FLOAT_EQ(r->GetCurrentScale(), 1.0f);
    // In a world raid it never grows.
    UnitStrip raid;
    raid.m_bSearch = false;
    raid.Battle().type = QJBattleUnitHost::eBattleType::Raid;
    QJCharacter* r2 = raid.Spawn(UnitStrip::Raider(), {0, 0, 0});
    static_cast<TestRecord*>(r2->GetGameData())->SetSkill(10.0f);
    raid.Frames(40);
    EXPECT_FLOAT_EQ(r2->GetCurrentScale(), 1.0f);
}

TEST(Look, HurtFaceSwingSpeedPlacementAndShadow) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* m = s.Spawn(UnitStrip::Monster(), {0, 0, 0});
    engine::SkeletonState& st = m->GetSpineAnimation()->State();
    m->SetFaceAttacked(0.5f, true, false);
    EXPECT_EQ(st.tint.g, 0.0f);
    m->SetFaceAttacked(0.5f, false, false);  // ignored while the hurt face shows
    EXPECT_EQ(st.tint.g, 0.0f);
    m->SetFaceAttacked(0.5f, false, true);  // forced
    EXPECT_EQ(st.tint.g, 1.0f);
    // ChangeAnimation_Attack fits a 0.8 s swing into a shorter interval, never slows a longer one.
    m->ChangeAnimation_Attack(0.4f);
    EXPECT_FLOAT_EQ(st.Current(0)->timeScale, 2.0f);
    m->ChangeAnimation_Attack(2.0f);
    EXPECT_FLOAT_EQ(st.Current(0)->timeScale, 1.0f);
    // Below the walk area: on its edge, drawn at that depth.
    m->SetPosition({10.0f, -500.0f, 0.0f});
    EXPECT_EQ(m->GetPosition().y, -200.0f);
    EXPECT_EQ(m->GetObject()->GetTransform().localPosition.z, -20000.0f);
    // A shooter defender has no shadow in the castle, and one in the dungeon.
    for (auto type : {QJBattleUnitHost::eBattleType::Castle, QJBattleUnitHost::eBattleType::Dungeon}) {
        UnitStrip b;
        b.Battle().type = type;
        TestRecord::Stats d = UnitStrip::Raider(1002);
        d.type = QJGameData_Character::eCharacterType::Defender;
        d.prefab = "prefab/defenders/defender_tonkichi";
        d.projectile = "acorn";
        QJCharacter* u = b.Spawn(d, {0, 0, 0});
        EXPECT_EQ(u->m_Transform_Y_with_Shadow->FindChild("shadow")->ActiveSelf(),
                  type == QJBattleUnitHost::eBattleType::Dungeon);
    }
}

TEST(Look, TwoHitsInAFrameFlinchOnceAndOnePunchWalksThrough) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* m = s.Spawn(UnitStrip::Monster(), {0, 0, 0});
    QJCharacter* r = s.Spawn(UnitStrip::Raider(), {-300, 0, 0});
    s.Frames(2);
    m->OnDamage(r->Messages().Damage(ZBBigDouble(1.0), false, false));
    m->OnDamage(r->Messages().Damage(ZBBigDouble(1.0), false, false));
    s.Frame();
    EXPECT_EQ(m->GetCharacterSM()->GetCurrentStateName(), "QJCharacterSMS_Hit");
    s.Frames(30);  // one play of the 0.3 s flinch, then back to its walk
    EXPECT_NE(m->GetCharacterSM()->GetCurrentStateName(), "QJCharacterSMS_Hit");
    // In one-punch mode a hit does not interrupt a walk.
    s.Battle().onePunch = QJBattleUnitHost::eOnePunchMode::OnePunch;
    r->GetControllerSM()->ZBSendMessage(
        std::make_shared<const ZBMessage>("StartMove", engine::Vec3{300, 0, 0}));
    s.Frames(3);
    ASSERT_EQ(r->GetCharacterSM()->GetCurrentStateName(), "QJCharacterSMS_Walk");
    r->OnDamage(m->Messages().Damage(ZBBigDouble(1.0), false, false));
    s.Frame();
    EXPECT_EQ(r->GetCharacterSM()->GetCurrentStateName(), "QJCharacterSMS_Walk");
}

TEST(Look, APigClickFlinchesTheCastlePigAndHidesItsRibbon) {
    UnitStrip s;
    s.m_bSearch = false;
    s.Battle().type = QJBattleUnitHost::eBattleType::Castle;
    TestRecord::Stats p = UnitStrip::Raider(1101);
    p.type = QJGameData_Character::eCharacterType::NPC;
    p.prefab = "prefab/defenders/defender_pig";
    QJCharacter* pig = s.Spawn(p, {0, 0, 0});
    engine::SkeletonState& st = pig->GetSpineAnimation()->State();
    const int ribbon = st.FindSlot("slot_ribbon");
    ASSERT_GE(ribbon, 0);
    EXPECT_FALSE(st.Attachment(ribbon).empty());
    EXPECT_EQ(pig->GetControllerSM()->GetStateMachineName(), "QJControllerSM_NPC");
    pig->OnPigClick();
    EXPECT_TRUE(st.Attachment(ribbon).empty());
    s.Frame();
    EXPECT_EQ(pig->GetCharacterSM()->GetCurrentStateName(), "QJCharacterSMS_Hit");
    // While it is being led, clicks do nothing.
    pig->SetVisibleRibbon(true);
    pig->GetControllerSM()->ZBSendMessage(
        std::make_shared<const ZBMessage>("StartMove", engine::Vec3{200, 0, 0}));
    s.Frames(2);
    pig->OnPigClick();
    EXPECT_FALSE(st.Attachment(ribbon).empty());
}

TEST(Status, TheRulesOfAHit) {
    struct Case {
        const char* name;
        bool takesDamage, parallel;
        double defence, hit, hpLeft;
        double shown, hpAfter;
    };
    const Case cases[] = {
        {"a raider takes nothing and shows the roll", false, false, 0, 25, 100, 25, 100},
        {"more than is left: only what is left", true, false, 0, 25, 10, 10, 0},
        {"side mode: defence off a big hit", true, true, 10, 25, 100, 15, 85},
        {"side mode: never below 1", true, true, 10, 5, 100, 1, 99},
        {"side mode: a hit of 0.5 stays", true, true, 10, 0.5, 100, 0.5, 99.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitStrip s;
        TestRecord::Stats st = UnitStrip::Monster(2001, 100.0);
        st.takesDamage = c.takesDamage;
        QJCharacter* u = s.Spawn(st, {0, 0, 0});
        QJCharacter* r = s.Spawn(UnitStrip::Raider(), {-300, 0, 0});
        auto* record = static_cast<TestRecord*>(u->GetGameData());
        record->SetIsParallelMode(c.parallel);
        record->SetHP(c.hpLeft);
        record->SetDefenceRaw(c.defence);
        const ZBBigDouble shown = u->GetStatus()->HurtDamage(ZBBigDouble(c.hit), r);
        EXPECT_DOUBLE_EQ(shown.ToDouble(), c.shown);
        EXPECT_DOUBLE_EQ(record->GetHP_Current().ToDouble(), c.hpAfter);
    }
}

// A forced skin brings its own faces: the normal and the hurt face are those of the new skin.
TEST(Look, AForcedSkinShowsItsOwnFaces) {
    UnitStrip s;
    s.m_bSearch = false;
    QJCharacter* r = s.Spawn(UnitStrip::Raider(), {0, 0, 0});
    engine::SkeletonState& st = r->GetSpineAnimation()->State();
    const int face = st.FindSlot("slot_face");
    const int hurt = st.FindSlot("slot_face_attacked");
    ASSERT_GE(face, 0);
    ASSERT_GE(hurt, 0);
    r->ChangeCostumeForce(3);
    r->SetFaceAttacked(0.5f, false, true);
    EXPECT_EQ(st.Attachment(hurt), "face_hurt_cos_3");
    s.Frames(40);  // the hurt face wears off
    EXPECT_EQ(st.Attachment(face), "face_cos_3");
}
