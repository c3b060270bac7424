// Real estate: plots opening with the stage, statues, the collect cycle and its catch-up, and
// the two faults: gold of a plot without a strip widget, and a cycle of 0 or less.
#include <limits>

#include "StateFixture.h"
#include "gamedata/QJBuildingLevelUp.h"
#include "gamedata/QJPlotCollect.h"

namespace {

QJGameData_Realty_Stage* openPlot(QJGameData& gd, uint32_t uiStage, uint32_t uiPlot) {
    gd.SetDungeonStage(uiStage);
    gd.checkRealtyGameData();
    return gd.GetGameData_RealtyStage(gd.GetCurrentSeasonID(), uiPlot);
}

}  // namespace

TEST_F(StateTest, PlotsOpenAsTheStagePassesTheirNumber) {
    struct Case {
        uint32_t stage, plot, maxLevel;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{2, 1, 10}, Case{11, 1, 10}, Case{12, 1, 20}, Case{10, 10, 0},
                          Case{11, 10, 10}, Case{300, 1, 300}}) {
        EXPECT_EQ(openPlot(GD(), c.stage, c.plot)->GetBuildingMaxLevel(), c.maxLevel)
            << c.stage << " " << c.plot;
    }
    // Back at the plot's number the plot closes and loses its level, even with a higher best stage.
    QJGameData_Realty_Stage* p = openPlot(GD(), 12, 1);
    p->BuildingSetLevel(15);
    EXPECT_EQ(p->GetBuildingLevel(), 15u);
    GD().Statistics().OnStageAdded();
    p = openPlot(GD(), 1, 1);
    EXPECT_EQ(p->GetBuildingMaxLevel(), 0u);
    EXPECT_EQ(p->GetBuildingLevel(), 0u);
    EXPECT_TRUE(GD().NeedLines_Building() == false);
}

TEST_F(StateTest, BuildingTheNextSeasonsPlotMakesAStatue) {
    openPlot(GD(), 20, 3)->BuildingSetLevel(10);
    QJGameData_Realty_Stage* next = openPlot(GD(), 320, 3);
    ASSERT_EQ(GD().ListRealty_Season().size(), 2u);
    QJGameData_Realty_Stage* old = GD().GetGameData_RealtyStage(1, 3);
    ASSERT_EQ(next->GetParentStage(), old);
    EXPECT_FALSE(old->IsStatue());
    next->BuildingSetLevel(1);
    EXPECT_TRUE(old->IsStatue());
    EXPECT_TRUE(old->IsMaxLevel());
    EXPECT_EQ(old->GetBuildingLevel(), 10u);  // no bless statue level: it keeps its own
    EXPECT_EQ(old->GetCollectGoldPerSecond(), ZBBigDouble::Zero);
    EXPECT_EQ(old->OnTimeSpan(1.0e4f), ZBBigDouble::Zero);
    // A lower stage drops the later season at the next check.
    openPlot(GD(), 250, 3);
    EXPECT_EQ(GD().ListRealty_Season().size(), 1u);
}

TEST_F(StateTest, ALongFrameAndACatchUpPayEveryCompletedCycle) {
    m_hooks.widgetSeasons = 1;
    QJGameData_Realty_Stage* p = openPlot(GD(), 5, 2);  // one-minute building
    p->BuildingSetLevel(1);
    ASSERT_FLOAT_EQ(p->GetTotalBuildingTime(), 60.0f);
    const ZBBigDouble perCycle = p->GetCollectGold();
    p->OnTick(185.0f);  // 60 s left at the first level: one frame spans three cycles
    EXPECT_EQ(m_hooks.widgetGold, perCycle * 3.0);
    EXPECT_FLOAT_EQ(p->GetBuildingTime(), 55.0f);

    // Four hours away count as three: a plot with 30 s left pays 180 cycles and keeps 30 s.
    p->SetBuildingData(1, 30.0f);
    const ZBBigDouble gold = GD().checkTimeSpan_process(4 * 3600.0f, false);
    EXPECT_EQ(gold, perCycle * 180.0);
    EXPECT_FLOAT_EQ(p->GetBuildingTime(), 30.0f);
    EXPECT_EQ(p->GetBuildingTimeString(), "00:00:30");
}

TEST_F(StateTest, GoldOfAPlotWithoutAStripWidgetIsStillCredited) {
    m_hooks.widgetSeasons = 0;  // the strip has no page for this season
    QJGameData_Realty_Stage* p = openPlot(GD(), 5, 1);
    p->BuildingSetLevel(1);
    const ZBBigDouble before = GD().ZBNGold();
    p->OnTick(31.0f);
    EXPECT_EQ(GD().ZBNGold(), before + p->GetCollectGold());
    EXPECT_EQ(m_hooks.widgetGold, ZBBigDouble::Zero);
}

