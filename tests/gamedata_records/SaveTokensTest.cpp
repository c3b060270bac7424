// The play-record tokens as the player state writes and reads them from the records' characters:
// the daily missions' day stamp and the achievement chains a load leaves without a character.

#include "RecordsFixture.h"

namespace {

class SaveTokens : public RecordsTest {
protected:
    void SetUp() override { MakeGameData(); }
    QJGameData_Achievement_daily& Daily(size_t i) { return *GD().ListAchievementDaily().at(i); }
};

TEST_F(SaveTokens, DailyStampIsOneFixedFormAndAnyOtherFormIsAnotherDay) {
    ASSERT_TRUE(Net().Set_ServerNow("2026-12-26T10:00:00Z"));
    Daily(1).AddProgress(QJDataTable_Achievement_daily::eAchievementDailyType::click_pig);
    Daily(1).AddProgress(QJDataTable_Achievement_daily::eAchievementDailyType::click_pig);
    Daily(0).SetAchievementState_Rewarded();
    const std::string token = GD().GetSave_AchievementDaily();
    EXPECT_EQ(token, "2026/12/26 z2000");

    for (const auto& d : GD().ListAchievementDaily())
        d->ClearAchievementState();
    GD().SetLoad_AchievementDaily(token);
    EXPECT_EQ(Daily(1).GetProgress(), 2u);
    EXPECT_EQ(Daily(0).GetAchievementState(), QJGameData_Achievement_daily::eAchievementDailyState::Rewarded);

    // Yesterday's stamp, or today's in a device culture's own form, loads nothing.
    for (const char* other : {"2026/12/25 z2000", "26.12.2026 z2000", "12/26/2026 z2000", "2026/12/26"}) {
        SCOPED_TRACE(other);
        for (const auto& d : GD().ListAchievementDaily())
            d->ClearAchievementState();
        GD().SetLoad_AchievementDaily(other);
        EXPECT_EQ(Daily(1).GetProgress(), 0u);
        EXPECT_EQ(Daily(0).GetAchievementState(),
                  QJGameData_Achievement_daily::eAchievementDailyState::NotCompleted);
        EXPECT_TRUE(GD().IsChanged_AchievementDaily());
    }
}

TEST_F(SaveTokens, ChainsWithoutACharacterStartAtTheirFirstStep) {
    QJGameData_Achievement& first = *GD().ListAchievement().at(0);
    QJGameData_Achievement& second = *GD().ListAchievement().at(1);
    first.SetLoadString('6');
    second.SetLoadString('4');
    for (const auto& a : GD().ListAchievement())
        a->ClearAchievementState();
    // A token for the first chain only: the second chain gets no character.
    GD().SetLoad_Achievement("5");
    EXPECT_EQ(first.GetSaveStringChar(), '5');
    EXPECT_EQ(second.GetCurrentID(), 21u);
    EXPECT_EQ(second.GetSaveStringChar(), '0');
}

TEST_F(SaveTokens, BookAndPlatformTokensReadBackUnchanged) {
    // Seals Have, Have, None, None save as "11" and load back with the last two still None.
    GD().ListSealBook().at(1)->SetStateHave();
    EXPECT_EQ(GD().GetSave_Seal(), "11");
    for (const auto& seal : GD().ListSealBook())
        seal->ClearState();
    GD().SetLoad_Seal("11");
    EXPECT_EQ(GD().ListSealBook().at(1)->GetState(), QJGameData_SealBook::eState::Have);
    EXPECT_EQ(GD().ListSealBook().at(2)->GetState(), QJGameData_SealBook::eState::None);
    EXPECT_EQ(GD().GetSave_Seal(), "11");
    // An unknown character leaves that seal as it was.
    GD().SetLoad_Seal("2x12");
    EXPECT_EQ(GD().GetSave_Seal(), "2112");

    // "story": the taken flag, then one item per book that has a page.
    GD().SetLoad_Story("0_1 1_1200000 2_all 9_12 x_1 1_2_3");
    EXPECT_TRUE(GD().CurrentStageStoryPieceIsTaken());
    EXPECT_EQ(GD().ListStoryBook().at(0)->GetSaveString(), "1_1200000");
    EXPECT_TRUE(GD().ListStoryBook().at(1)->IsComplete());
    EXPECT_EQ(GD().GetSave_Story(), "0_1 1_1200000 2_all");

    GD().ListAchievementOs().at(1)->SetLoadString('1');
    EXPECT_EQ(GD().GetSave_AchievementOs(), "01");
    GD().ListAchievementOs().at(1)->SetLoadString('0');
    GD().SetLoad_AchievementOs("01");
    EXPECT_EQ(GD().GetSave_AchievementOs(), "01");
}

}  // namespace
