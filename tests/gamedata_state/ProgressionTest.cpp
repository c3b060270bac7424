// The frame tick and the credit for time away on the test clock, buffs, the automatic level-up,
// the time slip and reset, the tutorial and stage checks, and the simulated offline run.
#include <algorithm>

#include "StateFixture.h"
#include "gamedata/QJLevelUp.h"
#include "tables/QJGameOnOff.h"

namespace {

QJGameData::SaveDict absence(int64_t seconds) {
    QJGameData::SaveDict d = QJGameData::SaveDict::object();
    d["sc"] = 3;
    d["s2"] = "0 0 0 0 0 100000000 100000000 0";  // ten seconds into the run
    d["gd"] = "0 0 0 5 0 0 0 0 0 0";
    d["rt"] = "1_1-30_1-60_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0";
    d["pastTime"] = seconds;
    return d;
}

}  // namespace

TEST_F(StateTest, TheFirstMainModeTickCreditsTheAbsenceOnceWithItsWelcome) {
    GD().LoadGameDataFromServer(absence(4 * 3600));
    GD().InitializeGameData_Load();
    ASSERT_TRUE(GD().IsCheckLastSaveTime());
    m_hooks.mode = eGameMode::StandaloneEvent;
    GD().OnTick(0.1f);
    EXPECT_TRUE(GD().IsCheckLastSaveTime());  // no credit outside the main mode

    m_hooks.mode = eGameMode::Battle;
    const ZBBigDouble before = GD().ZBNGold();
    GD().OnTick(0.1f);
    EXPECT_FALSE(GD().IsCheckLastSaveTime());
    // Four hours credit what three hours credit: 360 cycles of plot 1 (30 s) and 180 of plot 2.
    const ZBBigDouble expected = GD().GetGameData_RealtyStage(1, 1)->GetCollectGold() * 360.0 +
                                 GD().GetGameData_RealtyStage(1, 2)->GetCollectGold() * 180.0;
    EXPECT_EQ(GD().ZBNGold(), before + expected);
    EXPECT_TRUE(Log().Contains("checkTimeSpan_process new time : 10800"));
    ASSERT_EQ(m_hooks.messages.size(), 1u);
    EXPECT_EQ(m_hooks.messages[0].title, "おかえりなさい！");
    EXPECT_FLOAT_EQ(m_hooks.messages[0].seconds, 5.0f);
    // The orb estimate ran too (tutorial finished), so the message names both.
    EXPECT_NE(m_hooks.messages[0].text.find("ゴールドと"), std::string::npos) << m_hooks.messages[0].text;
    EXPECT_GT(GD().ZBNMonsterOrb(), ZBBigDouble::One);
    GD().OnTick(0.1f);
    EXPECT_EQ(m_hooks.messages.size(), 1u);
}

TEST_F(StateTest, AClockThatMovedBackwardsGivesNoTimeAway) {
    GD().LoadGameDataFromServer(absence(-5000));
    GD().InitializeGameData_Load();
    QJGameData_Realty_Stage* p = GD().GetGameData_RealtyStage(1, 2);
    const float left = p->GetBuildingTime();
    const ZBBigDouble gold = GD().ZBNGold();
    GD().OnTick(0.0f);
    EXPECT_EQ(GD().ZBNGold(), gold);
    EXPECT_FLOAT_EQ(p->GetBuildingTime(), left);  // the timer never runs backwards
    // The shell's quiet credit against a last save in the future.
    GD().CheckTimeSpan(Clock().UtcNowTicks() + 3600LL * engine::Clock::kTicksPerSecond);
    EXPECT_EQ(GD().ZBNGold(), gold);
    EXPECT_FLOAT_EQ(p->GetBuildingTime(), left);
    // And forwards by 90 s it pays the 60 s plot once.
    GD().CheckTimeSpan(Clock().UtcNowTicks() - 90LL * engine::Clock::kTicksPerSecond);
    EXPECT_EQ(GD().ZBNGold(),
              gold + p->GetCollectGold() + GD().GetGameData_RealtyStage(1, 1)->GetCollectGold() * 3.0);
}

