// The server clock on a controlled device clock: the one-second tick, the day roll-over in its
// order, catching up after a suspension, the roll-over a late server time would have skipped, the
// Monday and month resets, and the crystals.

#include "MirrorFixture.h"

namespace {

using Dict = QJNetwork_Reply::Dict;

ZBDateTime At(const char* text) {
    ZBDateTime dt;
    EXPECT_TRUE(ZBDateTime::TryParse(text, dt)) << text;
    return dt;
}

const std::vector<std::string> kRollOver = {
    "CheckChallgengeMenuNew",   "PlayerState_OnServerDateChanged", "TravelPoint_Set",
    "PointView_OnPointChanged", "TravelPoint_SetInvaderLevel",     "CheckCurrentIsInEvent"};

TEST_F(MirrorTest, TheDayRollOverRunsOnceInItsOrderAtTheFirstTickAfterMidnight) {
    SetNow("2026-12-26T23:59:58Z");  // a Saturday
    EXPECT_EQ(Net().ServerTomorrow(), At("2026-12-27 00:00:00"));
    Hooks().Take();
    // Frames of 0.25 s: the count-down reaches 0 on the fourth frame and ticks on the fifth.
    Run(1.0);
    EXPECT_TRUE(Hooks().Take().empty());
    EXPECT_FALSE(Net().canAttendance());
    Run(1.5);  // ticks at 23:59:59.25 and 00:00:00.5
    EXPECT_EQ(Hooks().Take(), kRollOver);
    EXPECT_TRUE(Net().canAttendance());
    EXPECT_EQ(Net().ServerTomorrow(), At("2026-12-28 00:00:00"));
    EXPECT_EQ(Net().GetToday(), "2026/12/27");
    Run(30.0);
    EXPECT_EQ(Hooks().Count("PlayerState_OnServerDateChanged"), 0);
    // Attendance already open: the roll-over does not set it again.
    TickAfter(86400.0);
    EXPECT_EQ(Hooks().Count("CheckChallgengeMenuNew"), 0);
    EXPECT_EQ(Hooks().Count("PlayerState_OnServerDateChanged"), 1);
}

TEST_F(MirrorTest, ASuspensionOverTwoMidnightsGivesTwoRollOversInTwoTicks) {
    SetNow("2026-12-26T23:00:00");
    Net().SetStartDS(40);
    Net().SetParallel_NeedDS4Play(90);
    Hooks().Take();
    TickAfter(2 * 86400.0);  // the application was suspended
    EXPECT_EQ(Hooks().Count("PlayerState_OnServerDateChanged"), 1);
    EXPECT_EQ(Net().ServerTomorrow(), At("2026-12-28 00:00:00"));
    // Each roll-over sees today's date: the second one, on Monday the 28th, runs the Monday reset.
    EXPECT_EQ(Hooks().Count("Invaders_Monday"), 1);
    EXPECT_EQ(Net().Parallel_NeedDS4Play(), 40u);
    Run(0.75);
    EXPECT_EQ(Hooks().Count("PlayerState_OnServerDateChanged"), 1);  // the next tick is a second later
    Run(0.5);
    EXPECT_EQ(Hooks().Count("PlayerState_OnServerDateChanged"), 2);
    EXPECT_EQ(Net().ServerTomorrow(), At("2026-12-29 00:00:00"));
    Run(10.0);
    EXPECT_EQ(Hooks().Count("PlayerState_OnServerDateChanged"), 2);
}

TEST_F(MirrorTest, AServerTimePastThePendingMidnightRunsThatDaysRollOver) {
    SetNow("2026-12-26T23:59:59.5");
    Run(0.25);
    Hooks().Take();
    // A reply re-bases the clock just after midnight, before the tick crossed it: without the
    // roll-over here the next midnight would move on and the day's resets never run.
    SetNow("2026-12-27T00:00:00.3");
    EXPECT_EQ(Hooks().Take(), kRollOver);
    EXPECT_EQ(Net().ServerTomorrow(), At("2026-12-28 00:00:00"));
    Run(5.0);
    EXPECT_EQ(Hooks().Count("PlayerState_OnServerDateChanged"), 0);
    // A time before the pending midnight (or the first time ever) runs none.
    SetNow("2026-12-27T12:00:00");
    SetNow("2026-12-27T08:00:00");
    EXPECT_EQ(Hooks().Count("PlayerState_OnServerDateChanged"), 0);
}

TEST_F(MirrorTest, TheTickCountsDownAndCarriesTheOvershootOfOneFrame) {
    // No tick before the first server time, nor outside the game scene.
    Net().Update(5.0f);
    EXPECT_EQ(Net().UpdateTime(), 1.0f);
    SetNow("2026-12-27T10:00:00");
    Hooks().gameMain = false;
    Net().Update(5.0f);
    EXPECT_EQ(Net().UpdateTime(), 1.0f);
    Hooks().gameMain = true;

    int ticks = 0;
    const int nID = Net().AddDeleagetServerTimeChanged([&] { ++ticks; });
    struct Step {
        float dt;
        int ticks;
        float after;
    };
    const Step steps[] = {
        {1.2f, 0, -0.2f},  // counts down past zero: the tick waits for the next frame
        {0.01f, 1, 0.8f},  // the overshoot carries: the next tick comes 0.8 s later
        {0.5f, 1, 0.3f},  {0.5f, 1, -0.2f}, {0.0f, 2, 0.8f}, {2.3f, 2, -1.5f},  // a long frame
        {0.01f, 3, 1.0f},  // one tick, not a burst, and a whole second to the next
    };
    for (const Step& s : steps) {
        Net().Update(s.dt);
        EXPECT_EQ(ticks, s.ticks) << s.dt;
        EXPECT_NEAR(Net().UpdateTime(), s.after, 1e-5) << s.dt;
    }
    Net().RemoveDeleagetServerTimeChanged(nID);
    Net().RemoveDeleagetServerTimeChanged(nID);  // unknown now: nothing
    Run(3.0);
    EXPECT_EQ(ticks, 3);
}

TEST_F(MirrorTest, SubscribersRunInOrderAndAnUnsubscribeTakesEffectNextTick) {
    SetNow("2026-12-27T10:00:00");
    std::vector<int> order;
    int nSecond = 0;
    Net().AddDeleagetServerTimeChanged([&] {
        order.push_back(1);
        Net().RemoveDeleagetServerTimeChanged(nSecond);
    });
    nSecond = Net().AddDeleagetServerTimeChanged([&] { order.push_back(2); });
    Net().AddDeleagetServerTimeChanged([&] { order.push_back(3); });
    Run(1.25);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    Run(1.25);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 3}));
    // The tick follows the device clock from the last server time.
    EXPECT_EQ(Net().ServerNow(), At("2026-12-27 10:00:02.5"));
}

