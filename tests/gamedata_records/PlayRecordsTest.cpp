// Statistics, achievements, daily missions, platform achievements and books: their save tokens
// and characters, the readers' error texts, and the rules that complete and reward them.

#include "RecordsFixture.h"
#include "engine/LogCapture.h"

namespace {

// One fixture serves all the tests here. GoogleTest builds a fresh object for each TEST_F, so the
// counters, notices and save flags one test leaves in the records are not seen by the next.
class PlayRecords : public RecordsTest {
protected:
    // The game data has to exist before a test body runs, because the four accessors below all
    // reach through GD().
    void SetUp() override { MakeGameData(); }
    QJGameData_Statistics& Stats() { return GD().Statistics(); }
    // The index is the position in the loaded list, not a table ID: Chain(0) is the chain whose
    // steps have the IDs 11, 12 and 13. at() throws when the fixture's table has fewer entries, so
    // a shortened table fails here and not in a later check.
    QJGameData_Achievement& Chain(size_t i) { return *GD().ListAchievement().at(i); }
    QJGameData_Achievement_daily& Daily(size_t i) { return *GD().ListAchievementDaily().at(i); }
};

using AState = QJGameData_Achievement::eAchievementState;
using DState = QJGameData_Achievement_daily::eAchievementDailyState;

// ---- Statistics ------------------------------------------------------------------------------

TEST_F(PlayRecords, S1TokenRoundTripAndErrors) {
    // The fields are highest stage, total of cleared stages and season. A new record starts at
    // stage 1 with nothing cleared, in season 1.
    EXPECT_EQ(Stats().GetSave_s1(), "1 0 1");
    EXPECT_TRUE(Stats().SetLoad_s1("120 340 2"));
    EXPECT_EQ(Stats().GetSave_s1(), "120 340 2");
    // Loading also hands the first two fields on through the hooks, so a load has the same outward
    // effect as reaching those stages in play. A complete token leaves the changed flag down,
    // since the save already holds the same text.
    EXPECT_EQ(m_hooks.highStages.back(), 120u);
    EXPECT_EQ(m_hooks.totalStages.back(), 340u);
    EXPECT_FALSE(Stats().IsChanged_s1());

    // Two fields: season 1, and "s1" is written again at the next save.
    EXPECT_TRUE(Stats().SetLoad_s1("50 60"));
    EXPECT_EQ(Stats().GetSave_s1(), "50 60 1");
    EXPECT_TRUE(Stats().IsChanged_s1());
    // The two-field load has just raised the flag. It is lowered here so that the check after the
    // refused "77" shows that a refusal does not raise it.
    Stats().ResetSaveGameFlags();

    engine::LogCapture log;
    EXPECT_FALSE(Stats().SetLoad_s1("77"));
    EXPECT_TRUE(log.Contains("SetLoad_s1 error : aDatas.Length < 2"));
    EXPECT_EQ(Stats().GetSave_s1(), "50 60 1");
    EXPECT_FALSE(Stats().IsChanged_s1());
    // An empty text is refused like a short one, but it raises the changed flag, so that the
    // missing token gets written at the next save.
    EXPECT_FALSE(Stats().SetLoad_s1(""));
    EXPECT_TRUE(Stats().IsChanged_s1());
    // Unparsable fields read as 0.
    EXPECT_TRUE(Stats().SetLoad_s1("x 12 y"));
    // The default season of 1 belongs to a missing third field. Here the field is present but is
    // no number, so it becomes 0 like the first.
    EXPECT_EQ(Stats().GetSave_s1(), "0 12 0");
}

TEST_F(PlayRecords, S2TokenRoundTripAndErrors) {
    EXPECT_EQ(Stats().GetSave_s2(), "0 0 0 0 0 0 0 0");
    // Play times are stored as tick counts in the sixth and seventh fields, total before current,
    // and the pig clicks come last. The big numbers are in the form the writer itself produces,
    // with at most seven significant digits, so the text can come back character for character.
    const std::string token = "1234.5 1.234568E+07 2.5E+170 1000 0 36000000000 1200000000 77";
    EXPECT_TRUE(Stats().SetLoad_s2(token));
    EXPECT_EQ(Stats().GetSave_s2(), token);
    EXPECT_EQ(Stats().TotalPlaytime().Ticks(), 36000000000);
    EXPECT_EQ(Stats().CurrentPlaytime().Ticks(), 1200000000);
    // The total play time is also copied into the network mirror during the load.
    EXPECT_EQ(Net().PrevPlayTime().Ticks(), 36000000000);
    EXPECT_EQ(Stats().TotalPigClick(), 77u);
    // The save before a time slip carries the pig tails it is about to give.
    EXPECT_EQ(Stats().GetSave_s2_timeslip(ZBBigDouble(100.0)),
              "1234.5 1.234578E+07 2.5E+170 1000 0 36000000000 1200000000 77");

    // Seven fields leave the pig clicks as they were.
    EXPECT_TRUE(Stats().SetLoad_s2("1 2 3 4 5 6 7"));
    EXPECT_EQ(Stats().GetSave_s2(), "1 2 3 4 5 6 7 77");

    engine::LogCapture log;
    // Nine fields and six fields are both refused. The third text has eight numbers, but its
    // double space makes an extra empty field, so it counts as nine.
    for (const char* bad : {"1 2 3 4 5 6 7 8 9", "1 2 3 4 5 6", "1  2 3 4 5 6 7 8"}) {
        // Without clearing, the line logged for the first bad text would satisfy the check for the
        // two after it.
        log.Clear();
        EXPECT_FALSE(Stats().SetLoad_s2(bad)) << bad;
        EXPECT_TRUE(log.Contains("SetLoad_s2 error : aDatas.Length != 7")) << bad;
    }
    EXPECT_EQ(Stats().GetSave_s2(), "1 2 3 4 5 6 7 77");
    log.Clear();
    // An empty text returns false as well, yet writes no error line: it means that nothing was
    // saved, not that the save is damaged.
    EXPECT_FALSE(Stats().SetLoad_s2(""));
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(PlayRecords, S3TokenRoundTripAndErrors) {
    // The first field is the total of all kills; field i after it belongs to monster 2000 + i.
    // With the value i * 2, monster 2003 reads 6 and 2017 reads 34.
    std::string token = "300";
    for (int i = 1; i <= 25; ++i)
        token += " " + std::to_string(i * 2);
    EXPECT_TRUE(Stats().SetLoad_s3(token));
    EXPECT_EQ(Stats().GetSave_s3(), token);
    EXPECT_EQ(Stats().GetMonsterKilledCount(0), 300u);
    EXPECT_EQ(Stats().GetMonsterKilledCount(2003), 6u);
    uint32_t above2005 = 0;
    for (int i = 6; i <= 25; ++i)
        above2005 += static_cast<uint32_t>(i * 2);
    // ID 1 is no monster but a request for a sum: the kills of every monster above 2005. For 2006
    // to 2025 that is 12 + 14 + ... + 50 = 620. ID 0 above asks for the stored total in the same
    // way, and an ID without a counter gives 0.
    EXPECT_EQ(Stats().GetMonsterKilledCount(1), above2005);
    EXPECT_EQ(Stats().GetMonsterKilledCount(4000), 0u);

    engine::LogCapture log;
    EXPECT_FALSE(Stats().SetLoad_s3("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"));
    EXPECT_TRUE(log.Contains("SetLoad_s3 error : aDatas.Length < 16"));
    EXPECT_EQ(Stats().GetSave_s3(), token);

    // Seventeen fields load the kills of 2001 to 2016; the others keep theirs.
    EXPECT_TRUE(Stats().SetLoad_s3("9 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"));
    EXPECT_EQ(Stats().GetMonsterKilledCount(2016), 1u);
    EXPECT_EQ(Stats().GetMonsterKilledCount(2017), 34u);
    EXPECT_FALSE(Stats().SetLoad_s3(""));
    EXPECT_TRUE(Stats().IsChanged_s3());
}

TEST_F(PlayRecords, KillsFeedTheDailyBossMission) {
    QJGameData_Achievement_daily& mawang = Daily(3);  // kill_mawang, 12 kills
    Stats().OnMonsterKilled(2015);
    EXPECT_EQ(mawang.GetProgress(), 1u);
    Stats().OnMonsterKilled(2003);
    EXPECT_EQ(mawang.GetProgress(), 1u);
    // Of these two entries just 2025 feeds the mission, which goes from 1 to 4 by the amount
    // killed, not by one per entry. The total takes both: 1 + 1 + 3 + 4 = 9.
    Stats().OnMonsterKilled_dict({{2025, 3}, {2002, 4}});
    EXPECT_EQ(mawang.GetProgress(), 4u);
    EXPECT_EQ(Stats().TotalKilledMonster(), 9u);
    EXPECT_EQ(Stats().GetMonsterKilledCount(2002), 4u);

    engine::LogCapture log;
    // An ID without a counter is logged, but the kill still goes into the total, 9 to 10. The
    // total can therefore be larger than the sum of the single counters.
    Stats().OnMonsterKilled(9999);
    EXPECT_TRUE(log.Contains("QJGameData_Statistics.OnMonsterKilled error : Monster ID = 9999"));
    EXPECT_EQ(Stats().TotalKilledMonster(), 10u);
    EXPECT_TRUE(Stats().IsChanged_s3());
}

TEST_F(PlayRecords, StageRecordsAndTheAttributionEvent) {
    // The dungeon stage is the one now being played, so standing at 51 means 50 was cleared, hence
    // the event name. The stage must be set before OnStageAdded, which reads it from the game
    // data.
    GD().SetDungeonStage(51);
    Stats().OnStageAdded();
    EXPECT_EQ(Stats().HighScoreStage(), 51u);
    EXPECT_EQ(Stats().TotalClearStage(), 1u);
    EXPECT_EQ(m_hooks.events, std::vector<std::string>{"clearstage_50"});
    EXPECT_EQ(m_hooks.highStages.back(), 51u);
    // Reaching 51 again (after a time slip) raises nothing and sends nothing.
    GD().SetDungeonStage(51);
    Stats().OnStageAdded();
    EXPECT_EQ(m_hooks.events.size(), 1u);
    EXPECT_EQ(Stats().TotalClearStage(), 2u);
    // The bulk form adds its argument to the total in one call, 2 + 5 = 7, and reports the new
    // total through the hook as the single form does.
    Stats().OnStageAdded_mult(5);
    EXPECT_EQ(Stats().TotalClearStage(), 7u);
    EXPECT_EQ(m_hooks.totalStages.back(), 7u);
    EXPECT_TRUE(Stats().IsChanged_s1());
}

TEST_F(PlayRecords, TimeSlipLineNeverWrapsBelowZero) {
    std::string name, value;
    // Setting a delegate calls it at once with the current name and value, which is why the
    // strings are filled without any event. The line shows the pig-land count less one, so 1235
    // below becomes "1,234".
    Stats().SetStatisticsDelegate(0, [&](const std::string& n, const std::string& v) {
        name = n;
        value = v;
    });
    // Before the game data arrives the pig-land count is 0: shown as 0, not 2^64 - 1.
    EXPECT_EQ(name, "Time slips");
    EXPECT_EQ(value, "0");
    Net().Set_piglandcount(1235);
    Stats().SetStatisticsDelegate(0, [&](const std::string&, const std::string& v) { value = v; });
    EXPECT_EQ(value, "1,234");
}

TEST_F(PlayRecords, PlayTimeFoldsInOnTheDeviceClock) {
    m_clock.AdvanceSeconds(90.0);
    Stats().AddPlayTime();
    EXPECT_EQ(Stats().CurrentPlaytime().Ticks(), 90 * engine::Clock::kTicksPerSecond);
    std::string value;
    Stats().SetStatisticsDelegate(2, [&](const std::string&, const std::string& v) { value = v; });
    EXPECT_TRUE(Stats().NeedShowPlayTime());
    EXPECT_EQ(value, "0d 00:01:30");
    // 25 hours on top of the 90 seconds make 90,090 seconds: one day, one hour, one minute and 30
    // seconds. The delegate set above is called again by AddPlayTime, with no new registration.
    m_clock.AdvanceSeconds(3600.0 * 25);
    Stats().AddPlayTime();
    EXPECT_EQ(value, "1d 01:01:30");
    // A clock set back adds nothing, and counting goes on from the new time.
    m_clock.AdvanceSeconds(-600.0);
    Stats().AddPlayTime();
    EXPECT_EQ(value, "1d 01:01:30");
    // A time slip ends the current run: its time goes to zero while the total keeps the full
    // 90,090 seconds. The ten minutes the clock was set back are not taken off.
    Stats().OnTimeSlip();
    EXPECT_EQ(Stats().CurrentPlaytime().Ticks(), 0);
    EXPECT_EQ(Stats().TotalPlaytime().Ticks(), (90 + 3600 * 25) * engine::Clock::kTicksPerSecond);
    // A null delegate takes the line off display, and NeedShowPlayTime turns false with it.
    Stats().SetStatisticsDelegate(2, nullptr);
    EXPECT_FALSE(Stats().NeedShowPlayTime());

    // A monster line names the monster.
    std::string name;
    Stats().OnMonsterKilled(2004);
    Stats().SetStatisticsDelegate(15, [&](const std::string& n, const std::string& v) {
        name = n;
        value = v;
    });
    EXPECT_EQ(name, "M2004 defeated");
    EXPECT_EQ(value, "1");
}

// ---- Achievements -----------------------------------------------------------------------------

TEST_F(PlayRecords, AchievementSaveCharacters) {
    QJGameData_Achievement& three = Chain(0);  // three check_stage steps
    struct Case {
        char c;
        std::vector<AState> states;
        int current;
    };
    // The character is a number n: the first n / 2 steps are Rewarded, and an odd n marks the next
    // one Completed. '5' gives two Rewarded steps and a Completed third. With '6' no step is left,
    // so the current index stays on the last one, 2, and does not run past the end.
    const Case cases[] = {
        {'0', {AState::NotCompleted, AState::NotCompleted, AState::NotCompleted}, 0},
        {'1', {AState::Completed, AState::NotCompleted, AState::NotCompleted}, 0},
        {'4', {AState::Rewarded, AState::Rewarded, AState::NotCompleted}, 2},
        {'5', {AState::Rewarded, AState::Rewarded, AState::Completed}, 2},
        {'6', {AState::Rewarded, AState::Rewarded, AState::Rewarded}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        three.SetLoadString(c.c);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(three.GetStepState(i), c.states[static_cast<size_t>(i)]);
        EXPECT_EQ(three.GetCurrentSubIdx(), c.current);
        EXPECT_EQ(three.GetSaveStringChar(), c.c);
    }

    // Letters: 'a' is 10 (five steps Rewarded), 'A' is 36; round trips on a 20-step chain.
    QJGameData_Achievement& twenty = Chain(4);
    ASSERT_EQ(twenty.GetStepCount(), 20);
    // 'b' is 11, the odd case with the sixth step Completed. 'E' is 40, twice the chain's 20
    // steps, and so the highest character this chain can write.
    for (char c : {'a', 'b', 'z', 'A', 'B', 'E'}) {
        twenty.SetLoadString(c);
        EXPECT_EQ(twenty.GetSaveStringChar(), c) << c;
    }
    // 36 / 2 = 18 Rewarded steps, which are the indexes 0 to 17.
    twenty.SetLoadString('A');
    EXPECT_EQ(twenty.GetStepState(17), AState::Rewarded);
    EXPECT_EQ(twenty.GetStepState(18), AState::NotCompleted);
}

TEST_F(PlayRecords, AchievementCharacterBeyondTheChainIsLogged) {
    QJGameData_Achievement& two = Chain(1);  // two pig-click steps
    engine::LogCapture log;
    // 7 asks for three Rewarded steps and a Completed fourth, but the chain has two. The first
    // line is for the reward loop reaching index 2, the second for the odd remainder. The load
    // keeps what fits, so the next save writes '4'.
    two.SetLoadString('7');
    EXPECT_TRUE(log.Contains("QJGameData_Achievement.SetLoadString(7) : i(2) < m_aState.Length(2)"));
    EXPECT_TRUE(log.Contains("QJGameData_Achievement.SetLoadString(7) : nVal(7)/2 < m_aState.Length(2)"));
    EXPECT_EQ(two.GetStepState(0), AState::Rewarded);
    EXPECT_EQ(two.GetStepState(1), AState::Rewarded);
    EXPECT_EQ(two.GetCurrentID(), 22u);
    EXPECT_EQ(two.GetSaveStringChar(), '4');
}

TEST_F(PlayRecords, ClearedChainStartsAgainAtItsFirstStep) {
    // A chain that the load clears and then gives no character must not keep a step it has not
    // reached: with every step NotCompleted the current step is the first.
    QJGameData_Achievement& three = Chain(0);
    three.SetLoadString('6');
    EXPECT_EQ(three.GetCurrentID(), 13u);
    three.ClearAchievementState();
    EXPECT_EQ(three.GetCurrentSubIdx(), 0);
    EXPECT_EQ(three.GetCurrentID(), 11u);
    EXPECT_EQ(three.GetSaveStringChar(), '0');
    // Its first step is tested again.
    ASSERT_TRUE(Stats().SetLoad_s1("5 0 1"));
    three.CheckComplete(QJDataTable_Achievement::eAchievementType::check_stage);
    EXPECT_EQ(three.GetStepState(0), AState::Completed);
}

TEST_F(PlayRecords, RewardingCompletesANextStepThatAlreadyHolds) {
    QJGameData_Achievement& three = Chain(0);
    ASSERT_TRUE(Stats().SetLoad_s1("12 0 1"));
    // A check with another type leaves the chain alone, even though stage 12 already meets the
    // first step's target of 5.
    three.CheckComplete(QJDataTable_Achievement::eAchievementType::check_gold);
    EXPECT_EQ(three.GetAchievementState(), AState::NotCompleted);
    three.CheckComplete(QJDataTable_Achievement::eAchievementType::check_stage);
    EXPECT_EQ(three.GetAchievementState(), AState::Completed);
    ASSERT_EQ(m_hooks.notices.size(), 1u);
    EXPECT_EQ(m_hooks.notices[0].title, "NEW ACHIEVEMENT");
    EXPECT_EQ(m_hooks.notices[0].text, "ACH_11");
    EXPECT_EQ(m_hooks.notices[0].kind, QJGameDataHooks::eNotifyKind::Achievement);
    EXPECT_TRUE(GD().IsChanged_Achievement());
    EXPECT_EQ(three.GetProgressText(), "12 / 5");
    // The rate is not cut at 1: it is 2.4 here, so a caller that draws a bar has to limit it.
    EXPECT_FLOAT_EQ(three.GetProgressRate(), 12.0f / 5.0f);

    // Rewarding moves to the next step and tests it straight away. Stage 12 also meets step 12,
    // which gives the second notice, but not step 13, where the chain waits. Two Rewarded steps
    // save as '4'.
    three.setAchievementState_current_Rewarded();
    EXPECT_EQ(three.GetCurrentID(), 12u);
    EXPECT_EQ(three.GetAchievementState(), AState::Completed);
    EXPECT_EQ(m_hooks.notices.size(), 2u);
    three.setAchievementState_current_Rewarded();
    EXPECT_EQ(three.GetCurrentID(), 13u);
    EXPECT_EQ(three.GetAchievementState(), AState::NotCompleted);
    EXPECT_EQ(three.GetSaveStringChar(), '4');
}

TEST_F(PlayRecords, ClearWithExactlyTheListedRaiders) {
    QJGameData_Achievement& w1 = Chain(2);  // raiders 1 and 2 at stage 11
    GD().SetDungeonStage(11);
    Raider(2).AddLevel(1);
    // Stage and raiders already fit here, so the check type alone holds the step back. Each later
    // attempt breaks one other condition: an extra raider first, then the wrong stage.
    w1.CheckComplete(QJDataTable_Achievement::eAchievementType::MAX);
    EXPECT_EQ(w1.GetAchievementState(), AState::NotCompleted);  // never on the start check
    Raider(3).AddLevel(1);
    w1.CheckComplete(QJDataTable_Achievement::eAchievementType::w1clear_with);
    EXPECT_EQ(w1.GetAchievementState(), AState::NotCompleted);
    // Level 0 takes raider 3 out of the owned raiders again, which leaves exactly 1 and 2.
    Raider(3).InitializeCharacter(3, 0);
    GD().SetDungeonStage(12);
    w1.CheckComplete(QJDataTable_Achievement::eAchievementType::w1clear_with);
    EXPECT_EQ(w1.GetAchievementState(), AState::NotCompleted);
    GD().SetDungeonStage(11);
    w1.CheckComplete(QJDataTable_Achievement::eAchievementType::w1clear_with);
    EXPECT_EQ(w1.GetAchievementState(), AState::Completed);
}

TEST_F(PlayRecords, CostumeChainCountsEveryDefender) {
    QJGameData_Achievement& cos = Chain(3);
    EXPECT_TRUE(cos.IsProgressType());
    EXPECT_EQ(cos.GetProgressText(), "0 / 1");
    Defender(1001).AddBoughtCostume(1202);
    // The progress text is counted from the bought costumes when it is asked for, so it moves
    // before CheckComplete has run.
    EXPECT_EQ(cos.GetProgressText(), "1 / 1");
    cos.CheckComplete(QJDataTable_Achievement::eAchievementType::check_costume);
    EXPECT_EQ(cos.GetAchievementState(), AState::Completed);
}

// ---- Daily missions and platform achievements -------------------------------------------------

TEST_F(PlayRecords, DailyProgressCompletesOnce) {
    QJGameData_Achievement_daily& ads = Daily(0);  // view_ads, 3
    for (int i = 0; i < 4; ++i)
        ads.AddProgress(QJDataTable_Achievement_daily::eAchievementDailyType::view_ads);
    ads.AddProgress(QJDataTable_Achievement_daily::eAchievementDailyType::click_pig);
    EXPECT_EQ(ads.GetAchievementState(), DState::Completed);
    // Four views were added to a target of 3: progress stops at the target, and the fourth raises
    // no second notice.
    EXPECT_EQ(ads.GetProgress(), 3u);
    ASSERT_EQ(m_hooks.notices.size(), 1u);
    EXPECT_EQ(m_hooks.notices[0].title, "NEW DAILY");
    EXPECT_EQ(m_hooks.notices[0].kind, QJGameDataHooks::eNotifyKind::AchievementDaily);
    EXPECT_EQ(ads.GetProgressText(), "3 / 3");
    EXPECT_EQ(ads.GetSaveStringChar(), '3');
    ads.SetAchievementState_Rewarded();
    EXPECT_EQ(ads.GetSaveStringChar(), 'z');
    ads.ClearAchievementState();
    EXPECT_EQ(ads.GetSaveStringChar(), '0');
}

TEST_F(PlayRecords, DailySaveCharacters) {
    QJGameData_Achievement_daily& mawang = Daily(3);  // 12 kills
    struct Case {
        char c;
        DState state;
        uint32_t progress;
        char saved;
    };
    // The character is the progress itself, 0 to 9 and then letters from 'a' as 10. Reaching the
    // target of 12 means Completed, and more is cut to it: 'y' would be 34 and is saved again as
    // 'c'. 'z' is kept apart as the mark for Rewarded, so it is not read as 35.
    const Case cases[] = {
        {'0', DState::NotCompleted, 0, '0'},  {'7', DState::NotCompleted, 7, '7'},
        {'b', DState::NotCompleted, 11, 'b'}, {'c', DState::Completed, 12, 'c'},
        {'y', DState::Completed, 12, 'c'},    {'z', DState::Rewarded, 12, 'z'},
        {'!', DState::Completed, 12, 'c'},  // below '0' it reads as a huge count
    };
    const size_t notices = m_hooks.notices.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        mawang.SetLoadString(c.c);
        EXPECT_EQ(mawang.GetAchievementState(), c.state);
        EXPECT_EQ(mawang.GetProgress(), c.progress);
        EXPECT_EQ(mawang.GetSaveStringChar(), c.saved);
    }
    EXPECT_EQ(m_hooks.notices.size(), notices);  // loading shows no notice
}

TEST_F(PlayRecords, FinishDailyCountsWhatItIsHanded) {
    QJGameData_Achievement_daily& first = Daily(2);   // finish_daily, 1
    QJGameData_Achievement_daily& second = Daily(4);  // finish_daily, 2
    first.CheckFinishDaily(1);
    EXPECT_EQ(first.GetAchievementState(), DState::Completed);
    second.CheckFinishDaily(1);
    EXPECT_EQ(second.GetAchievementState(), DState::NotCompleted);
    EXPECT_EQ(second.GetProgress(), 1u);
    second.CheckFinishDaily(2);
    EXPECT_EQ(second.GetAchievementState(), DState::Completed);
    // The count handed over replaces the progress and is not added to it, so a lower count reopens
    // a Completed mission. A Rewarded one, as below, keeps both its state and its progress.
    second.CheckFinishDaily(1);
    EXPECT_EQ(second.GetAchievementState(), DState::NotCompleted);
    first.SetAchievementState_Rewarded();
    first.CheckFinishDaily(0);
    EXPECT_EQ(first.GetAchievementState(), DState::Rewarded);
    EXPECT_EQ(first.GetProgress(), 1u);
    // Only finish_daily missions take the count.
    Daily(0).CheckFinishDaily(3);
    EXPECT_EQ(Daily(0).GetProgress(), 0u);
}

TEST_F(PlayRecords, PlatformAchievements) {
    std::vector<int32_t> reported;
    // These hooks are static and outlive the test. The third one receives the index of each
    // achievement reported to the platform service.
    QJDataTable_Achievement_os::SetGameServiceHooks(
        {[] { return true; }, nullptr, [&](int32_t n) { reported.push_back(n); }});
    QJGameData_Achievement_os& stage = *GD().ListAchievementOs().at(0);  // stage above 100
    QJGameData_Achievement_os& slip = *GD().ListAchievementOs().at(1);   // pig-land count above 1
    // The index is set by hand on the first row alone. The second stays unresolved, which the last
    // size check before the reload relies on.
    stage.GetCurrentTableData()->m_nSocialAchievementIdx = 3;

    // Both conditions are strict: stage 100 does not complete "above 100" and 101 does. The
    // pig-land count likewise needs 2, not 1.
    ASSERT_TRUE(Stats().SetLoad_s1("100 0 1"));
    stage.CheckComplete(QJDataTable_Achievement_os::eAchievementOsType::MAX);
    EXPECT_EQ(stage.GetSaveStringChar(), '0');
    ASSERT_TRUE(Stats().SetLoad_s1("101 0 1"));
    stage.CheckComplete(QJDataTable_Achievement_os::eAchievementOsType::check_timeslip);
    EXPECT_EQ(stage.GetSaveStringChar(), '0');
    stage.CheckComplete(QJDataTable_Achievement_os::eAchievementOsType::check_stageclear);
    EXPECT_EQ(stage.GetSaveStringChar(), '1');
    EXPECT_EQ(reported, std::vector<int32_t>{3});
    EXPECT_TRUE(GD().IsChanged_AchievementOs());

    Net().Set_piglandcount(1);
    slip.CheckComplete(QJDataTable_Achievement_os::eAchievementOsType::check_timeslip);
    EXPECT_EQ(slip.GetSaveStringChar(), '0');
    Net().Set_piglandcount(2);
    slip.CheckComplete(QJDataTable_Achievement_os::eAchievementOsType::check_timeslip);
    EXPECT_EQ(slip.GetSaveStringChar(), '1');
    EXPECT_EQ(reported.size(), 1u);  // no resolved index: skipped

    slip.SetLoadString('0');
    EXPECT_EQ(slip.GetAchievementState(), QJGameData_Achievement_os::eAchievementOsState::NotCompleted);
    slip.SetLoadString('x');
    EXPECT_EQ(slip.GetSaveStringChar(), '0');
    // Reporting is repeated on request for an achievement that is already complete, so the service
    // can receive the same index more than once.
    stage.ReportIfCompleted();
    EXPECT_EQ(reported.size(), 2u);
    // The report hook holds a reference to the local vector, so it has to be removed before the
    // vector goes out of scope.
    QJDataTable_Achievement_os::SetGameServiceHooks({});
}

// ---- Books ------------------------------------------------------------------------------------

TEST_F(PlayRecords, StoryBookSaveStrings) {
    QJGameData_StoryBook& book = *GD().ListStoryBook().at(0);  // character 1, 7 pages, cover
    EXPECT_EQ(book.GetSaveString(), "");
    // Page 101 is the cover and is held back, so the first piece offered is 102.
    EXPECT_EQ(book.GetSpawnPieceID(), 102u);
    book.SetStateHave(0);
    book.SetStateRewarded(1);
    // The text is the character, an underscore and one digit per page: 0 for missing, 1 for Have,
    // 2 for Rewarded. A book without any page gives an empty text.
    EXPECT_EQ(book.GetSaveString(), "1_1200000");
    EXPECT_EQ(book.GetCompleteCountString(), "(2/7)");
    EXPECT_EQ(book.FindNextPage(0), 1);
    // The search passes over missing pages and gives -1 when no owned page follows. Going back
    // from index 5 it likewise skips to index 1.
    EXPECT_EQ(book.FindNextPage(1), -1);
    EXPECT_EQ(book.FindPrevPage(5), 1);
    EXPECT_TRUE(book.ExistStoryBookHave());
    ASSERT_EQ(m_hooks.notices.size(), 1u);
    EXPECT_EQ(m_hooks.notices[0].title, "NEW STORY");
    EXPECT_EQ(m_hooks.notices[0].text, "PAGE_101");
    EXPECT_EQ(m_hooks.notices[0].kind, QJGameDataHooks::eNotifyKind::StoryBook);
    EXPECT_EQ(m_hooks.storyView, 1);
    EXPECT_TRUE(GD().IsChanged_Story());

    // Read back unchanged; a text of another length or of "all" for a finished book.
    book.ClearState();
    // The caller passes the part after the underscore. The length must match the page count unless
    // the text is "all"; "12" and "0x9" below are ignored and leave the pages as they were.
    book.SetState_FromSave("1200000");
    EXPECT_EQ(book.GetSaveString(), "1_1200000");
    book.SetState_FromSave("12");
    EXPECT_EQ(book.GetSaveString(), "1_1200000");
    book.SetState_FromSave("all");
    EXPECT_EQ(book.GetSaveString(), "1_all");
    EXPECT_TRUE(book.IsComplete());
    EXPECT_EQ(book.GetSpawnPieceID(), 0u);
    book.SetState_FromSave("0x9");
    EXPECT_EQ(book.GetSaveString(), "1_all");
    // The length fits, so this replaces even a finished book, and the digit 9, which is no page
    // state, reads as missing.
    book.SetState_FromSave("0219000");
    EXPECT_EQ(book.GetSaveString(), "1_0210000");
}

TEST_F(PlayRecords, CoverPageDropsLast) {
    QJGameData_StoryBook& cover = *GD().ListStoryBook().at(0);
    QJGameData_StoryBook& plain = *GD().ListStoryBook().at(1);
    EXPECT_TRUE(cover.HaveCoverPage());
    EXPECT_FALSE(plain.HaveCoverPage());
    EXPECT_TRUE(plain.AppearOnBossStage());
    EXPECT_EQ(cover.GetEpisode(), 1u);
    // Only the page at index 0 is missing now, so the cover, 101, is at last offered.
    cover.SetState_FromSave("0121212");
    plain.SetState_FromSave("0121212");
    EXPECT_EQ(cover.GetSpawnPieceID(), 101u);
    EXPECT_EQ(plain.GetSpawnPieceID(), 0u);
    EXPECT_EQ(cover.FindIndexByTableID(104), 3);
    // An ID that is not among this book's pages gives -1, so the result must be tested before it
    // is used as an index.
    EXPECT_EQ(cover.FindIndexByTableID(204), -1);
}

TEST_F(PlayRecords, SealsStartOwnedWithoutACondition) {
    const auto& seals = GD().ListSealBook();
    ASSERT_EQ(seals.size(), 4u);
    EXPECT_EQ(seals[0]->GetState(), QJGameData_SealBook::eState::Have);
    EXPECT_EQ(seals[1]->GetState(), QJGameData_SealBook::eState::None);
    seals[1]->SetStateHave();
    EXPECT_EQ(m_hooks.sealView, 1);
    ASSERT_FALSE(m_hooks.notices.empty());
    EXPECT_EQ(m_hooks.notices.back().text, "SEAL_2");
    EXPECT_EQ(m_hooks.notices.back().kind, QJGameDataHooks::eNotifyKind::SealBook);
    seals[1]->SetStateRewarded();
    EXPECT_TRUE(GD().IsChanged_Seal());
    seals[0]->SetState_FromSave(QJGameData_SealBook::eState::Rewarded);
    // Clearing returns a seal to its starting state, not to None in general: the one without a
    // condition goes from Rewarded back to Have, the other back to None.
    seals[0]->ClearState();
    seals[1]->ClearState();
    EXPECT_EQ(seals[0]->GetState(), QJGameData_SealBook::eState::Have);
    EXPECT_EQ(seals[1]->GetState(), QJGameData_SealBook::eState::None);
}

}  // namespace
