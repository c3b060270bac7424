// Applying a loaded dictionary: the keys only the server writes, the episode-2 move, the
// server-held parts and the repairs made after the tokens.
#include "StateFixture.h"

namespace {

// Builds the smallest dictionary these tests load: a save count of 9 and the "gd" text. Every
// other key is absent unless a test adds it.
QJGameData::SaveDict withGd(const std::string& gd) {
    QJGameData::SaveDict d = QJGameData::SaveDict::object();
    d["sc"] = 9;
    d["gd"] = gd;
    return d;
}

}  // namespace

// The key must match letter for letter. "pasttime" and "checkpasttime" are passed over without an
// error, while "pastTime" with the text "30" or with 4.5 still turns the check on, but with 0
// seconds and one logged error.
TEST_F(StateTest, OnlyAnIntegerPastTimeWithACapitalTStartsTheAbsenceCredit) {
    struct Case {
        const char* key;
        QJGameData::SaveDict value;
        bool check;
        float seconds;
        int errors;
    };
    const Case cases[] = {
        {"pastTime", 30, true, 30.0f, 0},      {"pasttime", 30, false, 0.0f, 0},
        {"checkpasttime", 30, false, 0.0f, 0}, {"pastTime", "30", true, 0.0f, 1},
        {"pastTime", 4.5, true, 0.0f, 1},
    };
    for (const Case& c : cases) {
        // A fresh state for each case: the first one turns the check on, and the next expects it
        // off.
        MakeState();
        auto d = withGd("0 0 0 12 0 0 0 0 0 0");
        d[c.key] = c.value;
        Log().Clear();
        GD().LoadGameDataFromServer(d);
        GD().InitializeGameData_Load();
        EXPECT_EQ(GD().IsCheckLastSaveTime(), c.check) << c.key << " " << c.value.dump();
        EXPECT_EQ(GD().LastSaveTimeSpan(), c.seconds) << c.key;
        EXPECT_EQ(Log().CountErrors(), c.errors) << c.key << " " << c.value.dump();
    }
}

TEST_F(StateTest, LongAndShortTokensOfALoadedDictionary) {
    // Token 4 is the stage (12) and token 10 the boss retry count (1); the two tokens after them
    // must not disturb the load.
    auto d = withGd("5 6 7 12 30 40 59 3 4 1 99 extra");
    std::string gp;
    for (int i = 0; i < 40; ++i)
        gp += (i ? " " : "") + std::string("1");
    d["gp"] = gp;
    d["ra"] = 17;  // a value that is not a text counts as an empty token
    GD().LoadGameDataFromServer(d);
    GD().InitializeGameData_Load();
    EXPECT_EQ(GD().DungeonStage(), 12u);
    EXPECT_EQ(GD().DungeonBossRetryCount(), 1u);
    EXPECT_EQ(GD().FindGameData_GraceOfPigByUIID(10901)->GetLevel(), 1u);
    // The unusable fighter part is marked as changed.
    EXPECT_TRUE(GD().IsChanged_ra());
    EXPECT_EQ(GD().GetLoadDataSaveCount(), 9u);
}

TEST_F(StateTest, Episode2MoveOnlyBeyondStage300) {
    auto d = withGd("0 0 100 300 0 0 0 0 0 0");
    d["ep2"] = true;
    GD().LoadGameDataFromServer(d);
    GD().InitializeGameData_Load();
    EXPECT_FALSE(GD().MovedToEp2Start());
    EXPECT_EQ(GD().DungeonStage(), 300u);

    // One stage further, the same dictionary moves. Its third token is the 100 pig tails already
    // owned, its last the 5 boss retries that the move resets.
    MakeState();
    d["gd"] = "0 0 100 301 20 30 0 0 0 5";
    GD().LoadGameDataFromServer(d);
    // The award depends on the position before the move, so stage 301 and target 30 are set and
    // the amount is read before InitializeGameData_Load puts them at 300 and 0.
    GD().SetDungeonStage(301);
    GD().SetDungeonDistTarget(30);
    const ZBBigDouble award = Calc().GetCurrentPigTailCount();
    GD().InitializeGameData_Load();
    EXPECT_TRUE(GD().MovedToEp2Start());
    EXPECT_EQ(GD().MovedToEp2Start_pigtail(), award);
    EXPECT_EQ(GD().ZBNPigTail(), ZBBigDouble(100.0) + award);
    EXPECT_EQ(GD().Statistics().TotalPigTail(), ZBBigDouble::Zero);  // not a lifetime gain
    EXPECT_EQ(GD().DungeonStage(), 300u);
    EXPECT_EQ(GD().DungeonDistTarget(), 0u);
    EXPECT_EQ(GD().DungeonBossRetryCount(), 0u);
    EXPECT_TRUE(GD().IsChanged_md());
}

TEST_F(StateTest, AutoLevelUpSwitchesAreForcedOffWithoutTheirItem) {
    auto d = withGd("0 0 0 12 0 0 0 0 0 0");
    // The 2 is the doll sort type, which must survive while the switches are forced off.
    d["cfg"] = "1 1 1 2 0";
    GD().LoadGameDataFromServer(d);
    GD().InitializeGameData_Load();
    EXPECT_FALSE(GD().IsAutoLevelup_any());
    EXPECT_TRUE(GD().IsChanged_Config());
    EXPECT_EQ(GD().DollSortType(), 2);

    MakeState();
    // The item has to be held before the load, because the switches are checked against it there.
    Net().Set_blessofpigitems({12});
    GD().LoadGameDataFromServer(d);
    GD().InitializeGameData_Load();
    EXPECT_TRUE(GD().IsAutoLevelup_raider());
    EXPECT_FALSE(GD().IsChanged_Config());
    EXPECT_EQ(GD().ListBlessOfPigItems(), std::vector<uint32_t>{12});
}

TEST_F(StateTest, ApplyingADictionaryClearsEveryMarkAndTheBossKills) {
    // Everything is marked and one boss kill recorded first; otherwise the checks below would pass
    // on a state that had nothing to clear.
    MarkAllChanged(GD());
    GD().AddBossKilled();
    auto d = withGd("0 0 0 12 0 0 0 0 0 0");
    // Parts written by the state itself load back without needing a repair, which would set their
    // marks again.
    d["ra"] = GD().GetSave_Raider();
    d["df"] = GD().GetSave_Defender();
    d["md"] = "none";
    d["gp"] = GD().GetSave_GOP();
    d["rt"] = GD().GetSave_Realty();
    d["a"] = GD().GetSave_Achievement();
    d["ao"] = GD().GetSave_AchievementOs();
    d["cfg"] = "0 0 0 0 1";
    d["ev"] = "1";
    d["s1"] = "12 11 1";
    d["s3"] = GD().Statistics().GetSave_s3();
    d["story"] = "0_0";
    GD().LoadGameDataFromServer(d);
    GD().InitializeGameData_Load();
    EXPECT_TRUE(GD().listUnsavedBossKillRecord().empty());
    EXPECT_FALSE(GD().IsChanged_ra() || GD().IsChanged_df() || GD().IsChanged_gp() ||
                 GD().IsChanged_Config());
    EXPECT_FALSE(GD().IsChanged_Event());
    // The daily missions had no token: the next save carries them.
    EXPECT_TRUE(GD().IsChanged_AchievementDaily());
}
