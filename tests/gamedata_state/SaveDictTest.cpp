// The delta save dictionary: its keys and order, the token forms, the readers' edge cases, the
// change marks around an upload, and a round trip after an hour of play.
#include "StateFixture.h"

namespace {

std::vector<std::string> keysOf(const QJGameData::SaveDict& d) {
    std::vector<std::string> keys;
    for (auto it = d.begin(); it != d.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

}  // namespace

TEST_F(StateTest, AStateWithoutMarksWritesOnlyTheFiveKeysInOrder) {
    GD().ResetSaveGameFlags(true);
    Net().SetServerSaveCount(41, GD().Statistics().TotalPlaytime());
    Clock().AdvanceSeconds(5.0);
    const auto file = GD().getSaveDict(true);
    EXPECT_EQ(keysOf(file), (std::vector<std::string>{"sc", "s2", "gd", "rt", "pasttime"}));
    EXPECT_EQ(file["sc"].get<uint64_t>(), 42u);
    EXPECT_EQ(file["pasttime"].get<uint64_t>(), 5u);  // device seconds since the count was set
    const auto upload = GD().getSaveDict(false);
    EXPECT_EQ(keysOf(upload), (std::vector<std::string>{"sc", "s2", "gd", "rt", "checkpasttime"}));
    // Compact JSON: no white space, numbers bare.
    const std::string text = GD().GetSaveString(false);
    EXPECT_EQ(text.rfind("{\"sc\":42,\"s2\":\"", 0), 0u) << text;
    EXPECT_NE(text.find("\"checkpasttime\":5}"), std::string::npos) << text;
}

TEST_F(StateTest, EveryMarkedPartIsWrittenInTheKeyOrder) {
    MarkAllChanged(GD());
    GD().AddBossKilled();
    EXPECT_EQ(keysOf(GD().getSaveDict(true)),
              (std::vector<std::string>{"sc", "s2", "gd", "ra", "df", "md", "gp", "rt", "story", "seal", "a",
                                        "ao", "ad", "ev", "cfg", "bk", "pasttime"}));
}

TEST_F(StateTest, TokenFormsOfANewState) {
    GD().SetDungeonBossTime(59.9f);
    GD().SetBuffTime_MoveSpeed(0.4f);
    GD().SetBuffTime_Attack(-0.7f);
    EXPECT_EQ(GD().GetSave_GD(), "0 0 0 1 0 0 59 0 0 0");
    EXPECT_EQ(GD().GetSave_Raider().substr(0, 16), "1_1_0_0 0_1_0_0 ");
    EXPECT_EQ(GD().GetSave_Monster(), "none");
    EXPECT_EQ(GD().GetSave_Realty(), "1_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0");
    EXPECT_EQ(GD().GetSave_Config(), "1 1 1 0 1");
    EXPECT_EQ(GD().GetSave_Story(), "0_0");
    EXPECT_EQ(GD().GetSave_GOP(), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    // Buff times saved as whole seconds saturate instead of overflowing.
    GD().SetBuffTime_Attack(1.0e12f);
    GD().SetBuffTime_MoveSpeed(-1.0e12f);
    EXPECT_EQ(GD().GetSave_GD(), "0 0 0 1 0 0 59 -2147483648 2147483647 0");
}

TEST_F(StateTest, GdReaderCases) {
    struct Case {
        std::string token;
        bool ok;
        std::string error;
        uint32_t stage, retry;
        double gold;
    };
    const Case cases[] = {
        {"5 6 7 12 30 40 59 3 4 1025", true, "", 12, 1025, 5},
        {"5 6 7 12 30 40 59 3 4", true, "", 12, 0, 5},
        {"5 6 7 12 30 40 59 3", false, "SetLoad_GD error : aDatas.Length < 9", 1, 77, 0},
        {"5 6 7 0 30 40 59 3 4", false, "SetLoad_GD error : DungeonStage = 0", 1, 77, 5},
        {"x 6 7 12 30 40 59 3 4", false, "SetLoad_GD error : Gold", 1, 77, 0},
        // A bad tenth field is not applied: the attempt value stays as it was.
        {"5 6 7 12 30 40 59.9 3 4 -1", false, "SetLoad_GD error : DungeonBossRetryCount", 12, 77, 5},
        {"5 6 7 12  40 59 3 4", false, "SetLoad_GD error : DungeonDist", 12, 77, 5},
        {"5 6 7 4000000000 0 0 0 0 0", false, "SetLoad_GD error : DungeonStage", 1, 77, 5},
        {"5 6 7 12 30 40 59 3 4 1 99 extra", true, "", 12, 1, 5},
        {"1.5E+170 6 7 12 30 40 59 3 4", true, "", 12, 0, -1},
        {"", false, "", 1, 77, 0},
    };
    for (const Case& c : cases) {
        MakeState();
        GD().SetDungeonBossRetryCount(77);
        Log().Clear();
        EXPECT_EQ(GD().SetLoad_GD(c.token), c.ok) << c.token;
        EXPECT_EQ(Log().Errors(),
                  c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error})
            << c.token;
        EXPECT_EQ(GD().DungeonStage(), c.stage) << c.token;
        EXPECT_EQ(GD().DungeonBossRetryCount(), c.retry) << c.token;
        if (c.gold >= 0) {
            EXPECT_EQ(GD().ZBNGold(), ZBBigDouble(c.gold)) << c.token;
        }
    }
    EXPECT_EQ(GD().ZBNGold().ToString_G7(), "0");
    GD().SetLoad_GD("1.5E+170 6 7 12 30 40 59 3 4");
    EXPECT_EQ(GD().ZBNGold().ToString_G7(), "1.5E+170");
}

TEST_F(StateTest, FighterReaderCases) {
    // Eight entries are refused whole.
    EXPECT_FALSE(GD().SetLoad_Raider("5_1_0_0 5_1_0_0 5_1_0_0 5_1_0_0 5_1_0_0 5_1_0_0 5_1_0_0 5_1_0_0"));
    EXPECT_EQ(GD().GetRaiderGameData(1)->GetLevel(), 1u);
    // A bad third level keeps raiders 1 and 2 and stops.
    Log().Clear();
    EXPECT_FALSE(GD().SetLoad_Raider("7_1_3_0 8_1_0_0 x_1_0_0 9_1 9_1 9_1 9_1 9_1 9_1"));
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{"SetLoad_Raider error : level"});
    EXPECT_EQ(GD().GetRaiderGameData(1)->GetLevel(), 7u);
    EXPECT_EQ(GD().GetRaiderGameData(2)->GetLevel(), 8u);
    EXPECT_EQ(GD().GetRaiderGameData(3)->GetLevel(), 0u);
    EXPECT_FLOAT_EQ(GD().GetRaiderGameData(1)->CurrentSkillCoolTime(), 3.0f);
    // Level and slot only leave the timers at 0; a short entry and a missing raider are named.
    Log().Clear();
    EXPECT_FALSE(GD().SetLoad_Raider("4_1 4_1 4_1 4_1 4_1 4_1 4_1 4_1 4_1 4_1"));
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{
                                  "SetLoad_Raider error : QJGameData_CharacterRaider not found.. ID = 10"});
    EXPECT_FLOAT_EQ(GD().GetRaiderGameData(1)->CurrentSkillCoolTime(), 0.0f);
    Log().Clear();
    EXPECT_FALSE(GD().SetLoad_Defender("2_1 2 2_1 2_1"));
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{"SetLoad_Defender error : aValues.Length < 2  (1)"});
    EXPECT_EQ(GD().GetDefenderGameData(1001)->GetLevel(), 2u);
    // A cooldown left below zero (a skill whose duration outlasts its cooldown) is written as 0,
    // so the reader still takes every raider after it.
    GD().GetRaiderGameData(1)->SetCurrentSkillCoolTime(-3.5f);
    GD().GetRaiderGameData(2)->SetCurrentSkillDuration(-0.5f);
    GD().GetRaiderGameData(3)->InitializeCharacter(3, 6);
    const std::string ra = GD().GetSave_Raider();
    EXPECT_EQ(ra.substr(0, 24), "4_1_0_0 4_1_0_0 6_1_0_0 ") << ra;
    EXPECT_EQ(ra.find('-'), std::string::npos) << ra;
    GD().GetRaiderGameData(3)->InitializeCharacter(3, 0);
    Log().Clear();
    EXPECT_TRUE(GD().SetLoad_Raider(ra));
    EXPECT_TRUE(Log().Errors().empty());
    EXPECT_EQ(GD().GetRaiderGameData(3)->GetLevel(), 6u);
    // An empty token marks the part, so the next save carries it in full.
    GD().ResetSaveGameFlags(true);
    EXPECT_FALSE(GD().SetLoad_Raider(""));
    EXPECT_TRUE(GD().IsChanged_ra());
}