TEST_F(MirrorTest, MondayAndMonthResets) {
    Net().SetInvaderReward(&Reply("getparalleldata")["invaderreward"]);
    struct Case {
        const char* before;  // the roll-over into the next day
        uint64_t ulLastClear, ulLastClearAfter;
        bool bWeekly, bMonthly, bMonday;
    };
    const Case cases[] = {
        {"2026-12-26T23:59:59", 15, 15, false, false, false},  // into Sunday
        {"2026-12-27T23:59:59", 15, 0, true, false, true},     // into Monday: stage 15 - 20 is 0
        {"2026-12-27T23:59:59", 21, 1, true, false, true},
        {"2026-12-27T23:59:59", 20, 0, true, false, true},
        {"2026-12-31T23:59:59", 21, 21, false, true, false},  // into the 1st, a Friday
        {"2027-01-31T23:59:59", 30, 10, true, true, true},    // into Monday the 1st
    };
    for (const Case& c : cases) {
        SetNow(c.before);
        Net().SetMondatStageClearMinus(20);
        Net().SetParallelDD_LastClearStageID(c.ulLastClear);
        const Dict points =
            Json(R"({"nickname": "p", "point": 9, "pointtoday": 8, "pointtoday_1": 1, "pointtoday_2": 2,
            "pointtoday_3": 3, "pointtoday_4": 4, "pointweekly": 50, "pointmonthly": 60, "pointmax": 100})");
        Net().SetPointData(&points);
        Net().SetCrackPiece_today(5);
        Hooks().Take();
        TickAfter(1.0);
        EXPECT_EQ(Net().rireruravTravelPointToday(), 0u) << c.before;
        EXPECT_EQ(Net().rireruravTravelPointToday_n(4), 0u) << c.before;
        EXPECT_EQ(Net().rireruravTravelPoint(), 9u) << c.before;
        EXPECT_EQ(Net().rireruravTravelPointWeekly(), c.bWeekly ? 0u : 50u) << c.before;
        EXPECT_EQ(Net().rireruravTravelPointMonthly(), c.bMonthly ? 0u : 60u) << c.before;
        EXPECT_EQ(Net().crackpiece_today(), 0u) << c.before;
        EXPECT_EQ(Net().ParallelDD_LastClearStageID(), c.ulLastClearAfter) << c.before;
        EXPECT_EQ(Hooks().Count("Invaders_Monday"), c.bMonday ? 1 : 0) << c.before;
    }
}