TEST_F(StateTest, BuffsAddToTheTimeLeft) {
    GD().AddBuffTime_Attack(30.0f);
    GD().AddBuffTime_Attack(15.5f);
    EXPECT_FLOAT_EQ(GD().BuffTime_Attack(), 45.5f);
}

TEST_F(StateTest, WithoutTheItemTheNextAutoLevelUpStepSwitchesAllOff) {
    GD().ResetSaveGameFlags(true);
    ASSERT_TRUE(GD().IsAutoLevelup_any());
    for (int i = 0; i < 4; ++i)
        GD().OnTick(1.0f);
    EXPECT_TRUE(GD().IsAutoLevelup_raider());
    GD().OnTick(1.0f);
    EXPECT_FALSE(GD().IsAutoLevelup_any());
    EXPECT_TRUE(GD().IsChanged_Config());
    // With none on the countdown stands still; toggling the last one off sets it back to 5 s.
    GD().OnTick(3.0f);
    EXPECT_FLOAT_EQ(GD().AutoLevelupTime(), 5.0f);
    GD().ToggleAutoLevelup_raider();
    GD().ToggleAutoLevelup_defender();
    GD().OnTick(2.0f);
    GD().ToggleAutoLevelup_raider();
    EXPECT_FLOAT_EQ(GD().AutoLevelupTime(), 3.0f);
    GD().ToggleAutoLevelup_defender();
    EXPECT_FLOAT_EQ(GD().AutoLevelupTime(), 5.0f);
}

TEST_F(StateTest, AutoLevelUpLevelsTheLowestDefendersEvenly) {
    GD().SetOffAllAutoLevelup();
    GD().ToggleAutoLevelup_defender();
    const uint64_t levels[] = {5, 5, 7, 7};
    for (size_t i = 0; i < GD().ListDefender().size(); ++i)
        GD().ListDefender()[i]->InitializeCharacter(GD().ListDefender()[i]->GetID(), levels[i]);
    const ZBBigDouble spend = Calc().GetLevelUpGoldByLevel(6) * 2.0 + Calc().GetLevelUpGoldByLevel(7) * 2.0;
    GD().setGold(spend + Calc().GetLevelUpGoldByLevel(8));  // not enough for four more at level 8
    EXPECT_TRUE(GD().processAutoLevelup_Character());
    for (const auto& d : GD().ListDefender())
        EXPECT_EQ(d->GetLevel(), 7u);
    EXPECT_EQ(GD().ZBNGold(), Calc().GetLevelUpGoldByLevel(8));
    EXPECT_FALSE(GD().processAutoLevelup_Character());
}

TEST_F(StateTest, AutoLevelUpBuildsReachedPlotsFirstAndLevelsTheLowest) {
    GD().SetOffAllAutoLevelup();
    GD().ToggleAutoLevelup_realty();
    GD().SetDungeonStage(4);
    GD().checkRealtyGameData();
    EXPECT_TRUE(GD().processAutoLevelup_Realty());  // with 0 orbs: plots 1 to 3 built at level 1
    for (uint32_t k = 1; k <= 3; ++k)
        EXPECT_EQ(GD().GetGameData_RealtyStage(1, k)->GetBuildingLevel(), 1u);
    EXPECT_EQ(GD().GetGameData_RealtyStage(1, 4)->GetBuildingLevel(), 0u);
    // Orbs for exactly one step: the lowest plot with the lowest number rises.
    GD().setMonsterOrbs(Calc().GetBuildingPrice(0, 2, 1, 1).m_hwlNeedOrb);
    EXPECT_TRUE(GD().processAutoLevelup_Realty());
    EXPECT_EQ(GD().GetGameData_RealtyStage(1, 1)->GetBuildingLevel(), 2u);
    EXPECT_EQ(GD().GetGameData_RealtyStage(1, 2)->GetBuildingLevel(), 1u);
}

