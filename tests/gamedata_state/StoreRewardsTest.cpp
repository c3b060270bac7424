// The store's advert and gem-exchange rewards and the mailbox's claims asked and credited through the
// player state: what each gives, whether the gems cover an exchange, and what a confirmed one adds.
#include "StateFixture.h"
#include "gamedata/QJStoreRewards.h"

namespace {

const QJGameData_Achievement_daily* viewAdsMission(const QJGameData& gd) {
    for (const auto& a : gd.ListAchievementDaily())
        if (a->GetCurrentTableData() != nullptr &&
            a->GetCurrentTableData()->m_ENUM_TYPE ==
                QJDataTable_Achievement_daily::eAchievementDailyType::view_ads)
            return a.get();
    return nullptr;
}

}  // namespace

TEST_F(StateTest, AConfirmedAdvertPaysItsRowsGoldOnceOrTwiceAStepAndBothBuffs) {
    GD().SetDungeonStage(120);  // the advert's gold grows with the stage
    struct Case {
        const char* id;
        bool watched;
        int goldCredits;
    };
    const Case cases[] = {
        {"ads_to_gold", true, 2},   // watched to its end: the bonus doubles the gold
        {"ads_to_gold", false, 1},  // closed early but confirmed: the gold once
        {"ads_to_gem", true, 0},    // the gems are the server's
    };
    const QJGameData_Achievement_daily* mission = viewAdsMission(GD());
    ASSERT_NE(mission, nullptr);
    for (const Case& c : cases) {
        const QJAdvertReward::cOffer offer = QJAdvertReward::Query(GD(), c.id);
        EXPECT_EQ(offer.bGoldRow, c.goldCredits > 0) << c.id;
        if (offer.bGoldRow) {
            EXPECT_EQ(offer.bdGold, GD().GetCurrentAdsGold());
            EXPECT_GT(offer.bdGold, ZBBigDouble::Zero);
        }
        const ZBBigDouble gold = GD().ZBNGold();
        const float move = GD().BuffTime_MoveSpeed(), attack = GD().BuffTime_Attack();
        const uint32_t steps = mission->GetProgress();
        const QJAdvertReward::cResult r = QJAdvertReward::Execute(GD(), offer, c.watched);
        EXPECT_EQ(r.nGoldCredits, c.goldCredits) << c.id;
        ZBBigDouble expected = gold;
        for (int i = 0; i < c.goldCredits; ++i)
            expected += offer.bdGold;
        EXPECT_EQ(GD().ZBNGold(), expected) << c.id << " " << c.watched;
        EXPECT_FLOAT_EQ(r.fBuffSeconds, QJAdvertReward::kBuffSeconds + GD().GetBlessOfPig_adsbufftime_up());
        EXPECT_FLOAT_EQ(GD().BuffTime_MoveSpeed(), move + r.fBuffSeconds);
        EXPECT_FLOAT_EQ(GD().BuffTime_Attack(), attack + r.fBuffSeconds);
        EXPECT_TRUE(mission->GetProgress() == steps + 1 ||
                    mission->GetAchievementState() ==
                        QJGameData_Achievement_daily::eAchievementDailyState::Completed)
            << "a daily mission's step";
    }
    // The advert's gold counts as earned, like any gold.
    EXPECT_GT(GD().Statistics().TotalGold(), ZBBigDouble::Zero);
}

TEST_F(StateTest, AGemExchangeGivesWhatItsRowShowsWhenTheGemsCoverItsPrice) {
    using Kind = QJGemExchange::eKind;
    using Why = QJGemExchange::eWhyNot;
    GD().SetDungeonStage(120);
    struct Case {
        const char* id;
        Kind kind;
        float moveSeconds, attackSeconds;
    };
    const Case cases[] = {
        {"gem_to_gold_1", Kind::Gold, 0, 0},      {"gem_to_gold_2", Kind::Gold, 0, 0},
        {"gem_to_orb_1", Kind::Orb, 0, 0},        {"gem_to_orb_2", Kind::Orb, 0, 0},
        {"vita500", Kind::MoveBuff, 1800, 0},     {"vita1000", Kind::MoveBuff, 3600, 0},
        {"taurin500", Kind::AttackBuff, 0, 1800}, {"taurin1000", Kind::AttackBuff, 0, 3600},
        {"pack_of_something", Kind::Other, 0, 0},
    };
    for (const Case& c : cases) {
        const uint32_t price = 300;
        EXPECT_EQ(QJGemExchange::Query(GD(), c.id, price, price - 1).eWhy, Why::NotEnoughGems) << c.id;
        const QJGemExchange::cQuery q = QJGemExchange::Query(GD(), c.id, price, price);  // exactly enough
        EXPECT_EQ(q.eWhy, Why::None) << c.id;
        EXPECT_EQ(q.kind, c.kind) << c.id;
        EXPECT_EQ(q.kind == Kind::Gold || q.kind == Kind::Orb, q.bdValue > ZBBigDouble::Zero) << c.id;
        const ZBBigDouble gold = GD().ZBNGold(), orbs = GD().ZBNMonsterOrb();
        const float move = GD().BuffTime_MoveSpeed(), attack = GD().BuffTime_Attack();
        QJGemExchange::Execute(GD(), q);
        EXPECT_EQ(GD().ZBNGold(), c.kind == Kind::Gold ? gold + q.bdValue : gold) << c.id;
        // Bought orbs count even in a run's first two seconds, when the battle's own are dropped.
        EXPECT_EQ(GD().ZBNMonsterOrb(), c.kind == Kind::Orb ? orbs + q.bdValue : orbs) << c.id;
        EXPECT_FLOAT_EQ(GD().BuffTime_MoveSpeed(), move + c.moveSeconds) << c.id;
        EXPECT_FLOAT_EQ(GD().BuffTime_Attack(), attack + c.attackSeconds) << c.id;
    }
    // Without the player state's amounts a row still knows what kind it is.
    EXPECT_EQ(QJGemExchange::Offer("gem_to_gold_1", 10).kind, Kind::Gold);
    EXPECT_EQ(QJGemExchange::Offer("gem_to_gold_1", 10).bdValue, ZBBigDouble::Zero);
}

TEST_F(StateTest, AMailsItemCreditsOnlyWhatTheGameKeeps) {
    struct Case {
        uint8_t type;
        uint64_t amount;
        double tails;
        float buff;
    };
    const Case cases[] = {
        {QJMailReward::PigTails, 5, 5.0, 0.0f},
        {QJMailReward::BuffSeconds, 600, 0.0, 600.0f},
        {QJMailReward::None, 0, 0.0, 0.0f},
        {1, 50, 0.0, 0.0f},  // gems: the server's
        {4, 50, 0.0, 0.0f},  // pig noses: the server's
    };
    for (const Case& c : cases) {
        const QJMailReward::cQuery q = QJMailReward::Query(c.type, c.amount);
        EXPECT_EQ(q.Local(), c.tails > 0 || c.buff > 0) << int(c.type);
        const ZBBigDouble tails = GD().ZBNPigTail();
        const float move = GD().BuffTime_MoveSpeed(), attack = GD().BuffTime_Attack();
        QJMailReward::Execute(GD(), c.type, c.amount);
        EXPECT_EQ(GD().ZBNPigTail(), tails + ZBBigDouble(c.tails)) << int(c.type);
        EXPECT_FLOAT_EQ(GD().BuffTime_Attack(), attack + c.buff) << int(c.type);
        EXPECT_FLOAT_EQ(GD().BuffTime_MoveSpeed(), move + c.buff) << int(c.type);
    }
}