TEST_F(MirrorTest, TheMondayResetClosesTheInvaderWeek) {
    const Dict reply = Reply("getparalleldata");
    Net().ApplyParallelDataReply(&reply);  // level 7, grade 2, five reward grades
    Hooks().mode = eGameMode::ParallelVuzezuzo;
    SetNow("2026-12-27T23:59:59");
    Hooks().Take();
    TickAfter(1.0);
    EXPECT_TRUE(Net().HaveReward());
    EXPECT_EQ(Net().RewardRank(), 7u);
    EXPECT_EQ(Net().RewardGrade(), 2u);
    EXPECT_EQ(Net().InvaderLevel_LastWeek(), 7u);
    EXPECT_EQ(Net().InvaderLevel(), 0u);
    EXPECT_EQ(Net().InvaderGrade(), 4u);  // a week starts at the last grade
    EXPECT_EQ(Net().Parallel_NeedDS4Play(), 50u);
    const std::vector<std::string> calls = Hooks().Take();
    const std::vector<std::string> monday = {"Invaders_Monday",
                                             "CalcAllCharactersAttackDamages",
                                             "SetTextAP",
                                             "OnInvaderLevelChanged",
                                             "OnSkillStatChanged",
                                             "TravelPoint_SetInvaderLevel",
                                             "Parallel_OnServerDateChanged",
                                             "CheckCurrentIsInEvent"};
    EXPECT_TRUE(std::search(calls.begin(), calls.end(), monday.begin(), monday.end()) != calls.end());
    // The next Monday with no level: no reward waits.
    TickAfter(7 * 86400.0);
    EXPECT_FALSE(Net().HaveReward());
    EXPECT_EQ(Net().RewardRank(), 0u);
    EXPECT_EQ(Net().InvaderLevel_LastWeek(), 0u);
    EXPECT_EQ(Log().CountErrors(), 0);
}

TEST_F(MirrorTest, TheLastInvaderGradeIsBoundedWithoutARewardList) {
    // Before any reward list the last grade is 0, not an index below zero; said once.
    Net().ChangeInvaderGradeByRank(-1);
    Net().ChangeInvaderGradeByRank(-1);
    EXPECT_EQ(Net().InvaderGrade(), 0u);
    EXPECT_EQ(Log().CountErrors(), 1);
    const Dict empty = Json("[]");
    Net().SetInvaderReward(&empty);
    SetNow("2026-12-27T23:59:59");
    Net().SetInvaderLevel(3);
    TickAfter(1.0);  // Monday
    EXPECT_EQ(Net().InvaderGrade(), 0u);
    EXPECT_EQ(Net().RewardRank(), 3u);
    const Dict five = Json("[1, 2, 3, 4, 5]");
    Net().SetInvaderReward(&five);
    Net().ChangeInvaderGradeByRank(-1);
    EXPECT_EQ(Net().InvaderGrade(), 4u);
    Net().ChangeInvaderGradeByRank(2);
    EXPECT_EQ(Net().InvaderGrade(), 2u);
}