TEST_F(StateTest, TimeSlipAwardsByTypeAndRestartsTheRun) {
    GD().SetDungeonStage(40);
    const ZBBigDouble base = Calc().GetCurrentPigTailCount();
    for (auto [type, factor] : {std::pair{0u, 1.0}, {1u, 2.0}, {2u, 3.0}, {11u, 2.0}, {12u, 3.0}, {7u, 1.0}})
        EXPECT_EQ(GD().GetTimeSlipPigTail(type), factor == 1.0 ? base : base * factor) << type;

    GD().Hire_Raider(GD().GetRaiderGameData(3));
    GD().GetRaiderGameData(3)->SetCurrentCostumeSlotID(2);
    GD().AddBossKilled();
    GD().SetBuffTime_MoveSpeed(12.9f);
    const auto dict = GD().getSaveDict_TimeSlip(0);
    EXPECT_EQ(dict["md"].get<std::string>(), "1_100");
    EXPECT_EQ(dict["rt"].get<std::string>(), "1_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0_0-0");
    EXPECT_EQ(dict["gd"].get<std::string>(), "0 0 " + base.ToString_G7() + " 1 0 10 0 12 0 0");
    EXPECT_EQ(dict["ra"].get<std::string>().substr(0, 24), "1_1_0_0 0_1_0_0 0_2_0_0 ");
    EXPECT_FALSE(dict.contains("bk"));
    EXPECT_FALSE(dict.contains("pasttime"));

    GD().DoTimeSlip(0);
    EXPECT_EQ(GD().ZBNPigTail(), base);
    EXPECT_EQ(GD().DungeonStage(), 1u);
    EXPECT_EQ(GD().DungeonDistTarget(), 0u);
    EXPECT_EQ(GD().GetRaiderGameData(1)->GetLevel(), 1u);
    EXPECT_EQ(GD().GetRaiderGameData(3)->GetLevel(), 0u);
    EXPECT_EQ(GD().GetRaiderGameData(3)->GetCurrentCostumeSlotID(), 2u);
    EXPECT_EQ(GD().ZBNGold(), ZBBigDouble::Zero);
    EXPECT_EQ(GD().listUnsavedBossKillRecord().size(), 1u);
    EXPECT_TRUE(GD().IsChanged_ra() && GD().IsChanged_md() && GD().IsChanged_Story());
    EXPECT_EQ(m_hooks.saves, 1);
    EXPECT_EQ(m_hooks.waitReleases, 1);
}

TEST_F(StateTest, ResetEmptiesTheStateAndTheSecondStepAppliesTheServersCopy) {
    PlayAnHour();
    GD().DoResetGame_step1(true);
    EXPECT_TRUE(GD().IsResetData());
    EXPECT_EQ(GD().ZBNPigTail(), ZBBigDouble::Zero);
    EXPECT_EQ(GD().FindGameData_GraceOfPigByUIID(10201)->GetLevel(), 0u);
    ASSERT_NE(GD().DictCurrentLoadData(), nullptr);
    const QJGameData::SaveDict server = *GD().DictCurrentLoadData();
    GD().LoadGameDataFromServer(server);
    GD().DoResetGame_step2();
    EXPECT_EQ(GD().DungeonStage(), 23u);
    EXPECT_EQ(GD().FindGameData_GraceOfPigByUIID(10201)->GetLevel(), 3u);
}

TEST_F(StateTest, TutorialStepRepairsTheFirstSteps) {
    struct Case {
        uint32_t stage, target;
        eTutorialStep step;
    };
    using S = eTutorialStep;
    for (const Case& c : {Case{1, 30, S::tutorial_1}, Case{1, 40, S::tutorial_2}, Case{2, 0, S::tutorial_2},
                          Case{2, 10, S::tutorial_3}, Case{11, 10, S::tutorial_finished}}) {
        GD().SetDungeonStage(c.stage);
        GD().SetDungeonDistTarget(c.target);
        GD().checkTutorialStep();
        EXPECT_EQ(m_hooks.Tutorial_GetTutorialStep(), c.step) << c.stage << " " << c.target;
    }
    GD().SetDungeonStage(1);
    GD().SetDungeonDistTarget(0);
    QJGameData_CharacterRaider* r2 = GD().GetRaiderGameData(2);
    r2->InitializeCharacter(2, 5);
    GD().GetRaiderGameData(1)->SetCurrentSkillDuration(4.0f);
    Log().Clear();
    GD().checkTutorialStep();
    EXPECT_EQ(r2->GetLevel(), 0u);
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{"Tutorial Step = 1. but " + r2->GetCharacterName() +
                                                       " level is 5.  Reset level to 0."});
    EXPECT_FLOAT_EQ(GD().GetRaiderGameData(1)->CurrentSkillDuration(), 0.0f);
}