TEST_F(StateTest, GraceReaderTakesWholeGroupsAndMaxMarks) {
    std::string token;
    for (int i = 0; i < 20; ++i)
        token += (i == 0 ? "" : " ") + std::string(i == 1 ? "M" : "2");
    EXPECT_TRUE(GD().SetLoad_GOP(token));
    EXPECT_EQ(GD().FindGameData_GraceOfPigByUIID(10201)->GetLevel(), 2u);
    EXPECT_TRUE(GD().FindGameData_GraceOfPigByUIID(10202)->IsLevelMax());
    EXPECT_EQ(GD().FindGameData_GraceOfPigByUIID(10506)->GetLevel(), 2u);
    EXPECT_EQ(GD().FindGameData_GraceOfPigByUIID(10601)->GetLevel(), 0u);
    EXPECT_EQ(GD().GetSave_GOP().substr(0, 6), "2 M 2 ");
    Log().Clear();
    EXPECT_FALSE(GD().SetLoad_GOP("1 2 3 4 5 6 7 8 9 10 11"));
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{"SetLoad_GOP error : aDatas.Length < 12"});
    Log().Clear();
    EXPECT_FALSE(GD().SetLoad_GOP("1 1 1 q 1 1 1 1 1 1 1 1"));
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{"SetLoad_GOP error : level. ID = 10204"});
    // Levels above the table's maximum come back capped.
    GD().SetLoad_GOP("999 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(GD().GetSave_GOP().substr(0, 2), "M ");
}

