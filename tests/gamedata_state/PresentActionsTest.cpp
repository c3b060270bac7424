// The pig presents' purchases and the time slip asked locally: a glory level's price and why it cannot be
// bought, a bless item's, and the confirmed reply applied to the player state.
#include "StateFixture.h"
#include "gamedata/QJCostumePurchase.h"
#include "gamedata/QJGraceLevelUp.h"
#include "gamedata/QJPresentActions.h"
#include "gamedata/QJTimeSlip.h"
#include "tables/QJDataTableManager.h"

TEST_F(StateTest, AGloryLevelIsPricedAndRefusedLocallyAndTheReplyRaisesIt) {
    using Why = QJGloryLevelUp::eWhyNot;
    const uint32_t who = 1;
    EXPECT_EQ(QJGloryLevelUp::Query(GD(), who, 1000000, 1000000).eWhy, Why::NotOpen) << "before stage 301";
    GD().SetDungeonStage(455);
    GD().Statistics().OnStageAdded();
    ASSERT_EQ(GD().GetGloryNormalLevel(), 45u);

    struct Case {
        uint32_t level;  // the character's glory level now
        uint64_t gems, noses;
        Why why;
        uint64_t price, add;
        bool gemsOnly;
    };
    const Case cases[] = {
        {0, 0, 110, Why::None, 110, 0, false},               // level 1: 110 pig noses
        {0, 0, 109, Why::NotEnoughPignoses, 110, 0, false},  // one short
        {9, 199, 0, Why::NotEnoughGems, 200, 0, true},       // level 10 is paid in gems
        {9, 200, 0, Why::None, 200, 0, true},
        {45, 99, 560, Why::NotEnoughGems, 560, 100, false},  // past the normal level: forced, 100 gems more
        {45, 100, 560, Why::None, 560, 100, false},
    };
    for (const Case& c : cases) {
        GD().SetGloryLevel(who, c.level);
        const QJGloryLevelUp::cQuery q = QJGloryLevelUp::Query(GD(), who, c.gems, c.noses);
        EXPECT_EQ(q.eWhy, c.why) << c.level << " " << c.gems << " " << c.noses;
        EXPECT_EQ(q.price.m_uiNextLevel, c.level + 1);
        EXPECT_EQ(q.price.m_ulPrice, c.price) << c.level;
        EXPECT_EQ(q.price.m_ulPriceAdd, c.add) << c.level;
        EXPECT_EQ(q.price.m_bUseDedudavudo, c.gemsOnly) << c.level;
    }
    GD().SetGloryLevel(who, 3);
    QJGloryLevelUp::ApplyReply(GD(), who, QJGloryLevelUp::Query(GD(), who, 0, 1000).price);
    EXPECT_EQ(QJGloryLevelUp::Level(GD(), who), 4u);
}

TEST_F(StateTest, ABlessItemIsPricedAndRefusedLocallyAndTheReplyGivesIt) {
    using Why = QJBlessPurchase::eWhyNot;
    const QJDataTable_BlessOfPig* table = QJDataTableManager::Instance()->BlessOfPigTable();
    ASSERT_NE(table, nullptr);
    const QJBlessPurchase::Row* item = table->GetBlessOfPigTableData_ByID(12);
    ASSERT_NE(item, nullptr);
    const uint64_t price = item->m_NEED_PIGNOSE;
    EXPECT_EQ(QJBlessPurchase::Query(GD(), nullptr, price).eWhy, Why::NoItem);
    EXPECT_EQ(QJBlessPurchase::Query(GD(), item, price).eWhy, Why::None);
    EXPECT_EQ(QJBlessPurchase::Query(GD(), item, price).ulPignoses, price);
    if (price > 0) {
        EXPECT_EQ(QJBlessPurchase::Query(GD(), item, price - 1).eWhy, Why::NotEnoughPignoses);
    }
    QJBlessPurchase::ApplyReply(GD(), *item);
    EXPECT_TRUE(GD().HaveBlessOfPigItem(12));
    EXPECT_EQ(QJBlessPurchase::Query(GD(), item, price).eWhy, Why::Owned);
}