TEST_F(StateTest, StageChangeEarnsSealsStrictlyAfterTheirStage) {
    const QJGameData_SealBook* seal10 = nullptr;
    for (const auto& s : GD().ListSealBook())
        if (s->GetTableData()->m_STAGECONDITION == 10) seal10 = s.get();
    ASSERT_NE(seal10, nullptr);
    GD().SetDungeonStage(10);
    GD().OnCurrentStageChanged();
    EXPECT_EQ(seal10->GetState(), QJGameData_SealBook::eState::None);
    GD().SetDungeonStage(11);
    GD().OnCurrentStageChanged();
    EXPECT_EQ(seal10->GetState(), QJGameData_SealBook::eState::Have);
    EXPECT_FALSE(GD().NeedLines_TimeSlip());
}

TEST_F(StateTest, ShopAmountsFollowTheBuildings) {
    const ZBBigDouble monster = Calc().GetCurrentMonsterDropGold();
    EXPECT_EQ(GD().GetCurrentAdsGold(), monster * 10.0);
    GD().SetDungeonStage(3);
    GD().checkRealtyGameData();
    GD().GetGameData_RealtyStage(1, 1)->BuildingSetLevel(1);
    EXPECT_EQ(GD().GetCurrentAdsGold(), GD().getBaseGold() * 60.0);
    EXPECT_EQ(GD().GetCurrentExchangeOrb_2(), Calc().GetCurrentOrbCount() * 1000.0);
}

TEST_F(StateTest, TheOfflineRunPlaysItsStepsThenCreditsTheRestAsAnAbsence) {
    GD().LoadGameDataFromServer(absence(10000));
    GD().InitializeGameData_Load();
    GD().OnTick(0.0f);  // one-punch switches off: the ordinary credit
    EXPECT_EQ(m_hooks.offlineStarts, 0);
    m_hooks.messages.clear();
    Log().Clear();

    // A run started by the shell without the first tick's hand-over has no time to play: one
    // step of 0 s, no absence credit, the run's own message, and the save of a long absence.
    GD().LoadGameDataFromServer(absence(10000));
    GD().InitializeGameData_Load();
    GD().DoStopGame();
    GD().OnStartOfflineCalc();
    GD().DoProcessOfflineCalc();
    EXPECT_TRUE(GD().GetOfflineCalc_finished());
    EXPECT_EQ(m_hooks.offlineTicks, std::vector<float>{0.0f});
    EXPECT_FALSE(Log().Contains("checkTimeSpan_process"));
    ASSERT_EQ(m_hooks.messages.size(), 1u);
    EXPECT_EQ(m_hooks.messages[0].text.rfind("留守のあいだの成果です", 0), 0u);
    EXPECT_TRUE(GD().IsOfflineSave());
    EXPECT_EQ(m_hooks.offlineEnds, 1);
    EXPECT_EQ(m_hooks.saves, 1);
    GD().DoProcessOfflineCalc();
    EXPECT_EQ(m_hooks.offlineTicks.size(), 1u);
}