TEST_F(StateTest, OtherReaderCases) {
    EXPECT_TRUE(GD().SetLoad_Monster("none"));
    EXPECT_TRUE(GD().ListMonster().empty());
    GD().SetDungeonStage(3);
    EXPECT_TRUE(GD().SetLoad_Monster("1_250 3_12.5"));
    ASSERT_EQ(GD().ListMonster().size(), 2u);
    EXPECT_EQ(GD().ListMonster()[1]->GetID(), 2003u);
    EXPECT_EQ(GD().ListMonster()[1]->GetHP_Current(), ZBBigDouble(12.5));
    EXPECT_EQ(GD().GetSave_Monster(), "1_250 3_12.5");
    Log().Clear();
    EXPECT_FALSE(GD().SetLoad_Monster("1_x"));
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{"SetLoad_Monster error : HP"});

    // Seal states Have, Rewarded, None, Have are written "12".
    ASSERT_GE(GD().ListSealBook().size(), 4u);
    GD().SetLoad_Seal("1201");
    EXPECT_EQ(GD().GetSave_Seal(), "12");

    // A realty entry of a season beyond the current one is skipped and the next still read.
    Log().Clear();
    EXPECT_TRUE(GD().SetLoad_Realty(
        "2_1-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0 1_1-25_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0"));
    EXPECT_EQ(Log().Errors(),
              std::vector<std::string>{"SetLoad_Realty error. ignore SeasonId : uiSeasonID(=2) > "
                                       "GetCurrentSeasonMapID(=1)"});
    EXPECT_EQ(GD().GetGameData_RealtyStage(1, 1)->GetBuildingLevel(), 1u);
    Log().Clear();
    EXPECT_FALSE(GD().SetLoad_Realty("1_1-25_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0"));
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{"SetLoad_Realty error : aValues.Length != 11"});
    Log().Clear();
    EXPECT_FALSE(GD().SetLoad_Realty("1_1-25_0-0_0-0_0-x_0-0_0-0_0-0_0-0_0-0_0-0"));
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{
                                  "SetLoad_Realty error : Building Time...     SeasonID = 1 stageID = 4"});

    // Config: too short changes nothing; a bad field leaves its own setting.
    Log().Clear();
    EXPECT_FALSE(GD().SetLoad_Config("0 0 0 3"));
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{"SetLoad_Config error : aDatas.Length < 5"});
    EXPECT_TRUE(GD().SetLoad_Config("0 x 2 5 0"));
    EXPECT_EQ(GD().GetSave_Config(), "0 1 1 5 0");

    // A daily token of another day leaves the missions empty and marks them.
    GD().ResetSaveGameFlags(true);
    EXPECT_FALSE(GD().SetLoad_AchievementDaily("2020/01/01 zzz"));
    EXPECT_TRUE(GD().IsChanged_AchievementDaily());

    // The story head restores the taken piece.
    EXPECT_TRUE(GD().SetLoad_Story("0_1 99_all x_1"));
    EXPECT_TRUE(GD().CurrentStageStoryPieceIsTaken());
    EXPECT_EQ(GD().GetSave_Story().substr(0, 3), "0_1");
}

