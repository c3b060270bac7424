// What the player state reads of the server-state mirror: the save counters and their
// acknowledgements, the server-held parts of a loaded game, the invader level of the bless
// bonuses, and a player state that runs without a mirror.
#include "StateFixture.h"
#include "gamedata/QJTimeSlip.h"

TEST_F(StateTest, SaveCountersCountFromTheLastCountChange) {
    Net().SetServerSaveCount(41, GD().Statistics().TotalPlaytime());
    EXPECT_EQ(GD().getSaveDict(true)["sc"].get<uint64_t>(), 42u);
    // Whole seconds, halves to even.
    Clock().AdvanceSeconds(2.5);
    EXPECT_EQ(GD().getSaveDict(true)["pasttime"].get<uint64_t>(), 2u);
    EXPECT_EQ(GD().getSaveDict(false)["checkpasttime"].get<uint64_t>(), 2u);
    Clock().AdvanceSeconds(1.0);
    EXPECT_EQ(Net().GetPastSecondsFromLastSave(), 4u);
    // A device clock set back before the last save counts 0 and says why.
    Clock().AdvanceSeconds(-60.0);
    Log().Clear();
    EXPECT_EQ(Net().GetPastSecondsFromLastSave(), 0u);
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{"GetPastSecondsFromLastSave error : Value was either "
                                                       "too large or too small for a UInt64."});
}

TEST_F(StateTest, AcknowledgementsAdvanceTheCountAndClearWhatTheUploadCarried) {
    GD().ResetSaveGameFlags(true);
    GD().SetChanged_ra();
    GD().AddBossKilled();
    const auto upload = GD().getSaveDict(false);
    EXPECT_EQ(upload["sc"].get<uint64_t>(), 1u);
    GD().SetChanged_gp();  // while the upload is on its way
    Clock().AdvanceSeconds(30.0);
    GD().Statistics().AddPlayTime();
    // The "savegame" completion: the mirror counts, then the player state clears what was carried.
    Net().IncServerSaveCount(GD().Statistics().TotalPlaytime());
    GD().ResetSaveGameFlags(true);
    EXPECT_EQ(Net().GetServerSaveCount(), 1u);
    EXPECT_FALSE(GD().IsChanged_ra());
    EXPECT_TRUE(GD().IsChanged_gp());
    EXPECT_TRUE(GD().listUnsavedBossKillRecord().empty());
    // The acknowledged moment is the new origin of both time keys.
    EXPECT_EQ(Net().GetPastSecondsFromLastSave(), 0u);
    EXPECT_EQ(Net().GetPastPlaySecondsFromLastSave(GD().Statistics().TotalPlaytime()), 0u);
    EXPECT_EQ(GD().getSaveDict(false)["sc"].get<uint64_t>(), 2u);

    // A time slip's acknowledgement keeps the boss kills.
    GD().AddBossKilled();
    GD().GetSaveString_TimeSlip(0);
    QJTimeSlip::OnConfirmed(GD());
    EXPECT_EQ(Net().GetServerSaveCount(), 2u);
    EXPECT_FALSE(GD().IsChanged_gp());
    EXPECT_EQ(GD().listUnsavedBossKillRecord().size(), 1u);
}

TEST_F(StateTest, TheServerHeldPartsOfALoadedGame) {
    Net().Set_costumes({12, 11001, 999999});  // raider 1, the pig king (a side-mode record only), none
    Net().Set_blessofpigitems({19});
    Net().Set_gop_10101(3);
    Net().Set_gop_10104(2);
    QJGameData::SaveDict d = QJGameData::SaveDict::object();
    d["sc"] = 7;
    d["gd"] = "0 0 0 12 0 0 0 0 0 0";
    GD().LoadGameDataFromServer(d);
    EXPECT_EQ(Net().GetServerSaveCount(), 7u);
    GD().InitializeGameData_Load();
    EXPECT_TRUE(GD().GetRaiderGameData(1)->IsBoughtCostume(12));
    EXPECT_TRUE(GD().GetParallelPlayerGameData(1)->IsBoughtCostume(12));
    EXPECT_TRUE(GD().GetParallelPlayerGameData(1100)->IsBoughtCostume(11001));
    EXPECT_TRUE(GD().GameData_Pigking()->GetBoughtCostumeList().empty());
    EXPECT_EQ(GD().ListBlessOfPigItems(), std::vector<uint32_t>{19});
    EXPECT_EQ(GD().FindGameData_GraceOfPigByUIID(10101)->GetLevel(), 3u);
    EXPECT_EQ(GD().FindGameData_GraceOfPigByUIID(10102)->GetLevel(), 0u);
    EXPECT_EQ(GD().FindGameData_GraceOfPigByUIID(10104)->GetLevel(), 2u);
}

TEST_F(StateTest, TheLastWeekItemLetsTheBlessBonusesUseTheLargerInvaderLevel) {
    GD().AddBlessOfPigItem(21);  // orb_up_byInvaderLevel
    Net().SetInvaderLevel(7);
    const double dAtSeven = GD().GetBlessOfPigVal_droporb_percent();
    Net().SetInvaderLevel(3);
    Net().SetInvaderLevel_LastWeek(7);
    const double dAtThree = GD().GetBlessOfPigVal_droporb_percent();
    EXPECT_LT(dAtThree, dAtSeven);
    GD().AddBlessOfPigItem(23);  // lastweek_InvaderLevel
    EXPECT_EQ(GD().GetBlessOfPigVal_droporb_percent(), dAtSeven);
    // The mirror's rule, as the player state asks it.
    EXPECT_EQ(Net().GetInvaderLevelForPiratesBOP(false), 3u);
    EXPECT_EQ(Net().GetInvaderLevelForPiratesBOP(true), 7u);
    Net().SetInvaderLevel(9);
    EXPECT_EQ(Net().GetInvaderLevelForPiratesBOP(true), 9u);
}

TEST_F(StateTest, WithoutTheMirrorTheStateSavesAndLoadsOnNeutralValues) {
    m_net.reset();
    ASSERT_EQ(QJNetwork_GameData::Instance, nullptr);
    MarkAllChanged(GD());
    const auto dict = GD().getSaveDict(true);
    EXPECT_EQ(dict["sc"].get<uint64_t>(), 1u);
    EXPECT_EQ(dict["pasttime"].get<uint64_t>(), 0u);
    EXPECT_EQ(GD().getSaveDict(false)["checkpasttime"].get<uint64_t>(), 0u);
    GD().LoadGameDataFromServer(dict);
    GD().InitializeGameData_Load();
    EXPECT_TRUE(GD().ListBlessOfPigItems().empty());
    EXPECT_EQ(GD().DungeonStage(), 1u);
}

TEST_F(StateTest, TheServerDayRollOverReachesThePlayerState) {
    // The mirror's tick crosses the server's midnight: the player state's daily reset runs.
    GD().ResetSaveGameFlags(true);
    ASSERT_FALSE(GD().IsChanged_AchievementDaily());
    ASSERT_TRUE(Net().Set_ServerNow("2026-12-26T23:59:59"));
    Clock().AdvanceSeconds(2.0);
    Net().Update(1.0f);
    EXPECT_FALSE(GD().IsChanged_AchievementDaily());
    Net().Update(0.0f);
    EXPECT_TRUE(GD().IsChanged_AchievementDaily());
    EXPECT_TRUE(Net().canAttendance());
}