namespace {

// The one-punch run as the shell drives it after the first tick handed the absence over.
void runOffline(QJGameData& gd, FakeStateHooks& hooks, int64_t seconds, float fMoveBuff = 0) {
    gd.LoadGameDataFromServer(absence(seconds));
    gd.InitializeGameData_Load();
    gd.SetBuffTime_MoveSpeed(fMoveBuff);
    gd.FindGameData_GraceOfPigByID("bodyattack")->SetLevel(60);  // one-punch play up to stage 600
    gd.OnTick(0.0f);
    ASSERT_EQ(hooks.offlineStarts, 1);
    gd.DoStopGame();
    gd.OnStartOfflineCalc();
    for (int frame = 0; frame < 10000 && !gd.GetOfflineCalc_finished(); ++frame)
        gd.DoProcessOfflineCalc();
    ASSERT_TRUE(gd.GetOfflineCalc_finished());
}

}  // namespace

TEST_F(StateTest, OfflineRunStepsShrinkAsTheNeededTimeRunsOut) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bOnePunch = true;
    onoff.Values().m_bOnePunchOffline = true;
    ReloadTables();
    runOffline(GD(), m_hooks, 10000);
    const auto& ticks = m_hooks.offlineTicks;
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), 600.0f);
    float sum = 0;
    for (size_t i = 0; i < ticks.size(); ++i) {
        sum += ticks[i];
        if (i > 0) {
            EXPECT_LE(ticks[i], ticks[i - 1]) << i;
        }
    }
    for (float step : {300.0f, 60.0f, 30.0f})
        EXPECT_NE(std::find(ticks.begin(), ticks.end(), step), ticks.end()) << step;
    EXPECT_FLOAT_EQ(sum, 10000.0f);  // the dungeon never left the range: the whole absence was played
    ASSERT_EQ(m_hooks.messages.size(), 1u);
    EXPECT_EQ(m_hooks.messages[0].text.rfind("留守のあいだの成果です", 0), 0u);
    EXPECT_TRUE(GD().IsOfflineSave());
    EXPECT_EQ(m_hooks.saves, 1);
}

TEST_F(StateTest, OfflineRunThatLeavesTheRangeCreditsTheRestAsAnAbsence) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bOnePunch = true;
    onoff.Values().m_bOnePunchOffline = true;
    ReloadTables();
    m_hooks.offlineStagesPerStep = 400;
    runOffline(GD(), m_hooks, 20000, 45.7f);
    EXPECT_EQ(m_hooks.offlineTicks, (std::vector<float>{45.0f, 45.0f}));  // the buff bounds each step
    EXPECT_FLOAT_EQ(GD().BuffTime_MoveSpeed(), 45.0f);
    EXPECT_TRUE(Log().Contains("checkTimeSpan_process new time : 10800"));
    ASSERT_EQ(m_hooks.messages.size(), 1u);
    EXPECT_NE(m_hooks.messages[0].text.find("ステージ +800"), std::string::npos) << m_hooks.messages[0].text;
}

// The run's time counters: the time of day when it starts, then the real time each part of the
// steps took, summed over the steps (here two, with the dungeon and the castle taking time).
TEST_F(StateTest, OfflineRunCountsTheRealTimeOfEachPart) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bOnePunch = true;
    onoff.Values().m_bOnePunchOffline = true;
    ReloadTables();
    m_hooks.offlineStagesPerStep = 400;
    m_hooks.stepClock = &Clock();
    m_hooks.dungeonStepSeconds = 0.25;
    m_hooks.castleStepSeconds = 0.5;
    const int64_t dayTicks = int64_t(86400) * 10000000;
    const float fStartOfDay =
        static_cast<float>(static_cast<double>(Clock().UtcNowTicks() % dayTicks) / 1.0e7);
    runOffline(GD(), m_hooks, 20000, 45.7f);
    ASSERT_EQ(m_hooks.offlineTicks.size(), 2u);
    EXPECT_FLOAT_EQ(GD().Time_total(), fStartOfDay);
    EXPECT_FLOAT_EQ(GD().Time_dungeon(), 0.5f);
    EXPECT_FLOAT_EQ(GD().Time_castle(), 1.0f);
    EXPECT_EQ(GD().Time_skill(), 0.0f);
    EXPECT_EQ(GD().Time_realty(), 0.0f);
    EXPECT_EQ(GD().Time_auto(), 0.0f);
    // A new run starts its counters afresh.
    m_hooks.stepClock = nullptr;
    GD().OnStartOfflineCalc();
    EXPECT_EQ(GD().Time_dungeon(), 0.0f);
    EXPECT_EQ(GD().Time_castle(), 0.0f);
}