TEST_F(StateTest, ACycleOfZeroOrLessPaysNothingLogsOnceAndNeverHangs) {
    QJGameData_GraceOfPig* node = GD().FindGameData_GraceOfPigByID("buildingtime");
    ASSERT_NE(node, nullptr);
    MutableRow(node->GetTableData()).m_VAL_ARG = 5.0;  // 30 levels x 5 % = a share of 1.5
    node->SetLevel(30);
    QJGameData_Realty_Stage* p = openPlot(GD(), 5, 1);
    GD().CalcTotalBuildingTime();
    p->BuildingSetLevel(1);
    EXPECT_LE(p->GetTotalBuildingTime(), 0.0f);
    Log().Clear();
    const ZBBigDouble before = GD().ZBNGold();
    for (int i = 0; i < 5; ++i)
        p->OnTick(1.0f);
    EXPECT_EQ(GD().checkTimeSpan_process(10800.0f, false), ZBBigDouble::Zero);
    EXPECT_EQ(GD().ZBNGold(), before);
    EXPECT_EQ(Log().CountErrors(), 1);
}

TEST_F(StateTest, PricePreviewAndTexts) {
    QJGameData_Realty_Stage* p = openPlot(GD(), 60, 4);
    p->BuildingSetLevel(20);
    p->CalcArrayLevelAndNeedOrb(23, 30);
    ZBBigDouble sum = ZBBigDouble::Zero;
    for (uint32_t l = 21; l <= 23; ++l)
        sum += Calc().GetBuildingPrice(p->GetBuildingID(), l, 1, 4).m_hwlNeedOrb;
    EXPECT_EQ(p->GetArrayLevelAndNeedOrb()[0].m_hwlLevel, 23u);
    EXPECT_EQ(p->GetNeedOrb_To(23), sum);
    EXPECT_EQ(p->GetArrayLevelAndNeedOrb()[7].m_hwlLevel, 30u);
    EXPECT_EQ(p->GetArrayLevelAndNeedOrb()[8].m_hwlLevel, 0u);
    EXPECT_EQ(p->GetNeedOrb_To(31), ZBBigDouble::Zero);
    EXPECT_EQ(p->GetBuildingSubID(), 0u);
    EXPECT_FALSE(p->GetDescString_CollectGold().empty());
}

TEST_F(StateTest, ALoadedTimeLeftThatIsNotANumberStartsAFreshCycle) {
    m_hooks.widgetSeasons = 1;
    QJGameData_Realty_Stage* p = openPlot(GD(), 5, 2);  // one-minute building
    // "NaN" and "-Infinity" read as floats; the first would leave the plot unpaid for ever, the
    // second would pay a billion billion cycles at once.
    for (float fBad : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        m_hooks.widgetGold = ZBBigDouble::Zero;
        Log().Clear();
        p->SetBuildingData(1, fBad);
        const ZBBigDouble perCycle = p->GetCollectGold();
        EXPECT_EQ(Log().CountErrors(), 1);
        EXPECT_FLOAT_EQ(p->GetBuildingTime(), 60.0f);
        EXPECT_EQ(p->GetBuildingTimeString(), "00:01:00");
        p->OnTick(30.0f);
        EXPECT_EQ(m_hooks.widgetGold, ZBBigDouble::Zero);
        p->OnTick(30.0f);
        EXPECT_EQ(m_hooks.widgetGold, perCycle);
    }
}

TEST_F(StateTest, TheBuildingGoldSkillCountsOnTheTickButNotInACatchUp) {
    m_hooks.widgetSeasons = 1;
    QJGameData_Realty_Stage* p = openPlot(GD(), 5, 2);
    p->BuildingSetLevel(1);
    const ZBBigDouble perCycle = p->GetCollectGold();
    QJGameData_CharacterDefender* d = GD().GetDefenderGameData(1002);
    ASSERT_NE(d, nullptr);
    d->StartSkill();
    ASSERT_GT(d->CurrentSkillDuration(), 0.0f);
    const float fUp = d->CurrentSkill_BuildingGoldUP();
    ASSERT_GT(fUp, 1.0f);
    p->OnTick(60.0f);
    EXPECT_EQ(m_hooks.widgetGold, perCycle * static_cast<double>(fUp));
    p->SetBuildingData(1, 60.0f);
    EXPECT_EQ(p->OnTimeSpan(60.0f), perCycle);
}

