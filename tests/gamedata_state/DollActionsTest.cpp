// The doll screens' rules on the shipped doll table and the mirror: equip types, family changes,
// evolution kinds and prices, automatic evolution's materials and price, power-up, multi-sale
// totals in 64 bits and the weekly reward's dolls capped at the inventory limit.

#include "StateFixture.h"
#include "gamedata/QJDollActions.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "network/QJNetwork_GameDataDoll.h"
#include "network/QJNetwork_GameDataEquip.h"

namespace {

using Dict = QJNetwork_Reply::Dict;

class DollActionsTest : public StateTest {
protected:
    DollActionsTest() { QJNetwork_Reply::ForgetLoggedErrors(); }
    // The mirror holds these dolls ("uid_id_power"), the by-kkuri prices 50, 100, 200, 400 and a
    // limit of 20 dolls.
    QJDollActions With(const std::string& dolls) {
        const Dict prices =
            Dict::parse(R"({"evolve_normal": [100, 200, 400, 800], "evolve_forced": [300, 600],
            "evolve_bypig": [50, 100, 200, 400], "powerup_pig": [1, 2, 3], "powerup_ds": [100, 200, 300],
            "powerup_sell_ds": [4294967295, 1], "change_ds": [20, 100, 200, 400], "max_doll_count": 20})");
        Net().SetDollEvolutionPrice(&prices);
        const Dict equip = Dict::parse(
            R"({"slot_3_price": 100, "slot_4_price": 200, "slot_5_price": 300,
            "dolls": [)" +
            dolls + R"(], "equip": {"c_1": 2, "d_1": "1_0", "collection": "", "collection_s": ""}})");
        Net().SetEquipData(&equip);
        return QJDollActions(Net());
    }
    const QJNetwork_GameDataDoll& D(uint64_t uid) {
        const QJNetwork_GameDataDoll* d = Net().EquipData()->FindDoll(uid);
        EXPECT_NE(d, nullptr) << uid;
        return *d;
    }
};

TEST_F(DollActionsTest, EquipTypesAndFamilyChanges) {
    const QJDollActions a = With(R"("1_111_0", "2_10001_0", "3_10009_0", "4_10005_0", "5_145_0")");
    EXPECT_TRUE(a.CanEquip(D(1), 3));
    EXPECT_FALSE(a.CanEquip(D(2), 1)) << "the pig's own doll";
    EXPECT_TRUE(a.CanEquip(D(2), QJDollActions::kPig));
    EXPECT_FALSE(a.CanEquip(D(3), QJDollActions::kPig)) << "a material";
    const auto toKkuri = a.ChangeOf(D(2));
    ASSERT_TRUE(toKkuri);
    EXPECT_EQ(toKkuri->uiTo, 10006u);
    EXPECT_TRUE(toKkuri->bToKkuri);
    EXPECT_EQ(toKkuri->ulPrice, 20u);
    const auto toPinky = a.ChangeOf(D(3));
    ASSERT_TRUE(toPinky);
    EXPECT_EQ(toPinky->uiTo, 10004u);
    EXPECT_EQ(toPinky->ulPrice, 400u) << "element 3";
    EXPECT_FALSE(a.ChangeOf(D(4))) << "10005 has no change";
    EXPECT_FALSE(a.ChangeOf(D(1)));
}

TEST_F(DollActionsTest, EvolutionKindsAndPricesByGrade) {
    const QJDollActions a = With(R"("1_111_0", "2_111_0", "3_121_0", "4_211_0", "5_112_0", "6_10006_0",
        "7_10001_0", "8_311_0")");
    struct cCase {
        uint64_t host, material;
        int kind;
        uint64_t price;
    } cases[] = {
        {1, 2, 0, 100},  // the same doll
        {1, 3, 1, 300},  // the same stage
        {1, 4, 1, 300},  // the same family
        {1, 6, 2, 50},   // a kkuri doll of the same grade
        {7, 6, 2, 50},   // the pig's doll evolves by kkuri as well
        {1, 5, -1, 0},   // another grade
        {1, 1, -1, 0},   // itself
        {3, 4, -1, 0},   // another stage and family
    };
    for (const cCase& c : cases) {
        const auto e = a.EvolutionOf(D(c.host), &D(c.material));
        EXPECT_EQ(e.nKind, c.kind) << c.host << " with " << c.material;
        EXPECT_EQ(e.ulPrice, c.price) << c.host << " with " << c.material;
    }
    EXPECT_EQ(a.EvolutionOf(D(1), nullptr).nKind, -1);
    // Grade 3 has no forced price in the server's list: 0, not a read past its end.
    const QJDollActions b = With(R"("1_113_0", "2_123_0")");
    EXPECT_EQ(b.EvolutionOf(D(1), &D(2)).ulPrice, 0u);
    EXPECT_EQ(Log().CountErrors(), 1);
}