// The castle's orbs for the time away: the kills of the capped time at the midpoint multiplier less
// the offline discount; none before the tutorial's third step, none when the defenders deal no
// damage. The message then names only the gold.
TEST_F(StateTest, TheOrbEstimateCountsTheKillsOfTheCappedTime) {
    using S = eTutorialStep;
    struct Case {
        S step;
        bool bNoDefenderDamage;
        bool bOrbs;
    };
    for (const Case& c : {Case{S::tutorial_3, false, true}, Case{S::tutorial_2, false, false},
                          Case{S::tutorial_finished, true, false}}) {
        MakeState();
        m_hooks.messages.clear();
        GD().LoadGameDataFromServer(absence(4 * 3600));
        GD().InitializeGameData_Load();
        m_hooks.Tutorial_SetTutorialStep(static_cast<int32_t>(c.step));
        if (c.bNoDefenderDamage) {
            for (const auto& d : GD().ListDefender())
                d->InitializeCharacter(d->GetID(), 0);
            GD().CalcDPS_Defenders();
            ASSERT_EQ(GD().TotalDPS_Defenders(), ZBBigDouble::Zero);
        }
        const ZBBigDouble killTime =
            Calc().GetCurrentMonsterHP() / GD().TotalDPS_Defenders() + ZBBigDouble::One;
        const float mid =
            Calc().GetOrb_MultMin() + (Calc().GetOrb_MultMax() - Calc().GetOrb_MultMin()) * 0.5f;
        ZBBigDouble orbs = Calc().GetCurrentOrbCount() * ZBBigDouble::Floor(ZBBigDouble(10800.0) / killTime);
        orbs.Multiply(static_cast<double>(mid));
        orbs.Multiply(0.7);
        GD().OnTick(0.1f);
        EXPECT_EQ(GD().ZBNMonsterOrb(), c.bOrbs ? orbs : ZBBigDouble::Zero) << static_cast<int>(c.step);
        if (c.bOrbs) {
            EXPECT_GT(orbs, ZBBigDouble::One);
        }
        ASSERT_EQ(m_hooks.messages.size(), 1u);
        EXPECT_EQ(m_hooks.messages[0].text.find("オーブ") == std::string::npos, !c.bOrbs)
            << m_hooks.messages[0].text;
    }
}

TEST_F(StateTest, ABuffRecomputesTheFightersAndStartsFromZero) {
    QJGameData_CharacterRaider* r = GD().GetRaiderGameData(1);
    const ZBBigDouble before = r->GetDPS();
    GD().AddBuffTime_Attack(30.0f);
    EXPECT_FLOAT_EQ(GD().BuffTime_Attack(), 30.0f);
    EXPECT_GT(r->GetDPS(), before);
}

TEST_F(StateTest, AOnePunchTimeSlipStartsAtTheBodyAttack2Stage) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bOnePunch = true;
    ReloadTables();
    GD().FindGameData_GraceOfPigByID("bodyattack2")->SetLevel(3);
    GD().SetDungeonStage(50);
    const std::string gd = GD().getSaveDict_TimeSlip(0)["gd"].get<std::string>();
    EXPECT_EQ(gd.substr(gd.find(' ', gd.find(' ', 2) + 1)), " 31 0 10 0 0 0 0") << gd;
    GD().DoTimeSlip(0);
    EXPECT_EQ(GD().DungeonStage(), 31u);
}