TEST_F(StateTest, ATimeSlipIsPaidByGemsOrATicketAndGivesOneTwoOrThreeTimesThePigTails) {
    using Why = QJTimeSlip::eWhyNot;
    struct Case {
        uint32_t type;
        QJTimeSlip::cHeld held;
        Why why;
        uint64_t gems;
        double times;
    };
    const Case cases[] = {
        {QJTimeSlip::Normal, {}, Why::None, 0, 1},
        {QJTimeSlip::Super, {499, 0, 0}, Why::NotEnoughGems, 500, 2},
        {QJTimeSlip::Super, {500, 0, 0}, Why::None, 500, 2},
        {QJTimeSlip::Ultra, {999, 9, 9}, Why::NotEnoughGems, 1000, 3},
        {QJTimeSlip::Ultra, {1000, 0, 0}, Why::None, 1000, 3},
        {QJTimeSlip::SuperTicket, {5000, 0, 1}, Why::NoTicket, 0, 2},
        {QJTimeSlip::SuperTicket, {0, 1, 0}, Why::None, 0, 2},
        {QJTimeSlip::UltraTicket, {5000, 1, 0}, Why::NoTicket, 0, 3},
        {QJTimeSlip::UltraTicket, {0, 0, 1}, Why::None, 0, 3},
    };
    GD().SetDungeonStage(120);
    const ZBBigDouble normal = Calc().GetCurrentPigTailCount();
    for (const Case& c : cases) {
        const QJTimeSlip::cQuery q = QJTimeSlip::Query(c.type, c.held);
        EXPECT_EQ(q.eWhy, c.why) << c.type;
        EXPECT_EQ(q.ulGems, c.gems) << c.type;
        EXPECT_EQ(q.bdPigTails, normal * ZBBigDouble(c.times)) << c.type;
    }
}

// A pig-tail grace node: the price of the offered levels, and buying them one by one while the pig
// tails last, paid at once and marked for the save.
TEST_F(StateTest, AGraceNodeBoughtWithPigTailsTakesTheLevelsThePigTailsCover) {
    using Why = QJGraceLevelUp::eWhyNot;
    QJGameData_GraceOfPig* node = GD().FindGameData_GraceOfPigByUIID(10201);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->GetTableData()->m_TYPE, QJDataTable_GraceOfPig::eGraceOfPigType::PIGTAIL);
    ASSERT_TRUE(node->IsEnabled());
    EXPECT_EQ(QJGraceLevelUp::QueryPigTails(GD(), nullptr, 1).eWhy, Why::NoNode);
    EXPECT_EQ(QJGraceLevelUp::QueryPigTails(GD(), GD().FindGameData_GraceOfPigByUIID(10301), 0).eWhy,
              Why::Locked);

    const uint32_t level = node->GetLevel();
    const ZBBigDouble ten = node->GetNeedPigTail_AddLevel(10);
    GD().AddPigTail(ten - ZBBigDouble(1.0));
    EXPECT_EQ(QJGraceLevelUp::QueryPigTails(GD(), node, 10).eWhy, Why::NotEnoughPigTails);
    // One short of ten levels: it buys the nine the pig tails cover, and pays only those.
    GD().ResetSaveGameFlags(true);
    const uint32_t bought = QJGraceLevelUp::ExecutePigTails(GD(), node, 10);
    EXPECT_EQ(bought, 9u);
    EXPECT_EQ(node->GetLevel(), level + 9);
    EXPECT_TRUE(GD().IsChanged_gp());
    EXPECT_LT(GD().ZBNPigTail(), node->GetNeedPigTail());
    EXPECT_GE(GD().ZBNPigTail(), ZBBigDouble::Zero);
    GD().AddPigTail(node->GetNeedPigTail_AddLevel(1));
    EXPECT_TRUE(QJGraceLevelUp::QueryPigTails(GD(), node, 1).CanDo());
}

// A costume bought for gems: refused short of the price or when owned; the confirmed purchase is
// the fighter's and its twin's, and wearing it marks the fighter's part of the save.
TEST_F(StateTest, ACostumeIsBoughtForGemsAndWornByTheFighterAndItsTwin) {
    using Why = QJCostumePurchase::eWhyNot;
    QJGameData_Character* raider = GD().GetRaiderGameData(1);
    ASSERT_NE(raider, nullptr);
    const QJCostumePurchase::Row* costume = nullptr;
    for (const auto& row : QJDataTableManager::Instance()->CostumeTable()->GetCostumeTableDataByCharID(1))
        if (row->m_PRICE > 0 && !raider->IsBoughtCostume(row->m_ID)) costume = row.get();
    ASSERT_NE(costume, nullptr);
    EXPECT_EQ(QJCostumePurchase::Query(raider, nullptr, 1000000).eWhy, Why::NoCostume);
    EXPECT_EQ(QJCostumePurchase::Query(raider, costume, costume->m_PRICE - 1).eWhy, Why::NotEnoughGems);
    EXPECT_EQ(QJCostumePurchase::Query(raider, costume, costume->m_PRICE).eWhy, Why::None);

    QJCostumePurchase::ApplyReply(GD(), *raider, *costume);
    EXPECT_TRUE(raider->IsBoughtCostume(costume->m_ID));
    if (const QJGameData_Character* twin = GD().GetParallelPlayerGameData(1)) {
        EXPECT_TRUE(twin->IsBoughtCostume(costume->m_ID));
    }
    EXPECT_EQ(QJCostumePurchase::Query(raider, costume, costume->m_PRICE).eWhy, Why::Owned);

    GD().ResetSaveGameFlags(true);
    QJCostumePurchase::Wear(GD(), *raider, *costume);
    EXPECT_EQ(raider->GetCurrentCostumeSlotID(), costume->m_COSTUME_SLOT_ID);
    EXPECT_TRUE(GD().IsChanged_ra());
}