TEST_F(StateTest, MarksSetAgainDuringAnUploadSurviveItsAcknowledgement) {
    GD().ResetSaveGameFlags(true);
    GD().SetChanged_ra();
    GD().SetChanged_gp();
    GD().AddBossKilled();
    const auto upload = GD().getSaveDict(false);
    EXPECT_TRUE(upload.contains("ra"));
    EXPECT_TRUE(upload.contains("bk"));
    // While the upload is on its way: a new grace purchase, an achievement and a boss kill.
    GD().SetChanged_gp();
    GD().SetChanged_Achievement();
    GD().SetDungeonStage(31);
    GD().AddBossKilled();
    GD().Statistics().OnStageAdded();  // the upload carried no "s1"
    GD().ResetSaveGameFlags(true);
    EXPECT_TRUE(GD().Statistics().IsChanged_s1());
    EXPECT_FALSE(GD().IsChanged_ra());
    EXPECT_TRUE(GD().IsChanged_gp());
    EXPECT_TRUE(GD().IsChanged_Achievement());
    EXPECT_EQ(GD().listUnsavedBossKillRecord(), std::vector<uint32_t>{31});
    const auto next = GD().getSaveDict(false);
    EXPECT_TRUE(next.contains("gp"));
    EXPECT_TRUE(next.contains("a"));
    EXPECT_EQ(next["bk"].get<std::string>(), "31");
    // Writing the local file clears nothing.
    GD().getSaveDict(true);
    EXPECT_TRUE(GD().IsChanged_gp());
}

TEST_F(StateTest, AStatisticsTokenChangedAgainDuringItsUploadSurvivesTheAcknowledgement) {
    GD().ResetSaveGameFlags(true);
    GD().Statistics().OnStageAdded();
    const auto upload = GD().getSaveDict(false);
    ASSERT_TRUE(upload.contains("s1"));
    GD().Statistics().OnStageAdded();  // a newer "s1" than the one on its way
    GD().ResetSaveGameFlags(true);
    EXPECT_TRUE(GD().Statistics().IsChanged_s1());
    EXPECT_TRUE(GD().getSaveDict(false).contains("s1"));
    // Acknowledged with nothing new since, the mark clears.
    GD().ResetSaveGameFlags(true);
    EXPECT_FALSE(GD().Statistics().IsChanged_s1());
}

TEST_F(StateTest, AnHourOfPlaySavesLoadsAndSavesAgainToTheSameDictionary) {
    GD().SetOffAllAutoLevelup();
    PlayAnHour();
    MarkAllChanged(GD());
    const auto first = GD().getSaveDict(true);
    EXPECT_TRUE(Log().Errors().empty()) << Log().Errors().front();

    MakeState();
    GD().LoadGameDataFromServer(first);
    GD().InitializeGameData_Load();
    MarkAllChanged(GD());
    auto second = GD().getSaveDict(true);
    auto expected = first;
    // Loading the server's copy set the mirror's save count from its "sc" and restarted the time
    // since the last save.
    EXPECT_EQ(second["sc"].get<uint64_t>(), first["sc"].get<uint64_t>() + 1);
    EXPECT_EQ(second["pasttime"].get<uint64_t>(), 0u);
    // The boss kills are dropped by a load; the statistics keep their own marks.
    for (const char* key : {"bk", "s1", "s3", "sc", "pasttime"}) {
        expected.erase(key);
        second.erase(key);
    }
    EXPECT_EQ(second.dump(), expected.dump());
    EXPECT_EQ(GD().DungeonStage(), 23u);
    EXPECT_EQ(GD().GetRaiderGameData(2)->GetLevel(), 1u);
    EXPECT_EQ(GD().GetGameData_RealtyStage(1, 1)->GetBuildingLevel(), 2u);
}

// The setters of the played events, the unsaved boss kills and the episode-2 move replace what the
// state holds: the save entries write the new lists, and the move reads back as set.
TEST_F(StateTest, ListAndMoveSettersReplaceTheHeldValues) {
    GD().AddEventFlag(1);
    GD().SetListEventFlag({7, 3, 12});
    EXPECT_EQ(GD().ListEventFlag(), (std::vector<uint32_t>{7, 3, 12}));
    GD().SetChanged_Event();
    GD().SetDungeonStage(40);
    GD().AddBossKilled();
    GD().SetlistUnsavedBossKillRecord({300, 310});
    auto dict = GD().getSaveDict(false);
    EXPECT_EQ(dict["ev"].get<std::string>(), "7 3 12");
    EXPECT_EQ(dict["bk"].get<std::string>(), "300 310");
    GD().SetlistUnsavedBossKillRecord({});
    dict = GD().getSaveDict(false);
    EXPECT_FALSE(dict.contains("bk"));

    GD().SetMovedToEp2Start(true);
    GD().SetMovedToEp2Start_pigtail(ZBBigDouble(1, 2.5));
    EXPECT_TRUE(GD().MovedToEp2Start());
    EXPECT_EQ(GD().MovedToEp2Start_pigtail(), ZBBigDouble(1, 2.5));
    GD().SetMovedToEp2Start(false);
    EXPECT_FALSE(GD().MovedToEp2Start());
}