TEST_F(StateTest, AutoLevelUpStopsWhenTheRaidersCannotFollowTheDefenders) {
    for (const auto& r : GD().ListRaider())
        if (r->GetLevel() == 0) GD().Hire_Raider(r.get());
    const size_t nDef = GD().ListDefender().size(), nRaid = GD().ListRaider().size();
    const ZBBigDouble p2 = Calc().GetLevelUpGoldByLevel(2);
    const ZBBigDouble left = p2 * static_cast<double>(nRaid - 1);
    GD().setGold(p2 * static_cast<double>(nDef) + left);  // one raider short of level 2 for all
    EXPECT_TRUE(GD().processAutoLevelup_Character());
    for (const auto& d : GD().ListDefender())
        EXPECT_EQ(d->GetLevel(), 2u);
    for (const auto& r : GD().ListRaider())
        EXPECT_EQ(r->GetLevel(), 1u);
    EXPECT_EQ(GD().ZBNGold(), left);
}

TEST_F(StateTest, OneStoryPieceAStageUntilTheNextStage) {
    GD().SetDungeonStage(5);  // not a tenth map: the pieces of the ordinary books
    GD().MakeCurrentStageStoryPiece();
    const uint32_t id = GD().CurrentStageStoryPieceID();
    ASSERT_NE(id, 0u);
    const QJGameData_StoryBook* owner = nullptr;
    for (const auto& b : GD().ListStoryBook())
        if (b->FindIndexByTableID(id) >= 0) owner = b.get();
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(owner->AppearOnBossStage());
    GD().ResetSaveGameFlags(true);
    GD().TakeCurrentStageStoryPiece();
    EXPECT_TRUE(GD().CurrentStageStoryPieceIsTaken());
    EXPECT_EQ(GD().CurrentStageStoryPieceID(), 0u);
    EXPECT_EQ(owner->GetState(owner->FindIndexByTableID(id)), QJGameData_StoryBook::eState::Have);
    GD().TakeCurrentStageStoryPiece();  // a second tap changes nothing
    EXPECT_TRUE(GD().ExistStoryBookHave());
    GD().MakeCurrentStageStoryPiece();  // the next boss wave of this stage shows none
    EXPECT_EQ(GD().CurrentStageStoryPieceID(), 0u);

    GD().SetDungeonStage(10);  // the tenth map: a piece of the boss-stage books
    GD().OnCurrentStageChanged();
    EXPECT_FALSE(GD().CurrentStageStoryPieceIsTaken());
    EXPECT_TRUE(GD().IsChanged_Story());
    GD().MakeCurrentStageStoryPiece();
    ASSERT_NE(GD().CurrentStageStoryPieceID(), 0u);
    for (const auto& b : GD().ListStoryBook())
        if (b->FindIndexByTableID(GD().CurrentStageStoryPieceID()) >= 0) {
            EXPECT_TRUE(b->AppearOnBossStage());
        }
}

// A broken absence figure too large for a float step to count down must not keep the run going
// forever while the dungeon stands still; the ordinary credit takes the rest.
TEST_F(StateTest, AnAbsenceTooLargeToCountDownEndsTheOfflineRun) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bOnePunch = true;
    onoff.Values().m_bOnePunchOffline = true;
    ReloadTables();
    runOffline(GD(), m_hooks, 1000000000000LL);
    EXPECT_EQ(m_hooks.offlineTicks.size(), 1u);
    EXPECT_TRUE(Log().Contains("checkTimeSpan_process new time : 10800"));
    EXPECT_EQ(m_hooks.messages.size(), 1u);
}

TEST_F(StateTest, OnlyAnOfflineRunOfMoreThanAMinuteSaves) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bOnePunch = true;
    onoff.Values().m_bOnePunchOffline = true;
    ReloadTables();
    for (auto [seconds, saves] : {std::pair{60, 0}, {61, 1}}) {
        MakeState();
        m_hooks.offlineStarts = m_hooks.saves = 0;
        runOffline(GD(), m_hooks, seconds);
        EXPECT_EQ(m_hooks.saves, saves) << seconds;
        EXPECT_TRUE(GD().IsOfflineSave());
    }
}

