// The top display: gains of one frame pop as one sum, fly-ins are credited on arrival or when
// cleared, and a burst beyond the pool is credited at once.
#include "BattleFixture.h"

#include "battle/QJBattleUIBase.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

TEST_F(BattleTest, GoldGainsOfOneFramePopAsOneSum) {
    StartScene();
    const ZBBigDouble gold0 = GD().ZBNGold();
    HUD().AddGold(ZBBigDouble(5.0));
    HUD().AddGold(ZBBigDouble(7.0));
    EXPECT_EQ(HUD().m_Text_Add_Gold->GetText(), "+12");
    EXPECT_EQ(GD().ZBNGold(), gold0 + ZBBigDouble(12.0));
    Step(1);
    HUD().AddGold(ZBBigDouble(3.0));
    EXPECT_EQ(HUD().m_Text_Add_Gold->GetText(), "+3");
    HUD().AddPigTail(ZBBigDouble(2.0));
    HUD().AddPigTail(ZBBigDouble(4.0));
    EXPECT_EQ(HUD().m_Text_Add_PigTail->GetText(), "+4");
}

TEST_F(BattleTest, FlyInsAreCreditedOnArrivalClearedOrNot) {
    StartScene();
    using eType = QJInGameUI_AbsorbItem::eAbsorbItemType;
    // Two seconds into the run: orbs of the first two seconds are not paid by the player state.
    StepSeconds(2.5f);
    const ZBBigDouble gold0 = GD().ZBNGold(), orbs0 = GD().ZBNMonsterOrb();
    HUD().ClearAbsorbItems();
    const ZBBigDouble gold1 = GD().ZBNGold();
    HUD().AddAbsorbItem(eType::Gold, {}, ZBBigDouble(100.0), {100, 100}, 1.0f);
    HUD().AddAbsorbItem(eType::Orb, {}, ZBBigDouble(9.0), {100, 100}, 1.0f);
    const ZBBigDouble gold2 = GD().ZBNGold();
    StepSeconds(0.6f);
    EXPECT_GE(GD().ZBNGold() - gold2, ZBBigDouble(100.0));
    // Cleared in flight (time slip, reset, side-mode entry): still credited.
    const ZBBigDouble gold3 = GD().ZBNGold();
    HUD().AddAbsorbItem(eType::Gold_Realty, {}, ZBBigDouble(50.0), {100, 100}, 1.0f);
    HUD().ClearAbsorbItems();
    EXPECT_EQ(GD().ZBNGold() - gold3, ZBBigDouble(50.0));
    EXPECT_EQ(HUD().ActiveAbsorbItems(), 0);
    (void)gold0, (void)orbs0, (void)gold1;
}

TEST_F(BattleTest, TheTwentyFirstFlyInIsCreditedAtOnceWithoutAnError) {
    StartScene();
    HUD().ClearAbsorbItems();
    using eType = QJInGameUI_AbsorbItem::eAbsorbItemType;
    for (int i = 0; i < 20; ++i)
        HUD().AddAbsorbItem(eType::PigTail, {}, ZBBigDouble(1.0), {0, 0}, 1.0f);
    EXPECT_EQ(HUD().ActiveAbsorbItems(), 20);
    const ZBBigDouble pig0 = GD().ZBNPigTail();
    Driver().Log().Clear();
    HUD().AddAbsorbItem(eType::PigTail, {}, ZBBigDouble(5.0), {0, 0}, 1.0f);
    EXPECT_EQ(GD().ZBNPigTail(), pig0 + ZBBigDouble(5.0));
    EXPECT_TRUE(Driver().Log().Contains("getNewAbsorbItem() NULL"));
    EXPECT_EQ(Driver().Log().CountErrors(), 0);
}

// A gain pulses the icon to 1.3 times and back in 0.2 s and shows the pop text for 2.1 s; clearing
// the fly-ins hides a showing pop at once. The host drives the display through the windows' base.
TEST_F(BattleTest, AGainPulsesItsIconAndFadesItsPopTextThenRests) {
    StartScene();
    QJBattleCommonUI& hud = HUD();
    ASSERT_NE(hud.m_tween_Scale_Orb, nullptr);
    ASSERT_NE(hud.m_tween_Color_Orb, nullptr);
    engine::Transform& icon = hud.m_Image_Icon_Orb->GetObject()->GetTransform();
    const float rest = hud.m_tween_Scale_Orb->GetDefaultValue().x;
    EXPECT_FLOAT_EQ(icon.localScale.x, rest);
    EXPECT_EQ(hud.m_Text_Add_Orb->GetColor().A8(), 0);

    hud.AddOrb(ZBBigDouble(3.0));
    StepSeconds(0.05f);
    EXPECT_NEAR(icon.localScale.x, rest * 1.3f, rest * 0.05f);
    StepSeconds(0.25f);
    EXPECT_NEAR(icon.localScale.x, rest, 1e-4f);
    EXPECT_EQ(hud.m_Text_Add_Orb->GetColor().A8(), 255);
    EXPECT_FLOAT_EQ(hud.m_Text_Add_Orb->GetObject()->GetTransform().localScale.x, rest);
    StepSeconds(2.0f);
    EXPECT_EQ(hud.m_Text_Add_Orb->GetColor().A8(), 0);

    hud.AddPigTail(ZBBigDouble(1.0));
    Step(5);
    ASSERT_GT(hud.m_Text_Add_PigTail->GetColor().A8(), 0);
    hud.ClearAbsorbItems();
    EXPECT_EQ(hud.m_Text_Add_PigTail->GetColor().A8(), 0);
    EXPECT_FLOAT_EQ(hud.m_Image_Icon_PigTail->GetObject()->GetTransform().localScale.x,
                    hud.m_tween_Scale_PigTail->GetDefaultValue().x);

    QJBattleUIBase* window = &hud;
    window->EndUI();
    EXPECT_FALSE(hud.GetObject()->ActiveSelf());
    window->StartUI();
    EXPECT_TRUE(hud.GetObject()->ActiveSelf());
}