// The crystals from the full time: a table of server times against one full time, then a whole
// refill followed tick by tick.
TEST_F(MirrorTest, CrystalsFollowTheFullTime) {
    struct Case {
        const char* full;
        uint32_t uiCrystal, uiRemain;
    };
    const Case cases[] = {
        {"2026-12-27T10:16:40", 3, 400},  // 1,000 s ahead, step 600, max 5
        {"2026-12-27T10:00:00", 5, 0},    // full now
        {"2026-12-27T09:00:00", 5, 0},    // full in the past
        {"2026-12-27T11:00:00", 0, 600},  // further ahead than a whole refill: clamped
        {"2026-12-27T10:50:00", 0, 600},  // exactly a whole refill
        {"2026-12-27T10:00:01", 4, 1},
    };
    for (const Case& c : cases) {
        const Dict crystal =
            Json(R"({"now": "2026-12-27T10:00:00Z", "crystalmax": 5, "crystalstepseconds": 600})");
        Dict d = crystal;
        d["crystalfullDateTime"] = c.full;
        Net().SetCrystal(&d);
        EXPECT_EQ(Net().crystal(), c.uiCrystal) << c.full;
        EXPECT_EQ(Net().crystalRemainSeconds(), c.uiRemain) << c.full;
        EXPECT_EQ(Net().IsMaxCrystal(), c.uiCrystal == 5) << c.full;
    }

    const Dict refill = Json(R"({"now": "2026-12-27T10:00:00", "crystalfullDateTime": "2026-12-27T10:50:00",
        "crystalmax": 5, "crystalstepseconds": 600})");
    Net().SetCrystal(&refill);
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    for (int i = 0; i <= 3000; i += 300) {
        seen.emplace_back(Net().crystal(), Net().crystalRemainSeconds());
        TickAfter(300.0);
    }
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{0, 600}, {0, 300}, {1, 600}, {1, 300},
                                                                 {2, 600}, {2, 300}, {3, 600}, {3, 300},
                                                                 {4, 600}, {4, 300}, {5, 0}};
    EXPECT_EQ(seen, expected);
    TickAfter(600.0);
    EXPECT_EQ(Net().crystal(), 5u);
    EXPECT_EQ(Net().crystalRemainSeconds(), 0u);
}

TEST_F(MirrorTest, ACrystalStepOfZeroOrLessCountsNothingAndSaysSoOnce) {
    for (const char* step : {"0", "-600"}) {
        QJNetwork_Reply::ForgetLoggedErrors();
        Log().Clear();
        Dict d = Json(
            R"({"now": "2026-12-27T10:00:00", "crystalfullDateTime": "2026-12-27T10:16:40", "crystalmax": 5})");
        d["crystalstepseconds"] = Json(step);
        Net().SetCrystal(&d);
        Run(5.0);
        EXPECT_EQ(Net().CrystalStepSeconds(), 0u) << step;
        EXPECT_EQ(Net().crystal(), 0u) << step;
        EXPECT_EQ(Net().crystalRemainSeconds(), 0u) << step;
        EXPECT_EQ(Net().GetCrystalRemainRatio(), 0.0f) << step;
        EXPECT_EQ(Log().Errors(), std::vector<std::string>{"calcCrystal error : the crystal step is 0"})
            << step;
    }
    // Totals saturate at the 32-bit range; their product does not wrap.
    const Dict big = Json(R"({"now": "2026-12-27T10:00:00", "crystalfullDateTime": "2026-12-27T10:00:10",
        "crystalmax": 1099511627776, "crystalstepseconds": 60})");
    Net().SetCrystal(&big);
    EXPECT_EQ(Net().crystalMax(), 4294967295u);
    EXPECT_EQ(Net().crystal(), 4294967294u);
    EXPECT_EQ(Net().crystalRemainSeconds(), 10u);
    const Dict negative = Json(R"({"now": "2026-12-27T10:00:00", "crystalfullDateTime": "2026-12-27T10:00:00",
        "crystalmax": -3, "crystalstepseconds": 60})");
    Net().SetCrystal(&negative);
    EXPECT_EQ(Net().crystalMax(), 0u);
    EXPECT_EQ(Net().crystal(), 0u);
}