// Building and levelling a plot: what the query answers and that only a possible query changes the
// plot and the orbs.
TEST_F(StateTest, APlotRisesOnlyWhenItsQuerySaysItCan) {
    using Why = QJBuildingLevelUp::eWhyNot;
    QJGameData_Realty_Stage* closed = openPlot(GD(), 10, 10);
    EXPECT_EQ(QJBuildingLevelUp::Query(GD(), closed).eWhy, Why::NoBuilding);
    EXPECT_EQ(QJBuildingLevelUp::Query(GD(), nullptr).eWhy, Why::NoPlot);

    QJGameData_Realty_Stage* p = openPlot(GD(), 60, 4);
    QJBuildingLevelUp::cQuery q = QJBuildingLevelUp::Query(GD(), p);
    EXPECT_EQ(q.price.m_uiLevel(), 1u);
    EXPECT_EQ(q.eWhy, q.price.m_bdNeedOrb() > ZBBigDouble::Zero ? Why::NotEnoughOrbs : Why::None);
    GD().AddMonsterOrb_Purchased(q.price.m_bdNeedOrb() + ZBBigDouble(5.0));
    q = QJBuildingLevelUp::Query(GD(), p);
    ASSERT_TRUE(q.CanDo());
    ASSERT_TRUE(QJBuildingLevelUp::Execute(GD(), p, q));
    EXPECT_EQ(p->GetBuildingLevel(), 1u);
    EXPECT_EQ(GD().ZBNMonsterOrb(), ZBBigDouble(5.0));
    EXPECT_FALSE(QJBuildingLevelUp::Execute(GD(), p, q)) << "a query already spent changes nothing";
    EXPECT_EQ(p->GetBuildingLevel(), 1u);

    q = QJBuildingLevelUp::Query(GD(), p);
    EXPECT_EQ(q.price.m_uiLevel(), 2u);
    EXPECT_EQ(q.price.m_bdNeedOrb(), Calc().GetBuildingPrice(p->GetBuildingID(), 2, 1, 4).m_hwlNeedOrb);
    EXPECT_EQ(q.eWhy, Why::NotEnoughOrbs);
    EXPECT_FALSE(QJBuildingLevelUp::Execute(GD(), p, q));
    EXPECT_EQ(GD().ZBNMonsterOrb(), ZBBigDouble(5.0));

    p->BuildingSetLevel(p->GetBuildingMaxLevel());
    EXPECT_EQ(QJBuildingLevelUp::Query(GD(), p).eWhy, Why::MaxLevel);

    // The next season's plot over it waits for its parent to stand.
    openPlot(GD(), 20, 3)->BuildingSetLevel(0);
    QJGameData_Realty_Stage* next = openPlot(GD(), 320, 3);
    ASSERT_NE(next->GetParentStage(), nullptr);
    next->GetParentStage()->BuildingSetLevel(0);
    GD().AddMonsterOrb_Purchased(ZBBigDouble(1.0e30));
    EXPECT_EQ(QJBuildingLevelUp::Query(GD(), next).eWhy, Why::ParentNotBuilt);
}