TEST_F(DollActionsTest, AutomaticEvolutionTakesTwoToTheGradeLessOneKkuriDolls) {
    // Five kkuri dolls of the first grade: enough up to a grade-3 host.
    const QJDollActions a = With(R"("1_111_0", "2_112_0", "3_113_0", "4_114_0", "5_145_0", "10_10006_0",
        "11_10006_0", "12_10006_0", "13_10006_0", "14_10006_0", "15_10009_0")");
    struct cCase {
        uint64_t host;
        uint64_t needed, price;
        bool ready;
    } cases[] = {
        {1, 1, 50, true},                             // P0
        {2, 2, 100 + 50, true},                       // P1 + P0
        {3, 4, 200 + 100 + 2 * 50, true},             // P2 + P1 + 2 P0
        {4, 8, 400 + 200 + 2 * 100 + 4 * 50, false},  // eight needed, five owned
    };
    for (const cCase& c : cases) {
        const auto m = a.KkuriAutoOf(D(c.host));
        ASSERT_TRUE(m) << c.host;
        EXPECT_EQ(m->ulNeeded, c.needed) << c.host;
        EXPECT_EQ(m->ulPrice, c.price) << c.host;
        EXPECT_EQ(m->IsReady(), c.ready) << c.host;
        EXPECT_EQ(m->listChosen.size(), c.ready ? c.needed : 0u) << c.host;
    }
    EXPECT_EQ(a.KkuriAutoOf(D(1))->listChosen, std::vector<uint64_t>{10});
    EXPECT_FALSE(a.KkuriAutoOf(D(5))) << "grade 5";
    EXPECT_FALSE(a.KkuriAutoOf(D(15))) << "a material host";
    EXPECT_FALSE(a.KkuriAutoOf(D(10))) << "kkuri dolls are materials themselves";
}

TEST_F(DollActionsTest, PowerUpMultiSaleAndTheRewardsDolls) {
    const QJDollActions a = With(R"("1_145_1", "2_10001_0", "3_10001_0", "4_10001_0", "5_111_0")");
    const auto m = a.PowerUpOf(D(1));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ulPrice, 200u) << "the step from power 1";
    EXPECT_EQ(m->ulNeeded, 2u);
    EXPECT_EQ(m->listChosen, (std::vector<uint64_t>{2, 3}));
    EXPECT_FALSE(a.PowerUpOf(D(5))) << "grade 1";
    // A powered doll's sale price adds the server's extra in 64 bits.
    EXPECT_EQ(a.MultiSellCost({1, 5, 99}), 4294967295ull + 10 * 5 + 10);
    // The weekly reward: 10^9 dolls are capped at the limit of 20 with one error.
    Log().Clear();
    EXPECT_EQ(a.AddRewardDolls(500, 10001, 3), 3u);
    EXPECT_NE(Net().EquipData()->FindDoll(502), nullptr);
    EXPECT_EQ(a.AddRewardDolls(1000, 10001, 1000000000), 20u);
    EXPECT_EQ(Log().CountErrors(), 1);
}

// Every doll change reaches the fighters' attack at once through the mirror's multipliers: the
// product of (1 + ATK / 100) over the worn dolls, and 4 for each completed collection stage.
TEST_F(DollActionsTest, EquipEvolvePowerUpAndSaleChangeTheFightersAttackAtOnce) {
    GD().CalcAllCharactersAttackDamages();
    const QJGameData_CharacterRaider& raider = *GD().ListRaider().front();
    const ZBBigDouble bare = raider.GetAttackDamage_Level();
    ASSERT_GT(bare, ZBBigDouble::Zero);
    const auto factor = [&] { return (raider.GetAttackDamage_Level() / bare).ToDouble(); };
    // 111 (ATK 5) is worn by raider 1 from the start.
    With(R"("1_111_0", "2_111_0", "3_145_0", "4_10001_0")");
    GD().CalcAllCharactersAttackDamages();  // the start-up's figures once every reply is in
    EXPECT_DOUBLE_EQ(factor(), 1.05);
    QJNetwork_GameDataEquip& e = *Net().EquipData();
    e.EvolveDoll(1, 112);  // ATK 10
    EXPECT_DOUBLE_EQ(factor(), 1.10);
    // The grade-5 doll in the second slot raises orbs, not attack, even powered up.
    e.ChangeEquipData(Dict::parse(R"({"c_1": 2, "d_1": "1_3"})"));
    e.PowerUpDoll(3);
    EXPECT_DOUBLE_EQ(factor(), 1.10);
    EXPECT_DOUBLE_EQ(e.StoryOrb(), 1.30) << "orb 25 + 25 / 5";
    e.ChangeEquipData(Dict::parse(R"({"c_1": 2, "d_1": "1_2"})"));  // another 111: ATK 5
    EXPECT_DOUBLE_EQ(factor(), 1.10 * 1.05);
    e.DeleteDoll(2);  // sold while worn: it leaves its slot
    EXPECT_DOUBLE_EQ(factor(), 1.10);
    e.ChangeEquipData(Dict::parse(R"({"c_1": 2, "d_1": "0_0"})"));
    EXPECT_DOUBLE_EQ(factor(), 1.0);
}

}  // namespace
