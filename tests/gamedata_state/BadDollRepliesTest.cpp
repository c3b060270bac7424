// Broken replies against the doll screens' models: ids above 2^63, missing keys, wrong types,
// lists past their length and a reward count of 10^9. Each gives a safe result and at most one
// logged error, never a crash or a hang.

#include <gtest/gtest.h>

#include "StateFixture.h"
#include "gamedata/QJDollActions.h"
#include "gamedata/QJPointShopList.h"
#include "gamedata/QJRankPages.h"

namespace {

using Dict = QJNetwork_Reply::Dict;

// Feeds damaged JSON straight into the ranking pages, the point shop list and the doll prices,
// with no server involved. The first two tests walk a table of replies, giving each row a fresh
// object and a cleared log so that results and error counts can't leak from one row to the next.
// The last test loads prices and dolls into the shared network object first, then asks for prices
// and rewards through it.
class BadDollRepliesTest : public StateTest {};

TEST_F(BadDollRepliesTest, RankingRepliesNeverFillMoreThanTheirRowsNorCrash) {
    struct cCase {
        const char* what;
        const char* reply;
        bool filled;  // the page took the reply
        // Taking a reply and showing rows are separate: three entries that are no objects give a
        // filled page with 0 rows, and eleven empty objects give 10.
        int rows;     // rows shown
    } cases[] = {
        {"no list", R"({"now_servertime": "2026-12-28T10:00:00Z"})", false, 0},
        {"a list that is no list", R"({"rankList": 7, "now_servertime": "2026-12-28T10:00:00Z"})", false, 0},
        {"entries that are no objects",
         R"({"rankList": [1, "x", null], "now_servertime": "2026-12-28T10:00:00Z"})", true, 0},
        {"ranks beyond 2^63 and texts for numbers",
         R"({"rankList": [{"rank": 18446744073709551615, "score": "12", "grade": -3, "nickname": "A"}],
            "now_servertime": "2026-12-28T10:00:00Z"})",
         true, 1},
        {"eleven entries",
         R"({"rankList": [{},{},{},{},{},{},{},{},{},{},{}], "now_servertime": "2026-12-28T10:00:00Z"})",
         true, 10},
        {"a time of the wrong type", R"({"rankList": [{}], "now_servertime": 5})", true, 1},
    };
    for (const cCase& c : cases) {
        QJRankPages pages;
        QJNetwork_Reply::ForgetLoggedErrors();
        Log().Clear();
        EXPECT_EQ(pages.Fill(0, Dict::parse(c.reply)), c.filled) << c.what;
        int rows = 0;
        // A null page leaves the count at 0, which is what the refused replies expect.
        if (const QJRankPages::cPage* p = pages.Page(0))
            for (const auto& u : p->aUserRank)
                rows += u.has_value();
        EXPECT_EQ(rows, c.rows) << c.what;
        // This is an upper bound, so a case may also pass without logging anything.
        EXPECT_LE(Log().CountErrors(), 1) << c.what;
    }
}

// The id 4294967299 is 2^32 + 3, so cutting it to 32 bits would give 3, the id used by the other
// rows.
TEST_F(BadDollRepliesTest, PointShopListsWithBrokenOffersKeepTheirShape) {
    struct cCase {
        const char* what;
        const char* shop;
        size_t rows;
    } cases[] = {
        {"no lists", R"({"pointshoplistid": 3})", 0},
        {"lists of the wrong type", R"({"pointshoplistid": 3, "dedudavudo": {}, "pignose": "x"})", 0},
        {"entries that are no objects",
         R"({"pointshoplistid": 3, "dedudavudo": [1, {"id": 1, "dedudavudo": 5, "point": 9}, {"id": 2}]})",
         1},
        {"a list id above 2^32 and amounts above 2^63",
         R"({"pointshoplistid": 4294967299, "dedudavudo": [{"id": 1, "dedudavudo": 18446744073709551615, "point": -1}]})",
         1},
    };
    for (const cCase& c : cases) {
        QJPointShopList list(ZBDateTime::MinValue);
        QJNetwork_Reply::ForgetLoggedErrors();
        Log().Clear();
        list.Make(Dict::parse(c.shop), true);
        // Only the number of offers is checked, not the amounts they end up with.
        EXPECT_EQ(list.Offers().size(), c.rows) << c.what;
        EXPECT_LE(Log().CountErrors(), 1) << c.what;
    }
}

TEST_F(BadDollRepliesTest, ShortPriceListsAndAHugeRewardCountGiveSafeDefaults) {
    // Every price list empty and no inventory limit: nothing is for sale and no doll is added.
    const Dict prices = Dict::parse(R"({"evolve_normal": [], "evolve_forced": [], "evolve_bypig": [],
        "powerup_pig": [], "powerup_ds": [], "powerup_sell_ds": [], "change_ds": [], "max_doll_count": 0})");
    Net().SetDollEvolutionPrice(&prices);
    // The leading numbers are 2^64 - 1 and 2^63 + 1; neither fits a signed 64-bit integer, yet
    // both dolls must be found by their exact id below.
    const Dict equip = Dict::parse(R"({"dolls": ["18446744073709551615_111_0", "9223372036854775809_10003_0",
        "5_111_0"], "equip": {"collection": "", "collection_s": ""}})");
    Net().SetEquipData(&equip);
    QJNetwork_Reply::ForgetLoggedErrors();
    // Clearing after both setters keeps anything logged while loading out of the exact count at
    // the end.
    Log().Clear();
    const QJDollActions a(Net());
    const auto* host = Net().EquipData()->FindDoll(18446744073709551615ull);
    // Stops the test here, since the calls below dereference this doll.
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(a.EvolutionOf(*host, Net().EquipData()->FindDoll(5)).ulPrice, 0u);
    EXPECT_EQ(a.ChangeOf(*Net().EquipData()->FindDoll(9223372036854775809ull))->ulPrice, 0u);
    EXPECT_EQ(a.KkuriAutoOf(*host)->ulPrice, 0u);
    // With a limit of 0 there is no room, so a count of 10^9 must return 0 dolls.
    EXPECT_EQ(a.AddRewardDolls(100, 10001, 1000000000), 0u);
    EXPECT_EQ(Net().GetInvaderReward(1000000000), 0u);
    EXPECT_EQ(Log().CountErrors(), 5) << "normal, by kkuri, change, the cap and the rewards";
}

}  // namespace