// The level-all row's action: the season's offer, why a target cannot be taken, and that taking
// one raises each levelable plot below it to it (no further than its own maximum) for the offer's
// orbs, leaving unbuilt land, statues and finished plots alone.
TEST_F(StateTest, ASeasonRisesToATargetOfItsOfferForExactlyItsOrbs) {
    using Why = QJBuildingLevelUp::eWhyNot;
    QJGameData_Realty_Stage* p1 = openPlot(GD(), 35, 1);               // may reach 40
    QJGameData_Realty_Stage* p9 = GD().GetGameData_RealtyStage(1, 9);  // may reach 30
    ASSERT_EQ(p1->GetBuildingMaxLevel(), 40u);
    ASSERT_EQ(p9->GetBuildingMaxLevel(), 30u);
    QJBuildingLevelUp::cSeasonOffer offer = QJBuildingLevelUp::SeasonOffer(GD(), 1);
    EXPECT_FALSE(offer.Any());
    EXPECT_FALSE(offer.bAnyBuilt);
    EXPECT_EQ(QJBuildingLevelUp::QuerySeason(GD(), 1, {}).eWhy, Why::NoPlot);

    p1->BuildingSetLevel(35);
    p9->BuildingSetLevel(28);
    GD().GetGameData_RealtyStage(1, 2)->BuildingSetLevel(0);
    offer = QJBuildingLevelUp::SeasonOffer(GD(), 1);
    ASSERT_TRUE(offer.Any());
    auto price = [&](const QJGameData_Realty_Stage* p, uint32_t from, uint32_t to) {
        ZBBigDouble sum = ZBBigDouble::Zero;
        for (uint32_t l = from; l <= to; ++l)
            sum += Calc().GetBuildingPrice(p->GetBuildingID(), l, 1, p->GetStageID()).m_hwlNeedOrb;
        return sum;
    };
    EXPECT_EQ(offer.aTargets[0].m_uiLevel(), 35u);
    EXPECT_EQ(offer.aTargets[5].m_uiLevel(), 40u);
    EXPECT_EQ(offer.aTargets[6].m_uiLevel(), 0u);
    const QJGameData_Realty_Stage::cLevelAndNeedOrb target = offer.aTargets[5];
    EXPECT_EQ(target.m_bdNeedOrb(), price(p1, 36, 40) + price(p9, 29, 30));

    QJBuildingLevelUp::cQuery q = QJBuildingLevelUp::QuerySeason(GD(), 1, target);
    EXPECT_EQ(q.eWhy, Why::NotEnoughOrbs);
    EXPECT_EQ(QJBuildingLevelUp::ExecuteSeason(GD(), 1, q, [](QJGameData_Realty_Stage*) {}), 0);
    EXPECT_EQ(p1->GetBuildingLevel(), 35u);

    GD().AddMonsterOrb_Purchased(target.m_bdNeedOrb() + ZBBigDouble(7.0));
    q = QJBuildingLevelUp::QuerySeason(GD(), 1, target);
    ASSERT_TRUE(q.CanDo());
    std::vector<uint32_t> raised;
    EXPECT_EQ(QJBuildingLevelUp::ExecuteSeason(
                  GD(), 1, q, [&](QJGameData_Realty_Stage* p) { raised.push_back(p->GetStageID()); }),
              2);
    EXPECT_EQ(raised, (std::vector<uint32_t>{1, 9}));
    EXPECT_EQ(p1->GetBuildingLevel(), 40u);
    EXPECT_EQ(p9->GetBuildingLevel(), 30u);
    EXPECT_EQ(GD().GetGameData_RealtyStage(1, 2)->GetBuildingLevel(), 0u) << "unbuilt land stays unbuilt";
    EXPECT_EQ(GD().ZBNMonsterOrb(), ZBBigDouble(7.0));
    EXPECT_EQ(QJBuildingLevelUp::QuerySeason(GD(), 1, target).eWhy, Why::MaxLevel);

    p1->BuildingSetLevel(38);
    EXPECT_EQ(QJBuildingLevelUp::QuerySeason(GD(), 1, {}).eWhy, Why::NoPlot) << "no target, no rise";
    QJGameData_Realty_Stage::cLevelAndNeedOrb low;
    low.Set_uiLevel(30);
    EXPECT_EQ(QJBuildingLevelUp::QuerySeason(GD(), 1, low).eWhy, Why::AlreadyThere);
}

// A plot's collect: what its query says on the way to a paid cycle, and that the gold a paid
// cycle hands on reaches the player, counted as earned.
TEST_F(StateTest, APlotsCollectIsDueOnlyAsItsCycleRunsOutAndItsGoldCountsAsEarned) {
    using Why = QJPlotCollect::eWhyNot;
    EXPECT_EQ(QJPlotCollect::Query(nullptr).eWhy, Why::NoPlot);
    QJGameData_Realty_Stage* p = openPlot(GD(), 5, 2);  // one-minute building
    EXPECT_EQ(QJPlotCollect::Query(p).eWhy, Why::NotBuilt);
    p->BuildingSetLevel(1);
    const QJPlotCollect::cQuery q = QJPlotCollect::Query(p);
    EXPECT_EQ(q.eWhy, Why::NotDue);
    EXPECT_EQ(q.bdGold, p->GetCollectGold());
    EXPECT_EQ(QJPlotCollect::Execute(p), ZBBigDouble::Zero) << "nothing due, nothing paid";

    m_hooks.widgetSeasons = 0;  // no pop-up: the collect credits at once
    const ZBBigDouble gold = GD().ZBNGold(), earned = GD().Statistics().TotalGold();
    p->OnTick(60.0f);
    EXPECT_EQ(GD().ZBNGold(), gold + q.bdGold);
    EXPECT_EQ(GD().Statistics().TotalGold(), earned + q.bdGold);
    QJPlotCollect::Credit(GD(), ZBBigDouble(3.0));  // a pop-up letting its gold go
    EXPECT_EQ(GD().ZBNGold(), gold + q.bdGold + ZBBigDouble(3.0));

    openPlot(GD(), 20, 2)->BuildingSetLevel(10);
    QJGameData_Realty_Stage* next = openPlot(GD(), 320, 2);
    next->BuildingSetLevel(1);
    EXPECT_EQ(QJPlotCollect::Query(next->GetParentStage()).eWhy, Why::Statue);
}
