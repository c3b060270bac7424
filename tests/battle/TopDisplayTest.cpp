// The top display: gains of one frame pop as one sum, fly-ins are credited on arrival or when
// cleared, and a burst beyond the pool is credited at once.
#include "BattleFixture.h"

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