TEST_F(MirrorTest, EventWindowsAndThePointCap) {
    const Dict points = Reply("getpointdata");
    Net().SetPointData(&points["pointData"]);
    SetNow("2026-12-27T00:00:00");
    // The replies never fill the entries; a window of today only runs until tomorrow 00:00.
    Net().SetEventEntries({"2026-12-20~2026-12-21_pt:999", "2026-12-27_pt:500_il:1.5_dp:2_pt:600_xx:1"});
    EXPECT_TRUE(Net().IsInEventNow());
    EXPECT_TRUE(Net().IsInEventNow_PointMAX());
    EXPECT_EQ(Net().GetRireruravTravelPointToday_max(), 600u);  // the later "pt"
    EXPECT_EQ(Net().GetEvent_il(), 1.5f);
    EXPECT_EQ(Net().GetEvent_pn(), 1.0f);
    EXPECT_EQ(Net().GetEvent_dp(), 2.0f);
    EXPECT_TRUE(Net().IsInEventNow_Parallel());
    SetNow("2026-12-27T23:59:59");
    TickAfter(1.0);  // the roll-over's event check: the window has ended
    EXPECT_FALSE(Net().IsInEventNow());
    EXPECT_EQ(Net().GetRireruravTravelPointToday_max(), 200u);
    EXPECT_EQ(Net().GetEvent_il(), 1.0f);
    // A window of two dates runs until 00:00 after the second; a broken entry is skipped.
    Net().SetEventEntries({"2026-12-x", "2026-12-27~2026-12-29"});
    EXPECT_TRUE(Net().IsInEventNow());
    EXPECT_FALSE(Net().IsInEventNow_PointMAX());
    EXPECT_EQ(Net().Event_pt(), 200u);  // an event without "pt" caps at the server's "pointmax"
    EXPECT_TRUE(Log().Contains("checkCurrentIsInEvent error : bad event entry - 2026-12-x"));
    Net().ClearEventData();
    EXPECT_FALSE(Net().IsInEventNow());
    EXPECT_EQ(Net().Event_pt(), 2000u);
    EXPECT_EQ(Net().GetRireruravTravelPointToday_max(), 200u);
}

TEST_F(MirrorTest, ThePigClickAsksOnlyBelowTheCap) {
    const Dict points = Reply("getpointdata");  // today 40 of 200
    Net().SetPointData(&points["pointData"]);
    std::vector<bool> done;
    auto cb = [&](bool b) { done.push_back(b); };
    bool bClientQueues = true;
    QJNetwork_GameData::SetEarnPointSender(
        [&](const QJNetwork_GameData::CompleteDelegate&, const std::string& type) {
            Hooks().calls.push_back("earnpoint " + type);
            return bClientQueues;
        });
    EXPECT_TRUE(Net().AddSendPacket_earnpoint(cb, "pigclick"));
    EXPECT_EQ(Hooks().Take(), std::vector<std::string>{"earnpoint pigclick"});
    EXPECT_TRUE(done.empty());  // the request calls back
    EXPECT_FALSE(Net().AddSendPacket_earnpoint(cb, "attendance"));
    Net().Set_rireruravTravelPointToday(200);
    EXPECT_FALSE(Net().AddSendPacket_earnpoint(cb, "pigclick"));
    EXPECT_FALSE(Net().AddSendPacket_earnpoint(nullptr, "pigclick"));
    EXPECT_TRUE(Hooks().Take().empty());
    EXPECT_EQ(done, (std::vector<bool>{true, true}));
    // Nobody to send it: the caller hears of the failure.
    Net().Set_rireruravTravelPointToday(0);
    bClientQueues = false;
    EXPECT_FALSE(Net().AddSendPacket_earnpoint(cb, "pigclick"));
    EXPECT_EQ(done.back(), false);
    QJNetwork_GameData::SetEarnPointSender(nullptr);
    EXPECT_FALSE(Net().AddSendPacket_earnpoint(cb, "pigclick"));
    EXPECT_EQ(done.size(), 4u);
}

TEST_F(MirrorTest, MailFlagAndGameServiceIdentifier) {
    EXPECT_TRUE(Net().NeedCheckMails());
    Hooks().mailBoxOpen = true;
    EXPECT_FALSE(Net().NeedCheckMails());
    Hooks().mailBoxOpen = false;
    Net().SetHaveMails(true);
    EXPECT_FALSE(Net().NeedCheckMails());
    EXPECT_EQ(Hooks().Take(), std::vector<std::string>{"CheckChallgengeMenuNew"});
    EXPECT_FALSE(Net().CheckGameServiceIdentifierChanged("A"));
    EXPECT_FALSE(Net().CheckGameServiceIdentifierChanged("A"));
    EXPECT_TRUE(Net().CheckGameServiceIdentifierChanged("B"));
    EXPECT_EQ(Net().GameServiceIdentifier(), "A");
    EXPECT_EQ(Log().Errors(),
              std::vector<std::string>{"CheckGameServiceIdentifierChanged : \nOld = A\nNew = B"});
}

}  // namespace