TEST_F(StateTest, TheFinishMissionCountsOnlyTheRewardedMissionsBeforeIt) {
    using T = QJDataTable_Achievement_daily::eAchievementDailyType;
    const auto& daily = GD().ListAchievementDaily();
    ASSERT_EQ(daily.size(), 4u);
    // Reorder the kinds to [view_ads, finish_daily, click_pig, do_timeslip].
    MutableRow(daily[1]->GetCurrentTableData()).m_ENUM_TYPE = T::finish_daily;
    MutableRow(daily[3]->GetCurrentTableData()).m_ENUM_TYPE = T::do_timeslip;
    daily[0]->SetLoadString('z');
    daily[2]->SetLoadString('z');
    GD().CheckAchievementDaily_FinishDailyProgress();
    EXPECT_EQ(daily[1]->GetProgress(), 1u);

    GD().ResetSaveGameFlags(true);
    GD().OnServerDateChanged();
    EXPECT_TRUE(GD().IsChanged_AchievementDaily());
    for (const auto& d : daily) {
        EXPECT_EQ(d->GetProgress(), 0u);
        EXPECT_EQ(d->GetAchievementState(),
                  QJGameData_Achievement_daily::eAchievementDailyState::NotCompleted);
    }
}

TEST_F(StateTest, TimeSlipHintsNeedAStageAboveTenThreeHoursAndABossTooStrong) {
    struct Case {
        uint32_t stage;
        int64_t playSeconds;
        bool bHint;
    };
    for (const Case& c :
         {Case{200, 3 * 3600, true}, Case{200, 3 * 3600 - 1, false}, Case{10, 5 * 3600, false}}) {
        GD().SetDungeonStage(c.stage);
        const std::string ticks = std::to_string(c.playSeconds * 10000000LL);
        ASSERT_TRUE(GD().Statistics().SetLoad_s2("0 0 0 0 0 " + ticks + " " + ticks + " 0"));
        EXPECT_EQ(GD().NeedLines_TimeSlip(), c.bHint) << c.stage << " " << c.playSeconds;
    }
}

// The batch row's targets: from the highest hired level, one above it when every hired fighter
// stands there, to the next multiple of ten and no further than the maximum level; a list with no
// hired fighter that can rise offers none.
TEST(LevelUpBatchRange, TargetsRunFromTheHighestHiredLevelToTheNextTen) {
    struct Fighter {
        uint64_t level;
        bool max;
        uint64_t GetLevel() const { return level; }
        bool IsMaxLevel() const { return max; }
    };
    struct Case {
        std::vector<Fighter> fighters;
        bool allMax;
        uint64_t from, to;
    };
    const Case cases[] = {
        {{}, true, 0, 0},
        {{{0, false}}, true, 0, 0},  // none hired
        {{{1, false}, {1, false}, {0, false}}, false, 2, 10},
        {{{3, false}, {5, false}}, false, 5, 10},
        {{{10, false}, {10, false}}, false, 11, 20},
        {{{9, false}}, false, 10, 10},
        {{{5000, true}, {4995, false}}, false, 5000, 5000},
        {{{5000, true}, {5000, true}}, true, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<const Fighter*> list;
        for (const Fighter& f : c.fighters)
            list.push_back(&f);
        const QJLevelUp::cBatchRange r = QJLevelUp::BatchRange(list);
        EXPECT_EQ(r.bAllMax, c.allMax) << list.size() << " " << c.from;
        if (!c.allMax) {
            EXPECT_EQ(r.ulFrom, c.from);
            EXPECT_EQ(r.ulTo, c.to);
        }
    }
}

// The tutorial's gift before its first batch level-up tops the gold up to the price, never down.
TEST_F(StateTest, TheTutorialsGiftTopsTheGoldUpToThePriceOnly) {
    const ZBBigDouble start = GD().ZBNGold();
    QJLevelUp::GiveGoldFor(GD(), start + ZBBigDouble(40.0));
    EXPECT_EQ(GD().ZBNGold(), start + ZBBigDouble(40.0));
    QJLevelUp::GiveGoldFor(GD(), ZBBigDouble(1.0));
    EXPECT_EQ(GD().ZBNGold(), start + ZBBigDouble(40.0));
}
